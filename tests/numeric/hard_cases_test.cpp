// The extended format's hard cases, each with its exact expected bits: ties to even in every
// operation and in the store to double, the edges of the subnormal and of the overflow range,
// exp near its limits and decimal texts at the ties. These need no oracle, so they run on every
// platform the core is built for.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/numeric/decimal_parsing.h"
#include "core/numeric/extended.h"
#include "tests/core/support/table_rows.h"
#include "tests/numeric/extended_values.h"

namespace orbelin::numeric {
namespace {

using test::Bits;
using test::kLargestExtended;
using test::kSmallestNormalExtended;
using test::kSmallestSubnormalExtended;

using Result = std::optional<Extended>;
constexpr std::nullopt_t kOverflow = std::nullopt;

constexpr Extended kOne = Bits(0x3FFF, 0x8000000000000000);
constexpr Extended kOneAndAUnit = Bits(0x3FFF, 0x8000000000000001);  // 1 + 2^-63
constexpr Extended kBelowOne = Bits(0x3FFE, 0xFFFFFFFFFFFFFFFF);     // 1 - 2^-64
constexpr Extended kHalf = Bits(0x3FFE, 0x8000000000000000);
constexpr Extended kOneAndAHalf = Bits(0x3FFF, 0xC000000000000000);
constexpr Extended kSix = Bits(0x4001, 0xC000000000000000);
constexpr Extended kTwoToTheMinus63 = Bits(0x3FC0, 0x8000000000000000);
constexpr Extended kTwoToTheMinus64 = Bits(0x3FBF, 0x8000000000000000);  // half a unit of 1
constexpr Extended kTwoToTheMinus65 = Bits(0x3FBE, 0x8000000000000000);  // half a unit below 1
constexpr Extended kLargestSubnormal = Bits(0x0000, 0x7FFFFFFFFFFFFFFF);
// Half a unit of the largest value: the largest value plus this is the overflow threshold.
constexpr Extended kHalfTheLargestUnit = Bits(0x7FBE, 0x8000000000000000);  // 2^16319

// n units of the smallest subnormal.
constexpr Extended SubnormalUnits(std::uint64_t n) {
  return Bits(0x0000, n);
}

::testing::AssertionResult SameResult(const Result& got, const Result& expected) {
  if (Identical(got, expected)) return ::testing::AssertionSuccess();
  const auto show = [](const Result& value) {
    return value ? ::testing::PrintToString(*value) : std::string("overflow");
  };
  return ::testing::AssertionFailure() << "got " << show(got) << ", expected " << show(expected);
}

// ---- Sum, Difference, Product and Quotient

using BinaryOperation = Result (*)(Extended, Extended);

struct ArithmeticCase {
  const char* name;
  BinaryOperation operation;
  Extended a;
  Extended b;
  Result expected;
};

void PrintTo(const ArithmeticCase& row, std::ostream* out) {
  *out << row.name;
}

const ArithmeticCase kArithmeticCases[] = {
    // Ties to even, both ways, and just off the tie. Near 1 a unit is 2^-63 above and 2^-64
    // below.
    {"SumTieGoesDownToEvenOne", Sum, kOne, kTwoToTheMinus64, kOne},
    {"SumTieGoesUpToEven", Sum, kOneAndAUnit, kTwoToTheMinus64, Bits(0x3FFF, 0x8000000000000002)},
    {"SumJustAboveTheTieGoesUp", Sum, kOne, Bits(0x3FBF, 0x8000000000000001), kOneAndAUnit},
    {"SumTieCarriesIntoTheNextBinade", Sum, Bits(0x3FFF, 0xFFFFFFFFFFFFFFFF), kTwoToTheMinus64,
     Bits(0x4000, 0x8000000000000000)},
    {"SumOfNegativesTieGoesToEven", Sum, -kOneAndAUnit, -kTwoToTheMinus64,
     Bits(0xBFFF, 0x8000000000000002)},
    {"DifferenceTieBelowOneGoesBackUpToOne", Difference, kOne, kTwoToTheMinus65, kOne},
    {"DifferenceJustBelowTheTieStaysBelowOne", Difference, kOne, Bits(0x3FBE, 0x8000000000000001),
     kBelowOne},
    {"DifferenceTieGoesDownToEven", Difference, Bits(0x3FFF, 0x8000000000000003), kTwoToTheMinus64,
     Bits(0x3FFF, 0x8000000000000002)},
    {"DifferenceTieGoesUpToEven", Difference, Bits(0x3FFF, 0x8000000000000002), kTwoToTheMinus64,
     Bits(0x3FFF, 0x8000000000000002)},
    {"EqualNegativesCancelToPositiveZero", Difference, -kOneAndAHalf, -kOneAndAHalf,
     Bits(0x0000, 0)},
    {"NegativeZerosSumToNegativeZero", Sum, -Extended(), -Extended(), Bits(0x8000, 0)},
    // (1 + 2^-63) x 1.5 = 1.5 + 1.5 units, and so on.
    {"ProductTieGoesUpToEven", Product, kOneAndAUnit, kOneAndAHalf,
     Bits(0x3FFF, 0xC000000000000002)},
    {"ProductTieGoesDownToEven", Product, Bits(0x3FFF, 0x8000000000000003), kOneAndAHalf,
     Bits(0x3FFF, 0xC000000000000004)},
    {"ProductJustAboveTheTieGoesUp", Product, kOneAndAUnit, Bits(0x3FFF, 0xC000000000000001),
     Bits(0x3FFF, 0xC000000000000003)},
    // A quotient of two 64-bit significands is never exactly half-way between two normal
    // values, only where the result is subnormal and has fewer bits.
    {"QuotientTieGoesDownToZero", Quotient, SubnormalUnits(3), kSix, Bits(0x0000, 0)},
    {"QuotientTieGoesDownToNegativeZero", Quotient, -SubnormalUnits(3), kSix, Bits(0x8000, 0)},
    {"QuotientTieGoesUpToEven", Quotient, SubnormalUnits(9), kSix, SubnormalUnits(2)},
    {"QuotientTieGoesDownToEven", Quotient, SubnormalUnits(15), kSix, SubnormalUnits(2)},
    // 1 / (2 - 2^-63) = 0.5 + 2^-65 + 2^-128 + ...: just above a tie.
    {"QuotientJustAboveTheTieGoesUp", Quotient, kOne, Bits(0x3FFF, 0xFFFFFFFFFFFFFFFF),
     Bits(0x3FFE, 0x8000000000000001)},
    // 2.5 - 2.5 / (2^64 - 3) units above the numerator's significand.
    {"QuotientJustBelowTheTieGoesDown", Quotient, Bits(0x3FFF, 0xD555555555555552),
     Bits(0x3FFF, 0xFFFFFFFFFFFFFFFD), Bits(0x3FFE, 0xD555555555555554)},
    {"QuotientRoundsAThirdUp", Quotient, kOne, Bits(0x4000, 0xC000000000000000),
     Bits(0x3FFD, 0xAAAAAAAAAAAAAAAB)},

    // The subnormal range: a unit of 2^-16445 below 2^-16382.
    {"SmallestSubnormalFromTheSmallestNormal", Product, kSmallestNormalExtended, kTwoToTheMinus63,
     kSmallestSubnormalExtended},
    {"HalfTheSmallestNormalIsExact", Product, kSmallestNormalExtended, kHalf,
     Bits(0x0000, 0x4000000000000000)},
    {"HalfTheSmallestSubnormalTiesToZero", Product, kSmallestSubnormalExtended, kHalf,
     Bits(0x0000, 0)},
    {"HalfTheSmallestSubnormalTiesToNegativeZero", Product, -kSmallestSubnormalExtended, kHalf,
     Bits(0x8000, 0)},
    {"JustAboveHalfTheSmallestSubnormalRoundsUpToIt", Product, kSmallestSubnormalExtended,
     Bits(0x3FFE, 0x8000000000000001), kSmallestSubnormalExtended},
    {"SmallestNormalLessAUnitIsTheLargestSubnormal", Difference, kSmallestNormalExtended,
     kSmallestSubnormalExtended, kLargestSubnormal},
    {"LargestSubnormalPlusAUnitIsTheSmallestNormal", Sum, kLargestSubnormal,
     kSmallestSubnormalExtended, kSmallestNormalExtended},
    {"TwoSubnormalsSumToANormal", Sum, kLargestSubnormal, kLargestSubnormal,
     Bits(0x0001, 0xFFFFFFFFFFFFFFFE)},
    // (2^63 - 1) x (1 + 2^-63) = 2^63 - 2^-63 units.
    {"LargestSubnormalRoundsUpIntoTheNormalRange", Product, kLargestSubnormal, kOneAndAUnit,
     kSmallestNormalExtended},

    // The overflow threshold: the largest value plus half its unit, (2^65 - 1) x 2^16319.
    {"SumJustBelowTheThresholdIsTheLargest", Sum, kLargestExtended,
     Bits(0x7FBD, 0xFFFFFFFFFFFFFFFF), kLargestExtended},
    {"SumAtTheThresholdOverflows", Sum, kLargestExtended, kHalfTheLargestUnit, kOverflow},
    {"DifferenceAtTheNegativeThresholdOverflows", Difference, -kLargestExtended,
     kHalfTheLargestUnit, kOverflow},
    // 61 x ((2^66 - 3) / 61 x 2^16318): the largest value plus a quarter of its unit.
    {"ProductJustBelowTheThresholdIsTheLargest", Product, Bits(0x4004, 0xF400000000000000),
     Bits(0x7FF9, 0x864B8A7DE6D1D608), kLargestExtended},
    // 31 x ((2^65 - 1) / 31 x 2^16319): the threshold itself.
    {"ProductAtTheThresholdOverflows", Product, Bits(0x4003, 0xF800000000000000),
     Bits(0x7FFA, 0x8421084210842108), kOverflow},
    // (2^64 - 2) / (1 - 2^-64) = 2^64 - 1 - 1 / (2^64 - 1) units of the largest binade.
    {"QuotientJustBelowTheThresholdIsTheLargest", Quotient, Bits(0x7FFE, 0xFFFFFFFFFFFFFFFE),
     kBelowOne, kLargestExtended},
    // (2^64 - 1) / (1 - 2^-64) = 2^64 units: exactly 2^16384.
    {"QuotientReachingTwoToThe16384Overflows", Quotient, kLargestExtended, kBelowOne, kOverflow},
};

class ArithmeticTable : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(ArithmeticTable, GivesTheExpectedBits) {
  const ArithmeticCase& row = GetParam();
  EXPECT_TRUE(SameResult(row.operation(row.a, row.b), row.expected));
}

INSTANTIATE_TEST_SUITE_P(HardCases, ArithmeticTable, ::testing::ValuesIn(kArithmeticCases),
                         test::RowName());

// ---- The store to double

struct StoreCase {
  const char* name;
  Extended value;
  std::optional<std::uint64_t> expectedBits;  // of the double; empty: beyond the double range
};

void PrintTo(const StoreCase& row, std::ostream* out) {
  *out << row.name;
}

// A double keeps the top 53 of the 64 significand bits: half its unit near 1 is bit 10.
const StoreCase kStoreCases[] = {
    {"TieGoesDownToEvenOne", Bits(0x3FFF, 0x8000000000000400), 0x3FF0000000000000},
    {"TieGoesUpToEven", Bits(0x3FFF, 0x8000000000000C00), 0x3FF0000000000002},
    {"JustBelowTheTieGoesDown", Bits(0x3FFF, 0x80000000000003FF), 0x3FF0000000000000},
    {"JustAboveTheTieGoesUp", Bits(0x3FFF, 0x8000000000000401), 0x3FF0000000000001},
    {"NegativeTieGoesToEven", Bits(0xBFFF, 0x8000000000000C00), 0xBFF0000000000002},
    {"TieCarriesIntoTwo", Bits(0x3FFF, 0xFFFFFFFFFFFFFC00), 0x4000000000000000},
    // Subnormal doubles: a unit of 2^-1074.
    {"HalfTheSmallestSubnormalTiesToZero", Bits(0x3BCC, 0x8000000000000000), 0x0000000000000000},
    {"NegativeHalfTheSmallestSubnormalTiesToNegativeZero", Bits(0xBBCC, 0x8000000000000000),
     0x8000000000000000},
    {"JustAboveHalfTheSmallestSubnormalRoundsUpToIt", Bits(0x3BCC, 0x8000000000000001),
     0x0000000000000001},
    {"OneAndAHalfSubnormalUnitsTieUpToTwo", Bits(0x3BCD, 0xC000000000000000), 0x0000000000000002},
    {"TwoAndAHalfSubnormalUnitsTieDownToTwo", Bits(0x3BCE, 0xA000000000000000), 0x0000000000000002},
    {"LargestSubnormalIsKept", Bits(0x3C00, 0xFFFFFFFFFFFFF000), 0x000FFFFFFFFFFFFF},
    {"LargestSubnormalAndAHalfTiesUpToTheSmallestNormal", Bits(0x3C00, 0xFFFFFFFFFFFFF800),
     0x0010000000000000},
    {"SmallestExtendedSubnormalBecomesNegativeZero", -kSmallestSubnormalExtended,
     0x8000000000000000},
    // The double overflow threshold is (2 - 2^-53) x 2^1023.
    {"LargestDoubleIsKept", Bits(0x43FE, 0xFFFFFFFFFFFFF800), 0x7FEFFFFFFFFFFFFF},
    {"JustBelowTheThresholdIsTheLargestDouble", Bits(0x43FE, 0xFFFFFFFFFFFFFBFF),
     0x7FEFFFFFFFFFFFFF},
    {"AtTheThresholdOverflows", Bits(0x43FE, 0xFFFFFFFFFFFFFC00), std::nullopt},
    {"TwoToThe1024Overflows", Bits(0x43FF, 0x8000000000000000), std::nullopt},
};

class StoreTable : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreTable, GivesTheExpectedDouble) {
  const StoreCase& row = GetParam();
  const std::optional<double> stored = NearestDouble(row.value);
  ASSERT_EQ(stored.has_value(), row.expectedBits.has_value());
  if (stored) {
    EXPECT_EQ(BitCast<std::uint64_t>(*stored), *row.expectedBits)
        << std::hex << "got 0x" << BitCast<std::uint64_t>(*stored) << ", expected 0x"
        << *row.expectedBits;
  }
}

INSTANTIATE_TEST_SUITE_P(HardCases, StoreTable, ::testing::ValuesIn(kStoreCases), test::RowName());

// ---- exp

struct ExponentialCase {
  const char* name;
  Extended x;
  Result expected;
};

void PrintTo(const ExponentialCase& row, std::ostream* out) {
  *out << row.name;
}

// Near 0 the expected bits follow from e^x = 1 + x + x^2/2 + ...; elsewhere they are e^x worked
// out to 400 bits and rounded.
const ExponentialCase kExponentialCases[] = {
    {"OfZeroIsOne", Extended(), kOne},
    {"OfNegativeZeroIsOne", -Extended(), kOne},
    {"OfTheSmallestSubnormalIsOne", kSmallestSubnormalExtended, kOne},
    {"OfTwoToTheMinus66IsOne", Bits(0x3FBD, 0x8000000000000000), kOne},
    {"OfMinusTwoToTheMinus66IsOne", Bits(0xBFBD, 0x8000000000000000), kOne},
    {"OfTwoToTheMinus65IsOne", kTwoToTheMinus65, kOne},
    // e^(2^-64) = 1 + 2^-64 + 2^-129 + ...: just above a tie.
    {"OfTwoToTheMinus64RoundsUpFromJustAboveATie", kTwoToTheMinus64, kOneAndAUnit},
    // e^(-2^-65) = 1 - 2^-65 + 2^-131 - ...: just above the tie below 1.
    {"OfMinusTwoToTheMinus65RoundsUpToOne", -kTwoToTheMinus65, kOne},
    {"OfMinusTwoToTheMinus64", -kTwoToTheMinus64, kBelowOne},
    {"OfOne", kOne, Bits(0x4000, 0xADF85458A2BB4A9B)},
    // The largest argument whose e^x lies below the overflow threshold: 16384 ln 2 truncated.
    {"LargestArgumentBelowOverflow", Bits(0x400C, 0xB17217F7D1CF79AB),
     Bits(0x7FFE, 0xFFFFFFFFFFFFCD87)},
    {"OneUnitMoreOverflows", Bits(0x400C, 0xB17217F7D1CF79AC), kOverflow},
    {"OfTwoToThe14Overflows", Bits(0x400D, 0x8000000000000000), kOverflow},
    // e^x reaches the smallest normal 2^-16382 at x = -16382 ln 2.
    {"SmallestArgumentWithANormalResult", Bits(0xC00C, 0xB16C8C671210EB2F),
     Bits(0x0001, 0x8000000000001F91)},
    {"OneUnitLessIsSubnormal", Bits(0xC00C, 0xB16C8C671210EB30), Bits(0x0000, 0x7FFFFFFFFFFFFF91)},
    // e^x reaches half the smallest subnormal, 2^-16446, at x = -16446 ln 2.
    {"SmallestArgumentWithANonzeroResult", Bits(0xC00C, 0xB21DFE7F09E2BAA9),
     kSmallestSubnormalExtended},
    {"OneUnitLessIsZero", Bits(0xC00C, 0xB21DFE7F09E2BAAA), Bits(0x0000, 0)},
    {"OfMinusTwoToThe14IsZero", Bits(0xC00D, 0x8000000000000000), Bits(0x0000, 0)},
};

class ExponentialTable : public ::testing::TestWithParam<ExponentialCase> {};

TEST_P(ExponentialTable, GivesTheExpectedBits) {
  const ExponentialCase& row = GetParam();
  EXPECT_TRUE(SameResult(Exponential(row.x), row.expected));
}

INSTANTIATE_TEST_SUITE_P(HardCases, ExponentialTable, ::testing::ValuesIn(kExponentialCases),
                         test::RowName());

// ---- Decimal texts at the ties

// A decimal number digits x 10^exponent.
struct DecimalText {
  std::string digits;
  int exponent;
};

// An unsigned integer in base 10^9, lowest limb first.
class DecimalInteger {
 public:
  explicit DecimalInteger(std::uint64_t value) {
    do {
      limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
      value /= kBase;
    } while (value != 0);
  }

