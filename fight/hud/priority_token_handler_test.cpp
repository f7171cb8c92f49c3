/*
 * Drives a priority token built on a fixture's canvas by setting the fixture fight's two side
 * values, simulatorPriority and screenFirst, and then calling the token's own methods. Results are
 * read back from the journal's "coin" lines, from which glow objects are active, and from the
 * calls and sounds the fixture records. Reading lines or sounds also empties them, so where a test
 * reads decides which steps it judges. Time moves only when a test steps the harness, in frames of
 * 0.1 s.
 */
#include "fight/hud/priority_token_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "fight/hud/priority_token_layout.h"
#include "fight/testing/raid_widgets_fixture.h"

namespace fight {

namespace {

using engine::testing::The;
using Strings = std::vector<std::string>;

class PriorityTokenTest : public ::testing::Test, public fight_testing::RaidWidgetsFixture {
 protected:
  // The fixture base is constructed before this member, so the canvas already exists when the
  // token is built on it. The closing TakeSounds drops whatever building and the first step
  // played, so a test sees only its own sounds.
  PriorityTokenTest() : token(fight::BuildPriorityToken(*canvasObject, {560.0f, 470.0f})) {
    token.m_Fight.Fill(fight);
    h.SetFrameTime(0.1f);
    h.Step();
    TakeSounds();
  }

  // The sequences played, from the "coin" lines.
  Strings Plays() {
    Strings anims;
    // In "coin init=true anim=none side=1 finished=false", "anim=" is found at 15 and the next
    // space at 24, so the name starts at 20 and has 24 - 15 - 5 = 4 letters. That name, "none",
    // means nothing was played and is dropped.
    for (const std::string& line : TakeRaidLines()) {
      const std::size_t at = line.find("anim=");
      if (line.rfind("coin ", 0) != 0 || at == std::string::npos) continue;
      const std::string anim = line.substr(at + 5, line.find(' ', at) - at - 5);
      if (anim != "none") anims.push_back(anim);
    }
    return anims;
  }
  bool BackgroundShown() const { return The(token.m_Background).ActiveSelf(); }
  // The glows shown: "1" for the local player's side, "2" for the
  // opponent's, "" for none.
  std::string Glows() const {
    std::string shown;
    // Two lit glows would read "12", so comparing with a single digit also proves that the other
    // glow is off.
    for (std::size_t i = 0; i < token.m_Glows.size(); ++i)
      if (The(token.m_Glows[i]).ActiveSelf()) shown += std::to_string(i + 1);
    return shown;
  }

