/*
 * Checks ParseNumber and FormatNumber against tables of texts and extended-precision values, each
 * table written once with the comma and replayed with the point by WithSeparator. Parsing has a
 * table of accepted texts with their values and one of refused texts, followed by single cases for
 * the separator, the exponent digits and the ends of the range. Formatting has one table of value,
 * pattern and text. The last test runs all three tables again while a fixture holds the process in
 * a comma locale, so a row added to a table is checked there too.
 */
#include "core/text/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <stdexcept>
#include <string>

#include "core/text/failures.h"
#include "tests/core/support/comma_process_locale.h"
#include "tests/core/support/table_rows.h"
#include "tests/numeric/extended_values.h"

namespace orbelin::core {
namespace {

using test::Bits;
using test::kLargestExtended;
using test::kSmallestSubnormalExtended;
using test::WithSeparator;

constexpr char kSeparators[] = {',', '.'};

// The message quotes the text exactly as it was passed, blanks and control characters included, so
// callers hand over the text after its separator has been replaced.
std::string ConversionMessage(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

// ---- Parsing

struct ParseCase {
  // Every comma is replaced for the point run, so "1,2,3" is tried as "1.2.3" as well.
  const char* text;
  // A plain literal serves where a double holds the value exactly, as 12.5 does. Values such as
  // 0,1 need Bits, because a double literal would already be rounded to fewer bits than the parser
  // must deliver.
  Extended value;
};

// Only spaces are dropped around a number. Digits may be missing on either side of the separator,
// or on both, which gives zero, and an exponent without digits counts as none, so "1E-" is 1.
// Leading zeros in an exponent do not use up its digits: "1E0500" is read as 1E500.
const ParseCase kAcceptedTexts[] = {
    {" 12,5 ", 12.5},
    {"12,5", 12.5},
    {",", 0.0},
    {"-,", -0.0},
    {"+,", 0.0},
    {",5", 0.5},
    {"5,", 5.0},
    {"-5,", -5.0},
    {"+7", 7.0},
    {"   -0012,250  ", -12.25},
    {"0", 0.0},
    {"-0", -0.0},
    {"1E3", 1000.0},
    {"1e3", 1000.0},
    {"1E+3", 1000.0},
    {"-2,5e-2", -Bits(0x3FF9, 0xCCCCCCCCCCCCCCCD)},
    {"1E", 1.0},
    {"1E+", 1.0},
    {"1E-", 1.0},
    {",E7", 0.0},
    {",5E1", 5.0},
    {"6,36", Bits(0x4001, 0xCB851EB851EB851F)},
    {"0,1", Bits(0x3FFB, 0xCCCCCCCCCCCCCCCD)},
    {"123456789012345678901234567890", Bits(0x405F, 0xC77487FB61B9F077)},
    {"0,000000000000000000000000000000001", Bits(0x3F91, 0xA6274BBDD0FADD62)},
    {"1,18973149535723176502E4932", kLargestExtended},
    {"1E-4999", 0.0},
    {"3,6E-4951", kSmallestSubnormalExtended},
    {"1E0000000000000000005", 1e5},
    {"1E0500", Bits(0x467B, 0xF9B2FF649B8695D7)},
    {"1E499", Bits(0x4678, 0xC7C265EA160544AC)},
    {"1E-499", Bits(0x3985, 0xA40990A804D2811F)},
};

// Some of these are texts the C library's strtod would take: "0x10", "inf", "nan" and a number
// after a tab or newline. "E5" has neither digit nor separator before its exponent and is refused,
// while ",E7" in the accepted table is zero.
const char* const kRefusedTexts[] = {
    "",         "  ",      "+",       "-",     "E5",    "e5",       "+E5",       "-e",     "1 2",
    "\t1",      "1\t",     "1,2,3",   "--1",   "+-1",   "1E--1",    "1E5 5",     "0x10",   "inf",
    "nan",      "1,5x",    "x1",      "1EE5",  "1E5,",  "\xd9\xa1", "1\xc2\xa0", "1E5000", "1E4999",
    "1,2E4932", "-1E4933", "1E-5000", "1'000", "1 000", "\n1",      "1\n",
};

TEST(ParseNumberTest, AcceptsTheNumberGrammarWithEitherSeparator) {
  for (const char separator : kSeparators) {
    for (const ParseCase& entry : kAcceptedTexts) {
      const std::string text = WithSeparator(entry.text, separator);
      SCOPED_TRACE("text \"" + text + "\"");
      const Extended parsed = ParseNumber(text, separator);
      EXPECT_EQ(parsed, entry.value);
      // Zero and minus zero compare equal, so the sign is checked apart; otherwise "-," could lose
      // its minus unnoticed.
      EXPECT_EQ(parsed.IsNegative(), entry.value.IsNegative());
    }
  }
}

TEST(ParseNumberTest, RefusesAnythingElseNamingTheTextInTheMessage) {
  for (const char separator : kSeparators) {
    for (const char* entry : kRefusedTexts) {
      const std::string text = WithSeparator(entry, separator);
      SCOPED_TRACE("text \"" + text + "\"");
      try {
        ParseNumber(text, separator);
        // Unlike FAIL, this does not leave the test, so the remaining texts are still tried.
        ADD_FAILURE() << "parsed";
      } catch (const ConversionFailure& failure) {
        EXPECT_EQ(failure.what(), ConversionMessage(text));
      }
    }
  }
}

TEST(ParseNumberTest, AcceptsOnlyTheGivenSeparator) {
  EXPECT_THROW(ParseNumber("12.5", ','), ConversionFailure);
  EXPECT_THROW(ParseNumber("12,5", '.'), ConversionFailure);
  // A lone separator reads as zero only when it is the one asked for.
  EXPECT_THROW(ParseNumber(".", ','), ConversionFailure);
  EXPECT_THROW(ParseNumber(",", '.'), ConversionFailure);
  EXPECT_EQ(ParseNumber("12.5", '.'), 12.5);
}

TEST(ParseNumberTest, ExponentDigitsStopOnceTheExponentReaches500) {
  // 4, 49, 499, 4999: all read, and 1E4999 is beyond the extended range.
  EXPECT_THROW(ParseNumber("1E4999", ','), ConversionFailure);
  // Zero stays zero under any exponent, so this row shows that all four digits are read, apart
  // from any question of range.
  EXPECT_EQ(ParseNumber("0E4999", ','), 0.0);
  EXPECT_EQ(ParseNumber("0,0E-4999", ','), 0.0);
  // 5, 50, 500: the fourth digit is left unread, whatever it is.
  EXPECT_THROW(ParseNumber("0E5000", ','), ConversionFailure);
  EXPECT_THROW(ParseNumber("1E5001", ','), ConversionFailure);
  // 1E-4999 quietly becomes zero in the accepted table, so it is the digit left over after 500
  // that refuses this text, not the size of the number.
  EXPECT_THROW(ParseNumber("1E-5000", ','), ConversionFailure);
  // An exponent of 500 or more reached on the last digit is read whole.
  EXPECT_EQ(ParseNumber("1E500", ','), Bits(0x467B, 0xF9B2FF649B8695D7));
  EXPECT_EQ(ParseNumber("1E-500", ','), Bits(0x3982, 0x833ADA2003DB9A80));
}

TEST(ParseNumberTest, CoversTheExtendedRangeAndGoesQuietlyToZeroBelowIt) {
  EXPECT_EQ(ParseNumber("-1,18973149535723176502E4932", ','), -kLargestExtended);
  // This first differs from the largest value in its twentieth significant digit, yet it must be
  // refused and not rounded down to it.
  EXPECT_THROW(ParseNumber("1,1897314953572317651E4932", ','), ConversionFailure);
  EXPECT_EQ(ParseNumber("1E308", ','), Bits(0x43FE, 0x8E679C2F5E44FF8F));
  EXPECT_EQ(ParseNumber("1E400", ','), Bits(0x452F, 0xDA763FC8CB9FF9E6));
  // Below the normal range the exponent field is zero and the significand has leading zeros: 35
  // bits are left here, and the value must not be flushed to zero.
  EXPECT_EQ(ParseNumber("1E-4940", ','), Bits(0x0000, 0x0000000663278E62));
  EXPECT_GT(ParseNumber("1E-4940", ','), 0.0);
  // Less than half the smallest subnormal, about 3,6E-4951, so it rounds to zero without a
  // failure.
  EXPECT_EQ(ParseNumber("1E-4952", ','), 0.0);
  // Many digits before a huge negative exponent still bring the number back in range.
  EXPECT_EQ(ParseNumber(std::string(600, '9') + "E-500", ','), Bits(0x414B, 0x924D692CA61BE758));
}

TEST(ParseNumberTest, EmptyTextNamesNothingInTheMessage) {
  try {
    ParseNumber("", ',');
    FAIL() << "parsed";
  } catch (const ConversionFailure& failure) {
    // Spelled out in full, so this check does not depend on ConversionMessage.
    EXPECT_STREQ(failure.what(), "'' is not a valid floating point value");
  }
}

// ---- Formatting

struct FormatCase {
  std::string_view pattern;
  Extended value;
  const char* text;
};

// Values are first rounded to 18 significant digits, then to the pattern with ties away from zero.
// The extended value nearest 0.005 lies just below it, but 18 digits make it 0,005 and so "0,01".
// Trailing zeros are dropped, and a result of zero loses its minus: -0.004 gives "0". The whole
// number pattern writes nothing for a zero result, so 0.4 gives an empty text. From 1E18 on, at
// most 15 significant digits are written.
const FormatCase kWrittenTexts[] = {
    {kTwoDecimalsPattern, Bits(0x4001, 0xA99999999999999A), "5,3"},
    {kTwoDecimalsPattern, 0.5, "0,5"},
    {kTwoDecimalsPattern, 7.0, "7"},
    {kTwoDecimalsPattern, 0.0, "0"},
    {kTwoDecimalsPattern, -0.0, "0"},
    {kTwoDecimalsPattern, 0.125, "0,13"},
    {kTwoDecimalsPattern, 2.675, "2,67"},  // the double lies below 2.675
    {kTwoDecimalsPattern, Bits(0x4000, 0xAB33333333333333),
     "2,68"},  // 2.67499999999999999996: 18 digits make it a tie
    {kTwoDecimalsPattern, 1.005, "1"},
    {kTwoDecimalsPattern, Bits(0x3FFF, 0x80A3D70A3D70A3D7), "1,01"},
    {kTwoDecimalsPattern, Bits(0x3FF7, 0xA3D70A3D70A3D70A), "0,01"},
    {kTwoDecimalsPattern, 0.995, "0,99"},
    {kTwoDecimalsPattern, Bits(0x4008, 0xF9FFAE147AE147AE), "1000"},
    {kTwoDecimalsPattern, -Bits(0x3FF7, 0x83126E978D4FDF3B), "0"},
    {kTwoDecimalsPattern, -Bits(0x3FF7, 0xC49BA5E353F7CED9), "-0,01"},
    {kTwoDecimalsPattern, -Bits(0x3FF7, 0xA3D70A3D70A3D70A), "-0,01"},
    {kTwoDecimalsPattern, -1234.5, "-1234,5"},
    {kTwoDecimalsPattern, Bits(0x4013, 0x96B43F20C49BA5E3), "1234567,89"},
    {kTwoDecimalsPattern, 0.1 + 0.2, "0,3"},
    {kTwoDecimalsPattern, Bits(0x4005, 0xC833333333333333), "100,1"},
    {kTwoDecimalsPattern, Bits(0x4004, 0x922B367A0F9096BC), "36,54"},
    {kTwoDecimalsPattern, Bits(0x3C1A, 0xAB70FE17C79AC6CA), "0"},
    {kTwoDecimalsPattern, -kSmallestSubnormalExtended, "0"},
    {kTwoDecimalsPattern, Bits(0x403A, 0xDE0B6B3A763FFFE8), "999999999999999998"},
    {kTwoDecimalsPattern, Bits(0x4034, 0x8E1BC9BF03FFFD00), "9999999999999999,25"},
    {kTwoDecimalsPattern, Bits(0x4037, 0xB1A2BC2EC4FFFFA0),
     "99999999999999999,2"},  // 18 digits: tie to even
    {kWholeNumberPattern, Bits(0x4004, 0xB6CCCCCCCCCCCCCD), "46"},
    {kWholeNumberPattern, Bits(0x3FFD, 0xCCCCCCCCCCCCCCCD), ""},
    {kWholeNumberPattern, 0.5, "1"},
    {kWholeNumberPattern, -Bits(0x3FFD, 0xCCCCCCCCCCCCCCCD), ""},
    {kWholeNumberPattern, -0.5, "-1"},
    {kWholeNumberPattern, 0.0, ""},
    {kWholeNumberPattern, 1234.0, "1234"},
    {kWholeNumberPattern, Bits(0x4008, 0xF61020C49BA5E354), "984"},
    {kWholeNumberPattern, 2.5, "3"},
    {kWholeNumberPattern, 0.49999999999999999999, "1"},  // 18 digits first: 0.5
    {kWholeNumberPattern, 123456789012.5, "123456789013"},
    // 1E18 and above ignore the pattern, judged after the 18-digit rounding.
    {kTwoDecimalsPattern, 1e18, "1E18"},
    {kWholeNumberPattern, 1e18, "1E18"},
    {kTwoDecimalsPattern, Bits(0x403A, 0xDE0B6B3A763FFFF8), "1E18"},
    {kTwoDecimalsPattern, 1.5e20, "1,5E20"},
    {kWholeNumberPattern, -Bits(0x4053, 0xD91B976C1C7782AA), "-3,28084E25"},
    {kTwoDecimalsPattern, Bits(0x4041, 0xD629D3F025E6CD87), "1,23456789012346E20"},
    {kTwoDecimalsPattern, Bits(0x4044, 0xD8D726B7177A7F64), "1E21"},
    {kTwoDecimalsPattern, Bits(0x73E6, 0xD1BA8323FE558C61), "1E4000"},
    {kWholeNumberPattern, kLargestExtended, "1,18973149535723E4932"},
    {kTwoDecimalsPattern, -DBL_MAX, "-1,79769313486232E308"},
};

TEST(FormatNumberTest, WritesByPatternWithEitherSeparator) {
  for (const char separator : kSeparators) {
    for (const FormatCase& entry : kWrittenTexts) {
      SCOPED_TRACE(std::string(entry.pattern) + " " + entry.text);
      EXPECT_EQ(FormatNumber(entry.pattern, entry.value, separator),
                WithSeparator(entry.text, separator));
    }
  }
}

TEST(FormatNumberTest, RefusesOtherPatterns) {
  for (const std::string_view pattern : {"", "0.00", "#", "#,##0.##", "0.###"}) {
    // The value is an ordinary one, so only the pattern can be the cause. The exception is
    // std::invalid_argument, not the ConversionFailure that a bad number text raises.
    EXPECT_THROW(FormatNumber(pattern, 1.0, ','), std::invalid_argument) << pattern;
  }
}

// ---- Comma locale

// The process locale of the window is the user's; with a comma locale the C library's
// own conversions change, ours must not.
class CommaLocaleTest : public ::testing::Test {
 protected:
  // A skip raised in SetUp keeps the test body from running, so a machine without such a locale
  // reports a skip and not a pass that checked nothing.
  void SetUp() override {
    if (!locale_.Switched()) GTEST_SKIP() << test::CommaProcessLocale::kNoneInstalled;
  }

 private:
  // Built with the fixture, before SetUp, and destroyed after the test body, so the locale is in
  // force for the whole test and is put back even after a skip or a failure.
  const test::CommaProcessLocale locale_;
};

TEST_F(CommaLocaleTest, ConversionsIgnoreTheProcessLocale) {
  // Both separators matter here: the point disagrees with the locale, and a conversion that
  // followed the locale would stop at it, reading "12.5" as 12.
  for (const char separator : kSeparators) {
    for (const ParseCase& entry : kAcceptedTexts) {
      const std::string text = WithSeparator(entry.text, separator);
      EXPECT_EQ(ParseNumber(text, separator), entry.value) << text;
    }
    for (const char* entry : kRefusedTexts) {
      const std::string text = WithSeparator(entry, separator);
      EXPECT_THROW(ParseNumber(text, separator), ConversionFailure) << text;
    }
    for (const FormatCase& entry : kWrittenTexts) {
      EXPECT_EQ(FormatNumber(entry.pattern, entry.value, separator),
                WithSeparator(entry.text, separator));
    }
  }
  // The separator argument alone decides, so the point is still refused when the comma is asked
  // for.
  EXPECT_THROW(ParseNumber("12.5", ','), ConversionFailure);
}

}  // namespace
}  // namespace orbelin::core
