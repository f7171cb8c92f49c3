/*
 * Checks the results panel on a finished match, from what it shows to how clicks close it. A Match
 * value describes the fight, ShowFinished writes it into a freshly built fight screen and sets the
 * panel up, and Leave unloads that screen so the next case can start over. CombatResultsTest adds
 * a signed-in player, which the perk and click tests need; CombatResultsLooksTest does without one
 * and covers texts, scales, skulls, sounds and placement. Most tests walk a table of cases and
 * name the case in each failure message.
 */
#include "fight/results/combat_results_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/testing/menus_fixture.h"
#include "core/utils/manager_access.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/testing/the.h"
#include "engine/ui/rect_node.h"
#include "fight/links/fight_controller_links.h"
#include "fight/results/combat_results_layout.h"
#include "fight/screen/raid_screen_services.h"
#include "fight/testing/raid_screen.h"
#include "fight/testing/recording_perk_views.h"
#include "fight/testing/screen_fixture.h"
#include "fight/testing/unlocked_perks.h"
#include "model/player/player_data.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "ui/testing/screen_driver.h"
#include "ui/toolkit/geometry/rect_transform_helper.h"

namespace fight {

namespace {

using Results = CombatResultsControls;
using S = CombatResultSummaryControls;
using Raid::MatchResult;
using Raid::SimulationType;

// The button's path below the fight screen, made of the panel's name and the control's name.
constexpr const char* kContinue = "CombatResults/Continue";

Raid::PlayerScores Scores(int damage, int heal, int shield, const char* best = "") {
  Raid::PlayerScores scores;
  scores.m_TotalDamage = damage;
  scores.m_TotalHealing = heal;
  scores.m_ShieldGiven = shield;
  // The best skill's damage is derived from the total by whole-number division, so 300 gives 75
  // and 90 gives 22.
  scores.m_HighestSkillDamage = damage / 4;
  scores.m_HighestDamageSkillId = best;
  return scores;
}

Raid::PlayerInfo Info(const std::string& id, const std::string& name) {
  Raid::PlayerInfo info;
  info.m_Id = id;
  info.m_Username = name;
  return info;
}

// The panel's "results" lines as printed, without their frame numbers.
std::vector<std::string> Printed(const std::vector<std::string>& lines) {
  std::vector<std::string> printed;
  for (const std::string& line : lines) {
    // Everything up to and including the first "] " is cut off, which removes the varying frame
    // number and lets whole lines be compared.
    const std::string text = line.substr(line.find("] ") + 2);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // Other messages on the channel, such as the one about a missing perk list, are left out.
    if (text.rfind("fight.results: results ", 0) == 0)
      printed.push_back(text.substr(std::string("fight.results: ").size()));
  }
  return printed;
}

// The default scores cover each outcome of a comparison: player 1 leads in damage, healing is
// equal and player 2 leads in shield.
struct Match {
  SimulationType type = SimulationType::PVP;
  bool localIsPlayer1 = true;
  Raid::PlayerScores scores1 = Scores(300, 50, 20, "skill_0001");
  Raid::PlayerScores scores2 = Scores(200, 50, 40);
  int kills1 = 2;
  int kills2 = 1;
  Raid::PlayerInfo player1 = Info("uid-guest", "Brannoc");
  Raid::PlayerInfo player2 = Info("uid-rival", "Odrun");
};

// The fight screen of a finished match, its panel shown and set up as the
// fight controller does.
CombatResultsManager& ShowFinished(engine::Harness& h, ui_testing::ScreenDriver& driver,
                                   fight_testing::RaidScreen& built, const Match& m, MatchResult result) {
  Raid::SimConfig config;
  config.m_SimulationType = m.type;
  config.m_RaidDefId = "raid_0001";
  // Stored in the caller's variable, not a local one, because Leave needs it later to unload the
  // scene.
  built = fight_testing::BuildRaidScreen(h.GetEngine(), config);
  Raid::SimBoard& board = *built.board;
  // The board has to be filled before Setup runs, since the panel copies scores, kills and the
  // local player's seat from it at that moment.
  board.m_Player1 = m.localIsPlayer1;
  board.m_ScoresPlayer1 = m.scores1;
  board.m_ScoresPlayer2 = m.scores2;
  board.m_KillCountPlayer1 = m.kills1;
  board.m_KillCountPlayer2 = m.kills2;
  // The names go into a copy of the match record, which then replaces the simulator's own.
  auto match = std::make_shared<Raid::MatchData>(*built.game->m_Simulator->m_MatchData);
  match->m_Player1Info = m.player1;
  match->m_Player2Info = m.player2;
  built.game->m_Simulator->m_MatchData = match;
  h.Step();
  CombatResultsManager& results = engine::testing::The(built.screen->m_CombatResults.Get(), "the panel");
  // Marked right before the panel opens, so the lines read afterwards leave out what building the
  // screen journaled.
  driver.Mark();
  results.Show(true);
  // The same choice that Open makes from its flag, taken here from the configuration.
  if (config.IsPvE()) {
    results.SetupPVE(result);
  } else {
    results.Setup(result);
  }
  h.Step();
  return results;
}

void Leave(engine::Harness& h, fight_testing::RaidScreen& built) {
  // Nothing has been built before the first Show, so that call returns here.
  if (built.screen == nullptr) return;
  h->GetScenes().Unload(*built.screen->GetObject().GetScene());
  h.Step(2);
  // Clears the pointers into the unloaded scene; a second Leave, as in the teardown after a test,
  // then does nothing.
  built = {};
}

CombatResultSummaryHandler& Side(const CombatResultsManager& results, bool player) {
  return engine::testing::The(player ? results.m_PlayerSummary.Get() : results.m_EnemySummary.Get());
}

// With the signed-in player of the local backend, whose team's perks
// the panel compares.
class CombatResultsTest : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    StartToLogin();
    LoadPlayer(Returning());
    // The templates must be registered before a panel is set up, because SetupUnlockedQuests looks
    // the perk entry up while it lists the perks. The recording version keeps the calls it gets,
    // so a test can read them.
    fight_testing::RegisterRecordingPerkTemplates(harness_.GetEngine());
  }
  void TearDown() override { Leave(harness_, built_); }

