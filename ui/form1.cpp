#include "ui/form1.h"

#include <QEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QStringList>

#include "core/calculation/altitude_conversion.h"
#include "core/form/field_names.h"
#include "core/tables/engine_models.h"
#include "core/tables/pressure_units.h"
#include "ui/button_picture.h"
#include "ui/colour_pairs.h"
#include "ui/desktop_platform.h"
#include "ui/font_setup.h"
#include "ui/report_copy.h"
#include "ui/selector_setup.h"
#include "ui/selector_typing.h"
#include "ui/site_address.h"
#include "ui_form1.h"

namespace orbelin {
namespace {

constexpr QPoint kDesignedPosition{32, 162};
// The character height of most of the form's controls, its fields among them.
constexpr int kControlPixelSize = 15;

template <typename Table>
QStringList LabelsOf(const Table& table) {
  QStringList labels;
  for (const auto& row : table) labels.append(QString::fromUtf8(row.Label));
  return labels;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()), form_(*this), compensation_(form_) {
  SetWindowFont(*this, kControlPixelSize);
  ui_->setupUi(this);
  ConfigureWindow();
  PrepareControls();
  ReadDecimalSeparator();
  ConnectHandlers();
  FormCreate();
  FocusFirstField();
}

TForm1::~TForm1() = default;

void TForm1::ConfigureWindow() {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(size());  // the client area the form is drawn for
  move(kDesignedPosition);
}

void TForm1::PrepareControls() {
  ApplyFontPixelSizes(*this);
  PairFixedColours(*this);
  PrepareSelector(*ui_->ComboBox1, LabelsOf(orbelin::core::EngineModels));
  PrepareSelector(*ui_->ComboBox2, {});
  PrepareSelector(*ui_->ComboBox3, LabelsOf(orbelin::core::PressureUnits));
  InstallInputRules();
  ui_->Label13->setText(SiteLinkText());
  FitLabelsToText(*this);
  ui_->BitBtn1->setIcon(CalculatorPicture());
}

void TForm1::ConnectHandlers() {
  connect(ui_->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  ConnectSelectorChange(ui_->ComboBox1, &TForm1::ComboBox1Change);
  ConnectSelectorChange(ui_->ComboBox3, &TForm1::ComboBox3Change);
  connect(ui_->Label13, &ClickableLabel::clicked, this, &TForm1::Label13Click);
  connect(new QShortcut(kCopyReportKeys, this), &QShortcut::activated, this, &TForm1::CopyReport);
  for (QLineEdit* result : {ui_->Edit5, ui_->Edit6, ui_->Edit7}) {
    connect(new ReportMenuEntry(result), &ReportMenuEntry::requested, this, &TForm1::CopyReport);
  }
  ConnectInputHandlers();
}

void TForm1::ConnectSelectorChange(QComboBox* selector, void (TForm1::*handler)()) {
  connect(selector, &QComboBox::activated, this, handler);
  connect(new SelectorTyping(selector), &SelectorTyping::changed, this, handler);
}

void TForm1::ReadDecimalSeparator() {
  compensation_.SetDecimalSeparator(UserDecimalSeparator());
}

void TForm1::FocusFirstField() {
  ui_->Edit1->setFocus(Qt::OtherFocusReason);
  ui_->Edit1->selectAll();
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
  QWidget::changeEvent(event);
}

void TForm1::FormCreate() {
  RunHandler([this] {
    WriteConvertedAltitude(orbelin::core::fields::kAltitudeMeters,
                           orbelin::core::fields::kAltitudeFeet,
                           &orbelin::core::MetersTextToFeetText);
    compensation_.ResetForNewWindow();
  });
}

void TForm1::BitBtn1Click() {
  RunHandler([this] { compensation_.Calculate(); });
}

void TForm1::ComboBox1Change() {
  RunHandler([this] { compensation_.SelectEngine(ui_->ComboBox1->currentIndex()); });
}

void TForm1::ComboBox3Change() {
  RunHandler([this] { compensation_.ChangePressureUnit(ui_->ComboBox3->currentIndex()); });
}

void TForm1::CopyReport() {
  RunHandler([this] { PutReportOnClipboard(form_, compensation_.DecimalSeparator()); });
}

void TForm1::Label13Click() {
  OpenWebAddress(*this, SiteUrl());
}

}  // namespace orbelin
