#pragma once

#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <exception>

#include "core/tables/engine_models.h"
#include "core/text/number_text.h"
#include "tests/ui/support/modal_box_watcher.h"
#include "ui/application_title.h"

namespace orbelin::test {

inline QLineEdit* FieldOf(const QWidget& window, const QString& name) {
  return window.findChild<QLineEdit*>(name, Qt::FindDirectChildrenOnly);
}

inline bool Parses(const QString& text, char decimalSeparator) {
  try {
    orbelin::core::ParseNumber(text.toStdString(), decimalSeparator);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// A result field shows the start text or a number the calculator can read back.
inline void CheckResults(const QWidget& window, char decimalSeparator, QStringList& faults) {
  for (const QString name : {"Edit5", "Edit6", "Edit7"}) {
    const QString text = FieldOf(window, name)->text();
    if (text != QStringLiteral("0.0") && !Parses(text, decimalSeparator)) {
      faults += QStringLiteral("%1 shows \"%2\", which does not parse").arg(name, text.left(80));
    }
  }
}

inline void CheckOneAltitudeFieldEditable(const QWidget& window, QStringList& faults) {
  const bool meters = !FieldOf(window, QStringLiteral("Edit4"))->isReadOnly();
  const bool feet = !FieldOf(window, QStringLiteral("Edit9"))->isReadOnly();
  if (meters == feet) {
    faults += QStringLiteral("Edit4 editable: %1, Edit9 editable: %2").arg(meters).arg(feet);
  }
}

// The face readings are the operator's own free text and may hold any word; every other
// field is written by the program or takes only texts without these words.
inline void CheckNoInfinityOrNan(const QWidget& window, QStringList& faults) {
  static const QRegularExpression word(QStringLiteral("inf|nan"),
                                       QRegularExpression::CaseInsensitiveOption);
  for (int number = 4; number <= 10; ++number) {
    const QString name = QStringLiteral("Edit%1").arg(number);
    const QString text = FieldOf(window, name)->text();
    if (text.contains(word)) faults += QStringLiteral("%1 shows \"%2\"").arg(name, text.left(80));
  }
}

// An emptied speed field is refilled at once, whatever emptied it.
inline void CheckSpeedNeverEmpty(const QWidget& window, QStringList& faults) {
  if (FieldOf(window, QStringLiteral("Edit10"))->text().isEmpty()) {
    faults += QStringLiteral("Edit10 stays empty");
  }
}

inline void CheckRatioText(const QWidget& window, QStringList& faults) {
  const QString shown = FieldOf(window, QStringLiteral("Edit8"))->text();
  for (const auto& row : orbelin::core::EngineModels) {
    if (shown == QString::fromUtf8(row.RatioText.data(), qsizetype(row.RatioText.size()))) return;
  }
  faults += QStringLiteral("Edit8 shows \"%1\", no engine's ratio").arg(shown.left(80));
}

// Every box carries the program's title and one of the program's messages (which the error
// report may have broken into lines to fit the screen).
inline void CheckBox(const ObservedBox& box, QStringList& faults) {
  static const QRegularExpression known(
      QStringLiteral("^(Insert only number\\.|Insert only number or \",\" \\.|"
                     "'.*' is not a valid floating point value\\.|"
                     "Floating point overflow\\.|Floating point division by zero\\.|"
                     "Invalid floating point operation\\.)$"),
      QRegularExpression::DotMatchesEverythingOption);
  if (box.caption != QString::fromUtf8(kApplicationTitle)) {
    faults += QStringLiteral("box captioned \"%1\"").arg(box.caption);
  }
  if (!known.match(QString(box.text).remove(QLatin1Char('\n'))).hasMatch()) {
    faults += QStringLiteral("unexpected box \"%1\"").arg(box.text.left(200));
  }
}

// What must hold after every operator action.
inline QStringList WindowFaults(const QWidget& window, char decimalSeparator) {
  QStringList faults;
  if (!window.isVisible()) faults += QStringLiteral("the window is gone");
  CheckResults(window, decimalSeparator, faults);
  CheckOneAltitudeFieldEditable(window, faults);
  CheckNoInfinityOrNan(window, faults);
  CheckSpeedNeverEmpty(window, faults);
  CheckRatioText(window, faults);
  return faults;
}

}  // namespace orbelin::test
