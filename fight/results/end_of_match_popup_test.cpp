// The end-of-match popups for a signed-in player over real HTTP against the
// local backend: the quest rows, their pages and claims, the rewards,
// the trophy and skull parts of a match between players, the score and gold
// of a raid, and play again.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "account/testing/menus_fixture.h"
#include "backend/scripted_reply.h"
#include "content/defs/quest_def.h"
#include "content/defs/raid_def.h"
#include "content/game_utils/league_utils.h"
#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "fight/controller/match_end_popup.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/results/popup_end_of_match_pve_handler.h"
#include "fight/results/popup_end_of_match_pvp_handler.h"
#include "fight/results/popup_find_match_handler.h"
#include "fight/results/result_popups.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/recording_end_match_widgets.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/backend_manager.h"
#include "net/session/session_managers.h"
#include "shell/scenes/game_scene_manager.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/golden_file.h"

namespace fight {

namespace {

using local_backend::ScriptedReply;
using EndPopup = EndOfMatchControls;
using P = EndOfMatchPvpControls;
using Progress = Raid::OrderedDictionary<std::string, int32_t>;
using Mode = Raid::SimulationType;

// Entries are assigned one by one, so an id given twice keeps its last value.
Progress Quests(std::initializer_list<std::pair<const char*, int>> entries) {
  Progress quests;
  for (const auto& [id, value] : entries) quests[id] = value;
  return quests;
}

// Each test runs against a signed-in player whose popups are already loaded. Show builds a fight
// scene and opens the popup, Finished waits for its sequence, and the test then reads controls
// through At. A test that shows several popups must unload the scene, step the frames and clear
// scene_ before the next one, since Show overwrites these members.
class EndOfMatchPopups : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    StartToLogin([](shell::PersistentManagers& root) { fight::RegisterResultPopups(root.GetObject()); });
    LoadPlayer(Returning());
    // The recording widgets are registered before the popups load, because the tests later look
    // for them inside the loaded layouts.
    fight_testing::RegisterRecordingEndMatchTemplates(harness_.GetEngine());
    ui::PopupsManager& popups = Popups();
    engine::TaskHandle load = engine::StartTask(
        popups, popups.LoadScenePopups(static_cast<int>(shell::GameSceneManager::SCENE::GAMEPLAY), false));
    // A failed assertion here skips the test body but not TearDown, which then runs without any
    // scene.
    ASSERT_TRUE(Until([&] { return load.IsDone(); }));
    Model::PlayerData& player = Player();
    player.m_Name = "Brannoc";
    // Progress before and now are the same, so by default no quest has gained anything. Tests that
    // need rows or claims set both sides themselves.
    player.m_QuestData.m_Quests = Quests({{"quest_0001", 4}});
    player.m_PreviousQuests = player.m_QuestData.m_Quests;
    player.m_WeeklyQuestData.m_Quests = {};
    player.m_PreviousWeeklyQuests = Progress();
    player.m_PreviousBattlePassQuests = Progress();
  }
  void TearDown() override {
    // The pointer is empty when the test has already unloaded its last scene and cleared scene_,
    // or when none was built. The scene goes before the base fixture takes down the engine it
    // lives in.
    if (scene_.game != nullptr) harness_->GetScenes().Unload(*scene_.game->GetObject().GetScene());
    harness_.Step(2);
    MenusFixture::TearDown();
  }

  Model::PlayerData& Player() { return engine::testing::The(GameUtils::GetPlayerData()); }

  // The fight's scene of `mode`, then its popup with the outcome.
  PopupVictoryScreenHandler& Show(Mode mode, Raid::MatchResult result, Model::MatchReward reward = {},
                                  Model::PlayerOutcome outcome = {}) {
    // The stage and round are copied from the fixture's fields, so a test that needs others has to
    // set them before it calls Show.
    scene_ = fight_testing::BuildGameplayScene(harness_.GetEngine(), mode);
    board_ = std::make_shared<Raid::SimBoard>();
    // The simulator and the fixture share this board. A test can still change the round through
    // board_ after the popup has opened, as the raid test does.
    scene_.game->m_Simulator->m_SimBoard = board_;
    board_->m_CurrentStage = stage_;
    board_->m_CurrentRound = round_;
    // Marked before the popup opens, so the lines read later include those it writes while
    // opening.
    driver_.Mark();
    // These three modes use the popup with score and gold. Every other mode, TRAINING_ARENA and
    // TOURNAMENT included, gets the one for matches between players, and the casts in the tests
    // rely on this split.
    const bool pve = mode == Mode::RAID_PVE || mode == Mode::TRAINING || mode == Mode::ENDLESS_PVE;
    auto* popup = dynamic_cast<PopupVictoryScreenHandler*>(fight::ShowMatchEndPopup(
        ui::PopupsManager::Find(harness_.GetEngine()),
        pve ? ui::PopupKind::END_MATCH_PVE : ui::PopupKind::END_MATCH_PVP, outcome, reward, result, mode));
    EXPECT_NE(popup, nullptr);
    // Both popups' layouts load with the fight and share their control
    // names: reads go below the one shown.
    popupObject_ = popup != nullptr ? &popup->GetObject() : nullptr;
    return *popup;
  }

