#pragma once

#include <string>
#include <string_view>

namespace orbelin::web {

// A failure's message as the window's error report shows it: with a period added when its last
// character comes after the period in character order.
inline std::string ErrorReportText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace orbelin::web
