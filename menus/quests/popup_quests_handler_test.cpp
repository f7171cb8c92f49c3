// The quests popup and its rows over the local backend: the task
// slots, the journey and battle pass lists, the purchase of battle pass
// quests, claims and rerolls, and the rows of the end-of-match popups.
#include "menus/quests/popup_quests_handler.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/defs/quest_def.h"
#include "core/text/translation.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/perk_views.h"
#include "fight/modes/end_match_widgets.h"
#include "menus/home/home_progress.h"
#include "menus/links/menus_refresh_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/quests/quest_entry_handler.h"
#include "menus/quests/quests_layout.h"
#include "menus/testing/battlepass_fixture.h"
#include "menus/testing/popup_fixture.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/json/backend_json.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "model/player/player_services.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace menus {
namespace {

using C = QuestsControls;
using local_backend::ScriptedReply;
using nlohmann::json;

// The server's day of the server configuration.
constexpr std::int64_t kServerDay = 20454;
// 2026-01-01 00:00 UTC, the backend's and the client's day.
constexpr const char* kToday = "2026-01-01T00:00:00Z";
// One day before kToday. kToday itself is 20454 days after 1970-01-01 (56 * 365 + 14 leap days),
// the same day as kServerDay, so the three constants have to be moved together or the purchase and
// reroll cases compare different days.
constexpr const char* kYesterday = "2025-12-31T00:00:00Z";

// The popup on its own (the popup fixture, with the menus' banner, the
// input gate, the server clock and day, the backend's player routes), and
// on the loaded menus for the log-in's bulk claim and the end-of-match row,
// which the menus' registration provides.
template <class Fixture>
class QuestsPopupOn : public Fixture {
 protected:
  // Picks the constructor, the moment Fixture::SetUp runs and the way StartWithQuests starts. The
  // `if constexpr` branches that test it are discarded for the other fixture, so each may name
  // members that only its own base has.
  static constexpr bool kAlone = std::is_base_of_v<menus_testing::PopupFixture, Fixture>;
  static constexpr const char* kPassId = menus_testing::kSamplePassId;
  static json State(int tier, int experience) { return menus_testing::BattlepassState(tier, experience); }
  static json Update(const json& state) { return menus_testing::BattlepassUpdate(state); }

  // The two constructors exclude each other through their constraints. Alone, the fixture takes
  // the content folder here, so the copy is made while the first test object is built; on the
  // menus StartWithQuests sets the folder through SetRoot instead.
  QuestsPopupOn() requires kAlone : Fixture(Content()) {}
  QuestsPopupOn() requires(!kAlone) = default;

  // Each test starts the popup with its own player (StartWithQuests).
  void SetUp() override {
    // Alone, the base's SetUp is put off until StartWithQuests has registered the popups and
    // shaped the player. A test of the lone popup therefore has to call StartWithQuests before
    // anything that needs the running engine.
    if constexpr (!kAlone) Fixture::SetUp();
  }

