/*
 * Runs the celebration on a recording input, with the tests calling WaitForInput and SpawnVFX in
 * place of animation clips. Celebration builds an animator with the parameters the controller
 * sets, and three effect prefabs matched by index with three idle objects. Outcomes are read from
 * the animator's journal entries, the recorded input blocks, the children of the effects node and
 * the active flags of the idle objects.
 */
#include "ui/toolkit/animation/ui_animation_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/render/particle.h"

namespace ui {

namespace {

struct Celebration {
  Celebration() {
    slots.FillAll(e);
    engine::Object& root = e.CreateObject("Upgrade");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({"lastUpgrade", engine::ParameterType::Bool});
    controller->parameters.push_back({"Start", engine::ParameterType::Trigger});
    controller->parameters.push_back({"Click", engine::ParameterType::Trigger});
    animator = &root.Add<engine::Animator>();
    animator->SetController(controller);
    UIAnimationControllerServices services;
    // The services value can be a local because the controller copies it into its own base; what
    // it points to must outlive the controller.
    services.m_Input = &SlotsOf(e).input;
    celebration = &root.Add<UIAnimationController>(services);
    celebration->m_Animator = animator;
    celebration->m_StartTrigger = "Start";
    celebration->m_ClickTrigger = "Click";
    effects = &e.CreateObject("Effects", &root);
    for (int i = 0; i < 3; ++i) {
      engine::Object& prefab = e.CreateObject("Effect" + std::to_string(i), &root);
      prefab.SetActive(false);
      prefab.Add<engine::ParticleSystem>();
      celebration->m_VFXData.push_back({&prefab, effects});
      engine::Object& idle = e.CreateObject("Idle" + std::to_string(i), &root);
      // Idle objects start hidden, so IdleShown becomes true only if the controller shows one.
      idle.SetActive(false);
      celebration->m_Ugradedidle.emplace_back(&idle);
    }
  }
  std::size_t Triggers(const char* name) {
    std::size_t count = 0;
    for (const engine::JournalEntry& entry : h.GetJournal().Find("animator")) count += entry.Field("parameter") == name;
    return count;
  }
  bool IdleShown(std::size_t i) {
    const engine::Object* idle = celebration->m_Ugradedidle[i].Get();
    return idle != nullptr && idle->ActiveSelf();
  }

  // The order of these members matters: e is bound to the engine inside h, so h has to be
  // constructed before it.
  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  core_testing::RecordingSlots slots;
  engine::Animator* animator = nullptr;
  UIAnimationController* celebration = nullptr;
  engine::Object* effects = nullptr;
};

TEST(UIAnimationController, WithoutWaitingTheTaskEndsAfterTheStartTrigger) {
  Celebration c;
  const engine::TaskHandle task =
      engine::StartTask(*c.celebration, c.celebration->StartAnimation(true, Raid::Element::FIRE, false));
  EXPECT_TRUE(task.IsDone());
  // Without waiting the input is not touched, as opposed to being blocked and released again.
  EXPECT_TRUE(c.slots.input.blocks.empty());
  EXPECT_TRUE(c.animator->GetBool("lastUpgrade"));
  EXPECT_EQ(c.Triggers("Start"), 1u);
}

TEST(UIAnimationController, ATapBeforeTheClipWaitsIsIgnored) {
  Celebration c;
  c.celebration->m_WaitForInput = true;
  const engine::TaskHandle task =
      engine::StartTask(*c.celebration, c.celebration->StartAnimation(false, Raid::Element::FIRE, false));
  EXPECT_EQ(c.slots.input.blocks, std::vector<bool>{true});
  // A complete tap while m_IsWaitingForInput is still false: the task is in its first wait, which
  // does not look at the devices.
  c.h.PointerDown(0, {10, 10});
  c.h.Step();
  c.h.PointerUp(0);
  c.h.Step();
  EXPECT_TRUE(task.IsRunning());
  c.celebration->WaitForInput();
  // Three frames without a press leave the task waiting, which shows that the earlier tap was not
  // remembered.
  c.h.Step(3);
  EXPECT_TRUE(task.IsRunning());
  c.h.PointerDown(0, {10, 10});
  c.h.Step();
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(c.Triggers("Click"), 1u);
  EXPECT_FALSE(c.celebration->m_IsWaitingForInput);
  EXPECT_EQ(c.slots.input.blocks, (std::vector<bool>{true, false}));
}

TEST(UIAnimationController, EffectIndexFollowsTheElement) {
  struct Case {
    Raid::Element element;
    bool cosmetic;
    int before;
    int index;
    bool idle;
  };
  // The starting index matters only for elements the switch does not name: NORMAL with 1 keeps 1.
  // Cosmetic WATER overrides both its own 2 and the starting 1 with 0, and shows no idle object.
  const Case cases[] = {
      {Raid::Element::WATER, false, 0, 2, true},     {Raid::Element::NATURE, false, 0, 1, true},
      {Raid::Element::WATER, true, 1, 0, false},     {Raid::Element::NORMAL, false, 1, 1, true},
      {Raid::Element::UNDEFINED, false, 2, 2, true},
  };
  for (const Case& k : cases) {
    Celebration c;
    c.celebration->m_VFXIndex = k.before;
    c.celebration->m_Element = k.element;
    c.celebration->m_IsCosmetic = k.cosmetic;
    c.celebration->SpawnVFX();
    EXPECT_EQ(c.celebration->m_VFXIndex, k.index);
    // The prefabs hang under the root, not under the effects node, so its one child must be the
    // spawned copy.
    ASSERT_EQ(c.effects->ChildCount(), 1u);
    EXPECT_EQ(c.effects->Child(0).Name(), "Effect" + std::to_string(k.index) + "(Clone)");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(c.IdleShown(i), k.idle && static_cast<int>(i) == k.index);
  }
}

TEST(UIAnimationController, TheEffectGoesTenSecondsLater) {
  Celebration c;
  c.celebration->SpawnVFX();
  // 9.9 s is just short of kEffectSeconds and 9.9 + 0.2 = 10.1 s just past it, which leaves room
  // for frame rounding.
  c.h.StepFor(9.9f);
  EXPECT_EQ(c.effects->ChildCount(), 1u);
  c.h.StepFor(0.2f);
  EXPECT_EQ(c.effects->ChildCount(), 0u);
}

}  // namespace

}  // namespace ui