  // this x factor + addend, for factor and addend below 2^32.
  void MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = limb * factor + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase) limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
  }

  // this - 1, for a nonzero value.
  void Decrement() {
    for (std::uint32_t& limb : limbs_) {
      if (limb != 0) {
        --limb;
        break;
      }
      limb = kBase - 1;
    }
  }

  // this x base^exponent, as many factors of base at a time as stay below 2^32.
  void MultiplyByPower(std::uint64_t base, int exponent) {
    while (exponent > 0) {
      std::uint64_t factor = 1;
      for (; exponent > 0 && factor * base < (std::uint64_t{1} << 32); --exponent) factor *= base;
      MultiplyAdd(factor, 0);
    }
  }

  std::string Digits() const {
    std::string digits = std::to_string(limbs_.back());
    for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
      const std::string part = std::to_string(*limb);
      digits += std::string(9 - part.size(), '0') + part;
    }
    return digits;
  }

 private:
  static constexpr std::uint32_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs_;
};

enum class Where { kJustBelow = -1, kAtTheTie = 0, kJustAbove = 1 };

// The point half-way between `lower` and the extended value above it, written out exactly, or
// moved down or up by one unit of one more decimal place. With 2^e the weight of the lowest
// significand bit, that point is (2 x significand + 1) x 2^(e - 1), which is
// (2 x significand + 1) x 5^(1 - e) x 10^(e - 1) when e < 1.
DecimalText HalfwayAbove(Extended lower, Where where) {
  const int biased = lower.BiasedExponent();
  const int power = (biased == 0 ? kLowestBitExponent : biased - Extended::kExponentBias - 63) - 1;
  DecimalInteger number(lower.Significand());
  number.MultiplyAdd(2, 1);
  DecimalText text{"", 0};
  if (power < 0) {
    number.MultiplyByPower(5, -power);
    text.exponent = power;
  } else {
    number.MultiplyByPower(2, power);
  }
  if (where != Where::kAtTheTie) {
    number.MultiplyAdd(10, where == Where::kJustAbove ? 1 : 0);
    if (where == Where::kJustBelow) number.Decrement();
    --text.exponent;
  }
  text.digits = number.Digits();
  return text;
}

