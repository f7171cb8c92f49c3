/*
 * Plays short hand-made tutorial scripts in a simulated fight and checks what the tutorial allows,
 * shows and reports. A test builds a config, starts a match, hands the script to Setup and steps
 * the engine frame by frame. Outcomes are read mostly from the journal, whose "tutorial" lines
 * record actions, messages, refusals and tracked events, and otherwise from the manager's own
 * fields. Setup has to come before StartRound, and the journal is cleared at each start so that
 * its lines belong to the current script. A second fixture adds stand-alone UI objects for the
 * highlight tests.
 */
#include "fight/tutorials/gameplay_tutorial_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "fight/controller/game_manager.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/testing/fight_fixture.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "fight/tutorials/tutorial_hand_layout.h"
#include "net/cloud/database_manager.h"
#include "net/tracking/tracking_service.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace fight {

namespace {

using engine::testing::The;
using Tutorial = GameplayTutorialManager;
using Action = TutorialData::RoundActions;
using Kind = Tutorial::ActionType;
using HelpType = Tutorial::HelpType;
using Highlight = Tutorial::HighlightType;
using Interruption = Tutorial::InterruptionType;

// Round and step are padded to at least two digits while the tutorial number stays bare: 2, 3, 7
// gives "2_03_07_". Wider numbers are not cut, so step 105 keeps its three digits.
TEST(TutorialStepNames, PrefixesPadTheRoundAndTheStep) {
  const struct {
    int tutorial, round, step;
    const char* prefix;
  } cases[] = {{2, 12, 105, "2_12_105_"}, {2, 3, 7, "2_03_07_"}, {1, 1, 0, "1_01_00_"}, {4, 10, 10, "4_10_10_"}};
  for (const auto& c : cases) EXPECT_EQ(Tutorial::EventPrefix(c.tutorial, c.round, c.step), c.prefix) << c.prefix;
}

// Fewer than three parts give the unknown name, and that includes the empty text, which splits
// into one empty part. Punctuation goes only after the split, so "Tap, then wait!" still yields
// three words.
TEST(TutorialStepNames, MessagesAreNamedByTheirFirstThreeWords) {
  const struct {
    const char* english;
    const char* words;
  } cases[] = {
      {"Drag this card onto the enemy", "DRAG_THIS_CARD"},
      {"Tap, then wait!", "TAP_THEN_WAIT"},
      {"Well done", "Message_Unknown"},
      {"", "Message_Unknown"},
      // A double space makes an empty part, which counts as a word.
      {"Now  play it", "NOW__PLAY"},
  };
  for (const auto& c : cases) EXPECT_EQ(Tutorial::MessageWords(c.english), c.words) << c.english;
}

// The skill stays empty for kinds that concern no card, such as MESSAGE and READY.
Action Scripted(Kind kind, const std::string& skill = {}) {
  Action action;
  action.m_ActionType = kind;
  action.m_SkillDefId = skill;
  return action;
}

// The action is taken by value, so the caller's copy keeps its state and calls can be nested
// around Scripted. A timer of 0 means that no time limit ends the help; only a tap does.
Action WithTimerHelp(Action action, float timer, const std::string& message, Highlight highlight = Highlight::NONE) {
  Tutorial::HelpData help;
  help.m_Timer = timer;
  help.m_Message = message;
  help.m_MessagePosition = Tutorial::HelpData::MessagePosition::CENTER;
  help.m_Highlight = highlight;
  action.m_ShowHelp = true;
  action.m_HelpData.Add(HelpType::TIMER, help);
  return action;
}

// Only round 1 gets a script, which is why the tests start round 1 and expect journal numbers such
// as "1.2", the second action of that round.
TutorialData::TutorialConfig Script(std::vector<Action> round1, std::vector<TutorialData::Dialogue> dialogue = {}) {
  TutorialData::TutorialConfig config;
  config.m_RaidDefId = "raid_0008";
  TutorialData::ActionsPerRound round;
  round.m_Round = 1;
  round.m_Actions = std::move(round1);
  round.m_Dialogue = std::move(dialogue);
  config.m_RoundActions.push_back(round);
  return config;
}

// Start can be called several times in one test; each call begins a new match, and anything
// fetched from the earlier one, such as a card id, is fetched again or known to be still valid for
// the script.
class InFightTutorial : public fight_testing::FightFixture {
 protected:
  // A tutorial match of the first tutorial raid with a tracking service,
  // before the script's set-up.
  void Start() {
    StartMatch("raid_0008", Raid::SimulationType::TRAINING);
    engine::Object& database = h->CreateObject("Database");
    database.Add<net::TrackingService>();
    database.Add<net::DatabaseManager>();
    // Read again after every StartMatch, because the tests that loop over cases start a new match
    // per row and must talk to that match's manager.
    tutorial_ = scene_.tutorial;
    // Drops the lines written while the match was set up, so the exact lists compared later hold
    // only what the script caused.
    h.GetJournal().Clear();
  }
  // The order matters: a round started before Setup does not run, as
  // NothingRunsBeforeTheScriptIsSetUp shows.
  void Run(const TutorialData::TutorialConfig& config) {
    Start();
    tutorial_->Setup(config);
    tutorial_->StartRound(1);
  }
  // The texts of the "tutorial" lines that start with `prefix`.
  std::vector<std::string> Steps(const std::string& prefix) {
    std::vector<std::string> found;
    for (const engine::JournalEntry& entry : h.GetJournal().Find("tutorial", prefix)) {
      // Searching backwards from position 0 can match only at the very start, so a line that
      // merely contains the prefix further on is left out.
      if (entry.text.rfind(prefix, 0) == 0) found.push_back(entry.text);
    }
    return found;
  }
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    // Cuts the six characters of "event ", leaving the bare event name for comparison.
    for (const std::string& line : Steps("event ")) events.push_back(line.substr(6));
    return events;
  }
  // The first card of the player's first hero's hand.
  std::string CardInHand() {
    // Goes on to the next hero when one has no usable card, and skips null slots and skills
    // without an id. An empty result means no hero holds a card, so tests that need one should
    // check for it first.
    for (const Raid::CharacterPtr& hero : Side(true)) {
      for (const Raid::SkillPtr& skill : hero->m_Hand) {
        if (skill != nullptr && skill->m_SkillDefId) return *skill->m_SkillDefId;
      }
    }
    return {};
  }
  void Tap() { h.Tap(engine::Vec2{960.0f, 540.0f}); }

