#include "net/notifications/notification_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "model/player/player_data.h"
#include "net/notifications/notification_reactions.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/testing/rest_fixture.h"
#include "net/testing/session_stand_ins.h"

namespace {

using Model::NotificationType;
using Notification = net::NotificationManager::Notification;
using platform::FakeHttpAnswer;
using platform::HttpMethod;

// Builds a notification from the few fields the tests care about; without further arguments two of
// them differ only by timestamp.
Notification Make(std::int64_t timestamp, NotificationType type = NotificationType::UNDEFINED,
                  std::optional<std::string> id = std::nullopt, std::optional<std::string> payload = std::nullopt) {
  Notification notification;
  notification.m_Timestamp = timestamp;
  notification.m_Type = type;
  notification.m_Id = std::move(id);
  notification.m_Payload = std::move(payload);
  return notification;
}

// Reduces a list to its timestamps, so one comparison checks both its content and its order.
std::vector<std::int64_t> Timestamps(const std::vector<Notification>& list) {
  std::vector<std::int64_t> stamps;
  for (const Notification& n : list) stamps.push_back(n.m_Timestamp);
  return stamps;
}

class NotificationTest : public net_testing::SessionTest {
 protected:
  NotificationTest()
      : object_(harness_->CreateObject("Managers")),
        backend_(object_.Add<net::BackendManager>()),
        serverData_(object_.Add<net::ServerDataManager>()),
        manager_(object_.Add<net::NotificationManager>()) {
    backend_.m_BackendPointingTo = BackendTarget::PROD;
    // The tests change and read the account through this pointer, and the manager sees the same
    // object through the player data lookup.
    player_ = backend_.SetPlayerData(std::make_shared<Model::PlayerData>(), false);
    player_->m_Id = "p1";
    net::SessionSlots& slots = net::SessionSlotsOf(harness_.GetEngine());
    slots.badges.Fill(badges_);
    slots.notificationScreens.Fill(screens_);
  }
  ~NotificationTest() override {
    net::SessionSlots& slots = net::SessionSlotsOf(harness_.GetEngine());
    slots.badges.Clear();
    slots.notificationScreens.Clear();
  }

