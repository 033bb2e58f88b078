// The extended arithmetic against MPFR on random operands: every result, its sign of zero and
// every overflow must be exactly MPFR's correctly rounded one.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/numeric/extended.h"
#include "tests/core/support/table_rows.h"
#include "tests/numeric/extended_values.h"
#include "tests/numeric/oracle/extended_oracle.h"
#include "tests/numeric/oracle/random_extended.h"

namespace orbelin::numeric {
namespace {

using test::SameBits;

::testing::AssertionResult SameResult(const std::optional<Extended>& ours,
                                      const std::optional<Extended>& expected) {
  if (!ours && !expected) return ::testing::AssertionSuccess();
  if (ours && expected && SameBits(*ours, *expected)) return ::testing::AssertionSuccess();
  const auto show = [](const std::optional<Extended>& value) {
    return value ? ::testing::PrintToString(*value) : std::string("overflow");
  };
  return ::testing::AssertionFailure() << "got " << show(ours) << ", expected " << show(expected);
}

using BinaryOperation = std::function<std::optional<Extended>(Extended, Extended)>;

struct OperationCase {
  const char* name;
  BinaryOperation ours;
  BinaryOperation oracle;
};

void PrintTo(const OperationCase& row, std::ostream* out) {
  *out << row.name;
}

const OperationCase kOperations[] = {
    {"Sum", Sum, oracle::Sum},
    {"Difference", Difference, oracle::Difference},
    {"Product", Product, oracle::Product},
    {"Quotient", Quotient, oracle::Quotient},
};

class BinaryOperationTable : public ::testing::TestWithParam<OperationCase> {};

// Random operands of every kind against each other, and operands close to each other, where
// sums cancel and quotients sit near 1.
TEST_P(BinaryOperationTable, MatchesTheCorrectlyRoundedResult) {
  oracle::RandomExtended random(77);
  for (int i = 0; i < 200000; ++i) {
    const Extended a = random.Any();
    Extended b = random.Any();
    if (i % 4 == 0) {
      b = Extended::FromBits(a.SignAndExponent() ^ (random.Bits() & Extended::kSignBit),
                             a.Significand() ^ (random.Bits() >> random.Between(1, 63)));
    }
    if (b.IsZero()) continue;
    ASSERT_TRUE(SameResult(GetParam().ours(a, b), GetParam().oracle(a, b)))
        << ::testing::PrintToString(a) << " and " << ::testing::PrintToString(b);
  }
}

INSTANTIATE_TEST_SUITE_P(Extended, BinaryOperationTable, ::testing::ValuesIn(kOperations),
                         orbelin::test::RowName());

TEST(ExponentialOracle, MatchesTheCorrectlyRoundedResultOverTheWholeRange) {
  oracle::RandomExtended random(5);
  for (int i = 0; i < 100000; ++i) {
    // Exponents from 2^-80 to 2^14 in magnitude: from e^x = 1 up to overflow and down to zero.
    const Extended x =
        random.WithExponent(Extended::kExponentBias - 80, Extended::kExponentBias + 14);
    ASSERT_TRUE(SameResult(Exponential(x), oracle::Exponential(x))) << ::testing::PrintToString(x);
  }
}

// Around the overflow threshold (about 11356.52), the start of the subnormal results (about
// -11355.1) and their end (about -11399.5), bit by bit.
TEST(ExponentialOracle, MatchesTheCorrectlyRoundedResultAtTheEdgesOfTheRange) {
  for (const double edge : {11356.5234062941439, -11355.1371288, -11399.4985314888605}) {
    const Extended center(edge);
    for (int units = -2000; units <= 2000; ++units) {
      const Extended x =
          Extended::FromBits(center.SignAndExponent(),
                             center.Significand() + static_cast<std::uint64_t>(units * 1000003LL));
      ASSERT_TRUE(SameResult(Exponential(x), oracle::Exponential(x)))
          << ::testing::PrintToString(x);
    }
  }
}

TEST(StoreOracle, RoundsToTheNearestDoubleOrOverflows) {
  oracle::RandomExtended random(11);
  const int doubleBias = Extended::kExponentBias - 1023;
  for (int i = 0; i < 200000; ++i) {
    // Around the double range's edges and inside it, subnormal doubles included.
    const Extended x =
        i % 2 == 0 ? random.WithExponent(doubleBias - 70, doubleBias + 2050) : random.Any();
    const std::optional<double> ours = NearestDouble(x);
    const std::optional<double> expected = oracle::Store(x);
    ASSERT_EQ(ours.has_value(), expected.has_value()) << ::testing::PrintToString(x);
    if (ours) {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(*ours), std::bit_cast<std::uint64_t>(*expected))
          << ::testing::PrintToString(x);
    }
  }
}

}  // namespace
}  // namespace orbelin::numeric
