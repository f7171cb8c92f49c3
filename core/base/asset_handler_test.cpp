/*
 * Exercises the shared-load rules of AssetHandler, then the same rules for sprites assigned to
 * images. Each test starts a load, lets frames pass with h.Step and compares what was served with
 * the asset system's use count. Callbacks made by Record append to one list, so both the order of
 * service and the served asset can be read from it. Handlers are locals of the tests and are
 * destroyed before the fixture's engine.
 */
#include "core/base/asset_handler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/sprite_asset_handler.h"
#include "engine/core/harness.h"
#include "engine/ui/image.h"

namespace {

using engine::Sprite;
using engine::SpritePtr;

class AssetHandlerTest : public ::testing::Test {
 protected:
  // The root must be set before a test loads anything, since a reference is valid only if the
  // catalogue knows its address.
  AssetHandlerTest() { assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "core/testdata/assets"); }

  // A callback that records its name and what it was served.
  AssetHandler<Sprite>::Callback Record(std::string name) {
    // A null asset is written as ":null", which lets a failed load be told apart from a callback
    // that never ran.
    return [this, name](const SpritePtr& sprite) { served.push_back(name + (sprite ? ":" + sprite->name : ":null")); };
  }

  // The image starts disabled, so finding it enabled later proves that the handler served it; a
  // placeholder shows whether the sprite was replaced or left alone.
  engine::Image& MakeImage(const std::string& name, const SpritePtr& placeholder = nullptr) {
    auto& image = h->CreateObject(name).Add<engine::Image>();
    image.SetSprite(placeholder);
    image.SetEnabled(false);
    return image;
  }

  // Must stay declared before assets, whose initializer reaches through it.
  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  std::vector<std::string> served;
};

TEST_F(AssetHandlerTest, CallersWhileLoadingAreServedOnceEachInOrder) {
  AssetHandler<Sprite> handler("icon_chest");
  handler.LoadAsset(Record("a"));
  handler.LoadAsset(Record("b"));
  handler.LoadAsset(Record("c"));
  EXPECT_TRUE(served.empty()) << "never inside the call while loading";
  EXPECT_EQ(assets.Count("icon_chest"), 1) << "one load for all of them";
  h.Step(3);
  EXPECT_EQ(served, (std::vector<std::string>{"a:icon_chest", "b:icon_chest", "c:icon_chest"}));
}

TEST_F(AssetHandlerTest, ACallAfterCompletionIsServedInsideTheCall) {
  AssetHandler<Sprite> handler("icon_chest");
  handler.LoadAsset(Record("first"));
  h.Step();
  // Emptied so that the next check sees only what the second LoadAsset call does.
  served.clear();
  handler.LoadAsset(Record("late"));
  EXPECT_EQ(served, std::vector<std::string>{"late:icon_chest"});
  // A further frame must not serve the late callback again: it was run directly and never queued.
  h.Step();
  EXPECT_EQ(served.size(), 1u);
}

TEST_F(AssetHandlerTest, ARemovedCallbackIsNotCalled) {
  AssetHandler<Sprite> handler("icon_chest");
  handler.LoadAsset(Record("a"));
  // Ids count up from 1 in each handler, so this one is 2; removing it leaves 1 and 3 in their
  // order.
  const auto b = handler.LoadAsset(Record("b"));
  handler.LoadAsset(Record("c"));
  handler.RemoveCallback(b);
  h.Step();
  EXPECT_EQ(served, (std::vector<std::string>{"a:icon_chest", "c:icon_chest"}));
}

TEST_F(AssetHandlerTest, WithoutAValidReferenceNothingLoadsAndNobodyIsCalled) {
  // The empty address fails before the catalogue is asked; the other is not empty but is unknown
  // to the catalogue.
  for (const char* address : {"", "no_such_sprite"}) {
    AssetHandler<Sprite> handler(address);
    EXPECT_FALSE(handler.IsReferenceValid());
    EXPECT_EQ(handler.LoadAsset(Record(address)), 0u);
    h.Step(2);
    EXPECT_TRUE(served.empty()) << address;
    EXPECT_EQ(assets.TotalCount(), 0);
  }
}

TEST_F(AssetHandlerTest, ReleaseWhileLoadingGivesTheCountBackAndStartsAfresh) {
  AssetHandler<Sprite> handler("icon_chest");
  handler.LoadAsset(Record("old"));
  // Release clears the queue, so "old" stays unserved even though the handler lives on and loads
  // the same address again.
  handler.Release();
  EXPECT_EQ(assets.Count("icon_chest"), 0);

  handler.LoadAsset(Record("new"));
  EXPECT_EQ(assets.Count("icon_chest"), 1);
  h.Step(3);
  EXPECT_EQ(served, std::vector<std::string>{"new:icon_chest"});
  handler.Release();
  // The second call finds no valid handle and gives nothing back, so the count stays at 0 and does
  // not drop below it.
  handler.Release();
  EXPECT_EQ(assets.Count("icon_chest"), 0);
}

TEST_F(AssetHandlerTest, AFailedLoadServesNull) {
  assets.Script("icon_chest", {1, true, false});
  AssetHandler<Sprite> handler("icon_chest");
  handler.LoadAsset(Record("a"));
  h.Step();
  // The failed handle counts as done, so "b" gets its null inside the call and no new load is
  // tried.
  handler.LoadAsset(Record("b"));
  EXPECT_EQ(served, (std::vector<std::string>{"a:null", "b:null"}));
}

