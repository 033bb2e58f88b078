#include "cli/batch/columns.h"

#include <cctype>
#include <string_view>

#include "cli/concat.h"
#include "cli/options/usage_error.h"

namespace orbelin::cli {

namespace {

constexpr std::array<std::string_view, 3> kReadingNames{"reading1", "reading2", "reading3"};
constexpr std::array<std::string_view, 3> kResultNames{"result1", "result2", "result3"};
constexpr std::string_view kErrorName = "error";

std::string Key(std::string_view name) {
  std::string key;
  for (const char c : name) {
    if (c == ' ' || c == '_' || c == '-' || c == '\t') continue;
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

class HeaderIndex {
 public:
  explicit HeaderIndex(const std::vector<std::string>& header) {
    for (const std::string& name : header) keys_.push_back(Key(name));
  }

  // The one column of that name; a second one would leave unclear which the user meant.
  std::optional<std::size_t> Find(std::string_view name) const {
    const std::string key = Key(name);
    std::optional<std::size_t> found;
    for (std::size_t column = 0; column < keys_.size(); ++column) {
      if (keys_[column] != key) continue;
      if (found) throw UsageError(Concat({"the header names the column '", name, "' twice"}));
      found = column;
    }
    return found;
  }

 private:
  std::vector<std::string> keys_;
};

}  // namespace

BatchColumns BatchColumns::FromHeader(const std::vector<std::string>& header) {
  const HeaderIndex index(header);
  BatchColumns columns;
  for (std::size_t face = 0; face < kReadingNames.size(); ++face) {
    const auto column = index.Find(kReadingNames[face]);
    if (!column) {
      throw UsageError(Concat({"the header has no column '", kReadingNames[face],
                               "' (columns: reading1, reading2, reading3, engine, rpm, "
                               "altitude, altitude_unit, pressure_unit)"}));
    }
    columns.readings[face] = *column;
  }
  columns.engine = index.Find("engine");
  columns.rpm = index.Find("rpm");
  columns.altitude = index.Find("altitude");
  columns.altitudeUnit = index.Find("altitude_unit");
  columns.pressureUnit = index.Find("pressure_unit");
  columns.inputWidth = header.size();
  columns.outputHeader = header;
  const auto placeOutput = [&](std::string_view name) {
    if (const auto column = index.Find(name)) return *column;
    columns.outputHeader.emplace_back(name);
    return columns.outputHeader.size() - 1;
  };
  for (std::size_t face = 0; face < kResultNames.size(); ++face) {
    columns.results[face] = placeOutput(kResultNames[face]);
  }
  columns.error = placeOutput(kErrorName);
  return columns;
}

}  // namespace orbelin::cli
