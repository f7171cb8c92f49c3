#include "ui/kit/session_sources.h"

#include "net/session/session_access.h"
#include "net/session/session_managers.h"

namespace ui::kit {

Source<Model::PlayerData> SessionPlayer() { return &GameUtils::GetPlayerData; }

Source<net::BackendManager> SessionBackend() { return &net::CurrentBackendManager; }

Source<net::ServerDataManager> SessionServerData() { return &net::CurrentServerDataManager; }

}  // namespace ui::kit
