// The character HUD's layout: the panel with its name, health, shield and
// ultimate rows, status icon grid, PvP item row, the markers and overlays,
// the feedback of the ultimate bar and the container of the floating texts,
// all bound to the `CharacterHUDHandler` it puts on the root.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector_math.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace fight {

class CharacterHUDHandler;
class UltimateFeedbackHandler;

struct CharacterHudControls {
  static constexpr const char* kName = "Name";
  static constexpr const char* kHealthValue = "HealthValue";
  static constexpr const char* kHealthBar = "HealthBar";
  static constexpr const char* kHealthBarRed = "HealthBarRed";
  static constexpr const char* kShield = "Shield";
  static constexpr const char* kUltimate = "Ultimate";
  static constexpr const char* kUltimateRing = "UltimateRing";
  static constexpr const char* kUltimateProgress = "Progress";
  static constexpr const char* kStatuses = "Statuses";
  static constexpr const char* kFloatingTexts = "FloatingTexts";
};

inline constexpr engine::Vec2 kCharacterHudSize{260.0f, 70.0f};
inline constexpr int kHudStatusSlots = 4;
inline constexpr int kHudUltimateSegments = 4;

// Fills `root` (a panel of `size`) with the HUD and returns its handler;
// `side` tints the panel's edge.
CharacterHUDHandler& BuildCharacterHud(engine::Object& root, engine::Vec2 size, engine::Color side);

// The ultimate bar's feedback under `parent`, flashing `bar`.
UltimateFeedbackHandler& BuildUltimateFeedback(engine::Object& parent, engine::Image& bar);

}  // namespace fight
