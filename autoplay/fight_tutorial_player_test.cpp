/*
 * Runs scripted tutorial rounds in a staged fight and checks that the tutorial player carries them
 * out with taps and drags. A test deals cards, hands a script to the tutorial and steps the engine
 * until the round ends or the player gives up. Results are read from two sides: the journal shows
 * which moves were made and in what order, and the chosen cards show what the fight made of them.
 * The later tests also follow who holds the input, the scripted player or the fight's own
 * autoplay, as a script starts, ends or gets stuck.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autoplay/tutorial_player.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "fight/controller/autoplay_seat.h"
#include "fight/controller/fight_options.h"
#include "fight/controller/raid_screen_layout.h"
#include "fight/hud/button_ready_handler.h"
#include "fight/testing/hand_fixture.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "ui/kit/layout_kit.h"

namespace {

using Action = TutorialData::RoundActions;
using Kind = Action::ActionType;

// The target is forced exactly when one is named, so a script entry without a target leaves the
// drop point to the player.
Action Scripted(Kind kind, const std::string& skill = {}, const std::string& target = {}) {
  Action action;
  action.m_ActionType = kind;
  action.m_SkillDefId = skill;
  action.m_TargetDefId = target;
  action.m_ForceTarget = !target.empty();
  return action;
}

Action Message(const std::string& text) {
  Action action = Scripted(Kind::MESSAGE);
  TutorialData::RoundActions::HelpData help;
  help.m_Message = text;
  action.m_ShowHelp = true;
  action.m_HelpData.Add(Action::HelpType::TIMER, help);
  return action;
}

// The card bench's fight as a tutorial match, with a ready button on the
// screen and the tutorial player installed.
class PlayedFight : public fight_testing::HandFixture {
 protected:
  // The base fixture has to be set up first, since the match, the canvas and the raid screen used
  // here come from it. The journal is cleared last, so that nothing logged during set-up shows up
  // in Lines().
  void SetUp() override {
    HandFixture::SetUp();
    auto match = std::make_shared<Raid::MatchData>(*game->m_Simulator->m_MatchData);
    match->m_SimConfig->m_SimulationType = Raid::SimulationType::TRAINING;
    game->m_Simulator->m_MatchData = match;
    engine::Object& ready = e.CreateObject("ReadyButton", canvasObject);
    engine::RectNode& rect = ready.Add<engine::RectNode>();
    rect.SetSizeDelta({200.0f, 120.0f});
    rect.SetPivot({0.5f, 0.5f});
    ready.GetTransform().SetPosition({1700.0f, 200.0f, 0.0f});
    ready.Add<engine::Image>();
    scene.raidUi->m_ButtonReadyHandler = &ready.Add<fight::ButtonReadyHandler>();
    // Connects the button to the raid screen's ready control, so that a tap by the player has the
    // effect of a real click.
    ui::kit::OnClick(ready.Add<engine::Button>(), *scene.raidUi, fight::RaidScreenControls::kReadyClicked);
    player = &autoplay::InstallTutorialPlayer(e);
    h.GetJournal().Clear();
  }

  // Runs the round's script to its end.
  void Play(std::vector<Action> actions) {
    // The script holds round 1 only, and the wait is bounded at 600 so that a stuck script fails
    // instead of hanging. A fatal assertion leaves just this helper; the checks after Play in the
    // test still run.
    TutorialData::TutorialConfig config;
    config.m_RaidDefId = "raid_0008";
    TutorialData::ActionsPerRound round;
    round.m_Round = 1;
    round.m_Actions = std::move(actions);
    config.m_RoundActions.push_back(round);
    scene.tutorial->Setup(config);
    scene.tutorial->StartRound(1);
    ASSERT_TRUE(h.StepUntil([this] { return !scene.tutorial->IsRunningRound(); }, 600));
  }

  // The tutorial's and the player's lines, in order.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const engine::JournalEntry& entry : h.GetJournal().Entries()) {
      // rfind with position 0 matches only at the start of the text, so it serves as a prefix
      // test. Other entries of the two channels are dropped. In "action 1.2" the first number is
      // the round and the second the action, both counted from one.
      const bool step =
          entry.channel == "tutorial" && (entry.text.rfind("action ", 0) == 0 || entry.text.rfind("done ", 0) == 0 ||
                                          entry.text.rfind("refused ", 0) == 0);
      const bool move = entry.channel == "client" && entry.text.rfind("autoplay ", 0) == 0;
      if (step || move) lines.push_back(entry.text);
    }
    return lines;
  }

  autoplay::TutorialPlayer* player = nullptr;
};

// One action of each basic kind: the message is met by a tap on the screen, the play by a drag to
// the named foe, and ready by a tap on the button itself.
TEST_F(PlayedFight, ThePlayerMeetsEachScriptedActionThroughThePointer) {
  Deal(0, "skill_0001");
  Play({Message("Read the board"), Scripted(Kind::PLAY_SKILL, "skill_0001", "foe2"), Scripted(Kind::READY)});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"action 1.1 MESSAGE", "autoplay tap screen", "done 1.1",
                                               "action 1.2 PLAY_SKILL", "autoplay drag skill_0001 foe2", "done 1.2",
                                               "action 1.3 READY", "autoplay tap Canvas/ReadyButton", "done 1.3"}));
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"skill_0001@foe2"}));
}

// A scripted play that names no target: the card goes to a character it may
// go to, not to the middle of the screen, where nobody stands.
TEST_F(PlayedFight, APlayWithoutANamedTargetDropsAHealOnTheHero) {
  Deal(0, "skill_0005");
  Play({Scripted(Kind::PLAY_SKILL, "skill_0005"), Scripted(Kind::READY)});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"action 1.1 PLAY_SKILL", "autoplay drag skill_0005 hero", "done 1.1",
                                               "action 1.2 READY", "autoplay tap Canvas/ReadyButton", "done 1.2"}));
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"skill_0005@hero"}));
}

// The search for a target goes through the player's side before the enemies. The hero takes no hit
// from this card, so the first foe is chosen; the heal in the test above stops at the hero.
TEST_F(PlayedFight, APlayWithoutANamedTargetDropsAHitOnAFoe) {
  Deal(0, "skill_0001");
  Play({Scripted(Kind::PLAY_SKILL, "skill_0001"), Scripted(Kind::READY)});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"action 1.1 PLAY_SKILL", "autoplay drag skill_0001 foe1", "done 1.1",
                                               "action 1.2 READY", "autoplay tap Canvas/ReadyButton", "done 1.2"}));
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"skill_0001@foe1"}));
}

// Cards just played onto the timeline take no drag until they have come
// into place: a swap and a removal are tried again a moment later and met.
TEST_F(PlayedFight, ThePlayerSwapsAndTakesBackCardsJustPlayedOntoTheTimeline) {
  BuildTimeline();
  game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 12;
  Deal(0, "skill_0001");
  Deal(1, "skill_0159");
  // The first card is the one dragged and the second the one it is dropped on. The drag follows
  // the second card's current place.
  Action swap = Scripted(Kind::SWAP_SKILLS, "skill_0001");
  swap.m_SwapSkillDefId = "skill_0159";
  Play({Scripted(Kind::PLAY_SKILL, "skill_0001", "foe2"), Scripted(Kind::PLAY_SKILL, "skill_0159", "foe2"), swap,
        Scripted(Kind::REMOVE_SKILL, "skill_0001"), Scripted(Kind::READY)});
  std::vector<std::string> steps;
  for (const std::string& line : Lines()) {
    // Repeated tries are allowed here, giving up is not. Only the "done" lines are compared below,
    // because the number of drags may vary.
    EXPECT_EQ(line.find("gives up"), std::string::npos) << line;
    if (line.rfind("done ", 0) == 0) steps.push_back(line);
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"done 1.1", "done 1.2", "done 1.3", "done 1.4", "done 1.5"}));
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"skill_0159@-"}));
}

// Input passes from the autoplay to the script and back: true before the round, false while it
// runs, true once it is over.
TEST_F(PlayedFight, InAFightThatPlaysItselfThePlayerHasOnlyTheScriptsRounds) {
  game->m_Autoplay = true;
  Deal(0, "skill_0001");
  EXPECT_TRUE(fight::AutoplaysInput(*game)) << "no script runs yet";
  TutorialData::TutorialConfig config;
  config.m_RaidDefId = "raid_0008";
  TutorialData::ActionsPerRound round;
  round.m_Round = 1;
  round.m_Actions = {Scripted(Kind::PLAY_SKILL, "skill_0001", "foe2"), Scripted(Kind::READY)};
  config.m_RoundActions.push_back(round);
  scene.tutorial->Setup(config);
  scene.tutorial->StartRound(1);
  EXPECT_FALSE(fight::AutoplaysInput(*game)) << "the scripted round is the player's";
  ASSERT_TRUE(h.StepUntil([this] { return !scene.tutorial->IsRunningRound(); }, 600));
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"skill_0001@foe2"}));
  EXPECT_TRUE(fight::AutoplaysInput(*game)) << "the script is over";
  // The config has actions for round 1 only, so starting round 2 must not take the input away from
  // the autoplay.
  scene.tutorial->StartRound(2);
  EXPECT_TRUE(fight::AutoplaysInput(*game)) << "a round without script";
}

TEST_F(PlayedFight, AMoveTheScreenIgnoresIsGivenUpAfterItsTries) {
  // A card that needs an enemy, asked for on its own hero: every drop
  // returns it and the tutorial keeps asking. The fight plays itself, so
  // it takes the phase back from the stuck player.
  game->m_Autoplay = true;
  Deal(0, "skill_0001");
  TutorialData::TutorialConfig config;
  config.m_RaidDefId = "raid_0008";
  TutorialData::ActionsPerRound round;
  round.m_Round = 1;
  // Because the target is named, the player aims at the hero without asking whether the card may
  // go there.
  round.m_Actions = {Scripted(Kind::PLAY_SKILL, "skill_0001", "hero")};
  config.m_RoundActions.push_back(round);
  scene.tutorial->Setup(config);
  scene.tutorial->StartRound(1);
  // The tries come a moment apart; none follows the last.
  ASSERT_TRUE(
      h.StepUntil([&] { return h.GetJournal().Count("client", "autoplay gives up drag skill_0001 hero") > 0; }, 600));
  // Extra steps after the giving up, to show that neither the move count nor the journal line
  // grows any further.
  h.Step(100);
  EXPECT_EQ(player->MoveCount(), autoplay::TutorialPlayer::kMostTries);
  EXPECT_EQ(h.GetJournal().Count("client", "autoplay gives up drag skill_0001 hero"), 1u);
  EXPECT_TRUE(scene.tutorial->IsRunningRound()) << "the tutorial still waits, frame after frame";
  EXPECT_TRUE(e.Facility<FightOptions>().tutorialPlayerStuck);
  EXPECT_TRUE(fight::AutoplaysInput(*game));
}

TEST_F(PlayedFight, AnActionWhoseCardIsNotOnScreenIsGivenUpAfterAWhile) {
  // The scripted card was never dealt: there is nothing to drag.
  game->m_Autoplay = true;
  TutorialData::TutorialConfig config;
  config.m_RaidDefId = "raid_0008";
  TutorialData::ActionsPerRound round;
  round.m_Round = 1;
  // With no such card on the screen no move can be formed, so the limit on idle frames ends the
  // wait, not the limit on tries.
  round.m_Actions = {Scripted(Kind::PLAY_SKILL, "skill_0001", "foe2")};
  config.m_RoundActions.push_back(round);
  scene.tutorial->Setup(config);
  scene.tutorial->StartRound(1);
  // Half the limit is still within the wait. The full limit stepped next brings the total to one
  // and a half times the limit, safely past it.
  h.Step(autoplay::TutorialPlayer::kMostIdleFrames / 2);
  EXPECT_FALSE(fight::AutoplaysInput(*game)) << "the player still looks for the card";
  h.Step(autoplay::TutorialPlayer::kMostIdleFrames);
  // No move was ever made, so the line below names the action type and not a drag.
  EXPECT_EQ(player->MoveCount(), 0);
  EXPECT_EQ(h.GetJournal().Count("client", "autoplay gives up PLAY_SKILL"), 1u);
  EXPECT_TRUE(fight::AutoplaysInput(*game));
}

}  // namespace
