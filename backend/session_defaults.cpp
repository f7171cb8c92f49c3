/*
 * Builds the JSON a session expects from the game backend and installs it as standing answers, or
 * writes it to the cloud as the server configuration. The values that have to agree between a
 * route and the configuration, such as the season's end, the battle pass id or the time of the
 * rankings, come from one SessionDefaults, so both functions should be given the same one. The
 * replies are built when they are installed, so changing the defaults afterwards does not reach
 * them. Where SessionRoutes is used as well, install these first: its constructor removes the
 * answers that it gives from stored state.
 */
#include "backend/session_defaults.h"

namespace local_backend {

namespace {

// Each target has its own set of collections, told apart by prefix: "server_data" becomes
// "dev_server_data" for DEV and "prod_server_data" for PROD. A value outside the four cases gets
// the bare name.
std::string Prefixed(BackendTarget target, const std::string& name) {
  switch (target) {
    case BackendTarget::DEV:
      return "dev_" + name;
    case BackendTarget::STAGE:
      return "stage_" + name;
    case BackendTarget::DEMO:
      return "demo_" + name;
    case BackendTarget::PROD:
      return "prod_" + name;
  }
  return name;
}

// A null id becomes a JSON null, since building a string from a null pointer is undefined.
// Currency rewards use this, as they have an amount but no item.
nlohmann::json Reward(int type, const char* id, int amount) {
  return {{"m_Type", type}, {"m_Id", id != nullptr ? nlohmann::json(id) : nlohmann::json()}, {"m_Amount", amount}};
}

// Slots keep the order of the list and their values rise by 100 from 100, so five rewards sit at
// 100, 200, 300, 400 and 500.
nlohmann::json Rail(std::initializer_list<nlohmann::json> rewards) {
  nlohmann::json slots = nlohmann::json::array();
  int value = 100;
  for (const nlohmann::json& reward : rewards) {
    slots.push_back({{"m_Reward", reward}, {"m_Value", value}});
    value += 100;
  }
  return {{"m_RailItems", slots}};
}

// Reward kinds by their numbers.
constexpr int kAspect = 1;
constexpr int kSoft = 3;
constexpr int kChest = 5;
constexpr int kEmote = 9;

}  // namespace

// Only the id and the end date follow the defaults; rails, prices and shop ids stay the same for
// any pass id. The soft currency grows by rail, 200, then 400, then 600 a slot, which makes it
// easy to see which rail a reward came from.
nlohmann::json SampleBattlePass(const SessionDefaults& defaults) {
  const nlohmann::json chest = Reward(kChest, "chest_0029", 1);
  return {{"m_Id", defaults.battlePassId},
          {"m_Type", 0},
          {"m_Rails",
           {Rail({chest, Reward(kSoft, nullptr, 200), chest, Reward(kSoft, nullptr, 200), chest}),
            Rail({chest, Reward(kSoft, nullptr, 400), chest, Reward(kSoft, nullptr, 400),
                  Reward(kAspect, "hero_0007_variant_02", 1)}),
            Rail({chest, Reward(kSoft, nullptr, 600), chest, Reward(kEmote, "emote_0005", 1),
                  Reward(kAspect, "hero_0008_variant_02", 1)})}},
          {"m_Stackable", false},
          {"m_NeedsPrevious", false},
          {"m_NameTID", "BATTLEPASS/TID_BATTLEPASS_0001_NAME"},
          {"m_CustomImageId", nullptr},
          {"m_StartDate", "2026-01-01T00:00:00Z"},
          {"m_EndDate", defaults.battlePassEnd},
          {"m_PremiumShopItemId", "shop_bp_premium"},
          {"m_VIPShopItemId", "shop_bp_vip"},
          {"m_UpgradeShopItemId", "shop_bp_upgrade"},
          {"m_CyclicRewardsDeltaExperience", 100},
          {"m_CyclicRewards", {Reward(kSoft, nullptr, 100)}},
          {"m_PurchaseExperienceHardCost", 50},
          {"m_PurchaseQuestHardCost", 20},
          {"m_LeaderboardRewards", nlohmann::json::array()}};
}

// Id, number and end are the same three values that DefaultServerConfig announces, so a client
// comparing the two finds the same season.
nlohmann::json SampleSeason(const SessionDefaults& defaults) {
  return {{"id", defaults.seasonId},
          {"number", defaults.seasonNumber},
          {"endDate", defaults.seasonEndMs},
          {"quillmarChest",
           {{"id", "quillmar_01"},
            {"startELO", 1000},
            {"intervalELO", 200},
            {"chestUpgrades", {"chest_0001", "chest_0002"}}}},
          {"progressionRewards", {{{"elo", 1100}, {"itemType", 3}, {"amount", 100}, {"id", nullptr}}}}};
}

// For PROD this gives "prod_server_data/--server_config--".
std::string ServerConfigPath(BackendTarget target) { return Prefixed(target, "server_data") + "/--server_config--"; }

// One document for each user: on PROD the user "uid-1" has "prod_notifications/uid-1".
std::string NotificationPath(BackendTarget target, const std::string& cloudUserId) {
  return Prefixed(target, "notifications") + "/" + cloudUserId;
}

// The two modifier lists run in parallel, with the league as index into both: league 1 gets
// power_0002 for the player and power_0004 for the enemy. A change to the number of leagues has to
// touch both lists.
nlohmann::json DefaultServerConfig(const SessionDefaults& defaults) {
  return {{"m_SeasonId", defaults.seasonId},
          {"m_SeasonNumber", defaults.seasonNumber},
          {"m_SeasonEnd", defaults.seasonEndMs},
          {"m_LastDailyDeals", defaults.dailyDealsMs},
          {"m_LastPVPRanking", defaults.rankingsUpdatedMs},
          {"m_BattlepassId", defaults.battlePassId},
          {"m_WeeklyRaidId", "raid_0001"},
          // The week's modifier of each side, by league (BRONZE to QUILLMAR).
          {"m_WeeklyRaidPlayerModifiers", {"power_0001", "power_0002", "power_0003", "power_0004"}},
          {"m_WeeklyRaidEnemyModifiers", {"power_0005", "power_0004", "power_0003", "power_0002"}},
          {"m_QueuePVPTime", 60},
          {"m_EULAVersion", "1"},
          {"m_PrivacyPolicyVersion", "1"},
          {"m_BaseSettings",
           {{"m_VersionLastValid", defaults.lastValidVersion},
            {"m_VersionCurrent", defaults.currentVersion},
            {"m_MaintenanceTime", 0},
            {"m_Flags", {{"m_FiatPurchases", false}, {"m_Shop", true}, {"m_PVP", true}, {"m_PVE", true}}}}},
          {"m_Urls", {{"DEFAULT", "https://skarnhold.invalid/"}, {"GOOGLE_PLAY", "https://store.invalid/skarnhold"}}}};
}

// The last round starts at -1 because rounds count from 0, so a resolved round 0 can be told from
// none at all. The match id is left out altogether, which readers have to treat like an empty one.
nlohmann::json DefaultNotificationDocument(const std::string& deviceId, const std::string& build) {
  return {{"m_DeviceId", deviceId}, {"m_Build", build},  {"m_Ban", -1},
          {"m_QueueId", 0},         {"m_LastRound", -1}, {"m_Notifications", nlohmann::json::array()}};
}

bool WriteServerConfig(LoopbackBackend& backend, const SessionDefaults& defaults) {
  // The closing false asks for the document to be written whole, not merged. Single fields changed
  // through SessionRoutes::SetServerConfigField therefore belong after this call.
  return backend.Write({ServerConfigPath(backend.Target()), DefaultServerConfig(defaults), false});
}

// The paths of the battle pass and of the patch notes contain values from the defaults, so a
// request naming another pass or client version does not match these answers.
void InstallSessionRoutes(LoopbackBackend& backend, const SessionDefaults& defaults) {
  backend.Always("GET", "seasons/current", ScriptedReply::Success(SampleSeason(defaults)));
  backend.Always("GET", "battlepass/current", ScriptedReply::Success(SampleBattlePass(defaults)));
  backend.Always("POST", "battlepass/" + defaults.battlePassId + "/start",
                 ScriptedReply::Success(nlohmann::json::object()));
  // Ending a pass the player holds no rewards of and the held tournament's
  // rewards: success with nothing granted; the pass's quests' bulk claim
  // too where no player store holds a state. The quests' bulk claims answer
  // the player's lists and pass state where the player store
  // (`SessionRoutes`) gives them.
  backend.Always("POST", "battlepass/" + defaults.battlePassId + "/end",
                 ScriptedReply::Success({{"rewards", nlohmann::json::array()}}));
  backend.Always("POST", "battlepass/current/quests/claim", ScriptedReply::Success(nlohmann::json::object()));
  backend.Always("POST", "tournaments/rewards", ScriptedReply::Success(nlohmann::json::object()));
  // The daily offers carry the same creation time that the configuration gives as the last daily
  // deals.
  backend.Always("GET", "shop/items",
                 ScriptedReply::Success({{"m_ShopToken", "shop-token-01"},
                                         {"m_ShopCurrency", "USD"},
                                         {"m_DailyOffers", {{"m_CreationTime", defaults.dailyDealsMs}}},
                                         {"m_ShopItems", {{{"m_Id", "shop_0001"}}, {{"m_Id", "shop_0002"}}}}}));
  backend.Always("GET", "users/self", ScriptedReply::Success(nlohmann::json::object()));
  backend.Always("PUT", "users/self", ScriptedReply::Success(nlohmann::json::object()));
  backend.Always("PUT", "users/self/legal", ScriptedReply::Success());
  backend.Always("GET", "tournaments/current/players/self", ScriptedReply::Success(nlohmann::json::object()));
  backend.Always("POST", "players/self/notification/delete/all", ScriptedReply::Success());
  backend.Always("POST", "players/self/log-event", ScriptedReply::Success());
  // The week of log-in rewards and a claim of its first day; the three
  // leaderboards and the battle pass's, each with the player alone.
  nlohmann::json week = nlohmann::json::array();
  // Days 1 to 6 give 50 times the day in soft currency, from 50 up to 300, and day 7 gives a chest
  // in its place.
  for (int day = 1; day <= 7; ++day) {
    week.push_back(day == 7 ? nlohmann::json{{"type", "CHEST"}, {"id", "chest_0029"}, {"amount", 1}}
                            : nlohmann::json{{"type", "SOFT_CURRENCY"}, {"amount", 50 * day}});
  }
  backend.Always("GET", "players/self/daily-rewards", ScriptedReply::Success(week));
  // The claim repeats day 1 of the week above, 50 soft currency at counter 1. It is a fixed
  // answer, so claiming again returns the same and does not move on to day 2.
  backend.Always(
      "POST", "players/self/daily-rewards",
      ScriptedReply::Success(
          {{"time", defaults.currentDay}, {"counter", 1}, {"reward", {{"type", "SOFT_CURRENCY"}, {"amount", 50}}}}));
  // One board serves three routes, as these share a shape. Its time equals the configuration's
  // last ranking time.
  const nlohmann::json board = {{"m_UpdatedTime", defaults.rankingsUpdatedMs},
                                {"m_Ranking", {{{"m_Id", "player"}, {"m_Username", "Player"}, {"m_ELO", 0}}}}};
  backend.Always("GET", "rankings/PVP", ScriptedReply::Success(board));
  backend.Always("GET", "rankings/TOURNAMENT", ScriptedReply::Success(board));
  backend.Always("GET", "battlepass/" + defaults.battlePassId + "/leaderboard", ScriptedReply::Success(board));
  // The raid's ranking has a shape of its own, with promotion and demotion shares and a score with
  // tickets for each player, so the common board cannot stand in for it.
  backend.Always(
      "GET", "rankings/RAID_PVE",
      ScriptedReply::Success(
          {{"m_PromotePercentage", 0.2},
           {"m_DemotePercentage", 0.2},
           {"m_Players", {{{"m_Id", "player"}, {"m_Username", "Player"}, {"m_Score", 0}, {"m_RaidTickets", 7}}}}}));
  backend.Always("GET", "news/patch-notes/" + defaults.clientVersion,
                 ScriptedReply::Success({{"build", defaults.clientVersion},
                                         {"patchNotes", "<b>New</b>: the first season of the arena is open."}}));
}

}  // namespace local_backend