  // A copy of the content in the temporary directory for the process's
  // tests; it goes with the process (ctest runs one process per test).
  struct ContentCopy {
    std::filesystem::path path;
    // The error_code overload keeps a failed removal from throwing, since an exception leaving a
    // destructor would end the process.
    ~ContentCopy() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  // The content with the tests' own quests beside the sample ones: journey
  // quests of 10 and 2, battle pass quests of 10 (one requiring another),
  // forty more battle pass quests.
  static std::filesystem::path Content() {
    // A local static, so the folder is made on the first call and later calls return the same
    // path. The lambda's path initialises the struct in place; a temporary ContentCopy would
    // delete the folder when it went away.
    static const ContentCopy folder{[] {
      const std::filesystem::path made =
          std::filesystem::temp_directory_path() / ("skarnhold_quests_" + std::to_string(::getpid()));
      // A folder left by an ended process with the same id would make the copy below fail, because
      // std::filesystem::copy without an overwrite option reports files that already exist as
      // errors.
      std::filesystem::remove_all(made);
      std::filesystem::copy(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets", made,
                            std::filesystem::copy_options::recursive);
      json assets = json::array();
      // Appends one QuestDef asset to `assets`. Without `required` the two requirement fields are
      // left out altogether, not written as false or null.
      const auto quest = [&assets](const std::string& id, int category, int amount, const char* required = nullptr) {
        // nlohmann::json reads a brace list as an object when all its elements are pairs starting
        // with a string, and as an array otherwise. The extra braces around the reward row and
        // around its item thus make one-element arrays; dropping a pair would turn the array into
        // an object.
        json data = {
            {"m_Id", id},
            {"m_NameTID", ""},
            {"m_DescriptionTID", "Quest " + id},
            {"m_Category", category},
            {"m_Amount", amount},
            {"m_XpGranted", 50},
            {"m_RewardsPerElo",
             {{{"m_ELO", 0}, {"m_Items", {{{"m_ItemId", nullptr}, {"m_ItemAmount", 100}, {"m_ItemType", 3}}}}}}}};
        if (required != nullptr) {
          data["m_RequiresQuest"] = true;
          data["m_RequiredQuest"] = required;
        }
        assets.push_back(
            {{"address", "Test quest " + id}, {"type", "QuestDef"}, {"labels", {"quest"}}, {"data", data}});
      };
      quest("journey_a", 3, 10);
      quest("journey_b", 3, 2);
      quest("pass_first", 1, 10);
      // The one quest with a requirement: it stays off the list until pass_first has been claimed.
      quest("pass_after", 1, 10, "pass_first");
      quest("pass_done", 1, 10);
      quest("pass_new", 1, 10);
      quest("end_five", 0, 5);
      // Gives pass_0 to pass_39, the ids the "forty rows" purchase case opens together to reach
      // the limit of 40.
      for (int i = 0; i < 40; ++i) quest("pass_" + std::to_string(i), 1, 10);
      // The economy folder comes with the copied assets, as ofstream creates no directories. The
      // stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before anything can load it.
      std::ofstream(made / "content" / "economy" / "test_quests.json") << json{{"assets", assets}}.dump();
      return made;
    }()};
    return folder.path;
  }
  // A quest list in the backend's shape. `progress` maps a quest id to its count, where -1 marks a
  // claimed quest. `completed` is a number of its own and is not derived from the -1 entries, so a
  // test can let the two differ.
  static json Quests(const json& progress, int completed = 0, std::int64_t rerollTime = 0) {
    return {{"m_QuestsCompleted", completed}, {"m_RerollTime", rerollTime}, {"m_Quests", progress}};
  }
  // Signed in with these quest lists and a state of the sample pass whose
  // battle pass quests are `passQuests`.
  void StartWithQuests(const json& daily, const json& weekly, const json& journey,
                       const json& passQuests = json::object(), int hardCurrency = 100, int purchases = 0,
                       const char* purchaseDay = kToday) {
    // The purchase count and its day belong to the pass state, while the daily, weekly and journey
    // lists belong to the player, so the battle pass quests are set here and the others below.
    json state = State(0, 0);
    state["m_QuestData"] = Quests(passQuests);
    state["m_DailyQuestPurchaseAmount"] = purchases;
    state["m_LastQuestPurchaseDay"] = purchaseDay;
    this->backend_.Always("GET", "battlepass/current", ScriptedReply::Success(local_backend::SampleBattlePass()));
    json player;
    if constexpr (kAlone) {
      player = {{"m_Name", "Brannoc"}, {"m_SoftCurrency", 1250}, {"m_ELO", 120}, {"m_MaxELO", 150}};
    } else {
      player = this->Completed();
    }
    player["m_HardCurrency"] = hardCurrency;
    // Keyed by the same id that m_CurrentBattlePassId gets further down; GetCurrentBattlePassState
    // in the tests depends on the two agreeing.
    player["m_BattlepassStates"] = {{kPassId, state}};
    player["m_QuestData"] = daily;
    player["m_WeeklyQuestData"] = weekly;
    player["m_AchievementsQuestData"] = journey;
    if constexpr (kAlone) {
      // The fixture's popups, banner, server data and session; no flights:
      // the popup alone flies no currency.
      engine::Engine& engine = this->harness_.GetEngine();
      // The struct is local to this function but the layout is built later, when the popup is
      // first needed, so the builder lambda below captures it by value. The objects its pointers
      // name have to outlive the popup.
      PopupQuestsServices services;
      services.m_Popups = &this->Popups();
      services.m_Shell = &MenusShellSlot(engine);
      services.m_Refresh = &MenusRefreshSlot(engine);
      services.m_ServerData = this->serverData_;
      services.m_Rows.m_Popups = services.m_Popups;
      services.m_Rows.m_ServerData = services.m_ServerData;
      services.m_Rows.m_Home = &engine.Facility<HomeProgress>();
      services.m_Rows.m_PlayerServices = &Model::PlayerServicesSlot(engine);
      this->AddPopup(ui::PopupKind::QUESTS,
                     [services](engine::Object& root) { BuildQuestsPopupLayout(root, services); }, {.stacking = 280});
      this->AddConfirmationPopup();
      this->UseMenusBanner();
      this->UseInputGate();
      this->UseServerClock();
      this->UseSessionRoutes();
      // A failed ASSERT returns from this function alone, not from the test. Callers therefore
      // wrap the call in ASSERT_NO_FATAL_FAILURE, and started_ stays false when the start breaks
      // off here.
      ASSERT_TRUE(this->ShapePlayer(player));
      // As the log-in's server data refresh fetches the active pass and
      // starts it.
      const Model::Json::ReadResult<Model::QXBattlePassData> pass =
          Model::Json::Read<Model::QXBattlePassData>(local_backend::SampleBattlePass().dump());
      // Has to come before the dereference of pass.value below; on a parse failure it also prints
      // the reader's error.
      ASSERT_TRUE(pass.value) << pass.error;
      this->serverData_->m_BattlepassData = std::make_shared<Model::QXBattlePassData>(*pass.value);
      this->player_->m_CurrentBattlePassId = kPassId;
      // The base's postponed SetUp, run once popups, player and active pass are in place.
      ASSERT_NO_FATAL_FAILURE(Fixture::SetUp());
      // Gives the client the day that a list's m_RerollTime is compared with: a list whose time
      // equals kServerDay has used its reroll, one with 0 has not.
      ASSERT_TRUE(this->MergeServerConfig({{"m_CurrentDay", kServerDay}}));
      started_ = true;
    } else {
      // The log-in claims the completed task quests in bulk; unless a test
      // asks for the player store's answer, this backend leaves the lists
      // as they are.
      if (keepListsAtLogIn_) {
        // Sends back the very lists the player starts with and no rewards, so a completed quest in
        // a test's data is still unclaimed when the test body begins.
        this->backend_.Always(
            "POST", "quests/claim",
            ScriptedReply::Success({{"questData", daily}, {"weeklyQuestData", weekly}, {"rewards", json::array()}}));
      }
      ASSERT_TRUE(this->routes_.SetServerConfigField("m_CurrentDay", kServerDay));
      // The menus' counterpart of the constructor argument. It has to precede StartOnMenus, or the
      // menus would load without the tests' own quests.
      this->harness_->template Facility<engine::Assets>().SetRoot(Content());
      this->StartOnMenus(player);
      started_ = this->root_ != nullptr;
    }
  }
  // Read inside StartWithQuests, so a test has to change it before that call. It has no effect on
  // the popup alone.
  bool keepListsAtLogIn_ = true;
  // Lets a test that loops over cases start the fixture in its first round and merely alter the
  // player's data in the later ones.
  bool started_ = false;
  std::vector<std::string> Banners() { return menus_testing::BannerTexts(this->driver_); }
  bool Journalled(const std::string& channel, const std::string& text) {
    return menus_testing::Journalled(this->driver_, channel, text);
  }
  bool InputBlocked() {
    // The `template` keyword is required because harness_ comes from a base that depends on the
    // template parameter; without it the `<` would be read as a comparison.
    return engine::testing::The(this->harness_->template FindFirst<shell::InputManager>()).IsInputBlocked();
  }
  // Frames until the answer of the backend's request to `route` has come
  // back and input is free again.
  bool Answered(const std::string& route, std::size_t count = 1) {
    // `count` is the total number of requests to the route so far, not the number of new ones. A
    // test that sends a second request has to pass 2, as 1 would already be met by the first and
    // the wait could end before the new answer.
    return this->Until([&] { return this->backend_.RequestsTo(route).size() >= count && !InputBlocked(); });
  }
  // `achievements` chooses the popup's mode, true for the journey and false for the tasks and the
  // battle pass. The two frames let the popup come up before a test reads it.
  void Show(bool achievements = false) {
    this->Popups().template Show<ui::QuestsSetup>(ui::PopupKind::QUESTS, achievements);
    this->harness_.Step(2);
  }
  // Looks the popup up anew on each call. Tests close and show it again in between, so they should
  // call this again and not hold on to the reference.
  PopupQuestsHandler& Popup() {
    engine::Object& popup = engine::testing::The(this->Popups().GetPopupByType(ui::PopupKind::QUESTS));
    return engine::testing::The(popup.template Get<PopupQuestsHandler>());
  }
  QuestEntryHandler& Slot(bool weekly, int index) {
    // `at` throws on an index past the slots, so a wrong index fails the test instead of reading
    // beyond the container.
    auto& slots = weekly ? Popup().m_WeeklyEntries : Popup().m_DailyEntries;
    return engine::testing::The(slots.at(static_cast<std::size_t>(index)).Get(), "the slot");
  }
  std::vector<std::string> ListedIds(const std::vector<engine::Ref<QuestEntryHandler>>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) {
      const QuestEntryHandler* entry = row.Get();
      // A dead reference is listed as "-" and a row without a quest as "?". Both keep their place
      // in the result, so an unexpected row shows up in the comparison instead of vanishing from
      // it.
      ids.push_back(entry != nullptr ? entry->QuestId().value_or("?") : "-");
    }
    return ids;
  }
  // For parts directly under the slot, such as the press area. Parts of the quest's content lie
  // one level deeper, under "Quest", and go through Row.
  static std::string In(const std::string& slot, const char* part) { return slot + "/" + part; }
  // A part of a row's quest content.
  static std::string Row(const std::string& slot, const std::string& part) { return slot + "/Quest/" + part; }
  static std::string Progress(const std::string& slot) { return Row(slot, std::string(C::kMain) + "/" + C::kProgress); }
  static std::string RerollButton(const std::string& slot) {
    return Row(slot, std::string(C::kReroll) + "/" + C::kRerollButton);
  }
};

using QuestsPopup = QuestsPopupOn<menus_testing::PopupFixture>;
using QuestsPopupOnTheMenus = QuestsPopupOn<menus_testing::BattlepassFixture>;

TEST_F(QuestsPopup, TaskQuestsFillTheSlotsInOrderAndAClaimedSlotEmpties) {
  // Of these five entries three get a filled slot: quest_0005 is at -1 and so already claimed, and
  // quest_q6 has no definition to show.
  ASSERT_NO_FATAL_FAILURE(StartWithQuests(
      Quests({{"quest_0001", 3}, {"quest_0002", 1500}, {"quest_0003", 7}, {"quest_0005", -1}, {"quest_q6", 1}}, 2),
      Quests(json::object()), json::object()));
  Show();
  // Four open quests (quest_q6 has no definition and gives an empty slot).
  const std::vector<std::string> expected = {"quest_0001", "quest_0002", "quest_0003"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(driver_.Shown(QuestSlotName(false, i)));
    EXPECT_EQ(Slot(false, i).QuestId().value_or(""), expected[static_cast<std::size_t>(i)]);
  }
  for (int i = 3; i < PopupQuestsHandler::kTaskSlots; ++i) EXPECT_FALSE(driver_.Shown(QuestSlotName(false, i))) << i;
  // The 2 is the list's own completed number. Counting claimed entries would give 1, since
  // quest_0005 is the one entry at -1.
  EXPECT_EQ(driver_.Text(C::kDailyCounter), "<sprite name=condition_icon> 2/6");
  EXPECT_FALSE(driver_.Shown(C::kDailyDone));
  EXPECT_TRUE(driver_.Shown(C::kWeeklyDone)) << "no weekly quest open";
  EXPECT_EQ(driver_.Text(Progress(QuestSlotName(false, 0))), "3/20");
  // The label's text can be read even though the part that holds it is hidden: at 1500 of 1500 the
  // row shows its claim part in place of the main part, as the checks around this one confirm.
  EXPECT_EQ(driver_.Text(Progress(QuestSlotName(false, 1))), "1500/1500");
  EXPECT_TRUE(driver_.Shown(Row(QuestSlotName(false, 1), C::kClaim)));
  driver_.Snapshot("quests_popup");
  EXPECT_FALSE(driver_.Shown(Row(QuestSlotName(false, 1), C::kMain)));

  // Slot 1's quest claimed: the slot empties and, with nothing left, stays
  // hidden; the others keep theirs.
  json after = Quests({{"quest_0001", 3}, {"quest_0002", -1}, {"quest_0003", 7}, {"quest_0005", -1}}, 3);
  // Scripted before the tap so that it is ready when the request arrives. The reply carries whole
  // lists, not changes: quest_0002 is at -1 in it and the completed number has gone from 2 to 3.
  backend_.Once("POST", "quests/quest_0002/claim",
                ScriptedReply::Success({{"questData", after},
                                        {"weeklyQuestData", Quests(json::object())},
                                        {"rewards", json::array()},
                                        {"battlepassUpdate", nullptr}}));
  RecordSounds();
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(In(QuestSlotName(false, 1), C::kPress)));
  // The first two conditions already hold before the claim begins, so it is the recorded request
  // that keeps this wait from ending too early.
  ASSERT_TRUE(Until([&] {
    return !Popup().m_ClaimInProcess && !InputBlocked() && !backend_.RequestsTo("quests/quest_0002/claim").empty();
  }));
  harness_.Step(2);
  // The remaining quests do not move up: quest_0003 stays in slot 2 with the hidden slot 1 before
  // it.
  EXPECT_FALSE(driver_.Shown(QuestSlotName(false, 1)));
  EXPECT_EQ(Slot(false, 0).QuestId().value_or(""), "quest_0001");
  EXPECT_EQ(Slot(false, 2).QuestId().value_or(""), "quest_0003");
  EXPECT_EQ(driver_.Text(C::kDailyCounter), "<sprite name=condition_icon> 3/6");
  EXPECT_TRUE(Journalled("audio", "PlaySound CLAIM_QUEST"));
  EXPECT_TRUE(Journalled("http", "POST /api/quests/quest_0002/claim status=200 code=0"));
}