  // Fake seconds of frames.
  void Seconds(float seconds) { harness_.Step(static_cast<int>(seconds / harness_.FrameTime() + 0.5f)); }
  // Until the popup's buttons appear (its sequence ended).
  bool Finished(const PopupVictoryScreenHandler& popup) {
    return Until([&] {
      // A container that is not there counts as unfinished, so the wait goes on instead of reading
      // through a null pointer.
      const engine::Object* buttons = popup.m_ButtonContainer.Get();
      return buttons != nullptr && buttons->ActiveSelf();
    });
  }
  std::vector<std::string> Lines() { return driver_.Lines("fight.results"); }
  std::string LineWith(const std::string& start) {
    for (const std::string& line : Lines()) {
      // Journal lines carry a prefix that ends in "] "; the comparison starts right behind it.
      const std::string text = line.substr(line.find("] ") + 2);
      // Searching backwards from position 0 can only match at the very start, so this is a prefix
      // test. The first matching line wins, and an empty string means there was none, which the
      // test without progress checks for.
      if (text.rfind(start, 0) == 0) return text;
    }
    return {};
  }
  std::vector<std::string> Claims() const {
    std::vector<std::string> claims;
    for (const local_backend::LoggedRequest& request : backend_.Requests()) {
      const std::string route = request.Route();
      // The fragment is found in both claim routes, the one for daily quests and the one for the
      // battle pass. The list covers all requests the backend has logged, not those since the last
      // Mark, so tests with several cases clear the log in between.
      if (route.find("quests/claim") != std::string::npos) claims.push_back(request.method + " " + request.target);
    }
    return claims;
  }

  fight_testing::GameplayScene scene_;
  std::shared_ptr<Raid::SimBoard> board_;
  // Zero for each test, since every test gets a new fixture, but kept from case to case within
  // one.
  int stage_ = 0;
  int round_ = 0;
  engine::Object* popupObject_ = nullptr;

  // The path of the shown popup's control called `name`.
  std::string At(const std::string& name) const {
    // The search starts at the popup that is shown, because both layouts use the same control
    // names and a bare name could lead to the other one. If nothing is found, the name itself is
    // returned.
    const engine::Object* found = popupObject_ != nullptr ? Named(*popupObject_, name) : nullptr;
    return found != nullptr ? ui::kit::PathOf(*found) : name;
  }
  // Goes depth first and starts with the object itself, so the first match in child order wins. It
  // doesn't look at the active state, which lets tests ask about controls that are hidden.
  static const engine::Object* Named(const engine::Object& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      if (const engine::Object* found = Named(object.Child(i), name)) return found;
    }
    return nullptr;
  }
};

TEST_F(EndOfMatchPopups, NoProgressedQuestHidesTheQuestAreaAndClaimsNothing) {
  PopupVictoryScreenHandler& popup = Show(Mode::PVP, Raid::MatchResult::VICTORY);
  ASSERT_TRUE(Finished(popup));
  EXPECT_FALSE(driver_.Shown(At(EndPopup::kQuests)));
  EXPECT_FALSE(driver_.Shown(At(EndPopup::kPageButtons)));
  // A claim could still go out after the buttons have appeared, so the test lets two more seconds
  // pass before it says that there was none.
  Seconds(2.0f);
  EXPECT_TRUE(Claims().empty());
  EXPECT_EQ(LineWith("fight.results: end quests"), "");
}

TEST_F(EndOfMatchPopups, SevenQuestsMakeThreePagesWithTheCompletedOneFirstAndClaimed) {
  Model::PlayerData& player = Player();
  // Only quest_0005 reaches its goal, going from 1 to 3 of 3. The other six gain something but
  // stay short, for example quest_0001 with 5 of 20. With three rows to a page, seven quests need
  // 3 + 3 + 1 rows, hence three pages.
  player.m_PreviousQuests = Quests({{"quest_0001", 0},
                                    {"quest_0002", 0},
                                    {"quest_0003", 0},
                                    {"quest_0005", 1},
                                    {"quest_0006", 0},
                                    {"quest_0007", 0},
                                    {"quest_0008", 0}});
  player.m_QuestData.m_Quests = Quests({{"quest_0001", 5},
                                        {"quest_0002", 10},
                                        {"quest_0003", 20},
                                        {"quest_0005", 3},
                                        {"quest_0006", 1},
                                        {"quest_0007", 2},
                                        {"quest_0008", 4}});
  PopupVictoryScreenHandler& popup = Show(Mode::PVP, Raid::MatchResult::VICTORY);
  ASSERT_TRUE(Finished(popup));
  EXPECT_TRUE(driver_.Shown(At(EndPopup::kQuests)));
  EXPECT_EQ(driver_.Text(At(EndPopup::kPageText)), "1 / 3");
  EXPECT_FALSE(driver_.Shown(At(EndPopup::kPreviousPage)));
  EXPECT_TRUE(driver_.Shown(At(EndPopup::kNextPage)));
  ASSERT_FALSE(popup.m_QuestList.empty());
  EXPECT_EQ(popup.m_QuestList.front().first->m_Id, "quest_0005") << "the completed quest comes first";
  // Behind the completed quest the others keep the order of the list: quest_0001, then quest_0002.
  // Each row tells the progress before and after against the goal.
  EXPECT_EQ(LineWith("fight.results: end quests"),
            "fight.results: end quests page=1/3 rows=quest_0005:1/3->3/3,quest_0001:0/20->5/20,"
            "quest_0002:0/1500->10/1500");
  ASSERT_TRUE(Until([&] { return !Claims().empty(); }));
  // Comparing the full list shows two things at once: the completed quest is claimed, and the six
  // unfinished ones are not.
  EXPECT_EQ(Claims(), (std::vector<std::string>{"POST /api/quests/claim?questIds=quest_0005"}));
  ASSERT_TRUE(driver_.Tap(EndPopup::kNextPage));
  EXPECT_EQ(driver_.Text(At(EndPopup::kPageText)), "2 / 3");
  ASSERT_TRUE(driver_.Tap(EndPopup::kNextPage));
  EXPECT_EQ(driver_.Text(At(EndPopup::kPageText)), "3 / 3");
  EXPECT_FALSE(driver_.Shown(At(EndPopup::kNextPage)));
  EXPECT_TRUE(driver_.Shown(At(EndPopup::kPreviousPage)));
  // The handler holds the same rows for every page, so the count goes by their active state and
  // not by the size of the list.
  int rows = 0;
  for (const auto& row : popup.m_QuestEntries) rows += engine::testing::The(row.Get()).ActiveSelf() ? 1 : 0;
  EXPECT_EQ(rows, 1) << "the last page's one row";
  driver_.Snapshot("end_match_quests");
}

