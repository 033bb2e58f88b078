#include "core/checked_arithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "core/failures.h"
#include "tests/core/table_rows.h"

namespace calc::checked {
namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
const std::string kOverflow = "Floating point overflow";
const std::string kDivisionByZero = "Floating point division by zero";
const std::string kInvalid = "Invalid floating point operation";

struct FaultCase {
  const char* name;
  std::function<long double()> operation;
  std::string message;
};

// Test listings and failure messages name a row, not its raw bytes.
void PrintTo(const FaultCase& row, std::ostream* out) {
  *out << row.name;
}

const FaultCase kFaultCases[] = {
    {"StoreBeyondDoubleRange", [] { return Store(2.0L * DBL_MAX); }, kOverflow},
    {"StoreBelowDoubleRange", [] { return Store(-1E309L); }, kOverflow},
    {"StoreHalfAnUlpAboveDoubleMaximum",
     [] { return Store(DBL_MAX + std::ldexp(1.0L, DBL_MAX_EXP - DBL_MANT_DIG - 1)); }, kOverflow},
    {"StoreNaN", [] { return Store(kNaN); }, kInvalid},
    {"AddBeyondExtendedRange", [] { return Add(LDBL_MAX, LDBL_MAX); }, kOverflow},
    {"MultiplyBeyondExtendedRange", [] { return Multiply(1E4000L, -1E4000L); }, kOverflow},
    {"MultiplyZeroByInfinity", [] { return Multiply(0, kInfinity); }, kInvalid},
    {"DivideByZero", [] { return Divide(1, 0); }, kDivisionByZero},
    {"DivideByNegativeZero", [] { return Divide(-5, -0.0L); }, kDivisionByZero},
    {"DivideZeroByZero", [] { return Divide(0, 0); }, kInvalid},
    {"DivideBeyondExtendedRange", [] { return Divide(1, 1E-4940L); }, kOverflow},
    {"ExpBeyondExtendedRange", [] { return Exp(11357); }, kOverflow},
    {"ExpOfNaN", [] { return Exp(kNaN); }, kInvalid},
};

class FaultTable : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTable, ThrowsTheFaultInsteadOfAnInfinityOrNaN) {
  try {
    const long double result = GetParam().operation();
    FAIL() << "no fault, got " << result;
  } catch (const FloatingPointFault& fault) {
    EXPECT_EQ(fault.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTable, ::testing::ValuesIn(kFaultCases),
                         calc::testing::RowName());

struct ValueCase {
  const char* name;
  std::function<long double()> operation;
  long double expected;
};

void PrintTo(const ValueCase& row, std::ostream* out) {
  *out << row.name;
}

// Underflow is no fault: tiny results become subnormal or zero.
const ValueCase kValueCases[] = {
    {"StoreRoundsToNearestDouble", [] { return Store(0.1L); }, 0.1},
    {"StoreOfDoubleMaximum", [] { return Store(DBL_MAX); }, DBL_MAX},
    {"StoreJustAboveDoubleMaximumRoundsDown",
     [] { return Store(DBL_MAX + std::ldexp(1.0L, DBL_MAX_EXP - DBL_MANT_DIG - 2)); }, DBL_MAX},
    {"StoreToSubnormal", [] { return Store(1E-320L); }, 1E-320},
    {"StoreUnderflowsToZero", [] { return Store(1E-400L); }, 0},
    {"MultiplyBeyondDoubleRangeStaysExtended", [] { return Multiply(1E300L, 1E300L); }, 1E600L},
    {"MultiplyUnderflowsToZero", [] { return Multiply(1E-4000L, 1E-4000L); }, 0},
    {"DivideExactly", [] { return Divide(1, 4); }, 0.25L},
    {"ExpUnderflowsToZero", [] { return Exp(-12000); }, 0},
    {"ExpOfZero", [] { return Exp(0); }, 1},
};

class ValueTable : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueTable, GivesTheRoundedResult) {
  EXPECT_EQ(GetParam().operation(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ValueTable, ::testing::ValuesIn(kValueCases),
                         calc::testing::RowName());

}  // namespace
}  // namespace calc::checked