TEST_F(QuestsPopupOnTheMenus, TheLogInsBulkClaimKeepsTheListsAndMarksOnlyTheCompletedQuests) {
  // The local backend's own answer to the bulk claim, as the game backend's.
  keepListsAtLogIn_ = false;
  // One quest is complete, end_five at 5 of 5. pass_new at 3 of 10 and pass_first at 2 of 10 are
  // still open, one in each list, and have to come through the claim unchanged.
  ASSERT_NO_FATAL_FAILURE(
      StartWithQuests(Quests({{"end_five", 5}, {"pass_new", 3}}), Quests({{"pass_first", 2}}), json::object()));
  const Model::PlayerData& player = engine::testing::The(GameUtils::GetPlayerData());
  // The claim's answer handled, however long it takes to come.
  ASSERT_TRUE(Until(
      [&] { return backend_.RequestsTo("quests/claim").size() == 1u && player.m_QuestData.m_QuestsCompleted == 1; }));
  // The ids travel in the query, and the open quests must not be among them.
  EXPECT_EQ(backend_.RequestsTo("quests/claim")[0].target, "/api/quests/claim?questIds=end_five");
  // Copies a list into a sorted map, so the comparisons below do not depend on the order in which
  // the quests are stored.
  const auto listed = [](const Model::QuestData& list) {
    std::map<std::string, int32_t> quests;
    for (const auto& [id, progress] : list.m_Quests) quests[id] = progress;
    return quests;
  };
  EXPECT_EQ(listed(player.m_QuestData), (std::map<std::string, int32_t>{{"end_five", -1}, {"pass_new", 3}}));
  EXPECT_EQ(player.m_QuestData.m_QuestsCompleted, 1);
  EXPECT_EQ(listed(player.m_WeeklyQuestData), (std::map<std::string, int32_t>{{"pass_first", 2}}));
}

