#include "cli/inputs/user_limits.h"

#include "cli/concat.h"

namespace orbelin::cli {

std::optional<core::Limits> UserLimitsOf(LimitTexts texts, int unit, char separator,
                                         const LimitNames& names, std::string& failure) {
  failure.clear();
  if (texts.minimum.empty() && texts.chamberSpread.empty()) return std::nullopt;
  try {
    return core::UserLimits(texts.minimum, texts.chamberSpread, unit, separator);
  } catch (const core::RefusedLimit& refused) {
    const bool minimum = refused.Limit() == core::UserLimit::Minimum;
    failure = Concat({minimum ? names.minimum : names.chamberSpread, ": ", refused.Message(),
                      " (a figure above zero with at most two decimals after '",
                      std::string_view(&separator, 1), "')"});
    return std::nullopt;
  }
}

}  // namespace orbelin::cli
