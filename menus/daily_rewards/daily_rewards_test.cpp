// The daily rewards popup over the local backend: the week's days by
// the claim counter, the legendary day and a short week, a failed week
// request, the background click, the slot's texts and pictures, what a click
// on each status does, and the claims with their rewards and failures.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/journal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_screen.h"
#include "menus/badges/todo_handler.h"
#include "menus/daily_rewards/daily_rewards_layout.h"
#include "menus/daily_rewards/daily_rewards_slot_handler.h"
#include "menus/daily_rewards/popup_daily_rewards_handler.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/header/profile_overview_handler.h"
#include "menus/links/menus_shell_links.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/testing/popup_fixture.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "shell/clock/server_time_keeper.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/kit/layout_kit.h"
#include "ui/testing/golden_file.h"

namespace menus {
namespace {

using local_backend::ScriptedReply;
using nlohmann::json;
using Status = DailyRewardsSlotHandler::DailyRewardStatus;
using C = DailyRewardsControls;

// The week is fetched with GET and a claim is sent with POST on this same route. A test that
// counts one request to it therefore also shows that no claim went out.
constexpr const char* kRoute = "players/self/daily-rewards";
// The backend's day, and the players' last claims before it and on it.
constexpr std::int64_t kToday = 20454;
constexpr std::int64_t kHourMs = 3'600'000;

// An empty id is left out of the reply altogether and not sent as an empty string.
json Item(const std::string& type, int amount, const std::string& id = "") {
  json item = {{"type", type}, {"amount", amount}};
  if (!id.empty()) item["id"] = id;
  return item;
}

// Seven soft-currency days, unless given.
json Week(json items = nullptr) {
  // The default amounts run from 100 on the first day to 700 on the seventh.
  if (!items.is_null()) return items;
  json week = json::array();
  for (int i = 0; i < 7; ++i) week.push_back(Item("SOFT_CURRENCY", 100 * (i + 1)));
  return week;
}

// The claim is dated on the backend's day, so after it the player has no further claim today.
json Claim(std::int32_t counter, json reward) {
  return {{"time", kToday}, {"counter", counter}, {"reward", std::move(reward)}};
}

std::string Tr(const char* textId) { return GameUtils::GetTranslation(textId); }

// Fills in the "{0}" of a translated text, whose three characters are skipped. The text must
// contain that placeholder.
std::string WithArgument(const char* textId, const std::string& argument) {
  const std::string text = Tr(textId);
  const std::size_t at = text.find("{0}");
  return text.substr(0, at) + argument + text.substr(at + 3);
}

// The popup on its own (the popup fixture, with the menus' banner, the
// server clock and the server's day), and on the loaded menus: for its
// drawing as placed there, and for the claims that leave it for the
// treasure room, the header or a cutscene.
template <class Fixture>
class DailyRewardsOn : public Fixture {
 protected:
  // Chosen at compile time, because each base fixture has helpers the other lacks; with `if
  // constexpr` the branch that does not fit is not instantiated.
  static constexpr bool kAlone = std::is_base_of_v<menus_testing::PopupFixture, Fixture>;

