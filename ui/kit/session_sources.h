// The session's state as a screen's registration hands it in: the signed-in
// player's record and the backend session's managers, answered on each use
// (the player comes with the player's load and goes with a log-out; the
// managers stand on the persistent root while a session runs).
#pragma once

#include "ui/kit/services.h"

namespace Model {
class PlayerData;
}

namespace net {
class BackendManager;
class ServerDataManager;
}  // namespace net

namespace ui::kit {

// The session's player while one is loaded; null otherwise.
Source<Model::PlayerData> SessionPlayer();
// The backend session: the player's load and private data, the link and
// legal calls.
Source<net::BackendManager> SessionBackend();
// The server configuration: versions, prices, the maintenance and the
// log-in's own popups.
Source<net::ServerDataManager> SessionServerData();

}  // namespace ui::kit
