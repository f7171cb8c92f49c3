// `RaidUiVisibility`: what the playback asks of the fight screen while a
// stage is skipped: hide the raid UI at the start of the skip and show it
// again at its end. The fight screen implements it.
#pragma once

namespace fight {

class RaidUiVisibility {
 public:
  virtual ~RaidUiVisibility() = default;
  virtual void ShowUI(bool show) = 0;
};

}  // namespace fight
