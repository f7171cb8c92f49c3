#include "model/player/player_services.h"

#include "engine/core/engine.h"

namespace Model {
namespace {

// The two slots, one pair per engine.
struct PlayerServicesSeat {
  explicit PlayerServicesSeat(engine::Engine& /*engine*/) {}

  Slot<PlayerServices> services;
  Slot<AccountTables> tables;
};

PlayerServices& NoServices() {
  static PlayerServices none;
  return none;
}

}  // namespace

Slot<PlayerServices>& PlayerServicesSlot(engine::Engine& engine) {
  return engine.Facility<PlayerServicesSeat>().services;
}

Slot<AccountTables>& AccountTablesSlot(engine::Engine& engine) { return engine.Facility<PlayerServicesSeat>().tables; }

PlayerServices& CurrentPlayerServices() {
  engine::Engine* current = engine::Engine::Current();
  if (current == nullptr) return NoServices();
  PlayerServices* services = PlayerServicesSlot(*current).Get();
  return services != nullptr ? *services : NoServices();
}

const AccountTables* CurrentAccountTables() {
  engine::Engine* current = engine::Engine::Current();
  return current != nullptr ? AccountTablesSlot(*current).Get() : nullptr;
}

}  // namespace Model
