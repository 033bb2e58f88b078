#include "core/text/number_grammar.h"

namespace orbelin::core {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads the text left to right; each Take... consumes what it names, if it is there.
class TextCursor {
 public:
  explicit TextCursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }

  bool Take(char c) {
    if (AtEnd() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  bool TakeEither(char first, char second) { return Take(first) || Take(second); }

  void TakeBlanks() {
    while (Take(' ')) {
    }
  }

  std::string_view TakeDigits() {
    const std::size_t start = at_;
    while (!AtEnd() && IsDigit(text_[at_])) ++at_;
    return text_.substr(start, at_ - start);
  }

  int TakeExponentValue() {
    int value = 0;
    while (!AtEnd() && IsDigit(text_[at_]) && value < kExponentReadLimit) {
      value = value * 10 + (text_[at_++] - '0');
    }
    return value;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

int TakeExponent(TextCursor& cursor) {
  if (!cursor.TakeEither('E', 'e')) return 0;
  const bool negative = cursor.Take('-');
  if (!negative) cursor.Take('+');
  const int value = cursor.TakeExponentValue();
  return negative ? -value : value;
}

}  // namespace

std::optional<NumberParts> ScanNumber(std::string_view text, char decimalSeparator) {
  TextCursor cursor(text);
  NumberParts parts;
  cursor.TakeBlanks();
  parts.negative = cursor.Take('-');
  if (!parts.negative) cursor.Take('+');
  parts.integerDigits = cursor.TakeDigits();
  const bool hasSeparator = cursor.Take(decimalSeparator);
  if (hasSeparator) parts.fractionDigits = cursor.TakeDigits();
  if (parts.integerDigits.empty() && !hasSeparator) return std::nullopt;
  parts.exponent = TakeExponent(cursor);
  cursor.TakeBlanks();
  if (!cursor.AtEnd()) return std::nullopt;
  return parts;
}

}  // namespace orbelin::core
