#pragma once

#include "core/numeric/uint128.h"

namespace orbelin::numeric {

// A positive number significand x 2^exponent with a 128-bit significand whose top bit is set,
// carried with a relative error below 2^-110. The conversions between decimal text and the
// extended format first work in these: only a result within that error of a rounding
// boundary needs the exact comparison.
struct ApproximateBinary {
  UInt128 significand;
  int exponent = 0;
};

inline constexpr int kApproximationErrorBits = 110;

ApproximateBinary Normalized(UInt128 nonzero, int exponent);
ApproximateBinary operator*(const ApproximateBinary& a, const ApproximateBinary& b);
// 10^exponent for |exponent| up to a few thousand.
ApproximateBinary PowerOfTen(int exponent);

}  // namespace orbelin::numeric