  Tutorial* tutorial_ = nullptr;
};

// Taps are held while an interruption runs or while the current action is a required one. The
// optional mark frees them only for PLAY_SKILL and READY, and a running interruption outweighs
// even that.
TEST_F(InFightTutorial, InfoTooltipTapsWaitWhileAnActionMustBeDoneOrAHelpShows) {
  Start();
  const struct {
    const char* name;
    std::optional<Kind> action;
    bool optional;
    bool interruption;
    bool holds;
  } cases[] = {
      {"no action", std::nullopt, false, false, false},
      {"a play to do", Kind::PLAY_SKILL, false, false, true},
      {"an optional play", Kind::PLAY_SKILL, true, false, false},
      {"an optional ready", Kind::READY, true, false, false},
      // Only plays and ready presses can be left out.
      {"a message marked optional", Kind::MESSAGE, true, false, true},
      {"an interruption between actions", std::nullopt, false, true, true},
      {"an interruption over an optional play", Kind::PLAY_SKILL, true, true, true},
  };
  for (const auto& c : cases) {
    // Without this reset, a row that sets no action would inherit the one from the row before.
    tutorial_->m_CurrentAction.reset();
    if (c.action) {
      Action action;
      action.m_ActionType = *c.action;
      action.m_Optional = c.optional;
      tutorial_->m_CurrentAction = action;
    }
    tutorial_->m_Interruption = c.interruption;
    EXPECT_EQ(game_->IsTutorialHoldingTaps(), c.holds) << c.name;
  }
  // Leaves the manager idle again, since the last row ends with both an action and an interruption
  // set by hand.
  tutorial_->m_CurrentAction.reset();
  tutorial_->m_Interruption = false;
}