struct DecimalTieCase {
  const char* name;
  Extended lower;  // the tie lies half-way between it and the extended value above it
  Where where;
  Result expected;
};

void PrintTo(const DecimalTieCase& row, std::ostream* out) {
  *out << row.name;
}

constexpr Where kJustBelow = Where::kJustBelow;
constexpr Where kAtTheTie = Where::kAtTheTie;
constexpr Where kJustAbove = Where::kJustAbove;
constexpr Extended kBelowLargest = Bits(0x7FFE, 0xFFFFFFFFFFFFFFFE);

const DecimalTieCase kDecimalTieCases[] = {
    {"AboveOneJustBelowTheTie", kOne, kJustBelow, kOne},
    {"AboveOneAtTheTie", kOne, kAtTheTie, kOne},
    {"AboveOneJustAboveTheTie", kOne, kJustAbove, kOneAndAUnit},
    {"AboveAnOddValueJustBelowTheTie", kOneAndAUnit, kJustBelow, kOneAndAUnit},
    {"AboveAnOddValueAtTheTie", kOneAndAUnit, kAtTheTie, Bits(0x3FFF, 0x8000000000000002)},
    {"AboveAnOddValueJustAboveTheTie", kOneAndAUnit, kJustAbove, Bits(0x3FFF, 0x8000000000000002)},
    {"BelowOneJustBelowTheTie", kBelowOne, kJustBelow, kBelowOne},
    {"BelowOneAtTheTie", kBelowOne, kAtTheTie, kOne},
    {"BelowOneJustAboveTheTie", kBelowOne, kJustAbove, kOne},
    {"AboveZeroJustBelowTheTie", Extended(), kJustBelow, Bits(0x0000, 0)},
    {"AboveZeroAtTheTie", Extended(), kAtTheTie, Bits(0x0000, 0)},
    {"AboveZeroJustAboveTheTie", Extended(), kJustAbove, kSmallestSubnormalExtended},
    {"AboveTheSmallestSubnormalJustBelowTheTie", kSmallestSubnormalExtended, kJustBelow,
     kSmallestSubnormalExtended},
    {"AboveTheSmallestSubnormalAtTheTie", kSmallestSubnormalExtended, kAtTheTie, SubnormalUnits(2)},
    {"AboveTheLargestSubnormalJustBelowTheTie", kLargestSubnormal, kJustBelow, kLargestSubnormal},
    {"AboveTheLargestSubnormalAtTheTie", kLargestSubnormal, kAtTheTie, kSmallestNormalExtended},
    {"AboveTheLargestSubnormalJustAboveTheTie", kLargestSubnormal, kJustAbove,
     kSmallestNormalExtended},
    {"AboveTheSmallestNormalAtTheTie", kSmallestNormalExtended, kAtTheTie, kSmallestNormalExtended},
    {"AboveTheSmallestNormalJustAboveTheTie", kSmallestNormalExtended, kJustAbove,
     Bits(0x0001, 0x8000000000000001)},
    {"AboveTwoToThe64AtTheTie", Bits(0x403F, 0x8000000000000000), kAtTheTie,
     Bits(0x403F, 0x8000000000000000)},
    {"BelowTheLargestAtTheTie", kBelowLargest, kAtTheTie, kBelowLargest},
    {"BelowTheLargestJustAboveTheTie", kBelowLargest, kJustAbove, kLargestExtended},
    {"AboveTheLargestJustBelowTheTie", kLargestExtended, kJustBelow, kLargestExtended},
    {"AboveTheLargestAtTheTieOverflows", kLargestExtended, kAtTheTie, kOverflow},
    {"AboveTheLargestJustAboveTheTieOverflows", kLargestExtended, kJustAbove, kOverflow},
};

