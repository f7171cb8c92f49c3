/*
 * Checks the scene components in an engine harness: objects are created, the harness is stepped so
 * that start callbacks run, and the objects' state is read back. The scene art tests share one
 * static registration, which their fixture empties around each test.
 */
#include "core/scene/scene_helpers.h"

#include <gtest/gtest.h>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/label.h"

namespace {

class SceneArtTest : public ::testing::Test {
 protected:
  SceneArtTest() { SceneArtReferencer::s_SceneArt = {}; }
  // The body runs before the member `h` is destroyed, so the registration is already empty when
  // the engine goes.
  ~SceneArtTest() override { SceneArtReferencer::s_SceneArt = {}; }

  engine::Object& MakeArt(const char* name) {
    engine::Object& art = h->CreateObject(name);
    art.Add<SceneArtReferencer>();
    return art;
  }

  engine::Harness h;
};

TEST_F(SceneArtTest, TheLastEnabledIsShownAndHidden) {
  engine::Object& first = MakeArt("First");
  engine::Object& second = MakeArt("Second");
  SceneArtReferencer::Show(false);
  // Second was enabled last and replaced First, so only Second was hidden.
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
  // Enabling First again takes the registration from Second, which therefore stays hidden when
  // `Show(true)` follows.
  first.Get<SceneArtReferencer>()->SetEnabled(false);
  first.Get<SceneArtReferencer>()->SetEnabled(true);
  SceneArtReferencer::Show(false);
  EXPECT_FALSE(first.ActiveSelf());
  SceneArtReferencer::Show(true);
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
}

TEST_F(SceneArtTest, DestroyingEitherClearsTheRegistration) {
  engine::Object& first = MakeArt("First");
  engine::Object& second = MakeArt("Second");
  // First is not the registered object, yet its `OnDestroyed` empties the shared reference.
  h->Destroy(first);
  h.Step();
  EXPECT_FALSE(SceneArtReferencer::s_SceneArt.IsSet());
  SceneArtReferencer::Show(false);
  EXPECT_TRUE(second.ActiveSelf()) << "nothing is registered any more";
}

TEST_F(SceneArtTest, ShowWithoutArtDoesNothing) {
  SceneArtReferencer::Show(false);
  SceneArtReferencer::Show(true);
  EXPECT_FALSE(SceneArtReferencer::s_SceneArt.IsSet());
}

TEST(SceneComponentsTest, DeactivateOnStartHidesAtTheFirstUpdate) {
  engine::Harness h;
  engine::Object& layout = h->CreateObject("Layout");
  layout.Add<DeactivateOnStart>();
  // Adding the component hides nothing yet; `OnStart` runs in the step below.
  EXPECT_TRUE(layout.ActiveSelf());
  h.Step();
  EXPECT_FALSE(layout.ActiveSelf());
}

TEST(SceneComponentsTest, AvoidDestructionMovesItsRootToThePersistentScene) {
  engine::Harness h;
  engine::Object& keeper = h->CreateObject("Keeper");
  keeper.Add<AvoidDestruction>();
  h.Step();
  EXPECT_EQ(keeper.GetScene(), &h->GetScenes().Persistent());
}

TEST(SceneComponentsTest, TheVersionLabelReadsVAndTheVersion) {
  engine::Harness h;
  engine::DeviceProfile device;
  device.appVersion = "1.2.3";
  h.SetDevice(device);
  engine::Object& text = h->CreateObject("Version");
  engine::Label& label = text.Add<engine::Label>();
  text.Add<TextComponentVersion>();
  h.Step();
  EXPECT_EQ(label.Text(), "v1.2.3");
}

}  // namespace