// Before Setup each entry point must do nothing: the round does not start, a raised interruption
// is not queued, and both tasks finish inside StartTask without needing a frame.
TEST_F(InFightTutorial, NothingRunsBeforeTheScriptIsSetUp) {
  Start();
  tutorial_->StartRound(1);
  EXPECT_FALSE(tutorial_->IsRunningRound());
  tutorial_->AddInterruption(Interruption::FIRST_KILL);
  EXPECT_TRUE(tutorial_->m_PendingInterruptions.empty());
  EXPECT_TRUE(engine::StartTask(*tutorial_, tutorial_->HandleInterruptions()).IsDone());
  EXPECT_TRUE(engine::StartTask(*tutorial_, tutorial_->ShowRanWelcome()).IsDone());
  EXPECT_FALSE(tutorial_->m_Interruption);
}

// Whichever comes first ends the message: with a 3 second timer and a tap at 1 second, it is over
// by 1.2 seconds. With neither, it is still waiting after 10.
TEST_F(InFightTutorial, AMessageWaitsForATapOrItsTimer) {
  const struct {
    const char* name;
    float timer;
    float tapAfter;  // < 0: no tap
    float stillWaitingAt;
    float endedBy;  // < 0: still waiting at the end
  } cases[] = {
      {"no timer, no tap", 0.0f, -1.0f, 10.0f, -1.0f},
      {"no timer, a tap", 0.0f, 1.0f, 0.9f, 1.2f},
      {"a timer, no tap", 3.0f, -1.0f, 2.8f, 3.2f},
      {"a timer and an earlier tap", 3.0f, 1.0f, 0.9f, 1.2f},
  };
  for (const auto& c : cases) {
    Run(Script({WithTimerHelp(Scripted(Kind::MESSAGE), c.timer, "Read this message now")}));
    h.Step();
    ASSERT_EQ(Steps("message "), (std::vector<std::string>{"message \"Read this message now\""})) << c.name;
    float waited = 0.0f;
    // Takes a time counted from the start of the row and steps only the difference: 0.9, then 1.0,
    // then 1.2 advances 0.9, 0.1 and 0.2 seconds. The single frame stepped earlier is not counted,
    // so the table keeps a margin around each expected end, such as 2.8 and 3.2 for a timer of 3.
    const auto stepTo = [&](float seconds) {
      h.StepFor(seconds - waited);
      waited = seconds;
    };
    if (c.tapAfter >= 0.0f) {
      stepTo(c.stillWaitingAt);
      EXPECT_TRUE(tutorial_->IsRunningRound()) << c.name;
      stepTo(c.tapAfter);
      Tap();
    } else {
      stepTo(c.stillWaitingAt);
      EXPECT_TRUE(tutorial_->IsRunningRound()) << c.name;
    }
    if (c.endedBy >= 0.0f) {
      stepTo(c.endedBy);
      EXPECT_FALSE(tutorial_->IsRunningRound()) << c.name;
      EXPECT_EQ(Steps("done "), (std::vector<std::string>{"done 1.1"})) << c.name;
      // The same name is reported at both ends, told apart by 1Pre and 2Post. Neither these
      // endings nor the G after the tutorial number come from EventPrefix or RoundActionEventName;
      // the tracking service receives the kind and the start flag beside the name.
      EXPECT_EQ(Events(), (std::vector<std::string>{"1G_01_01_Info_Message_1_READ_THIS_MESSAGE_1Pre",
                                                    "1G_01_01_Info_Message_1_READ_THIS_MESSAGE_2Post"}))
          << c.name;
    } else {
      EXPECT_TRUE(Steps("done ").empty()) << c.name;
    }
  }
}

