// The communities, inventory, player, shop, tournament, guild, match and
// battle pass end operations against the local backend over loopback:
// the method, path with query, body and content type of every request as
// the backend took it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/endpoints/battlepass_api.h"
#include "net/endpoints/communities_api.h"
#include "net/endpoints/guild_api.h"
#include "net/endpoints/inventory_api.h"
#include "net/endpoints/matches_api.h"
#include "net/endpoints/player_self_api.h"
#include "net/endpoints/shop_api.h"
#include "net/endpoints/tournaments_api.h"
#include "net/testing/backend_fixture.h"

namespace net {
namespace {

using local_backend::LoggedRequest;
using local_backend::ScriptedReply;
using JoinMethod = GuildApi::JoinMethod;
using GuildRole = GuildApi::GuildRole;

// Runs one operation at a time and hands back the single request it caused, so a table of calls
// can be checked with one loop.
class EndpointPaths : public net_testing::BackendEndpointTest {
 protected:
  // The one request the call sent, once its answer is in.
  LoggedRequest Sent(const std::function<void()>& call) {
    // Forgets the requests of earlier calls; the count below then covers this call alone.
    backend_.ClearRequests();
    call();
    EXPECT_TRUE(Settle());
    const std::vector<LoggedRequest> sent = backend_.Requests();
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
    // that returns one. When nothing was sent, an empty request goes back and the caller's
    // comparisons fail without reading past the list.
    EXPECT_EQ(sent.size(), 1U);
    return sent.empty() ? LoggedRequest{} : sent.back();
  }
  // The path with its query after "/api/".
  static std::string PathOf(const LoggedRequest& request) {
    const std::string prefix = "/api/";
    // rfind with position 0 matches at the start only. "/api/guild/list?page=0" becomes
    // "guild/list?page=0"; a target without the prefix is returned whole, so a wrong base path
    // shows up in the failure text.
    return request.target.rfind(prefix, 0) == 0 ? request.target.substr(prefix.size()) : request.target;
  }
};

// One row of the table: a call and the request it must cause. An empty `body` means that no body
// may be sent, which differs from the body "null".
struct PathCase {
  std::string name;
  std::function<void()> call;
  std::string method;
  std::string path;
  std::string body;
};

TEST_F(EndpointPaths, EachOperationSendsItsMethodPathAndBody) {
  // Gives the device a battery level of -1, which the account flag case expects in its body as the
  // integer -1, not as -1.0.
  harness_.SetDevice([] {
    engine::DeviceProfile device;
    device.batteryLevel = -1.0f;
    return device;
  }());
  // The request objects are locals declared ahead of the table, because its lambdas capture them
  // by reference and run only in the loop at the end. This one keeps its defaults, and its unset
  // chest must be written as null, not left out.
  Model::ClaimPlayerChestRequest chest;
  LevelUpSkillRequest skillLevel;
  skillLevel.upgradeLevel = 3;
  skillLevel.tokenId = "t1";
  // Only `lvl` is set, so the expected body also shows the unset `heroId` written as null.
  Model::LevelUpHeroRequest heroLevel;
  heroLevel.lvl = 4;
  Model::HeroId heroId("hero_def", "h-1", false);
  Model::AvatarRequest avatar;
  avatar.avatarId = "av_2";
  Model::EmotesSetupRequest emotes;
  // An empty list is assigned on purpose: it must travel as [], which says "no emotes".
  emotes.emotesIds = std::vector<Raid::AssetId>{};
  Model::TutorialPlayerFlagRequest tutorial;
  tutorial.flag = 128;
  Model::ShopItemInstanceData shopItem;
  Model::TournamentSelection selection;
  Model::CreateGuildRequest create;
  Model::UpdateGuildRequest update;
  Model::JoinGuildRequest join;
  // Pairs with the case that joins without a message: the same route must send "hi" here and null
  // there.
  join.msg = "hi";
  Model::EmoteRequest emote;
  const Model::DateTimeOffset seen = Model::DateTimeOffset::FromUnixMs(1700000000000, 60);
  PlayerSelfApi::Notification notification;
  Model::LogEventRequest event;
  event.type = "tutorial";

  // Bodies given as literals pin the wire format. Those built with Model::Json::Write only show
  // that the call passes its object on whole, since both sides use the same writer. The paths
  // cover the encoding: "ñ" is the two UTF-8 bytes C3 B1, a slash inside an id becomes %2F, a
  // space %20 and an ampersand %26. The guild list cases also fix the order of the query, page
  // first, and the join request cases fix the spelling of True and False.
  const std::vector<PathCase> cases = {
      {"join community", [] { CommunitiesApi::JoinCommunity("ñ/x", nullptr, nullptr); }, "POST",
       "communities/%C3%B1%2Fx/players", ""},
      {"join community plain", [] { CommunitiesApi::JoinCommunity("guild-42", nullptr, nullptr); }, "POST",
       "communities/guild-42/players", ""},
      {"claim chest", [&] { InventoryApi::ClaimChest(chest, nullptr, nullptr); }, "POST", "inventory/chests/claim",
       R"({"m_PlayerChest":null})"},
      {"craft skill", [] { InventoryApi::CraftSkill("sk_1", nullptr, nullptr); }, "POST", "inventory/skills/sk_1/craft",
       ""},
      {"level up skill", [&] { InventoryApi::LevelUpSkill("sk_1", skillLevel, nullptr, nullptr); }, "POST",
       "inventory/skills/sk_1/levelup", R"({"upgradeLevel":3,"tokenId":"t1"})"},
      {"skill seen", [] { InventoryApi::MarkSkillSeen("sk_1"); }, "PUT", "inventory/skills/sk_1/seen", ""},
      {"purchase emote", [] { InventoryApi::PurchaseEmote("em_1", nullptr, nullptr); }, "PUT",
       "inventory/emotes/em_1/purchase", ""},
      {"level up hero", [&] { InventoryApi::LevelUpHero("h-1", heroLevel, nullptr, nullptr); }, "POST",
       "inventory/heroes/h-1/level-up", R"({"heroId":null,"lvl":4})"},
      {"mint skill", [] { InventoryApi::MintSkill("sk_1", nullptr, nullptr); }, "POST", "inventory/skills/sk_1/mint",
       ""},
      {"mint hero", [&] { InventoryApi::MintHero("h-1", heroId, nullptr, nullptr); }, "POST",
       "inventory/heroes/h-1/mint", R"({"m_DefId":"hero_def","m_Id":"h-1","m_Collectible":false})"},
      {"selection", [] { PlayerSelfApi::SetSelection(Model::SelectionRequest{}, nullptr, nullptr); }, "PUT",
       "players/self/selection", Model::Json::Write(Model::SelectionRequest{})},
      {"unlock avatar", [&] { PlayerSelfApi::UnlockAvatar(avatar, nullptr, nullptr); }, "POST", "players/self/avatars",
       R"({"avatarId":"av_2"})"},
      {"set avatar", [] { PlayerSelfApi::SetAvatar("av_3", nullptr, nullptr); }, "PUT", "players/self/avatars",
       R"({"avatarId":"av_3"})"},
      {"emotes", [&] { PlayerSelfApi::SetEmotes(emotes, nullptr, nullptr); }, "PUT", "players/self/emotes",
       R"({"emotesIds":[]})"},
      {"account flag without a battery", [] { PlayerSelfApi::SetAccountFlag(Model::AccountFlag::RAIDS); }, "PUT",
       "players/self/accountflag", R"({"flag":16,"batteryLevel":-1})"},
      {"tutorial flag", [&] { PlayerSelfApi::SetTutorialFlag(tutorial, nullptr, nullptr); }, "PUT",
       "players/self/accountflag/tutorial", Model::Json::Write(tutorial)},
      {"progression reward", [] { PlayerSelfApi::ClaimProgressionReward(1200, nullptr, nullptr); }, "GET",
       "players/self/progression/1200", ""},
      {"notifications seen", [] { PlayerSelfApi::MarkNotificationsSeen(1700000000123, nullptr, nullptr); }, "GET",
       "players/self/notification/seen/1700000000123", ""},
      {"tolk shop update seen", [&] { PlayerSelfApi::MarkTolkShopUpdateSeen(seen, nullptr, nullptr); }, "POST",
       "players/self/tolkshopupdate/seen", Model::Json::Write(seen)},
      {"delete notification", [&] { PlayerSelfApi::DeleteNotification(notification, nullptr, nullptr); }, "POST",
       "players/self/notification/delete", Model::Json::Write(notification)},
      {"log event", [&] { PlayerSelfApi::LogEvent(event, nullptr, nullptr); }, "POST", "players/self/log-event",
       Model::Json::Write(event)},
      {"delete all notifications", [] { PlayerSelfApi::DeleteAllNotifications(nullptr, nullptr); }, "POST",
       "players/self/notification/delete/all", ""},
      {"daily rewards", [] { PlayerSelfApi::GetDailyRewards(nullptr, nullptr); }, "GET", "players/self/daily-rewards",
       ""},
      {"claim daily rewards", [] { PlayerSelfApi::ClaimDailyRewards(nullptr, nullptr); }, "POST",
       "players/self/daily-rewards", ""},
      {"heroes", [] { PlayerSelfApi::GetHeroes(nullptr, nullptr); }, "GET", "players/self/heroes", ""},
      {"shop items", [] { ShopApi::GetShopItems(nullptr, nullptr); }, "GET", "shop/items", ""},
      {"shop item for soft", [] { ShopApi::GetShopItem("item 1", Raid::CurrencyType::SOFT, nullptr, nullptr); }, "GET",
       "shop/items/item%201?currency=SOFT", ""},
      {"tournament selection", [&] { TournamentsApi::SetTournamentSelection(selection, nullptr, nullptr); }, "PUT",
       "tournaments/current/players/self", Model::Json::Write(selection)},
      {"end battle pass", [] { BattlepassApi::EndBattlePass("bp_7", nullptr, nullptr); }, "POST", "battlepass/bp_7/end",
       ""},
      {"guild", [] { GuildApi::GetGuild(nullptr, nullptr); }, "GET", "guild", ""},
      {"guild list without filters", [] { GuildApi::ListGuilds(std::nullopt, std::nullopt, "", 0, nullptr, nullptr); },
       "GET", "guild/list?page=0", ""},
      {"guild list with every filter",
       [] { GuildApi::ListGuilds(1200, JoinMethod::INVITE_ONLY, "Côte d'Ivoire", 2, nullptr, nullptr); }, "GET",
       "guild/list?page=2&trophies=1200&joinMethod=INVITE_ONLY&location=C%C3%B4te%20d%27Ivoire", ""},
      {"guild search with an ampersand", [] { GuildApi::SearchGuilds("a&b", 1, nullptr, nullptr); }, "GET",
       "guild/search?name=a%26b&page=1", ""},
      {"create guild", [&] { GuildApi::CreateGuild(create, nullptr, nullptr); }, "POST", "guild",
       Model::Json::Write(create)},
      {"update guild", [&] { GuildApi::UpdateGuild(update, nullptr, nullptr); }, "PUT", "guild",
       Model::Json::Write(update)},
      {"join guild without message", [] { GuildApi::JoinGuild("g1", nullptr, nullptr); }, "POST", "guild/g1/join",
       R"({"msg":null})"},
      {"join guild with message", [&] { GuildApi::JoinGuild("g1", join, nullptr, nullptr); }, "POST", "guild/g1/join",
       R"({"msg":"hi"})"},
      {"leave guild", [] { GuildApi::LeaveGuild("g1", nullptr, nullptr); }, "POST", "guild/g1/leave", ""},
      {"members", [] { GuildApi::GetMembers("g1", nullptr, nullptr); }, "GET", "guild/g1/members", ""},
      {"change role", [] { GuildApi::ChangeRole("g1", "u 2", GuildRole::OFFICER, nullptr, nullptr); }, "PUT",
       "guild/g1/members/u%202/changerole?role=OFFICER", "null"},
      {"kick", [] { GuildApi::KickMember("g1", "u2", nullptr, nullptr); }, "POST", "guild/g1/members/u2/kick", ""},
      {"join requests", [] { GuildApi::GetJoinRequests("g1", 3, nullptr, nullptr); }, "GET", "guild/g1/requests?page=3",
       ""},
      {"refuse a request", [] { GuildApi::ResolveJoinRequest("g1", "r1", false, nullptr, nullptr); }, "POST",
       "guild/g1/requests/r1/resolve?accept=False", ""},
      {"accept a request", [] { GuildApi::ResolveJoinRequest("g1", "r1", true, nullptr, nullptr); }, "POST",
       "guild/g1/requests/r1/resolve?accept=True", ""},
      {"emote", [&] { MatchesApi::SendEmote(emote); }, "POST", "matches/current/emotes", R"({"emoteId":null})"},
  };
  for (const PathCase& c : cases) {
    // Puts the case name into each failure message, as all rows share the same four checks.
    SCOPED_TRACE(c.name);
    // Sent() waits for the answer before it returns, so no request of one row can be counted in
    // the next.
    const LoggedRequest sent = Sent(c.call);
    EXPECT_EQ(sent.method, c.method);
    EXPECT_EQ(PathOf(sent), c.path);
    EXPECT_EQ(sent.body, c.body);
    // The header depends on the method and not on the body: a POST or PUT with an empty body still
    // announces JSON, while a GET must have no content type at all.
    EXPECT_EQ(sent.Header("Content-Type"),
              c.method == "GET" ? std::nullopt : std::optional<std::string>("application/json"));
  }
}

TEST_F(EndpointPaths, APurchaseSendsTheCurrencyAsItsNumberAndTheWholeItem) {
  Model::ShopItemInstanceData item;
  item.m_Id = "offer_1";
  // Written once from the same item the calls send, then placed inside the expected body, so a
  // dropped or changed field would show.
  const std::string itemJson = Model::Json::Write(item);
  struct Purchase {
    std::string path;
    std::function<void()> call;
  };
  // Both purchases take the same arguments and must send the same body; only the path tells a
  // daily item from a normal one.
  const std::vector<Purchase> purchases = {
      {"shop/item/purchase", [&] { ShopApi::PurchaseItem(item, Raid::CurrencyType::SOFT, nullptr, nullptr); }},
      {"shop/dailyitem/purchase",
       [&] { ShopApi::PurchaseDailyItem(item, Raid::CurrencyType::SOFT, nullptr, nullptr); }},
  };
  for (const Purchase& p : purchases) {
    SCOPED_TRACE(p.path);
    const LoggedRequest sent = Sent(p.call);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(PathOf(sent), p.path);
    // The currency is the bare number 1 for SOFT, whereas the item query in the table above sends
    // the name, as "currency=SOFT".
    EXPECT_EQ(sent.body, R"({"shopItem":)" + itemJson + R"(,"currency":1})");
  }
}

TEST_F(EndpointPaths, AChestClaimReadsTheLootInsideTheTextPayload) {
  // The loot travels as JSON text inside the text payload.
  const std::string lootText =
      R"({"m_ChestId":"chest_9","m_LootItems":[{"m_ItemRarity":2,"m_ItemType":1,"m_Amount":40,"m_RewardDefId":null}]})";
  ScriptedReply loot;
  // nlohmann::json stores `lootText` as a string, so dump() escapes its quotes. The client
  // therefore has to parse twice: first the envelope, then the text in the payload.
  loot.body = nlohmann::json{{"code", 0}, {"strCode", "OK"}, {"payload", lootText}, {"error", nullptr}}.dump();
  // The two replies are used up in the order they are scripted: the first claim gets readable
  // loot, the second gets text that is not loot.
  backend_.Once("POST", "inventory/chests/claim", loot);
  backend_.Once("POST", "inventory/chests/claim", ScriptedReply::Success("not loot"));
  std::optional<InventoryApi::LootReply> reply;
  std::vector<BackendResponseCode> failures;
  // Called twice, once for each scripted reply. The ASSERT inside leaves only this lambda when it
  // fails, not the whole test. The reply is copied out of the callback so that it can be checked
  // after the wait.
  auto claim = [&] {
    InventoryApi::ClaimChest(
        Model::ClaimPlayerChestRequest{}, [&](const InventoryApi::LootReply* r) { reply = *r; },
        [&](BackendResponseCode code) { failures.push_back(code); });
    ASSERT_TRUE(Settle());
  };
  claim();
  // Stops the test before the lines below read through an empty optional.
  ASSERT_TRUE(reply && reply->payload);
  EXPECT_EQ(reply->strCode, std::optional<std::string>("OK"));
  EXPECT_EQ(reply->payload->m_ChestId, "chest_9");
  ASSERT_TRUE(reply->payload->m_LootItems);
  ASSERT_EQ(reply->payload->m_LootItems->size(), 1u);
  EXPECT_EQ(reply->payload->m_LootItems->at(0).m_Amount, 40);
  EXPECT_TRUE(failures.empty());

  // Drops the first reply; otherwise it would still be set after the second claim and the check
  // for no success could not hold.
  reply.reset();
  claim();
  EXPECT_FALSE(reply) << "loot text that does not read is no success";
  // The envelope arrives intact, yet unreadable loot counts as a failed call and is reported as
  // CONNECTION_ERROR. The list has a single entry, so the first claim added none.
  EXPECT_EQ(failures, std::vector<BackendResponseCode>{BackendResponseCode::CONNECTION_ERROR});
}

TEST_F(EndpointPaths, EmotesReportANonZeroCodeToTheFailureCallback) {
  // Three answers for three saves, taken in this order: success, a backend code inside a normal
  // reply, and an HTTP error.
  backend_.Once("PUT", "players/self/emotes", ScriptedReply::Success());
  backend_.Once("PUT", "players/self/emotes", ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY));
  backend_.Once("PUT", "players/self/emotes", ScriptedReply::HttpStatus(500));
  std::vector<std::string> seen;
  auto save = [&] {
    // Both callbacks write into one list, so the check at the end sees the order of the outcomes
    // as well as their kind.
    PlayerSelfApi::SetEmotes(
        Model::EmotesSetupRequest{}, [&](const Model::VornResponse<>*) { seen.emplace_back("saved"); },
        [&](BackendResponseCode code) { seen.push_back("failed " + std::to_string(static_cast<int>(code))); });
    ASSERT_TRUE(Settle());
  };
  // Each save waits for its answer before the next begins, which keeps the scripted replies
  // matched to the calls.
  for (int i = 0; i < 3; ++i) save();
  // 25 is the number of NOT_ENOUGH_CURRENCY, passed on as the backend gave it. The HTTP 500
  // arrives as 1. Three entries for three saves also means that no save called both callbacks.
  EXPECT_EQ(seen, (std::vector<std::string>{"saved", "failed 25", "failed 1"}));
}

TEST_F(EndpointPaths, ARefusedEmoteSaveReachesTheFailureCallback) {
  // No listener takes the connection, so there is neither a status nor a reply to read, and the
  // failure must come from the client itself.
  backend_.Close(local_backend::BackendService::Validator);
  std::vector<BackendResponseCode> failures;
  PlayerSelfApi::SetEmotes(
      Model::EmotesSetupRequest{}, [](const Model::VornResponse<>*) { FAIL(); },
      [&](BackendResponseCode code) { failures.push_back(code); });
  ASSERT_TRUE(Settle());
  // Equality with a one-element list checks the code and that it was reported only once.
  EXPECT_EQ(failures, std::vector<BackendResponseCode>{BackendResponseCode::CONNECTION_ERROR});
}

}  // namespace
}  // namespace net
