// The members of `GameUtils` whose results live in the backend session: the
// signed-in player's record and the tracking service.
#pragma once

namespace Model {
class PlayerData;
}

namespace net {
class TrackingService;
}

namespace GameUtils {

// The signed-in player's record while one is loaded; else null.
Model::PlayerData* GetPlayerData();
// Null when there is no database manager (callers then skip the call).
net::TrackingService* GetTrackingService();

}  // namespace GameUtils