// Two messages run in a row: the first has no TIMER help and so nothing to wait for, the second
// has a 1 second timer but no text. An empty text suppresses the display, not the wait.
TEST_F(InFightTutorial, AMessageWithoutTimerHelpEndsAtOnceAndAnEmptyTextIsNotShown) {
  Action empty = WithTimerHelp(Scripted(Kind::MESSAGE), 1.0f, "");
  Run(Script({Scripted(Kind::MESSAGE), empty}));
  h.Step();
  EXPECT_EQ(Steps("done "), (std::vector<std::string>{"done 1.1"})) << "the message without help";
  EXPECT_TRUE(tutorial_->IsRunningRound()) << "the empty one still waits";
  // Long enough for the 1 second timer to run out without a tap.
  h.StepFor(1.2f);
  EXPECT_FALSE(tutorial_->IsRunningRound());
  EXPECT_TRUE(Steps("message ").empty());
  // The untracked first message still moved both counters on, which is why the only event pair
  // carries step 02 and message 2. Its words are unknown because an empty text has fewer than
  // three parts.
  EXPECT_EQ(Events(), (std::vector<std::string>{"1G_01_02_Info_Message_2_Message_Unknown_1Pre",
                                                "1G_01_02_Info_Message_2_Message_Unknown_2Post"}))
      << "only the message with help is tracked";
  EXPECT_EQ(tutorial_->m_StepCount, 2);
}

// The message queued behind the ready press must never begin, so the journal shows one action line
// and no message line.
TEST_F(InFightTutorial, AReadyPressDropsTheRoundsRemainingActions) {
  Run(Script({Scripted(Kind::READY), WithTimerHelp(Scripted(Kind::MESSAGE), 0.0f, "Never shown here")}));
  h.Step();
  ASSERT_TRUE(tutorial_->m_CurrentAction.has_value());
  // The awaited kind decides what is legal, so the same question is put for the press the script
  // wants and for a card it does not.
  EXPECT_TRUE(game_->IsTutorialActionLegal(Kind::READY, {}));
  EXPECT_FALSE(game_->IsTutorialActionLegal(Kind::PLAY_SKILL, CardInHand())) << "a card is refused meanwhile";
  game_->OnReadyButtonClicked();
  h.Step(2);
  EXPECT_FALSE(tutorial_->IsRunningRound());
  EXPECT_FALSE(tutorial_->m_CurrentAction.has_value());
  EXPECT_EQ(Steps("action "), (std::vector<std::string>{"action 1.1 READY"}));
  EXPECT_TRUE(Steps("message ").empty());
}

// The first half runs a required play, the second an optional one in a new match. NextAction is
// called directly in place of a real play, so the test covers how the script moves on and not how
// cards resolve.
TEST_F(InFightTutorial, ScriptedPlaysAreTrackedAtBothEndsAndOptionalOnesNever) {
  Start();
  const std::string card = CardInHand();
  ASSERT_FALSE(card.empty());
  tutorial_->Setup(Script({Scripted(Kind::PLAY_SKILL, card)}));
  tutorial_->StartRound(1);
  h.Step();
  EXPECT_FALSE(game_->IsTutorialActionLegal(Kind::READY, {})) << "ready is refused during a scripted play";
  game_->OnReadyButtonClicked();
  // A refused press must leave no trace in the game's state, only the "refused" line in the
  // journal; otherwise the round would end with the scripted play undone.
  EXPECT_FALSE(game_->m_PlayerIsReady);
  EXPECT_EQ(Steps("refused "), (std::vector<std::string>{"refused READY"}));
  EXPECT_TRUE(tutorial_->m_CurrentAction.has_value()) << "the refused press changes nothing";
  tutorial_->NextAction();
  h.Step(2);
  EXPECT_FALSE(tutorial_->IsRunningRound());
  // The number after Player_Actions counts the player's actions, separately from the step number
  // in the prefix; both are 1 here.
  EXPECT_EQ(Events(), (std::vector<std::string>{"1G_01_01_Player_Actions_1_Play_" + card + "_1Pre",
                                                "1G_01_01_Player_Actions_1_Play_" + card + "_2Post"}));
  EXPECT_EQ(tutorial_->m_StepCount, 1);

  Action optional = Scripted(Kind::PLAY_SKILL, card);
  optional.m_Optional = true;
  // A new match resets the counters and the journal, so the counts below concern the optional play
  // alone.
  Start();
  tutorial_->Setup(Script({optional, WithTimerHelp(Scripted(Kind::MESSAGE), 0.0f, "After the free plays")}));
  tutorial_->StartRound(1);
  h.Step();
  ASSERT_EQ(Steps("action ").size(), 1u) << "the card can be played";
  EXPECT_TRUE(game_->IsTutorialActionLegal(Kind::READY, {})) << "anything goes during an optional play";
  // An optional play is not used up by one play: the same action is offered again, which adds a
  // second "action" line, for as long as the card can be played.
  tutorial_->NextAction();
  h.Step(2);
  EXPECT_EQ(Steps("action ").size(), 2u) << "offered again after the play";
  // With every hand empty the card is no longer playable, and that is what lets the script leave
  // the optional action for the message, action 1.2.
  for (const Raid::CharacterPtr& hero : Side(true)) hero->m_Hand.clear();
  h.Step(2);
  EXPECT_EQ(Steps("action ").back(), "action 1.2 MESSAGE") << "no longer playable: the round goes on";
  // Testing for an empty list first keeps front() from being called on one.
  EXPECT_TRUE(Events().empty() || Events().front().find("Play_") == std::string::npos);
  // The optional play was offered twice without adding to the step count, so later steps keep
  // their numbers however often the player uses it.
  EXPECT_EQ(tutorial_->m_StepCount, 1) << "only the message counts";
}

