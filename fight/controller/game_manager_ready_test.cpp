/*
 * Plays single rounds of a sample fight to check how the input phase ends: by ready, time-out,
 * autoplay or surrender, and what the server's answer then does. The tests build a match with
 * Start, write the round, mana or flags straight into the controller and its simulator, and
 * advance the engine by frames. Results are read from the controller's flags, from the calls
 * recorded by the popup and input slots, and from journal lines. Since table rows share one
 * fixture, recorded calls or journal lines are cleared just before the step being measured.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/time/server_now.h"
#include "fight/controller/game_manager.h"
#include "fight/local_server/local_match_server.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/screen/fight_options.h"
#include "fight/testing/fight_fixture.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "net/endpoints/matches_api.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

namespace {

using Raid::SimulationType;

// Adds a choice of raid by simulation type, a quick card choice and the server's time to the
// shared fight fixture.
class GameManagerRound : public fight_testing::FightFixture {
 protected:
  // A sample raid that can be played as `type`.
  void Start(SimulationType type) {
    // The types played against the environment take raid_0005; PvP, the sandbox and the training
    // arena take raid_0004.
    const bool environment =
        type == SimulationType::RAID_PVE || type == SimulationType::TRAINING || type == SimulationType::ENDLESS_PVE;
    StartMatch(environment ? "raid_0005" : "raid_0004", type);
  }
  // The first castable card of a hero of the local side.
  void ChooseACard() {
    for (const Raid::CharacterPtr& hero : Side(true)) {
      for (const Raid::SkillPtr& skill : hero->m_Hand) {
        // ValidateSkillPlay follows the controller's present state, so the round, the mana and the
        // controlled team must be set before a card is looked for.
        if (skill != nullptr && game_->ValidateSkillPlay(skill.get(), false)) {
          // Registers the action directly with the simulator, without a button press or a target.
          // That is enough for the ready button, which only asks how many actions were attempted.
          game_->m_Simulator->AddAttemptedAction(skill, hero, nullptr);
          return;
        }
      }
    }
    // FAIL leaves only this helper: the test is marked as failed but its own body goes on.
    FAIL() << "no castable card";
  }
  // The clock GetTimer measures against, so deadlines built from it match the controller's
  // reckoning.
  std::int64_t Now() { return ServerNowMs(h.GetEngine()); }
};

TEST_F(GameManagerRound, TheReadyButtonFollowsTheRoundAndWhatWasChosen) {
  // Ignored stands for no visible effect: no question, no ready and no change of team.
  enum class Outcome { Ignored, Ready, Confirmation, SecondTeam };
  const struct {
    const char* name;
    SimulationType type;
    int round;
    bool mulliganChoice;
    bool cardChosen;
    bool manaLeft;
    Outcome outcome;
  } cases[] = {
      {"first round before a mulligan choice", SimulationType::PVP, 1, false, false, true, Outcome::Ignored},
      {"first round after a mulligan choice", SimulationType::PVP, 1, true, true, true, Outcome::Ready},
      {"training does not wait for a mulligan", SimulationType::TRAINING, 1, false, true, true, Outcome::Ready},
      {"nothing chosen, a card affordable", SimulationType::PVP, 2, false, false, true, Outcome::Confirmation},
      {"nothing chosen, nothing affordable", SimulationType::PVP, 2, false, false, false, Outcome::Ready},
      {"a card chosen", SimulationType::RAID_PVE, 2, false, true, true, Outcome::Ready},
      {"sandbox never asks", SimulationType::SANDBOX, 2, false, false, true, Outcome::SecondTeam},
  };
  for (const auto& c : cases) {
    Start(c.type);
    // Taken anew in each row, after Start, so that it belongs to the match just built.
    Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
    board.m_CurrentRound = c.round;
    // Any card will do as the choice; the ready button only tests whether there is one.
    if (c.mulliganChoice) game_->m_Simulator->m_MulliganChoice = Side(true).front()->m_Hand.front();
    if (c.cardChosen) ChooseACard();
    // Below zero on purpose: at 0 mana a free card would still be affordable and bring up the
    // question.
    if (!c.manaLeft) board.m_ManaPlayer1 = -1;
    // Popups shown while the match was being set up must not be taken for the question.
    slots_.popups.calls.clear();
    game_->OnReadyButtonClicked();
    const bool asked = !slots_.popups.calls.empty();
    // The three checks together allow one outcome at most; for Ignored all of them expect false.
    EXPECT_EQ(asked, c.outcome == Outcome::Confirmation) << c.name;
    EXPECT_EQ(game_->m_PlayerIsReady, c.outcome == Outcome::Ready) << c.name;
    EXPECT_EQ(game_->m_ControllingPlayer2, c.outcome == Outcome::SecondTeam) << c.name;
    if (asked) {
      EXPECT_EQ(slots_.popups.lastConfirmation.textId, "POPUPS/TID_HAVENT_SELECTED_SKILL") << c.name;
      // Plays the player's confirmation, which runs the callback handed over with the popup and
      // only then makes the player ready.
      slots_.popups.lastConfirmation.onAccept();
      EXPECT_TRUE(game_->m_PlayerIsReady) << c.name << ": confirmed";
    }
  }
}

// Ready with nothing chosen asks first. The question belongs to its phase:
// a phase that closes without the answer (the timer, a surrender, autoplay
// taking it back) takes the question down, and an answer given after that
// ends no later phase.
TEST_F(GameManagerRound, TheQuestionOfReadyWithoutACardGoesWithItsPhase) {
  // ConfirmLate keeps the question open until the phase has closed and answers it afterwards.
  enum class Answer { None, Cancel, ConfirmLate };
  const struct {
    const char* name;
    Answer answer;
    // Whether the closing phase has to close the popup. After a cancel there is no open question
    // left to take down.
    bool takenDown;
  } cases[] = {
      {"left open", Answer::None, true},
      {"cancelled in the phase", Answer::Cancel, false},
      {"confirmed after the phase closed", Answer::ConfirmLate, true},
  };
  for (const auto& c : cases) {
    // Against the environment: no round timer closes the phase first.
    Start(SimulationType::RAID_PVE);
    // Autoplay has to be off while the phase opens, or it would close the phase before the
    // question is asked.
    game_->m_Autoplay = false;
    // Past round 1, where ready without a mulligan choice would be ignored and no question would
    // appear.
    game_->m_Simulator->m_SimBoard->m_CurrentRound = 2;
    engine::TaskHandle input = OpenInput();
    h.Step(2);
    ASSERT_TRUE(input.IsRunning()) << c.name;
    slots_.popups.calls.clear();
    game_->OnReadyButtonClicked();
    ASSERT_EQ(slots_.popups.lastConfirmation.textId, "POPUPS/TID_HAVENT_SELECTED_SKILL") << c.name;
    // A copy, so that its callbacks can still be called after the phase has taken the popup down.
    const ConfirmationPopup asked = slots_.popups.lastConfirmation;
    if (c.answer == Answer::Cancel) asked.onCancel();
    // Switching autoplay on is how this test closes the phase without an answer from the player.
    game_->m_Autoplay = true;
    h.Step(2);
    ASSERT_FALSE(input.IsRunning()) << c.name;
    const bool closed = std::count(slots_.popups.calls.begin(), slots_.popups.calls.end(), "ClosePopupConfirmation");
    EXPECT_EQ(closed, c.takenDown) << c.name;
    // The callback finds m_AskingToEndWithoutSkill cleared and returns without ending anything.
    if (c.answer == Answer::ConfirmLate) asked.onAccept();
    EXPECT_FALSE(game_->m_PlayerIsReady) << c.name << ": the next phase is not ended unasked";
  }
}

TEST_F(GameManagerRound, TheReadyButtonShowsTheLastRoundAndSuddenDeath) {
  using State = fight::ButtonReadyHandler::State;
  // The last round is set to 6 below, so the rows cover one round before it, the round itself and
  // two after it.
  const struct {
    int round;
    State state;
  } cases[] = {{5, State::BASE}, {6, State::ROUND_6}, {7, State::SUDDEN_DEATH}, {9, State::SUDDEN_DEATH}};
  for (const auto& c : cases) {
    Start(SimulationType::PVP);
    // SetReadyButtonStatus does nothing without a button on the screen, so a real one is added and
    // linked first.
    fight::ButtonReadyHandler& button = game_->GetObject().Add<fight::ButtonReadyHandler>();
    scene_.raidUi->m_ButtonReadyHandler = &button;
    game_->m_Simulator->m_SimBoard->m_LastRoundPVP = 6;
    game_->m_Simulator->m_SimBoard->m_CurrentRound = c.round;
    game_->SetReadyButtonStatus(true);
    EXPECT_EQ(button.m_ButtonState, c.state) << c.round;
    // In PvP the button's state and IsSuddenDeath must agree on where sudden death begins.
    EXPECT_EQ(game_->IsSuddenDeath(), c.state == State::SUDDEN_DEATH) << c.round;
  }
}

TEST_F(GameManagerRound, TheRoundInputClosesByReadyTimeoutAutoplayOrSurrender) {
  const struct {
    const char* name;
    SimulationType type;
    bool pastDeadline;
    bool autoplay;
    bool surrender;
    // The reason written in the "input close" journal line; empty when the phase is expected to
    // stay open.
    const char* closedBy;
    // Whether the round's actions go on to be resolved. A surrender closes the phase without that.
    bool handedOver;
  } cases[] = {
      {"opened after the deadline", SimulationType::PVP, true, false, false, "timeout", true},
      {"autoplay", SimulationType::RAID_PVE, false, true, false, "autoplay", true},
      {"surrender", SimulationType::RAID_PVE, false, false, true, "surrender", false},
      {"no timer outside matchmade play", SimulationType::TRAINING_ARENA, true, false, false, "", false},
  };
  for (const auto& c : cases) {
    Start(c.type);
    // Sets the end of the input time directly to 1 s ago; StartRoundTimer would add its error log
    // and start no watch. The arena row has the same past end but must ignore it.
    if (c.pastDeadline) game_->m_RoundTimerEndMs = Now() - 1000;
    game_->m_Autoplay = c.autoplay;
    h.GetJournal().Clear();
    engine::TaskHandle input = OpenInput();
    h.Step(3);
    if (c.surrender) {
      // The phase has to be open still, otherwise something other than the surrender closed it.
      EXPECT_TRUE(input.IsRunning()) << c.name;
      game_->Surrender();
      h.Step(2);
    }
    EXPECT_EQ(LastField("fight", "input close", "by"), c.closedBy) << c.name;
    EXPECT_EQ(Lines("fight", "hand over"), c.handedOver ? 1u : 0u) << c.name;
    if (c.handedOver) {
      EXPECT_TRUE(game_->m_RoundActionsReceived) << c.name << ": the local server answers at once";
    }
  }
}

// Closing the input settles a pulsing subtitle on its text, after the glow
// is off and before the button is locked.
TEST_F(GameManagerRound, ClosingTheInputStopsTheSubtitlePulseBetweenGlowAndLock) {
  Start(SimulationType::RAID_PVE);
  // The button is linked before the phase opens, so that the closing finds it and its subtitle.
  fight::ButtonReadyHandler& button = game_->GetObject().Add<fight::ButtonReadyHandler>();
  scene_.raidUi->m_ButtonReadyHandler = &button;
  engine::TaskHandle input = OpenInput();
  h.Step(2);
  ASSERT_TRUE(input.IsRunning());
  button.StartSubtitleAnimation("LAST ROUND");
  h.Step(2);
  ASSERT_TRUE(button.m_SubtitleAnimation.IsRunning());
  // Drops the lines written while the phase opened, so that the first "ready" lines found below
  // come from its closing.
  h.GetJournal().Clear();
  game_->m_Autoplay = true;
  h.Step(2);
  EXPECT_EQ(LastField("fight", "input close", "by"), "autoplay");
  EXPECT_FALSE(button.m_SubtitleAnimation.IsRunning());
  std::vector<std::string> buttonLines;
  for (const engine::JournalEntry& entry : h.GetJournal().Find("fight.screen", "ready ")) {
    buttonLines.push_back(entry.text);
  }
  // Must stop the test when lines are missing, because the next two checks index into the list.
  ASSERT_GE(buttonLines.size(), 2u);
  // The glow goes first and the lock second; the pulse has to be stopped between the two.
  EXPECT_EQ(buttonLines[0], "ready glow");
  EXPECT_EQ(buttonLines[1], "ready clickable");
}

TEST_F(GameManagerRound, AFightThatPlaysItselfLeavesAScriptedRoundToTheTutorialPlayer) {
  enum class Then { Ready, Stuck };
  const struct {
    const char* name;
    Then then;
    const char* closedBy;
  } cases[] = {
      {"the player presses ready", Then::Ready, "ready"},
      {"the player is stuck", Then::Stuck, "autoplay"},
  };
  for (const auto& c : cases) {
    Start(SimulationType::TRAINING);
    // Autoplay alone would close the phase within a few frames, as the row of the closing test
    // shows; here the scripted round must hold it back.
    game_->m_Autoplay = true;
    // The options belong to the engine and not to the match, so they survive the next Start and
    // are reset at the end of the row.
    fight::FightOptions& options = h.GetEngine().Facility<fight::FightOptions>();
    options.tutorialPlayer = true;
    TutorialData::TutorialConfig config;
    config.m_RaidDefId = "raid_0005";
    TutorialData::ActionsPerRound round;
    round.m_Round = 1;
    // The whole script is one ready press, which makes ready the legal forced action in
    // OnReadyButtonClicked.
    round.m_Actions.emplace_back().m_ActionType = TutorialData::RoundActions::ActionType::READY;
    config.m_RoundActions.push_back(round);
    scene_.tutorial->Setup(config);
    scene_.tutorial->StartRound(1);
    h.GetJournal().Clear();
    engine::TaskHandle input = OpenInput();
    // Several frames pass with autoplay on, enough to show that the phase is really waiting.
    h.Step(5);
    EXPECT_TRUE(input.IsRunning()) << c.name << ": the phase waits for the player";
    if (c.then == Then::Ready) {
      // With a card chosen, so that ready is not questioned.
      ChooseACard();
      game_->OnReadyButtonClicked();
    } else {
      // A stuck player gives the round back to autoplay, which then closes the phase under its own
      // name.
      options.tutorialPlayerStuck = true;
    }
    h.Step(3);
    EXPECT_FALSE(input.IsRunning()) << c.name;
    EXPECT_EQ(LastField("fight", "input close", "by"), c.closedBy) << c.name;
    if (c.then == Then::Ready) {
      // The single action is the card chosen above. A higher number would mean that autoplay had
      // added choices of its own.
      EXPECT_EQ(LastField("fight", "input close", "chosen"), "1") << c.name << ": nothing chosen for the player";
    }
    options.tutorialPlayer = false;
    options.tutorialPlayerStuck = false;
  }
}

TEST_F(GameManagerRound, ASandboxsFirstReadySwitchesTeamsAndTheSecondHandsBothOver) {
  Start(SimulationType::SANDBOX);
  // The later round keeps the first round's mulligan wait out of the way.
  game_->m_Simulator->m_SimBoard->m_CurrentRound = 2;
  engine::TaskHandle input = OpenInput();
  h.Step(2);
  ChooseACard();
  // The first ready only passes control on: m_PlayerIsReady stays false, so the phase remains open
  // and nothing is handed over yet.
  game_->OnReadyButtonClicked();
  h.Step(2);
  EXPECT_TRUE(input.IsRunning());
  EXPECT_TRUE(game_->m_ControllingPlayer2);
  EXPECT_EQ(Lines("fight", "hand over"), 0u);
  // The second team's card.
  const Raid::CharacterPtr enemy = Side(false).front();
  // Looked for only now, since the second team has control and its own mana after the first ready.
  for (const Raid::SkillPtr& skill : enemy->m_Hand) {
    if (game_->ValidateSkillPlay(skill.get(), false)) {
      game_->m_Simulator->AddAttemptedAction(skill, enemy, nullptr);
      break;
    }
  }
  // With m_ControllingPlayer2 set, this press takes the other branch of OnReadyCommonBehaviour and
  // makes the player ready.
  game_->OnReadyButtonClicked();
  h.Step(2);
  EXPECT_FALSE(input.IsRunning());
  // Control is back with the first team once the phase has closed, ready for the next round.
  EXPECT_FALSE(game_->m_ControllingPlayer2);
  EXPECT_EQ(LastField("fight", "input close", "by"), "ready");
  // One action of each team, handed over together.
  EXPECT_EQ(LastField("fight", "hand over", "actions"), "2");
}

TEST_F(GameManagerRound, AnAnswerWhileNoPhaseIsOpenIsAppliedAtOnce) {
  Start(SimulationType::RAID_PVE);
  const int round = game_->m_Simulator->m_SimBoard->m_CurrentRound;
  // A fixed seed keeps the answer the same from run to run.
  engine::EngineRandom random(3);
  const Model::RoundActionResponse answer = fight::LocalMatchServer::MakeRoundAnswer(*game_->m_Simulator, random);
  // OpenInput was never called, so no phase task is there to pick the answer up; it has to be
  // applied within this call.
  game_->OnServerMatchResponseReceived(answer);
  EXPECT_TRUE(game_->m_RoundActionsReceived);
  EXPECT_EQ(game_->m_LastRandomSeeds, *answer.m_RandomSeeds);
  // The round counter moving on shows that the answer was simulated and not merely stored.
  EXPECT_GT(game_->m_Simulator->m_SimBoard->m_CurrentRound, round);
}

// The backend's answer is played only for the round it resolves, with its
// three seeds: a stale one (the last round's, asked again) changes nothing,
// a later round's or one with other seeds is the server's error.
TEST_F(GameManagerRound, AnOnlineAnswerIsPlayedOnlyForTheRoundItResolves) {
  const struct {
    const char* name;
    int roundOffset;  // from the round awaited
    std::size_t seeds;
    bool played;
    bool serverError;
  } cases[] = {
      {"the round awaited", 0, 3, true, false}, {"the round before, again", -1, 3, false, false},
      {"a round ahead", 1, 3, false, true},     {"four seeds", 0, 4, false, true},
      {"two seeds", 0, 2, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(SimulationType::PVP);
    fight::MatchManager& match =
        game_->GetObject().Add<fight::MatchManager>(fight::MatchManagerServicesOf(game_->GetEngine()));
    // Together with the link below this makes the controller treat the match as online, where the
    // round number and the seeds of an answer are checked.
    match.m_IsUsingLocalServer = false;
    game_->m_MatchManager = &match;
    const int round = game_->m_Simulator->m_SimBoard->m_CurrentRound;
    engine::EngineRandom random(3);
    Model::RoundActionResponse answer = fight::LocalMatchServer::MakeRoundAnswer(*game_->m_Simulator, random);
    // As the post names the round: its counter minus 1.
    answer.m_Round = round - 1 + c.roundOffset;
    // Cuts the list or fills it up with 7, so one generated answer can serve for two, three or
    // four seeds.
    answer.m_RandomSeeds->resize(c.seeds, 7);
    game_->OnServerMatchResponseReceived(answer);
    EXPECT_EQ(game_->m_RoundActionsReceived, c.played);
    // The counter may move only for an answer that is played; a stale or faulty one leaves the
    // round where it was.
    EXPECT_EQ(game_->m_Simulator->m_SimBoard->m_CurrentRound > round, c.played);
    // Compares only the start of the recorded call, so anything recorded after the name does not
    // matter.
    const bool shown = std::any_of(slots_.popups.calls.begin(), slots_.popups.calls.end(), [](const std::string& call) {
      return call.rfind("ShowPopupGameplayServerError", 0) == 0;
    });
    EXPECT_EQ(shown, c.serverError);
  }
}

TEST_F(GameManagerRound, TheRoundTimerBlinksAndChecksAroundTheDeadline) {
  Start(SimulationType::PVP);
  // Frames of 0.1 s are short enough to land between the thresholds tested below, which lie 0.2 s
  // or more from the values stepped to before them.
  h.SetFrameTime(0.1f);
  const std::int64_t deadline = Now() + 20'000;
  game_->StartRoundTimer(deadline);
  // 20 s to the deadline less the 5 s kept back for sending.
  EXPECT_NEAR(game_->GetTimer(), 15.0f, 0.01f);
  // Steps frames until the given time before the deadline is reached; a negative value means that
  // long after it.
  const auto stepTo = [&](std::int64_t msBeforeDeadline) {
    while (Now() < deadline - msBeforeDeadline) h.Step();
  };
  stepTo(5'100);
  EXPECT_GT(game_->GetTimer(), 0.0f);
  stepTo(5'000);
  EXPECT_LE(game_->GetTimer(), 0.0f) << "the shown time is out 5 s before the deadline";
  // The timer stands near -1.8 s here, just short of the -2 s at which the blinking starts. The
  // extra step gives the watch a frame to react.
  stepTo(3'200);
  h.Step();
  EXPECT_EQ(Lines("fight.screen", "timer blinks"), 0u);
  // Now near -2.1 s, past the threshold, and the blink is started exactly once.
  stepTo(2'900);
  h.Step();
  EXPECT_EQ(Lines("fight.screen", "timer blinks"), 1u) << "3 s before the deadline";
  // 4.8 s after the deadline the timer reads about -9.8 s, not yet the -10 s that sends the check.
  stepTo(-4'800);
  h.Step();
  EXPECT_EQ(Lines("fight", "round check"), 0u);
  stepTo(-5'100);
  h.Step();
  EXPECT_EQ(Lines("fight", "round check"), 1u) << "5 s after the deadline";
  // The watch ends by itself after its one check.
  EXPECT_FALSE(game_->m_RoundTimerTask.IsRunning());
}

TEST_F(GameManagerRound, ADeadlineTooCloseIsLoggedAndStartsNoWatch) {
  Start(SimulationType::PVP);
  // 4 s less the 5 s held back puts the end of the input time 1 s in the past.
  game_->StartRoundTimer(Now() + 4'000);
  EXPECT_EQ(Lines("game", "Initializing a timer when the end date is already in the past."), 1u);
  EXPECT_FALSE(game_->m_RoundTimerTask.IsRunning());
  // The end time is stored even though no watch starts, so the timer reads about -1 s.
  EXPECT_LT(game_->GetTimer(), 0.0f);
}

TEST_F(GameManagerRound, AMatchCheckWhileSendingWaitsUntilTheRoundMovesOn) {
  const struct {
    const char* name;
    // A pointer to member, so that a row can name which of the controller's flags ends the wait.
    bool fight::GameManager::*flag;
  } cases[] = {
      {"an answer arrived", &fight::GameManager::m_RoundActionsReceived},
      {"the answer is being fetched", &fight::GameManager::m_AskingServerForRoundActions},
      {"a surrender", &fight::GameManager::m_Surrender},
  };
  for (const auto& c : cases) {
    Start(SimulationType::PVP);
    h.SetFrameTime(0.1f);
    // While actions are being sent, a check leads into the repeated 5 s wait instead of a request.
    game_->m_SendingActions = true;
    net::MatchesApi::CheckMatch(20);
    // Slightly over 5 s, so that the first wait has surely ended and written its line.
    h.StepFor(5.05f);
    EXPECT_EQ(Lines("fight", "match recheck"), 1u) << c.name;
    h.StepFor(5.0f);
    EXPECT_EQ(Lines("fight", "match recheck"), 2u) << c.name << ": every 5 s";
    // Set in the middle of the third wait, which notices it only when its 5 s are over.
    game_->*c.flag = true;
    slots_.input.blocks.clear();
    slots_.popups.calls.clear();
    // Long enough for the pending wait to end and for another to show up if the chain had not
    // stopped.
    h.StepFor(10.0f);
    EXPECT_EQ(Lines("fight", "match recheck"), 2u) << c.name;
    // Exactly one release of the input: the wait ended once and was not started again.
    EXPECT_EQ(slots_.input.blocks, std::vector<bool>{false}) << c.name;
    EXPECT_EQ(slots_.popups.calls, std::vector<std::string>{"CloseReconnecting"}) << c.name;
    // The lines are counted from zero in the next row, which expects 1 and then 2 again.
    h.GetJournal().Clear();
  }
}

TEST_F(GameManagerRound, ALocalSurrenderNamesTheTeamNowControlled) {
  for (const bool secondTeam : {false, true}) {
    Start(SimulationType::SANDBOX);
    // The index follows this flag: 1 for the first team, 2 for the second.
    game_->m_ControllingPlayer2 = secondTeam;
    game_->Surrender();
    // Set within the call, without a frame in between, because the local path needs no answer from
    // a backend.
    EXPECT_TRUE(game_->m_Surrender);
    EXPECT_EQ(LastField("fight", "surrender", "index"), secondTeam ? "2" : "1");
    EXPECT_EQ(LastField("fight", "surrender", "local"), "true");
  }
}

// The heroes still waiting for a card are counted on the team the player
// controls now: a sandbox's second team once it has the hand.
TEST_F(GameManagerRound, TheHeroesStillWaitingAreThoseOfTheTeamNowControlled) {
  for (const bool secondTeam : {false, true}) {
    Start(SimulationType::SANDBOX);
    game_->m_ControllingPlayer2 = secondTeam;
    const Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
    // The sandbox's second team is the board's enemy side, so the two lists change places with
    // control.
    const Raid::CharacterList& team = secondTeam ? board.m_EnemyCharacters : board.m_AllyCharacters;
    const Raid::CharacterList& others = secondTeam ? board.m_AllyCharacters : board.m_EnemyCharacters;
    ASSERT_EQ(team.size(), 3u) << secondTeam;
    ASSERT_FALSE(others.empty()) << secondTeam;
    // A fallen hero on the wrong side would lower the count if the teams were mixed up.
    others.front()->m_IsAlive = false;
    EXPECT_EQ(game_->PendingCharacters(), 3) << secondTeam << ": the other team's fallen hero changes nothing";
    team.front()->m_IsAlive = false;
    // The second hero is entered both as having chosen and as having an attempted action, so he no
    // longer waits.
    game_->m_HeroesWithChosenSkill.push_back(team[1]->m_Id);
    game_->m_Simulator->m_PlayerAttemptedActions.emplace_back(true, nullptr, team[1], nullptr);
    // Three heroes less the fallen first and the second, who has his card, leave the third.
    EXPECT_EQ(game_->PendingCharacters(), 1) << secondTeam;
    EXPECT_EQ(game_->NextPendingCharacter(), team[2]) << secondTeam;
  }
}

TEST_F(GameManagerRound, AnOnlineSurrenderWaitsForTheNotificationDocument) {
  Start(SimulationType::PVP);
  fight::MatchManager& match =
      game_->GetObject().Add<fight::MatchManager>(fight::MatchManagerServicesOf(game_->GetEngine()));
  // Sends Surrender down its online path, where the request goes out and the flag is left alone.
  match.m_IsUsingLocalServer = false;
  game_->m_MatchManager = &match;
  game_->Surrender();
  EXPECT_FALSE(game_->m_Surrender) << "not before the backend reports it";
  EXPECT_EQ(LastField("fight", "surrender", "server"), "online");
  // The input is blocked at the press, before any answer, so the player cannot go on choosing
  // meanwhile.
  EXPECT_EQ(slots_.input.blocks, std::vector<bool>{true});
  // Stands in for the backend's report of the surrender, with `local` false.
  game_->SurrenderTookPlace(1, false);
  EXPECT_TRUE(game_->m_Surrender);
  EXPECT_EQ(LastField("fight", "surrender", "local"), "false");
  // The second block comes from SurrenderTookPlace, which blocks for itself whenever the surrender
  // is not local.
  EXPECT_EQ(slots_.input.blocks, (std::vector<bool>{true, true}));
}

}  // namespace
