// How a match is launched from the pre-match hero selection: the play
// modes, the selection's slot (the menus' hero picker fills it) and the one
// function that starts a match of a mode through the match manager.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/slots/slot.h"

namespace engine {
class Engine;
class RectNode;
}  // namespace engine

class RaidDef;

namespace fight {

class MatchManager;

enum class PlayMode { PVP, FRIENDLY, TOURNAMENT, RAID, ENDLESS, SANDBOX, TRAINING };

// "pvp", "friendly", "tournament", "raid", "endless", "sandbox",
// "training"; none for another name.
std::optional<PlayMode> PlayModeOf(std::string_view name);
// The mode's name, as `PlayModeOf` reads it.
std::string_view PlayModeName(PlayMode mode);
// The simulation type's name the mode plays ("PVP", "TRAINING", …).
std::string_view PlayModeTypeName(PlayMode mode);

// The pre-match hero selection.
class HeroPicker {
 public:
  virtual ~HeroPicker() = default;
  // Opens the selection for a match of the mode (of the raid, when one is
  // given: a training-ground raid).
  virtual void OpenSelection(PlayMode mode, const RaidDef* raid) = 0;
  // The player presses play: the selection launches the match.
  virtual void PressPlay() = 0;
  // The friendly selection has no play button: its create button opens a
  // friendly match for a friend to join.
  virtual void CreateFriendlyMatch() = 0;
  virtual void EnablePlayButton(bool enabled) = 0;
  virtual void CloseCharacterSelection() = 0;
  // The line-up is being edited: the selection waits for its confirmation.
  virtual bool IsEditMode() const { return false; }
  // The right visor's confirm button; null when the selection shows none.
  virtual const engine::RectNode* ConfirmButton() const { return nullptr; }
  // What the selection's hero slots and visors pass on: a hero picked in
  // the list, two line-up places swapped, the collection opened for the
  // hero at a place.
  virtual void OnHeroSlotClicked(const std::string& heroId) { (void)heroId; }
  virtual void SwapHeroTeamPositions(int first, int second) {
    (void)first;
    (void)second;
  }
  virtual void ButtonCollectionClicked(int position) { (void)position; }
};

Slot<HeroPicker>& HeroPickerSlot(engine::Engine& engine);

// The journal's line of the team a launch takes:
//   fight: team mode=PVP heroes=hero_0001,hero_0005,hero_0004
void JournalTeam(engine::Engine& engine, PlayMode mode, const std::vector<std::string>& team);

// Starts a match of the mode through `match`: arena, event and friendly
// matches queue, raids join the weekly or endless raid, sandbox and
// training start on this device. A friendly match with a code joins that
// match. False (an error line) without a match manager.
bool LaunchMatch(MatchManager* match, PlayMode mode, const RaidDef* raid,
                 const std::optional<std::string>& friendlyCode = std::nullopt);

}  // namespace fight
