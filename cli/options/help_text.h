#pragma once

#include <string>

namespace orbelin::cli {

std::string HelpText();
std::string VersionText();
// One line per selector entry: its number, its label and, for engines, the compression ratio.
std::string EngineList();
std::string PressureUnitList();

}  // namespace orbelin::cli