// The popup's journal and the requests it sends, against their record in
// fight/testdata/results/ (SKARNHOLD_UPDATE_GOLDEN=1 writes it anew).
TEST_F(EndOfMatchPopups, TheLinesAndRequestsOfAMatchWithRewardsAndQuestsMatchTheirRecord) {
  Model::PlayerData& player = Player();
  // quest_0001 goes from 19 to its goal of 20 and is claimed, while quest_0002 goes from 3 to 4
  // and only shows progress. Together with the battle-pass quest below, that makes the two claims
  // awaited further down.
  player.m_PreviousQuests = Quests({{"quest_0001", 19}, {"quest_0002", 3}});
  player.m_QuestData.m_Quests = Quests({{"quest_0001", 20}, {"quest_0002", 4}});
  Model::QXBattlePassState state;
  state.m_QuestData.m_Quests = Quests({{"quest_0004", 800}});
  state.m_Experience = {100};
  player.SetCurrentBattlePassState(state);
  player.m_PreviousBattlePassQuests = Quests({{"quest_0004", 700}});
  // Against the snapshot's 100 this is a gain of 12 trophies. The skulls go from 2 to 4, the same
  // step that brings one skull reward in the test of trophies and skulls.
  player.m_ELO = 112;
  home_.snapshot.playerELO = 100;
  home_.snapshot.playerSkulls = 2;
  player.m_SkullData.m_Skulls = 4;
  Model::MatchReward reward;
  reward.m_SoftCurrency = 40;
  Model::PlayerChest chest;
  chest.m_ChestId = "chest_0002";
  reward.m_Chests = std::vector<Model::PlayerChest>{chest};
  // Signing in and loading the player have sent requests of their own, which must not end up in
  // the record.
  backend_.ClearRequests();
  PopupVictoryScreenHandler& popup = Show(Mode::PVP, Raid::MatchResult::VICTORY, reward);
  ASSERT_TRUE(Finished(popup));
  ASSERT_TRUE(Until([&] { return Claims().size() == 2u; }));
  harness_.Step(2);
  std::ostringstream record;
  // The prefix is cut off, so the record holds just the text of each line.
  for (const std::string& line : Lines()) record << line.substr(line.find("] ") + 2) << "\n";
  // The claims go out together: their order is the backend's.
  std::vector<std::string> requests;
  for (const local_backend::LoggedRequest& request : backend_.Requests()) {
    requests.push_back(request.method + " " + request.target + " body=" + request.body);
  }
  std::sort(requests.begin(), requests.end());
  for (const std::string& request : requests) record << request << "\n";
  ui_testing::ExpectGoldenFile("fight/testdata/results/end_of_match_pvp.txt", record.str());
}

TEST_F(EndOfMatchPopups, ADailyTaskAndABattlePassQuestAreClaimedAtTheirOwnEndpoints) {
  Model::PlayerData& player = Player();
  player.m_PreviousQuests = Quests({{"quest_0001", 19}});
  player.m_QuestData.m_Quests = Quests({{"quest_0001", 20}});
  Model::QXBattlePassState state;
  // The goal is crossed in the battle pass's own quest data, from 700 to 800, and the claim has to
  // go to the battle-pass route although the popup lists both kinds of quest together.
  state.m_QuestData.m_Quests = Quests({{"quest_0004", 800}});
  state.m_Experience = {100};
  player.SetCurrentBattlePassState(state);
  player.m_PreviousBattlePassQuests = Quests({{"quest_0004", 700}});
  PopupVictoryScreenHandler& popup = Show(Mode::PVP, Raid::MatchResult::VICTORY);
  ASSERT_TRUE(Finished(popup));
  ASSERT_TRUE(Until([&] { return Claims().size() == 2u; }));
  std::vector<std::string> claims = Claims();
  // The two claims may arrive in either order; sorted, "/api/battlepass" comes before
  // "/api/quests".
  std::sort(claims.begin(), claims.end());
  EXPECT_EQ(claims, (std::vector<std::string>{"POST /api/battlepass/current/quests/claim?questIds=quest_0004",
                                              "POST /api/quests/claim?questIds=quest_0001"}));
}