// The script has an entry for FIRST_KILL but none for ROUND_6, so the second kind can be raised
// and queued yet has nothing to show.
TEST_F(InFightTutorial, EachInterruptionShowsOnceAndAKindWithoutEntryIsSkipped) {
  TutorialData::TutorialConfig config = Script({});
  Tutorial::HelpData kill;
  kill.m_Message = "First blood";
  config.m_Interruptions.Add(Interruption::FIRST_KILL, kill);
  Start();
  tutorial_->Setup(config);
  for (const Interruption kind :
       {Interruption::ROUND_6, Interruption::FIRST_KILL, Interruption::FIRST_KILL, Interruption::ROUND_6})
    tutorial_->AddInterruption(kind);
  // Four were raised but two kinds are pending: a kind that is already queued is not queued again.
  // ROUND_6 is among them, so the lack of an entry matters only when the queue is handled.
  EXPECT_EQ(tutorial_->m_PendingInterruptions.size(), 2u);
  // ROUND_6 comes first in the queue and must not hold up the kill behind it.
  engine::TaskHandle shown = engine::StartTask(*tutorial_, tutorial_->HandleInterruptions());
  h.StepFor(2.0f);
  EXPECT_TRUE(shown.IsRunning()) << "the kill waits for a tap";
  EXPECT_TRUE(tutorial_->m_Interruption);
  Tap();
  h.Step();
  EXPECT_TRUE(shown.IsDone());
  EXPECT_FALSE(tutorial_->m_Interruption);
  EXPECT_EQ(Steps("interruption "), (std::vector<std::string>{"interruption FIRST_KILL"}));
  // The queue is empty by now, so this shows that a kind is remembered after it was shown and not
  // merely while it is pending.
  tutorial_->AddInterruption(Interruption::FIRST_KILL);
  EXPECT_TRUE(tutorial_->m_PendingInterruptions.empty()) << "raised once per fight";
}

