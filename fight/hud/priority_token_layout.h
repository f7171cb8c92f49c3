// The priority token's tree, built in code: the toss backdrop and caption,
// the coin with a face per side and a glow per side behind it, and its four
// sequences (the two spawns end by calling `EndOfAnimation`).
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

class PriorityTokenHandler;

struct PriorityTokenControls {
  static constexpr const char* kRoot = "PriorityToken";
  static constexpr const char* kBackground = "TossBackground";
  static constexpr const char* kCaption = "PlayFirst";
  static constexpr const char* kCoin = "Coin";
  static constexpr const char* kFace1 = "Side1";
  static constexpr const char* kFace2 = "Side2";
  static constexpr const char* kGlow1 = "GlowSide1";
  static constexpr const char* kGlow2 = "GlowSide2";
};

// Seconds of a spawn sequence and of a flip.
inline constexpr float kCoinSpawnSeconds = 1.6f;
inline constexpr float kCoinFlipSeconds = 0.4f;

// Where the fight screen's coin rests, from the screen's centre.
inline constexpr engine::Vec2 kCoinRestingSpot{560.0f, 470.0f};

// The token under `parent`, the coin resting at `at` (the backdrop covers
// the 1920 x 1080 screen from the parent's centre).
PriorityTokenHandler& BuildPriorityToken(engine::Object& parent, engine::Vec2 at);
// The same token on `root` (a template's root), which gets its handler.
PriorityTokenHandler& FillPriorityToken(engine::Object& root, engine::Vec2 at);

}  // namespace fight
