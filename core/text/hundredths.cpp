#include "core/text/hundredths.h"

#include <cstdlib>

namespace orbelin::core {

namespace {

constexpr std::size_t kMostDigits = 15;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<Hundredths> HundredthsOf(std::string_view text, char separator) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t point = text.find(separator);
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() || whole.size() > kMostDigits || decimals.size() > 2) return std::nullopt;
  if (point != std::string_view::npos && decimals.empty()) return std::nullopt;
  std::int64_t count = 0;
  for (const char digit : whole) {
    if (!IsDigit(digit)) return std::nullopt;
    count = count * 10 + (digit - '0');
  }
  for (std::size_t place = 0; place < 2; ++place) {
    const char digit = place < decimals.size() ? decimals[place] : '0';
    if (!IsDigit(digit)) return std::nullopt;
    count = count * 10 + (digit - '0');
  }
  return Hundredths{negative ? -count : count};
}

std::string TwoDecimalsText(Hundredths figure, char separator) {
  const std::int64_t magnitude = std::llabs(figure.count);
  std::string text = figure.count < 0 ? "-" : "";
  text += std::to_string(magnitude / 100);
  text += separator;
  text += static_cast<char>('0' + magnitude / 10 % 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

std::optional<std::string> DifferenceText(std::string_view from, std::string_view to,
                                          char separator) {
  const std::optional<Hundredths> first = HundredthsOf(from, separator);
  const std::optional<Hundredths> second = HundredthsOf(to, separator);
  if (!first || !second) return std::nullopt;
  const Hundredths difference = *second - *first;
  std::string text = difference.count > 0 ? "+" : "";
  text.append(TwoDecimalsText(difference, separator));
  return text;
}

}  // namespace orbelin::core
