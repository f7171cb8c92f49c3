/*
 * Tests the hand's drag loop against the clock, with the animation's events either missing or sent
 * by the test itself. The fixture's animator has the bools the handler sets but no clips, so an
 * event arrives only when a test calls EndOfAnimation. The tests read the hand's position, the
 * animator's bools and the journal's timeout lines, and the Drag helper stands in for the player.
 */
#include "fight/tutorials/tutorial_hand_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/utils/animation_wait.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/testing/the.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/screen_fixture.h"
#include "fight/tutorials/tutorial_hand_layout.h"

namespace fight {

namespace {

using engine::testing::The;

struct TutorialHandTest : fight_testing::ScreenFixture, ::testing::Test {
  TutorialHandTest() : scene(fight_testing::BuildGameplayScene(e, Raid::SimulationType::TRAINING)) {
    engine::Object& object = e.CreateObject("TutorialHand", canvasObject);
    // The services come from the scene's fight, so the hand sees the drag state that Drag() sets
    // there.
    hand = &object.Add<TutorialHandHandler>(FightHandServices(*scene.game));
    engine::Object& image = e.CreateObject("Hand", &object);
    hand->m_Container = &image;
    animator = &image.Add<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* name : {"point", "click", "drag_square", "end_drag", "despawn", "respawn"})
      controller->parameters.push_back({name, engine::ParameterType::Bool});
    // A single empty state gives RestartAnimation an entry to play.
    controller->states.push_back({});
    controller->states.back().name = "Idle";
    animator->SetController(controller);
    hand->m_Animator = animator;
    hand->SetTutorialHandOrigin({100.0f, 100.0f, 0.0f});
    h.Step();
  }

  engine::Vec3 HandAt() { return The(hand->m_Container).GetTransform().Position(); }
  // The awaited events of the waits that gave up, in order.
  std::vector<std::string> TimedOut() {
    std::vector<std::string> events;
    for (const engine::JournalEntry& line : h.GetJournal().Find(GameUtils::kAnimationWaitChannel, "wait timed out"))
      events.emplace_back(line.Field("for"));
    return events;
  }
  // Sets the flag and the id together, as a real drag would have both; letting go empties the id.
  void Drag(bool dragging) {
    scene.game->m_DraggingSkill = dragging;
    scene.game->m_DraggingSkillId = dragging ? "skill_0001" : "";
  }

