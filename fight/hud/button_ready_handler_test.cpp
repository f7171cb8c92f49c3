/*
 * Tests the button as the real layout builds it, reading the results from sprite names, label
 * texts, the draw list and the journal. The fixture's fight sits in the slot the button looks at,
 * so a test can turn the match into an online one by changing `fight.config`. Several tests depend
 * on the order of `SetClickable` and `SetState`, since a blocked button only stores its state.
 */
#include "fight/hud/button_ready_handler.h"

#include <gtest/gtest.h>

#include "engine/testing/the.h"
#include "fight/hud/button_ready_layout.h"
#include "fight/hud/raid_widget_links.h"
#include "fight/testing/raid_widgets_fixture.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

using engine::testing::The;
using State = ButtonReadyHandler::State;

// The engine's seat of the fight screen, as the registration hands it in.
ButtonReadyServices Seat(engine::Engine& engine) {
  ButtonReadyServices services;
  // The slot's address is handed over, not its content, which lets the fixture build the button
  // first and fill the slot afterwards.
  services.m_Fight = &RaidWidgetSlot(engine);
  return services;
}

class ReadyButtonTest : public ::testing::Test, public fight_testing::RaidWidgetsFixture {
 protected:
  ReadyButtonTest() : ready(fight::BuildReadyButton(*canvasObject, {0.0f, 0.0f}, Seat(e))) {
    // The recording fight sits in the seat.
    RaidWidgetSlot(e).Fill(fight);
    h.SetFrameTime(0.05f);
    h.Step();
  }

  // The names are those the layout gives its sprites: "ready_", the part, "_" and the look.
  std::string FrameSprite() const { return The(ready.m_Frame).GetSprite()->name; }
  std::string FillSprite() const { return The(ready.m_Fill).GetSprite()->name; }
  std::string BackgroundSprite() const { return The(The(ready.m_ButtonVisuals).m_ButtonBackground).GetSprite()->name; }
  bool Round6Lit() const { return The(ready.m_HighlightRound6).ActiveSelf(); }
  bool SuddenDeathLit() const { return The(ready.m_HighlightSuddenDeath).ActiveSelf(); }
  std::string Title() const { return The(ready.m_ReadyButtonTitle).Text(); }
  std::string Subtitle() const { return The(ready.m_ReadyButtonSubtitle).Text(); }
  // The fill's line of the draw list, "" while it is masked away.
  std::string FillLine() {
    // The step lets the draw list take in the change just made; it also moves any running pulse on
    // by a frame.
    h.Step();
    const std::string dump = Dump();
    const std::size_t at = dump.find("TimerMask/Fill ");
    return at == std::string::npos ? std::string() : dump.substr(at, dump.find('\n', at) - at);
  }

  // Belongs to the object tree under the canvas; the test only refers to it.
  ButtonReadyHandler& ready;
};

TEST_F(ReadyButtonTest, AStateSetWhileBlockedShowsWhenTheButtonIsClickableAgain) {
  // Blocking has to come first: on a clickable button the state would show at once.
  ready.SetClickable(false);
  ready.SetState(State::SUDDEN_DEATH);
  EXPECT_EQ(FrameSprite(), "ready_frame_blocked");
  EXPECT_EQ(FillSprite(), "ready_fill_blocked");
  EXPECT_EQ(BackgroundSprite(), "ready_button_base") << "the blocked look keeps the background";
  EXPECT_FALSE(SuddenDeathLit());

  ready.SetClickable(true);
  EXPECT_EQ(FrameSprite(), "ready_frame_sudden_death");
  EXPECT_EQ(FillSprite(), "ready_fill_sudden_death");
  EXPECT_EQ(BackgroundSprite(), "ready_button_sudden_death");
  EXPECT_TRUE(SuddenDeathLit());
  EXPECT_FALSE(Round6Lit());
}

TEST_F(ReadyButtonTest, EachStateHasItsLookAndBlockingHidesBothHighlights) {
  const struct {
    State state;
    const char* sprite;
    bool round6;
    bool suddenDeath;
  } cases[] = {{State::BASE, "base", false, false},
               {State::ROUND_6, "round6", true, false},
               {State::SUDDEN_DEATH, "sudden_death", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.state));
    // The previous pass ended with a blocked button, on which `SetState` would not change the
    // sprites.
    ready.SetClickable(true);
    ready.SetState(c.state);
    EXPECT_EQ(FrameSprite(), std::string("ready_frame_") + c.sprite);
    EXPECT_EQ(BackgroundSprite(), std::string("ready_button_") + c.sprite);
    EXPECT_EQ(Round6Lit(), c.round6);
    EXPECT_EQ(SuddenDeathLit(), c.suddenDeath);
    ready.SetClickable(false);
    EXPECT_FALSE(Round6Lit());
    EXPECT_FALSE(SuddenDeathLit());
    EXPECT_EQ(ready.m_ButtonState, c.state) << "the state is kept while blocked";
  }
}