// This interruption differs from the others in that it sets a current action of its own,
// CLICK_SKILL on the vines card, and ends when that action is done.
TEST_F(InFightTutorial, TheVinesTrapWaitsUntilThatCardsDetailsWereRead) {
  TutorialData::TutorialConfig config = Script({});
  config.m_Interruptions.Add(Interruption::FIRST_VINES_TRAP_PLAYED, Tutorial::HelpData{});
  Start();
  tutorial_->Setup(config);
  tutorial_->AddInterruption(Interruption::FIRST_VINES_TRAP_PLAYED);
  engine::TaskHandle shown = engine::StartTask(*tutorial_, tutorial_->HandleInterruptions());
  // No frame has been stepped yet: the action must be in place as soon as the task starts, so that
  // other cards are refused from the outset.
  ASSERT_TRUE(tutorial_->m_CurrentAction.has_value());
  EXPECT_EQ(tutorial_->m_CurrentAction->m_ActionType, Kind::CLICK_SKILL);
  EXPECT_EQ(tutorial_->m_CurrentAction->m_SkillDefId, Tutorial::kVinesSkillId);
  EXPECT_TRUE(game_->IsTutorialActionLegal(Kind::CLICK_SKILL, Tutorial::kVinesSkillId));
  EXPECT_FALSE(game_->IsTutorialActionLegal(Kind::CLICK_SKILL, CardInHand()));
  h.StepFor(1.0f);
  // The second of waiting beforehand gives the tap every chance to count, so the check below shows
  // that taps are ignored and not just early.
  Tap();
  h.Step();
  EXPECT_TRUE(shown.IsRunning()) << "a tap does not end it";
  // Stands for the card's details having been read; it completes the task and clears the action
  // the interruption had set.
  tutorial_->NextAction();
  h.Step();
  EXPECT_TRUE(shown.IsDone());
  EXPECT_FALSE(tutorial_->m_CurrentAction.has_value());
}

// The panel and its label are wired by hand before Setup. Showing, waiting for the tap and hiding
// all happen within the one task.
TEST_F(InFightTutorial, TheWelcomePanelShowsItsTextUntilATap) {
  TutorialData::TutorialConfig config = Script({});
  config.m_RanWelcome = true;
  config.m_RanWelcomeText = "Welcome to the fight";
  Start();
  engine::Object& panel = h->CreateObject("Welcome");
  // Starts hidden so that the later check proves the task itself switched it on.
  panel.SetActive(false);
  tutorial_->m_ContainerRanWelcome = &panel;
  tutorial_->m_TextRanWelcome = &h->CreateObject("WelcomeText", &panel).Add<engine::Label>();
  tutorial_->Setup(config);
  engine::TaskHandle welcome = engine::StartTask(*tutorial_, tutorial_->ShowRanWelcome());
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(The(tutorial_->m_TextRanWelcome).Text(), "Welcome to the fight");
  h.StepFor(1.0f);
  EXPECT_TRUE(welcome.IsRunning());
  Tap();
  h.Step();
  EXPECT_TRUE(welcome.IsDone());
  EXPECT_FALSE(panel.ActiveSelf());
  const auto steps = h.GetJournal().Find("fight.tutorial", "step");
  ASSERT_EQ(steps.size(), 2u);
  // Start and end report the same name, so the step number must not move between them. The second
  // number is not padded in this name, whereas EventPrefix would give "1_01_00_".
  EXPECT_EQ(steps[0].Field("event"), "1_1_00_Ran_Popup");
  EXPECT_EQ(steps[1].Field("event"), "1_1_00_Ran_Popup") << "the pair shares its number";
}

// Both lines name a hero that is not on the board. One is meant for the moment a skill is played
// and so is not tried when the round opens, which leaves a single "bubble skipped".
TEST_F(InFightTutorial, ADialogueLineWithoutItsHerosViewIsSkipped) {
  TutorialData::Dialogue missing;
  missing.m_HeroDefId = "hero_not_on_the_board";
  missing.m_IsPlayer = true;
  missing.m_Text = "Nobody says this";
  missing.m_Duration = 5.0f;
  TutorialData::Dialogue played = missing;
  played.m_ShowWhenSkillIsPlayed = true;
  Run(Script({}, {played, missing}));
  h.Step();
  EXPECT_EQ(h.GetJournal().Count("tutorial", "bubble skipped"), 1u) << "the line of a played skill is left out";
  // Both lines are over after one frame although each lasts 5 seconds, so a line that cannot be
  // shown must not delay the round.
  EXPECT_EQ(h.GetJournal().Count("engine", "ACTION - Dialog Ended"), 2u) << "no wait for either";
}

