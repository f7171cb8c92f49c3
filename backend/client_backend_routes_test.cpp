// The embedded backend as the running client meets it: every operation of
// the endpoint groups, sent by the client's own REST client over loopback
// with the signed-in player's token, reaches a mounted route (no 404, no
// ENDPOINT_NOT_FOUND, and the token is taken).
#include "backend/client_backend.h"

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/testing/shipped_files.h"
#include "engine/core/component.h"
#include "net/endpoints/auth_api.h"
#include "net/endpoints/battlepass_api.h"
#include "net/endpoints/communities_api.h"
#include "net/endpoints/environment_api.h"
#include "net/endpoints/guild_api.h"
#include "net/endpoints/inventory_api.h"
#include "net/endpoints/matches_api.h"
#include "net/endpoints/player_self_api.h"
#include "net/endpoints/quests_api.h"
#include "net/endpoints/seasons_api.h"
#include "net/endpoints/shop_api.h"
#include "net/endpoints/tournaments_api.h"
#include "net/endpoints/users_self_api.h"
#include "net/rest/rest_client_helper.h"
#include "net/testing/backend_fixture.h"
#include "net/testing/local_backend_hosts.h"
#include "platform/cloud/fake_cloud.h"

namespace local_backend {
namespace {

using net::GuildApi;

// Adds nothing to Component: the tournament enrolment returns a task, and StartTask needs a
// component to run it on.
class TaskOwner : public engine::Component {};

// The returning guest's document, its season best at its trophies.
nlohmann::json Player() {
  std::ifstream file(core_testing::SourceTree() / "assets/input/returning_guest.json");
  // Parsed with exceptions on, so a missing or broken file ends the test here and not later with a
  // puzzling player.
  nlohmann::json player = nlohmann::json::parse(file);
  // Replaces the whole object, so 420 is the one season statistic the player has.
  player["m_StatsSeason"] = {{"m_PVPMaxTrophies", 420}};
  return player;
}

// The endpoint groups' fixture, its hosts pointed at a client's embedded
// backend instead of the plain one.
class ClientBackendRoutes : public net_testing::BackendEndpointTest {
 protected:
  ClientBackendRoutes() {
    // The base fixture and client_ are complete by the time this body runs, so the ports are
    // known. The hosts must be set before the first call, or it would go to the plain backend.
    net_testing::ConfigureHosts(harness_->Facility<core::ClientSettings>(), client_.Backend());
    uid_ = client_.Accounts().SetGuestPlayer("device-of-the-table", Player());
    // Signed in as the client's cloud stand-in does it: the custom token
    // makes the account, whose id token signs the requests.
    cloud_.accounts.IssueCustomToken(uid_);
    // A default header goes out with the calls made through the REST client, so the cases below
    // need not mention the token.
    net::RestClientHelper::SetDefaultHeader("FBT", cloud_.accounts.IssueIdToken(uid_));
  }
  // The default headers belong to RestClientHelper and not to this fixture. Left in place, the
  // token would go along with the requests of a later test in the same process, whose backend does
  // not know it.
  ~ClientBackendRoutes() override { net::RestClientHelper::RemoveDefaultHeader("FBT"); }

