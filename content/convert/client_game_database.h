// The client's simulator database: one per engine, filled once the
// definitions are loaded (the definition database's set-up converts them
// and loads it), read by the card path when it applies masteries and by
// local matches.
#pragma once

#include "sim/database/game_database.h"

namespace engine {
class Engine;
}

class ClientGameDatabase {
 public:
  explicit ClientGameDatabase(engine::Engine& /*engine*/) {}

  Raid::GameDatabase m_Database;
};

// The database of an engine.
Raid::GameDatabase& GameDatabaseOf(engine::Engine& engine);
// The database of the current engine; an empty, unloaded one when no engine
// runs.
const Raid::GameDatabase& CurrentGameDatabase();