  CombatResultsManager& Show(const Match& m, MatchResult result) {
    // Unloads the previous case's screen first, which lets a test call Show in a loop.
    Leave(harness_, built_);
    return ShowFinished(harness_, driver_, built_, m, result);
  }

  // The player record's perk list before the match: the current one with
  // its first `count` unlocked perks still locked.
  int UnlockDuringTheMatch(int count) {
    // Returns how many perks were really set back to locked, which can be compared with the number
    // asked for.
    return fight_testing::UnlockTeamPerksDuringTheMatch(engine::testing::The(GameUtils::GetPlayerData()), count);
  }

  fight_testing::RaidScreen built_;
};

// The panel's looks, on the fight screen's bench (no player record).
struct CombatResultsLooksTest : fight_testing::ScreenFixture, ::testing::Test {
  CombatResultsLooksTest() { LoadShippedContent(); }
  ~CombatResultsLooksTest() override { Leave(h, built); }

  CombatResultsManager& Show(const Match& m, MatchResult result) {
    Leave(h, built);
    return ShowFinished(h, driver, built, m, result);
  }

  fight_testing::RaidScreen built;
  // The driver is built from h, which the base class owns; base classes are constructed before
  // members, so h is ready by then.
  ui_testing::ScreenDriver driver{h};
};