  void SetUp() override {
    // The standing answer to each week request. A test that needs another week puts a single reply
    // in front of it with Once, or replaces it with Always.
    this->backend_.Always("GET", kRoute, ScriptedReply::Success(Week()));
    if constexpr (kAlone) {
      // The fixture's own player, popups and banner, and no treasure room
      // or flights: the popup alone claims neither chests nor currency.
      PopupDailyRewardsServices services;
      // A lambda and not a pointer, so the fixture's player is looked up when it is asked for and
      // not while the services are put together.
      services.m_Player = [this] { return this->player_.get(); };
      services.m_Days.m_Player = services.m_Player;
      services.m_Days.m_Popups = &this->Popups();
      services.m_Days.m_Shell = &MenusShellSlot(this->harness_.GetEngine());
      this->AddPopup(ui::PopupKind::DAILY_REWARDS,
                     [services](engine::Object& root) { BuildDailyRewardsPopupLayout(root, services); },
                     {.stacking = 240});
      this->AddConfirmationPopup();
      this->UseMenusBanner();
      this->UseServerClock();
      this->UseInputGate();
      // Today's reward is taken until a test says otherwise.
      this->player_->m_DailyRewardTime = kToday;
      // A fatal failure inside the fixture's SetUp would return from that function alone; the
      // macro makes this one stop as well. The popups are registered before this call, the day is
      // merged after it.
      ASSERT_NO_FATAL_FAILURE(Fixture::SetUp());
      ASSERT_TRUE(this->MergeServerConfig({{"m_CurrentDay", kToday}}));
    } else {
      this->harness_->GetPrefs().SetString("lastVersion", this->harness_->GetDevice().appVersion);
      ASSERT_TRUE(this->routes_.SetServerConfigField("m_CurrentDay", kToday));
      nlohmann::json player = this->Completed();
      // Today's reward is taken: the menus queue no popup before a test.
      player["m_DailyRewardTime"] = kToday;
      ASSERT_NO_FATAL_FAILURE(this->StartOnMenus(player));
    }
    // The config arrives over the session, so the day is awaited here. Without it a test could
    // open the popup before the client knows which day it is.
    ASSERT_TRUE(this->Until([] {
      const net::ServerDataManager* server = net::CurrentServerDataManager();
      return server != nullptr && server->GetServerConfigData() != nullptr &&
             server->GetServerConfigData()->m_CurrentDay == kToday;
    }));
    // The server clock reads 22:30 UTC on the backend's day (and half a
    // minute, which the frames of a test do not use up).
    auto& clock = engine::testing::The(this->harness_->template FindFirst<shell::ServerTimeKeeper>());
    ASSERT_TRUE(clock.IsSynchronised());
    // Adds the gap between the wanted reading and the present one, so whatever the clock showed
    // before drops out. The wanted reading is 22:29:30, which is 1h 30m 30s before midnight; the
    // texts say "1h 30m" as long as those 30 seconds last.
    clock.m_ServerTimeOffsetMs +=
        this->kNowMs + 22 * kHourMs + kHourMs / 2 - 30'000 - clock.GetCurrentEpochTimeMilliSeconds();
  }

  Model::PlayerData& Player() { return engine::testing::The(GameUtils::GetPlayerData()); }
  // A claim is open when the last one was made before the backend's day, so yesterday stands for
  // claimable and today for taken. Tests call this before Open, so that the week is laid out from
  // these values.
  void Progress(std::int32_t counter, bool canClaim) {
    Player().m_DailyRewardCounter = counter;
    Player().m_DailyRewardTime = canClaim ? kToday - 1 : kToday;
  }

  PopupDailyRewardsHandler& Popup() {
    return engine::testing::The(engine::testing::The(this->Popups().GetPopupByType(ui::PopupKind::DAILY_REWARDS))
                                    .template Get<PopupDailyRewardsHandler>());
  }
  // Position in the row, not day number: with a counter of 9, index 0 is day 8. An index past the
  // last slot throws.
  DailyRewardsSlotHandler& Slot(std::size_t index) { return engine::testing::The(Popup().m_RewardSlots.at(index)); }
  bool Shown(const engine::Ref<engine::Object>& object) { return engine::testing::The(object).ActiveSelf(); }

