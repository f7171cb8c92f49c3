/*
 * Runs the controller's effect task against a real scene and checks where the effect stands, how
 * fast its particles play and when it goes. Each test builds a fresh fixture, fills a
 * visualization, starts SetUp as a task on the controller and steps frames by hand. The results
 * are read from the scene roots, the task handle and the "vfx destroy" lines of the journal.
 */
#include "fight/playback/vfx_visualizer_controller.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/quat.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/render/particle.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/playback/spawned_effect.h"
#include "fight/scene/character_handler.h"
#include "fight/testing/battle_view_fixture.h"

namespace {

constexpr const char* kSpark = "test_character_spark";

// A character view with a controller beside it; the effect template has a
// particle system only on a child.
struct ControllerFixture : fight_testing::BattleViewFixture {
  ControllerFixture() {
    // At 0.1 s a frame, Step(2) covers 0.2 s of the effect's life, which the timing checks have to
    // count in.
    h.SetFrameTime(0.1f);
    h->Facility<engine::Assets>().RegisterTemplate(kSpark, {}, [](engine::Object& root) {
      engine::Object& child = root.GetEngine().CreateObject("particles", &root);
      child.Add<engine::ParticleSystem>();
    });
    view = &AddView("p1", true);
    // The view stands off the origin and is turned a quarter about y, so a position left at the
    // origin or an offset taken along world axes does not pass for the right one.
    view->GetObject().GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
    view->GetObject().GetTransform().SetRotation(engine::Quat::Euler({0.0f, 90.0f, 0.0f}));
    controller = &view->GetObject().Add<VFXVisualizerController>();
    controller->m_Caster = view;
  }

  // Where an effect at the default spawn point stands: the model.
  engine::Object& SpawnPoint() const {
    AnimationController* model = view->m_AnimationController.Get();
    return model != nullptr ? model->GetObject() : view->GetObject();
  }

  // The effect made so far, a root of the scene.
  engine::Object* Spawned() {
    // Null when no root carries the SpawnedEffect mark, so callers assert on the result before
    // reading it.
    const engine::Scene* active = h->GetScenes().Active();
    for (std::size_t i = 0; i < active->RootCount(); ++i) {
      if (active->Root(i).Get<fight::SpawnedEffect>() != nullptr) return &active->Root(i);
    }
    return nullptr;
  }
  CharacterHandler* view = nullptr;
  VFXVisualizerController* controller = nullptr;
};

TEST(VfxVisualizerController, WithTheDefaultsTheEffectStandsAtTheSpawnPointForFourSeconds) {
  ControllerFixture f;
  f.playback->m_PlaySpeed = 2.0f;
  VFXVisualization visualization;
  visualization.m_VFXPrefab = kSpark;
  const engine::TaskHandle run = engine::StartTask(*f.controller, f.controller->SetUp(visualization));
  f.h.Step(2);
  engine::Object* effect = f.Spawned();
  ASSERT_NE(effect, nullptr);
  const engine::Vec3 at = effect->GetTransform().Position();
  const engine::Vec3 spawn = f.SpawnPoint().GetTransform().Position();
  EXPECT_NEAR(at.x, spawn.x, 1e-4f);
  EXPECT_NEAR(at.z, spawn.z, 1e-4f);
  const engine::ParticleSystem* particles = effect->GetInChildren<engine::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(particles->simulationSpeed, 2.0f);
  // Together with the two frames above this reaches about 3.7 s, short of 4; the next 0.7 s passes
  // it. At play speed 2 a scaled duration would have ended after 2 s, so the lifetime does not
  // follow the play speed.
  f.h.StepFor(3.5f);
  EXPECT_TRUE(run.IsRunning());
  f.h.StepFor(0.7f);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "vfx destroy"), 1u);
}

TEST(VfxVisualizerController, ANonPositiveDurationIsGoneInTheFrameItArrives) {
  ControllerFixture f;
  VFXVisualization visualization;
  visualization.m_VFXPrefab = kSpark;
  visualization.m_VisualEffectsDuration = 0.0f;
  const engine::TaskHandle run = engine::StartTask(*f.controller, f.controller->SetUp(visualization));
  f.h.Step(3);
  EXPECT_FALSE(run.IsRunning());
  // Exactly one destroy line shows that an effect was made and removed, which an ended task alone
  // would not prove.
  EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "vfx destroy"), 1u);
}

TEST(VfxVisualizerController, ALocalOffsetTurnsWithTheSpawnPoint) {
  ControllerFixture f;
  VFXVisualization visualization;
  visualization.m_VFXPrefab = kSpark;
  visualization.m_UseWorldCoords = false;
  visualization.m_Offset = {1.0f, 0.0f, 0.0f};
  engine::StartTask(*f.controller, f.controller->SetUp(visualization));
  f.h.Step(2);
  engine::Object* effect = f.Spawned();
  ASSERT_NE(effect, nullptr);
  // TransformPoint applies the spawn point's rotation as well as its position.
  const engine::Vec3 expected = f.SpawnPoint().GetTransform().TransformPoint({1.0f, 0.0f, 0.0f});
  EXPECT_NEAR(effect->GetTransform().Position().x, expected.x, 1e-4f);
  EXPECT_NEAR(effect->GetTransform().Position().z, expected.z, 1e-4f);
}

}  // namespace
