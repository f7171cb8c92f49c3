// Scene objects made from asset references: the delayed activation, the
// release when an instance is destroyed, and the handle form.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/database/release_on_destroy.h"
#include "content/locator/content_locator.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"

namespace {

bool HasRelease(const engine::Object& object) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (dynamic_cast<const ReleaseOnDestroy*>(&object.ComponentAt(i)) != nullptr) return true;
  }
  return false;
}

class AssetInstantiationTest : public ::testing::Test {
 protected:
  AssetInstantiationTest() {
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/database/clean");
    RegisterContentReaders(assets);
    // Popup is built with nothing on it, so a ReleaseOnDestroy found on an instance was put there
    // by the manager.
    assets.RegisterTemplate("Popup", {}, [](engine::Object&) {});
    ContentOf(h.GetEngine()).database.Fill(manager);
  }

  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
  engine::Object& parent = h->CreateObject("Canvas");
};

TEST_F(AssetInstantiationTest, TheDelayedFormActivatesAtTheEndOfItsFrameAlsoWithoutACallback) {
  engine::Object* made = nullptr;
  bool activeInCallback = false;
  manager.InstantiateAssetWithDelay("Popup", &parent, [&](engine::Object& instance) {
    made = &instance;
    activeInCallback = instance.ActiveSelf();
  });
  // Activation must not depend on the callback: ActivateAtEndOfFrame switches the object on before
  // testing whether one was given.
  manager.InstantiateAssetWithDelay("Popup", &parent);
  h.Step();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(activeInCallback);
  ASSERT_EQ(parent.ChildCount(), 2u);
  // Children follow the order of the requests, so index 1 is the instance made without a callback.
  engine::Object& second = parent.Child(1);
  EXPECT_TRUE(second.ActiveSelf()) << "the instance without a callback is activated too";
  EXPECT_TRUE(HasRelease(second));
}

TEST_F(AssetInstantiationTest, TheDelayedInstanceTakesNoPartInItsCompletionFrame) {
  // Counts the frames the instance takes part in; the callback form shows the
  // same template does update in the frame its instantiation completes.
  struct FrameCounter : engine::Component {
    // Points at a counter in the test, so the count can be read without reaching into the
    // instance.
    int* updates;
    explicit FrameCounter(int* u) : updates(u) {}
    void OnUpdate() override { ++*updates; }
  };
  int delayedUpdates = 0;
  int immediateUpdates = 0;
  assets.RegisterTemplate("Delayed", {}, [&](engine::Object& o) { o.Add<FrameCounter>(&delayedUpdates); });
  assets.RegisterTemplate("Immediate", {}, [&](engine::Object& o) { o.Add<FrameCounter>(&immediateUpdates); });
  // Starts at -1 so that a callback that never ran cannot pass for one that saw zero updates.
  int updatesAtCallback = -1;
  manager.InstantiateAssetWithDelay("Delayed", &parent, [&](engine::Object&) { updatesAtCallback = delayedUpdates; });
  // Both requests are made before the same step, so the counters differ by the form used: 1
  // against 0 after the first step, and the delayed one reaches 1 after the second.
  manager.InstantiateAsset("Immediate", &parent, {});
  h.Step();
  EXPECT_EQ(immediateUpdates, 1) << "the callback form takes part in its completion frame";
  EXPECT_EQ(delayedUpdates, 0);
  EXPECT_EQ(updatesAtCallback, 0) << "the callback runs at the frame's end, before any update";
  h.Step();
  EXPECT_EQ(delayedUpdates, 1);
}

TEST_F(AssetInstantiationTest, AnInstanceIsGivenBackOnceHoweverItGoes) {
  engine::Object* made = nullptr;
  manager.InstantiateAsset("Popup", &parent, [&](engine::Object& instance) { made = &instance; });
  h.Step();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(assets.InstanceCount("Popup"), 1);
  // Destruction has to give the instance back through its ReleaseOnDestroy, which brings
  // InstanceCount from 1 to 0 and leaves no count on the asset.
  h->Destroy(*made);
  h.Step();
  EXPECT_EQ(assets.InstanceCount("Popup"), 0);
  EXPECT_EQ(assets.Count("Popup"), 0);

  manager.InstantiateAsset("Popup", &parent, [&](engine::Object& instance) { made = &instance; });
  h.Step();
  // The instance still carries ReleaseOnDestroy, so its destruction meets a release already made;
  // counting it twice would take the numbers below 0.
  manager.ReleaseInstance(*made);
  h.Step();
  EXPECT_EQ(assets.InstanceCount("Popup"), 0) << "the destruction hook after a release does no harm";
  EXPECT_EQ(assets.Count("Popup"), 0);
}

TEST_F(AssetInstantiationTest, TheHandleFormAddsNoReleaseAndAFailureCallsNothing) {
  // Two arguments pick the overload that returns the handle; a callback as third argument, as
  // below, picks the other one.
  const engine::Handle<engine::Object> handle = manager.InstantiateAsset("Popup", &parent);
  h.Step();
  engine::Object* instance = handle.Result();
  ASSERT_NE(instance, nullptr);
  EXPECT_FALSE(HasRelease(*instance));

  bool called = false;
  manager.InstantiateAsset("NoSuchPopup", &parent, [&](engine::Object&) { called = true; });
  // Gives the failure time to arrive, so that called stays false because of the failure and not
  // because the request is still open.
  h.Step(2);
  EXPECT_FALSE(called);
}

}  // namespace
