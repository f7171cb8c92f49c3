// `ui::AccountLevels`: the account-level experience thresholds the flying
// experience counter draws its bar from, one table per engine. Level n is
// the range from the threshold of n - 1 to the threshold of n; the highest
// level is the number of thresholds plus 1.
#pragma once

#include <vector>

namespace engine {
class Engine;
}

namespace ui {

class AccountLevels {
 public:
  explicit AccountLevels(engine::Engine& /*engine*/) {}

  void SetThresholds(std::vector<int> thresholds) { thresholds_ = std::move(thresholds); }
  bool IsLoaded() const { return !thresholds_.empty(); }
  // 0 below level 1; past the table, the last threshold.
  int GetAccountLevelExperience(int level) const;
  int GetMaxAccountLevel() const { return static_cast<int>(thresholds_.size()) + 1; }

 private:
  std::vector<int> thresholds_;
};

}  // namespace ui