  fight_testing::GameplayScene scene;
  TutorialHandHandler* hand = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(TutorialHandTest, AHandWithoutAnimationEventsMovesOnAfterTheSafetyTimeAtEachWait) {
  engine::StartTask(*hand, hand->TutorialHandTargeting({400.0f, 100.0f, 0.0f}, "skill_0001", false, 1.0f));
  // No frame has been stepped yet: the task has run up to its first wait within StartTask.
  EXPECT_TRUE(hand->WaitingForDragStart());
  EXPECT_EQ(HandAt().x, 100.0f);
  h.StepFor(2.9f);
  EXPECT_TRUE(hand->WaitingForDragStart());
  EXPECT_TRUE(TimedOut().empty());
  h.StepFor(0.2f);  // the grab never came: the hand travels anyway, and says so once
  EXPECT_FALSE(hand->WaitingForDragStart());
  EXPECT_EQ(TimedOut(), std::vector<std::string>{"drag_start"});
  // The travel began at about 3.0 seconds and the clock now stands at 3.6, so the hand is roughly
  // at 100 + 0.6 x 300 = 280.
  h.StepFor(0.5f);
  EXPECT_GT(HandAt().x, 100.0f);
  EXPECT_LT(HandAt().x, 400.0f);
  h.StepFor(0.6f);  // arrived: the release is asked for and waited for
  EXPECT_TRUE(animator->GetBool("end_drag"));
  // The hand arrived at about 4.0 seconds and the wait for the release ended at about 7.0; at 7.3
  // the wait for the vanishing is running.
  h.StepFor(3.1f);
  EXPECT_FALSE(animator->GetBool("end_drag"));
  EXPECT_TRUE(animator->GetBool("despawn"));
  // This reaches about 10.8 seconds. The vanishing gave up at about 10.0 and the pause ended near
  // 10.25, while the new wait for the grab would last until about 13.25, so "drag_start" is listed
  // once.
  h.StepFor(3.5f);  // the vanishing and the pause pass: back at the origin
  EXPECT_EQ(HandAt().x, 100.0f);
  EXPECT_TRUE(animator->GetBool("respawn"));
  EXPECT_EQ(TimedOut(), (std::vector<std::string>{"drag_start", "drag_end", "despawn"}));
  const auto lines = h.GetJournal().Find(GameUtils::kAnimationWaitChannel);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().level, engine::Level::Warning);
  EXPECT_EQ(lines.front().Field("seconds"), "3.00");
  // The field holds a path, of which the part after the last slash is compared. It names the
  // handler's object, on which the wait runs, and not the image that moves.
  EXPECT_EQ(lines.front().Field("on").substr(lines.front().Field("on").rfind('/') + 1), "TutorialHand");
}

TEST_F(TutorialHandTest, TheAnimationEventsEndTheirWaitsAtOnce) {
  engine::StartTask(*hand, hand->TutorialHandTargeting({400.0f, 100.0f, 0.0f}, "skill_0001", true, 1.0f));
  EXPECT_TRUE(animator->GetBool("drag_square"));
  // Lowers the flag of another wait, so the one for the grab goes on.
  hand->EndOfAnimation("drag_end");  // not the awaited one
  h.Step();
  EXPECT_TRUE(hand->WaitingForDragStart());
  hand->EndOfAnimation("drag_start");
  // Far less than the 3 seconds of the safety time, so a hand that has moved was set off by the
  // event.
  h.StepFor(0.5f);
  EXPECT_GT(HandAt().x, 100.0f);
  EXPECT_TRUE(TimedOut().empty());
}

TEST_F(TutorialHandTest, GrabbingTheCardDuringThePausePointsAtTheTargetAtOnce) {
  engine::StartTask(*hand, hand->TutorialHandTargeting({400.0f, 100.0f, 0.0f}, "skill_0001", false, 1.0f));
  hand->EndOfAnimation("drag_start");
  // The travel takes 1 second, so after 1.1 the hand has arrived and waits for the release.
  h.StepFor(1.1f);
  hand->EndOfAnimation("drag_end");
  h.Step();
  hand->EndOfAnimation("despawn");
  h.Step(2);  // in the 0.25 s pause
  EXPECT_FALSE(animator->GetBool("point"));
  Drag(true);
  // Much shorter than what is left of the pause, so the hand can be pointing by now only if the
  // drag cut the pause and the wait after it short.
  h.StepFor(0.05f);
  EXPECT_TRUE(animator->GetBool("point"));
  EXPECT_EQ(HandAt().x, 400.0f);
  Drag(false);  // the drag ends: back to the card the controller highlights
  h.Step(2);
  EXPECT_FALSE(animator->GetBool("point"));
}

TEST_F(TutorialHandTest, OnlyTheIndicatedCardCountsAsDragged) {
  Drag(true);
  EXPECT_TRUE(hand->DraggingIndicatedSkill("skill_0001"));
  EXPECT_FALSE(hand->DraggingIndicatedSkill("skill_0002"));
  EXPECT_FALSE(hand->DraggingIndicatedSkill(""));
  Drag(false);
  EXPECT_FALSE(hand->DraggingIndicatedSkill("skill_0001"));
}

TEST_F(TutorialHandTest, TheClickingHandMovesOnlyWhenShown) {
  hand->ShowHandClickingTarget(true, {50.0f, 60.0f, 0.0f});
  EXPECT_TRUE(animator->GetBool("click"));
  EXPECT_EQ(HandAt().y, 60.0f);
  // The position differs from the first one on purpose: y staying at 60 shows that hiding does not
  // move the hand.
  hand->ShowHandClickingTarget(false, {900.0f, 900.0f, 0.0f});
  EXPECT_FALSE(animator->GetBool("click"));
  EXPECT_EQ(HandAt().y, 60.0f);
}

}  // namespace

}  // namespace fight
