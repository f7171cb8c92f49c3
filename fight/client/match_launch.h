// How a match is launched from the pre-match hero selection: the play
// modes, the selection's slot (the menus' hero picker fills it) and the one
// function that starts a match of a mode through the match manager.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/slots/slot.h"

namespace engine {
class Engine;
}

class RaidDef;

namespace fight {

enum class PlayMode { PVP, FRIENDLY, TOURNAMENT, RAID, ENDLESS, SANDBOX, TRAINING };

// "pvp", "friendly", "tournament", "raid", "endless", "sandbox",
// "training"; none for another name.
std::optional<PlayMode> PlayModeOf(std::string_view name);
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
  virtual void EnablePlayButton(bool enabled) = 0;
  virtual void CloseCharacterSelection() = 0;
};

Slot<HeroPicker>& HeroPickerSlot(engine::Engine& engine);

// Starts a match of the mode: arena, event and friendly matches queue,
// raids join the weekly or endless raid, sandbox and training start on
// this device. A friendly match with a code joins that match. False (an
// error line) when no match manager is there.
bool LaunchMatch(engine::Engine& engine, PlayMode mode, const RaidDef* raid,
                 const std::optional<std::string>& friendlyCode = std::nullopt);

}  // namespace fight
