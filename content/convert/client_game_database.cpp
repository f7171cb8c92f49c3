/*
 * Hands out an engine's simulator database by reference, or one shared empty database when no
 * engine is current.
 */
#include "content/convert/client_game_database.h"

#include "engine/core/engine.h"

Raid::GameDatabase& GameDatabaseOf(engine::Engine& engine) { return engine.Facility<ClientGameDatabase>().m_Database; }

const Raid::GameDatabase& CurrentGameDatabase() {
  if (engine::Engine* engine = engine::Engine::Current()) return GameDatabaseOf(*engine);
  static const Raid::GameDatabase empty;
  return empty;
}