  // Shown and answered: its content or its error panel is up.
  void Open() {
    ASSERT_NE(this->Popups().template Show<ui::PlainPopupSetup>(ui::PopupKind::DAILY_REWARDS), nullptr);
    ASSERT_TRUE(this->Until([&] { return Shown(Popup().m_ContainerContent) || Shown(Popup().m_ContainerError); }));
  }
  void Close() {
    this->Popups().ClosePopup(ui::PopupKind::DAILY_REWARDS);
    this->harness_.Step();
  }
  std::vector<std::string> Banners() {
    std::vector<std::string> shown;
    // Keeps what follows the seven characters of ": show ", so an entry is the banner's text with
    // its duration still attached.
    for (const std::string& line : this->driver_.Lines("ui.banner"))
      if (line.find(": show ") != std::string::npos) shown.push_back(line.substr(line.find(": show ") + 7));
    return shown;
  }
  // Taps the slot's press and waits for what the claim answered.
  void TapSlot(std::size_t index) {
    ASSERT_TRUE(this->driver_.Tap(ui::kit::PathOf(Slot(index).GetObject()) + "/" + C::kSlotButton));
    // A claim blocks input until its reply is in, so free input means that it was answered. A tap
    // that sends nothing passes at once.
    ASSERT_TRUE(this->Until([] { return GameUtils::CanProcessInput(); }));
    this->harness_.Step();
  }
};

using DailyRewards = DailyRewardsOn<menus_testing::PopupFixture>;
using DailyRewardsOnTheMenus = DailyRewardsOn<menus_testing::MenusShellFixture>;

// The expected first day is 7 * (counter / 7) + 1 in whole numbers: 9 gives 8, 7 gives 8 and 0
// gives 1. The remainder is the number of claimed days at the front, so 9 marks two and 7 already
// shows a fresh week with none.
TEST_F(DailyRewards, TheWeekFollowsTheClaimCounter) {
  struct Case {
    std::int32_t counter;
    bool canClaim;
    std::int32_t firstDay;
    std::vector<Status> statuses;
    std::int32_t claimableIndex;
  };
  constexpr Status D = Status::CLAIMED, Y = Status::CLAIMEABLE, N = Status::LOCKED_NEXT, L = Status::LOCKED;
  // The ones without a claim first: only a claim clears the claimable mark.
  const Case cases[] = {
      {9, false, 8, {D, D, N, L, L, L, L}, -1},
      {7, false, 8, {N, L, L, L, L, L, L}, -1},
      {0, true, 1, {Y, L, L, L, L, L, L}, 0},
      {9, true, 8, {D, D, Y, L, L, L, L}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.counter) + (c.canClaim ? " claimable" : ""));
    Progress(c.counter, c.canClaim);
    Open();
    EXPECT_TRUE(Shown(Popup().m_ContainerContent));
    EXPECT_FALSE(Shown(Popup().m_ContainerLoading));
    EXPECT_TRUE(GameUtils::CanProcessInput());
    for (std::size_t i = 0; i < 7; ++i) {
      DailyRewardsSlotHandler& slot = Slot(i);
      EXPECT_EQ(slot.m_Status, c.statuses[i]) << i;
      EXPECT_EQ(slot.m_Day, c.firstDay + static_cast<std::int32_t>(i)) << i;
      EXPECT_EQ(Shown(slot.m_ContainerClaimed), c.statuses[i] == D) << i;
      EXPECT_EQ(Shown(slot.m_ContainerClaimeable), c.statuses[i] == Y) << i;
      EXPECT_EQ(Shown(slot.m_ContainerLockedNext), c.statuses[i] == N) << i;
      // The claimable day sorts at 7 and the rest at 6. Since the cases share one popup, this also
      // catches an order left over from the case before.
      EXPECT_EQ(engine::testing::The(slot.m_Canvas).OwnSortingOrder(), c.statuses[i] == Y ? 7 : 6) << i;
    }
    // An index into the row, with -1 when no day can be claimed.
    EXPECT_EQ(Popup().m_ClaimableIndex, c.claimableIndex);
    if (c.canClaim) driver_.Snapshot("daily_rewards_week");
    // The background closes the popup once today's reward is taken.
    ASSERT_TRUE(driver_.Tap(C::kBackground));
    // The two rows with an open claim expect the popup to stay after the tap, the other two expect
    // it gone.
    EXPECT_EQ(Popups().IsPopupShown(ui::PopupKind::DAILY_REWARDS), c.canClaim);
    Close();
  }
}

TEST_F(DailyRewardsOnTheMenus, TheWeekDrawsAsCommitted) {
  json week = Week();
  // Puts the legendary chest on the last day, so the committed drawing also covers that day's text
  // and colours.
  week[6] = Item("CHEST", 1, PopupDailyRewardsHandler::kLegendaryChestId);
  backend_.Once("GET", kRoute, ScriptedReply::Success(week));
  Progress(9, true);
  Open();
  harness_.Step();
  // The seven days only: what lies under the popup is another screen's.
  const std::string days = ui::kit::PathOf(engine::testing::The(Popup().m_ContainerContent)) + "/" + C::kSlot;
  std::ostringstream dump;
  // Items are written in the order they were recorded, so the golden file also fails when parts of
  // a slot change their drawing order.
  for (const engine::DrawItem& item : harness_->Facility<engine::UiScreen>().Record().items) {
    if (item.path.starts_with(days)) dump << engine::DumpDrawItem(item) << "\n";
  }
  ui_testing::ExpectGoldenFile("menus/daily_rewards/testdata/week.txt", dump.str());
}

TEST_F(DailyRewards, TheDay28NoteTheLegendaryDayAndAShortWeek) {
  // The two sides of the turn of the round: a counter of 27 lays out days 22 to 28, a counter of
  // 28 moves on to days 29 to 35, where the note has to be gone.
  for (const auto& [counter, shown] : {std::pair{27, true}, std::pair{28, false}}) {
    Progress(counter, false);
    Open();
    EXPECT_EQ(Shown(Popup().m_ContainerDay28), shown) << counter;
    Close();
  }
  json week = Week();
  // An ordinary chest next to the legendary one, to show that the chest's id makes a day legendary
  // and not its type.
  week[5] = Item("CHEST", 1, "chest_0001");
  week[6] = Item("CHEST", 1, PopupDailyRewardsHandler::kLegendaryChestId);
  backend_.Once("GET", kRoute, ScriptedReply::Success(week));
  Open();
  EXPECT_EQ(engine::testing::The(Slot(6).m_TextEpicDay).Text(), Tr("DAILY_LOGIN/TID_LEGENDARY_DAY"));
  EXPECT_EQ(engine::testing::The(Slot(6).m_ImageBackground).GetColor(),
            DailyRewardsSlotHandler::kLegendaryBackgroundColour);
  EXPECT_EQ(engine::testing::The(Slot(5).m_TextEpicDay).Text(), "");
  Close();
  // Five items for seven days.
  json five = json::array();
  for (std::size_t i = 0; i < 5; ++i) five.push_back(week[i]);
  backend_.Once("GET", kRoute, ScriptedReply::Success(five));
  Open();
  // Days without an item are hidden and not left with what the week before had put in them.
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(Slot(i).GetObject().ActiveSelf(), i < 5) << i;
}

// Covers three ways to fail: a code from the backend, a bare HTTP error and no answer. In each of
// them the popup has to stay up with the code's text and give input back, or the player could not
// close it.
TEST_F(DailyRewards, AFailedWeekShowsTheCodesTextAndFreesInput) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    BackendResponseCode code;
  };
  const Case cases[] = {
      {"a backend code", ScriptedReply::Code(BackendResponseCode::MAINTENANCE), BackendResponseCode::MAINTENANCE},
      {"an error status", ScriptedReply::HttpStatus(500), BackendResponseCode::INTERNAL_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replies for one request, so each case gets its own failure and the standing week does not
    // answer in its place.
    backend_.Once("GET", kRoute, c.reply);
    Open();
    EXPECT_TRUE(Shown(Popup().m_ContainerError));
    EXPECT_FALSE(Shown(Popup().m_ContainerContent));
    EXPECT_EQ(engine::testing::The(Popup().m_TextError).Text(), GameUtils::GetErrorText(c.code));
    EXPECT_TRUE(GameUtils::CanProcessInput());
    Close();
  }
  // No answer at all.
  backend_.Close(local_backend::BackendService::Validator);
  Open();
  EXPECT_TRUE(Shown(Popup().m_ContainerError));
  EXPECT_EQ(engine::testing::The(Popup().m_TextError).Text(),
            GameUtils::GetErrorText(BackendResponseCode::CONNECTION_ERROR));
  EXPECT_TRUE(GameUtils::CanProcessInput());
}

