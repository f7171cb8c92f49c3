// A stand-in for the menus layer's hero picker: it records what the match
// search asks of it.
#pragma once

#include <string>
#include <vector>

#include "fight/matchmaking/match_launch.h"

namespace fight_testing {

// Each command a test triggers becomes one line of text in `calls`, so a single list shows both
// what was asked and in which order. The const getters add no line: they hand back `editMode` and
// `confirm`, which the test sets itself.
class RecordingHeroPicker : public fight::HeroPicker {
 public:
  void OpenSelection(fight::PlayMode, const RaidDef*) override { calls.push_back("open"); }
  void PressPlay() override { calls.push_back("play"); }
  void CreateFriendlyMatch() override { calls.push_back("create friendly"); }
  void EnablePlayButton(bool enabled) override { calls.push_back(enabled ? "enable play" : "disable play"); }
  // Closing also ends edit mode, so IsEditMode() answers false from then on, until the test sets
  // the flag again.
  void CloseCharacterSelection() override {
    calls.push_back("close");
    editMode = false;
  }
  bool IsEditMode() const override { return editMode; }
  void OnHeroSlotClicked(const std::string& heroId) override { calls.push_back("hero " + heroId); }
  // Positions are written in argument order: (0, 2) gives "swap 0 2", and (2, 0) a different line.
  void SwapHeroTeamPositions(int first, int second) override {
    calls.push_back("swap " + std::to_string(first) + " " + std::to_string(second));
  }
  void ButtonCollectionClicked(int position) override { calls.push_back("collection " + std::to_string(position)); }
  const engine::RectNode* ConfirmButton() const override { return confirm; }

  std::vector<std::string> calls;
  bool editMode = false;
  const engine::RectNode* confirm = nullptr;
};

}  // namespace fight_testing
