#pragma once

#include <QString>

class QWidget;

namespace orbelin {

// The text of the error report: the failure's message, with a period added when its last
// character comes after the period in code order (so "... value" gets one, "...)." does not).
QString ErrorReportText(const QString& message);

// Shows a failure that ended an event handler: modal, stop icon, OK, the program's title; a
// text too wide for the screen is broken into lines that fit it.
void ShowErrorReport(QWidget* owner, const QString& message);

// Shows a notice to the operator: modal, no icon, OK, the program's title, centred on the screen.
void ShowInformationBox(QWidget* owner, const QString& message);

}  // namespace orbelin