TEST_F(ReadyButtonTest, ClickableMasksTheWholeFillUntilTheNextTimerValue) {
  ready.SetTimerValue(0.0f);
  EXPECT_NE(FillLine(), "") << "value 0 shows the whole fill";
  // No timer value is given here; `SetClickable(true)` itself sets it to 1.
  ready.SetClickable(true);
  EXPECT_FLOAT_EQ(ready.TimerValue(), 1.0f);
  EXPECT_EQ(FillLine(), "") << "value 1 masks it away";
  ready.SetTimerValue(0.5f);
  const std::string half = FillLine();
  // Half of a fill 190 wide is cut off on the right, which leaves 95; the left edge stays at 865.
  EXPECT_NE(half.find("clip=[865,492.5 95x95]"), std::string::npos) << half;
}

TEST_F(ReadyButtonTest, OnlyOnlineMatchesBetweenPlayersRetitleTheButton) {
  ready.SetTitle("COMBAT");
  ready.SetClickable(false);
  EXPECT_EQ(Title(), "COMBAT") << "outside online PvP";
  fight.config.m_SimulationType = Raid::SimulationType::PVP;
  ASSERT_TRUE(fight.config.IsOnlinePvP());
  // The configuration is read on each call, so the changed match type shows only after
  // `SetClickable` runs again.
  ready.SetClickable(false);
  EXPECT_EQ(Title(), "WAITING...");
  ready.SetClickable(true);
  // The earlier "COMBAT" does not return: the online titles overwrite the label and nothing keeps
  // the old text.
  EXPECT_EQ(Title(), "READY");
}

TEST_F(ReadyButtonTest, TheSubtitlePulsesOverTwoSecondsAndStopsOnItsText) {
  // Stopping before any pulse has started must do nothing, here and again after the subtitle is
  // set.
  ready.StopSubtitleAnimation();
  ready.SetSubtitle("ROUND 2/6");
  ready.StopSubtitleAnimation();
  EXPECT_EQ(Subtitle(), "ROUND 2/6") << "no pulse running: unchanged";

  // 0.125 is exact in binary, so the summed times carry no rounding and the size texts can be
  // compared literally.
  h.SetFrameTime(0.125f);
  ready.StartSubtitleAnimation("LAST ROUND");
  EXPECT_EQ(Subtitle(), "<size=75%>LAST ROUND");
  // Frame counts from the start of the pulse: 4 frames are 0.5 s, halfway up; 8 are the peak; 16
  // are 2 s, which wraps to 0 and the base size.
  const std::pair<int, const char*> marks[] = {{4, "<size=87.5%>LAST ROUND"},
                                               {8, "<size=100%>LAST ROUND"},
                                               {12, "<size=87.5%>LAST ROUND"},
                                               {16, "<size=75%>LAST ROUND"}};
  int frames = 0;
  for (const auto& [frame, text] : marks) {
    // The marks are totals, so only the difference to the last one is stepped.
    h.Step(frame - frames);
    frames = frame;
    EXPECT_EQ(Subtitle(), text) << frame << " frames";
  }
  // Overwrites the label but not the pulse's stored text, so stopping brings back "LAST ROUND" and
  // not this line.
  ready.SetSubtitle("ROUND 6/6");
  ready.StopSubtitleAnimation();
  EXPECT_EQ(Subtitle(), "LAST ROUND");
  EXPECT_FALSE(ready.m_SubtitleAnimation.IsRunning());
}

TEST_F(ReadyButtonTest, DoneTurnsTheGlowOnOnce) {
  // Drops the lines journalled while the button was built, so that the count below covers the two
  // `SetDone` calls alone.
  TakeRaidLines();
  ready.SetDone(true);
  ready.SetDone(true);
  EXPECT_TRUE(ready.IsDone());
  const std::vector<std::string> lines = TakeRaidLines();
  // The second call finds the glow already on and returns before it journals.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("done=true"), std::string::npos) << lines[0];
  ready.SetDone(false);
  EXPECT_FALSE(ready.IsDone());
}

}  // namespace

}  // namespace fight