TEST_F(AssetHandlerTest, ACopyNamesTheSameAssetButSharesNoLoad) {
  AssetHandler<Sprite> handler("icon_chest");
  handler.LoadAsset(Record("original"));
  // Copied while the original is still loading, the case where a shared handle or queue would
  // show.
  AssetHandler<Sprite> copy(handler);
  EXPECT_EQ(copy.m_AssetRef, "icon_chest");
  EXPECT_FALSE(copy.IsLoading());
  h.Step();
  EXPECT_EQ(served, std::vector<std::string>{"original:icon_chest"});
}

TEST_F(AssetHandlerTest, SpritesReachImagesAssignedWhileLoadingInOrder) {
  SpriteAssetHandler handler("icon_chest");
  const SpritePtr placeholder = Sprite::Make("placeholder", 8, 8);
  engine::Image& first = MakeImage("First");
  engine::Image& second = MakeImage("Second");
  engine::Image& removed = MakeImage("Removed", placeholder);
  engine::Image& twice = MakeImage("Twice");
  std::vector<std::string> order;
  // Queued before any image is assigned, yet expected to run after the images have their sprites,
  // so callbacks can rely on them.
  handler.LoadAsset([&](const SpritePtr&) {
    order.push_back(first.GetSprite() && second.GetSprite() ? "images first" : "callback first");
  });
  handler.AssignSprite(first);
  handler.AssignSprite(second);
  handler.AssignSprite(removed);
  handler.AssignSprite(twice);
  handler.AssignSprite(twice);
  handler.RemoveImage(removed);
  // One removal cancels only one of the two assignments, so this image is still expected to get
  // the sprite.
  handler.RemoveImage(twice);
  EXPECT_EQ(assets.Count("icon_chest"), 1);
  h.Step();

  for (engine::Image* image : {&first, &second, &twice}) {
    ASSERT_NE(image->GetSprite(), nullptr) << image->GetObject().Name();
    EXPECT_EQ(image->GetSprite()->name, "icon_chest");
    EXPECT_TRUE(image->Enabled());
  }
  EXPECT_EQ(removed.GetSprite(), placeholder);
  EXPECT_FALSE(removed.Enabled());
  EXPECT_EQ(order, std::vector<std::string>{"images first"});

  engine::Image& late = MakeImage("Late");
  handler.AssignSprite(late);
  EXPECT_EQ(late.GetSprite()->name, "icon_chest");
  EXPECT_TRUE(late.Enabled());
  // Five assignments less two removals leave three; the late image adds none.
  EXPECT_EQ(handler.WaitingImageCount(), 3u) << "an image served at once is not listed";
}

TEST_F(AssetHandlerTest, SpriteReleaseThenAssignStartsANewLoad) {
  SpriteAssetHandler handler("icon_chest");
  engine::Image& dropped = MakeImage("Dropped");
  // Left waiting on purpose: the release must forget images as well as callbacks, so this one
  // stays empty and disabled after the second load.
  handler.AssignSprite(dropped);
  handler.Release();
  EXPECT_EQ(assets.Count("icon_chest"), 0);
  engine::Image& image = MakeImage("Image");
  handler.AssignSprite(image);
  EXPECT_EQ(assets.Count("icon_chest"), 1);
  h.Step();
  EXPECT_EQ(image.GetSprite()->name, "icon_chest");
  EXPECT_EQ(dropped.GetSprite(), nullptr);
  EXPECT_FALSE(dropped.Enabled());
}

TEST_F(AssetHandlerTest, AFailedSpriteLoadEnablesTheImagesEmptyUntilRelease) {
  assets.Script("icon_chest", {1, true, false});
  SpriteAssetHandler handler("icon_chest");
  // The placeholder makes the outcome visible: a failed load replaces it with null instead of
  // leaving it in place.
  engine::Image& waiting = MakeImage("Waiting", Sprite::Make("placeholder", 8, 8));
  handler.AssignSprite(waiting);
  h.Step();
  EXPECT_EQ(waiting.GetSprite(), nullptr);
  EXPECT_TRUE(waiting.Enabled());

  engine::Image& later = MakeImage("Later", Sprite::Make("placeholder", 8, 8));
  handler.AssignSprite(later);
  EXPECT_EQ(later.GetSprite(), nullptr);
  EXPECT_TRUE(later.Enabled());

  // The new script alone changes nothing for the finished load; only the release lets the next
  // assignment start another one.
  assets.Script("icon_chest", {1, false, false});
  handler.Release();
  engine::Image& retried = MakeImage("Retried");
  handler.AssignSprite(retried);
  h.Step();
  EXPECT_EQ(retried.GetSprite()->name, "icon_chest");
}

TEST_F(AssetHandlerTest, ASpriteWithoutAReferenceLeavesTheImageAlone) {
  SpriteAssetHandler handler;
  const SpritePtr placeholder = Sprite::Make("placeholder", 8, 8);
  engine::Image& image = MakeImage("Image", placeholder);
  handler.AssignSprite(image);
  h.Step();
  EXPECT_EQ(image.GetSprite(), placeholder);
  // Without a reference the image is not even enabled, unlike after a failed load.
  EXPECT_FALSE(image.Enabled());
  EXPECT_EQ(handler.WaitingImageCount(), 0u);
}

TEST_F(AssetHandlerTest, AnImageDestroyedWhileWaitingIsSkipped) {
  SpriteAssetHandler handler("icon_chest");
  engine::Image& gone = MakeImage("Gone");
  engine::Image& kept = MakeImage("Kept");
  handler.AssignSprite(gone);
  handler.AssignSprite(kept);
  // The image is destroyed while still listed; the one queued behind it must be served all the
  // same.
  h->Destroy(gone.GetObject());
  h.Step(2);
  EXPECT_EQ(kept.GetSprite()->name, "icon_chest");
}

}  // namespace
