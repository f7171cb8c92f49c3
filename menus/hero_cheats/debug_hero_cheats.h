// `DebugHeroCheats`: the developer panel's hero cheats: hero fragments for
// the local player, the unlock chain (every hero and skill, a level, the
// currencies and a fixed set of skins) and the overwrite of the backend's
// account with the client's player data. Every build compiles it; only a
// developer build's collection screen places its panel, since the backend
// serves the cheat route to developer accounts alone.
#pragma once

#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "menus/hero_cheats/cheat_chain.h"
#include "ui/kit/services.h"

namespace menus {

class HeroShellLinks;

// What the cheats use of the rest of the game, handed in by the collection's
// layout.
struct DebugHeroCheatsServices : ui::kit::Services<DebugHeroCheatsServices> {
  // The menus shell while the menus are loaded: the header's currencies and
  // the team selection's hero list after the cheats.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
};

class DebugHeroCheats : public engine::Component, public DebugHeroCheatsServices {
 public:
  static constexpr int kLevel = 10;
  static constexpr float kHeroFragments = 100.0f;

  explicit DebugHeroCheats(const DebugHeroCheatsServices& services = {});

  void AddHeroFragments();
  // The unlock chain: each command once the one before was applied.
  void Setup();
  void Save();

  // The commands of the unlock chain, in order.
  static std::vector<std::string> UnlockCommands();
  // The sender; the backend's cheat route unless a test replaces it.
  CheatChain::Send m_Send;
};

}  // namespace menus
