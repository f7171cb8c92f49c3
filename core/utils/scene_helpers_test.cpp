// The small helpers over objects, the screen and the random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stack>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/utils/animation_helpers.h"
#include "core/utils/device_form.h"
#include "core/utils/geometry.h"
#include "core/utils/hierarchy.h"
#include "core/utils/small_helpers.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/harness.h"
#include "engine/core/prefs.h"
#include "engine/physics/collider.h"
#include "engine/render/device_settings.h"
#include "engine/ui/slider.h"

namespace {

// An empty component that only owns the slider's task. It is a type of its own, apart from
// engine::Animator, which the clip tests name in full.
class Animator : public engine::Component {};

// A folder of this test process's own under the system's temporary folder,
// so that test runs side by side never share one.
std::filesystem::path ScratchFolder(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("skarnhold_core_" + name + "_" + std::to_string(::getpid()));
}

TEST(SceneHelpersTest, FindsAndPathsThroughTheTree) {
  engine::Harness h;
  engine::Object& root = h->CreateObject("Root");
  engine::Object& a = h->CreateObject("A", &root);
  // The inner call makes B under A, so the tree holds two objects named Target: /Root/A/B/Target
  // and /Root/Target.
  engine::Object& deep = h->CreateObject("Target", &h->CreateObject("B", &a));
  engine::Object& direct = h->CreateObject("Target", &root);
  // A comes first among the root's children, so a search that goes down each branch before trying
  // its siblings would return the deep one.
  EXPECT_EQ(GameUtils::FindChildRecursive(root, "Target"), &direct) << "a direct child first";
  EXPECT_EQ(GameUtils::FindChildRecursive(a, "Target"), &deep);
  EXPECT_EQ(GameUtils::FindChildRecursive(root, "Missing"), nullptr);
  EXPECT_EQ(GameUtils::GetHierarchyPath(deep), "/Root/A/B/Target");
  EXPECT_EQ(GameUtils::GetHierarchyPath(root), "/Root");

  GameUtils::SetLayerRecursively(root, 5);
  EXPECT_EQ(deep.Layer(), 5);

  const engine::Ref<engine::Object> aRef(a);
  const engine::Ref<engine::Object> directRef(direct);
  // Destroys from index 1 on: A at 0 stays, the direct Target at 1 goes.
  GameUtils::DestroyChildrenFrom(root, 1);
  h.Step();
  EXPECT_TRUE(aRef);
  EXPECT_FALSE(directRef);
  EXPECT_TRUE(GameUtils::IsDestroyed(directRef));
  // A ref that never held an object doesn't count as destroyed, unlike one whose object is gone.
  EXPECT_FALSE(GameUtils::IsDestroyed(engine::Ref<engine::Object>()));

  std::vector<engine::AudioPlayer*> loops{&h->CreateObject("Loop").Add<engine::AudioPlayer>()};
  const engine::Ref<engine::Object> loopObject(loops[0]->GetObject());
  GameUtils::DestroyAll(&loops);
  EXPECT_TRUE(loops.empty());
  h.Step();
  EXPECT_FALSE(loopObject);
  // A null list is accepted. The cast gives the argument a type, which a bare nullptr lacks for
  // choosing between vector and stack.
  GameUtils::DestroyAll(static_cast<std::vector<engine::AudioPlayer*>*>(nullptr));

  std::stack<engine::AudioPlayer*> idle;
  idle.push(&h->CreateObject("Idle").Add<engine::AudioPlayer>());
  const engine::Ref<engine::Object> idleObject(idle.top()->GetObject());
  GameUtils::DestroyAll(&idle);
  EXPECT_TRUE(idle.empty());
  h.Step();
  EXPECT_FALSE(idleObject);
}

TEST(SceneHelpersTest, SmallValues) {
  // Letters, digits and the underscore stay; spaces, the colon, the hyphen and the exclamation
  // mark go.
  EXPECT_EQ(GameUtils::SanitizeIdentifier("Step 3: drag-the_card!"), "Step3dragthe_card");
  // A multiple of 0 gives the value back, with no division by zero. An exact multiple stays (10),
  // and a value above it goes to the next one (11 to 15).
  EXPECT_EQ(GameUtils::RoundUpToMultiple(7, 0), 7);
  EXPECT_EQ(GameUtils::RoundUpToMultiple(10, 5), 10);
  EXPECT_EQ(GameUtils::RoundUpToMultiple(11, 5), 15);
  EXPECT_EQ(GameUtils::GetCentroid({}).x, 0.0f);
  // The mean per axis: x is (0 + 2) / 2 = 1 and z is (0 + 6) / 2 = 3.
  const engine::Vec3 centre = GameUtils::GetCentroid({{0, 0, 0}, {2, 4, 6}});
  EXPECT_EQ(centre.x, 1.0f);
  EXPECT_EQ(centre.z, 3.0f);
  const engine::Gradient gradient = GameUtils::CreateTwoKeyGradient(engine::Color::White());
  EXPECT_EQ(gradient.Evaluate(1.0f).r, 0.0f);
  EXPECT_EQ(gradient.Evaluate(0.0f).r, 1.0f);
}

TEST(SceneHelpersTest, ShuffleKeepsTheElements) {
  engine::Harness h;
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  GameUtils::Shuffle(list);
  // The order is random, so a sorted copy is compared: no element may be lost or doubled.
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(SceneHelpersTest, FormFactorFromTheScreen) {
  engine::Harness h;
  // The diagonal in pixels over the dpi gives the inches: 2048 by 1536 has a diagonal of 2560, and
  // 2560 / 264 is about 9.7.
  const struct {
    int width;
    int height;
    float dpi;
    GameUtils::DeviceFormFactor factor;
  } cases[] = {
      {2048, 1536, 264.0f, GameUtils::DeviceFormFactor::TABLET},  // 9.7 inches, 4:3
      {2400, 1080, 400.0f, GameUtils::DeviceFormFactor::MOBILE},  // 6.6 inches, 20:9
      {1920, 1080, 400.0f, GameUtils::DeviceFormFactor::MOBILE},  // 5.5 inches
  };
  for (const auto& c : cases) {
    engine::ScreenInfo screen;
    screen.width = c.width;
    screen.height = c.height;
    screen.dpi = c.dpi;
    h.SetScreen(screen);
    EXPECT_EQ(GameUtils::GetDeviceFormFactor(), c.factor) << c.width << "x" << c.height;
  }
  engine::ScreenInfo noDpi;
  noDpi.dpi = 0.0f;
  h.SetScreen(noDpi);
  // A dpi of 0 must give 0 inches, not the infinity of a float division.
  EXPECT_EQ(GameUtils::GetScreenDiagonalInches(), 0.0f);
}

TEST(SceneHelpersTest, AnimateSliderReachesItsEndAndStops) {
  engine::Harness h;
  // Four frames make the one second of the animation: two steps reach its middle, and the six
  // after them go well past its end.
  h.SetFrameTime(0.25f);
  engine::Object& object = h->CreateObject("Bar");
  auto& slider = object.Add<engine::Slider>();
  slider.SetMaxValue(100.0f);
  auto& owner = object.Add<Animator>();
  const engine::TaskHandle task = engine::StartTask(owner, GameUtils::AnimateSlider(slider, 1.0f, 0.0f, 100.0f));
  h.Step(2);
  EXPECT_GT(slider.Value(), 0.0f);
  EXPECT_LT(slider.Value(), 100.0f);
  h.Step(6);
  EXPECT_EQ(slider.Value(), 100.0f);
  EXPECT_TRUE(task.IsDone());
}

TEST(SceneHelpersTest, CopyDirectoryCopiesTheTree) {
  const std::filesystem::path root = ScratchFolder("copy_directory");
  // Clears what an earlier run with the same process id may have left.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "from/sub");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // copied.
  std::ofstream(root / "from/a.txt") << "a";
  std::ofstream(root / "from/sub/b.txt") << "b";
  std::string error;
  ASSERT_TRUE(GameUtils::CopyDirectory(root / "from", root / "to", error)) << error;
  EXPECT_TRUE(std::filesystem::exists(root / "to/sub/b.txt"));
  EXPECT_FALSE(GameUtils::CopyDirectory(root / "missing", root / "to2", error));
  EXPECT_FALSE(error.empty());
  std::filesystem::remove_all(root);
}

TEST(SceneHelpersTest, FloorDistanceIsToTheFirstColliderBelow) {
  engine::Harness h;
  engine::Object& hero = h->CreateObject("Hero");
  hero.GetTransform().SetPosition({0, 5, 0});
  EXPECT_EQ(GameUtils::GetFloorDistance(hero), 0.0f) << "nothing below";
  engine::Object& floor = h->CreateObject("Floor");
  floor.GetTransform().SetPosition({0, 1, 0});
  // The box is 2 high around y = 1, so its top is at 2 and the hero at 5 is 3 above it.
  floor.Add<engine::BoxCollider>().size = {10, 2, 10};
  EXPECT_FLOAT_EQ(GameUtils::GetFloorDistance(hero), 3.0f);
}

TEST(SceneHelpersTest, ScreenshotsGoToTheirFolder) {
  engine::Harness h;
  const std::filesystem::path folder = ScratchFolder("screenshots");
  // With the folder gone, SaveScreenshot has to create it itself.
  std::filesystem::remove_all(folder);
  std::string error;
  ASSERT_TRUE(GameUtils::SaveScreenshot("card_0001", folder, error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(h->Facility<engine::DeviceSettings>().Screenshots(),
            std::vector<std::string>{(folder / "card_0001.png").string()});
  std::filesystem::remove_all(folder);
}

TEST(SceneHelpersTest, AnimationClipLengthOfTheFirstAnimatorBelow) {
  engine::Harness h;
  auto controller = std::make_shared<engine::AnimatorController>();
  // Each state pairs a state name with a clip. The lookups below go by clip name, and attack_0
  // appears twice, with lengths 0.8 and 1.2.
  controller->states = {{"idle", std::make_shared<engine::AnimationClip>("idle", 2.0f, true), 1.0f, "", {}},
                        {"attack", std::make_shared<engine::AnimationClip>("attack_0", 0.8f), 1.0f, "", {}},
                        {"attack_again", std::make_shared<engine::AnimationClip>("attack_0", 1.2f), 1.0f, "", {}}};
  engine::Object& hero = h->CreateObject("Hero");
  h->CreateObject("Body", &hero).Add<engine::Animator>().SetController(controller);
  EXPECT_FLOAT_EQ(GameUtils::GetAnimationClipLength(hero, "attack_0"), 1.2f) << "the last clip of the name";
  EXPECT_FLOAT_EQ(GameUtils::GetAnimationClipLength(hero, "idle"), 2.0f);
  // An unknown clip and an object without an animator both give 0.
  EXPECT_EQ(GameUtils::GetAnimationClipLength(hero, "death"), 0.0f);
  EXPECT_EQ(GameUtils::GetAnimationClipLength(h->CreateObject("Empty"), "idle"), 0.0f);
}

TEST(SceneHelpersTest, AnimationEventSpeedLinesForEachEventOfTheNameInTheFirstClip) {
  engine::Harness h;
  auto attack = std::make_shared<engine::AnimationClip>("attack_0", 1.0f);
  // Two OnHit events here and one in the second clip of the same name: 3 lines would mean that
  // both clips were read.
  attack->AddEvent(0.2f, "OnHit");
  attack->AddEvent(0.5f, "OnSound");
  attack->AddEvent(0.8f, "OnHit");
  auto second = std::make_shared<engine::AnimationClip>("attack_0", 1.0f);
  second->AddEvent(0.1f, "OnHit");
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states = {{"attack", attack, 1.0f, "", {}}, {"attack_again", second, 1.0f, "", {}}};
  engine::Object& hero = h->CreateObject("Hero");
  hero.Add<engine::Animator>().SetController(controller);
  EXPECT_EQ(GameUtils::AnimationEventSpeedLines(hero, "attack_0", "OnHit", 1.5f),
            (std::vector<std::string>{"Anim (attack_0/OnHit) speed changed to: 1.5",
                                      "Anim (attack_0/OnHit) speed changed to: 1.5"}))
      << "both events of the first clip, none of the second";
  EXPECT_EQ(GameUtils::AnimationEventSpeedLines(hero, "attack_0", "OnSound", 2.0f),
            std::vector<std::string>{"Anim (attack_0/OnSound) speed changed to: 2"});
  EXPECT_TRUE(GameUtils::AnimationEventSpeedLines(hero, "attack_0", "OnDeath", 1.0f).empty());
  EXPECT_TRUE(GameUtils::AnimationEventSpeedLines(hero, "idle", "OnHit", 1.0f).empty());

  // The animator sits on a child, which GetAnimationClipLength would find but this function must
  // not.
  engine::Object& parent = h->CreateObject("Parent");
  h->CreateObject("Body", &parent).Add<engine::Animator>().SetController(controller);
  EXPECT_TRUE(GameUtils::AnimationEventSpeedLines(parent, "attack_0", "OnHit", 1.0f).empty())
      << "only the object's own animator";
  // Nothing is compared here; the call only has to run through.
  GameUtils::LogAnimationEventSpeed(hero, "attack_0", "OnHit", 1.5f);
}

TEST(SceneHelpersTest, FilePathsUnderTheDataOrAssetsFolder) {
  engine::Harness h;
  // With the last flag true the folder is taken as given. With it false, the flag before it picks
  // the data folder (true) or assets (false), and the slash after that folder is added.
  EXPECT_EQ(GameUtils::BuildFilePath("/tmp/cards/", "card_0001", ".png", true, true), "/tmp/cards/card_0001.png");
  EXPECT_EQ(GameUtils::BuildFilePath("exports/", "card", ".json", false, false), "assets/exports/card.json");
  EXPECT_EQ(GameUtils::BuildFilePath("exports/", "card", ".json", true, false),
            engine::Prefs::DefaultFolder() + "/exports/card.json");
}

}  // namespace
