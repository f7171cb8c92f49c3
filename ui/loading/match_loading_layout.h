// The versus screen's layout: the local side on the left and the opponent
// on the right, each with its avatar, name, trophies and three framed hero
// pictures, and "VS" between them; built hidden. Nothing in the game builds
// it yet: a fight starts behind the general loading screen.
#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace ui {

class MatchLoadingScreen;

struct MatchLoadingControls {
  static constexpr const char* kRoot = "MatchLoading";
  static constexpr const char* kPlayerSide = "Player";
  static constexpr const char* kEnemySide = "Enemy";
  static constexpr const char* kAvatar = "Avatar";
  static constexpr const char* kName = "Name";
  static constexpr const char* kTrophies = "Trophies";
  static constexpr const char* kHero = "Hero";    // followed by its slot from 0
  static constexpr const char* kFrame = "Frame";  // followed by its slot from 0
};

inline constexpr int kMatchLoadingHeroSlots = 3;

// Builds the screen under `parent` (hidden) and returns its component.
MatchLoadingScreen& BuildMatchLoadingScreen(engine::Object& parent);

}  // namespace ui
