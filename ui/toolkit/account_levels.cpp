/*
 * Maps a 1-based level to its threshold: with {100, 250}, level 2 and level 5 both give 250.
 */
#include "ui/toolkit/account_levels.h"

namespace ui {

int AccountLevels::GetAccountLevelExperience(int level) const {
  if (level < 1 || thresholds_.empty()) return 0;
  const auto index = static_cast<std::size_t>(level - 1);
  return index < thresholds_.size() ? thresholds_[index] : thresholds_.back();
}

}  // namespace ui