TEST_F(QuestsPopup, AProgressAboveTheAmountIsShownAsItIsAndIsClaimable) {
  ASSERT_NO_FATAL_FAILURE(StartWithQuests(Quests({{"quest_0005", 7}}), Quests(json::object()), json::object()));
  Show();
  const std::string slot = QuestSlotName(false, 0);
  // The count is not cut down to the amount of 3, and a quest counts as complete from its amount
  // upwards, not just when the two are equal.
  EXPECT_EQ(driver_.Text(Progress(slot)), "7/3");
  EXPECT_TRUE(Slot(false, 0).IsClaimable());
  EXPECT_TRUE(driver_.Shown(Row(slot, C::kClaim)));
}

TEST_F(QuestsPopup, TheJourneyListsByFallingProgressAndBattlePassQuestsWaitForTheirRequirement) {
  ASSERT_NO_FATAL_FAILURE(StartWithQuests(Quests(json::object()), Quests(json::object()),
                                          {{"journey_a", 3}, {"journey_b", 1}},
                                          {{"pass_first", 4}, {"pass_after", 0}, {"pass_done", -1}}));
  Show();
  // The order goes by the share done, not by the count: journey_b has 1/2 = 0.5 and journey_a 3/10
  // = 0.3, though 3 is the larger count.
  EXPECT_EQ(ListedIds(Popup().m_JourneyEntries), (std::vector<std::string>{"journey_b", "journey_a"}))
      << "1/2 before 3/10";
  // pass_first at 4 of 10 is under way but not claimed, so pass_after is held back. pass_done is
  // at -1 and has left the rows.
  EXPECT_EQ(ListedIds(Popup().m_BattlePassEntries), std::vector<std::string>{"pass_first"})
      << "pass_after waits for pass_first's claim";
  // Unlike the daily counter, this one follows the claimed entries: the state's m_QuestsCompleted
  // is 0, and the 1 stands for pass_done.
  EXPECT_EQ(driver_.Text(C::kBattlePassDone), "Achievements completed 1");

  // The requirement claimed: the quest is listed.
  json state = State(0, 0);
  state["m_QuestData"] = Quests({{"pass_first", -1}, {"pass_after", 0}, {"pass_done", -1}});
  engine::testing::The(GameUtils::GetPlayerData())
      .SetCurrentBattlePassState(Raid::Json::Parse<Model::QXBattlePassState>(state.dump()));
  // The state was exchanged directly in the player's data with no server answer behind it, so the
  // test asks for the rebuilding of the rows itself.
  Popup().SetupBattlePassQuests();
  EXPECT_EQ(ListedIds(Popup().m_BattlePassEntries), std::vector<std::string>{"pass_after"});
}