  // Records the reactions instead of running them.
  void RecordReactions() {
    // Replaces the reaction set in OnCreate, so tests of the list leave the screens and the
    // account alone.
    manager_.SetReaction([this](const Notification& n) { reacted_.push_back(n.m_Timestamp); });
  }
  engine::Object& object_;
  net::BackendManager& backend_;
  net::ServerDataManager& serverData_;
  net::NotificationManager& manager_;
  std::shared_ptr<Model::PlayerData> player_;
  net_testing::RecordingBadges badges_;
  net_testing::RecordingNotificationScreens screens_;
  // Timestamps of the notifications reacted to, in order; it stays empty unless RecordReactions
  // was called.
  std::vector<std::int64_t> reacted_;
};

TEST_F(NotificationTest, InitializeSortsNewestFirstAndDoesNothingElse) {
  RecordReactions();
  int raised = 0;
  manager_.m_OnNotificationAdded.Add(&raised, [&] { ++raised; });
  // The input is out of order on purpose: 2, 9, 5 must come out as 9, 5, 2.
  manager_.Initialize({Make(2), Make(9), Make(5)});
  EXPECT_EQ(Timestamps(manager_.m_Notifications), (std::vector<std::int64_t>{9, 5, 2}));
  EXPECT_TRUE(reacted_.empty());
  EXPECT_TRUE(badges_.refreshed.empty());
  EXPECT_EQ(raised, 0);
}

TEST_F(NotificationTest, OnlyNewNotificationsAreAddedAndReactedTo) {
  RecordReactions();
  int raised = 0;
  manager_.m_OnNotificationAdded.Add(&raised, [&] { ++raised; });
  manager_.Initialize({Make(1, NotificationType::PURCHASE, "a"), Make(3)});

  // Both are already listed. The purchase differs from the held one only in its payload, which
  // does not make it a new notification, so there is no reaction, badge refresh or event.
  manager_.AddNotification({Make(3), Make(1, NotificationType::PURCHASE, "a", "{\"other\":1}")});
  EXPECT_EQ(manager_.m_Notifications.size(), 2u);
  EXPECT_TRUE(reacted_.empty());
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(badges_.refreshed.empty());

  // 3 and 1 are already listed and the first 7 is new. The second 7 equals the one just appended,
  // so the batch adds one entry, runs one reaction and raises the event once, with one refresh for
  // each of the two badges.
  manager_.AddNotification({Make(3), Make(7), Make(1, NotificationType::PURCHASE, "a"), Make(7)});
  EXPECT_EQ(Timestamps(manager_.m_Notifications), (std::vector<std::int64_t>{7, 3, 1}));
  EXPECT_EQ(reacted_, (std::vector<std::int64_t>{7}));
  EXPECT_EQ(badges_.refreshed, (std::vector<int>{net::ToDoBadges::kWallet, net::ToDoBadges::kOptionsMenu}));
  EXPECT_EQ(raised, 1);
}

TEST_F(NotificationTest, UnseenCountStopsAtTheMarkerAndSkipsCancelledMints) {
  manager_.Initialize({Make(9), Make(8, NotificationType::CANCELLED_MINT), Make(5), Make(4), Make(1)});
  struct Case {
    std::int64_t seen;
    std::int32_t count;
  };
  // A marker equal to a timestamp counts that notification as seen. With 5, the 9 counts, the
  // cancelled mint at 8 is passed over and the 5 ends the walk, giving 1. With 8 the walk ends at
  // the cancelled mint, which also gives 1. With 0, everything but the cancelled mint counts,
  // giving 4.
  for (const Case& c : {Case{0, 4}, Case{4, 2}, Case{5, 1}, Case{8, 1}, Case{9, 0}}) {
    player_->m_LastNotificationSeen = c.seen;
    EXPECT_EQ(manager_.GetNewNotificationsAmount(), c.count) << "seen " << c.seen;
  }
  // The static variant must reach the same manager through the current session and so return the
  // same 4.
  player_->m_LastNotificationSeen = 0;
  EXPECT_EQ(net::NotificationManager::GetToDoHandlerAmount(), 4);
}

TEST_F(NotificationTest, MarkingSeenSendsOnlyANewNewestTimestamp) {
  // With an empty list there is no newest timestamp to send, so the call returns at once.
  manager_.UpdateLastNotificationSeen();
  EXPECT_TRUE(http_.Requests().empty());

  manager_.Initialize({Make(40), Make(10)});
  // The marker already equals the newest timestamp, so neither a request nor a badge refresh may
  // follow.
  player_->m_LastNotificationSeen = 40;
  manager_.UpdateLastNotificationSeen();
  EXPECT_TRUE(http_.Requests().empty());
  EXPECT_TRUE(badges_.refreshed.empty());

  player_->m_LastNotificationSeen = 10;
  manager_.UpdateLastNotificationSeen();
  // No answer has been awaited here: the local marker moves as part of the call, and the newest
  // timestamp is the last part of the request's path.
  EXPECT_EQ(player_->m_LastNotificationSeen, 40);
  EXPECT_EQ(RequestsTo("players/self/notification/seen/40").size(), 1u);
  EXPECT_EQ(badges_.refreshed.size(), 2u);
}

TEST_F(NotificationTest, ADeleteChangesTheListOnlyOnSuccess) {
  manager_.Initialize({Make(2), Make(1)});
  std::vector<BackendResponseCode> codes;
  // An HTTP 200 whose code is not SUCCESS still counts as a refused delete: both entries stay and
  // the completion gets INTERNAL_ERROR.
  http_.Once(HttpMethod::Post, "/api/players/self/notification/delete", FakeHttpAnswer::Reply(200, R"({"code":1})"));
  manager_.DeleteNotification(Make(2), [&](BackendResponseCode code) { codes.push_back(code); });
  FinishRequests();
  EXPECT_EQ(manager_.m_Notifications.size(), 2u);

  // A failed HTTP request takes the other way, with an error popup before the completion is
  // called.
  http_.Once(HttpMethod::Post, "/api/players/self/notification/delete", FakeHttpAnswer::Reply(500, ""));
  manager_.DeleteNotification(Make(2), [&](BackendResponseCode code) { codes.push_back(code); });
  FinishRequests();
  EXPECT_EQ(manager_.m_Notifications.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the error text after it open.
  EXPECT_EQ(slots_.popups.calls.back().rfind("ShowPopupConfirmation POPUPS/TID_TEXT_ERROR", 0), 0u);

  http_.Once(HttpMethod::Post, "/api/players/self/notification/delete", FakeHttpAnswer::Reply(200, R"({"code":0})"));
  // The argument is a newly built equal value, so the entry to erase is found by comparison and
  // not by its address.
  manager_.DeleteNotification(Make(2), [&](BackendResponseCode code) { codes.push_back(code); });
  FinishRequests();
  EXPECT_EQ(Timestamps(manager_.m_Notifications), (std::vector<std::int64_t>{1}));
  // One code for each of the three deletes, which shows that the completion ran exactly once each
  // time.
  EXPECT_EQ(codes, (std::vector<BackendResponseCode>{BackendResponseCode::INTERNAL_ERROR,
                                                     BackendResponseCode::INTERNAL_ERROR, BackendResponseCode::SUCCESS}));
}

TEST_F(NotificationTest, DeleteAllOnAnEmptyListSendsNothingAndNeverCallsBack) {
  bool called = false;
  manager_.DeleteAllNotification([&](BackendResponseCode) { called = true; });
  // A few frames pass before the check, so a request or callback that came late would be noticed.
  harness_.Step(3);
  EXPECT_TRUE(http_.Requests().empty());
  EXPECT_FALSE(called);

  // The same call with one entry does send the request, so the silence above comes from the empty
  // list alone.
  manager_.Initialize({Make(1)});
  http_.Once(HttpMethod::Post, "/api/players/self/notification/delete/all", FakeHttpAnswer::Reply(200, R"({"code":0})"));
  manager_.DeleteAllNotification([&](BackendResponseCode) { called = true; });
  FinishRequests();
  EXPECT_TRUE(called);
  EXPECT_TRUE(manager_.m_Notifications.empty());
}

// --- Reactions ---------------------------------------------------------------

TEST_F(NotificationTest, ReactionsThatChangeNothingStillStartTheShowTask) {
  // The types are given as numbers and cast; for each one the show task must be the only screen
  // call.
  for (int type : {0, 2, 3, 4, 5, 6, 18}) {
    screens_.calls.clear();
    net::NotificationReactions::ProcessNotification(Make(1, NotificationType{type}));
    EXPECT_EQ(screens_.calls, (std::vector<std::string>{"ShowNotification"})) << type;
  }
  Notification skipped = Make(1, NotificationType::GUILD_JOIN, "g1");
  // With m_Process off, processing stops before both the reaction and the show task. The type and
  // id are those of a guild join, which would otherwise set the guild id.
  skipped.m_Process = false;
  screens_.calls.clear();
  net::NotificationReactions::ProcessNotification(skipped);
  EXPECT_TRUE(screens_.calls.empty());
  EXPECT_FALSE(player_->m_GuildId.has_value());
}

TEST_F(NotificationTest, PurchaseOfAnUnlistedShopItemClaimsWithoutIt) {
  const std::string payload = R"({"m_Items":[{"m_ItemId":"chest_1","m_ItemAmount":1,"m_ItemType":5}]})";
  // No shop listing is loaded yet, so the purchased id cannot be found: the claim runs without a
  // shop item but with the one item from the payload, and OnItemBought is left out.
  net::NotificationReactions::ProcessNotification(Make(1, NotificationType::PURCHASE, "shop_9", payload));
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"ClaimShopItem none 1", "ShowNotification"}));

  serverData_.m_ShopItemsResponse = std::make_shared<Model::GetShopItemsResponse>();
  // The item list is optional, so it is created here with one default item that then gets the
  // purchased id. Now the claim names the item and OnItemBought follows it.
  serverData_.m_ShopItemsResponse->m_ShopItems.emplace(1);
  serverData_.m_ShopItemsResponse->m_ShopItems->front().m_Id = "shop_9";
  screens_.calls.clear();
  net::NotificationReactions::ProcessNotification(Make(2, NotificationType::PURCHASE, "shop_9", payload));
  EXPECT_EQ(screens_.calls,
            (std::vector<std::string>{"ClaimShopItem shop_9 1", "OnItemBought shop_9", "ShowNotification"}));
}