  platform::FakeCloud cloud_;
  // Declared after cloud_, which it works over, so the cloud is built first and destroyed last.
  // The empty setup picks free ports and the bundled assets, and gives no match document, so the
  // queue cases find no match and only have to reach their route.
  ClientBackend client_{cloud_, ClientBackendSetup{}};
  std::string uid_;
};

// One operation of the table. With both flags false it is sent twice: without the token it must be
// refused with 401, with the token it must be taken. An open case must be taken both times, and a
// tokenOnly case is left out of the first round.
struct RouteCase {
  std::string name;
  std::function<void()> call;
  // Asked before a log-in, so answered without a token.
  bool open = false;
  // Sent only while the client holds a token.
  bool tokenOnly = false;
};

// Fetches the shop for real items to buy, builds a table of calls and runs it twice, first without
// the token and then with it. Reaching the route is what counts, not success: a claim of a quest
// the player lacks may be refused, as long as the answer is not 404, ENDPOINT_NOT_FOUND or, with
// the token, 401. A new endpoint operation needs a row here to be covered.
TEST_F(ClientBackendRoutes, EveryOperationOfTheEndpointGroupsReachesAMountedRouteWithThePlayersTokenOnly) {
  std::optional<Model::GetShopItemsResponse> shop;
  net::ShopApi::GetShopItems(
      [&](const Model::VornResponse<Model::GetShopItemsResponse>* reply) {
        // The payload is copied out, since the reply is reached only through the callback's
        // pointer while the items are needed by cases that run much later.
        if (reply != nullptr && reply->payload) shop = *reply->payload;
      },
      nullptr);
  ASSERT_TRUE(Settle());
  // Guards the reads below: the optionals must hold a value before they are dereferenced, and
  // front() of an empty item list is undefined.
  ASSERT_TRUE(shop && shop->m_ShopItems && !shop->m_ShopItems->empty() && shop->m_DailyOffers);
  const Model::ShopItemInstanceData item = shop->m_ShopItems->front();
  // 420 is also the season best that Player() writes, so the deal is picked for the trophies this
  // player has.
  const Model::ShopItemInstanceData deal = shop->m_DailyOffers->GetShopItems(420).front();
  TaskOwner& owner = harness_->CreateObject("owner").Add<TaskOwner>();

  Model::CreateGuildRequest guild;
  guild.name = "Table Guild";
  guild.tag = "TBL";
  guild.description = "Made by the table.";
  Model::LevelUpHeroRequest heroLevel;
  heroLevel.lvl = 2;
  // Left at its defaults, like the requests built inside the table: the route has to be reached,
  // and the content of the body does not decide that.
  Model::BattlepassClaimRequest reward;
  Model::EmoteRequest emote;
  emote.emoteId = Raid::AssetId(std::string("emote_0001"), std::nullopt);
  Model::LogEventRequest event;
  event.type = "table";
  const std::string bp = "battlepass_0001";
  // Asked of the identity routes object directly, so the terms case has a token of a Tolk user
  // without playing through a log-in.
  const std::string tolkToken = client_.Identity().TolkTokenOf("tolk-table");

  // The calls capture the locals above by reference, which holds because they run inside this
  // function. The order of the guild rows matters: the player has no guild, creates one, reads it,
  // updates it, leaves it as "guild-created-1" and only then joins guild_0002. That id counts on
  // no guild having been created earlier, which the refused first round ensures.
  const std::vector<RouteCase> cases = {
      {"battle pass", [] { net::BattlepassApi::GetCurrentBattlePass(nullptr, nullptr); }},
      {"battle pass leaderboard", [&] { net::BattlepassApi::GetLeaderboard(bp, nullptr, nullptr); }},
      {"start battle pass", [&] { net::BattlepassApi::StartBattlePass(bp, nullptr, nullptr); }},
      {"end battle pass", [&] { net::BattlepassApi::EndBattlePass(bp, nullptr, nullptr); }},
      {"battle pass reward", [&] { net::BattlepassApi::ClaimReward(reward, nullptr, nullptr); }},
      {"battle pass quest", [] { net::BattlepassApi::ClaimQuest("quest_0001", nullptr, nullptr); }},
      {"battle pass quests",
       [] {
         net::BattlepassApi::ClaimQuests({"quest_0001", "quest_0002"}, nullptr, nullptr);
       }},
      {"battle pass reroll", [] { net::BattlepassApi::RerollQuest("quest_0001", nullptr, nullptr); }},
      {"battle pass quest purchase", [] { net::BattlepassApi::PurchaseQuests(nullptr, nullptr); }},
      {"battle pass level purchase", [] { net::BattlepassApi::PurchaseExperience(nullptr, nullptr); }},
      {"community", [] { net::CommunitiesApi::JoinCommunity("emberfolk", nullptr, nullptr); }},
      {"terms", [&] { net::AuthApi::AcceptTerms(tolkToken, nullptr, nullptr); }},
      {"environment", [] { net::EnvironmentApi::GetEnvironment(nullptr, nullptr); }, true},
      {"season", [] { net::SeasonsApi::GetCurrentSeason(nullptr, nullptr); }},
      {"chest", [] { net::InventoryApi::ClaimChest(Model::ClaimPlayerChestRequest{}, nullptr, nullptr); }},
      {"craft", [] { net::InventoryApi::CraftSkill("skill_0001", nullptr, nullptr); }},
      {"skill level",
       [] { net::InventoryApi::LevelUpSkill("skill_0001", net::LevelUpSkillRequest{}, nullptr, nullptr); }},
      {"skill seen", [] { net::InventoryApi::MarkSkillSeen("skill_0001"); }},
      {"emote purchase", [] { net::InventoryApi::PurchaseEmote("emote_0002", nullptr, nullptr); }},
      {"hero level", [&] { net::InventoryApi::LevelUpHero("skin_1", heroLevel, nullptr, nullptr); }},
      {"skill mint", [] { net::InventoryApi::MintSkill("skill_0001", nullptr, nullptr); }},
      {"hero mint",
       [] {
         net::InventoryApi::MintHero("skin_1", Model::HeroId("hero_0001_variant_01", "skin_1", false), nullptr,
                                     nullptr);
       }},
      {"emote", [&] { net::MatchesApi::SendEmote(emote); }},
      {"surrender", [] { net::MatchesApi::Surrender(0); }},
      {"check", [] { net::MatchesApi::CheckMatch(0); }},
      {"rewards",
       [] {
         // The generic lambda accepts whatever pointer type the reply comes as, and ignores it.
         net::MatchesApi::GetRewards(
             {}, [](const auto*) {}, 0);
       }},
      {"tournament enrolment",
       [&] { engine::StartTask(owner, net::MatchesApi::JoinTournament([](BackendResponseCode) {})); }},
      {"selection", [] { net::PlayerSelfApi::SetSelection(Model::SelectionRequest{}, nullptr, nullptr); }},
      {"unlock avatar", [] { net::PlayerSelfApi::UnlockAvatar(Model::AvatarRequest{}, nullptr, nullptr); }},
      {"avatar", [] { net::PlayerSelfApi::SetAvatar("avatar_0001", nullptr, nullptr); }},
      {"emotes", [] { net::PlayerSelfApi::SetEmotes(Model::EmotesSetupRequest{}, nullptr, nullptr); }},
      {"account flag", [] { net::PlayerSelfApi::SetAccountFlag(Model::AccountFlag::STORE); }},
      {"tutorial flag",
       [] { net::PlayerSelfApi::SetTutorialFlag(Model::TutorialPlayerFlagRequest{}, nullptr, nullptr); }},
      {"road", [] { net::PlayerSelfApi::ClaimProgressionReward(50, nullptr, nullptr); }},
      {"token shop seen",
       [] { net::PlayerSelfApi::MarkTolkShopUpdateSeen(Model::DateTimeOffset::FromUnixMs(1, 0), nullptr, nullptr); }},
      {"notifications seen", [] { net::PlayerSelfApi::MarkNotificationsSeen(1, nullptr, nullptr); }},
      {"delete notification",
       [] { net::PlayerSelfApi::DeleteNotification(net::PlayerSelfApi::Notification{}, nullptr, nullptr); }},
      {"delete notifications", [] { net::PlayerSelfApi::DeleteAllNotifications(nullptr, nullptr); }},
      {"daily rewards", [] { net::PlayerSelfApi::GetDailyRewards(nullptr, nullptr); }},
      {"daily reward claim", [] { net::PlayerSelfApi::ClaimDailyRewards(nullptr, nullptr); }},
      {"heroes", [] { net::PlayerSelfApi::GetHeroes(nullptr, nullptr); }},
      {"log event", [&] { net::PlayerSelfApi::LogEvent(event, nullptr, nullptr); }},
      {"quest", [] { net::QuestsApi::ClaimQuest("quest_0001", nullptr, nullptr); }},
      {"quests", [] { net::QuestsApi::ClaimQuests({"quest_0001"}, nullptr, nullptr); }},
      {"quest reroll", [] { net::QuestsApi::RerollQuest("quest_0001", nullptr, nullptr); }},
      {"achievement", [] { net::QuestsApi::ClaimAchievement("quest_0001", nullptr, nullptr); }},
      {"shop", [] { net::ShopApi::GetShopItems(nullptr, nullptr); }},
      {"shop item", [&] { net::ShopApi::GetShopItem(*item.m_Id, Raid::CurrencyType::HARD, nullptr, nullptr); }},
      {"daily deal", [&] { net::ShopApi::PurchaseDailyItem(deal, Raid::CurrencyType::SOFT, nullptr, nullptr); }},
      {"purchase", [&] { net::ShopApi::PurchaseItem(item, Raid::CurrencyType::HARD, nullptr, nullptr); }},
      {"tournament selection",
       [] { net::TournamentsApi::SetTournamentSelection(Model::TournamentSelection{}, nullptr, nullptr); }},
      {"user rewards", [] { net::UsersSelfApi::ClaimUserRewards(nullptr); }},
      {"referral code", [] { net::UsersSelfApi::SetReferralCode("FRIEND 1&2"); }},
      {"disconnect", [] { net::UsersSelfApi::Disconnect(); }, false, true},
      {"guild list",
       [] { GuildApi::ListGuilds(420, GuildApi::JoinMethod::OPEN, "International", 0, nullptr, nullptr); }},
      {"guild search", [] { GuildApi::SearchGuilds("oak", 0, nullptr, nullptr); }},
      {"no guild yet", [] { GuildApi::GetGuild(nullptr, nullptr); }},
      {"create guild", [&] { GuildApi::CreateGuild(guild, nullptr, nullptr); }},
      {"own guild", [] { GuildApi::GetGuild(nullptr, nullptr); }},
      {"update guild", [] { GuildApi::UpdateGuild(Model::UpdateGuildRequest{}, nullptr, nullptr); }},
      {"leave guild", [] { GuildApi::LeaveGuild("guild-created-1", nullptr, nullptr); }},
      {"join guild", [] { GuildApi::JoinGuild("guild_0002", nullptr, nullptr); }},
      {"members", [] { GuildApi::GetMembers("guild_0002", nullptr, nullptr); }},
      {"change role",
       [] { GuildApi::ChangeRole("guild_0001", "guild-member-0002", GuildApi::GuildRole::OFFICER, nullptr, nullptr); }},
      {"kick", [] { GuildApi::KickMember("guild_0001", "guild-member-0002", nullptr, nullptr); }},
      {"join requests", [] { GuildApi::GetJoinRequests("guild_0004", 0, nullptr, nullptr); }},
      {"resolve request", [] { GuildApi::ResolveJoinRequest("guild_0004", "nobody", false, nullptr, nullptr); }},
      {"arena poke", [] { net::RestClientHelper::TriggerPvpMatchmaking(); }},
      {"tournament poke", [] { net::RestClientHelper::TriggerTournamentMatchmaking(); }},
      // The match client's queues, as it sends them.
      {"arena queue",
       [] { net::RestClientHelper::Post<Model::VornResponse<>>("matches/queue/PVP", nullptr, nullptr); }},
      {"raid queue",
       [] { net::RestClientHelper::Post<Model::VornResponse<>>("matches/queue/RAID_PVE", nullptr, nullptr); }},
      {"cancel", [] { net::RestClientHelper::Post<Model::VornResponse<>>("matches/queue/cancel", nullptr, nullptr); }},
      {"friendly join",
       [] {
         // No earlier row opens a friendly match under FRIEND7, so the answer may well be a
         // refusal; it only has to come from the mounted route.
         net::RestClientHelper::Post<Model::VornResponse<>>("matches/FRIENDLY_PVP/join/FRIEND7", nullptr, nullptr);
       }},
  };
  // Fetched before the loop takes the header away, so that the second round can put it back.
  const std::string token = cloud_.accounts.CurrentIdToken(uid_);
  // Without the token first, which changes nothing; then as the client.
  for (const bool tokened : {false, true}) {
    if (tokened) {
      net::RestClientHelper::SetDefaultHeader("FBT", token);
    } else {
      // The constructor has already set the header, so the first round has to remove it to be
      // without a token.
      net::RestClientHelper::RemoveDefaultHeader("FBT");
    }
    for (const RouteCase& c : cases) {
      // Such a call sends nothing without a token, and the wait below, which needs a logged
      // request, would fail.
      if (c.tokenOnly && !tokened) continue;
      SCOPED_TRACE(c.name + (tokened ? " with the token" : " without it"));
      // The log starts empty for each case, so the count below is about this call alone and not
      // about the shop request or the case before.
      client_.Backend().ClearRequests();
      c.call();
      // Both conditions are needed. Nothing is in flight before a call started as a task has sent
      // its request, and the log can hold the request while the client still waits for the answer.
      ASSERT_TRUE(Until([&] { return http_.InFlight() == 0 && !client_.Backend().Requests().empty(); }));
      // Settling once more gives a request sent in reaction to the answer the chance to reach the
      // log, where the count of one would catch it.
      ASSERT_TRUE(Settle());
      // The list is a copy, so the reference taken from it below stays valid whatever the listener
      // threads log meanwhile.
      const std::vector<LoggedRequest> sent = client_.Backend().Requests();
      ASSERT_EQ(sent.size(), 1u);
      const LoggedRequest& request = sent.front();
      // Put into the failure messages as method, target, status and code, for example "POST
      // /api/matches/queue/cancel 401 UNAUTHORIZED"; "-" stands for an answer without a code.
      const std::string answered = request.method + " " + request.target + " " + std::to_string(request.status) + " " +
                                   (request.code ? BackendResponseCodeName(*request.code) : "-");
      EXPECT_NE(request.status, 404) << answered;
      // An answer without a code passes, since an empty optional differs from every value. The
      // status check above still applies to it.
      EXPECT_NE(request.code, BackendResponseCode::ENDPOINT_NOT_FOUND) << answered;
      // An open case takes this branch in both rounds, so it is never expected to be refused.
      if (tokened || c.open) {
        EXPECT_NE(request.status, 401) << answered;
        EXPECT_NE(request.code, BackendResponseCode::UNAUTHORIZED) << answered;
      } else {
        EXPECT_EQ(request.status, 401) << answered;
        EXPECT_EQ(request.code, BackendResponseCode::UNAUTHORIZED) << answered;
        // This holds for calls that send a body too: the guild creation carries a name, a tag and
        // a description, yet none of it may be counted, which shows that the token is checked
        // first.
        EXPECT_EQ(request.bodySize, 0u) << "refused before its body is read: " << answered;
      }
    }
  }
}

}  // namespace
}  // namespace local_backend