TEST_F(QuestsPopup, TheModeChoosesTheTabs) {
  ASSERT_NO_FATAL_FAILURE(StartWithQuests(Quests(json::object()), Quests(json::object()), json::object()));
  Show(true);
  EXPECT_TRUE(driver_.Shown(C::kJourney));
  EXPECT_FALSE(driver_.Shown(C::kTasks));
  EXPECT_FALSE(driver_.Shown(C::kBattlePassTab));
  EXPECT_TRUE(driver_.Shown(C::kAchievements));
  // The mode is handed over when the popup is shown, so changing it takes a close and a new Show.
  Popups().ClosePopup(ui::PopupKind::QUESTS);
  harness_.Step();
  Show(false);
  EXPECT_TRUE(driver_.Shown(C::kTasks));
  EXPECT_FALSE(driver_.Shown(C::kJourney));
  EXPECT_TRUE(driver_.Shown(C::kBattlePassTab)) << "a battle pass is active";
  EXPECT_TRUE(driver_.Shown(C::kChallenges));
  EXPECT_FALSE(driver_.Shown(C::kAchievements));
}

TEST_F(QuestsPopup, TheBuyButtonFollowsTheDaysPurchasesTheRowLimitAndThePrice) {
  // An empty `banner` or `popupTitle` means that none may appear. `greyed` is the button's look
  // and not a block on presses: in the greyed cases the tap still has to bring the banner or the
  // popup that gives the reason.
  struct Case {
    const char* name;
    int hardCurrency;
    int purchases;
    const char* day;
    int passQuests;
    bool greyed;
    std::string banner;
    std::string popupTitle;
  };
  // Each row breaks a different rule. The count of 5 blocks when its day is today but not when it
  // is yesterday's, forty open quests block by the row limit, and 10 crystals fall short of the
  // price, which is 20 as the next test's fall from 100 to 80 shows.
  const Case cases[] = {
      {"five bought today", 100, 5, kToday, 0, true, "You have bought every extra quest for today.", ""},
      {"five bought on an earlier day", 100, 5, kYesterday, 0, false, "", "BUY QUEST"},
      {"forty rows", 100, 1, kToday, 40, true, "You can hold at most 40 pass quests.", ""},
      {"too few crystals", 10, 0, kToday, 0, true, "", "NOT ENOUGH ELEMENTAL CRYSTALS."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json passQuests = json::object();
    // Progress 1 of 10 leaves a quest open, so each of them takes up a row.
    for (int i = 0; i < c.passQuests; ++i) passQuests["pass_" + std::to_string(i)] = 1;
    if (!started_) {
      ASSERT_NO_FATAL_FAILURE(StartWithQuests(Quests(json::object()), Quests(json::object()), json::object(),
                                              passQuests, c.hardCurrency, c.purchases, c.day));
    } else {
      // The fixture has registered its popups and session in the first round, so later rounds
      // write the case's values straight into the live player and pass state. Show then reads
      // them, the popup having been closed at the end of the round before.
      Model::PlayerData& player = engine::testing::The(GameUtils::GetPlayerData());
      player.m_HardCurrency = c.hardCurrency;
      Model::QXBattlePassState& state = *player.GetCurrentBattlePassState();
      state.m_DailyQuestPurchaseAmount = c.purchases;
      state.m_LastQuestPurchaseDay = *Model::DateTimeOffset::ParseIso(c.day);
      state.m_QuestData = Raid::Json::Parse<Model::QuestData>(Quests(passQuests).dump());
    }
    Show();
    ASSERT_TRUE(driver_.Tap(C::kBattlePassTab));
    harness_.Step();
    ASSERT_TRUE(driver_.Shown(C::kBuyQuest));
    engine::Object& buy = engine::testing::The(Popup().m_PurchaseQuestButton.Get());
    EXPECT_EQ(engine::testing::The(buy.Get<ui::ButtonVisuals>()).m_ForceNonInteractable, c.greyed);
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(C::kBuyQuest));
    harness_.Step();
    EXPECT_EQ(Banners(), c.banner.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.banner});
    const std::vector<std::string> shown = driver_.PopupsShown();
    if (c.popupTitle.empty()) {
      EXPECT_TRUE(shown.empty());
    } else {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_NE(shown[0].find("title=" + c.popupTitle), std::string::npos) << shown[0];
    }
    // Even in the case that may buy, the tap opens the confirmation and nothing more; the request
    // is sent after "Confirm", which this test does not press.
    EXPECT_TRUE(backend_.RequestsTo("battlepass/current/purchase/quests").empty());
    // Closes the confirmation and the quests popup together, so the next round's Show starts from
    // the altered data and its list of shown popups is not mixed with this one's.
    Popups().CloseAllPopups();
    harness_.Step(2);
  }
}