TEST_F(NotificationTest, GuildKickAfterJoinKeepsTheJoinTime) {
  net::NotificationReactions::ProcessNotification(Make(1, NotificationType::GUILD_JOIN, "g1"));
  EXPECT_EQ(player_->m_GuildId, "g1");
  const std::int64_t joined = player_->m_GuildJoinTime;
  // The join time is the engine clock's current time, not the notification's own timestamp, which
  // is 1 here.
  EXPECT_EQ(joined, harness_->GetClock().UtcNowMs());
  // The kick clears the guild id only; the join time from before must still be there.
  net::NotificationReactions::ProcessNotification(Make(2, NotificationType::GUILD_KICK));
  EXPECT_FALSE(player_->m_GuildId.has_value());
  EXPECT_EQ(player_->m_GuildJoinTime, joined);
}

TEST_F(NotificationTest, SkillAddOfAnUnheldSkillHoldsOnlyThatCollectible) {
  const std::string payload = R"({"m_DefId":"skill_0042","m_Collectible":{"m_Id":"c-7"},"m_Level":1})";
  net::NotificationReactions::ProcessNotification(Make(1, NotificationType::SKILL_ADD, std::nullopt, payload));
  const Model::SkillData* skill = player_->m_SkillData.Find("skill_0042");
  ASSERT_NE(skill, nullptr);
  // The skill was not held before, so the new entry has no base and no copies, just the
  // collectible under the id from the payload.
  EXPECT_EQ(skill->m_Base, nullptr);
  EXPECT_EQ(skill->m_Copies, 0);
  EXPECT_EQ(skill->m_Collectibles.Count(), 1u);
  EXPECT_NE(skill->m_Collectibles.Find("c-7"), nullptr);
  EXPECT_EQ(screens_.calls,
            (std::vector<std::string>{"EnqueueNotification 11", "ReloadHeroDetails", "CreateSkillbook", "ShowNotification"}));
}

