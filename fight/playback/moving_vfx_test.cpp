/*
 * Checks the travelling effects from set-up to arrival: when they hit, how far they move, and when
 * they leave the scene. Each case builds its own MoverFixture, steps frames of a tenth of a
 * second, and then reads positions, the visualiser's flags and the number of arrival entries in
 * the journal. Counting the entries exactly also catches an arrival that repeats on later frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "fight/playback/aoe_through_enemies.h"
#include "fight/playback/projectile_handler.h"
#include "fight/playback/projectile_with_animation_curve_handler.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/scene/spawned_effect.h"
#include "fight/testing/battle_view_fixture.h"

namespace fight {

namespace {

// Travelling effects in the gameplay scene, reporting to a visualiser that
// holds one damage per enemy.
struct MoverFixture : fight_testing::BattleViewFixture {
  MoverFixture() {
    h.SetFrameTime(0.1f);
    skills = &scene.game->GetObject().Add<SkillVisualizerManager>(
        fight::FindSkillVisualizerServices(scene.game->GetObject().GetEngine()));
    for (int i = 0; i < 3; ++i) {
      engine::Object& target = Root("target" + std::to_string(i));
      // The targets stand at x 0, 2 and 4, all at z 10, so an effect created at the origin flies
      // straight along z to the first one.
      target.GetTransform().SetPosition({static_cast<float>(i) * 2.0f, 0.0f, 10.0f});
      targets.push_back(&target);
    }
  }

  engine::Object& Root(const std::string& name) { return h->GetScenes().Active()->CreateRoot(name); }

  std::size_t Journal(const char* text) { return h.GetJournal().Count(SkillVisualizerManager::kChannel, text); }

  SkillVisualizerManager* skills = nullptr;
  std::vector<engine::Object*> targets;
};

// The first hit is counted before any frame is stepped, so it has to come from Setup itself. With
// three targets the other two hits come from flying on, and the finished flag may not be up before
// the last of them.
TEST(MovingVfx, AnAreaEffectHitsAtSetUpAndAtEachLaterArrivalAndFinishesAtTheLast) {
  struct Case {
    int targets;
    std::vector<std::size_t> arrivalsAfterSetUp;
  };
  for (const Case& c : {Case{1, {1}}, Case{3, {1, 2, 3}}}) {
    MoverFixture f;
    engine::Object& effect = f.Root("aoe");
    std::vector<engine::Object*> list(f.targets.begin(), f.targets.begin() + c.targets);
    auto& aoe = effect.Add<AOEThroughEnemies>();
    aoe.Setup(f.skills, list.front(), {0.0f, 0.0f, 1.0f}, 1.0f, 2.0f, list, nullptr);
    EXPECT_EQ(f.Journal("aoe arrive"), 1u);
    EXPECT_EQ(f.skills->m_SkillSpecialBehaviourFinished, c.targets == 1);
    const engine::Vec3 start = effect.GetTransform().Position();
    // Allows 1.5 seconds for each target against a travel time of 1 second, so three targets get
    // 4.5 seconds.
    f.h.StepFor(1.5f * static_cast<float>(c.targets));
    EXPECT_EQ(f.Journal("aoe arrive"), static_cast<std::size_t>(c.targets));
    EXPECT_TRUE(f.skills->m_SkillSpecialBehaviourFinished);
    if (c.targets == 1) {
      // A single target: it never moves and goes after its duration.
      EXPECT_EQ(aoe.m_Direction.x, 0.0f);
      EXPECT_EQ(effect.GetTransform().Position().z, start.z);
    }
  }
}

// The target is 20 units away with a travel time of 2 seconds, which gives 10 units a second. Five
// frames make half a second, so the projectile covers 5 units at speed 1 and 10 at speed 2. At
// speed 0 it has to stay where it is without being destroyed.
TEST(MovingVfx, PlaySpeedScalesTheStepAndZeroFreezesIt) {
  struct Case {
    float speed;
    float movedAfterHalfASecond;
  };
  for (const Case& c : {Case{0.0f, 0.0f}, Case{1.0f, 5.0f}, Case{2.0f, 10.0f}}) {
    MoverFixture f;
    f.playback->m_PlaySpeed = c.speed;
    engine::Object& projectile = f.Root("projectile");
    auto& mover = projectile.Add<ProjectileHandler>();
    engine::Object& far = f.Root("far");
    far.GetTransform().SetPosition({0.0f, 0.0f, 20.0f});
    mover.Setup(f.skills, &far, {}, 2.0f, 1.0f, 0, "", "", false, nullptr);
    f.h.Step(5);
    EXPECT_NEAR(projectile.GetTransform().Position().z, c.movedAfterHalfASecond, 1e-3f) << c.speed;
  }
}

// Two of the cases cannot be flown: a travel time of 0, and an aim 0.000001 away, which is below
// kMinDistance. Both must still give exactly one arrival, since the visualiser waits for one
// projectile to resolve before its special behaviour counts as finished.
TEST(MovingVfx, AProjectileArrivesOnceEvenWhenItCannotFly) {
  struct Case {
    const char* name;
    float travelTime;
    engine::Vec3 aim;
  };
  for (const Case& c : {Case{"normal", 0.5f, {0, 0, 5}}, Case{"no travel time", 0.0f, {0, 0, 5}},
                        Case{"aim within reach", 1.0f, {0, 0, 0.000001f}}}) {
    MoverFixture f;
    f.skills->m_ProjectilesToResolve = 1;
    engine::Object& projectile = f.Root("projectile");
    engine::Object& aim = f.Root("aim");
    aim.GetTransform().SetPosition(c.aim);
    projectile.Add<ProjectileHandler>().Setup(f.skills, &aim, {}, c.travelTime, 0.2f, 0, "", "", false, nullptr);
    f.h.StepFor(2.0f);
    EXPECT_EQ(f.Journal("projectile arrive"), 1u) << c.name;
    EXPECT_TRUE(f.skills->m_SkillSpecialBehaviourFinished) << c.name;
  }
}

// The flight would take 5 seconds but only four frames are stepped, 0.4 seconds in all, so the
// arrival can only come from the loss of the target.
TEST(MovingVfx, ATargetDestroyedInFlightStillLandsTheProjectile) {
  MoverFixture f;
  f.skills->m_ProjectilesToResolve = 1;
  engine::Object& projectile = f.Root("projectile");
  projectile.Add<ProjectileHandler>().Setup(f.skills, f.targets[0], {}, 5.0f, 0.2f, 0, "", "", false, nullptr);
  f.h.Step();
  f.h->Destroy(*f.targets[0]);
  f.h.Step(3);
  EXPECT_EQ(f.Journal("projectile arrive"), 1u);
}

TEST(MovingVfx, AProjectileWaitingForTheLaunchEventStaysOnItsBoneUntilIt) {
  MoverFixture f;
  engine::Object& bone = f.Root("bone");
  engine::Object& projectile = f.Root("projectile");
  projectile.SetParent(&bone, true);
  auto& mover = projectile.Add<ProjectileHandler>();
  mover.Setup(f.skills, f.targets[0], {}, 1.0f, 0.2f, 0, "", "", true, nullptr);
  f.h.Step(3);
  EXPECT_FALSE(mover.m_IsMoving);
  EXPECT_EQ(projectile.Parent(), &bone);
  // The flag is read in the mover's next update, which detaches the projectile from the bone and
  // starts the flight in the same frame.
  f.skills->SetActivateProjectileTriggered();
  f.h.Step();
  EXPECT_TRUE(mover.m_IsMoving);
  EXPECT_EQ(projectile.Parent(), nullptr);
}

// The projectile is set to wait for the launch event, which never comes, so only the direct call
// to OnTargetReached can end it. With a delay of -1 it must outlive the first 0.2 seconds and be
// gone after 1.2, its duration being 1 second; with 0 it must be gone at the first check.
TEST(MovingVfx, ADestroyDelayOfMinusOneTakesTheDurationAndZeroIsAtOnce) {
  for (const float delay : {-1.0f, 0.0f}) {
    MoverFixture f;
    engine::Object& projectile = f.Root("projectile");
    auto& mover = projectile.Add<ProjectileHandler>();
    mover.Setup(f.skills, f.targets[0], {}, 1.0f, 1.0f, 0, "", "", true, nullptr);
    // A tracked reference reads null once the object is destroyed, so it can still be asked when a
    // plain pointer could not.
    const engine::Ref<engine::Object> alive(&projectile);
    mover.OnTargetReached(delay);
    f.h.Step(2);
    EXPECT_EQ(alive.Get() == nullptr, delay == 0.0f) << delay;
    f.h.StepFor(1.0f);
    EXPECT_EQ(alive.Get(), nullptr) << delay;
  }
}

TEST(MovingVfx, ACurveProjectileWithNoFlightTimeLandsOnItsFirstStep) {
  MoverFixture f;
  f.skills->m_ProjectilesToResolve = 1;
  engine::Object& projectile = f.Root("projectile");
  projectile.Add<ProjectileWithAnimationCurveHandler>().Setup(f.skills, f.targets[0], {}, 0.0f, 0.2f, 0, "", "", false,
                                                              false, nullptr, engine::Curve(), engine::Curve(), true,
                                                              true);
  // No frame has been stepped yet, so the landing has to happen inside Setup, with the projectile
  // still at its starting place.
  EXPECT_EQ(f.Journal("projectile arrive"), 1u);
  EXPECT_EQ(projectile.GetTransform().Position().z, 0.0f);
}

TEST(MovingVfx, ACurveProjectileApproachesItsTargetsHeightAlongTheArc) {
  MoverFixture f;
  f.targets[0]->GetTransform().SetPosition({0.0f, 2.0f, 10.0f});
  engine::Object& projectile = f.Root("projectile");
  // The arc adds nothing at either end and 3 at the middle. Just past the middle of the one-second
  // flight the projectile must be above the target's height of 2, and at the end the height must
  // be that 2 again.
  const engine::Curve arc({{0.0f, 0.0f}, {0.5f, 3.0f}, {1.0f, 0.0f}});
  auto& mover = projectile.Add<ProjectileWithAnimationCurveHandler>();
  mover.Setup(f.skills, f.targets[0], {}, 1.0f, 0.2f, 0, "", "", false, false, nullptr, engine::Curve(), arc, false,
              true);
  f.h.StepFor(0.55f);
  EXPECT_GT(projectile.GetTransform().Position().y, 2.0f);
  // Asked before the arrival, which destroys the projectile and its mover.
  EXPECT_NEAR(mover.GetHeightAt(mover.m_ProjectileDuration), 2.0f, 1e-4f);
  f.h.StepFor(0.6f);
  EXPECT_EQ(f.Journal("projectile arrive"), 1u);
}

TEST(MovingVfx, TheHitEffectStandsOnTheGroundTurnedAsTheProjectileFlew) {
  MoverFixture f;
  // An empty template is enough: the test looks only at where the spawned object stands and how it
  // is turned.
  f.h->Facility<engine::Assets>().RegisterTemplate("test_hit", {}, [](engine::Object&) {});
  engine::Object& projectile = f.Root("projectile");
  projectile.GetTransform().SetPosition({0.0f, 1.5f, 0.0f});
  engine::Object& aim = f.Root("aim");
  // Equal distances along x and z make the heading 45 degrees. The flight stays at height 1.5, so
  // a hit effect at height 0 shows that it was put on the ground and not at the projectile's own
  // height.
  aim.GetTransform().SetPosition({6.0f, 1.5f, 6.0f});
  auto& mover = projectile.Add<ProjectileHandler>();
  mover.Setup(f.skills, &aim, {}, 0.5f, 1.0f, 0, "test_hit", "", false, nullptr);
  f.h.StepFor(1.0f);
  ASSERT_EQ(f.Journal("projectile arrive"), 1u);
  const engine::Object* hit = nullptr;
  const engine::Scene* active = f.h->GetScenes().Active();
  for (std::size_t i = 0; i < active->RootCount(); ++i) {
    const fight::SpawnedEffect* spawned = active->Root(i).Get<fight::SpawnedEffect>();
    if (spawned != nullptr && spawned->m_Address == "test_hit") hit = &active->Root(i);
  }
  ASSERT_NE(hit, nullptr);
  const engine::Vec3 at = hit->GetTransform().Position();
  EXPECT_NEAR(at.x, 6.0f, 1e-3f);
  EXPECT_EQ(at.y, 0.0f);
  EXPECT_NEAR(at.z, 6.0f, 1e-3f);
  const engine::Vec3 turned = hit->GetTransform().EulerAngles();
  EXPECT_NEAR(turned.x, 0.0f, 1e-3f);
  // The projectile can still be read here: it arrives after about half a second and then stays for
  // its duration of 1 second, while only 1 second has been stepped in all.
  EXPECT_NEAR(turned.y, projectile.GetTransform().EulerAngles().y, 1e-3f);
  EXPECT_NEAR(turned.y, 45.0f, 1e-2f) << "the projectile faced its aim";
}

}  // namespace

}  // namespace fight
