/*
 * Reaches the services and the account tables through the engine's slots. Without services a
 * caller gets a shared do-nothing object, without tables it gets null.
 */
#include "model/player/player_services.h"

#include "core/slots/engine_slot.h"

namespace Model {
namespace {

PlayerServices& NoServices() {
  // Built on first use and shared by later callers.
  static PlayerServices none;
  return none;
}

}  // namespace

Slot<PlayerServices>& PlayerServicesSlot(engine::Engine& engine) { return EngineSlot<PlayerServices>(engine); }

Slot<AccountTables>& AccountTablesSlot(engine::Engine& engine) { return EngineSlot<AccountTables>(engine); }

PlayerServices& CurrentPlayerServices() {
  PlayerServices* services = CurrentOf<PlayerServices>();
  return services != nullptr ? *services : NoServices();
}

const AccountTables* CurrentAccountTables() { return CurrentOf<AccountTables>(); }

}  // namespace Model