// Plays each case from opening to closing and compares the complete list of journaled lines. The
// cases cross two questions, whether the opponent is a player and whether perks were unlocked,
// since together they decide who is shown and how many clicks are needed.
TEST_F(CombatResultsTest, ClicksThroughBySidesAndUnlockedPerks) {
  const struct {
    const char* name;
    SimulationType type;
    int perks;
    bool enemyAtStart;
    std::vector<std::string> lines;
  } cases[] = {
      {"two players, no perk",
       SimulationType::PVP,
       0,
       true,
       {"results side=player name=Brannoc damage=300 heal=50 shield=20 kills=2 best=skill_0001 highlight=damage",
        "results result=VICTORY perks=0",
        "results side=opponent name=Odrun damage=200 heal=50 shield=40 kills=1 best= highlight=shield",
        "results click=1 closed=true"}},
      {"two players, two perks unlocked",
       SimulationType::PVP,
       2,
       false,
       {"results side=player name=Brannoc damage=300 heal=50 shield=20 kills=2 best=skill_0001 highlight=damage",
        "results result=VICTORY perks=2", "results click=1 closed=false",
        "results side=opponent name=Odrun damage=200 heal=50 shield=40 kills=1 best= highlight=shield",
        "results click=2 closed=true"}},
      {"against the environment, no perk",
       SimulationType::RAID_PVE,
       0,
       false,
       {"results side=player name=Brannoc damage=300 heal=50 shield=20 kills=2 best=skill_0001 highlight=",
        "results raid=raid_0001 result=VICTORY perks=0", "results click=1 closed=true"}},
      {"against the environment, a perk unlocked",
       SimulationType::RAID_PVE,
       1,
       false,
       {"results side=player name=Brannoc damage=300 heal=50 shield=20 kills=2 best=skill_0001 highlight=",
        "results raid=raid_0001 result=VICTORY perks=1", "results click=1 closed=true"}},
  };
  for (const auto& c : cases) {
    // Rewrites the earlier perk list for this case. It has to come before Show, which compares
    // that list with the current one. The assertion stops the test if the team has too few
    // unlocked perks for the case to mean anything.
    ASSERT_EQ(UnlockDuringTheMatch(c.perks), c.perks) << c.name << ": the player's team has unlocked perks";
    Match m;
    m.type = c.type;
    CombatResultsManager& results = Show(m, MatchResult::VICTORY);
    EXPECT_TRUE(results.m_IsOpen) << c.name;
    EXPECT_EQ(driver_.Shown(Results::kEnemySide), c.enemyAtStart) << c.name;
    EXPECT_EQ(driver_.Shown(Results::kPerks), c.perks > 0) << c.name;
    const engine::Object& content = engine::testing::The(results.m_QuestsContent.Get());
    EXPECT_EQ(content.ChildCount(), static_cast<std::size_t>(c.perks)) << c.name << ": one entry per unlocked perk";
    if (c.perks > 0) {
      const auto* entry = content.Child(0).GetInChildren<fight_testing::RecordingPerkEntry>();
      ASSERT_NE(entry, nullptr) << c.name;
      ASSERT_EQ(entry->calls.size(), 1u) << c.name;
      // The prefix shows that the entry was filled through SetupRaidShop, and the size check above
      // that this happened once.
      EXPECT_EQ(entry->calls[0].rfind("shop ", 0), 0u) << c.name << ": " << entry->calls[0];
    }
    const bool pve = c.type == SimulationType::RAID_PVE;
    const engine::RectNode& side = engine::testing::The(Side(results, true).GetObject().Get<engine::RectNode>());
    // An anchor of 1.0 means the player's side spans the whole panel. With a perk listed it must
    // stay at 0.5, or it would run under the perks panel.
    EXPECT_EQ(side.AnchorMax().x, pve && c.perks == 0 ? 1.0f : 0.5f) << c.name << ": widened without perks";
    EXPECT_EQ(driver_.Shown(Results::kEnemyBackground), !pve) << c.name;
    // The raid result and the skulls share one place, so this line and the next expect exactly one
    // of them.
    EXPECT_EQ(driver_.Shown(std::string(Results::kPlayerSide) + "/" + S::kRaidResult), pve) << c.name;
    EXPECT_EQ(driver_.Shown(std::string(Results::kPlayerSide) + "/" + S::kSkulls), !pve) << c.name;
    // Reset by hand, so that the last check of the case proves closing the panel set the flag.
    built_.screen->IgnoreTab(false);
    // Taps until the panel closes: one round in three of the cases, two between players with
    // perks. In that case the panel is still open after the first tap, and the opponent must have
    // replaced the perks by then.
    while (results.m_IsOpen) {
      ASSERT_TRUE(driver_.Tap(kContinue)) << c.name;
      if (results.m_IsOpen) {
        EXPECT_TRUE(driver_.Shown(Results::kEnemySide)) << c.name << ": the first click swaps";
      }
    }
    // The order counts as well: the opponent's line comes after the result, and with perks only
    // after the first click.
    EXPECT_EQ(Printed(driver_.Lines(CombatResultsManager::kChannel)), c.lines) << c.name;
    EXPECT_TRUE(driver_.Shown(Results::kPanel)) << c.name << ": the panel stays while the popup comes";
    EXPECT_TRUE(built_.screen->m_IgnoreTab) << c.name << ": the Tab key no longer opens the summary";
  }
}