TEST_F(DailyRewards, ARewardOfAnUnknownTypeShowsItsDayButIsNotClaimed) {
  json week = Week();
  week[0] = Item("GOLDEN_GOOSE", 1);
  backend_.Always("GET", kRoute, ScriptedReply::Success(week));
  Progress(0, true);
  driver_.Mark();
  Open();
  EXPECT_EQ(Slot(0).m_Status, Status::CLAIMEABLE);
  // The unknown first day must not stop the rest of the week from being laid out, so the last slot
  // is checked.
  EXPECT_TRUE(Slot(6).GetObject().ActiveSelf());
  EXPECT_EQ(harness_.GetJournal().Count("game", "GOLDEN_GOOSE"), 1u);
  TapSlot(0);
  // The single request is the one for the week. A claim would have been a second one to the same
  // route.
  EXPECT_TRUE(backend_.RequestsTo(kRoute).size() == 1u);
}

TEST_F(DailyRewards, TheSlotWritesItsDayAmountAndCurrencyPicture) {
  EXPECT_EQ(DailyRewardsSlotHandler::ShownDay(7), 7);
  EXPECT_EQ(DailyRewardsSlotHandler::ShownDay(28), 28);
  EXPECT_EQ(DailyRewardsSlotHandler::ShownDay(29), 1);
  EXPECT_EQ(DailyRewardsSlotHandler::ShownDay(56), 28);
  // The amounts sit on the edges of the thresholds: 100 still belongs to the first soft-currency
  // picture, 101 to the second and 600 lies above both thresholds. The hard-currency day uses its
  // first threshold, 50, exactly.
  backend_.Once("GET", kRoute,
                ScriptedReply::Success({Item("SOFT_CURRENCY", 1), Item("SOFT_CURRENCY", 2), Item("SOFT_CURRENCY", 100),
                                        Item("SOFT_CURRENCY", 101), Item("SOFT_CURRENCY", 600),
                                        Item("HARD_CURRENCY", 50), Item("HERO_FRAGMENTS", 3)}));
  // A counter of 21 starts the week at day 22, which is the number the first slot must write.
  Progress(21, false);
  Open();
  const engine::Label& one = engine::testing::The(Slot(0).m_TextRewardAmount);
  EXPECT_EQ(one.Text(), "x1");
  // The text "x1" is present, but a single item does not display it.
  EXPECT_FALSE(one.Enabled());
  EXPECT_EQ(engine::testing::The(Slot(1).m_TextRewardAmount).Text(), "x2");
  EXPECT_TRUE(engine::testing::The(Slot(1).m_TextRewardAmount).Enabled());
  EXPECT_EQ(engine::testing::The(Slot(0).m_TextDay).Text(), WithArgument("DAILY_LOGIN/TID_DAY_X", "22"));
  // Thresholds 100 and 500, three pictures.
  const std::vector<engine::SpritePtr>& soft = Slot(0).m_SoftCurrencyImages;
  ASSERT_EQ(soft.size(), 3u);
  const auto picture = [&](std::size_t day) {
    const engine::SpritePtr& sprite = engine::testing::The(Slot(day).m_ImageReward).GetSprite();
    // Names are compared, with "none" for a missing sprite, so a failed check prints which picture
    // was chosen.
    return sprite != nullptr ? sprite->name : std::string("none");
  };
  EXPECT_EQ(picture(2), soft[0]->name);
  EXPECT_EQ(picture(3), soft[1]->name);
  EXPECT_EQ(picture(4), soft[2]->name);
  EXPECT_EQ(picture(5), Slot(5).m_HardCurrencyImages[0]->name);
  EXPECT_EQ(picture(6), Slot(6).m_HeroOrbImage->name);
}

