// The members of `GameUtils` whose results live in the backend session: the
// signed-in player's record, the tracking service, the tournament and the
// battle pass.
#pragma once

#include <string_view>

#include "core/paths/tracking_events.h"

namespace Model {
class PlayerData;
class QXBattlePassData;
class Tournament;
class TournamentPlayer;
}  // namespace Model

namespace net {
class TrackingService;
}

namespace GameUtils {

// The signed-in player's record while one is loaded; else null.
Model::PlayerData* GetPlayerData();
// Null when there is no database manager (callers then skip the call).
net::TrackingService* GetTrackingService();
// The tracking service's IncrementEvent(name, false, category); nothing
// while there is no tracking service.
void IncrementTrackingEvent(std::string_view name, TrackingEvents::Category category);
// The server data's current tournament and battle pass, the session's
// tournament player; null when unknown.
const Model::Tournament* GetCurrentTournament();
const Model::TournamentPlayer* GetTournamentPlayer();
const Model::QXBattlePassData* GetBattlePassData();

}  // namespace GameUtils