// Covers highlights, scale, skulls and sound by result and by the seat the local player has. The
// loser is drawn at 0.75 of its size, or 0.85 on a phone.
TEST_F(CombatResultsLooksTest, TotalsSkullsAndShrinkBySideAndResult) {
  const struct {
    const char* name;
    MatchResult result;
    bool localIsPlayer1;
    Raid::PlayerScores scores1;
    Raid::PlayerScores scores2;
    int kills1;
    bool mobile;
    const char* playerHighlights;
    const char* enemyHighlights;
    float playerScale;
    float enemyScale;
    std::vector<std::string> sounds;
  } cases[] = {
      {"equal totals mark nothing",
       MatchResult::VICTORY,
       true,
       Scores(100, 30, 10),
       Scores(100, 30, 10),
       0,
       false,
       "",
       "",
       1.0f,
       0.75f,
       {"COMBAT_RESULTS_VICTORY"}},
      {"a defeat shrinks the player",
       MatchResult::DEFEAT,
       true,
       Scores(90, 40, 0),
       Scores(100, 30, 10),
       4,
       false,
       "heal",
       "damage,shield",
       0.75f,
       1.0f,
       {"COMBAT_RESULTS_DEFEAT"}},
      {"a draw shrinks nobody",
       MatchResult::DRAW,
       true,
       Scores(90, 40, 0),
       Scores(100, 30, 10),
       5,
       false,
       "heal",
       "damage,shield",
       1.0f,
       1.0f,
       {"COMBAT_RESULTS_DRAW"}},
      {"out of rounds sounds as a defeat",
       MatchResult::OUT_OF_ROUNDS,
       true,
       Scores(90, 40, 0),
       Scores(100, 30, 10),
       7,
       false,
       "heal",
       "damage,shield",
       1.0f,
       1.0f,
       {"COMBAT_RESULTS_DEFEAT"}},
      {"the local player plays player 2",
       MatchResult::VICTORY,
       false,
       Scores(90, 40, 0),
       Scores(100, 30, 10),
       0,
       false,
       "damage,shield",
       "heal",
       1.0f,
       0.75f,
       {"COMBAT_RESULTS_VICTORY"}},
      {"a phone shrinks less",
       MatchResult::VICTORY,
       true,
       Scores(100, 30, 10),
       Scores(10, 3, 1),
       1,
       true,
       "damage,heal,shield",
       "",
       1.0f,
       0.85f,
       {"COMBAT_RESULTS_VICTORY"}},
  };
  for (const auto& c : cases) {
    // Set before the panel is shown, because the loser's scale is applied during Setup.
    slots.orientation.mobile = c.mobile;
    Match m;
    m.localIsPlayer1 = c.localIsPlayer1;
    m.scores1 = c.scores1;
    m.scores2 = c.scores2;
    m.kills1 = c.kills1;
    // Player 2 has three kills in every case, which is also the local count when the local player
    // plays player 2.
    m.kills2 = 3;
    // Throws away the sounds of the previous case, so the comparison at the end sees only this
    // one's.
    TakeSounds();
    CombatResultsManager& results = Show(m, c.result);
    CombatResultSummaryHandler& player = Side(results, true);
    CombatResultSummaryHandler& enemy = Side(results, false);
    // In the case where the local player plays player 2, the panel compares 100, 30 and 10 with
    // 90, 40 and 0. Damage and shield are therefore marked on the player's side and healing on the
    // opponent's.
    EXPECT_EQ(player.HighlightNames(), c.playerHighlights) << c.name;
    EXPECT_EQ(enemy.HighlightNames(), c.enemyHighlights) << c.name;
    EXPECT_FLOAT_EQ(player.GetObject().GetTransform().LocalScale().x, c.playerScale) << c.name;
    EXPECT_FLOAT_EQ(enemy.GetObject().GetTransform().LocalScale().x, c.enemyScale) << c.name;
    // The panel's left side belongs to the local player, whichever number that is in the match.
    const Raid::PlayerScores& own = c.localIsPlayer1 ? c.scores1 : c.scores2;
    EXPECT_EQ(driver.Text(std::string(Results::kPlayerSide) + "/" + S::kDamage + "/Value"),
              std::to_string(own.m_TotalDamage))
        << c.name;
    EXPECT_EQ(driver.Text(std::string(Results::kPlayerSide) + "/" + S::kName), c.localIsPlayer1 ? "Brannoc" : "Odrun")
        << c.name;
    // The local side's skulls: earned ones skip their fill; of the rest the
    // first three places stay and the fourth and fifth go.
    const int kills = c.localIsPlayer1 ? c.kills1 : 3;
    const engine::Object& skulls = engine::testing::The(player.m_SkullContainer.Get());
    for (int i = 0; i < CombatResultSummaryHandler::kSkullCount; ++i) {
      const engine::Object& skull = skulls.Child(static_cast<std::size_t>(i));
      // With four kills the places 0 to 3 are filled and the last one is hidden. With none, places
      // 0 to 2 stay as empty skulls. Seven kills are more than there are places, and all of them
      // are filled.
      const bool earned = i < kills;
      EXPECT_EQ(engine::testing::The(skull.Get<engine::Animator>()).GetBool(S::kSkipParameter), earned)
          << c.name << ": skull " << i;
      EXPECT_EQ(skull.ActiveSelf(), earned || i < 3) << c.name << ": skull " << i;
    }
    EXPECT_EQ(TakeSounds(), c.sounds) << c.name;
  }
}

