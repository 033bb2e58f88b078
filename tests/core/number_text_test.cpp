#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <iomanip>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/failures.h"
#include "number_text_reference.h"
#include "tests/core/comma_process_locale.h"
#include "tests/core/table_rows.h"

namespace calc {
namespace {

using testing::WithSeparator;

constexpr char kSeparators[] = {',', '.'};

std::string ConversionMessage(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

// ---- Parsing

struct ParseCase {
  const char* text;
  long double value;
};

const ParseCase kAcceptedTexts[] = {
    {" 12,5 ", 12.5L},
    {"12,5", 12.5L},
    {",", 0.0L},
    {"-,", -0.0L},
    {"+,", 0.0L},
    {",5", 0.5L},
    {"5,", 5.0L},
    {"-5,", -5.0L},
    {"+7", 7.0L},
    {"   -0012,250  ", -12.25L},
    {"0", 0.0L},
    {"-0", -0.0L},
    {"1E3", 1000.0L},
    {"1e3", 1000.0L},
    {"1E+3", 1000.0L},
    {"-2,5e-2", -0.025L},
    {"1E", 1.0L},
    {"1E+", 1.0L},
    {"1E-", 1.0L},
    {",E7", 0.0L},
    {",5E1", 5.0L},
    {"6,36", 6.36L},
    {"0,1", 0.1L},
    {"123456789012345678901234567890", 123456789012345678901234567890.0L},
    {"0,000000000000000000000000000000001", 1e-33L},
    {"1,18973149535723176502E4932", LDBL_MAX},
    {"1E-4999", 0.0L},
    {"3,6E-4951", LDBL_TRUE_MIN},
    {"1E0000000000000000005", 1e5L},
    {"1E0500", 1e500L},
    {"1E499", 1e499L},
    {"1E-499", 1e-499L},
};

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
      const long double parsed = ParseNumber(text, separator);
      EXPECT_EQ(parsed, entry.value);
      EXPECT_EQ(std::signbit(parsed), std::signbit(entry.value));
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
  EXPECT_THROW(ParseNumber(".", ','), ConversionFailure);
  EXPECT_THROW(ParseNumber(",", '.'), ConversionFailure);
  EXPECT_EQ(ParseNumber("12.5", '.'), 12.5L);
}

TEST(ParseNumberTest, ExponentDigitsStopOnceTheExponentReaches500) {
  // 4, 49, 499, 4999: all read, and 1E4999 is beyond the extended range.
  EXPECT_THROW(ParseNumber("1E4999", ','), ConversionFailure);
  EXPECT_EQ(ParseNumber("0E4999", ','), 0.0L);
  EXPECT_EQ(ParseNumber("0,0E-4999", ','), 0.0L);
  // 5, 50, 500: the fourth digit is left unread, whatever it is.
  EXPECT_THROW(ParseNumber("0E5000", ','), ConversionFailure);
  EXPECT_THROW(ParseNumber("1E5001", ','), ConversionFailure);
  EXPECT_THROW(ParseNumber("1E-5000", ','), ConversionFailure);
  // An exponent of 500 or more reached on the last digit is read whole.
  EXPECT_EQ(ParseNumber("1E500", ','), 1e500L);
  EXPECT_EQ(ParseNumber("1E-500", ','), 1e-500L);
}

TEST(ParseNumberTest, CoversTheExtendedRangeAndGoesQuietlyToZeroBelowIt) {
  EXPECT_EQ(ParseNumber("-1,18973149535723176502E4932", ','), -LDBL_MAX);
  EXPECT_THROW(ParseNumber("1,1897314953572317651E4932", ','), ConversionFailure);
  EXPECT_EQ(ParseNumber("1E308", ','), 1e308L);
  EXPECT_EQ(ParseNumber("1E400", ','), 1e400L);
  EXPECT_EQ(ParseNumber("1E-4940", ','), 1e-4940L);
  EXPECT_GT(ParseNumber("1E-4940", ','), 0.0L);
  EXPECT_EQ(ParseNumber("1E-4952", ','), 0.0L);
  // Many digits before a huge negative exponent still bring the number back in range.
  EXPECT_EQ(ParseNumber(std::string(600, '9') + "E-500", ','), 1e100L);
}

TEST(ParseNumberTest, EmptyTextNamesNothingInTheMessage) {
  try {
    ParseNumber("", ',');
    FAIL() << "parsed";
  } catch (const ConversionFailure& failure) {
    EXPECT_STREQ(failure.what(), "'' is not a valid floating point value");
  }
}

// Random digit strings, short and long, near and far from 1: the result must be the
// correctly rounded extended value, as the C library gives it.
TEST(ParseNumberTest, RoundsCorrectlyLikeTheCLibrary) {
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<int> digitCount(1, 24);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> smallExponent(-40, 40);
  std::uniform_int_distribution<int> largeExponent(-4960, 4940);
  for (int i = 0; i < 200000; ++i) {
    std::string digits;
    const int count = digitCount(random);
    for (int d = 0; d < count; ++d) digits += static_cast<char>('0' + digit(random));
    const std::size_t point = random() % (digits.size() + 1);
    const int exponent = i % 10 == 0 ? largeExponent(random) : smallExponent(random);
    const std::string classic =
        digits.substr(0, point) + "." + digits.substr(point) + "e" + std::to_string(exponent);
    const long double expected = reference::ClassicStrtold(classic);
    if (std::isinf(expected)) continue;
    for (const char separator : kSeparators) {
      const std::string text = digits.substr(0, point) + separator + digits.substr(point) + "E" +
                               std::to_string(exponent);
      ASSERT_EQ(ParseNumber(text, separator), expected) << text;
    }
  }
}

// ---- Formatting

struct FormatCase {
  std::string_view pattern;
  long double value;
  const char* text;
};

const FormatCase kWrittenTexts[] = {
    {kTwoDecimalsPattern, 5.3L, "5,3"},
    {kTwoDecimalsPattern, 0.5L, "0,5"},
    {kTwoDecimalsPattern, 7.0L, "7"},
    {kTwoDecimalsPattern, 0.0L, "0"},
    {kTwoDecimalsPattern, -0.0L, "0"},
    {kTwoDecimalsPattern, 0.125L, "0,13"},
    {kTwoDecimalsPattern, 2.675, "2,67"},   // the double lies below 2.675
    {kTwoDecimalsPattern, 2.675L, "2,68"},  // 2.67499999999999999996: 18 digits make it a tie
    {kTwoDecimalsPattern, 1.005, "1"},
    {kTwoDecimalsPattern, 1.005L, "1,01"},
    {kTwoDecimalsPattern, 0.005L, "0,01"},
    {kTwoDecimalsPattern, 0.995, "0,99"},
    {kTwoDecimalsPattern, 999.995L, "1000"},
    {kTwoDecimalsPattern, -0.004L, "0"},
    {kTwoDecimalsPattern, -0.006L, "-0,01"},
    {kTwoDecimalsPattern, -0.005L, "-0,01"},
    {kTwoDecimalsPattern, -1234.5L, "-1234,5"},
    {kTwoDecimalsPattern, 1234567.891L, "1234567,89"},
    {kTwoDecimalsPattern, 0.1 + 0.2, "0,3"},
    {kTwoDecimalsPattern, 100.1L, "100,1"},
    {kTwoDecimalsPattern, 36.5422L, "36,54"},
    {kTwoDecimalsPattern, 1e-300L, "0"},
    {kTwoDecimalsPattern, -LDBL_TRUE_MIN, "0"},
    {kTwoDecimalsPattern, 999999999999999998.5L, "999999999999999998"},
    {kTwoDecimalsPattern, 9999999999999999.25L, "9999999999999999,25"},
    {kTwoDecimalsPattern, 99999999999999999.25L, "99999999999999999,2"},  // 18 digits: tie to even
    {kWholeNumberPattern, 45.7L, "46"},
    {kWholeNumberPattern, 0.4L, ""},
    {kWholeNumberPattern, 0.5L, "1"},
    {kWholeNumberPattern, -0.4L, ""},
    {kWholeNumberPattern, -0.5L, "-1"},
    {kWholeNumberPattern, 0.0L, ""},
    {kWholeNumberPattern, 1234.0L, "1234"},
    {kWholeNumberPattern, 984.252L, "984"},
    {kWholeNumberPattern, 2.5L, "3"},
    {kWholeNumberPattern, 0.49999999999999999999L, "1"},  // 18 digits first: 0.5
    {kWholeNumberPattern, 123456789012.5L, "123456789013"},
    // 1E18 and above ignore the pattern, judged after the 18-digit rounding.
    {kTwoDecimalsPattern, 1e18L, "1E18"},
    {kWholeNumberPattern, 1e18L, "1E18"},
    {kTwoDecimalsPattern, 999999999999999999.5L, "1E18"},
    {kTwoDecimalsPattern, 1.5e20L, "1,5E20"},
    {kWholeNumberPattern, -3.28084e25L, "-3,28084E25"},
    {kTwoDecimalsPattern, 123456789012345678901.0L, "1,23456789012346E20"},
    {kTwoDecimalsPattern, 9.9999999999999999e20L, "1E21"},
    {kTwoDecimalsPattern, 1e4000L, "1E4000"},
    {kWholeNumberPattern, LDBL_MAX, "1,18973149535723E4932"},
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

TEST(FormatNumberTest, RefusesOtherPatternsAndNonFiniteValues) {
  for (const std::string_view pattern : {"", "0.00", "#", "#,##0.##", "0.###"}) {
    EXPECT_THROW(FormatNumber(pattern, 1.0L, ','), std::invalid_argument) << pattern;
  }
  for (const long double value :
       {std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN()}) {
    try {
      FormatNumber(kTwoDecimalsPattern, value, ',');
      ADD_FAILURE() << "formatted " << static_cast<double>(value);
    } catch (const FloatingPointFault& fault) {
      EXPECT_STREQ(fault.what(), "Invalid floating point operation");
    }
  }
}

// ---- Round trip

std::regex MakeTextShape(std::string_view pattern, bool general, char separator) {
  const std::string point = std::string("[") + separator + "]";
  if (general) return std::regex("-?[1-9](" + point + "[0-9]{0,13}[1-9])?E[1-9][0-9]*");
  if (pattern == kWholeNumberPattern) return std::regex("(-?[1-9][0-9]*)?");
  return std::regex("0|-?(0|[1-9][0-9]*)(" + point + "[0-9]?[1-9])?");
}

// What a written text may look like: no leading zeros, no trailing zero decimals, no "-0".
const std::regex& TextShape(std::string_view pattern, bool general, char separator) {
  static const std::map<std::tuple<std::string_view, bool, char>, std::regex> shapes = [] {
    std::map<std::tuple<std::string_view, bool, char>, std::regex> all;
    for (const std::string_view each : {kTwoDecimalsPattern, kWholeNumberPattern}) {
      for (const bool isGeneral : {false, true}) {
        for (const char point : kSeparators) {
          all.emplace(std::tuple(each, isGeneral, point), MakeTextShape(each, isGeneral, point));
        }
      }
    }
    return all;
  }();
  return shapes.at(std::tuple(pattern, general, separator));
}

void ExpectReadsBackRounded(long double value) {
  for (const std::string_view pattern : {kTwoDecimalsPattern, kWholeNumberPattern}) {
    const bool general = reference::IsGeneralForm(value);
    for (const char separator : kSeparators) {
      const std::string text = FormatNumber(pattern, value, separator);
      const std::string trace = std::string(pattern) + " \"" + text + "\"";
      ASSERT_TRUE(std::regex_match(text, TextShape(pattern, general, separator))) << trace;
      if (text.empty()) {
        ASSERT_THROW(ParseNumber(text, separator), ConversionFailure);
      }
      ASSERT_TRUE(reference::ReadsBackRounded(pattern, value, text, separator))
          << trace << " should read back as " << std::setprecision(21)
          << reference::ExpectedReadBack(pattern, value);
    }
  }
}

std::vector<long double> SpecialValues() {
  std::vector<long double> values = {0.0L,
                                     0.125L,
                                     2.675,
                                     2.675L,
                                     0.005L,
                                     0.005,
                                     0.015L,
                                     0.015,
                                     1.005L,
                                     1.005,
                                     0.995L,
                                     0.995,
                                     0.5L,
                                     1.5L,
                                     2.5L,
                                     0.49999999999999999999L,
                                     0.4999999999999999L,
                                     999.995L,
                                     999.995,
                                     999999999999999999.0L,
                                     999999999999999999.5L,
                                     999999999999999998.5L,
                                     1e18L,
                                     1e17L,
                                     99999999999999999.995L,
                                     9.9999999999999999e20L,
                                     5e-324L,
                                     DBL_MIN,
                                     LDBL_MIN,
                                     LDBL_TRUE_MIN,
                                     LDBL_MAX,
                                     DBL_MAX,
                                     1e-10L,
                                     1e-11L,
                                     9.99999999999999999e-11L,
                                     0.0049999999999999999999L,
                                     123456.785L,
                                     36.545,
                                     6.36 * 6.89476};
  const std::size_t count = values.size();
  for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
  return values;
}

TEST(FormatNumberTest, SpecialValuesReadBackAsTheirRoundedValue) {
  for (const long double value : SpecialValues()) ExpectReadsBackRounded(value);
}

// Decimal-looking values (ties at every rounding place among them), values with random
// bits over the whole range the calculator sees, and products like its results.
TEST(FormatNumberTest, RandomValuesReadBackAsTheirRoundedValue) {
  std::mt19937_64 random(4711);
  std::uniform_int_distribution<long long> integer(0, 99999999);
  std::uniform_int_distribution<int> decimals(0, 6);
  std::uniform_int_distribution<int> binaryExponent(-80, 70);
  std::uniform_real_distribution<double> reading(0.0, 300.0);
  for (int i = 0; i < 20000; ++i) {
    const long double sign = i % 2 == 0 ? 1.0L : -1.0L;
    const long double decimal =
        static_cast<long double>(integer(random)) / std::pow(10.0L, decimals(random));
    const long double bits =
        std::ldexp(static_cast<long double>(random() | (1ULL << 63)), binaryExponent(random) - 63);
    const long double product = reading(random) * 1.042L * 0.98L * 6.89476L;
    for (const long double value :
         {decimal, static_cast<long double>(static_cast<double>(decimal)), bits, product}) {
      ExpectReadsBackRounded(sign * value);
    }
  }
}

// ---- Comma locale

// The process locale of the window is the user's; with a comma locale the C library's
// own conversions change, ours must not.
class CommaLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!locale_.Switched()) GTEST_SKIP() << testing::CommaProcessLocale::kNoneInstalled;
  }

 private:
  const testing::CommaProcessLocale locale_;
};

TEST_F(CommaLocaleTest, ConversionsIgnoreTheProcessLocale) {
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
  EXPECT_THROW(ParseNumber("12.5", ','), ConversionFailure);
  for (const long double value : SpecialValues()) ExpectReadsBackRounded(value);
}

}  // namespace
}  // namespace calc