TEST_F(DailyRewards, AClickOnADayThatCannotBeClaimedSaysWhy) {
  Progress(9, true);
  Open();
  driver_.Mark();
  // With a counter of 9 the claimable day is 10, at index 2. Index 4 is day 12, locked behind it,
  // and index 0 is day 8, already taken.
  TapSlot(4);
  TapSlot(0);
  EXPECT_EQ(Banners(), (std::vector<std::string>{Tr("PROGRESSION/TID_MUST_CLAIM_PREVIOUS") + " duration=2.5",
                                                 Tr("PROGRESSION/TID_REWARD_ALREADY_CLAIMED") + " duration=2.5"}));
  EXPECT_TRUE(backend_.RequestsTo(kRoute).size() == 1u);
  Close();
  // Today's taken: the next day counts to midnight, the one after to the next.
  Progress(10, false);
  Open();
  // Index 3 is day 11, the first after the counter, so it counts down to the coming midnight.
  EXPECT_EQ(engine::testing::The(Slot(3).m_TextClaimTimer).Text(), "<sprite tint=1 name=clock> 1h 30m");
  driver_.Mark();
  TapSlot(3);
  // Day 12 opens 24 hours after day 11, and the hours run on past a day: 1h 30m becomes 25h 30m.
  TapSlot(4);
  EXPECT_EQ(Banners(),
            (std::vector<std::string>{WithArgument("DAILY_LOGIN/TID_CLAIM_IN_X", "1h 30m") + " duration=2.5",
                                      WithArgument("DAILY_LOGIN/TID_CLAIM_IN_X", "25h 30m") + " duration=2.5"}));
}

