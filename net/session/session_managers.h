// `SessionManagers`: the session's persistent managers of one engine, each
// registered by itself when it is created, so that the one-line accessors
// of `GameUtils` and the managers themselves find one another. A destroyed
// manager reads null.
#pragma once

#include "engine/core/tracked.h"

namespace engine {
class Engine;
}

namespace net {

class BackendManager;
class DatabaseManager;
class ServerDataManager;
class NotificationManager;

struct SessionManagers {
  explicit SessionManagers(engine::Engine& /*engine*/) {}

  engine::Ref<BackendManager> backend;
  engine::Ref<DatabaseManager> database;
  engine::Ref<ServerDataManager> serverData;
  engine::Ref<NotificationManager> notifications;
};

SessionManagers& SessionManagersOf(engine::Engine& engine);
// Null when no engine runs.
SessionManagers* CurrentSessionManagers();

// The registered manager of the current engine, or null.
BackendManager* CurrentBackendManager();
DatabaseManager* CurrentDatabaseManager();
ServerDataManager* CurrentServerDataManager();

}  // namespace net
