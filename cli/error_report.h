#pragma once

#include <string>
#include <string_view>

namespace orbelin::cli {

// A failure's message as the window's error box shows it: with a period added when its last
// character comes after the period in code order ("... value" gets one, "...)." does not).
std::string ErrorReportText(std::string_view message);

}  // namespace orbelin::cli
