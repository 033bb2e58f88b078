// TForm1's handlers for what the operator types: the meters/feet altitude pair, the key
// rules of the speed and altitude fields, typing into the selectors and select-all on
// keyboard focus.
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

#include "core/calculation/altitude_conversion.h"
#include "core/form/field_names.h"
#include "core/text/typing_rules.h"
#include "ui/field_input_rules.h"
#include "ui/form1.h"
#include "ui/keyboard_focus_select_all.h"
#include "ui/typed_character_filter.h"
#include "ui/typed_length_guard.h"
#include "ui_form1.h"

namespace orbelin {
namespace {

const QColor kTypedIntoColour(255, 255, 0);  // yellow
const QColor kLockedColour(192, 220, 192);   // money green

// What an emptied field is refilled with.
const std::string kEmptyMetersText(core::typing::kRefillMeters);
const std::string kEmptyFeetText(core::typing::kRefillFeet);
const std::string kEmptySpeedText(core::typing::kRefillRpm);

void SetBackground(QLineEdit& field, const QColor& colour) {
  QPalette palette = field.palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, colour);
  }
  field.setPalette(palette);
}

// The altitude field the operator types into is yellow and editable, the other one money
// green and read-only.
void LetOperatorTypeInto(QLineEdit& field, bool typedInto) {
  SetBackground(field, typedInto ? kTypedIntoColour : kLockedColour);
  field.setReadOnly(!typedInto);
}

}  // namespace

void TForm1::InstallInputRules() {
  // Qt runs the filter installed last first: the feet field's length guard goes in before
  // its key rule, so that a refused character is still reported when the field is full.
  new TypedLengthGuard(ui_->Edit9, input_rules::kFeetTypedLength);
  for (QLineEdit* field : findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    new KeyboardFocusSelectAll(field);
  }
  for (QComboBox* selector : findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)) {
    new KeyboardFocusSelectAll(selector);
  }
  connect(new TypedCharacterFilter(ui_->Edit4, input_rules::kAltitudeCharacters),
          &TypedCharacterFilter::refused, this, &TForm1::Edit4KeyPress);
  connect(new TypedCharacterFilter(ui_->Edit9, input_rules::kAltitudeCharacters),
          &TypedCharacterFilter::refused, this, &TForm1::Edit9KeyPress);
  connect(new TypedCharacterFilter(ui_->Edit10, input_rules::kWholeNumberCharacters),
          &TypedCharacterFilter::refused, this, &TForm1::Edit10KeyPress);
}

void TForm1::ConnectInputHandlers() {
  ConnectSelectorChange(ui_->ComboBox2, &TForm1::ComboBox2Change);
  connect(ui_->Edit4, &QLineEdit::textChanged, this, &TForm1::Edit4Change);
  connect(ui_->Edit9, &QLineEdit::textChanged, this, &TForm1::Edit9Change);
  connect(ui_->Edit10, &QLineEdit::textChanged, this, &TForm1::Edit10Change);
}

// Index 0 is meters; "Feet" and no selection at all both mean feet. Nothing is converted
// or recalculated: both fields keep their texts.
void TForm1::ComboBox2Change() {
  const bool meters = ui_->ComboBox2->currentIndex() == 0;
  LetOperatorTypeInto(*ui_->Edit4, meters);
  LetOperatorTypeInto(*ui_->Edit9, !meters);
}

void TForm1::Edit4Change() {
  FollowAltitude(orbelin::core::fields::kAltitudeMeters, kEmptyMetersText,
                 orbelin::core::fields::kAltitudeFeet, &orbelin::core::MetersTextToFeetText);
}

void TForm1::Edit9Change() {
  FollowAltitude(orbelin::core::fields::kAltitudeFeet, kEmptyFeetText,
                 orbelin::core::fields::kAltitudeMeters, &orbelin::core::FeetTextToMetersFieldText);
}

// Only the field the operator types into converts, so the converted value written into the
// read-only one stops there. Refilling an emptied field runs this handler again at once,
// which converts the refill before this run goes on.
void TForm1::FollowAltitude(std::string_view changedField, const std::string& emptyText,
                            std::string_view otherField, AltitudeConversion convert) {
  RunHandler([&] {
    const QLineEdit& field = form_.Field(changedField);
    if (field.isReadOnly()) return;
    if (field.text().isEmpty()) form_.RefillField(changedField, emptyText);
    WriteConvertedAltitude(changedField, otherField, convert);
  });
}

void TForm1::WriteConvertedAltitude(std::string_view fromField, std::string_view toField,
                                    AltitudeConversion convert) {
  const std::string text = form_.FieldText(fromField);
  form_.SetFieldText(toField, convert(text, compensation_.DecimalSeparator()));
}

void TForm1::Edit10Change() {
  if (ui_->Edit10->text().isEmpty())
    form_.RefillField(orbelin::core::fields::kCrankingSpeed, kEmptySpeedText);
}

void TForm1::Edit4KeyPress(QChar) {
  ShowInformationBox(this, input_rules::kAltitudeMessage);
}

void TForm1::Edit9KeyPress(QChar) {
  ShowInformationBox(this, input_rules::kAltitudeMessage);
}

void TForm1::Edit10KeyPress(QChar) {
  ShowInformationBox(this, input_rules::kWholeNumberMessage);
}

}  // namespace orbelin
