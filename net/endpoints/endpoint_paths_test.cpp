// The communities, inventory, player, shop, tournament, guild, match and
// battle pass end operations over FakeHttp: the method, path, body and
// content type of every request.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/endpoints/battlepass_api.h"
#include "net/endpoints/communities_api.h"
#include "net/endpoints/guild_api.h"
#include "net/endpoints/inventory_api.h"
#include "net/endpoints/matches_api.h"
#include "net/endpoints/player_self_api.h"
#include "net/endpoints/shop_api.h"
#include "net/endpoints/tournaments_api.h"
#include "net/testing/endpoint_fixture.h"

namespace net {
namespace {

using platform::HttpMethod;
using JoinMethod = GuildApi::JoinMethod;
using GuildRole = GuildApi::GuildRole;

class EndpointPaths : public net_testing::EndpointTest {};

struct Case {
  std::string name;
  std::function<void()> call;
  HttpMethod method;
  std::string path;
  std::string body;
};

TEST_F(EndpointPaths, EachOperationSendsItsMethodPathAndBody) {
  harness_.GetEngine().SetDevice([] {
    engine::DeviceProfile device;
    device.batteryLevel = -1.0f;
    return device;
  }());
  Model::ClaimPlayerChestRequest chest;
  LevelUpSkillRequest skillLevel;
  skillLevel.upgradeLevel = 3;
  skillLevel.tokenId = "t1";
  Model::LevelUpHeroRequest heroLevel;
  heroLevel.lvl = 4;
  Model::HeroId heroId("hero_def", "h-1", false);
  Model::AvatarRequest avatar;
  avatar.avatarId = "av_2";
  Model::EmotesSetupRequest emotes;
  emotes.emotesIds = std::vector<Raid::AssetId>{};
  Model::TutorialPlayerFlagRequest tutorial;
  tutorial.flag = 128;
  Model::ShopItemInstanceData shopItem;
  Model::TournamentSelection selection;
  Model::CreateGuildRequest create;
  Model::UpdateGuildRequest update;
  Model::JoinGuildRequest join;
  join.msg = "hi";
  Model::EmoteRequest emote;
  const Model::DateTimeOffset seen = Model::DateTimeOffset::FromUnixMs(1700000000000, 60);
  PlayerSelfApi::Notification notification;
  Model::LogEventRequest event;
  event.type = "tutorial";

  const std::vector<Case> cases = {
      {"join community", [] { CommunitiesApi::JoinCommunity("ñ/x", nullptr, nullptr); }, HttpMethod::Post,
       "communities/%C3%B1%2Fx/players", ""},
      {"join community plain", [] { CommunitiesApi::JoinCommunity("guild-42", nullptr, nullptr); }, HttpMethod::Post,
       "communities/guild-42/players", ""},
      {"claim chest", [&] { InventoryApi::ClaimChest(chest, nullptr, nullptr); }, HttpMethod::Post,
       "inventory/chests/claim", R"({"m_PlayerChest":null})"},
      {"craft skill", [] { InventoryApi::CraftSkill("sk_1", nullptr, nullptr); }, HttpMethod::Post,
       "inventory/skills/sk_1/craft", ""},
      {"level up skill", [&] { InventoryApi::LevelUpSkill("sk_1", skillLevel, nullptr, nullptr); }, HttpMethod::Post,
       "inventory/skills/sk_1/levelup", R"({"upgradeLevel":3,"tokenId":"t1"})"},
      {"skill seen", [] { InventoryApi::MarkSkillSeen("sk_1"); }, HttpMethod::Put, "inventory/skills/sk_1/seen", ""},
      {"purchase emote", [] { InventoryApi::PurchaseEmote("em_1", nullptr, nullptr); }, HttpMethod::Put,
       "inventory/emotes/em_1/purchase", ""},
      {"level up hero", [&] { InventoryApi::LevelUpHero("h-1", heroLevel, nullptr, nullptr); }, HttpMethod::Post,
       "inventory/heroes/h-1/level-up", R"({"heroId":null,"lvl":4})"},
      {"mint skill", [] { InventoryApi::MintSkill("sk_1", nullptr, nullptr); }, HttpMethod::Post,
       "inventory/skills/sk_1/mint", ""},
      {"mint hero", [&] { InventoryApi::MintHero("h-1", heroId, nullptr, nullptr); }, HttpMethod::Post,
       "inventory/heroes/h-1/mint", R"({"m_DefId":"hero_def","m_Id":"h-1","m_Collectible":false})"},
      {"selection", [] { PlayerSelfApi::SetSelection(Model::SelectionRequest{}, nullptr, nullptr); }, HttpMethod::Put,
       "players/self/selection", Model::Json::Write(Model::SelectionRequest{})},
      {"unlock avatar", [&] { PlayerSelfApi::UnlockAvatar(avatar, nullptr, nullptr); }, HttpMethod::Post,
       "players/self/avatars", R"({"avatarId":"av_2"})"},
      {"set avatar", [] { PlayerSelfApi::SetAvatar("av_3", nullptr, nullptr); }, HttpMethod::Put,
       "players/self/avatars", R"({"avatarId":"av_3"})"},
      {"emotes", [&] { PlayerSelfApi::SetEmotes(emotes, nullptr, nullptr); }, HttpMethod::Put, "players/self/emotes",
       R"({"emotesIds":[]})"},
      {"account flag without a battery", [] { PlayerSelfApi::SetAccountFlag(Model::AccountFlag::RAIDS); },
       HttpMethod::Put, "players/self/accountflag", R"({"flag":16,"batteryLevel":-1})"},
      {"tutorial flag", [&] { PlayerSelfApi::SetTutorialFlag(tutorial, nullptr, nullptr); }, HttpMethod::Put,
       "players/self/accountflag/tutorial", Model::Json::Write(tutorial)},
      {"progression reward", [] { PlayerSelfApi::ClaimProgressionReward(1200, nullptr, nullptr); }, HttpMethod::Get,
       "players/self/progression/1200", ""},
      {"notifications seen", [] { PlayerSelfApi::MarkNotificationsSeen(1700000000123, nullptr, nullptr); },
       HttpMethod::Get, "players/self/notification/seen/1700000000123", ""},
      {"tolk shop update seen", [&] { PlayerSelfApi::MarkTolkShopUpdateSeen(seen, nullptr, nullptr); },
       HttpMethod::Post, "players/self/tolkshopupdate/seen", Model::Json::Write(seen)},
      {"delete notification", [&] { PlayerSelfApi::DeleteNotification(notification, nullptr, nullptr); },
       HttpMethod::Post, "players/self/notification/delete", Model::Json::Write(notification)},
      {"log event", [&] { PlayerSelfApi::LogEvent(event, nullptr, nullptr); }, HttpMethod::Post,
       "players/self/log-event", Model::Json::Write(event)},
      {"delete all notifications", [] { PlayerSelfApi::DeleteAllNotifications(nullptr, nullptr); }, HttpMethod::Post,
       "players/self/notification/delete/all", ""},
      {"daily rewards", [] { PlayerSelfApi::GetDailyRewards(nullptr, nullptr); }, HttpMethod::Get,
       "players/self/daily-rewards", ""},
      {"claim daily rewards", [] { PlayerSelfApi::ClaimDailyRewards(nullptr, nullptr); }, HttpMethod::Post,
       "players/self/daily-rewards", ""},
      {"heroes", [] { PlayerSelfApi::GetHeroes(nullptr, nullptr); }, HttpMethod::Get, "players/self/heroes", ""},
      {"shop items", [] { ShopApi::GetShopItems(nullptr, nullptr); }, HttpMethod::Get, "shop/items", ""},
      {"shop item for soft", [] { ShopApi::GetShopItem("item 1", Raid::CurrencyType::SOFT, nullptr, nullptr); },
       HttpMethod::Get, "shop/items/item%201?currency=SOFT", ""},
      {"tournament selection", [&] { TournamentsApi::SetTournamentSelection(selection, nullptr, nullptr); },
       HttpMethod::Put, "tournaments/current/players/self", Model::Json::Write(selection)},
      {"end battle pass", [] { BattlepassApi::EndBattlePass("bp_7", nullptr, nullptr); }, HttpMethod::Post,
       "battlepass/bp_7/end", ""},
      {"guild", [] { GuildApi::GetGuild(nullptr, nullptr); }, HttpMethod::Get, "guild", ""},
      {"guild list without filters", [] { GuildApi::ListGuilds(std::nullopt, std::nullopt, "", 0, nullptr, nullptr); },
       HttpMethod::Get, "guild/list?page=0", ""},
      {"guild list with every filter",
       [] { GuildApi::ListGuilds(1200, JoinMethod::INVITE_ONLY, "Côte d'Ivoire", 2, nullptr, nullptr); },
       HttpMethod::Get, "guild/list?page=2&trophies=1200&joinMethod=INVITE_ONLY&location=C%C3%B4te%20d%27Ivoire", ""},
      {"guild search with an ampersand", [] { GuildApi::SearchGuilds("a&b", 1, nullptr, nullptr); }, HttpMethod::Get,
       "guild/search?name=a%26b&page=1", ""},
      {"create guild", [&] { GuildApi::CreateGuild(create, nullptr, nullptr); }, HttpMethod::Post, "guild",
       Model::Json::Write(create)},
      {"update guild", [&] { GuildApi::UpdateGuild(update, nullptr, nullptr); }, HttpMethod::Put, "guild",
       Model::Json::Write(update)},
      {"join guild without message", [] { GuildApi::JoinGuild("g1", nullptr, nullptr); }, HttpMethod::Post,
       "guild/g1/join", R"({"msg":null})"},
      {"join guild with message", [&] { GuildApi::JoinGuild("g1", join, nullptr, nullptr); }, HttpMethod::Post,
       "guild/g1/join", R"({"msg":"hi"})"},
      {"leave guild", [] { GuildApi::LeaveGuild("g1", nullptr, nullptr); }, HttpMethod::Post, "guild/g1/leave", ""},
      {"members", [] { GuildApi::GetMembers("g1", nullptr, nullptr); }, HttpMethod::Get, "guild/g1/members", ""},
      {"change role", [] { GuildApi::ChangeRole("g1", "u 2", GuildRole::OFFICER, nullptr, nullptr); }, HttpMethod::Put,
       "guild/g1/members/u%202/changerole?role=OFFICER", "null"},
      {"kick", [] { GuildApi::KickMember("g1", "u2", nullptr, nullptr); }, HttpMethod::Post, "guild/g1/members/u2/kick",
       ""},
      {"join requests", [] { GuildApi::GetJoinRequests("g1", 3, nullptr, nullptr); }, HttpMethod::Get,
       "guild/g1/requests?page=3", ""},
      {"refuse a request", [] { GuildApi::ResolveJoinRequest("g1", "r1", false, nullptr, nullptr); }, HttpMethod::Post,
       "guild/g1/requests/r1/resolve?accept=False", ""},
      {"accept a request", [] { GuildApi::ResolveJoinRequest("g1", "r1", true, nullptr, nullptr); }, HttpMethod::Post,
       "guild/g1/requests/r1/resolve?accept=True", ""},
      {"emote", [&] { MatchesApi::SendEmote(emote); }, HttpMethod::Post, "matches/current/emotes",
       R"({"emoteId":null})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call();
    Finish();
    EXPECT_EQ(Last().method, c.method);
    EXPECT_EQ(LastPath(), c.path);
    EXPECT_EQ(Last().body, c.body);
    EXPECT_EQ(Last().contentType, c.method == HttpMethod::Get ? "" : "application/json");
  }
}

TEST_F(EndpointPaths, APurchaseSendsTheCurrencyAsItsNumberAndTheWholeItem) {
  Model::ShopItemInstanceData item;
  item.m_Id = "offer_1";
  const std::string itemJson = Model::Json::Write(item);
  struct Purchase {
    std::string path;
    std::function<void()> call;
  };
  const std::vector<Purchase> purchases = {
      {"shop/item/purchase", [&] { ShopApi::PurchaseItem(item, Raid::CurrencyType::SOFT, nullptr, nullptr); }},
      {"shop/dailyitem/purchase",
       [&] { ShopApi::PurchaseDailyItem(item, Raid::CurrencyType::SOFT, nullptr, nullptr); }},
  };
  for (const Purchase& p : purchases) {
    SCOPED_TRACE(p.path);
    p.call();
    Finish();
    EXPECT_EQ(Last().method, HttpMethod::Post);
    EXPECT_EQ(LastPath(), p.path);
    EXPECT_EQ(Last().body, R"({"shopItem":)" + itemJson + R"(,"currency":1})");
  }
}

TEST_F(EndpointPaths, AChestClaimReadsTheLootInsideTheTextPayload) {
  Answer(HttpMethod::Post, "inventory/chests/claim",
         R"({"code":0,"strCode":"OK","payload":"{\"m_ChestId\":\"chest_9\",\"m_LootItems\":)"
         R"([{\"m_ItemRarity\":2,\"m_ItemType\":1,\"m_Amount\":40,\"m_RewardDefId\":null}]}","error":null})");
  Answer(HttpMethod::Post, "inventory/chests/claim", R"({"code":0,"strCode":null,"payload":"not loot","error":null})");
  std::optional<InventoryApi::LootReply> reply;
  std::vector<BackendResponseCode> failures;
  auto claim = [&] {
    InventoryApi::ClaimChest(
        Model::ClaimPlayerChestRequest{}, [&](const InventoryApi::LootReply* r) { reply = *r; },
        [&](BackendResponseCode code) { failures.push_back(code); });
    Finish();
  };
  claim();
  ASSERT_TRUE(reply && reply->payload);
  EXPECT_EQ(reply->strCode, std::optional<std::string>("OK"));
  EXPECT_EQ(reply->payload->m_ChestId, "chest_9");
  ASSERT_TRUE(reply->payload->m_LootItems);
  ASSERT_EQ(reply->payload->m_LootItems->size(), 1u);
  EXPECT_EQ(reply->payload->m_LootItems->at(0).m_Amount, 40);
  EXPECT_TRUE(failures.empty());

  reply.reset();
  claim();
  EXPECT_FALSE(reply) << "loot text that does not read is no success";
  EXPECT_EQ(failures, std::vector<BackendResponseCode>{BackendResponseCode::CONNECTION_ERROR});
}

TEST_F(EndpointPaths, EmotesReportANonZeroCodeToTheFailureCallback) {
  Answer(HttpMethod::Put, "players/self/emotes", R"({"code":0,"strCode":null,"error":null})");
  Answer(HttpMethod::Put, "players/self/emotes", R"({"code":25,"strCode":"NOT_ENOUGH","error":null})");
  http_.Once(HttpMethod::Put, "/api/players/self/emotes", platform::FakeHttpAnswer::Refused());
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    PlayerSelfApi::SetEmotes(
        Model::EmotesSetupRequest{}, [&](const Model::VornResponse<>*) { seen.emplace_back("saved"); },
        [&](BackendResponseCode code) { seen.push_back("failed " + std::to_string(static_cast<int>(code))); });
    Finish();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"saved", "failed 25", "failed 106"}));
}

}  // namespace
}  // namespace net
