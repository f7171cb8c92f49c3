// The camera timelines a character view carries: its controller finds the
// main camera's brain once the camera exists, and each kind's timeline shows
// that view's own camera through the brain while it plays.
#include "fight/scene/character_timeline_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "content/defs/skill_def.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/core/task.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "fight/scene/character_timeline_controller.h"
#include "fight/testing/battle_view_fixture.h"

namespace fight {

namespace {

// A battle fixture whose main camera is added on request, so a test can choose whether views are
// created before or after it. The three pointers stay null until AddMainCamera has run.
struct CharacterCameras : fight_testing::BattleViewFixture {
  // The main camera with its brain and the map's camera it shows.
  void AddMainCamera() {
    engine::Scene& active = *h->GetScenes().Active();
    engine::Object& main = active.CreateRoot("MainCamera");
    camera = &main.Add<engine::Camera>();
    brain = &main.Add<engine::CameraBrain>();
    engine::Object& map = active.CreateRoot("MapCamera");
    mapCamera = &map.Add<engine::VirtualCamera>();
    // One above the priority 0 of the characters' cameras, so the map's camera is the one shown
    // whenever no timeline plays.
    mapCamera->priority = 1;
    slots.cameras.main = camera;
  }
  // Needs AddMainCamera first, as it reads the brain unchecked. With no camera shown it returns an
  // empty name, so a comparison fails with a message instead of crashing.
  std::string Shown() const {
    const engine::VirtualCamera* shown = brain->ActiveVirtualCamera();
    return shown != nullptr ? shown->GetObject().Name() : std::string();
  }

  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::VirtualCamera* mapCamera = nullptr;
};

TEST(CharacterCameras, TheBrainIsFoundOnceTheMainCameraExists) {
  CharacterCameras c;
  CharacterHandler& view = c.AddView("p1", true);
  CharacterTimelineController* timeline = view.m_CharacterTimelineController.Get();
  ASSERT_NE(timeline, nullptr);
  // Several frames pass so that the search has really run and is still waiting, not merely
  // unstarted.
  c.h.Step(3);
  EXPECT_EQ(timeline->m_MainCameraBrain.Get(), nullptr) << "no main camera yet";
  const engine::Object* holder = timeline->m_CameraHolder.Get();
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->ActiveSelf()) << "the cameras wait until a timeline plays";
  c.AddMainCamera();
  c.h.Step();
  EXPECT_EQ(timeline->m_MainCameraBrain.Get(), c.brain);
}

TEST(CharacterCameras, EachKindShowsTheViewsOwnCameraWhileItPlays) {
  const struct {
    CameraEffectType kind;
    const char* camera;
  } cases[] = {
      {CameraEffectType::SHOULDER_CLOSEUP, fight::kShoulderCloseupCamera},
      {CameraEffectType::BACK_TRACK, fight::kBackTrackCamera},
  };
  // A fresh fixture for each kind keeps the first timeline's state out of the second case.
  for (const auto& k : cases) {
    CharacterCameras c;
    c.AddMainCamera();
    // The second view carries cameras of the same names, so a mix-up between views can be
    // detected.
    CharacterHandler& other = c.AddView("p2", true);
    CharacterHandler& view = c.AddView("p1", true);
    // Lets the search find the brain before the timeline starts: StartTimeline binds it once and
    // does not look again.
    c.h.Step();
    ASSERT_EQ(c.Shown(), "MapCamera") << k.camera;
    CharacterTimelineController* found = view.m_CharacterTimelineController.Get();
    const CharacterTimelineController* otherTimeline = other.m_CharacterTimelineController.Get();
    ASSERT_TRUE(found != nullptr && otherTimeline != nullptr) << k.camera;
    CharacterTimelineController& timeline = *found;
    const engine::Object* holder = timeline.m_CameraHolder.Get();
    ASSERT_NE(holder, nullptr) << k.camera;
    ASSERT_GT(timeline.GetTimelineLength(k.kind), 0.0) << k.camera;
    // An animation of 1 s gives the factors 1.5 and 2.0 for the two kinds, so both cases run for
    // the same time.
    engine::TaskHandle task = engine::StartTask(timeline, timeline.StartTimeline(k.kind, 1.0f));
    c.h.Step(2);
    const engine::VirtualCamera* shown = c.brain->ActiveVirtualCamera();
    ASSERT_NE(shown, nullptr) << k.camera;
    EXPECT_EQ(shown->GetObject().Name(), k.camera);
    // The name alone fits either view's camera; the parent holder tells which view it belongs to.
    EXPECT_EQ(shown->GetObject().Parent(), holder) << "the playing view's camera";
    EXPECT_NE(shown->GetObject().Parent(), otherTimeline->m_CameraHolder.Get());
    EXPECT_EQ(shown->lookAt.Get(), timeline.m_CharacterRoot.Get()) << k.camera;
    // The step limit turns a timeline that never reports its stop into a failure instead of an
    // endless loop.
    ASSERT_TRUE(c.h.StepUntil([&] { return task.IsDone(); }, 200)) << k.camera;
    c.h.Step();
    EXPECT_FALSE(holder->ActiveSelf()) << k.camera;
    EXPECT_EQ(c.Shown(), "MapCamera") << k.camera;
  }
}

}  // namespace

}  // namespace fight
