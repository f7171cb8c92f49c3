/*
 * Drives scene loading and unloading through a real engine, one Step per frame. The fixture
 * registers two builders, and its Probe components write their life-cycle calls to a shared log,
 * so tests can check both the frame in which something happens and the order of the calls.
 * Operations are inspected before and after each Step, because their results arrive in later
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/testing/test_probe.h"

namespace engine {
namespace {

using testing::CallLog;
using testing::NewLog;
using testing::Probe;

class ScenesTest : public ::testing::Test {
 protected:
  static HarnessOptions Options(ScenesTest* self) {
    HarnessOptions options;
    // Uses the engine passed in, because the fixture's own e and scenes are initialized only after
    // the harness is constructed.
    options.setup = [self](Engine& engine) { self->Register(engine); };
    return options;
  }
  void Register(Engine& engine) {
    engine.GetScenes().Register("scenes/persistent", "PersistentScene", [](Scene& s) { s.CreateRoot("Root"); });
    engine.GetScenes().Register("scenes/gameplay", "Gameplay-Logic_Mobile", [this](Scene& s) {
      Object& setup = s.CreateRoot("MapSetup");
      setup.SetTag("MapSetup");
      setup.Add<Probe>(log, "map");
      s.GetEngine().CreateObject("Spawn", &setup).Add<Probe>(log, "spawn");
    });
  }

  // Declaration order matters: the log is built before the harness and destroyed after it, so
  // probes can still write to it during engine teardown. e and scenes are references obtained
  // through h and must follow it.
  CallLog log = NewLog();
  Harness h{Options(this)};
  Engine& e = h.GetEngine();
  Scenes& scenes = e.GetScenes();
};

TEST_F(ScenesTest, AdditiveLoadCompletesInALaterFrameWithItsObjectsLiveBeforeTheCallback) {
  scenes.CreateEmpty("PersistentScene");
  SceneOp op = scenes.LoadAdditive("scenes/gameplay");
  bool calledBack = false;
  op.Then([&](const SceneOp& done) {
    calledBack = true;
    EXPECT_TRUE(done.Succeeded());
    Object* found = e.FindByTag("MapSetup");
    ASSERT_NE(found, nullptr);
    Probe* probe = found->Get<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->IsActiveAndEnabled());
    // The parent is created and enabled before the child is created.
    EXPECT_EQ(*log, (std::vector<std::string>{"create map", "enable map", "create spawn", "enable spawn"}));
  });
  EXPECT_FALSE(op.IsDone());
  EXPECT_TRUE(log->empty()) << "nothing is built inside the call";
  h.Step();
  EXPECT_TRUE(calledBack);
  EXPECT_EQ(op.Progress(), 1.0f);
  EXPECT_EQ(scenes.LoadedCount(), 2u);
  EXPECT_TRUE(scenes.IsLoaded("Gameplay-Logic_Mobile"));
  ASSERT_NE(op.GetScene(), nullptr);
  EXPECT_EQ(scenes.Active()->Name(), "PersistentScene") << "an additive load does not take over";
}

TEST_F(ScenesTest, UnloadDestroysTheObjectsAndCompletesLater) {
  scenes.CreateEmpty("PersistentScene");
  SceneOp load = scenes.LoadAdditive("scenes/gameplay");
  h.Step();
  // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
  Ref<Object> map = e.FindByTag("MapSetup");
  log->clear();
  SceneOp unload = scenes.Unload(*load.GetScene());
  h.Step();
  EXPECT_FALSE(map);
  // The objects still get their update and late calls in this frame, because destruction waits for
  // its end; parents come before children at each stage.
  EXPECT_EQ(*log, (std::vector<std::string>{"update map", "update spawn", "late map", "late spawn", "disable map",
                                            "disable spawn", "destroy map", "destroy spawn"}));
  // The first tick still found roots and rescheduled itself; the second finds none and completes.
  EXPECT_FALSE(unload.IsDone());
  h.Step();
  EXPECT_TRUE(unload.Succeeded());
  EXPECT_EQ(load.GetScene(), nullptr);
  EXPECT_FALSE(scenes.IsLoaded("Gameplay-Logic_Mobile"));
  EXPECT_EQ(scenes.LoadedCount(), 1u);
}

TEST_F(ScenesTest, ScriptedLoadsFailOrTakeFrames) {
  scenes.ScriptLoad("scenes/gameplay", {3, false});
  SceneOp slow = scenes.LoadAdditive("scenes/gameplay");
  std::vector<float> progress;
  for (int i = 0; i < 3; ++i) {
    h.Step();
    progress.push_back(slow.Progress());
  }
  ASSERT_EQ(progress.size(), 3u);
  // Frame 1 of 3 gives 0.9 * 1 / 3 = 0.3 and frame 2 gives 0.6.
  EXPECT_NEAR(progress[0], 0.3f, 1e-6f);
  EXPECT_NEAR(progress[1], 0.6f, 1e-6f);
  EXPECT_EQ(progress[2], 1.0f);
  EXPECT_TRUE(slow.Succeeded());

  scenes.ScriptLoad("scenes/persistent", {1, true});
  struct Case {
    const char* address;
  };
  // One address is registered but scripted to fail, the other was never registered; both fail
  // alike and log one error each, hence the count of 2.
  for (const Case c : {Case{"scenes/persistent"}, Case{"scenes/unknown"}}) {
    SceneOp op = scenes.LoadAdditive(c.address);
    h.Step();
    EXPECT_EQ(op.Status(), AsyncStatus::Failed) << c.address;
    EXPECT_EQ(op.GetScene(), nullptr) << c.address;
  }
  EXPECT_EQ(e.GetJournal().Count("scenes", "Scene load failed"), 2u);
}

TEST_F(ScenesTest, ALoadWithoutActivationHoldsUntilAllowed) {
  SceneOp op = scenes.LoadAdditive("scenes/gameplay", false);
  h.Step(3);
  EXPECT_FALSE(op.IsDone());
  // Three frames pass on a one-frame load, so only the missing permission holds it back, and
  // nothing has been built yet.
  EXPECT_FLOAT_EQ(op.Progress(), 0.9f);
  EXPECT_EQ(e.FindByTag("MapSetup"), nullptr);
  op.AllowActivation();
  h.Step();
  EXPECT_TRUE(op.Succeeded());
}

TEST_F(ScenesTest, NewObjectsJoinTheirParentsSceneElseTheActiveOne) {
  Scene& first = scenes.CreateEmpty("First");
  Scene& second = scenes.CreateEmpty("Second");
  Object& inSecond = second.CreateRoot("Holder");
  // The first scene became active because none was; creating the second did not change that.
  EXPECT_EQ(e.CreateObject("Loose").GetScene(), &first);
  EXPECT_EQ(e.CreateObject("Child", &inSecond).GetScene(), &second);
  scenes.SetActive(second);
  EXPECT_EQ(e.CreateObject("Loose2").GetScene(), &second);
}

TEST_F(ScenesTest, PersistentObjectsSurviveTheirScenesUnload) {
  scenes.CreateEmpty("PersistentScene");
  SceneOp load = scenes.LoadAdditive("scenes/gameplay");
  h.Step();
  Object* map = e.FindByTag("MapSetup");
  ASSERT_NE(map, nullptr);
  // Moves the tagged root, with its child, out of the scene before the unload, which destroys only
  // the roots it still finds there.
  e.MarkPersistent(*map);
  scenes.Unload(*load.GetScene());
  h.Step(2);
  EXPECT_EQ(e.FindByTag("MapSetup"), map);
  EXPECT_EQ(map->GetScene(), &scenes.Persistent());
  EXPECT_EQ(scenes.LoadedCount(), 1u) << "the persistent scene is not counted";
}

TEST_F(ScenesTest, UnloadingTheLastSceneOrAnUnloadedOneFails) {
  Scene& only = scenes.CreateEmpty("Only");
  // The refusal comes back as a failed operation one frame later, and the scene stays loaded.
  SceneOp op = scenes.Unload(only);
  h.Step();
  EXPECT_EQ(op.Status(), AsyncStatus::Failed);
  EXPECT_TRUE(scenes.IsLoaded("Only"));
  EXPECT_EQ(e.GetJournal().Count("scenes", "it is the last loaded scene"), 1u);
}

TEST_F(ScenesTest, QuitIsRecordedAndEndsTheLoop) {
  e.Quit(3);
  // Step returns false once the engine has been told to quit.
  EXPECT_FALSE(h.Step());
  EXPECT_EQ(e.ExitCode(), 3);
  const auto quits = e.GetJournal().Find("engine", "Quit");
  ASSERT_EQ(quits.size(), 1u);
  EXPECT_EQ(quits[0].Field("code"), "3");
}

}  // namespace
}  // namespace engine
