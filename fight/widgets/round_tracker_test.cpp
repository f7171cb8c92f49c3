/*
 * Runs a RoundTracker frame by frame in a test engine and checks the texts, colours and sounds it
 * gives. The tracker is built by BuildRoundTrackerLayout and takes its facts from
 * FakeTrackerFight, so a test sets the fake's fields, makes an update call, steps time with h and
 * reads the result back through the fixture's helpers. A changed field shows no effect until the
 * next update call or, for a task already running, the next frame. Sounds collect until TakeSounds
 * empties them, so a sound check covers what was played since the previous one.
 */
#include "fight/widgets/round_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/the.h"
#include "fight/testing/screen_fixture.h"
#include "fight/widgets/round_tracker_layout.h"
#include "sim/records/sim_config.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

namespace {

using engine::testing::The;
using Type = Raid::SimulationType;
using Sounds = std::vector<std::string>;

// Answers the tracker from plain fields that a test may change between two calls. The two methods
// with an effect only count their calls, so a test can tell one call from none or from a repeat.
class FakeTrackerFight : public RoundTrackerFight {
 public:
  Raid::SimConfig config;
  int round = 1;
  // Differs from the 10 that the fixture sets as m_MaxRounds, which keeps the two bounds apart:
  // the banner of a two-player match counts to 6, while its markers turn black only after the
  // tenth.
  int lastRoundPvp = 6;
  int stage = 0;
  bool input = true;
  bool suddenDeath = false;
  bool ignoreTimer = false;
  int showingTimerCleared = 0;
  int rebinds = 0;

  const Raid::SimConfig& MatchConfig() const override { return config; }
  int CurrentRound() const override { return round; }
  int LastRoundPvp() const override { return lastRoundPvp; }
  int CurrentStage() const override { return stage; }
  bool IsInputPhaseActive() const override { return input; }
  bool IsSuddenDeath() const override { return suddenDeath; }
  bool CheckIgnoreTimer() const override { return ignoreTimer; }
  void ClearShowingTimer() override { ++showingTimerCleared; }
  void RebindNotificationListener() override { ++rebinds; }
};

// The stages are default-constructed, so only their number matters: Config(Type::RAID_PVE, 30, 4)
// leaves markers 5 to 12 black although 30 rounds are allowed. With stages at 0, m_RaidPVEConfig
// keeps its default.
Raid::SimConfig Config(Type type, int maxRounds, int stages = 0) {
  Raid::SimConfig config;
  config.m_SimulationType = type;
  config.m_MaxRounds = maxRounds;
  if (stages > 0) {
    Raid::SimConfig::RaidPVEConfig raid;
    raid.m_Stages.resize(static_cast<std::size_t>(stages));
    config.m_RaidPVEConfig = raid;
  }
  return config;
}

// The ScreenFixture base is constructed before the members, so canvasObject exists when the layout
// is built on it. The fight is filled in before the first frame runs, and the closing TakeSounds
// drops whatever set-up played, which would otherwise count in a test's first sound check.
struct RoundTrackerTest : fight_testing::ScreenFixture, ::testing::Test {
  RoundTrackerTest() : tracker(fight::BuildRoundTrackerLayout(*canvasObject)) {
    tracker.m_Fight.Fill(fight);
    fight.config = Config(Type::PVP, 10);
    h.Step();
    TakeSounds();
  }

  // Takes the marker's number from 1, as in the object names, and turns it into an index from 0. A
  // number outside the row makes at() throw, which fails the test instead of reading past the end.
  engine::Image& Marker(int n) { return The(tracker.m_RoundsTypes.at(static_cast<std::size_t>(n - 1))); }
  std::string SpriteOf(int n) { return The(Marker(n).GetSprite().get(), "a marker sprite").name; }
  ui::InfoTooltipProvider& TooltipOf(int n) {
    return The(Marker(n).GetObject().Get<ui::InfoTooltipProvider>(), "a tooltip");
  }
  // Relies on the highlight being the marker's first child; a layout that puts another child
  // before it breaks this check.
  bool CurrentShown(int n) { return Marker(n).GetObject().Child(0).ActiveSelf(); }
  std::string Banner() { return The(tracker.m_TextRound).Text(); }
  std::string Countdown() { return The(tracker.m_LastSecondsText).Text(); }
  bool FillShown() { return The(tracker.m_LastSecondsFilled).GetObject().ActiveSelf(); }