TEST_F(DailyRewardsOnTheMenus, ClaimingChestsSendsThemToTheTreasureRoom) {
  backend_.Always("POST", kRoute, ScriptedReply::Success(Claim(10, Item("CHEST", 2, "chest_0002"))));
  Progress(9, true);
  const std::size_t chestsBefore = Player().m_Chests.size();
  Open();
  driver_.Mark();
  TapSlot(2);
  EXPECT_EQ(Player().m_DailyRewardCounter, 10);
  EXPECT_EQ(Player().m_DailyRewardTime, kToday);
  ASSERT_EQ(Player().m_Chests.size(), chestsBefore + 2);
  // New chests stand at the front of the player's list. The slot relies on this when it sends the
  // first two to the treasure room.
  EXPECT_EQ(Player().m_Chests[0].m_ChestId.value_or(""), "chest_0002");
  EXPECT_EQ(Player().m_Chests[1].m_ChestId.value_or(""), "chest_0002");
  const auto& helper = engine::testing::The(root_->m_TreasureRoomHelperManager);
  EXPECT_EQ(helper.m_Status, shell::TreasureRoomMode::DAILY_REWARDS);
  // A chest claim closes the popup itself, as the player is taken to another scene.
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::DAILY_REWARDS));
  EXPECT_EQ(harness_.GetJournal().Count("scene", "load TREASURE_ROOM"), 1u);
  // The room opens both: it takes the first queued chest as it starts.
  std::vector<std::string> visits;
  for (const engine::JournalEntry& entry : harness_.GetJournal().Entries()) {
    if (entry.channel == "menus.treasure" && entry.text == "visit") visits.emplace_back(entry.Field("chests"));
  }
  EXPECT_EQ(visits, std::vector<std::string>{"2"});
  // Back from the treasure room, the popup shows again.
  auto& scenes = engine::testing::The(harness_->FindFirst<shell::GameSceneManager>());
  // Passing the daily rewards mode on the way back is what brings the popup up again.
  scenes.LoadMenusScene(false, shell::TreasureRoomMode::DAILY_REWARDS);
  EXPECT_TRUE(Until([&] { return Popups().IsPopupShown(ui::PopupKind::DAILY_REWARDS); }));
}

TEST_F(DailyRewardsOnTheMenus, ClaimedCurrencyFliesAndAnAvatarWaitsInTheHeader) {
  backend_.Once("POST", kRoute, ScriptedReply::Success(Claim(1, Item("HARD_CURRENCY", 50))));
  Progress(0, true);
  const std::int32_t hard = Player().m_HardCurrency;
  Open();
  driver_.Mark();
  TapSlot(0);
  EXPECT_EQ(Player().m_HardCurrency, hard + 50);
  std::size_t flown = 0;
  // Counts the lines and does not just look for one, so a reward flown twice would fail.
  for (const std::string& line : driver_.Lines("ui.flying"))
    if (line.find("CRYSTALS amount=50") != std::string::npos) ++flown;
  EXPECT_EQ(flown, 1u);
  EXPECT_TRUE(Popups().IsPopupShown(ui::PopupKind::DAILY_REWARDS));
  // The row has moved on while the popup is still open: the claimed day is marked, the day after
  // it gets the timer and no day is left to claim.
  EXPECT_EQ(Slot(0).m_Status, Status::CLAIMED);
  EXPECT_EQ(Slot(1).m_Status, Status::LOCKED_NEXT);
  EXPECT_EQ(Popup().m_ClaimableIndex, -1);
  EXPECT_TRUE(Shown(Slot(0).m_ClaimVFX));
  Close();
  // Closing disables the slot, which takes the glow down. The next opening therefore starts
  // without it.
  EXPECT_FALSE(Shown(Slot(0).m_ClaimVFX));

  backend_.Once("POST", kRoute, ScriptedReply::Success(Claim(2, Item("AVATAR", 1, "avatar_0002"))));
  Progress(1, true);
  auto& header = engine::testing::The(Shell().m_HeaderManager);
  auto& overview = engine::testing::The(header.m_ProfileOverview);
  const auto badge = [&] {
    const std::string text = engine::testing::The(engine::testing::The(overview.m_ToDo).m_ToDoText).Text();
    // An empty badge stands for zero, and std::stoi would throw on an empty text.
    return text.empty() ? 0 : std::stoi(text);
  };
  const int before = badge();
  Open();
  driver_.Mark();
  TapSlot(1);
  EXPECT_EQ(badge(), before + 1);
  // An avatar is not flown to the header. The mark set before the tap keeps the first claim's
  // crystals out of these lines.
  for (const std::string& line : driver_.Lines("ui.flying")) EXPECT_EQ(line.find("amount="), std::string::npos) << line;
}

