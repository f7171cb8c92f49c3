// The emotes' layout at the 1920 x 1080 reference: the emote button with
// its availability marker and mute cross, the mute button with its two
// faces, the panel of equipped emotes over a background that closes it, and
// the two bubbles (the player's lower left, the opponent's upper right),
// each with its pop.
#pragma once

#include "engine/core/object.h"

namespace fight {

class GameplayEmotesManager;
struct GameplayEmotesServices;

struct EmotesControls {
  static constexpr const char* kRoot = "Emotes";
  static constexpr const char* kEmotesButton = "EmotesButton";
  static constexpr const char* kAvailableIcon = "AvailableIcon";
  static constexpr const char* kCross = "MutedCross";
  static constexpr const char* kMuteButton = "MuteButton";
  static constexpr const char* kMuteOn = "MuteOn";
  static constexpr const char* kMuteOff = "MuteOff";
  static constexpr const char* kPanel = "EmotesPanel";
  static constexpr const char* kPanelBackground = "PanelBackground";
  static constexpr const char* kSlot = "EmoteSlot";  // followed by its index from 0
  static constexpr const char* kPlayerBubble = "PlayerEmote";
  static constexpr const char* kEnemyBubble = "EnemyEmote";

  // The handler's calls.
  static constexpr const char* kOpenPanel = "OnEmoteButtonClicked";
  static constexpr const char* kClosePanel = "OnEmoteBackgroundClicked";
  static constexpr const char* kToggleMute = "ToggleEmotesMute";
  static constexpr const char* kEmoteClicked = "OnEmoteClicked";
};

inline constexpr int kEmotePanelSlots = 4;

// Builds the emotes under `parent` and returns their manager (not yet set
// up).
GameplayEmotesManager& BuildEmotesLayout(engine::Object& parent, const GameplayEmotesServices& services);

}  // namespace fight
