#pragma once

// An independent definition of the extended arithmetic and the decimal conversions, built on
// MPFR: each operation is computed by MPFR and correctly rounded to 64 significant bits with the
// extended format's exponent range and gradual underflow. Shared by the oracle tests and the
// fuzz targets; host builds only.

#include <mpfr.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/numeric/extended.h"

// MPFR takes 64-bit integers as unsigned long, which is that wide on the hosts it runs on.
static_assert(sizeof(unsigned long) == 8);

namespace orbelin::oracle {

using numeric::Extended;

// An MPFR number with its own storage.
class Number {
 public:
  explicit Number(mpfr_prec_t precision = 64) { mpfr_init2(value_, precision); }
  ~Number() { mpfr_clear(value_); }
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;
  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }

 private:
  mpfr_t value_;
};

// The exact value of an extended number.
inline void Set(mpfr_ptr target, Extended value) {
  if (value.IsZero()) {
    mpfr_set_zero(target, value.IsNegative() ? -1 : 1);
    return;
  }
  const int biased = value.BiasedExponent();
  const long lowestBit = (biased == 0 ? 1 : biased) - Extended::kExponentBias - 63;
  mpfr_set_ui_2exp(target, value.Significand(), lowestBit, MPFR_RNDN);
  if (value.IsNegative()) mpfr_neg(target, target, MPFR_RNDN);
}

// Runs an MPFR computation into a 64-bit result under the extended format's exponent range,
// then applies gradual underflow; empty on overflow.
template <typename Computation>
std::optional<Extended> RoundedToExtended(Computation computation) {
  const mpfr_exp_t savedMin = mpfr_get_emin();
  const mpfr_exp_t savedMax = mpfr_get_emax();
  mpfr_set_emin(-16444);  // the smallest subnormal is 2^-16445 = 0.5 x 2^-16444
  mpfr_set_emax(16384);   // every extended value lies below 2^16384
  Number result(64);
  int ternary = computation(result.get());
  ternary = mpfr_check_range(result.get(), ternary, MPFR_RNDN);
  mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
  mpfr_set_emin(savedMin);
  mpfr_set_emax(savedMax);
  if (mpfr_inf_p(result.get())) return std::nullopt;
  const bool negative = mpfr_signbit(result.get()) != 0;
  if (mpfr_zero_p(result.get())) return negative ? Extended().Negated() : Extended();
  const long leadingBit = mpfr_get_exp(result.get()) - 1;
  Number scaled(64);
  mpfr_abs(scaled.get(), result.get(), MPFR_RNDN);
  mpfr_mul_2si(scaled.get(), scaled.get(), 63 - leadingBit, MPFR_RNDN);
  std::uint64_t significand = mpfr_get_ui(scaled.get(), MPFR_RNDN);
  long biased = leadingBit + Extended::kExponentBias;
  if (biased < 1) {
    significand >>= 1 - biased;
    biased = 0;
  }
  const unsigned sign = negative ? Extended::kSignBit : 0;
  return Extended::FromBits(static_cast<std::uint16_t>(sign | static_cast<unsigned>(biased)),
                            significand);
}

template <typename Operation>
std::optional<Extended> Binary(Operation operation, Extended a, Extended b) {
  Number x(64);
  Number y(64);
  Set(x.get(), a);
  Set(y.get(), b);
  return RoundedToExtended(
      [&](mpfr_ptr result) { return operation(result, x.get(), y.get(), MPFR_RNDN); });
}

inline std::optional<Extended> Sum(Extended a, Extended b) {
  return Binary(mpfr_add, a, b);
}
inline std::optional<Extended> Difference(Extended a, Extended b) {
  return Binary(mpfr_sub, a, b);
}
inline std::optional<Extended> Product(Extended a, Extended b) {
  return Binary(mpfr_mul, a, b);
}
inline std::optional<Extended> Quotient(Extended a, Extended b) {
  return Binary(mpfr_div, a, b);
}

inline std::optional<Extended> Exponential(Extended x) {
  Number argument(64);
  Set(argument.get(), x);
  return RoundedToExtended(
      [&](mpfr_ptr result) { return mpfr_exp(result, argument.get(), MPFR_RNDN); });
}

// The nearest extended value to a decimal text in MPFR's own syntax ("-12.5e-3"); empty
// beyond the range.
inline std::optional<Extended> Parse(const std::string& classicText) {
  return RoundedToExtended([&](mpfr_ptr result) {
    return mpfr_strtofr(result, classicText.c_str(), nullptr, 10, MPFR_RNDN);
  });
}

// The nearest double, ties to even; empty beyond the double range.
inline std::optional<double> Store(Extended value) {
  Number exact(64);
  Set(exact.get(), value);
  const mpfr_exp_t savedMin = mpfr_get_emin();
  const mpfr_exp_t savedMax = mpfr_get_emax();
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
  Number rounded(53);
  int ternary = mpfr_set(rounded.get(), exact.get(), MPFR_RNDN);
  ternary = mpfr_check_range(rounded.get(), ternary, MPFR_RNDN);
  mpfr_subnormalize(rounded.get(), ternary, MPFR_RNDN);
  const double result = mpfr_get_d(rounded.get(), MPFR_RNDN);
  mpfr_set_emin(savedMin);
  mpfr_set_emax(savedMax);
  if (mpfr_inf_p(rounded.get())) return std::nullopt;
  return result;
}

// |value| rounded to 18 significant digits, ties to even: d1...d18 x 10^(exponent - 17).
struct Decimal18 {
  std::uint64_t digits;
  long exponent;
};

inline Decimal18 EighteenDigits(Extended value) {
  Number exact(64);
  Set(exact.get(), value.Magnitude());
  mpfr_exp_t exponent = 0;
  char* text = mpfr_get_str(nullptr, &exponent, 10, 18, exact.get(), MPFR_RNDN);
  const Decimal18 result{std::stoull(text), static_cast<long>(exponent) - 1};
  mpfr_free_str(text);
  return result;
}

}  // namespace orbelin::oracle
