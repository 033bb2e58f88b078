#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbelin::core {

// A shown figure with at most two decimals, held exactly as a whole number of hundredths, so
// that figures compare and subtract as the texts read.
struct Hundredths {
  std::int64_t count = 0;

  auto operator<=>(const Hundredths&) const = default;
  Hundredths operator-(Hundredths other) const { return {count - other.count}; }
};

// The figure a plain text shows: an optional '-', digits, and up to two decimals after the
// given separator ("98,6", "-5", "680"); none for any other text (an exponent, more decimals,
// more than fifteen digits).
std::optional<Hundredths> HundredthsOf(std::string_view text, char separator);

// The figure with two decimals and the given separator: "98,60", "-0,05".
std::string TwoDecimalsText(Hundredths figure, char separator);

// How far `to` is from `from`, signed, with two decimals: "+1,20", "-0,50", "0,00"; none when
// either text is not a plain figure.
std::optional<std::string> DifferenceText(std::string_view from, std::string_view to,
                                          char separator);

}  // namespace orbelin::core