TEST_F(NotificationTest, BadPayloadsAreLoggedAndSkipped) {
  struct Case {
    NotificationType type;
    const char* payload;
  };
  // One payload is not JSON, two parse but lack the collectible, and the last names a hero variant
  // that cannot be found.
  const Case cases[] = {
      {NotificationType::EMOTE_ADD, "not json"},
      {NotificationType::SKILL_REMOVE, R"({"m_DefId":"skill_0042"})"},
      {NotificationType::SKILL_ADD, R"({"m_DefId":"skill_0042"})"},
      {NotificationType::HERO_REMOVE, R"({"m_DefId":"no_such_variant","m_Id":"h1"})"},
  };
  for (const Case& c : cases) {
    // The journal and the calls are cleared for each case, so an error line found below belongs to
    // that case.
    harness_.GetJournal().Clear();
    screens_.calls.clear();
    net::NotificationReactions::ProcessNotification(Make(1, c.type, std::nullopt, c.payload));
    EXPECT_FALSE(net_testing::ErrorLines(harness_).empty()) << c.payload;
    // A bad payload skips the account change but not the show task, which is still the last call.
    EXPECT_EQ(screens_.calls.back(), "ShowNotification") << c.payload;
  }
  // The skill cases name a definition id, yet an incomplete payload must not leave an empty skill
  // entry behind.
  EXPECT_EQ(player_->m_SkillData.Find("skill_0042"), nullptr);
}

TEST_F(NotificationTest, OutsideTheMenusTheAccountChangesAndNoNoticeIsQueued) {
  // With the menus not loaded, the hero details and the skillbook are left alone, while the skill
  // is still added to the account.
  screens_.menusLoaded = false;
  const std::string payload = R"({"m_DefId":"skill_0042","m_Collectible":{"m_Id":"c-7"}})";
  net::NotificationReactions::ProcessNotification(Make(1, NotificationType::SKILL_ADD, std::nullopt, payload));
  EXPECT_NE(player_->m_SkillData.Find("skill_0042"), nullptr);
  // The notice queue itself ignores notices outside the menus.
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"EnqueueNotification 11", "ShowNotification"}));
}

TEST_F(NotificationTest, CancelledMintQueuesNoNotice) {
  // The cancelled mint has an id but no payload, and still reaches the show task without queuing a
  // notice.
  net::NotificationReactions::ProcessNotification(Make(1, NotificationType::CANCELLED_MINT, "mint-value"));
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"ShowNotification"}));
}

}  // namespace
