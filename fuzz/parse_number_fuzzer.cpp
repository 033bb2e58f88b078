// Any bytes as a field text. The first byte picks the separator (',' or '.'), the rest is
// the text. ParseNumber must accept exactly the number grammar, give MPFR's correctly rounded
// extended value for what it accepts (and refuse what lies beyond the range), and that value
// must read back from what FormatNumber writes for it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "core/text/failures.h"
#include "core/text/number_text.h"
#include "tests/core/oracle/number_text_oracle.h"

namespace {

// The regular expression leans on recursion; longer texts skip the grammar check only.
constexpr std::size_t kLongestGrammarCheck = 200;

// Exponent digits are read while the exponent is below 500: all of them are read when,
// leading zeros aside, there are at most three, or four starting below 500.
bool ExponentReadWhole(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return true;
  const std::string significant = digits.substr(first);
  return significant.size() <= 3 ||
         (significant.size() == 4 && std::stoi(significant.substr(0, 3)) < 500);
}

std::regex Grammar(char separator) {
  const std::string point = std::string("[") + separator + "]";
  return std::regex(" *[+-]?([0-9]+(" + point + "[0-9]*)?|" + point +
                    "[0-9]*)([eE][+-]?([0-9]*))? *");
}

bool FollowsGrammar(const std::string& text, char separator) {
  static const std::regex commaGrammar = Grammar(',');
  static const std::regex pointGrammar = Grammar('.');
  std::smatch match;
  return std::regex_match(text, match, separator == ',' ? commaGrammar : pointGrammar) &&
         ExponentReadWhole(match[4].str());
}

// MPFR's reading of the text with a point; empty beyond the extended range.
std::optional<orbelin::numeric::Extended> OracleValue(std::string text, char separator) {
  for (char& c : text) {
    if (c == separator) c = '.';
  }
  return orbelin::oracle::Parse(text);
}

void CheckReadBack(orbelin::numeric::Extended value, char separator) {
  for (const std::string_view pattern :
       {orbelin::core::kTwoDecimalsPattern, orbelin::core::kWholeNumberPattern}) {
    const std::string written = orbelin::core::FormatNumber(pattern, value, separator);
    if (!orbelin::oracle::ReadsBackRounded(pattern, value, written, separator)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 1) != 0 ? '.' : ',';
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool grammarChecked = text.size() <= kLongestGrammarCheck;
  const bool grammatical = grammarChecked && FollowsGrammar(text, separator);
  orbelin::numeric::Extended value;
  try {
    value = orbelin::core::ParseNumber(text, separator);
  } catch (const orbelin::core::ConversionFailure& failure) {
    // The message is read as a C string, so it ends at a NUL byte of the text.
    const std::string message = "'" + text + "' is not a valid floating point value";
    if (failure.what() != message.substr(0, message.find('\0'))) std::abort();
    if (grammatical && OracleValue(text, separator)) std::abort();
    return 0;
  }
  if (grammarChecked && !grammatical) std::abort();
  const std::optional<orbelin::numeric::Extended> expected = OracleValue(text, separator);
  if (!expected || value != *expected) std::abort();
  CheckReadBack(value, separator);
  return 0;
}