TEST_F(QuestsPopup, ABoughtQuestCostsItsPriceAndAFailedPurchaseNothing) {
  ASSERT_NO_FATAL_FAILURE(
      StartWithQuests(Quests(json::object()), Quests(json::object()), json::object(), json::object(), 100));
  Show();
  ASSERT_TRUE(driver_.Tap(C::kBattlePassTab));
  harness_.Step();
  struct Case {
    const char* name;
    ScriptedReply reply;
    int hardAfter;
    std::vector<std::string> listed;
  };
  json bought = State(0, 0);
  bought["m_QuestData"] = Quests({{"pass_new", 0}});
  bought["m_DailyQuestPurchaseAmount"] = 1;
  // The order matters, as both cases share one player. The failure has to leave the 100 crystals
  // and the empty list untouched for the success to end at 100 - 20 = 80 with pass_new listed.
  Case cases[] = {{"a failure", ScriptedReply::HttpStatus(500), 100, {}},
                  {"a success", ScriptedReply::Success(Update(bought)), 80, {"pass_new"}}};
  // Running total for Answered, which counts requests since the start: the first round waits for
  // 1, the second for 2.
  std::size_t sent = 0;
  // A non-const reference, because the reply is moved out of the case when it is scripted.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend_.Once("POST", "battlepass/current/purchase/quests", std::move(c.reply));
    ASSERT_TRUE(driver_.Tap(C::kBuyQuest));
    harness_.Step();
    ASSERT_TRUE(driver_.Tap("Confirm"));
    ASSERT_TRUE(Answered("battlepass/current/purchase/quests", ++sent));
    harness_.Step();
    EXPECT_EQ(engine::testing::The(GameUtils::GetPlayerData()).m_HardCurrency, c.hardAfter);
    EXPECT_EQ(ListedIds(Popup().m_BattlePassEntries), c.listed);
    Popups().ClosePopup(ui::PopupKind::CONFIRMATION);
    harness_.Step();
  }
}

TEST_F(QuestsPopup, ARerollOfTheWeekListTodayLeavesTheDailyRerollsOpen) {
  // Both lists begin with a reroll time of 0, so the later difference between them comes from the
  // weekly time alone.
  ASSERT_NO_FATAL_FAILURE(
      StartWithQuests(Quests({{"quest_0001", 3}}, 0, 0), Quests({{"quest_0003", 2}}, 0, 0), json::object()));
  Show();
  // The week's list was rerolled on the server's day.
  engine::testing::The(GameUtils::GetPlayerData()).m_WeeklyQuestData.m_RerollTime = kServerDay;
  // The time was changed behind the open popup's back; closing and showing it again makes the rows
  // read the new value.
  Popups().ClosePopup(ui::PopupKind::QUESTS);
  harness_.Step();
  Show();
  EXPECT_FALSE(driver_.Interactable(RerollButton(QuestSlotName(true, 0))));
  EXPECT_FALSE(driver_.Shown(Row(QuestSlotName(true, 0), C::kReroll)));
  // The used-up reroll is told by the tooltip as well, whose text id changes along with the button
  // being hidden.
  EXPECT_EQ(engine::testing::The(Slot(true, 0).m_RerollTooltip.Get()).m_TidTag, "QUESTS/TID_REROLL_USED");
  EXPECT_TRUE(driver_.Interactable(RerollButton(QuestSlotName(false, 0))));
  EXPECT_EQ(engine::testing::The(Slot(false, 0).m_RerollTooltip.Get()).m_TidTag, "QUESTS/TID_REROLL_TOOLTIP");
}