class DecimalTieTable : public ::testing::TestWithParam<DecimalTieCase> {};

TEST_P(DecimalTieTable, ParsesToTheExpectedBits) {
  const DecimalTieCase& row = GetParam();
  const DecimalText text = HalfwayAbove(row.lower, row.where);
  EXPECT_TRUE(SameResult(NearestExtended(text.digits, "", text.exponent), row.expected))
      << text.digits.substr(0, 40) << "... (" << text.digits.size() << " digits) x 10^"
      << text.exponent;
}

INSTANTIATE_TEST_SUITE_P(HardCases, DecimalTieTable, ::testing::ValuesIn(kDecimalTieCases),
                         test::RowName());

// Short texts written out, split between the integer and the fraction digits, through both
// ways of parsing: up to 19 significant digits with a small exponent take one correctly rounded
// operation, longer ones the exact comparison with the tie.
struct DecimalTextCase {
  const char* name;
  const char* integerDigits;
  const char* fractionDigits;
  int exponent;
  Result expected;
};

void PrintTo(const DecimalTextCase& row, std::ostream* out) {
  *out << row.name;
}

const DecimalTextCase kDecimalTextCases[] = {
    // 2^64 + 1 and 2^64 + 3, where a unit is 2.
    {"TwoToThe64PlusOneTiesDownToEven", "18446744073709551617", "", 0,
     Bits(0x403F, 0x8000000000000000)},
    {"TwoToThe64PlusThreeTiesUpToEven", "18446744073709551619", "", 0,
     Bits(0x403F, 0x8000000000000002)},
    {"JustBelowTwoToThe64PlusOneRoundsDown", "18446744073709551616", "9999999999999999999999", 0,
     Bits(0x403F, 0x8000000000000000)},
    {"JustAboveTwoToThe64PlusOneRoundsUp", "18446744073709551617", "0000000000000000000001", 0,
     Bits(0x403F, 0x8000000000000001)},
    // 19 digits times 10: 2 x (2^64 + 9) and 2 x (2^64 + 19), where a unit is 4.
    {"NineteenDigitsTimesTenTieDownToEven", "3689348814741910325", "", 1,
     Bits(0x4040, 0x8000000000000004)},
    {"NineteenDigitsTimesTenTieUpToEven", "3689348814741910327", "", 1,
     Bits(0x4040, 0x800000000000000A)},
    // 1 + 2^-64.
    {"OnePlusHalfAUnitTiesDownToOne", "1",
     "0000000000000000000542101086242752217003726400434970855712890625", 0, kOne},
    {"JustAboveOnePlusHalfAUnitRoundsUp", "",
     "10000000000000000000542101086242752217003726400434970855712890626", 1, kOneAndAUnit},
};

class DecimalTextTable : public ::testing::TestWithParam<DecimalTextCase> {};

TEST_P(DecimalTextTable, ParsesToTheExpectedBits) {
  const DecimalTextCase& row = GetParam();
  EXPECT_TRUE(SameResult(NearestExtended(row.integerDigits, row.fractionDigits, row.exponent),
                         row.expected));
}

INSTANTIATE_TEST_SUITE_P(HardCases, DecimalTextTable, ::testing::ValuesIn(kDecimalTextCases),
                         test::RowName());

}  // namespace
}  // namespace orbelin::numeric
