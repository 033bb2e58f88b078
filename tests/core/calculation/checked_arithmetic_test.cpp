#include "core/calculation/checked_arithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <ostream>
#include <string>

#include "core/text/failures.h"
#include "tests/core/support/table_rows.h"
#include "tests/numeric/extended_values.h"

namespace orbelin::core::checked {
namespace {

using test::Bits;
using test::kLargestExtended;

// DBL_MAX and a half and a quarter of its last unit above it.
constexpr Extended kHalfUnitAboveLargestDouble = Bits(0x43FE, 0xFFFFFFFFFFFFFC00);
constexpr Extended kQuarterUnitAboveLargestDouble = Bits(0x43FE, 0xFFFFFFFFFFFFFA00);
const std::string kOverflow = "Floating point overflow";
const std::string kDivisionByZero = "Floating point division by zero";
const std::string kInvalid = "Invalid floating point operation";

struct FaultCase {
  const char* name;
  std::function<Extended()> operation;
  std::string message;
};

// Test listings and failure messages name a row, not its raw bytes.
void PrintTo(const FaultCase& row, std::ostream* out) {
  *out << row.name;
}

const FaultCase kFaultCases[] = {
    {"StoreBeyondDoubleRange", [] { return Store(2.0 * DBL_MAX); }, kOverflow},
    {"StoreBelowDoubleRange", [] { return Store(-Bits(0x4401, 0xB201833B35D63F73)); }, kOverflow},
    {"StoreHalfAnUlpAboveDoubleMaximum", [] { return Store(kHalfUnitAboveLargestDouble); },
     kOverflow},
    {"AddBeyondExtendedRange", [] { return Add(kLargestExtended, kLargestExtended); }, kOverflow},
    {"MultiplyBeyondExtendedRange",
     [] { return Multiply(Bits(0x73E6, 0xD1BA8323FE558C61), -Bits(0x73E6, 0xD1BA8323FE558C61)); },
     kOverflow},
    {"DivideByZero", [] { return Divide(1, 0); }, kDivisionByZero},
    {"DivideByNegativeZero", [] { return Divide(-5, -0.0); }, kDivisionByZero},
    {"DivideZeroByZero", [] { return Divide(0, 0); }, kInvalid},
    {"DivideBeyondExtendedRange", [] { return Divide(1, Bits(0x0000, 0x0000000663278E62)); },
     kOverflow},
    {"ExpBeyondExtendedRange", [] { return Exp(11357); }, kOverflow},
};

class FaultTable : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTable, ThrowsTheFaultInsteadOfAnInfinityOrNaN) {
  try {
    const Extended result = GetParam().operation();
    FAIL() << "no fault, got " << ::testing::PrintToString(result);
  } catch (const FloatingPointFault& fault) {
    EXPECT_EQ(fault.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTable, ::testing::ValuesIn(kFaultCases),
                         orbelin::test::RowName());

struct ValueCase {
  const char* name;
  std::function<Extended()> operation;
  Extended expected;
};

void PrintTo(const ValueCase& row, std::ostream* out) {
  *out << row.name;
}

// Underflow is no fault: tiny results become subnormal or zero.
const ValueCase kValueCases[] = {
    {"StoreRoundsToNearestDouble", [] { return Store(Bits(0x3FFB, 0xCCCCCCCCCCCCCCCD)); }, 0.1},
    {"StoreOfDoubleMaximum", [] { return Store(DBL_MAX); }, DBL_MAX},
    {"StoreJustAboveDoubleMaximumRoundsDown", [] { return Store(kQuarterUnitAboveLargestDouble); },
     DBL_MAX},
    {"StoreToSubnormal", [] { return Store(Bits(0x3BD7, 0xFD00B897478238D1)); }, 1E-320},
    {"StoreUnderflowsToZero", [] { return Store(Bits(0x3ACE, 0x95FE7E07C91EFAFA)); }, 0},
    {"MultiplyBeyondDoubleRangeStaysExtended",
     [] { return Multiply(Bits(0x43E3, 0xBF21E44003ACDD2D), Bits(0x43E3, 0xBF21E44003ACDD2D)); },
     Bits(0x47C8, 0x8EB39714297EFB28)},
    {"MultiplyUnderflowsToZero",
     [] { return Multiply(Bits(0x0C17, 0x9C3D73864F3805C0), Bits(0x0C17, 0x9C3D73864F3805C0)); },
     0},
    {"DivideExactly", [] { return Divide(1, 4); }, 0.25},
    {"ExpUnderflowsToZero", [] { return Exp(-12000); }, 0},
    {"ExpOfZero", [] { return Exp(0); }, 1},
};

class ValueTable : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueTable, GivesTheRoundedResult) {
  EXPECT_EQ(GetParam().operation(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ValueTable, ::testing::ValuesIn(kValueCases),
                         orbelin::test::RowName());

}  // namespace
}  // namespace orbelin::core::checked