// The scene may switch both cameras off behind the panel; closing it
// brings the interface's camera back and leaves the summary tab to itself.
TEST_F(CombatResultsTest, ClosingBringsTheInterfacesCameraBackAndIgnoresTab) {
  CombatResultsManager& results = Show(Match{}, MatchResult::VICTORY);
  engine::Camera& main = engine::testing::The(GameUtils::GetMainCamera());
  engine::Camera& ui = engine::testing::The(GameUtils::GetUICamera());
  results.DesactivateCameras();
  EXPECT_FALSE(main.GetObject().ActiveSelf());
  EXPECT_FALSE(ui.GetObject().ActiveSelf());
  // Turned off first, so the check after closing cannot pass on an older value.
  engine::testing::The(built_.screen).IgnoreTab(false);
  ASSERT_TRUE(driver_.Tap(kContinue));
  EXPECT_FALSE(results.m_IsOpen);
  EXPECT_TRUE(ui.GetObject().ActiveSelf()) << "the interface's camera";
  EXPECT_FALSE(main.GetObject().ActiveSelf()) << "the main camera is the end-of-match popup's to bring back";
  EXPECT_TRUE(engine::testing::The(built_.screen).m_IgnoreTab);
  // Closing leaves the main camera off, so the test switches it on again itself before the
  // teardown.
  main.GetObject().SetActive(true);
}

