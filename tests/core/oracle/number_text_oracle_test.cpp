// The number texts against MPFR: parsing correctly rounded for random, long and tie-adjacent
// texts, and every written text reading back as the value rounded as its pattern says.

#include "tests/core/oracle/number_text_oracle.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/text/failures.h"
#include "core/text/number_text.h"
#include "tests/core/support/comma_process_locale.h"
#include "tests/numeric/extended_values.h"
#include "tests/numeric/oracle/extended_oracle.h"
#include "tests/numeric/oracle/random_extended.h"

namespace orbelin::core {
namespace {

using numeric::NearestDouble;
using numeric::Product;
using test::Bits;
using test::kLargestExtended;
using test::kSmallestNormalExtended;
using test::kSmallestSubnormalExtended;
using test::SameBits;

constexpr char kSeparators[] = {',', '.'};

// ---- Parsing

// The text in both separators must parse to MPFR's nearest extended value of the same number,
// and fail exactly where that lies beyond the range.
void ExpectParsedAsTheOracle(const std::string& integerDigits, const std::string& fractionDigits,
                             long exponent) {
  const std::string classic = integerDigits + "." + fractionDigits + "e" + std::to_string(exponent);
  const std::optional<Extended> expected = oracle::Parse(classic);
  for (const char separator : kSeparators) {
    const std::string text =
        integerDigits + separator + fractionDigits + "E" + std::to_string(exponent);
    if (!expected) {
      ASSERT_THROW(ParseNumber(text, separator), ConversionFailure) << text;
      continue;
    }
    const Extended parsed = ParseNumber(text, separator);
    ASSERT_TRUE(SameBits(parsed, *expected))
        << text << ": got " << ::testing::PrintToString(parsed) << ", expected "
        << ::testing::PrintToString(*expected);
  }
}

// digits x 10^scale as separate integer and fraction digits and an exponent the grammar reads
// whole (below 500 in its first three digits), however far the scale goes.
void ExpectScaledParsedAsTheOracle(const std::string& digits, long scale) {
  constexpr long kFarthestExponent = 4000;
  const long exponent = std::clamp(scale, -kFarthestExponent, kFarthestExponent);
  const long shift = scale - exponent;
  const long length = static_cast<long>(digits.size());
  if (shift >= 0) {
    ExpectParsedAsTheOracle(digits + std::string(static_cast<std::size_t>(shift), '0'), "",
                            exponent);
  } else if (-shift < length) {
    const auto split = static_cast<std::size_t>(length + shift);
    ExpectParsedAsTheOracle(digits.substr(0, split), digits.substr(split), exponent);
  } else {
    ExpectParsedAsTheOracle(
        "", std::string(static_cast<std::size_t>(-shift - length), '0') + digits, exponent);
  }
}

std::string RandomDigits(std::mt19937_64& random, std::size_t count) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
  return digits;
}

// Random digit strings, short and long, near and far from 1 and at the edges of the range.
TEST(ParseNumberOracle, RandomTextsRoundCorrectly) {
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 100000; ++i) {
    const std::size_t count = i % 50 == 0 ? 30 + random() % 700 : 1 + random() % 40;
    const std::string digits = RandomDigits(random, count);
    const std::size_t point = random() % (digits.size() + 1);
    const long exponent = i % 10 == 0 ? static_cast<long>(random() % 9960) - 4990
                                      : static_cast<long>(random() % 81) - 40;
    ExpectParsedAsTheOracle(digits.substr(0, point), digits.substr(point), exponent);
  }
}