// The help is due at 1 second while the drag lasts from 0.5 to 1.5, so it comes due in mid-drag
// and must be held back. Once the drag ends without a play, one message shows: the missed-target
// help if the action has one, otherwise the delayed timer help.
TEST_F(InFightTutorial, ATimerHelpThatFiresDuringADragShowsAfterTheMissedDrag) {
  const struct {
    const char* name;
    bool missHelp;
    const char* shownAfterTheDrag;
  } cases[] = {
      {"without a missed-target help", false, "message \"Wait for the timer\""},
      {"with a missed-target help", true, "message \"Missed the target\""},
  };
  for (const auto& c : cases) {
    Start();
    engine::Object& handObject = h->CreateObject("TutorialHand");
    scene_.raidUi->m_TutorialHandHandler = &handObject.Add<TutorialHandHandler>(FightHandServices(*game_));
    const std::string card = CardInHand();
    Action play = WithTimerHelp(Scripted(Kind::PLAY_SKILL, card), 1.0f, "Wait for the timer");
    if (c.missHelp) {
      Tutorial::HelpData miss;
      miss.m_Message = "Missed the target";
      play.m_HelpData.Add(HelpType::MISS_TARGET, miss);
    }
    tutorial_->Setup(Script({play}));
    tutorial_->StartRound(1);
    h.StepFor(0.5f);
    // The drag is simulated through the game's fields, with no pointer input. Both are set
    // together because the id tells which card is being dragged.
    game_->m_DraggingSkill = true;
    game_->m_DraggingSkillId = card;
    h.StepFor(1.0f);
    EXPECT_TRUE(Steps("message ").empty()) << c.name << ": not during the drag";
    // Ending the drag without NextAction is what makes it a miss: the scripted play has not
    // happened, so the round must still be running afterwards.
    game_->m_DraggingSkill = false;
    game_->m_DraggingSkillId.clear();
    h.Step(2);
    EXPECT_EQ(Steps("message "), (std::vector<std::string>{c.shownAfterTheDrag})) << c.name;
    EXPECT_TRUE(tutorial_->IsRunningRound()) << c.name << ": the play is still awaited";
  }
}

// Its SetUp already starts the match and wires the UI objects into that match's manager. A test
// here that called Start again would get a manager without them.
class TutorialHighlights : public InFightTutorial {
 protected:
  void SetUp() override {
    InFightTutorial::SetUp();
    Start();
    background_ = &h->CreateObject("Dimming");
    background_->SetActive(false);
    tutorial_->m_HighlightBackground = background_;
    // The dimming canvas sits on an object of its own, apart from the background, because some
    // kinds switch on one without the other.
    engine::Object& dimmingCanvas = h->CreateObject("DimmingCanvas");
    tutorial_->m_HighlightBackgroundCanvas = &dimmingCanvas.Add<engine::Canvas>();
    tap_ = &h->CreateObject("TapToContinue");
    tutorial_->m_ClickToContinue = tap_;
    // KILL_COUNT is left out on purpose, so that its row in ByKind covers a kind with no
    // registered element.
    for (const Highlight kind : {Highlight::READY, Highlight::TIMELINE, Highlight::MANA, Highlight::CENTER_MESSAGE,
                                 Highlight::PRIORITY_COIN, Highlight::ULTIMATE_HUD}) {
      engine::Object& object = h->CreateObject("Element");
      auto& element = object.Add<TutorialHighlightHandler>();
      auto& own = object.Add<engine::Canvas>();
      // A recognisable starting order: after a highlight ends, 3 shows that the element's own
      // value came back and not a default of 0.
      own.SetSortingOrder(3);
      element.m_Canvas = &own;
      tutorial_->m_HighlightReferences[kind] = &element;
    }
  }
  // Meant for the kinds registered in SetUp; ByKind calls it only for rows whose elementOrder is
  // not negative.
  TutorialHighlightHandler& Element(Highlight kind) { return The(tutorial_->m_HighlightReferences[kind]); }
  engine::Canvas& Dimming() { return The(tutorial_->m_HighlightBackgroundCanvas); }

  engine::Object* background_ = nullptr;
  engine::Object* tap_ = nullptr;
};

