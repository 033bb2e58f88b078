#include "ui/report_copy.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <array>

#include "core/calculation/altitude_conversion.h"
#include "core/calculation/calculation.h"
#include "core/form/field_names.h"
#include "core/report/plain_report.h"
#include "core/text/failures.h"
#include "core/verdict/verdict.h"
#include "ui/qt_form_access.h"

namespace orbelin {
namespace {

namespace fields = orbelin::core::fields;

struct AltitudeInput {
  std::string text;
  orbelin::core::AltitudeUnit unit = orbelin::core::AltitudeUnit::Meters;
};

// Whether the feet text converts to the meters field's text, as the feet field's change
// handler writes it there.
bool FeetGiveMeters(std::string_view feet, std::string_view meters, char separator) {
  try {
    return orbelin::core::FeetTextToMetersFieldText(feet, separator) == meters;
  } catch (const orbelin::core::ConversionFailure&) {
    return false;
  } catch (const orbelin::core::FloatingPointFault&) {
    return false;
  }
}

// The window always calculates from the meters field; in feet that field holds the feet
// field's text converted. The report gives the feet the operator types into when they account
// for the meters the window reads, and the meters field otherwise: after a switch to feet with
// nothing typed since, or after a feet text the window could not convert, the meters field
// keeps a text the feet no longer give.
AltitudeInput AltitudeOf(const QtFormAccess& form, char separator) {
  std::string meters = form.FieldText(fields::kAltitudeMeters);
  if (!form.Field(fields::kAltitudeFeet).isReadOnly()) {
    std::string feet = form.FieldText(fields::kAltitudeFeet);
    if (FeetGiveMeters(feet, meters, separator)) {
      return {std::move(feet), orbelin::core::AltitudeUnit::Feet};
    }
  }
  return {std::move(meters), orbelin::core::AltitudeUnit::Meters};
}

}  // namespace

// The report is calculated from the fields as they are now, not taken from the result fields:
// right after CALCULATE the two agree, and a field edited since then is in the report as typed,
// with the results it gives (or the message CALCULATE would show).
std::string CurrentReport(const QtFormAccess& form, char separator) {
  std::array<std::string, 3> readings;
  for (std::size_t face = 0; face < readings.size(); ++face) {
    readings[face] = form.FieldText(fields::kFaceReadings[face]);
  }
  const std::string rpm = form.FieldText(fields::kCrankingSpeed);
  const AltitudeInput altitude = AltitudeOf(form, separator);

  orbelin::core::CalculationInputs inputs;
  inputs.readings = {readings[0], readings[1], readings[2]};
  inputs.rpm = rpm;
  inputs.altitude = altitude.text;
  inputs.altitudeUnit = altitude.unit;
  inputs.engine = form.SelectorIndex(fields::kEngineSelector);
  inputs.pressureUnit = form.SelectorIndex(fields::kPressureUnitSelector);
  inputs.separator = separator;

  const orbelin::core::CalculationOutcome outcome = orbelin::core::Calculate(inputs);
  const orbelin::core::Verdict verdict =
      outcome.Failed()
          ? orbelin::core::Verdict{}
          : orbelin::core::Judge(outcome.state, inputs.engine, inputs.pressureUnit, separator);
  return orbelin::core::PlainReport(inputs, outcome, verdict);
}

void PutReportOnClipboard(const QtFormAccess& form, char separator) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(CurrentReport(form, separator)));
}

ReportMenuEntry::ReportMenuEntry(QLineEdit* field) : QObject(field), field_(field) {
  field->installEventFilter(this);
}

bool ReportMenuEntry::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  return QObject::eventFilter(watched, event);
}

// The entry shows its keys after a tab, as the line edit's own entries do.
void ReportMenuEntry::ShowContextMenu(const QPoint& globalPosition) {
  QMenu* menu = field_->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  const QString keys = QKeySequence(kCopyReportKeys).toString(QKeySequence::NativeText);
  QAction* entry = menu->addAction(QStringLiteral("Copy test report\t") + keys);
  connect(entry, &QAction::triggered, this, &ReportMenuEntry::requested);
  menu->popup(globalPosition);
}

}  // namespace orbelin
