#include "cli/formats/json.h"

namespace orbelin::cli {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence that starts `text`, or 0 if none does.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's allowed range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t at = 1; at < length; ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < (at == 1 ? low : 0x80) || byte > (at == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

void AppendEscapedControl(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
  }
}

// Appends the text as a JSON string; false at the first byte that is no UTF-8 unless it is to
// be replaced.
bool AppendJson(std::string& out, std::string_view text, bool replaceFaults) {
  const std::size_t start = out.size();
  out += '"';
  std::size_t at = 0;
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      const std::size_t length = Utf8SequenceLength(text.substr(at));
      if (length == 0 && !replaceFaults) {
        out.resize(start);
        return false;
      }
      out.append(length == 0 ? kReplacement : text.substr(at, length));
      at += length == 0 ? 1 : length;
      continue;
    }
    if (c < 0x20) {
      AppendEscapedControl(out, c);
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += static_cast<char>(c);
    }
    ++at;
  }
  out += '"';
  return true;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  AppendJson(out, text, true);
}

bool AppendJsonCell(std::string& out, std::string_view text) {
  return AppendJson(out, text, false);
}

std::size_t Utf8FaultAt(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(text.substr(at));
    if (length == 0) return at;
    at += length;
  }
  return std::string_view::npos;
}

void AppendJsonStrings(std::string& out, std::span<const std::string> texts) {
  out += '[';
  for (std::size_t at = 0; at < texts.size(); ++at) {
    if (at > 0) out += ',';
    AppendJsonString(out, texts[at]);
  }
  out += ']';
}

}  // namespace orbelin::cli
