// A chest model's looks on its own: the hover (its sound loop and glow),
// the glow curves, the named effects its clips ask for and the hiding of
// its parts when the pots appear.
#include "menus/treasure/chest_visuals_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "menus/treasure/treasure_room_templates.h"

namespace menus {
namespace {

// Builds a chest from the room's template, ordinary or tutorial, with a recorder in the audio
// slot, and steps once so that each test starts from a chest that has had its first frame.
class ChestVisuals : public ::testing::Test {
 protected:
  explicit ChestVisuals(bool tutorial = false) {
    SlotsOf(h.GetEngine()).audio.Fill(audio_);
    engine::Object& chest = h->CreateObject("Chest");
    BuildChestTemplate(chest, tutorial);
    chest_ = chest.Get<ChestVisualsHandler>();
    h.Step();
  }
  // The slot is emptied while the recorder still exists: audio_ is declared after h and is
  // therefore destroyed before the engine.
  ~ChestVisuals() override { SlotsOf(h.GetEngine()).audio.Clear(); }

  long Calls(const std::string& call) const { return std::count(audio_.calls.begin(), audio_.calls.end(), call); }
  // The glow value an object's own material holds.
  static float Progress(engine::Object& object) {
    const engine::MaterialValue* value =
        object.Get<engine::Renderer>()->GetMaterial()->Property(ChestVisualsHandler::kProgressProperty);
    // A property that was never set reads as -1, so it cannot be mistaken for a glow of 0.
    return value != nullptr ? std::get<float>(*value) : -1.0f;
  }
  engine::Object& Child(const char* name) { return *chest_->GetObject().FindChild(name); }

  engine::Harness h;
  core_testing::RecordingAudio audio_;
  ChestVisualsHandler* chest_ = nullptr;
};

// The second Hover(true) must change nothing, hence a count of exactly one loop start. Three steps
// are enough for the glow to rise above 0, and the thirty after leaving let the other curve bring
// it down.
TEST_F(ChestVisuals, HoverStartsItsSoundLoopAndGlowOnceAndStopsThemWhenLeft) {
  chest_->Hover(true);
  chest_->Hover(true);
  h.Step(3);
  EXPECT_EQ(Calls("PlaySoundLoop 30"), 1);
  EXPECT_TRUE(chest_->m_Animator.Get()->GetBool("hover"));
  engine::Object& glow = Child("HoverGlow");
  EXPECT_TRUE(glow.ActiveSelf());
  const float hovered = Progress(glow);
  EXPECT_GT(hovered, 0.0f) << "the in-hover curve rises";

  chest_->Hover(false);
  h.Step(30);
  EXPECT_EQ(Calls("StopSoundLoop 30"), 1);
  EXPECT_FALSE(chest_->m_Animator.Get()->GetBool("hover"));
  EXPECT_LT(Progress(glow), hovered) << "the out-hover curve takes the glow down";
}

TEST_F(ChestVisuals, ACurveWhoseLastKeyIsAtZeroAppliesNothing) {
  engine::Object& glow = Child("OpeningGlow");
  glow.Get<engine::Renderer>()->GetMaterial()->SetFloat(ChestVisualsHandler::kProgressProperty, 0.5f);
  // The only key is at time 0, so the duration is 0 and the loop body never runs; the 0.5 set
  // above must survive.
  engine::StartTask(*chest_, chest_->ApplyAnimationCurve({&glow}, engine::Curve({{0.0f, 1.0f, 0.0f, 0.0f}})));
  h.Step(5);
  EXPECT_TRUE(glow.ActiveSelf()) << "its objects are switched on all the same";
  EXPECT_FLOAT_EQ(Progress(glow), 0.5f);

  // The contrast case: a ramp of 10 s is still under way after five steps, so the value must lie
  // strictly between its ends.
  engine::StartTask(*chest_, chest_->ApplyAnimationCurve({&glow}, engine::Curve::Linear(0.0f, 0.0f, 10.0f, 1.0f)));
  h.Step(5);
  EXPECT_GT(Progress(glow), 0.0f);
  EXPECT_LT(Progress(glow), 1.0f);
}

// The unknown name comes first, to show that the child count stays put before the known one raises
// it by one. The new instance is the last child, at the old count's index.
TEST_F(ChestVisuals, ANamedEffectIsMadeUnderTheChestAndAnUnknownNameDoesNothing) {
  const std::size_t children = chest_->GetObject().ChildCount();
  chest_->ActivateFXEffect("no such effect");
  EXPECT_EQ(chest_->GetObject().ChildCount(), children);
  chest_->ActivateFXEffect("sparkles");
  ASSERT_EQ(chest_->GetObject().ChildCount(), children + 1);
  EXPECT_TRUE(chest_->GetObject().Child(children).ActiveSelf());
}

TEST_F(ChestVisuals, TheLandingClipsEndMakesTheChestReady) {
  EXPECT_FALSE(chest_->m_Ready);
  // The extra 0.2 s lets the clip pass its end, whose event reaches FallEnd through the listener.
  h.StepFor(TreasureRoomTemplates::kLandingSeconds + 0.2f);
  EXPECT_TRUE(chest_->m_Ready);
}

// The same fixture with the tutorial template, so that m_Tutorial and the smoke effect come into
// play.
class TutorialChestVisuals : public ChestVisuals {
 protected:
  TutorialChestVisuals() : ChestVisuals(true) {}
};

TEST_F(TutorialChestVisuals, HidingATutorialChestAlsoHidesItsSmokeImpact) {
  // The smoke is not asked for here; the landing itself must raise it and leave it in
  // m_SmokeImpactInstance.
  h.StepFor(TreasureRoomTemplates::kLandingSeconds + 0.2f);
  engine::Object* smoke = chest_->m_SmokeImpactInstance.Get();
  ASSERT_NE(smoke, nullptr) << "the landing raises the smoke";
  EXPECT_TRUE(smoke->ActiveSelf());
  chest_->ShowChest(false);
  EXPECT_FALSE(smoke->ActiveSelf());
  EXPECT_FALSE(Child("Model").FindChild("Body")->ActiveSelf());
}

// Counterpart of the tutorial case: without m_Tutorial, ShowChest returns after switching the
// parts, so instances made under the chest stay active while the lid goes.
TEST_F(ChestVisuals, HidingAnOrdinaryChestLeavesItsMadeEffectsAsTheyAre) {
  const std::size_t children = chest_->GetObject().ChildCount();
  chest_->ActivateFXEffect("sparkles");
  engine::Object& sparkles = chest_->GetObject().Child(children);
  chest_->ShowChest(false);
  EXPECT_TRUE(sparkles.ActiveSelf());
  EXPECT_FALSE(Child("Model").FindChild("Lid")->ActiveSelf());
}

}  // namespace
}  // namespace menus
