// The versus intro's tree, built in code: a backdrop, the signed-in
// player's panel on the left and the opponent's on the right (name, Elo,
// avatar, three hero slots with their collectible badges), and the intro
// animation, whose end calls `PlayExitSound`.
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

struct RaidWidget;
struct RaidWidgetSeats;

class MatchVersusHandler;
class VersusPanelHandler;
struct VersusPanelServices;

struct MatchVersusControls {
  static constexpr const char* kRoot = "MatchVersus";
  static constexpr const char* kPlayerPanel = "PlayerPanel";
  static constexpr const char* kEnemyPanel = "EnemyPanel";
  static constexpr const char* kName = "Name";
  static constexpr const char* kElo = "Elo";
  static constexpr const char* kAvatar = "Avatar";
  static constexpr const char* kHero = "Hero";
  static constexpr const char* kMinted = "Minted";
  static constexpr const char* kCollectible = "Number";
};

inline constexpr int kVersusHeroSlots = 3;

// The intro under `parent`, inactive until the playback shows it; its
// panels are handed `services`.
MatchVersusHandler& BuildMatchVersus(engine::Object& parent, const VersusPanelServices& services);
// The same tree on a template's root.
void FillMatchVersus(engine::Object& root, const VersusPanelServices& services);

// The versus intro between two players, hidden, over the hands and banners,
// its panels handed the fight screen's seat.
RaidWidget MatchVersusWidget(const RaidWidgetSeats& seats);

}  // namespace fight