TEST_F(EndOfMatchPopups, AFailedClaimSaysWhyAndKeepsThePlayersQuests) {
  const struct {
    const char* name;
    bool refused;
    const char* shown;
  } cases[] = {{"a refused connection", true, "ERROR/TID_CONNECTION_ERROR"},
               {"an error code", false, "ERROR/TID_INTERNAL_ERROR"}};
  for (const auto& c : cases) {
    Model::PlayerData& player = Player();
    player.m_PreviousQuests = Quests({{"quest_0005", 2}});
    player.m_QuestData.m_Quests = Quests({{"quest_0005", 3}});
    if (c.refused) {
      // The service is closed before the popup opens, so the claim that the popup sends by itself
      // finds no connection. The other case leaves the connection up and has the next claim
      // answered with an error code.
      backend_.Close(local_backend::BackendService::Validator);
    } else {
      backend_.Once("POST", "quests/claim", ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
    }
    PopupVictoryScreenHandler& popup = Show(Mode::PVP, Raid::MatchResult::VICTORY);
    ASSERT_TRUE(Finished(popup)) << c.name;
    ASSERT_TRUE(Until([&] { return Popups().IsPopupShown(ui::PopupKind::CONFIRMATION); })) << c.name;
    harness_.Step();
    // Collects over all lines, since the message may stand in any of them. The expected text goes
    // through the same translation as the popup's.
    bool said = false;
    for (const std::string& line : driver_.Lines("ui.popups")) {
      said = said || line.find(GameUtils::GetTranslation(c.shown)) != std::string::npos;
    }
    EXPECT_TRUE(said) << c.name;
    // The quest was completed by going from 2 to 3. A claim that failed must leave that 3 in
    // place.
    EXPECT_EQ(Player().m_QuestData.m_Quests.At("quest_0005"), 3) << c.name << ": the player's data keeps its state";
    if (c.refused) {
      // The next case needs a working connection: its failure has to come from the scripted reply
      // alone.
      ASSERT_TRUE(backend_.Reopen(local_backend::BackendService::Validator));
    }
    // The error message lies over the end popup, so both are closed before the scene goes.
    // Clearing scene_ at the end keeps TearDown from unloading the same scene twice.
    Popups().CloseAllPopups();
    harness_->GetScenes().Unload(*scene_.game->GetObject().GetScene());
    harness_.Step(2);
    scene_ = {};
  }
}

TEST_F(EndOfMatchPopups, TheRewardsTrophiesAndSkullsOfAMatchBetweenPlayers) {
  // trophiesBefore is an offset from the player's present trophies: with 12, the snapshot is 12
  // higher than now and the popup shows -12. The skull numbers are absolute counts, so 7 and 15
  // mean a gain of 8, which brings two reveals.
  const struct {
    const char* name;
    int trophiesBefore;
    int skullsBefore;
    int skullsNow;
    int softCurrency;
    const char* delta;
    int reveals;
    bool runestones;
  } cases[] = {
      {"trophies lost, a skull reward", 12, 2, 4, 0, "-12<sprite name=trophy_icon>", 1, false},
      {"no change, two skull rewards", 0, 7, 15, 40, "+0<sprite name=trophy_icon>", 2, true},
      {"no skull gained", 0, 5, 5, 0, "+0<sprite name=trophy_icon>", 0, false},
  };
  for (const auto& c : cases) {
    Model::PlayerData& player = Player();
    home_.snapshot.playerELO = player.m_ELO + c.trophiesBefore;
    home_.snapshot.playerSkulls = c.skullsBefore;
    player.m_SkullData.m_Skulls = c.skullsNow;
    Model::MatchReward reward;
    reward.m_SoftCurrency = c.softCurrency;
    Model::PlayerChest chest;
    chest.m_ChestId = "chest_0002";
    reward.m_Chests = std::vector<Model::PlayerChest>{chest};
    // The home screen's record of flights is kept between cases, so without this an earlier 40
    // runestones would count for the next case too.
    home_.flights.clear();
    auto& popup = static_cast<PopupEndOfMatchPVPHandler&>(Show(Mode::PVP, Raid::MatchResult::DEFEAT, reward));
    ASSERT_TRUE(Finished(popup)) << c.name;
    // Holds for all three cases, also for the one without runestones or skulls, because each
    // reward carries a chest.
    EXPECT_TRUE(popup.m_HasReward) << c.name;
    EXPECT_EQ(driver_.Text(At(EndPopup::kName)), "Brannoc") << c.name;
    const std::vector<std::string> shown = driver_.PopupsShown();
    ASSERT_FALSE(shown.empty()) << c.name;
    const auto t = [](const char* id) { return GameUtils::GetTranslation(id); };
    // The first popup reported since the mark is the end popup itself. Its line names the title,
    // the player and the three buttons in the order in which the layout adds them.
    EXPECT_NE(shown.front().find("show END_MATCH_PVP title=" + t("GAMEPLAY/TID_DEFEAT") +
                                 " text=Brannoc buttons=" + t("PROFILE/TID_BUTTON_QUESTS") + "," +
                                 t("MISC/TID_BUTTON_CLOSE") + "," + t("POPUPS/TID_PLAY_AGAIN")),
              std::string::npos)
        << shown.front();
    EXPECT_EQ(driver_.Text(At(P::kTrophiesDelta)), c.delta) << c.name;
    EXPECT_EQ(popup.m_ChestReveals, c.reveals) << c.name;
    EXPECT_EQ(driver_.Shown(At(EndPopup::kChest)), c.reveals > 0)
        << c.name << ": the chest shows once a skull reward came";
    EXPECT_EQ(driver_.Shown(At(EndPopup::kRunestones)), c.runestones) << c.name;
    EXPECT_EQ(home_.flights[ui::HomeFlight::RUNESTONES], c.softCurrency) << c.name;
    // The table has just two trophy results, a loss of 12 and no change, so the expected text
    // needs no general formatting.
    EXPECT_EQ(LineWith("fight.results: end result"),
              std::string("fight.results: end result=DEFEAT trophies=") + (c.trophiesBefore > 0 ? "-12" : "+0") +
                  " skulls=" + std::to_string(c.skullsBefore) + "->" + std::to_string(c.skullsNow))
        << c.name;
    if (c.reveals == 2) driver_.Snapshot("end_match_pvp");
    ASSERT_TRUE(driver_.Tap(EndPopup::kClose)) << c.name;
    EXPECT_FALSE(popup.m_IsShowing) << c.name;
    harness_->GetScenes().Unload(*scene_.game->GetObject().GetScene());
    harness_.Step(2);
    scene_ = {};
  }
}

// Data this client cannot show: a chest without a definition, a quest of
// the snapshots no current list holds, battle-pass snapshots without a
// current battle pass.
TEST_F(EndOfMatchPopups, WhatTheClientHasNoDataForShowsNothingAndClaimsNothing) {
  for (const Mode mode : {Mode::PVP, Mode::RAID_PVE}) {
    const std::string name = mode == Mode::PVP ? "between players" : "a raid";
    Model::PlayerData& player = Player();
    // quest_0001 stands at 4 on both sides and gains nothing. quest_0077 is known to the earlier
    // snapshot but missing from the current list, and must be passed over instead of being shown
    // or claimed.
    player.m_PreviousQuests = Quests({{"quest_0001", 4}, {"quest_0077", 0}});
    player.m_QuestData.m_Quests = Quests({{"quest_0001", 4}});
    // The battle pass is taken away while its earlier quests stay, so the popup has a snapshot
    // with nothing to compare it to.
    player.m_BattlepassStates.reset();
    player.m_PreviousBattlePassQuests = Quests({{"quest_0004", 700}});
    home_.snapshot.playerSkulls = 2;
    player.m_SkullData.m_Skulls = 4;
    Model::MatchReward reward;
    Model::PlayerChest chest;
    chest.m_ChestId = "chest_9999";
    reward.m_Chests = std::vector<Model::PlayerChest>{chest};
    backend_.ClearRequests();
    // The journal counts from the start of the test, so the number is taken before the popup opens
    // and compared with one more afterwards. This also rules out a second warning when the skull
    // reward comes.
    const std::size_t warned = harness_.GetJournal().Count("fight.results", "no chest definition, no chest shown");
    PopupVictoryScreenHandler& popup = Show(mode, Raid::MatchResult::VICTORY, reward);
    ASSERT_TRUE(Finished(popup)) << name;
    Seconds(2.0f);
    EXPECT_FALSE(driver_.Shown(At(EndPopup::kChest))) << name << ": no chest, also after a skull reward";
    if (mode == Mode::PVP) {
      // The skull reward is still counted as a reveal, from 2 to 4 skulls, even though there is no
      // chest to show for it.
      EXPECT_EQ(static_cast<PopupEndOfMatchPVPHandler&>(popup).m_ChestReveals, 1) << name;
    }
    EXPECT_FALSE(driver_.Shown(At(EndPopup::kQuests))) << name << ": nothing gained";
    EXPECT_TRUE(Claims().empty()) << name;
    EXPECT_EQ(harness_.GetJournal().Count("fight.results", "no chest definition, no chest shown"), warned + 1) << name;
    ASSERT_TRUE(driver_.Tap(EndPopup::kClose)) << name;
    harness_->GetScenes().Unload(*scene_.game->GetObject().GetScene());
    harness_.Step(2);
    scene_ = {};
  }
}

// The trophy bar shows the next arena's rewards from the last arena (the
// first before the home screen placed the player), or the top league's
// chest once the season's best reached it.
TEST_F(EndOfMatchPopups, TheTrophyBarFollowsTheSeasonsBestAndTheLastArena) {
  // The limit is read from the game's own function, so the cases stay right when the content
  // changes. One below it still shows an arena, and the exact value already counts as reached.
  const int quillmar = GameUtils::GetQuillmarLeagueElo();
  const struct {
    int seasonBest;
    int lastArena;
    const char* call;
  } cases[] = {{quillmar - 1, -1, "bar 0"}, {quillmar - 1, 2, "bar 2"}, {quillmar, 2, "quillmar"}};
  for (const auto& c : cases) {
    home_.snapshot.playerSeasonalMaxELO = c.seasonBest;
    home_.snapshot.indexOfLastArena = c.lastArena;
    auto& popup = static_cast<PopupEndOfMatchPVPHandler&>(Show(Mode::PVP, Raid::MatchResult::VICTORY));
    ASSERT_TRUE(Finished(popup)) << c.call;
    // The argument true is there to find the bar even if it is inactive at that moment.
    auto* bar =
        engine::testing::The(popup.m_TrophiesProgressBar.Get()).GetInChildren<fight_testing::RecordingTrophyBar>(true);
    ASSERT_NE(bar, nullptr) << c.call;
    ASSERT_FALSE(bar->calls.empty()) << c.call;
    EXPECT_EQ(bar->calls.back(), c.call);
    // The popup stays loaded between cases and so does its bar. Emptying the list makes sure that
    // the next case reads a call of its own.
    bar->calls.clear();
    ASSERT_TRUE(driver_.Tap(EndPopup::kClose)) << c.call;
    harness_->GetScenes().Unload(*scene_.game->GetObject().GetScene());
    harness_.Step(2);
    scene_ = {};
  }
}

TEST_F(EndOfMatchPopups, TheTutorialsLastFightShowsItsBlockUntilTheClose) {
  auto& popup = static_cast<PopupEndOfMatchPVPHandler&>(Show(Mode::PVP, Raid::MatchResult::VICTORY));
  // Set after the popup has opened and before its sequence ends, which is early enough because the
  // block is shown by the sequence.
  popup.m_Tutorial = true;
  ASSERT_TRUE(Finished(popup));
  EXPECT_TRUE(driver_.Shown(At(P::kTutorialRan)));
  EXPECT_TRUE(driver_.Shown(At(P::kSkullHighlight)));
  ASSERT_TRUE(driver_.Tap(EndPopup::kClose));
  // Reads the block's own flag. After the close the popup is hidden, so asking whether the block
  // can be seen would give false even if it had been left on.
  EXPECT_FALSE(engine::testing::The(popup.m_TutorialRanContainer.Get()).ActiveSelf());
  EXPECT_FALSE(popup.m_Tutorial);
}

TEST_F(EndOfMatchPopups, TheTrophyAndSkullAreasByTheKindOfMatch) {
  net::BackendManager& backend = engine::testing::The(net::CurrentBackendManager());
  auto entrant = std::make_shared<Model::TournamentPlayer>();
  // With 100 in the snapshot, 130 gives the tournament's +30. The value comes from the backend
  // manager's entrant and not from the player's own trophies.
  entrant->m_ELO = 130;
  backend.m_TournamentPlayer = entrant;
  home_.snapshot.tournamentELO = 100;
  const struct {
    const char* name;
    Mode mode;
    bool progress;
    bool skulls;
    const char* tournamentDelta;
  } cases[] = {
      {"a ranked match", Mode::PVP, true, true, nullptr},
      {"a tournament", Mode::TOURNAMENT, false, false, "+30<sprite name=trophy_event_icon>"},
      {"a training arena", Mode::TRAINING_ARENA, true, true, nullptr},
  };
  for (const auto& c : cases) {
    PopupVictoryScreenHandler& popup = Show(c.mode, Raid::MatchResult::VICTORY);
    ASSERT_TRUE(Finished(popup)) << c.name;
    EXPECT_EQ(driver_.Shown(At(P::kProgress)), c.progress) << c.name;
    EXPECT_EQ(driver_.Shown(At(P::kSkulls)), c.skulls) << c.name;
    EXPECT_EQ(driver_.Shown(At(P::kTournamentDelta)), c.tournamentDelta != nullptr) << c.name;
    if (c.tournamentDelta != nullptr) {
      EXPECT_EQ(driver_.Text(At(P::kTournamentDelta)), c.tournamentDelta) << c.name;
    }
    ASSERT_TRUE(driver_.Tap(EndPopup::kClose)) << c.name;
    harness_->GetScenes().Unload(*scene_.game->GetObject().GetScene());
    harness_.Step(2);
    scene_ = {};
  }
  // The manager isn't part of the scenes unloaded above, so the entrant is removed separately.
  backend.m_TournamentPlayer.reset();
}

// The badge is set up with the current streak as the popup opens, hidden
// meanwhile, and shown by the reveal only for a streak above 0.
TEST_F(EndOfMatchPopups, TheWinStreakBadgeShowsOnlyARunningStreak) {
  const struct {
    const char* name;
    Mode mode;
    int seasonStreak;
    int overallStreak;
    bool shown;
  } cases[] = {
      {"no streak", Mode::PVP, 0, 0, false},
      {"a streak of this season", Mode::PVP, 2, 0, true},
      {"a tournament with a streak", Mode::TOURNAMENT, 0, 4, true},
  };
  for (const auto& c : cases) {
    Model::PlayerData& player = Player();
    player.m_StatsSeason.m_WinStreak = c.seasonStreak;
    player.m_Stats.m_WinStreak = c.overallStreak;
    auto& popup = static_cast<PopupEndOfMatchPVPHandler&>(Show(c.mode, Raid::MatchResult::VICTORY));
    engine::Object& block = engine::testing::The(popup.m_WinStreakContainer.Get());
    auto* badge = block.GetInChildren<fight_testing::RecordingWinStreak>(true);
    ASSERT_NE(badge, nullptr) << c.name;
    // Read before the sequence runs, so this covers just the setup at opening. The recorded mode
    // is PVP in all three cases, the tournament included.
    EXPECT_EQ(badge->currentCalls, (std::vector<std::pair<Mode, bool>>{{Mode::PVP, false}})) << c.name;
    EXPECT_FALSE(block.ActiveSelf()) << c.name << ": hidden until the reveal";
    // As a badge does that hid itself for an earlier streak of 0.
    badge->GetObject().SetActive(false);
    ASSERT_TRUE(Finished(popup)) << c.name;
    EXPECT_EQ(driver_.Shown(At(P::kWinStreak)), c.shown) << c.name;
    EXPECT_EQ(badge->GetObject().ActiveSelf(), c.shown) << c.name;
    // The sequence is played once in each case, even for a streak of 0 where nothing is visible.
    EXPECT_EQ(badge->sequencesPlayed, 1) << c.name;
    // The popup and its badge stay loaded for the next match.
    badge->currentCalls.clear();
    badge->sequencesPlayed = 0;
    ASSERT_TRUE(driver_.Tap(EndPopup::kClose)) << c.name;
    harness_->GetScenes().Unload(*scene_.game->GetObject().GetScene());
    harness_.Step(2);
    scene_ = {};
  }
}

TEST_F(EndOfMatchPopups, ARaidsScoreAndGoldSplitTheBonusForTheRoundsLeft) {
  // Three rounds left bring 2100 score and 3 gold, but only for a victory. A defeat with the same
  // rounds left brings no bonus.
  const struct {
    const char* name;
    Raid::MatchResult result;
    int scoreBonus;
    int goldBonus;
  } cases[] = {{"a victory at stage 13 with 3 rounds left", Raid::MatchResult::VICTORY, 2100, 3},
               {"a defeat", Raid::MatchResult::DEFEAT, 0, 0}};
  for (const auto& c : cases) {
    stage_ = 13;
    home_.snapshot.playerRaidScore = 5000;
    Player().m_RaidProgress.m_Gold = 40;
    Model::PlayerOutcome outcome;
    outcome.m_DeltaScore = 3000;
    outcome.m_DeltaGold = 10;
    auto& popup = static_cast<PopupEndOfMatchPVEHandler&>(Show(Mode::RAID_PVE, c.result, {}, outcome));
    // Rounds left: the match's round limit less the board's round.
    round_ = scene_.game->m_Simulator->Config().m_MaxRounds - 3;
    board_->m_CurrentRound = round_;
    ASSERT_TRUE(Finished(popup)) << c.name;
    EXPECT_EQ(popup.ScoreBonus(), c.scoreBonus) << c.name;
    EXPECT_EQ(popup.GoldBonus(), c.goldBonus) << c.name;
    // The counters count from the snapshot and the gold before the fight to
    // the amounts now, the fight's own gain apart from the bonus.
    const ui::ContainerCurrencyIncreaseHandler& score = engine::testing::The(popup.m_ScoreContainer.Get());
    // The score of 3000 already contains the bonus, so a victory splits it into 900 and 2100, and
    // a defeat leaves it at 3000 and 0. Gold works differently: its 10 stays whole, and the bonus
    // of 3 is counted beside it.
    EXPECT_EQ(score.m_DeltaAmount, 3000 - c.scoreBonus) << c.name;
    EXPECT_EQ(score.m_ExtraAmount, c.scoreBonus) << c.name;
    const ui::ContainerCurrencyIncreaseHandler& gold = engine::testing::The(popup.m_GoldContainer.Get());
    EXPECT_EQ(gold.m_DeltaAmount, 10) << c.name;
    EXPECT_EQ(gold.m_ExtraAmount, c.goldBonus) << c.name;
    // The counters run up over time, so the final amounts are read after four more seconds. The
    // score ends at 5000 + 3000 = 8000 with or without a bonus, and the gold ends at the player's
    // present 40.
    Seconds(4.0f);
    EXPECT_EQ(score.m_CurrentAmount, 5000 + 3000) << c.name;
    EXPECT_EQ(gold.m_CurrentAmount, 40) << c.name << ": the gold now";
    EXPECT_EQ(LineWith("fight.results: end result"),
              std::string("fight.results: end result=") + (c.scoreBonus > 0 ? "VICTORY" : "DEFEAT") +
                  " score=3000 gold=10 bonus=" + std::to_string(c.scoreBonus) + "," + std::to_string(c.goldBonus))
        << c.name;
    EXPECT_TRUE(driver_.Shown(At(EndOfMatchPveControls::kExperience))) << c.name;
    if (c.scoreBonus > 0) driver_.Snapshot("end_match_pve");
    ASSERT_TRUE(driver_.Tap(EndPopup::kClose)) << c.name;
    harness_->GetScenes().Unload(*scene_.game->GetObject().GetScene());
    harness_.Step(2);
    scene_ = {};
  }
}

// Only a raid shows the experience gained and its chest at once; every
// fight against the environment shows the week's raid.
TEST_F(EndOfMatchPopups, ExperienceAndAnOpenChestAreARaidsOnly) {
  using V = EndOfMatchPveControls;
  const struct {
    Mode mode;
    bool raid;
  } cases[] = {{Mode::RAID_PVE, true}, {Mode::TRAINING, false}};
  // Both modes open the same popup with the same reward and 25 experience. What differs on screen
  // must therefore come from the mode alone.
  for (const auto& c : cases) {
    const std::string name = c.raid ? "a raid" : "a training match";
    Model::PlayerOutcome outcome;
    outcome.m_ExperienceGained = 25;
    Model::MatchReward reward;
    Model::PlayerChest chest;
    chest.m_ChestId = "chest_0002";
    reward.m_Chests = std::vector<Model::PlayerChest>{chest};
    // Without this, the raid's 25 experience would still be on record when the training match
    // expects 0.
    home_.flights.clear();
    auto& popup = static_cast<PopupEndOfMatchPVEHandler&>(Show(c.mode, Raid::MatchResult::VICTORY, reward, outcome));
    ASSERT_TRUE(Finished(popup)) << name;
    EXPECT_EQ(driver_.Shown(At(V::kExperience)), c.raid) << name;
    EXPECT_EQ(driver_.Shown(At(EndPopup::kChest)), c.raid) << name;
    if (c.raid) {
      EXPECT_EQ(driver_.Text(At(V::kExperienceDelta)), "+25");
    }
    EXPECT_EQ(home_.flights[ui::HomeFlight::EXPERIENCE], c.raid ? 25 : 0) << name;
    ASSERT_NE(popup.m_Raid, nullptr) << name;
    // The raid is set for the training match as well, so the path can be drawn there although no
    // raid was fought.
    EXPECT_EQ(popup.m_Raid->m_Id, "raid_0001") << name << ": the week's raid";
    ASSERT_TRUE(driver_.Tap(EndPopup::kClose)) << name;
    harness_->GetScenes().Unload(*scene_.game->GetObject().GetScene());
    harness_.Step(2);
    scene_ = {};
  }
}

TEST_F(EndOfMatchPopups, PlayAgainQueuesOrSaysWhyAndClosesOnlyWhenTheSearchFailed) {
  // stays tells whether the end popup is still on screen, and showing is the value of its
  // m_IsShowing. They part when a queue is accepted: the popup is gone, but the flag remains true
  // so that the fight screen doesn't go back. A refused queue turns both to false. An empty queue
  // field leaves the answer to the backend's normal behaviour.
  const struct {
    const char* name;
    bool teamComplete;
    std::optional<ScriptedReply> queue;
    bool searchShown;
    const char* popupShown;
    bool stays;
    bool showing;
    bool cancelled = false;
  } cases[] = {
      {"an incomplete team", false, std::nullopt, false, "CONFIRMATION", true, true},
      {"a penalty", true, ScriptedReply::Penalized(kNowMs + 600'000), false, "PENALIZED", true, true},
      {"a queue accepted", true, std::nullopt, true, "SEARCHING_MATCH", false, true},
      {"a queue refused", true, ScriptedReply::HttpStatus(500), false, "", false, false},
      // Last: its way back loads the menus.
      {"a queue accepted, then cancelled", true, std::nullopt, true, "SEARCHING_MATCH", false, true, true},
  };
  // Copied before the loop, because the first case overwrites the player's team and later ones
  // need it back.
  const std::optional<std::vector<std::string>> team = Player().m_HeroTeam;
  for (const auto& c : cases) {
    // A hero the content does not hold leaves its skill slots empty.
    Player().m_HeroTeam = c.teamComplete ? team : std::vector<std::string>{"hero_9999"};
    PopupVictoryScreenHandler& popup = Show(Mode::PVP, Raid::MatchResult::VICTORY);
    // The manager is added to the scene's own object, so each case has a new one that goes away
    // with its scene. The local server is switched off to have the search go through the backend's
    // queue.
    auto& manager = scene_.game->GetObject().Add<MatchManager>(MatchManagerServicesOf(harness_.GetEngine()));
    manager.m_IsUsingLocalServer = false;
    scene_.game->m_MatchManager = &manager;
    ASSERT_TRUE(Finished(popup)) << c.name;
    backend_.ClearRequests();
    if (c.queue) backend_.Once("POST", "matches/queue/PVP", *c.queue);
    // Marked again, so that the end popup's own line is left out and the wait below sees only what
    // play again brings up.
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(EndPopup::kPlayAgain)) << c.name;
    ASSERT_TRUE(Until([&] { return !c.stays || !driver_.PopupsShown().empty(); })) << c.name;
    // The result isn't checked here, since the count further down decides. An incomplete team ends
    // the wait at once, as no request is expected for it.
    Until([&] { return !backend_.RequestsTo("matches/queue/PVP").empty() || !c.teamComplete; });
    // The backend answers in real time: under load its answer can come after
    // the request is seen by more than a few frames.
    Until([&] {
      return Popups().IsPopupShown(ui::PopupKind::END_MATCH_PVP) == c.stays && popup.m_IsShowing == c.showing;
    });
    // A few more frames give a second request or a late change of state the chance to show up
    // before the checks.
    harness_.Step(5);
    EXPECT_EQ(backend_.RequestsTo("matches/queue/PVP").size(), c.teamComplete ? 1u : 0u) << c.name;
    // An empty name stands for a case without a popup to look for, the refused queue.
    if (*c.popupShown != '\0') {
      EXPECT_TRUE(Popups().IsPopupShown(*ui::PopupKindFromName(c.popupShown))) << c.name;
    }
    EXPECT_EQ(Popups().IsPopupShown(ui::PopupKind::END_MATCH_PVP), c.stays) << c.name;
    EXPECT_EQ(popup.m_IsShowing, c.showing) << c.name << ": the fight screen goes back only when false";
    if (c.cancelled) {
      // The player leaves the new search: the fight screen goes back to
      // the menus once the backend confirms.
      const std::size_t menus = harness_.GetJournal().Count("scene", "load MENUS");
      ASSERT_TRUE(driver_.Tap(FindMatchControls::kCancel)) << c.name;
      EXPECT_TRUE(Until([&] { return !backend_.RequestsTo("matches/queue/cancel").empty(); })) << c.name;
      EXPECT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "load MENUS") > menus; })) << c.name;
    } else if (c.searchShown) {
      // The search would otherwise still be open when the scene is unloaded, so it is closed
      // through the manager that holds it.
      EXPECT_NE(manager.m_FindMatchPopup.Get(), nullptr) << c.name;
      manager.CloseSearchPopup();
    }
    Popups().CloseAllPopups();
    harness_->GetScenes().Unload(*scene_.game->GetObject().GetScene());
    harness_.Step(2);
    scene_ = {};
  }
}

}  // namespace

}  // namespace fight