  PriorityTokenHandler& token;
};

// The two side values are set to opposites, so a matching result can only have come from the
// simulator. Each side needs a fresh fixture because a token has just one first refresh.
TEST_F(PriorityTokenTest, TheFirstRefreshTakesTheSimulatorsSideAndNeverAnimates) {
  for (const bool side : {true, false}) {
    fight_testing::RaidWidgetsFixture own;
    PriorityTokenHandler& t = fight::BuildPriorityToken(*own.canvasObject, {0.0f, 0.0f});
    t.m_Fight.Fill(own.fight);
    own.fight.simulatorPriority = side;
    own.fight.screenFirst = !side;
    t.Refresh();
    EXPECT_TRUE(t.m_Initialized);
    EXPECT_EQ(t.m_PlayerFirst, side);
    EXPECT_EQ(own.TakeRaidLines(),
              Strings{std::string("coin init=true anim=none side=") + (side ? "1" : "2") + " finished=false"});
  }
}

TEST_F(PriorityTokenTest, ARefreshOnAnInactiveTokenLeavesItUninitialised) {
  token.GetObject().SetActive(false);
  token.Refresh();
  EXPECT_FALSE(token.m_Initialized);
  token.GetObject().SetActive(true);
  // Set after the ignored refresh, so only the second refresh can pick this side up.
  fight.simulatorPriority = false;
  token.Refresh();
  EXPECT_FALSE(token.m_PlayerFirst) << "the first active refresh still asks the simulator";
}

TEST_F(PriorityTokenTest, PriorityPassingFlipsTheCoinOnceEachWay) {
  token.Refresh();
  // Empties the line left by the first refresh, which would otherwise be counted in the first
  // round.
  Plays();
  // Each row refreshes twice, through Refresh and through Show, yet expects at most one flip: the
  // second refresh must find the side already up to date. Rows that repeat the previous side
  // expect no flip.
  const struct {
    bool screenFirst;
    Strings plays;
  } rounds[] = {{true, {}}, {false, {"FLIP_TO_2"}}, {false, {}}, {true, {"FLIP_TO_1"}}};
  for (const auto& round : rounds) {
    fight.screenFirst = round.screenFirst;
    token.Refresh();
    token.Show(true, true);  // the input phase refreshes again
    EXPECT_EQ(Plays(), round.plays) << round.screenFirst;
  }
}

TEST_F(PriorityTokenTest, TheGlowFollowsTheSideThatActsFirst) {
  ASSERT_EQ(token.m_Glows.size(), 2u);
  EXPECT_EQ(Glows(), "") << "no side before the first refresh";
  token.GetObject().SetActive(false);
  token.Refresh();
  token.GetObject().SetActive(true);
  EXPECT_EQ(Glows(), "") << "a refresh of a hidden token shows no side";
  fight.simulatorPriority = false;
  token.Refresh();
  EXPECT_EQ(Glows(), "2") << "the first side comes from the simulator";
  // The first row agrees with the side the simulator gave and the third repeats the second, so the
  // glow is also checked to stay put when the side does not change.
  const struct {
    bool screenFirst;
    const char* glow;
  } rounds[] = {{false, "2"}, {true, "1"}, {true, "1"}, {false, "2"}};
  for (const auto& round : rounds) {
    fight.screenFirst = round.screenFirst;
    token.Show(true, true);
    EXPECT_EQ(Glows(), round.glow) << round.screenFirst;
  }
}

TEST_F(PriorityTokenTest, TheTossShowsTheBackdropAndItsEndRevealsTheRoundControls) {
  fight.simulatorPriority = false;
  // The checks that follow run before any step, so the task has to do its opening part inside
  // StartTask: backdrop, caption, sequence and glow.
  engine::TaskHandle toss = engine::StartTask(token, token.InitializeCoin());
  EXPECT_TRUE(BackgroundShown());
  EXPECT_EQ(The(token.m_TextPlayFirst).Text(), "You play second");
  EXPECT_EQ(Plays(), Strings{"SPAWN_2"});
  EXPECT_EQ(Glows(), "2") << "the coin comes in glowing for the side it shows";
  EXPECT_TRUE(fight.calls.empty());
  // The spawn sequence waits 0.8 s and shrinks for 0.8 s, about 16 frames of 0.1 s, well within
  // the bound.
  ASSERT_TRUE(h.StepUntil([&] { return !toss.IsRunning(); }, 40));
  EXPECT_TRUE(token.m_FirstAnimationFinished);
  EXPECT_FALSE(BackgroundShown());
  EXPECT_EQ(fight.calls, (Strings{"ready", "bar", "ball"}));
  // The same order as the three sound callbacks in the spawn sequence.
  EXPECT_EQ(TakeSounds(), (Strings{"START_MATCH_COIN", "MATCH_COINFLIP", "START_MATCH_COIN_2ND"}));
  EXPECT_TRUE(token.m_CoinMovedToReady);
}

TEST_F(PriorityTokenTest, ATapDuringTheTossCompletesItWithItsCallbacks) {
  engine::TaskHandle toss = engine::StartTask(token, token.InitializeCoin());
  // One frame passes before the press, so the tap lands in a toss that is already under way.
  h.Step();
  h.PointerDown(0, {100.0f, 100.0f});
  h.Step();
  EXPECT_TRUE(token.m_FirstAnimationFinished) << "completed in the frame of the press";
  EXPECT_EQ(fight.calls, (Strings{"ready", "bar", "ball"}));
  EXPECT_TRUE(toss.IsRunning());
  h.Step();
  EXPECT_FALSE(toss.IsRunning()) << "and the task ends the next frame";
}

TEST_F(PriorityTokenTest, APermanentlyHiddenTokenStaysHiddenAndReleasesItsWaiters) {
  token.PermanentHide();
  EXPECT_TRUE(token.m_FirstAnimationFinished) << "nothing waits for a toss that cannot come";
  // Asks for a visible, refreshed token, the strongest request Show takes, and must still change
  // nothing.
  token.Show(true, true);
  EXPECT_FALSE(token.GetObject().ActiveSelf());
  EXPECT_FALSE(token.IgnoresParentGroups());
  EXPECT_FALSE(token.m_Initialized);
}

TEST_F(PriorityTokenTest, ATokenShownBeforeItsTossRevealsTheRoundControlsOnce) {
  // Showing with a refresh initialises the token, after which InitializeCoin skips the toss but
  // still has to release the round controls.
  token.Show(true, true);
  ASSERT_TRUE(token.m_Initialized);
  EXPECT_TRUE(token.IgnoresParentGroups());
  engine::TaskHandle toss = engine::StartTask(token, token.InitializeCoin());
  EXPECT_FALSE(toss.IsRunning()) << "no toss";
  EXPECT_TRUE(token.m_FirstAnimationFinished);
  EXPECT_EQ(fight.calls, (Strings{"ready", "bar", "ball"}));
  EXPECT_EQ(The(token.m_TextPlayFirst).Text(), "") << "no caption";
  EXPECT_EQ(Plays(), Strings{});
  engine::StartTask(token, token.InitializeCoin());  // a later tutorial round
  EXPECT_EQ(fight.calls.size(), 3u);
}

TEST_F(PriorityTokenTest, ShowingFollowsOrIgnoresTheParentGroups) {
  // The second argument asks for a refresh, which happens only when the first one shows the token.
  // The first also decides whether parent groups are ignored.
  token.Show(true, false);
  EXPECT_TRUE(token.IgnoresParentGroups());
  EXPECT_FALSE(token.m_Initialized);
  token.Show(false, true);
  EXPECT_FALSE(token.IgnoresParentGroups());
  EXPECT_FALSE(token.m_Initialized) << "hiding does not refresh";
}

}  // namespace

}  // namespace fight
