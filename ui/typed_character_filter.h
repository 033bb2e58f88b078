#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;
class QWidget;

namespace orbelin {

// Key rule of one field: every character typed into it that is not in the allowed set is
// discarded before the field sees it and reported once through refused(). Keys that type
// nothing pass untouched, and so does text that reaches the field any other way (paste
// from the context menu, drag and drop, the program's own text). The rule holds on a
// read-only field too: an allowed character then changes nothing there.
class TypedCharacterFilter : public QObject {
  Q_OBJECT

 public:
  // Watches the field's key presses for as long as the field lives.
  TypedCharacterFilter(QWidget* field, QString allowedCharacters);

 signals:
  // The character was discarded. Emitted while the key press is being handled, so a
  // message shown from here appears before the next key reaches the field.
  void refused(QChar character);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool RefusesKey(const QKeyEvent& key);
  bool RefusesComposed(const QString& composed);
  bool Refuses(QChar character);

  QString allowedCharacters_;
};

}  // namespace orbelin
