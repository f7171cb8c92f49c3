/*
 * Checks what the fight controller does when a match is over, from the request it sends to the
 * results panel, the popup and the return to the menus. A test scripts the backend's answer,
 * builds a gameplay scene, fills in the simulator's result and calls OnRaidEnded, then waits for a
 * controller flag or a journal line. The answer must be scripted first, because ending the match
 * starts the request. All cases of a test share one harness and journal, so counts are taken
 * before a match and compared after it, or the journal is cleared in between. Tests that end a
 * match close each case with Leave, which unloads the scene before the next is built. One further
 * test covers the date noted for a first scripted fight.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "account/testing/menus_fixture.h"
#include "backend/scripted_reply.h"
#include "content/lookup/game_data_lookup.h"
#include "core/time/server_now.h"
#include "core/utils/pending_tutorial_date.h"
#include "engine/core/prefs.h"
#include "engine/testing/the.h"
#include "fight/controller/game_manager.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/results/combat_results_layout.h"
#include "fight/results/combat_results_manager.h"
#include "fight/results/popup_end_of_match_pvp_handler.h"
#include "fight/results/popup_victory_screen_handler.h"
#include "fight/results/result_popups.h"
#include "fight/screen/raid_screen_services.h"
#include "fight/testing/gameplay_scene.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "shell/scenes/game_scene_manager.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "ui/popups/popups_manager.h"

namespace {

using Model::AccountFlag;
using Model::Mask;

// The scripted answer and the request look-ups share this path, so both always mean the same call.
constexpr const char* kTutorialFlagRoute = "players/self/accountflag/tutorial";

// Logs a returning player in and scripts the answer to the tutorial flag. OnlineMatchEnd builds on
// it, so that answer is in place there too, next to the rewards each of its tests scripts.
class TutorialMatchEnd : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    StartToLogin();
    LoadPlayer(Returning());
    // The answer stands for every request of a test. Its numbers return in the checks: 3 skulls,
    // 40 trophies and two chests, whose order matters because chest_0040, the last, is expected as
    // the reward shown.
    backend_.Always("PUT", kTutorialFlagRoute,
                    local_backend::ScriptedReply::Success(
                        {{"deltaSkulls", 3},
                         {"deltaElo", 40},
                         {"chests", {{{"m_ChestId", "chest_0002"}}, {{"m_ChestId", "chest_0040"}}}},
                         {"player", nullptr}}));
  }

  // The loaded player at the tutorial step these flags make.
  Model::PlayerData& At(std::int32_t flags) {
    Model::PlayerData& player = *GameUtils::GetPlayerData();
    // The flags are replaced, not added to, so what an earlier case set on the same loaded player
    // is gone.
    player.m_AccountFlags = flags;
    return player;
  }

  // Prints the journal when the tutorial flag was never done, to show where a failed wait got
  // stuck. The controller goes with its scene, so the reference passed in must not be used after
  // this call.
  void Leave(fight::GameManager& game) {
    if (!game.m_TutorialFlagDone) harness_.GetJournal().Print(std::cerr);
    harness_->GetScenes().Unload(*game.GetObject().GetScene());
    harness_.Step(3);
  }

  // A training match ends as the playback reports it; true once the
  // controller is done with it.
  fight::GameManager* EndTraining(bool won, int kills) {
    scene_ = fight_testing::BuildGameplayScene(harness_.GetEngine(), Raid::SimulationType::TRAINING);
    Raid::Simulator& simulator = *scene_.game->m_Simulator;
    // A new board for each match, so the kill count is just the one given here. The controller
    // sends it as the request's skulls: 4 kills give 4.
    simulator.m_SimBoard = std::make_shared<Raid::SimBoard>();
    simulator.m_SimBoard->m_KillCountPlayer1 = kills;
    simulator.m_SimResult.m_EndState = won ? Raid::EndState::VICTORY : Raid::EndState::DEFEAT;
    simulator.m_SimResult.m_LocalSideWon = won;
    // Must come last: ending the match makes the controller act on the board and result set above.
    scene_.game->OnRaidEnded();
    return scene_.game;
  }

  // The fight scene's popups, as its load brings them (the menus' load
  // takes them away).
  void LoadFightPopups() {
    ui::PopupsManager& popups = engine::testing::The(ui::PopupsManager::Find(harness_.GetEngine()));
    engine::TaskHandle load = engine::StartTask(
        popups, popups.LoadScenePopups(static_cast<int>(shell::GameSceneManager::SCENE::GAMEPLAY), false));
    // An ASSERT needs a function returning void and leaves only this helper, not the test that
    // called it.
    ASSERT_TRUE(Until([&] { return load.IsDone(); }));
  }

  // Kept as a member so that tests can still reach the scene's screen after a helper has returned.
  // Each build overwrites it, so its pointers hold for the current case only.
  fight_testing::GameplayScene scene_;
};

TEST_F(TutorialMatchEnd, AWonTutorialReportsItsStepAndSetsTheStepsFlags) {
  using Player = Model::PlayerData;
  const struct {
    const char* name;
    std::int32_t flags;
    std::int64_t sent;
    int elo;
    bool completed;
    // The flag the player must hold afterwards. It matches the one sent except in the last case,
    // where TUTO_05 is sent and TUTOS_COMPLETED is looked for.
    AccountFlag set;
    // Pointers to members let each row name the menu flag its step must raise and the one it must
    // clear; a null `hidden` means there is none to clear.
    bool Player::*shown;
    bool Player::*hidden;
  } cases[] = {
      {"first", 0, Mask(AccountFlag::TUTO_01), 40, false, AccountFlag::TUTO_01,
       &Player::m_ShowTreasureRoomChestTutorial, nullptr},
      {"second", Mask(AccountFlag::TUTO_01), Mask(AccountFlag::TUTO_02), 40, false, AccountFlag::TUTO_02,
       &Player::m_ShowMenusDialogueBeforeFrenzy, nullptr},
      {"third sends the fourth's flag", Mask(AccountFlag::TUTO_01) | Mask(AccountFlag::TUTO_02),
       Mask(AccountFlag::TUTO_04), 40, false, AccountFlag::TUTO_04, &Player::m_ShowMenusDialogueBeforeBoss, nullptr},
      {"fifth ends the before-boss stage",
       Mask(AccountFlag::TUTO_01) | Mask(AccountFlag::TUTO_02) | Mask(AccountFlag::TUTO_03) |
           Mask(AccountFlag::TUTO_04),
       Mask(AccountFlag::TUTO_05), 30, true, AccountFlag::TUTOS_COMPLETED, &Player::m_ShowMenusArenaTutorial,
       &Player::m_ShowMenusDialogueBeforeBoss},
  };
  for (const auto& c : cases) {
    Model::PlayerData& before = At(c.flags);
    // Raised beforehand, so that finding it false afterwards can only come from the step and not
    // from a default.
    if (c.hidden != nullptr) before.*c.hidden = true;
    // Earlier cases sent to the same path, so without this the check for exactly one request would
    // fail from the second case on.
    backend_.ClearRequests();
    fight::GameManager* game = EndTraining(true, 4);
    EXPECT_TRUE(Until([&] { return game->m_TutorialFlagDone; })) << c.name;
    const auto requests = backend_.RequestsTo(kTutorialFlagRoute);
    ASSERT_EQ(requests.size(), 1u) << c.name;
    const nlohmann::json body = nlohmann::json::parse(requests[0].body);
    EXPECT_EQ(body["flag"], c.sent) << c.name;
    // This is the amount the controller sends, 40 or 30 by step; the 40 in the scripted answer is
    // a separate number.
    EXPECT_EQ(body["elo"], c.elo) << c.name;
    EXPECT_EQ(body["tutorialCompleted"], c.completed) << c.name;
    EXPECT_EQ(body["skulls"], 4) << c.name;
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    EXPECT_TRUE(player->GetAccountFlag(c.set)) << c.name;
    EXPECT_TRUE(player->*c.shown) << c.name;
    if (c.hidden != nullptr) {
      EXPECT_FALSE(player->*c.hidden) << c.name;
    }
    // Of the two chests in the answer the controller keeps the last for the popup.
    EXPECT_EQ(game->m_TutorialRewardChestId, "chest_0040") << c.name;
    Leave(*game);
  }
}

TEST_F(TutorialMatchEnd, TheAnswerAddsSkullsTrophiesAndChests) {
  const struct {
    int skulls;
    // From 14 the answer's 3 skulls make 17, but 2 are expected: the count wraps instead of
    // growing on, and the first-skull time stays unset. From 0 the three are simply added and the
    // time gets set.
    int expected;
    bool firstSkullTimeSet;
  } cases[] = {{14, 2, false}, {0, 3, true}};
  for (const auto& c : cases) {
    Model::PlayerData& player = At(0);
    player.m_SkullData.m_Skulls = c.skulls;
    // Cleared so that any time found afterwards was written by this match.
    player.m_SkullData.m_FirstSkullTime = 0;
    player.m_ELO = 100;
    player.m_MaxELO = 120;
    // The player is carried over from case to case and gains two chests each time, so the size is
    // read anew before each match.
    const std::size_t chests = player.m_Chests.size();
    fight::GameManager* game = EndTraining(true, 3);
    ASSERT_TRUE(Until([&] { return game->m_TutorialFlagDone; })) << c.skulls;
    const Model::PlayerData& after = *GameUtils::GetPlayerData();
    EXPECT_EQ(after.m_SkullData.m_Skulls, c.expected) << c.skulls;
    EXPECT_EQ(after.m_SkullData.m_FirstSkullTime != 0, c.firstSkullTimeSet) << c.skulls;
    EXPECT_EQ(after.m_ELO, 140) << c.skulls;
    // The best score rises by the same 40 as the score, from 120 to 160, and isn't merely lifted
    // to the new score of 140.
    EXPECT_EQ(after.m_MaxELO, 160) << c.skulls;
    ASSERT_EQ(after.m_Chests.size(), chests + 2) << c.skulls;
    EXPECT_EQ(after.m_Chests.back().m_ChestId, "chest_0040") << "appended in order";
    Leave(*game);
  }
}

TEST_F(TutorialMatchEnd, ALostOrAfterTheTutorialsMatchSendsNothing) {
  const struct {
    const char* name;
    std::int32_t flags;
    bool won;
  } cases[] = {
      {"lost", 0, false},
      {"won after every tutorial", Mask(AccountFlag::TUTOS_COMPLETED), true},
  };
  for (const auto& c : cases) {
    At(c.flags);
    backend_.ClearRequests();
    fight::GameManager* game = EndTraining(c.won, 2);
    // Checked without waiting: with nothing to send, the controller must be done by the time
    // OnRaidEnded returns.
    EXPECT_TRUE(game->m_TutorialFlagDone) << c.name;
    // Ten frames give a late request the chance to show up before the test claims there was none.
    for (int i = 0; i < 10; ++i) harness_.Step();
    EXPECT_TRUE(backend_.RequestsTo(kTutorialFlagRoute).empty()) << c.name;
    Leave(*game);
  }
}

TEST_F(TutorialMatchEnd, WinningTheFourthTutorialShowsItsEndOfMatchPopupBeforeTheMenus) {
  fight::RegisterResultPopups(root_->GetObject());
  const struct {
    const char* name;
    std::int32_t flags;
    bool popup;
  } cases[] = {
      {"the fourth", Mask(AccountFlag::TUTO_01) | Mask(AccountFlag::TUTO_02) | Mask(AccountFlag::TUTO_03), true},
      {"the second", Mask(AccountFlag::TUTO_01), false},
  };
  for (const auto& c : cases) {
    // Loaded again for each case, since the menus that end a case take the fight's popups away.
    LoadFightPopups();
    At(c.flags);
    const std::size_t menus = harness_.GetJournal().Count("scene", "load MENUS");
    fight::GameManager* game = EndTraining(true, 1);
    ASSERT_TRUE(Until([&] { return game->m_TutorialFlagDone; })) << c.name;
    harness_.Step(3);
    fight::PopupEndOfMatchPVPHandler* popup = harness_->FindFirst<fight::PopupEndOfMatchPVPHandler>();
    if (!c.popup) {
      // Either outcome is fine for the second tutorial: the popup may not exist at all, or exist
      // without showing.
      EXPECT_TRUE(popup == nullptr || !popup->m_IsShowing) << c.name;
      EXPECT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "load MENUS") > menus; })) << c.name;
      Leave(*game);
      continue;
    }
    ASSERT_NE(popup, nullptr) << c.name;
    EXPECT_TRUE(popup->m_IsShowing) << c.name;
    EXPECT_TRUE(popup->m_Tutorial) << c.name;
    EXPECT_EQ(popup->m_PopupType, ui::PopupKind::END_MATCH_PVP) << c.name;
    EXPECT_EQ(popup->ShownTexts().title, "Victory") << c.name;
    // One chest, although the answer carries two and both go to the player: the popup shows just
    // the one kept as the tutorial's reward.
    ASSERT_TRUE(popup->m_Reward.m_Chests && popup->m_Reward.m_Chests->size() == 1u) << c.name;
    EXPECT_EQ(popup->m_Reward.m_Chests->front().m_ChestId, "chest_0040") << c.name << ": the tutorial's last chest";
    harness_.Step(5);
    EXPECT_EQ(harness_.GetJournal().Count("scene", "load MENUS"), menus) << c.name << ": waits for the player";
    // Closing is what lets the controller go on; the menus' count was unchanged until here and
    // must rise now.
    popup->Close();
    EXPECT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "load MENUS") > menus; })) << c.name;
    Leave(*game);
  }
}

// Calls the note directly instead of ending a match. Only a scripted raid with none of the
// tutorials started or done may write the date; the other rows each break one of these conditions.
TEST_F(TutorialMatchEnd, AFirstScriptedFightNotesWhenTheTutorialsBegan) {
  const std::string key = "NewTutoDate " + GameUtils::GetPlayerData()->GetPlayerId();
  const struct {
    const char* name;
    const char* raid;
    std::int32_t flags;
    bool noted;
  } cases[] = {
      {"the first tutorial, nothing started", "raid_0008", 0, true},
      {"the tutorials started", "raid_0008", Mask(AccountFlag::TUTORIAL_STARTED), false},
      {"the first tutorial done", "raid_0008", Mask(AccountFlag::TUTO_01), false},
      {"a raid without a script", "raid_0005", 0, false},
  };
  for (const auto& c : cases) {
    // A known text stands in the key first, so a note that wasn't written is told apart from one
    // that was.
    harness_->GetPrefs().SetString(key, "before");
    At(c.flags);
    scene_ = fight_testing::BuildGameplayScene(harness_.GetEngine(), Raid::SimulationType::TRAINING);
    scene_.game->m_RaidDef = &GameUtils::GameData().GetRaidById(c.raid);
    scene_.game->NoteNewTutorialDate();
    const std::string stored = harness_->GetPrefs().GetString(key);
    if (c.noted) {
      // The stored text is the server time in milliseconds, a space and a 0. The comparison is
      // exact, so the harness must not be stepped between the note and this check.
      EXPECT_EQ(stored, std::to_string(ServerNowMs(harness_.GetEngine())) + " 0") << c.name;
      EXPECT_EQ(GameUtils::GetPendingNewTutorialDate(), stored) << c.name << ": the tracking reads it back";
    } else {
      EXPECT_EQ(stored, "before") << c.name;
    }
    // Unloaded by hand because no match has ended here, and Leave could print the journal over a
    // tutorial flag that was never due.
    harness_->GetScenes().Unload(*scene_.game->GetObject().GetScene());
    harness_.Step(2);
  }
}

// The reward the popup was given: "chests=ID,ID  soft=N  elo=+N", the
// parts without a value left out.
std::string RewardOf(const fight::PopupVictoryScreenHandler& popup) {
  std::string text;
  const auto add = [&text](const std::string& part) {
    if (!text.empty()) text += "  ";
    text += part;
  };
  if (popup.m_Reward.m_Chests && !popup.m_Reward.m_Chests->empty()) {
    std::string chests;
    for (const Model::PlayerChest& chest : *popup.m_Reward.m_Chests) {
      if (!chests.empty()) chests += ",";
      chests += chest.m_ChestId.value_or("");
    }
    add("chests=" + chests);
  }
  if (popup.m_Reward.m_SoftCurrency != 0) add("soft=" + std::to_string(popup.m_Reward.m_SoftCurrency));
  const int elo = popup.m_PlayerOutcome.m_DeltaELO;
  // to_string already writes the minus of a negative number, so only the plus is added: 12 gives
  // "elo=+12" and -5 gives "elo=-5".
  if (elo != 0) add(std::string("elo=") + (elo > 0 ? "+" : "") + std::to_string(elo));
  return text;
}

// Adds a match manager to the scene, so that the controller fetches its rewards from the backend
// instead of reporting a tutorial step.
class OnlineMatchEnd : public TutorialMatchEnd {
 protected:
  // A match the backend played (an arena match unless said) ends as the
  // playback reports it; with `results` the fight screen has its combat
  // results panel.
  fight::GameManager* EndOnline(bool autoplay, Raid::SimulationType type = Raid::SimulationType::PVP,
                                const char* raid = nullptr, bool results = false) {
    scene_ = fight_testing::BuildGameplayScene(harness_.GetEngine(), type);
    if (raid != nullptr) scene_.game->m_RaidDef = &GameUtils::GameData().GetRaidById(raid);
    // The panel is optional because it changes the flow: with it the results open first and hold
    // the popup back, without it the popup comes straight after the rewards.
    if (results) {
      scene_.raidUi->m_CombatResults = &fight::BuildCombatResultsPanel(
          scene_.raidUi->GetObject(), fight::FindRaidScreenServices(harness_.GetEngine()).results);
    }
    match_ = &scene_.game->GetObject().Add<fight::MatchManager>(fight::MatchManagerServicesOf(harness_.GetEngine()));
    // Marks the match as played by the backend, which the scripted rewards route depends on. Like
    // the panel and autoplay, it has to be set before OnRaidEnded.
    match_->m_IsUsingLocalServer = false;
    scene_.game->m_MatchManager = match_;
    scene_.game->m_Autoplay = autoplay;
    Raid::Simulator& simulator = *scene_.game->m_Simulator;
    simulator.m_SimBoard = std::make_shared<Raid::SimBoard>();
    simulator.m_SimBoard->m_Player1 = true;
    // The simulator reports a victory in every online case. A defeat is made by the backend's
    // answer instead, with an m_MatchResult of 1.
    simulator.m_SimResult.m_EndState = Raid::EndState::VICTORY;
    simulator.m_SimResult.m_LocalSideWon = true;
    scene_.game->OnRaidEnded();
    return scene_.game;
  }
  // Belongs to the scene's controller object and dies with it in Leave.
  fight::MatchManager* match_ = nullptr;
};

TEST_F(OnlineMatchEnd, TheRewardsShowTheEndOfMatchPopupUnlessTheAnswerFailed) {
  fight::RegisterResultPopups(root_->GetObject());
  const nlohmann::json won = {
      {"m_MatchResult", 0}, {"m_PlayerOutcome", {{"m_DeltaELO", 12}}}, {"m_Reward", {{"m_SoftCurrency", 5}}}};
  const struct {
    const char* name;
    bool success;
    bool autoplay;
    // Whether the popup stays until the player closes it. Autoplay shows it too, but reaches the
    // menus with no Close; a failed answer skips it altogether.
    bool waits;
  } cases[] = {
      {"won, the player continues", true, false, true},
      {"won with autoplay", true, true, false},
      {"an unsuccessful answer", false, false, false},
  };
  for (const auto& c : cases) {
    LoadFightPopups();
    backend_.Always("GET", "matches/current/rewards",
                    c.success ? local_backend::ScriptedReply::Success(won)
                              : local_backend::ScriptedReply::Code(BackendResponseCode::MATCH_NOT_FOUND));
    const std::size_t menus = harness_.GetJournal().Count("scene", "load MENUS");
    const std::size_t shown = harness_.GetJournal().Count("ui.popups", "show END_MATCH_PVP");
    fight::GameManager* game = EndOnline(c.autoplay);
    ASSERT_TRUE(Until([&] { return !harness_.GetJournal().Find("fight", "rewards").empty(); })) << c.name;
    harness_.Step(3);
    // The journal's count less the one from before the match, so popups of earlier cases don't
    // matter.
    EXPECT_EQ(harness_.GetJournal().Count("ui.popups", "show END_MATCH_PVP") - shown, c.success ? 1u : 0u) << c.name;
    if (c.waits) {
      fight::PopupEndOfMatchPVPHandler& popup =
          engine::testing::The(harness_->FindFirst<fight::PopupEndOfMatchPVPHandler>());
      EXPECT_EQ(popup.ShownTexts().title, "Victory") << c.name;
      EXPECT_EQ(popup.m_Reward.m_SoftCurrency, 5) << c.name;
      EXPECT_EQ(popup.m_PlayerOutcome.m_DeltaELO, 12) << c.name;
      EXPECT_FALSE(popup.m_Tutorial) << c.name;
      harness_.Step(5);
      EXPECT_EQ(harness_.GetJournal().Count("scene", "load MENUS"), menus) << c.name << ": waits for the player";
      popup.Close();
    }
    EXPECT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "load MENUS") > menus; })) << c.name;
    // The wait above ends on the first "rewards" line in the journal. Left there, this case's line
    // would end the next case's wait before its own answer arrived.
    harness_.GetJournal().Clear();
    Leave(*game);
  }
}

TEST_F(OnlineMatchEnd, TheCombatResultsComeBeforeTheEndOfMatchPopup) {
  fight::RegisterResultPopups(root_->GetObject());
  const struct {
    const char* name;
    Raid::SimulationType type;
    const char* raid;
    int result;
    bool autoplay;
    // The line expected from the results panel; null marks the sandbox row, where the panel must
    // stay shut and the popup comes directly.
    const char* line;
  } cases[] = {
      {"an arena match", Raid::SimulationType::PVP, nullptr, 0, false, "results result=VICTORY perks=0"},
      {"a lost raid", Raid::SimulationType::RAID_PVE, "raid_0001", 1, false,
       "results raid=raid_0001 result=DEFEAT perks=0"},
      {"an arena match with autoplay", Raid::SimulationType::PVP, nullptr, 0, true, "results result=VICTORY perks=0"},
      {"a sandbox match", Raid::SimulationType::SANDBOX, nullptr, 0, false, nullptr},
  };
  for (const auto& c : cases) {
    LoadFightPopups();
    backend_.Always("GET", "matches/current/rewards",
                    local_backend::ScriptedReply::Success({{"m_MatchResult", c.result}}));
    // A raid and an arena match may show different popups, so both kinds are added up and the rows
    // can share one check.
    const std::size_t shown = harness_.GetJournal().Count("ui.popups", "show END_MATCH_PVP") +
                              harness_.GetJournal().Count("ui.popups", "show END_MATCH_PVE");
    const std::size_t menus = harness_.GetJournal().Count("scene", "load MENUS");
    fight::GameManager* game = EndOnline(c.autoplay, c.type, c.raid, true);
    if (c.line == nullptr) {
      // Straight to the end-of-match popup: the panel never opens.
      const auto showing = [&]() -> fight::PopupVictoryScreenHandler* {
        for (fight::PopupVictoryScreenHandler* popup : harness_->FindAll<fight::PopupVictoryScreenHandler>()) {
          if (popup->m_IsShowing) return popup;
        }
        return nullptr;
      };
      ASSERT_TRUE(Until([&] { return showing() != nullptr; })) << c.name;
      EXPECT_TRUE(harness_.GetJournal().Find("fight.results", "results").empty()) << c.name;
      EXPECT_FALSE(engine::testing::The(scene_.raidUi->m_CombatResults.Get()).m_IsOpen) << c.name;
      showing()->Close();
      EXPECT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "load MENUS") > menus; })) << c.name;
      harness_.GetJournal().Clear();
      Leave(*game);
      continue;
    }
    ASSERT_TRUE(Until([&] { return !harness_.GetJournal().Find("fight.results", "results").empty(); })) << c.name;
    // The panel's result line, after its side lines.
    std::string printed;
    for (const auto& entry : harness_.GetJournal().Find("fight.results", "results")) {
      const std::string line = engine::Journal::Format(entry);
      // Side lines lack " result=" and are passed over. Cutting after "] " drops the front of the
      // formatted entry and leaves, for instance, "fight.results: results result=VICTORY perks=0".
      if (line.find(" result=") != std::string::npos) printed = line.substr(line.find("] ") + 2);
    }
    EXPECT_EQ(printed, std::string("fight.results: ") + c.line) << c.name;
    fight::CombatResultsManager& results = engine::testing::The(scene_.raidUi->m_CombatResults.Get());
    const auto popupsShown = [&] {
      return harness_.GetJournal().Count("ui.popups", "show END_MATCH_PVP") +
             harness_.GetJournal().Count("ui.popups", "show END_MATCH_PVE") - shown;
    };
    if (!c.autoplay) {
      harness_.Step(5);
      EXPECT_TRUE(results.m_IsOpen) << c.name;
      EXPECT_EQ(popupsShown(), 0u) << c.name << ": the popup waits for the results";
      // Only this press lets the popup follow. The five frames before it show that the panel stays
      // open and no popup slips past it.
      results.ClickToContinue();
      ASSERT_TRUE(Until([&] { return popupsShown() == 1u; })) << c.name;
      engine::testing::The(harness_->FindFirst<fight::PopupVictoryScreenHandler>()).Close();
    }
    // Autoplay presses continue a frame after the panel's lines.
    EXPECT_TRUE(Until([&] { return !results.m_IsOpen; })) << c.name;
    EXPECT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "load MENUS") > menus; })) << c.name;
    // Holds for autoplay as well, where nobody pressed or closed anything: the popup was still
    // shown exactly once on the way to the menus.
    EXPECT_EQ(popupsShown(), 1u) << c.name;
    // Only after the last popupsShown call: it subtracts the earlier count as an unsigned number,
    // which could wrap once the journal is empty.
    harness_.GetJournal().Clear();
    Leave(*game);
  }
}

// For a won training match the mission's chest replaces the whole reward of the answer: chest_0002
// and the 5 soft currency go, while the 12 trophies stay. A raid without a mission leaves the
// trophies alone. A defeat or an arena match keeps the answer's reward unchanged.
TEST_F(OnlineMatchEnd, AWonTrainingMatchRewardsItsMissionsChest) {
  fight::RegisterResultPopups(root_->GetObject());
  const struct {
    const char* name;
    Raid::SimulationType type;
    const char* raid;
    int result;
    const char* reward;
  } cases[] = {
      {"won on a mission's raid", Raid::SimulationType::TRAINING_ARENA, "raid_0006", 0, "chests=chest_0001  elo=+12"},
      {"won on a raid no mission plays", Raid::SimulationType::TRAINING_ARENA, "raid_0004", 0, "elo=+12"},
      {"lost on a mission's raid", Raid::SimulationType::TRAINING_ARENA, "raid_0006", 1,
       "chests=chest_0002  soft=5  elo=+12"},
      {"an arena match keeps the answer's", Raid::SimulationType::PVP, "raid_0006", 0,
       "chests=chest_0002  soft=5  elo=+12"},
  };
  for (const auto& c : cases) {
    LoadFightPopups();
    backend_.Always("GET", "matches/current/rewards",
                    local_backend::ScriptedReply::Success(
                        {{"m_MatchResult", c.result},
                         {"m_PlayerOutcome", {{"m_DeltaELO", 12}}},
                         {"m_Reward", {{"m_SoftCurrency", 5}, {"m_Chests", {{{"m_ChestId", "chest_0002"}}}}}}}));
    // Emptied before the match ends, so the reward must load exactly once within this case.
    harness_.GetJournal().Clear();
    // No results panel is asked for, so the popup appears without a press to continue.
    fight::GameManager* game = EndOnline(false, c.type, c.raid);
    ASSERT_TRUE(Until([&] {
      const fight::PopupVictoryScreenHandler* popup = harness_->FindFirst<fight::PopupVictoryScreenHandler>();
      return popup != nullptr && popup->m_IsShowing;
    })) << c.name;
    fight::PopupVictoryScreenHandler& popup =
        engine::testing::The(harness_->FindFirst<fight::PopupVictoryScreenHandler>());
    EXPECT_EQ(RewardOf(popup), c.reward) << c.name;
    EXPECT_EQ(harness_.GetJournal().Count("memory", "LoadEndMatchReward"), 1u)
        << c.name << ": the reward's chests load before the popup";
    popup.Close();
    harness_.Step(3);
    harness_.GetJournal().Clear();
    Leave(*game);
  }
}

}  // namespace