  FakeTrackerFight fight;
  RoundTracker& tracker;
};

// In a two-player match the bound is LastRoundPvp: round 3 gives 3/6, round 6 is the last and 7 is
// sudden death. Against the game it is m_MaxRounds, 8 here, and not the 3 stages. Round 0 is shown
// as round 1. The warning sound belongs to the last round alone.
TEST_F(RoundTrackerTest, TheBannerNamesTheRoundAgainstItsBoundAndWarnsOfTheLast) {
  const struct {
    const char* name;
    Raid::SimConfig config;
    int round;
    const char* banner;
    Sounds sounds;
  } cases[] = {
      {"two players, round 3 of 6", Config(Type::PVP, 10), 3, "ROUND 3/<size=75%>6", {}},
      {"two players, the last regular round", Config(Type::PVP, 10), 6, "LAST ROUND!", {"LAST_ROUND_WARNING"}},
      {"two players, sudden death", Config(Type::PVP, 10), 7, "SUDDEN DEATH!", {}},
      {"against the game, round 4 of 8", Config(Type::RAID_PVE, 8, 3), 4, "ROUND 4/<size=75%>8", {}},
      {"against the game, the last round", Config(Type::RAID_PVE, 8, 3), 8, "LAST ROUND!", {"LAST_ROUND_WARNING"}},
      {"before the first round", Config(Type::RAID_PVE, 8, 3), 0, "ROUND 1/<size=75%>8", {}},
  };
  for (const auto& c : cases) {
    fight.config = c.config;
    fight.round = c.round;
    tracker.UpdateRounds();
    EXPECT_EQ(Banner(), c.banner) << c.name;
    EXPECT_EQ(The(The(tracker.m_ButtonReadyHandler).m_ReadyButtonSubtitle).Text(), c.banner) << c.name;
    EXPECT_EQ(The(tracker.m_TextPhase).Text(), "Preparing...") << c.name;
    EXPECT_EQ(TakeSounds(), c.sounds) << c.name;
  }
}

TEST_F(RoundTrackerTest, MarkersOfARaidShowEliteAndBossStagesAndBlackenThoseBeyondIt) {
  fight.config = Config(Type::RAID_PVE, 30, 12);
  tracker.UpdateRounds();
  for (int n = 1; n <= fight::kRoundMarkerCount; ++n) {
    // Six is tested first because 6 and 12 are multiples of three as well and would otherwise be
    // expected as elite stages.
    const char* sprite = n % 6 == 0 ? "round_boss" : n % 3 == 0 ? "round_elite" : "round_fight";
    EXPECT_EQ(SpriteOf(n), sprite) << n;
    EXPECT_EQ(TooltipOf(n).Enabled(), n % 3 == 0) << n;
  }
  EXPECT_EQ(TooltipOf(6).m_TidTag, "GAMEPLAY/TID_BOSS_STAGE");
  EXPECT_EQ(TooltipOf(9).m_TidTag, "GAMEPLAY/TID_ELITE_STAGE");

  fight.config = Config(Type::RAID_PVE, 30, 4);
  tracker.UpdateRounds();
  for (int n = 5; n <= fight::kRoundMarkerCount; ++n) EXPECT_EQ(Marker(n).GetColor(), engine::Color::Black()) << n;
  EXPECT_EQ(Marker(1).GetColor(), engine::Color::White());
  EXPECT_EQ(Marker(2).GetColor(), tracker.m_RoundsTypesColor);
}

TEST_F(RoundTrackerTest, ARoundOneOfTwoPlayersMarksTheItemRoundsAndLaterRoundsMoveTheCurrentMarker) {
  tracker.UpdateRounds();
  for (int n = 1; n <= fight::kRoundMarkerCount; ++n) {
    const bool item = n >= 2 && n <= 4;
    EXPECT_EQ(SpriteOf(n), item ? "round_item" : "round_fight") << n;
    EXPECT_EQ(TooltipOf(n).Enabled(), item) << n;
    if (item) {
      EXPECT_EQ(TooltipOf(n).m_TidTag, "GAMEPLAY/TID_ITEM_ROUND");
    }
  }
  EXPECT_EQ(Marker(11).GetColor(), engine::Color::Black());  // ten rounds at most
  EXPECT_TRUE(CurrentShown(1));

  fight.round = 3;
  tracker.UpdateRounds();
  // The tracker's own position counts from 0, so round 3 is position 2 and marker 3.
  EXPECT_EQ(tracker.m_RoundTracker, 2);
  EXPECT_FALSE(CurrentShown(1));
  EXPECT_TRUE(CurrentShown(3));
  EXPECT_EQ(Marker(1).GetColor(), tracker.m_RoundsTypesColor.WithAlpha(RoundTracker::kPastMarkerAlpha));
  EXPECT_EQ(Marker(2).GetColor(), tracker.m_RoundsTypesColor.WithAlpha(RoundTracker::kPastMarkerAlpha));
  EXPECT_EQ(Marker(3).GetColor(), engine::Color::White());
  EXPECT_EQ(Marker(4).GetColor(), tracker.m_RoundsTypesColor);
  EXPECT_EQ(SpriteOf(3), "round_item");  // sprites are set in round 1 only
}

TEST_F(RoundTrackerTest, TheTimerFillsTheRingAndStartsTheCountdownAtTenShownSeconds) {
  // The expected values fit a ring of (seconds - 2) / 50, held at 1: 27 gives 25 / 50 = 0.5, and
  // 60 stays at 1. The shown time thus runs two seconds ahead of the real one, and the countdown
  // from 10 starts with 12 seconds left, not yet at 12.5.
  const struct {
    float secondsLeft;
    float ring;
    bool countdown;
  } cases[] = {
      {60.0f, 1.0f, false}, {52.0f, 1.0f, false}, {27.0f, 0.5f, false}, {12.5f, 0.21f, false}, {12.0f, 0.2f, true}};
  for (const auto& c : cases) {
    // A new screen and tracker for each row, so that no ring value or running countdown carries
    // over from the row before.
    fight_testing::ScreenFixture f;
    RoundTracker& t = fight::BuildRoundTrackerLayout(*f.canvasObject);
    FakeTrackerFight own;
    t.m_Fight.Fill(own);
    t.UpdateTimer(c.secondsLeft, true);
    EXPECT_NEAR(The(t.m_ButtonReadyHandler).TimerValue(), c.ring, 1e-4f) << c.secondsLeft;
    EXPECT_EQ(t.IsCountdownRunning(), c.countdown) << c.secondsLeft;
  }
}

TEST_F(RoundTrackerTest, TheCountdownTicksEachSecondAndTurnsRedAtFive) {
  fight.round = 3;
  tracker.UpdateRounds();
  tracker.UpdateTimer(27.0f, true);
  tracker.UpdateTimer(12.0f, true);
  ASSERT_TRUE(tracker.IsCountdownRunning());
  EXPECT_TRUE(FillShown());
  EXPECT_EQ(Countdown(), "10");
  tracker.UpdateTimer(11.9f, true);  // a running countdown is not started again
  h.StepFor(0.4f);
  Snapshot();

  ASSERT_TRUE(h.StepUntil([&] { return Countdown() == "5"; }, 2000));
  // The alpha is set to 1 before comparing, so only the hue of the text is checked, whatever its
  // opacity in this frame.
  EXPECT_EQ(The(tracker.m_LastSecondsText).GetColor().WithAlpha(1.0f), engine::Color::Red());
  EXPECT_EQ(The(tracker.m_LastSecondsFilled).GetColor(), engine::Color::Red());
  ASSERT_TRUE(h.StepUntil([&] { return !tracker.IsCountdownRunning(); }, 2000));

  // Ten sounds for the whole run: four plain ones, then six of the last-seconds kind.
  EXPECT_EQ(TakeSounds(),
            (Sounds{"END_OF_ROUND_TIMER", "END_OF_ROUND_TIMER", "END_OF_ROUND_TIMER", "END_OF_ROUND_TIMER",
                    "LAST_END_OF_ROUND_TIMER", "LAST_END_OF_ROUND_TIMER", "LAST_END_OF_ROUND_TIMER",
                    "LAST_END_OF_ROUND_TIMER", "LAST_END_OF_ROUND_TIMER", "LAST_END_OF_ROUND_TIMER"}));
  EXPECT_FALSE(FillShown());
  EXPECT_EQ(Countdown(), "");
  EXPECT_FALSE(The(tracker.m_HUDTimerEffectImage).Enabled());
}

// After 2.5 seconds 10, 9 and 8 have been shown but only two ticks played, so the opening 10 is
// silent.
TEST_F(RoundTrackerTest, ReadyDuringTheCountdownStopsItAtTheNextFrameWithOneMoreTick) {
  fight.suddenDeath = true;
  tracker.UpdateTimer(12.0f, false);
  h.StepFor(2.5f);
  EXPECT_EQ(Countdown(), "8");
  EXPECT_EQ(TakeSounds(), (Sounds{"END_OF_ROUND_TIMER", "END_OF_ROUND_TIMER"}));

  // No call tells the tracker of the change: the running countdown asks IsInputPhaseActive itself
  // and ends within one frame.
  fight.input = false;
  h.Step();
  EXPECT_FALSE(tracker.IsCountdownRunning());
  EXPECT_EQ(TakeSounds(), (Sounds{"END_OF_ROUND_TIMER"}));
  EXPECT_FALSE(FillShown());
  EXPECT_EQ(Countdown(), "");
  EXPECT_TRUE(The(tracker.m_HUDTimerEffectImage).Enabled());  // it stays on in sudden death
}

TEST_F(RoundTrackerTest, NoCountdownOutsideTheInputPhase) {
  fight.input = false;
  tracker.UpdateTimer(12.0f, false);
  h.Step();
  EXPECT_FALSE(tracker.IsCountdownRunning());
  EXPECT_FALSE(FillShown());
}

TEST_F(RoundTrackerTest, TheWaitingTextTurnsLongAfterFifteenSecondsAndCyclesItsDots) {
  const std::string longText = "Your opponent is taking a long time to reconnect.";
  tracker.StartBlinkText();
  h.StepFor(1.9f);
  EXPECT_EQ(The(tracker.m_WaitingText).Text(), "");
  h.StepFor(0.2f);
  EXPECT_EQ(The(tracker.m_WaitingText).Text(), "Waiting for your opponent...");
  h.StepFor(14.7f);
  EXPECT_EQ(fight.rebinds, 0);
  h.StepFor(0.2f);
  EXPECT_EQ(The(tracker.m_WaitingText).Text(), longText);
  EXPECT_EQ(fight.rebinds, 1);
  const std::string dots[] = {".", "..", "...", ""};
  for (const std::string& d : dots) {
    h.StepFor(1.0f);
    EXPECT_EQ(The(tracker.m_WaitingText).Text(), longText + d);
  }
  EXPECT_EQ(fight.rebinds, 1);
  tracker.StartBlinkText();  // running: not restarted
  EXPECT_EQ(The(tracker.m_WaitingText).Text(), longText);

  tracker.StopBlinkText();
  EXPECT_FALSE(tracker.IsWaitingTextRunning());
  EXPECT_EQ(The(tracker.m_WaitingText).GetColor().a, 0.0f);
}

TEST_F(RoundTrackerTest, TheScreensDumpShowsTheBannerPhaseMarkersAndTimerFill) {
  // This call in round 1 gives the markers their sprites; going straight to round 3 would leave
  // the item sprites expected below unset.
  tracker.UpdateRounds();
  fight.round = 3;
  tracker.UpdateRounds();
  tracker.UpdateTimer(27.0f, true);
  h.Step();
  const std::string dump = Dump();
  // Markers stand 58 apart, so marker 11 is at 677 + 9 * 58 = 1199. Past marker 2 has alpha 40 in
  // hex, about a quarter. The dump gives the banner without its size tag, unlike Text(). Each
  // entry is searched for as a substring, so the rest of its line is not checked.
  for (const char* line : {
           "RoundTracker/PhaseText Label [790,955 340x50] #FFFFFFFF \"Preparing...\"",
           "RoundTracker/RoundText Label [610,895 700x60] #FFFFFFFF \"ROUND 3/6\"",
           "ReadyButton/ReadySubtitle Label [1530,240 420x50] #FFFFFFFF \"ROUND 3/6\"",
           "TimerMask/Fill Image [1645,72.5 190x95] #4DD9F28C sprite=ready_fill_base clip=[1645,72.5 95x95]",
           "RoundMarkers/Marker2 Image [677,1018 44x44] #9EA8BD40 sprite=round_item",
           "RoundMarkers/Marker3 Image [735,1018 44x44] #FFFFFFFF sprite=round_item",
           "RoundMarkers/Marker3/Current/Bar Image",
           "RoundMarkers/Marker5 Image [851,1018 44x44] #9EA8BDFF sprite=round_fight",
           "RoundMarkers/Marker11 Image [1199,1018 44x44] #000000FF",
       })
    EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
}

// At 2.5 s both tasks are past their start: the countdown shows 8 and the waiting text has passed
// its 2 s delay. Each must notice that its text is gone and end, not write to it.
TEST_F(RoundTrackerTest, ATaskWhoseTextIsDestroyedEnds) {
  tracker.UpdateTimer(12.0f, false);
  tracker.StartBlinkText();
  h.StepFor(2.5f);
  ASSERT_TRUE(tracker.IsCountdownRunning());
  ASSERT_TRUE(tracker.IsWaitingTextRunning());
  e.Destroy(The(tracker.m_LastSecondsText).GetObject());
  e.Destroy(The(tracker.m_WaitingText).GetObject());
  h.Step(3);
  EXPECT_FALSE(tracker.IsCountdownRunning());
  EXPECT_FALSE(tracker.IsWaitingTextRunning());
}

TEST_F(RoundTrackerTest, HidingTheTimerClearsTheControllersFlagUnlessItIgnoresTheTimer) {
  tracker.ShowTimer(true);
  EXPECT_EQ(fight.showingTimerCleared, 0);
  tracker.ShowTimer(false);
  EXPECT_EQ(fight.showingTimerCleared, 1);
  fight.ignoreTimer = true;
  tracker.ShowTimer(false);
  EXPECT_EQ(fight.showingTimerCleared, 1);
}

}  // namespace

}  // namespace fight
