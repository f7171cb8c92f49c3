// The skull bar's animation from the remembered count to a new one: the
// labels it steps through, the reward marks, the reward event and the
// sounds, and the counts it keeps within the bar.
#include "menus/home/skull_bar_handler.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "menus/home/home_handler.h"
#include "menus/home/home_layout.h"
#include "menus/home/home_progress.h"

namespace menus {
namespace {

using Reward = SkullBarHandler::SkullReward;

class SkullBar : public ::testing::Test {
 protected:
  SkullBar() {
    harness_.SetFrameTime(0.1f);
    SlotsOf(harness_.GetEngine()).audio.Fill(audio_);
    engine::Object& home = harness_->CreateObject("Home");
    // No menus shell, popups or player: the bar alone.
    HomeServices services;
    services.m_Progress = &HomeProgress::Of(harness_.GetEngine());
    BuildHomeLayout(home, services);
    bar_ = engine::testing::The(home.Get<HomeHandler>()).m_SkullBarHandler.Get();
    bar_->m_OnSkullReached.Add(this, [this] { ++reached_; });
    harness_.Step();
  }
  ~SkullBar() override { SlotsOf(harness_.GetEngine()).audio.Clear(); }

  std::string Label() const { return engine::testing::The(bar_->m_TextValue.Get()).Text(); }
  // Runs the animation to its end; the label after each frame, repeats
  // left out, and the seconds it took.
  std::vector<std::string> Animate(int remembered, int target, float& seconds) {
    SkullBarHandler::SetPlayerSkulls(harness_.GetEngine(), remembered);
    bar_->RefreshBar(remembered);
    audio_.calls.clear();
    std::vector<std::string> labels{Label()};
    const float start = harness_->GetTime().SinceStart();
    engine::StartTask(*bar_, bar_->AnimateSkulls(target));
    if (Label() != labels.back()) labels.push_back(Label());
    for (int frame = 0; frame < 200 && !bar_->m_HasFinishedAnimation; ++frame) {
      harness_.Step();
      if (Label() != labels.back()) labels.push_back(Label());
    }
    seconds = harness_->GetTime().SinceStart() - start;
    return labels;
  }
  std::size_t Sounds(SoundId id) const {
    const std::string call = "PlaySound " + std::to_string(static_cast<int>(id));
    return static_cast<std::size_t>(std::count(audio_.calls.begin(), audio_.calls.end(), call));
  }

  engine::Harness harness_;
  core_testing::RecordingAudio audio_;
  SkullBarHandler* bar_ = nullptr;
  int reached_ = 0;
};

TEST_F(SkullBar, ARisingCountStepsOneSkullEveryThreeTenthsOfASecond) {
  float seconds = 0.0f;
  EXPECT_EQ(Animate(2, 4, seconds), (std::vector<std::string>{"2 / 15", "3 / 15", "4 / 15"}));
  EXPECT_NEAR(seconds, 0.6f, 0.11f);
  EXPECT_TRUE(bar_->IsClaimed(Reward::SKULL_3));
  EXPECT_EQ(reached_, 1);
  // Skull 3 is a reward: one fill and the reward sound; skull 4 fills twice.
  EXPECT_EQ(Sounds(SoundId::SKULLBAR_XP_FILL), 3u);
  EXPECT_EQ(Sounds(SoundId::SKULLBAR_REWARD_REACHED), 1u);
  EXPECT_EQ(SkullBarHandler::PlayerSkulls(harness_.GetEngine()), 4);
}

TEST_F(SkullBar, AFallingCountFillsTheBarResetsItAndStartsAgain) {
  float seconds = 0.0f;
  // Skull 15 and the reset come in one frame: the frame shows the reset.
  EXPECT_EQ(Animate(13, 2, seconds), (std::vector<std::string>{"13 / 15", "14 / 15", "0 / 15", "1 / 15", "2 / 15"}));
  EXPECT_NEAR(seconds, 1.2f, 0.11f);
  EXPECT_EQ(reached_, 1);
  EXPECT_EQ(Sounds(SoundId::SKULLBAR_REWARD_REACHED), 1u);
  EXPECT_FALSE(bar_->IsClaimed(Reward::SKULL_15));
  EXPECT_EQ(SkullBarHandler::PlayerSkulls(harness_.GetEngine()), 2);
  EXPECT_TRUE(bar_->SegmentActive(1));
  EXPECT_FALSE(bar_->SegmentActive(2));
}

TEST_F(SkullBar, AFullBarFallingToNothingResetsAndEndsAtOnce) {
  float seconds = 0.0f;
  EXPECT_EQ(Animate(15, 0, seconds), (std::vector<std::string>{"15 / 15", "0 / 15"}));
  EXPECT_LT(seconds, 0.15f);
  EXPECT_EQ(reached_, 0);
}

TEST_F(SkullBar, AnEqualCountEndsAtOnceWithTheAnimationFinished) {
  float seconds = 0.0f;
  EXPECT_EQ(Animate(6, 6, seconds), (std::vector<std::string>{"6 / 15"}));
  EXPECT_TRUE(bar_->m_HasFinishedAnimation);
  EXPECT_TRUE(audio_.calls.empty());
}

TEST_F(SkullBar, TheRememberedCountStaysWithinTheBar) {
  struct Case {
    int given;
    int kept;
  };
  for (const Case& c : {Case{-1, -1}, Case{-7, -1}, Case{0, 0}, Case{15, 15}, Case{22, 15}}) {
    SCOPED_TRACE(c.given);
    SkullBarHandler::SetPlayerSkulls(harness_.GetEngine(), c.given);
    EXPECT_EQ(SkullBarHandler::PlayerSkulls(harness_.GetEngine()), c.kept);
  }
}

}  // namespace
}  // namespace menus
