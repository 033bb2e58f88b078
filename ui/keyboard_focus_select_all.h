#pragma once

#include <QObject>

class QWidget;

namespace orbelin {

// A text field, or a selector's text part, that receives the focus from the keyboard (Tab,
// Backtab, a shortcut) selects its whole text, even when part of it was selected before
// (Qt's line edit keeps such a partial selection).
class KeyboardFocusSelectAll : public QObject {
  Q_OBJECT

 public:
  // field: a QLineEdit or an editable QComboBox.
  explicit KeyboardFocusSelectAll(QWidget* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orbelin