TEST_F(CombatResultsTest, AMatchWithoutAPerkListFromBeforeListsNoPerk) {
  // A tournament's answer installs no new player record, so the list taken
  // before the match is missing.
  engine::testing::The(GameUtils::GetPlayerData()).m_PreviousPerks.clear();
  CombatResultsManager& results = Show(Match{}, MatchResult::VICTORY);
  // With nothing to compare against, perks the player already had must not appear as new. The
  // opponent is then shown at once and a single tap closes the panel.
  EXPECT_FALSE(results.m_HasUnlockedPerks);
  EXPECT_TRUE(driver_.Shown(Results::kEnemySide));
  ASSERT_TRUE(driver_.Tap(kContinue));
  EXPECT_FALSE(results.m_IsOpen);
}

// A username that is just the beginning of the player's id is replaced by a readable word: "You"
// for the local player, "Player" for the other one.
TEST_F(CombatResultsLooksTest, NamesMadeFromTheIdReadAsYouOrPlayer) {
  // The signed-in id equals player 1's id in the cases below.
  slots.player.id = "uid-0123456789abcdef";
  const struct {
    const char* name;
    const char* player1;
    const char* player2;
    const char* shownPlayer;
    const char* shownOpponent;
  } cases[] = {
      {"chosen names", "Brannoc", "Odrun", "Brannoc", "Odrun"},
      {"names made from the ids", "uid-012345", "uid-rival-9", "You", "Player"},
      {"nine characters are a name", "uid-01234", "uid-rival", "uid-01234", "uid-rival"},
  };
  // "uid-012345" is the first ten characters of its id and reads as "You". "uid-01234" also begins
  // the id but has nine, so it is kept as a chosen name; the opponent's "uid-rival" is kept for
  // the same reason.
  for (const auto& c : cases) {
    Match m;
    m.player1 = Info("uid-0123456789abcdef", c.player1);
    m.player2 = Info("uid-rival-9999", c.player2);
    Show(m, MatchResult::VICTORY);
    EXPECT_EQ(driver.Text(std::string(Results::kPlayerSide) + "/" + S::kName), c.shownPlayer) << c.name;
    EXPECT_EQ(driver.Text(std::string(Results::kEnemySide) + "/" + S::kName), c.shownOpponent) << c.name;
  }
}

// The label is built with the draw's text already in it, so a draw is right when that text is
// still there, while the other results replace it.
TEST_F(CombatResultsLooksTest, TheRaidResultReadsTheResultAndADrawKeepsItsText) {
  const struct {
    MatchResult result;
    const char* shown;
  } cases[] = {
      {MatchResult::VICTORY, "Victory"},
      {MatchResult::DEFEAT, "Defeat"},
      {MatchResult::OUT_OF_ROUNDS, "Out of rounds"},
      {MatchResult::DRAW, "Draw"},
  };
  for (const auto& c : cases) {
    Match m;
    m.type = SimulationType::RAID_PVE;
    Show(m, c.result);
    EXPECT_EQ(driver.Text(std::string(Results::kPlayerSide) + "/" + S::kRaidResult), c.shown);
    // Against the environment the opponent's side stays hidden whatever the result.
    EXPECT_FALSE(driver.Shown(Results::kEnemySide));
  }
}

