#include "core/calculation/altitude_conversion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/text/failures.h"
#include "tests/core/support/table_rows.h"

namespace orbelin::core {
namespace {

using test::WithSeparator;

struct ConversionCase {
  const char* name;
  bool fromMeters;
  std::string typed;
  std::string shown;
};

// Test listings and failure messages name a row, not its raw bytes.
void PrintTo(const ConversionCase& row, std::ostream* out) {
  *out << row.name;
}

// Texts for a comma separator; each runs again with the point in place of the comma.
const ConversionCase kConversionCases[] = {
    {"StartUpMeters", true, "300", "984"},
    {"OneMeter", true, "1", "3"},
    {"ZeroMetersShowsNothing", true, "0", ""},
    {"RefilledMeters", true, "50", "164"},
    {"LoneSeparatorMeters", true, ",", ""},
    {"FractionalMeters", true, "0,5", "2"},
    {"ThousandsKeepAllDigits", true, "3048", "10000"},
    {"MetersBeyondDoubleRangeStillShown", true, "1E400", "3,28084E400"},
    {"StartUpFeet", false, "984", "300"},
    {"FiveFeet", false, "5", "2"},
    {"RefilledFeet", false, "150", "46"},
    {"OneFootShowsNothing", false, "1", ""},
};

class ConversionTable : public ::testing::TestWithParam<std::tuple<ConversionCase, char>> {};

TEST_P(ConversionTable, ShowsWholeUnitsOfTheOtherField) {
  const auto& [conversion, separator] = GetParam();
  const std::string typed = WithSeparator(conversion.typed, separator);
  const std::string shown = conversion.fromMeters ? MetersTextToFeetText(typed, separator)
                                                  : FeetTextToMetersText(typed, separator);
  EXPECT_EQ(shown, WithSeparator(conversion.shown, separator));
}

INSTANTIATE_TEST_SUITE_P(Altitudes, ConversionTable,
                         ::testing::Combine(::testing::ValuesIn(kConversionCases),
                                            ::testing::Values(',', '.')),
                         test::RowAndSeparatorName());

TEST(AltitudeConversion, TextThatIsNoNumberIsAConversionFailure) {
  try {
    MetersTextToFeetText("1,,0", ',');
    FAIL() << "no failure";
  } catch (const ConversionFailure& failure) {
    EXPECT_STREQ(failure.what(), "'1,,0' is not a valid floating point value");
  }
  EXPECT_THROW(FeetTextToMetersText("", ','), ConversionFailure);
  EXPECT_THROW(MetersTextToFeetText("12,5", '.'), ConversionFailure);
}

TEST(AltitudeConversion, FeetBeyondTheExtendedRangeAreAnOverflow) {
  try {
    MetersTextToFeetText("1E4932", ',');
    FAIL() << "no fault";
  } catch (const FloatingPointFault& fault) {
    EXPECT_STREQ(fault.what(), "Floating point overflow");
  }
}

TEST(AltitudeConversion, MetersFieldOfAFeetTextIsZeroRatherThanEmptyAtSeaLevel) {
  EXPECT_EQ(FeetTextToMetersFieldText("1", ','), "0");
  EXPECT_EQ(FeetTextToMetersFieldText("0", '.'), "0");
  EXPECT_EQ(FeetTextToMetersFieldText("984", ','), "300");
  EXPECT_THROW(FeetTextToMetersFieldText("1.5", ','), ConversionFailure);
}

}  // namespace
}  // namespace orbelin::core
