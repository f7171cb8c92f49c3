// The win-streak badge's show animation, as the end-of-match screens play
// it through the widget interface: played when the badge carries one, and
// nothing at all when it does not.
#include "menus/progression/win_streak_handler.h"

#include <gtest/gtest.h>

#include "engine/anim/sequencer.h"
#include "menus/progression/progression_widgets_layout.h"
#include "ui/testing/popups_fixture.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace menus {
namespace {

TEST(WinStreakBadge, ThePlayOfTheShowAnimationNeedsOne) {
  popups_testing::PopupsFixture f;
  engine::Object& screen = f.e.CreateObject("Screen");
  WinStreakHandler& animated = BuildWinStreak(screen, "Animated", {0.0f, 0.0f});
  engine::SequencerStep wait;
  wait.kind = engine::SequencerStep::Kind::Interval;
  wait.duration = 0.5f;
  ui::UIAnimationHandler& animation = ui::AddAnimationOnRequest(animated.GetObject(), {wait});
  animation.m_PlayMode = ui::UIAnimationHandler::PlayMode::NOTHING;
  WinStreakHandler& plain = BuildWinStreak(screen, "Plain", {0.0f, 200.0f});
  f.h.Step();
  const std::size_t before = f.h.GetJournal().Count("ui.anim", "play");
  ui::WinStreak& badge = animated;
  badge.PlaySequence();
  EXPECT_TRUE(animation.IsPlayingSequence());
  EXPECT_EQ(f.h.GetJournal().Count("ui.anim", "play"), before + 1);
  static_cast<ui::WinStreak&>(plain).PlaySequence();
  EXPECT_EQ(f.h.GetJournal().Count("ui.anim", "play"), before + 1);
}

}  // namespace
}  // namespace menus