TEST_F(QuestsPopup, ARerollUsesTheListsRerollOfTheDayAndAFailedOneGivesTheRowBack) {
  ASSERT_NO_FATAL_FAILURE(
      StartWithQuests(Quests({{"quest_0001", 3}, {"quest_0003", 7}}), Quests({{"quest_0002", 10}}), json::object()));
  Show();
  const std::string first = QuestSlotName(false, 0);
  // A failed reroll: the error popup, and the row takes presses again.
  backend_.Once("POST", "quests/quest_0001/reroll", ScriptedReply::HttpStatus(500));
  driver_.Mark();
  // The scripted failure serves this one request. The second tap on the same button finds nothing
  // scripted for its route and gets the backend's own answer.
  ASSERT_TRUE(driver_.Tap(RerollButton(first)));
  ASSERT_TRUE(Until([&] { return !driver_.PopupsShown().empty() && !InputBlocked(); }));
  EXPECT_TRUE(engine::testing::The(Slot(false, 0).m_CanvasGroup.Get()).Interactable());
  EXPECT_EQ(Slot(false, 0).QuestId().value_or(""), "quest_0001");
  Popups().ClosePopup(ui::PopupKind::CONFIRMATION);
  harness_.Step();
  // The backend's own answer: the day's reroll of the daily list is used,
  // the weekly list keeps its own.
  ASSERT_TRUE(driver_.Tap(RerollButton(first)));
  // The 2 includes the failed request. Watching the button of slot 1, which was not rerolled,
  // shows that the reroll belongs to the whole daily list and not to one quest.
  ASSERT_TRUE(Until([&] {
    return backend_.RequestsTo("quests/quest_0001/reroll").size() == 2 && !InputBlocked() &&
           !driver_.Interactable(RerollButton(QuestSlotName(false, 1)));
  }));
  harness_.Step();
  EXPECT_FALSE(driver_.Interactable(RerollButton(first)));
  EXPECT_TRUE(driver_.Interactable(RerollButton(QuestSlotName(true, 0))));
  // The row itself takes presses again although its reroll button is spent, so a quest in it can
  // still be claimed.
  EXPECT_TRUE(engine::testing::The(Slot(false, 0).m_CanvasGroup.Get()).Interactable());
}

TEST_F(QuestsPopup, AJourneyClaimGoesThroughTheAchievementRouteAndCountsTheQuest) {
  ASSERT_NO_FATAL_FAILURE(
      StartWithQuests(Quests(json::object()), Quests(json::object()), {{"journey_a", 3}, {"journey_b", 2}}));
  Show(true);
  // journey_b at 2 of 2 is ahead of journey_a at 3 of 10, which makes it QuestRow0, the row tapped
  // below.
  ASSERT_EQ(ListedIds(Popup().m_JourneyEntries), (std::vector<std::string>{"journey_b", "journey_a"}));
  EXPECT_EQ(driver_.Text(C::kJourneyCounter), "Achievements completed 0");
  ASSERT_TRUE(driver_.Tap(std::string(C::kJourneyList) + "/Content/QuestRow0/" + C::kPress));
  ASSERT_TRUE(Until([&] {
    return !backend_.RequestsTo("quests/achievement/journey_b/claim").empty() && !Popup().m_ClaimInProcess &&
           !InputBlocked();
  }));
  harness_.Step(2);
  EXPECT_EQ(ListedIds(Popup().m_JourneyEntries), std::vector<std::string>{"journey_a"});
  EXPECT_EQ(driver_.Text(C::kJourneyCounter), "Achievements completed 1");
  // A claimed quest leaves the rows but stays in the player's list at -1. Find gives a pointer,
  // checked for null before it is read.
  const int32_t* progress = engine::testing::The(GameUtils::GetPlayerData()).m_AchievementsQuestData.Find("journey_b");
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(*progress, -1);
}

TEST_F(QuestsPopup, AClaimThatGetsNoAnswerKeepsTheRowClaimable) {
  ASSERT_NO_FATAL_FAILURE(StartWithQuests(Quests({{"quest_0005", 3}}), Quests(json::object()), json::object()));
  Show();
  // With the service closed the claim gets no reply at all, as opposed to an error status. The
  // error popup is then the sign that the attempt has ended, which is why the wait below looks for
  // it and not for an answer.
  backend_.Close(local_backend::BackendService::Validator);
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(In(QuestSlotName(false, 0), C::kPress)));
  ASSERT_TRUE(Until([&] { return !driver_.PopupsShown().empty() && !InputBlocked(); }));
  backend_.Reopen(local_backend::BackendService::Validator);
  const std::vector<std::string> shown = driver_.PopupsShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("text=" + GameUtils::GetTranslation("ERROR/TID_CONNECTION_ERROR")), std::string::npos)
      << shown[0];
  EXPECT_TRUE(Slot(false, 0).IsClaimable());
  // If this flag stayed set, the claim would still count as running after the error, although the
  // row is claimable again.
  EXPECT_FALSE(Popup().m_ClaimInProcess);
}