// Each row highlights one kind, checks every part it touches, then checks that a single call
// undoes it all. TIMELINE is marked as highlighted but keeps its order of 3, while CENTER_MESSAGE
// is the one row that shows the tap prompt.
TEST_F(TutorialHighlights, ByKind) {
  const struct {
    Highlight kind;
    bool background;     // the dimming object shows
    bool dimmingCanvas;  // the dimming's canvas is lifted to 11
    int elementOrder;    // the element's canvas order while highlighted
    bool tap;
  } cases[] = {
      {Highlight::READY, true, true, TutorialHighlightHandler::kDefaultHighlightValue, false},
      {Highlight::CENTER_MESSAGE, true, true, TutorialHighlightHandler::kDefaultHighlightValue, true},
      {Highlight::TIMELINE, false, false, 3, false},
      {Highlight::PRIORITY_COIN, false, true, TutorialHighlightHandler::kDefaultHighlightValue, false},
      {Highlight::ULTIMATE_HUD, false, false, TutorialHighlightHandler::kDefaultHighlightValue, false},
      {Highlight::KILL_COUNT, true, true, -1, false},  // no element registered: only the dimming
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(static_cast<int>(c.kind));
    tutorial_->HighlightFightElement(c.kind);
    EXPECT_EQ(background_->ActiveSelf(), c.background) << name;
    EXPECT_EQ(Dimming().GetObject().ActiveSelf(), c.dimmingCanvas) << name;
    if (c.dimmingCanvas) {
      EXPECT_EQ(Dimming().OwnSortingOrder(), Tutorial::kDimmingSortingOrder) << name;
    }
    if (c.elementOrder >= 0) {
      EXPECT_TRUE(Element(c.kind).m_IsHighlighted) << name;
      EXPECT_EQ(The(Element(c.kind).m_Canvas).OwnSortingOrder(), c.elementOrder) << name;
    }
    EXPECT_EQ(tap_->ActiveSelf(), c.tap) << name;
    // The rows share one scene, so this call is also what gives the next row a clean start.
    tutorial_->UnhighlightAllFightElements();
    EXPECT_FALSE(background_->ActiveSelf()) << name;
    EXPECT_EQ(Dimming().OwnSortingOrder(), 0) << name;
    EXPECT_FALSE(tap_->ActiveSelf()) << name;
    if (c.elementOrder >= 0) {
      EXPECT_FALSE(Element(c.kind).m_IsHighlighted) << name;
      EXPECT_EQ(The(Element(c.kind).m_Canvas).OwnSortingOrder(), 3) << name << ": its own order is back";
    }
  }
}

// The enemy team's highlight is the battle map's marker under that team,
// without dimming; the allies' marker is left alone.
TEST_F(TutorialHighlights, TheEnemyTeamShowsTheMapsMarkerUnderIt) {
  // The marker is driven by a "show" parameter that the controller has to declare. Both animators
  // share the controller, yet each keeps its own value, so the allies' can stay false while the
  // enemies' is true.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"show", engine::ParameterType::Bool});
  engine::Object& mapObject = h->CreateObject("Map");
  MapSetupHandler& map = mapObject.Add<MapSetupHandler>();
  engine::Animator& enemies = h->CreateObject("SelectorEnemies", &mapObject).Add<engine::Animator>();
  engine::Animator& allies = h->CreateObject("SelectorAllies", &mapObject).Add<engine::Animator>();
  enemies.SetController(controller);
  allies.SetController(controller);
  map.m_SelectorEnemies = &enemies;
  map.m_SelectorAllies = &allies;
  // The highlight reaches the markers through the game's map handler, so this link has to be set
  // before the highlight is asked for.
  The(scene_.game).m_MapSetupHandler = &map;
  tutorial_->HighlightFightElement(Highlight::ENEMY_TEAM);
  EXPECT_TRUE(enemies.GetBool("show"));
  EXPECT_FALSE(allies.GetBool("show"));
  EXPECT_FALSE(background_->ActiveSelf());
  tutorial_->UnhighlightAllFightElements();
  EXPECT_FALSE(enemies.GetBool("show"));
}

}  // namespace

}  // namespace fight
