#include "fight/tutorials/tutorial_hand_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/animation_wait.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/render/particle.h"
#include "engine/testing/the.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/screen_fixture.h"
#include "fight/tutorials/tutorial_hand_handler.h"

namespace fight {

namespace {

using engine::testing::The;
using S = TutorialHandStates;

constexpr float kFrame = 1.0f / 30.0f;
constexpr float kMovement = 1.0f;
constexpr const char* kSkill = "skill_0001";

// The hand as the fight's overlay lays it out, over a fight whose
// controller tells whether the player drags the indicated card.
struct TutorialHandLayout : fight_testing::ScreenFixture, ::testing::Test {
  TutorialHandLayout()
      : scene(fight_testing::BuildGameplayScene(e, Raid::SimulationType::TRAINING)),
        hand(BuildTutorialHand(*canvasObject, {90.0f, 110.0f}, true, FightHandServices(*scene.game))) {
    h.SetFrameTime(kFrame);
    hand.SetTutorialHandOrigin({100.0f, 100.0f, 0.0f});
    h.Step();
  }

  engine::Animator& Animator() { return The(hand.m_Animator.Get()); }
  void Drag(bool dragging) {
    scene.game->m_DraggingSkill = dragging;
    scene.game->m_DraggingSkillId = dragging ? kSkill : "";
  }
  engine::TaskHandle Demonstrate(bool dragSquare = false) {
    h.GetJournal().Clear();
    return engine::StartTask(hand, hand.TutorialHandTargeting({400.0f, 100.0f, 0.0f}, kSkill, dragSquare, kMovement));
  }
  // The hand's poses entered since the demonstration started, in order.
  std::vector<std::string> Poses() {
    std::vector<std::string> poses;
    for (const engine::JournalEntry& entry : h.GetJournal().Find("animator", "State entered")) {
      if (entry.Field("object") == TutorialHandControls::kHand) poses.emplace_back(entry.Field("state"));
    }
    return poses;
  }
  std::size_t TimeOuts() { return h.GetJournal().Count(GameUtils::kAnimationWaitChannel); }
  // Steps until the hand has entered `pose` `times` times; the seconds it took.
  float StepUntilPose(const char* pose, int times, float limit = 10.0f) {
    float elapsed = 0.0f;
    const auto entered = [&] {
      int n = 0;
      for (const std::string& seen : Poses()) n += seen == pose ? 1 : 0;
      return n >= times;
    };
    while (!entered() && elapsed < limit) {
      h.Step();
      elapsed += kFrame;
    }
    return elapsed;
  }

  fight_testing::GameplayScene scene;
  TutorialHandHandler& hand;
};

TEST_F(TutorialHandLayout, ADemonstrationLoopsThroughItsPosesEachWaitEndedByTheHandsOwnEvent) {
  Demonstrate();
  // The grab, the way to the target, the release, the vanishing, the pause
  // and the reappearance take 2.4 s, well before a wait's 3 s would run out.
  const float loop = StepUntilPose(S::kRespawn, 1);
  EXPECT_LT(loop, 2.9f);
  StepUntilPose(S::kDrag, 2);
  EXPECT_EQ(Poses(), (std::vector<std::string>{S::kIdle, S::kGrab, S::kDrag, S::kRelease, S::kDespawn, S::kHidden,
                                               S::kRespawn, S::kDrag}));
  EXPECT_EQ(The(hand.m_TrailRenderer.Get()).clears, 1) << "the trail starts afresh where the hand reappears";
  // A second loop, and no wait gave up.
  StepUntilPose(S::kDrag, 3);
  EXPECT_EQ(TimeOuts(), 0u);
  EXPECT_FALSE(hand.WaitingForDragStart());
}

TEST_F(TutorialHandLayout, TheSquareDragGrabsWithItsOwnPose) {
  const struct {
    bool dragSquare;
    const char* grab;
  } cases[] = {{false, S::kGrab}, {true, S::kGrabSquare}};
  for (const auto& c : cases) {
    engine::TaskHandle task = Demonstrate(c.dragSquare);
    StepUntilPose(S::kDrag, 1);
    const std::vector<std::string> poses = Poses();
    ASSERT_GE(poses.size(), 2u) << c.grab;
    EXPECT_EQ(poses[poses.size() - 2], c.grab);
    EXPECT_EQ(TimeOuts(), 0u) << c.grab;
    e.StopTask(task);
  }
}

TEST_F(TutorialHandLayout, WhileThePlayerDragsTheCardTheHandPointsThenGrabsAgainAtTheNewOrigin) {
  Demonstrate();
  StepUntilPose(S::kDrag, 1);
  Drag(true);
  StepUntilPose(S::kPoint, 1, 1.0f);
  EXPECT_TRUE(Animator().IsInState(S::kPoint));
  EXPECT_EQ(The(hand.m_Container.Get()).GetTransform().Position().x, 400.0f);
  Drag(false);
  // The grab at the card answers the wait for it: the hand sets off again.
  const float regrab = StepUntilPose(S::kDrag, 2, 3.0f);
  EXPECT_LT(regrab, 1.0f);
  h.StepFor(0.3f);
  EXPECT_FALSE(hand.WaitingForDragStart());
  EXPECT_EQ(TimeOuts(), 0u);
}

TEST_F(TutorialHandLayout, ADemonstrationStoppedMidLoopLeavesTheNextOneNothingToWaitOutOn) {
  engine::TaskHandle first = Demonstrate();
  StepUntilPose(S::kRelease, 1);  // stopped while it waits for the release
  EXPECT_TRUE(Animator().GetBool("end_drag"));
  e.StopTask(first);
  h.Step(3);
  Demonstrate();
  EXPECT_FALSE(Animator().GetBool("end_drag"));
  StepUntilPose(S::kRespawn, 1);
  EXPECT_EQ(Poses().front(), S::kIdle) << "the hand's animation starts again at its entry";
  EXPECT_EQ(TimeOuts(), 0u);
}

TEST_F(TutorialHandLayout, TheClickingHandClicksUntilHiddenThenRests) {
  hand.ShowHandClickingTarget(true, {50.0f, 60.0f, 0.0f});
  h.Step(3);
  EXPECT_TRUE(Animator().IsInState(S::kClick));
  hand.ShowHandClickingTarget(false, {});
  h.Step(3);
  EXPECT_FALSE(Animator().IsInState(S::kClick));
}

}  // namespace

}  // namespace fight