TEST_F(QuestsPopup, AQuestOfACategoryWithoutAClaimEndsAtOnce) {
  // quest_0006 is of both categories, quest_0007 a hero's.
  ASSERT_NO_FATAL_FAILURE(
      StartWithQuests(Quests({{"quest_0006", 15}, {"quest_0007", 25}}), Quests(json::object()), json::object()));
  Show();
  // Marks where the requests of the taps begin, so that earlier traffic from the start is left out
  // of the search below.
  const std::size_t before = backend_.Requests().size();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Slot(false, i).IsClaimable());
    ASSERT_TRUE(driver_.Tap(In(QuestSlotName(false, i), C::kPress)));
    harness_.Step();
    // One frame after the tap, input is free and no claim is running: a claim that has no route to
    // go to must not leave the input gate shut.
    EXPECT_FALSE(InputBlocked());
    EXPECT_FALSE(Popup().m_ClaimInProcess);
  }
  const auto requests = backend_.Requests();
  for (std::size_t i = before; i < requests.size(); ++i) {
    // Other requests may come in meanwhile; it is a route containing "claim" that would be wrong
    // here.
    EXPECT_EQ(requests[i].Route().find("claim"), std::string::npos) << requests[i].Route();
  }
}

TEST_F(QuestsPopupOnTheMenus, TheEndOfMatchRowShowsTheProgressAMatchBrought) {
  ASSERT_NO_FATAL_FAILURE(StartWithQuests(Quests(json::object()), Quests(json::object()), json::object()));
  const QuestDef& quest = engine::testing::The(Model::FindQuestDef(std::string("end_five")));
  engine::Object& holder = harness_->CreateObject("Holder");
  fight::EndMatchQuestRow* view =
      fight::PerkWidgetIn<fight::EndMatchQuestRow>(holder, fight::EndMatchTemplates::kQuestRow);
  // The template is asked for as the fight's row type. The cast succeeds only if the object made
  // for it is the menus' own row, which is what their registration is meant to provide.
  auto* row = dynamic_cast<QuestEntryHandler*>(view);
  ASSERT_NE(row, nullptr) << "the menus' row fills the end-of-match template";
  struct Case {
    int progress;
    const char* text;
    float fill;
    bool claimable;
  };
  // Both cases go through the same row, so the second setup has to replace everything the first
  // one left. The fill is the share done: 3 / 5 = 0.6 and 5 / 5 = 1.
  for (const Case& c : {Case{3, "3/5", 0.6f, false}, Case{5, "5/5", 1.0f, true}}) {
    SCOPED_TRACE(c.progress);
    row->SetupEndMatchQuest(quest, c.progress);
    EXPECT_EQ(engine::testing::The(row->m_TextProgressValue.Get()).Text(), c.text);
    EXPECT_FLOAT_EQ(engine::testing::The(row->m_ImageProgressBar.Get()).FillAmount(), c.fill);
    // At 5 of 5 the row reports itself claimable while its claim container stays inactive; the two
    // are separate in the end-of-match setup.
    EXPECT_EQ(row->IsClaimable(), c.claimable);
    EXPECT_FALSE(engine::testing::The(row->m_ContainerClaim.Get()).ActiveSelf()) << "never the claim look";
  }
  EXPECT_NE(row->ProgressBar(), nullptr);
}

TEST(QuestRows, TheRewardRowForAnEloStartsAtRowZeroBelowEveryThreshold) {
  QuestDef quest;
  quest.m_RewardsPerElo = {{2000, {}}, {500, {}}, {1000, {}}};
  quest.m_RewardsPerElo.resize(3);
  // The thresholds are deliberately out of order, so the expected numbers are positions in the
  // list and not ranks by ELO.
  quest.m_RewardsPerElo[0].m_ELO = 2000;
  quest.m_RewardsPerElo[1].m_ELO = 500;
  quest.m_RewardsPerElo[2].m_ELO = 1000;
  struct Case {
    int elo;
    int row;
  };
  // In each case the expected row is the last one in list order whose threshold is not above the
  // elo, or row 0 if there is none. At 999 that is row 1 (500); at 5000 all three thresholds are
  // met and it is row 2 (1000), not row 0 with the highest threshold.
  for (const Case& c : {Case{100, 0}, Case{499, 0}, Case{500, 1}, Case{999, 1}, Case{1000, 2}, Case{5000, 2}}) {
    SCOPED_TRACE(c.elo);
    EXPECT_EQ(QuestEntryHandler::RewardRowForElo(quest, c.elo), c.row);
  }
  // A quest without reward rows gives -1 and not 0, so the result has to be checked before it is
  // used as an index.
  EXPECT_EQ(QuestEntryHandler::RewardRowForElo(QuestDef(), 100), -1);
}

TEST(QuestRows, APassedCountdownReadsZeroSeconds) {
  // A time that has passed is held at zero and not counted below it, and a missing time reads the
  // same, so the text alone does not tell the two apart.
  EXPECT_EQ(PopupQuestsHandler::CountdownText(TolkDate(1000, false)), "<sprite name=clock> 0s");
  EXPECT_EQ(PopupQuestsHandler::CountdownText(std::nullopt), "<sprite name=clock> 0s");
}

}  // namespace
}  // namespace menus
