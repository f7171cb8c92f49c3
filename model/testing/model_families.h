// Test support: one entry per model family with its fixture file and a
// read-then-write in the backend's rules, for the round-trip table and the
// fuzz target.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/battle_pass/qx_battle_pass.h"
#include "model/fight/match_models.h"
#include "model/guild/guild_data.h"
#include "model/json/backend_json.h"
#include "model/match/match_instance_data.h"
#include "model/notifications/player_notification_instance_data.h"
#include "model/player/player_data.h"
#include "model/player/selection_request.h"
#include "model/replies/paginated_response.h"
#include "model/replies/vorn_response.h"
#include "model/season/season_models.h"
#include "model/server/server_config_data.h"
#include "model/shop/shop_models.h"
#include "model/tournament/tournament_player.h"

namespace model_testing {

// Pairs a fixture file with a plain function pointer, so that families of unrelated types fit in
// one table and can be run by the same loop.
struct ModelFamily {
  std::string_view fixture;
  // The document written back, or an error value's text after "error: ".
  std::string (*roundTrip)(std::string_view text);
};

// Reads the text as T and writes the value back. The signature does not mention T, which is what
// lets every instantiation fit ModelFamily::roundTrip.
template <class T>
std::string RoundTrip(std::string_view text) {
  const Model::Json::ReadResult<T> result = Model::Json::Read<T>(text);
  if (!result.Ok()) return "error: " + result.error;
  // A read can succeed and still hold no value. That gives an empty string, which stays distinct
  // from a failure because failures start with "error: ".
  if (!result.value) return "";
  return Model::Json::Write(*result.value);
}

// The count is part of the type: a twelfth entry does not compile until it is raised, and raising
// it without adding an entry leaves a last element with a null roundTrip. Replies that arrive in
// an envelope are listed with their VornResponse wrapper, so the envelope takes part in the round
// trip too.
inline constexpr std::array<ModelFamily, 11> kModelFamilies{{
    {"player_data.json", &RoundTrip<Model::PlayerData>},
    {"server_config.json", &RoundTrip<Model::ServerConfigData>},
    {"shop_items.json", &RoundTrip<Model::VornResponse<Model::GetShopItemsResponse>>},
    {"match_instance.json", &RoundTrip<Model::MatchInstanceData>},
    {"guild_page.json", &RoundTrip<Model::VornResponse<Model::PaginatedResponse<Model::GuildData>>>},
    {"notification.json", &RoundTrip<Model::PlayerNotificationInstanceData>},
    {"battle_pass.json", &RoundTrip<Model::QXBattlePassData>},
    {"selection_error.json", &RoundTrip<Model::VornResponse<Model::UntypedJson, Model::SelectionErrorResponse>>},
    {"tournament_player.json", &RoundTrip<Model::TournamentPlayer>},
    {"validate_response.json", &RoundTrip<Model::VornResponse<Model::ValidateResponse>>},
    {"season.json", &RoundTrip<Model::VornResponse<Model::SeasonResponse>>},
}};

}  // namespace model_testing