// The exact decimal of the point half-way between an extended value and the next one up, and
// that decimal a hair above and below: ties go to even, the neighbours to the nearer value.
TEST(ParseNumberOracle, HalfwayTextsAndTheirNeighboursRoundCorrectly) {
  oracle::RandomExtended random(31);
  mpz_t halfway;
  mpz_init(halfway);
  for (int i = 0; i < 900; ++i) {
    // Binades from the subnormals up to the top of the range; long exact decimals only where
    // they stay short enough to test thousands.
    const Extended x = i % 3 == 0   ? random.WithExponent(0, 40)
                       : i % 3 == 1 ? random.WithExponent(32766 - 40, 32766)
                                    : random.WithExponent(16383 - 200, 16383 + 200);
    const Extended magnitude = x.Magnitude();
    const int biased = magnitude.BiasedExponent();
    const long lowestBit = (biased == 0 ? 1 : biased) - Extended::kExponentBias - 63;
    // halfway = (2 significand + 1) x 2^(lowestBit - 1) = digits x 10^scale
    mpz_set_ui(halfway, magnitude.Significand());
    mpz_mul_2exp(halfway, halfway, 1);
    mpz_add_ui(halfway, halfway, 1);
    long scale = 0;
    if (lowestBit - 1 >= 0) {
      mpz_mul_2exp(halfway, halfway, static_cast<mp_bitcnt_t>(lowestBit - 1));
    } else {
      mpz_t five;
      mpz_init(five);
      mpz_ui_pow_ui(five, 5, static_cast<unsigned long>(1 - lowestBit));
      mpz_mul(halfway, halfway, five);
      mpz_clear(five);
      scale = lowestBit - 1;
    }
    char* text = mpz_get_str(nullptr, 10, halfway);
    const std::string digits = text;
    free(text);
    ExpectScaledParsedAsTheOracle(digits, scale);
    ExpectScaledParsedAsTheOracle(digits + "0000000001", scale - 10);
    std::string below = digits;
    std::size_t last = below.size() - 1;
    while (below[last] == '0') below[last--] = '9';
    --below[last];
    ExpectScaledParsedAsTheOracle(below + "9999999999", scale - 10);
  }
  mpz_clear(halfway);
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

void ExpectReadsBackRounded(Extended value) {
  for (const std::string_view pattern : {kTwoDecimalsPattern, kWholeNumberPattern}) {
    const bool general = oracle::IsGeneralForm(value);
    for (const char separator : kSeparators) {
      const std::string text = FormatNumber(pattern, value, separator);
      const std::string trace = std::string(pattern) + " \"" + text + "\"";
      ASSERT_TRUE(std::regex_match(text, TextShape(pattern, general, separator))) << trace;
      if (text.empty()) {
        ASSERT_THROW(ParseNumber(text, separator), ConversionFailure);
      }
      ASSERT_TRUE(oracle::ReadsBackRounded(pattern, value, text, separator))
          << trace << " should read back as "
          << ::testing::PrintToString(oracle::ExpectedReadBack(pattern, value));
    }
  }
}

std::vector<Extended> SpecialValues() {
  std::vector<Extended> values = {0.0,
                                  0.125,
                                  2.675,
                                  Bits(0x4000, 0xAB33333333333333),
                                  Bits(0x3FF7, 0xA3D70A3D70A3D70A),
                                  0.005,
                                  Bits(0x3FF8, 0xF5C28F5C28F5C28F),
                                  0.015,
                                  Bits(0x3FFF, 0x80A3D70A3D70A3D7),
                                  1.005,
                                  Bits(0x3FFE, 0xFEB851EB851EB852),
                                  0.995,
                                  0.5,
                                  1.5,
                                  2.5,
                                  0.49999999999999999999,
                                  Bits(0x3FFD, 0xFFFFFFFFFFFFF197),
                                  Bits(0x4008, 0xF9FFAE147AE147AE),
                                  999.995,
                                  Bits(0x403A, 0xDE0B6B3A763FFFF0),
                                  Bits(0x403A, 0xDE0B6B3A763FFFF8),
                                  Bits(0x403A, 0xDE0B6B3A763FFFE8),
                                  1e18,
                                  1e17,
                                  Bits(0x4037, 0xB1A2BC2EC4FFFFFF),
                                  Bits(0x4044, 0xD8D726B7177A7F64),
                                  Bits(0x3BCD, 0x818995CE7AA0E1B2),
                                  DBL_MIN,
                                  kSmallestNormalExtended,
                                  kSmallestSubnormalExtended,
                                  kLargestExtended,
                                  DBL_MAX,
                                  Bits(0x3FDD, 0xDBE6FECEBDEDD5BF),
                                  Bits(0x3FDA, 0xAFEBFF0BCB24AAFF),
                                  Bits(0x3FDD, 0xDBE6FECEBDEDD5AF),
                                  Bits(0x3FF7, 0xA3D70A3D70A3D70A),
                                  Bits(0x400F, 0xF120647AE147AE14),
                                  36.545,
                                  6.36 * 6.89476};
  const std::size_t count = values.size();
  for (std::size_t i = 0; i < count; ++i) values.push_back(values[i].Negated());
  return values;
}

TEST(FormatNumberOracle, SpecialValuesReadBackAsTheirRoundedValue) {
  for (const Extended value : SpecialValues()) ExpectReadsBackRounded(value);
}

// Decimal-looking values (ties at every rounding place among them), the same as doubles, values
// with random bits over the range the calculator sees, and products like its results.
TEST(FormatNumberOracle, RandomValuesReadBackAsTheirRoundedValue) {
  std::mt19937_64 random(4711);
  oracle::RandomExtended bits(4712);
  for (int i = 0; i < 20000; ++i) {
    const Extended decimal =
        *oracle::Parse(std::to_string(random() % 100000000) + "e-" + std::to_string(random() % 7));
    const double reading = static_cast<double>(random() % 3000000) / 10000.0;
    const Extended product =
        *Product(*Product(*Product(reading, 1.042), 0.98), Bits(0x4001, 0xDCA1DFB9389B5200));
    for (Extended value : {decimal, Extended(*NearestDouble(decimal)),
                           bits.WithExponent(16383 - 80, 16383 + 70), product}) {
      if (i % 2 == 1) value = value.Negated();
      ExpectReadsBackRounded(value);
    }
  }
}

// The process locale of the window is the user's; with a comma locale the C library's own
// conversions change, ours must not.
TEST(FormatNumberOracle, SpecialValuesReadBackUnderACommaProcessLocale) {
  const test::CommaProcessLocale locale;
  if (!locale.Switched()) GTEST_SKIP() << test::CommaProcessLocale::kNoneInstalled;
  for (const Extended value : SpecialValues()) ExpectReadsBackRounded(value);
}

}  // namespace
}  // namespace orbelin::core
