// A stand-in for the menus layer's hero picker: it records what the match
// search asks of it.
#pragma once

#include <string>
#include <vector>

#include "fight/client/match_launch.h"

namespace fight_testing {

class RecordingHeroPicker : public fight::HeroPicker {
 public:
  void OpenSelection(fight::PlayMode, const RaidDef*) override { calls.push_back("open"); }
  void PressPlay() override { calls.push_back("play"); }
  void EnablePlayButton(bool enabled) override { calls.push_back(enabled ? "enable play" : "disable play"); }
  void CloseCharacterSelection() override { calls.push_back("close"); }

  std::vector<std::string> calls;
};

}  // namespace fight_testing