// The placements the panel's own sequences ask for: the player's right edge
// and the opponent's left edge by the result, each made flush.
TEST_F(CombatResultsLooksTest, EachSideIsPlacedByTheResult) {
  // A draw neither scales a side nor moves the band, so the anchors read below are the ones the
  // layout gave.
  CombatResultsManager& results = Show(Match{}, MatchResult::DRAW);
  const auto rect = [&](bool player) -> engine::RectNode& {
    return engine::testing::The(Side(results, player).GetObject().Get<engine::RectNode>());
  };
  const float playerMaxX = rect(true).AnchorMax().x;
  const float enemyMinX = rect(false).AnchorMin().x;
  // Player and opponent meet at the same line in the decided cases: 0.4 after a defeat, which
  // leaves the player 768 of 1920, and 0.6 after a victory, which gives 1152. The other two
  // results must leave the starting anchors alone.
  const struct {
    MatchResult result;
    float playerMax, enemyMin;
  } cases[] = {{MatchResult::DEFEAT, 0.4f, 0.4f},
               {MatchResult::VICTORY, 0.6f, 0.6f},
               {MatchResult::DRAW, playerMaxX, enemyMinX},
               {MatchResult::OUT_OF_ROUNDS, playerMaxX, enemyMinX}};
  for (const auto& c : cases) {
    // Each case starts from the same anchors, since the calls below change them, and with both
    // inner edges 25 off. Without that offset the flush checks would pass even if the placement
    // did nothing to the edges, as in a draw.
    rect(true).SetAnchorMax({playerMaxX, 1.0f});
    rect(false).SetAnchorMin({enemyMinX, 0.0f});
    ui::RectTransformHelper::SetRight(rect(true), 25.0f);
    ui::RectTransformHelper::SetLeft(rect(false), 25.0f);
    Side(results, true).SetPlayerAnchorPosition(c.result);
    Side(results, false).SetEnemyAnchorPosition(c.result);
    EXPECT_FLOAT_EQ(rect(true).AnchorMax().x, c.playerMax) << static_cast<int>(c.result);
    EXPECT_FLOAT_EQ(rect(false).AnchorMin().x, c.enemyMin) << static_cast<int>(c.result);
    EXPECT_FLOAT_EQ(rect(true).OffsetMax().x, 0.0f) << static_cast<int>(c.result) << ": flush right";
    EXPECT_FLOAT_EQ(rect(false).OffsetMin().x, 0.0f) << static_cast<int>(c.result) << ": flush left";
  }
}

// Once the fight has left its seat the panel journals no side of a match,
// says so, and still closes.
TEST_F(CombatResultsLooksTest, WithoutAFightItWarnsAndStillCloses) {
  // An empty slot stands for a fight that is gone; the other services stay as the screen provides
  // them, so only the controller differs.
  Slot<FightControllerLinks> noFight;
  CombatResultsServices services = FindRaidScreenServices(h.GetEngine()).results;
  services.m_Controller = &noFight;
  CombatResultsManager& results = BuildCombatResultsPanel(h->CreateObject("Fight"), services);
  h.Step();
  driver.Mark();
  results.Show(true);
  results.Setup(MatchResult::VICTORY);
  const std::vector<std::string> lines = driver.Lines(CombatResultsManager::kChannel);
  // Exactly one line proves that Setup returned at the warning: going on would have journaled the
  // sides and the result too.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("results without a fight"), std::string::npos) << lines[0];
  // Closing looks up the stage and the screen through the same empty slot and has to cope with
  // finding neither.
  results.Show(false);
  EXPECT_FALSE(results.m_IsOpen);
}

// Takes one picture of a won match between players, with four skulls earned, and one of a lost
// raid. Both also check that the continue control is visible.
TEST_F(CombatResultsLooksTest, Picture) {
  Match m;
  m.kills1 = 4;
  Show(m, MatchResult::VICTORY);
  Snapshot("pvp");
  EXPECT_TRUE(driver.Shown(kContinue));
  // The same match is reused, so names, scores and kills are equal in both pictures.
  m.type = SimulationType::RAID_PVE;
  Show(m, MatchResult::DEFEAT);
  Snapshot("pve");
  EXPECT_TRUE(driver.Shown(kContinue));
}

}  // namespace

}  // namespace fight