TEST_F(DailyRewardsOnTheMenus, AClaimedSkinInTheMenusClosesThePopupForItsCutscene) {
  backend_.Once("POST", kRoute, ScriptedReply::Success(Claim(5, Item("ASPECT", 1, "hero_0001_variant_02"))));
  // A counter of 4 makes day 5 claimable, at index 4, and the reply then raises the counter to 5.
  Progress(4, true);
  Open();
  driver_.Mark();
  TapSlot(4);
  // The day is marked although the popup has closed, because the popup is told of the claim before
  // the skin's cutscene is started.
  EXPECT_EQ(Slot(4).m_Status, Status::CLAIMED);
  EXPECT_EQ(Player().m_DailyRewardCounter, 5);
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::DAILY_REWARDS));
  EXPECT_TRUE(Shell().m_PlayingHeroUnlockedCutscene);
}

TEST_F(DailyRewards, ARefusedClaimShowsItsTextAndLeavesTheDayClaimable) {
  // A refusal by code and not a lost connection, so the text shown must be the one that belongs to
  // this code.
  backend_.Once("POST", kRoute, ScriptedReply::Code(BackendResponseCode::MATCH_REWARD_CLAIMED));
  Progress(3, true);
  const std::int32_t soft = Player().m_SoftCurrency;
  Open();
  driver_.Mark();
  TapSlot(3);
  // Status, counter and currency are checked together: a refused claim may change none of them,
  // and the day can be tried again.
  EXPECT_EQ(Slot(3).m_Status, Status::CLAIMEABLE);
  EXPECT_EQ(Player().m_DailyRewardCounter, 3);
  EXPECT_EQ(Player().m_SoftCurrency, soft);
  const std::vector<std::string> shown = driver_.PopupsShown();
  // Just one popup since the mark, the error message. The rewards popup was opened before the mark
  // and is not in the list.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find(GameUtils::GetErrorText(BackendResponseCode::MATCH_REWARD_CLAIMED)), std::string::npos)
      << shown[0];
  EXPECT_TRUE(GameUtils::CanProcessInput());
}

TEST_F(DailyRewards, TheQueueHoldsOnePopupAndNoneWithoutAClaim) {
  // Three attempts to queue the popup: one without a claim, which must not count, and two with a
  // claim, of which the second must not add another entry.
  Progress(2, false);
  Popups().EnqueueDailyRewardsPopup();
  Progress(2, true);
  Popups().EnqueueDailyRewardsPopup();
  Popups().EnqueueDailyRewardsPopup();
  driver_.Mark();
  Popups().OpenQueuedPopup(true);
  harness_.Step();
  std::size_t opened = 0;
  for (const std::string& line : driver_.Lines("ui.popups"))
    if (line.find("queue open DAILY_REWARDS") != std::string::npos) ++opened;
  EXPECT_EQ(opened, 1u);
  EXPECT_TRUE(Popups().IsPopupShown(ui::PopupKind::DAILY_REWARDS));
  Close();
  driver_.Mark();
  // Opening from the queue a second time must find it empty, although today's reward is still
  // unclaimed.
  Popups().OpenQueuedPopup(true);
  harness_.Step();
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::DAILY_REWARDS));
}

}  // namespace
}  // namespace menus
