#include "ui/toolkit/animation/ui_animation_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "engine/core/scenes.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "ui/testing/home_stand_ins.h"
#include "ui/toolkit/toolkit_slots.h"

namespace ui {

namespace {

using engine::testing::MakeNode;
using Type = UIAnimationManager::CommandType;

// The tests set `shown` directly. `CloseLastShownPopup` returns true without touching it, so a
// test alone decides when the popup is gone.
class Popups : public PopupStack {
 public:
  bool shown = false;
  bool IsAnyPopupShown() const override { return shown; }
  bool CloseLastShownPopup() override { return true; }
};

struct HomeFixture : engine::testing::UiFixture {
  HomeFixture() {
    // `AddCommand` goes on to process only when the menus scene counts as loaded, so the load has
    // to finish before a test adds its first command.
    e.GetScenes().Register("Menus", "Menus", [](engine::Scene& scene) { scene.CreateRoot("MenusRoot"); });
    auto op = e.GetScenes().LoadAdditive("Menus");
    EXPECT_TRUE(h.StepUntil([&] { return op.IsDone(); }, 10));

    SlotsOf(e).audio.Fill(audio);
    engine::Object& homeObject = MakeNode(*canvasObject, "Home", {1920, 1080}).GetObject();
    home.homeObject = &homeObject;
    engine::RectNode& diorama = MakeNode(homeObject, "Diorama");
    diorama.SetAnchoredPosition({-400.0f, 0.0f});
    home.diorama = &diorama.GetObject().Add<engine::Image>();
    engine::RectNode& trophies = MakeNode(homeObject, "Trophies");
    trophies.SetAnchoredPosition({600.0f, 400.0f});
    home.trophiesIcon = &trophies.GetObject();
    home.skullIcon = &MakeNode(homeObject, "Skulls").GetObject();

    engine::Object& prefab = e.CreateTemplate("Icon");
    prefab.Add<engine::RectNode>();
    prefab.Add<engine::Image>();
    container = &MakeNode(*canvasObject, "Icons").GetObject();
    ToolkitSlots& slots = e.Facility<ToolkitSlots>();
    UIAnimationManagerServices services;
    services.m_Menus = &slots.menus;
    services.m_Popups = &slots.popups;
    manager = &MakeNode(*canvasObject, "Animations").GetObject().Add<UIAnimationManager>(services);
    manager->m_FlyingItemPrefab = &prefab;
    manager->m_ItemsContainer = container;
    // The clip names come back in the recorded calls, as in "PlaySound spawn", which is how the
    // tests tell take-offs from landings.
    manager->m_SpawnAudioClip = std::make_shared<engine::AudioClip>(engine::AudioClip{"spawn", 0.2f});
    manager->m_DestroyAudioClip = std::make_shared<engine::AudioClip>(engine::AudioClip{"land", 0.2f});
    menus.home = &home;
    menus.animations = manager;
    slots.menus.Fill(menus);
    slots.popups.Fill(popups);
    h.Step();
  }
  // Queues without processing, as while another scene is shown; the menus
  // controller processes at the end of its load.
  void Queue(Type type, int amount) {
    // With the slot empty, `AddCommand` pushes the command, finds no menus controller and returns.
    // Filling the slot again processes nothing, so the test has to call `ProcessCommands` itself.
    e.Facility<ToolkitSlots>().menus.Clear();
    UIAnimationManager::AddCommand(type, amount, nullptr, nullptr);
    e.Facility<ToolkitSlots>().menus.Fill(menus);
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : audio.calls) n += c == call;
    return n;
  }
  core_testing::RecordingAudio audio;
  ui_testing::StandInHomeScreen home;
  ui_testing::StandInMenus menus;
  Popups popups;
  engine::Object* container = nullptr;
  UIAnimationManager* manager = nullptr;
};

TEST(UIAnimationManager, IconCountsAndEffects) {
  struct Case {
    Type type;
    int amount;
    int icons;
  };
  // 12 trophies make 2.4 icons, rounded to 2, and 13 make 2.6, rounded to 3. Zero and negative
  // trophy amounts still get one icon, while zero skulls get none and so no effect either.
  const Case cases[] = {{Type::TROPHIES, 2, 1},  {Type::TROPHIES, 8, 2}, {Type::TROPHIES, 12, 2},
                        {Type::TROPHIES, 13, 3}, {Type::TROPHIES, 0, 1}, {Type::TROPHIES, -4, 1},
                        {Type::SKULLS, 3, 3},    {Type::SKULLS, 0, 0},   {Type::UNDEFINED, 5, 0}};
  for (const Case& c : cases) {
    HomeFixture f;
    UIAnimationManager::AddCommand(c.type, c.amount, nullptr, nullptr);
    // 0.9 s lies within the default `COMMAND_START_DELAY` of 1 s, so no icon may have spawned yet.
    f.h.StepFor(0.9f);
    EXPECT_EQ(f.Count("PlaySound spawn"), 0) << c.amount;
    // Even if three icons each waited the full 0.2 s in turn, 1.0 + 0.6 + 0.25 + 0.5 = 2.35 s fits
    // into the 3.9 s stepped in total.
    f.h.StepFor(3.0f);
    EXPECT_EQ(f.Count("PlaySound spawn"), c.icons) << c.amount;
    EXPECT_EQ(f.Count("PlaySound land"), c.icons) << c.amount;
    const int effects = c.icons > 0 ? 1 : 0;
    EXPECT_EQ(f.home.eloAnimations, c.type == Type::TROPHIES ? effects : 0) << c.amount;
    EXPECT_EQ(f.home.skullBar.setupBaseCalls.size(), static_cast<std::size_t>(c.type == Type::SKULLS ? effects : 0))
        << c.amount;
    EXPECT_TRUE(f.manager->ActiveIcons().empty());
    EXPECT_FALSE(f.manager->IsProcessing());
  }
}

TEST(UIAnimationManager, BusyHomeAppliesCommandsAtOnce) {
  HomeFixture f;
  f.popups.shown = true;
  UIAnimationManager::AddCommand(Type::SKULLS, 2, nullptr, nullptr);
  UIAnimationManager::AddCommand(Type::TROPHIES, 10, nullptr, nullptr);
  // Checked before any frame is stepped: the effects must come from inside `AddCommand` itself.
  EXPECT_EQ(f.home.skullBar.setupBaseCalls, std::vector<bool>{true});
  EXPECT_EQ(f.home.eloAnimations, 1);
  EXPECT_FALSE(UIAnimationManager::HasCommand(Type::SKULLS));
  f.h.StepFor(3.0f);
  EXPECT_EQ(f.Count("PlaySound spawn"), 0);
}

TEST(UIAnimationManager, QueueQueriesAndClearingInFlight) {
  HomeFixture f;
  EXPECT_FALSE(UIAnimationManager::HasCommand(Type::TROPHIES));
  f.Queue(Type::SKULLS, 2);
  f.Queue(Type::TROPHIES, 5);
  EXPECT_TRUE(UIAnimationManager::HasCommand(Type::SKULLS));
  f.manager->ProcessCommands();
  // 1.1 s is past the start delay of 1 s, but the trophies still have the 0.5 s `COMMAND_DELAY`
  // ahead of them.
  f.h.StepFor(1.1f);  // the skulls fly, the trophies wait
  EXPECT_TRUE(UIAnimationManager::HasCommand(Type::TROPHIES));
  EXPECT_FALSE(UIAnimationManager::HasCommand(Type::SKULLS));
  ASSERT_FALSE(f.manager->ActiveIcons().empty());
  // The skull command has already left the queue and travels with its first icon, so its effect
  // still arrives once; the trophies are dropped with theirs.
  UIAnimationManager::ClearCommands();
  EXPECT_FALSE(UIAnimationManager::HasCommand(Type::TROPHIES));
  f.h.StepFor(3.0f);
  EXPECT_EQ(f.home.skullBar.setupBaseCalls.size(), 1u);
  EXPECT_EQ(f.home.eloAnimations, 0);
}

TEST(UIAnimationManager, SpawnDriftEndsTwoPercentOfTheWidthAway) {
  HomeFixture f;
  UIAnimationManager::AddCommand(Type::TROPHIES, 1, nullptr, nullptr);
  // The start delay takes about 60 frames of 1/60 s, so 200 leaves ample room, and a missing spawn
  // fails the test instead of hanging it.
  ASSERT_TRUE(f.h.StepUntil([&] { return !f.manager->ActiveIcons().empty(); }, 200));
  const engine::Vec2 origin = f.manager->ActiveIcons()[0].m_Origin;
  engine::Vec3 last{};
  ASSERT_TRUE(f.h.StepUntil(
      [&] {
        const UIAnimationManager::FlyingIcon& icon = f.manager->ActiveIcons()[0];
        if (icon.m_State == UIAnimationManager::FlyingIcon::State::SPAWN) {
          last = icon.m_Icon.Get()->GetTransform().Position();
          return false;
        }
        return true;
      },
      100));
  // `SPAWN_TRAVEL` is 0.02, and 0.02 of a width of 1920 is 38.4.
  const float drift = std::hypot(last.x - origin.x, last.y - origin.y);
  // The last spawn frame is within one frame's step of the drift's end.
  EXPECT_NEAR(drift, 38.4f, 0.5f);
  // On the change to travel, the icon's origin becomes the point where the drift ended, so the
  // flight starts there without a jump.
  const UIAnimationManager::FlyingIcon& icon = f.manager->ActiveIcons()[0];
  EXPECT_FLOAT_EQ(icon.m_Origin.x, last.x);
  EXPECT_FLOAT_EQ(icon.m_Origin.y, last.y);
}

TEST(UIAnimationManager, APopupInFlightRemovesTheIconsAndTheirEffects) {
  HomeFixture f;
  UIAnimationManager::AddCommand(Type::SKULLS, 3, nullptr, nullptr);
  f.h.StepFor(1.1f);
  ASSERT_FALSE(f.manager->ActiveIcons().empty());
  f.popups.shown = true;
  f.h.Step(2);
  EXPECT_TRUE(f.manager->ActiveIcons().empty());
  EXPECT_FALSE(f.container->ActiveSelf());
  EXPECT_FALSE(f.manager->IsProcessing());
  f.popups.shown = false;
  f.h.StepFor(3.0f);
  // The effect is lost with its icon, even after the popup has gone. A popup that is already
  // showing when the command is added has the effect applied at once instead.
  EXPECT_TRUE(f.home.skullBar.setupBaseCalls.empty());
  EXPECT_EQ(f.container->ChildCount(), 0u);
}

TEST(UIAnimationManager, TheNextCommandDoesNotWaitForLandings) {
  HomeFixture f;
  // Without a spawn delay, the gap between the two sounds depends only on frame time and
  // `COMMAND_DELAY`.
  f.manager->SPAWN_MAX_DELAY = 0.0f;
  f.Queue(Type::SKULLS, 1);
  f.Queue(Type::SKULLS, 1);
  f.manager->ProcessCommands();
  ASSERT_TRUE(f.h.StepUntil([&] { return f.Count("PlaySound spawn") == 1; }, 200));
  const float first = f.e.GetTime().SinceStart();
  ASSERT_TRUE(f.h.StepUntil([&] { return f.Count("PlaySound spawn") == 2; }, 200));
  const float second = f.e.GetTime().SinceStart() - first;
  // A frame of pause after the icon, then the command delay; the first icon
  // lands only after 0.75 s.
  EXPECT_NEAR(second, 0.5f + 1.0f / 60.0f, 1.5f / 60.0f);
  EXPECT_EQ(f.Count("PlaySound land"), 0);
}

TEST(UIAnimationManager, ACommandAddedWhileProcessingIsAppliedAtOnce) {
  HomeFixture f;
  UIAnimationManager::AddCommand(Type::SKULLS, 1, nullptr, nullptr);
  // One frame leaves the manager inside its start delay, with no icon out but `IsProcessing`
  // already true.
  f.h.Step();
  ASSERT_TRUE(f.manager->IsProcessing());
  UIAnimationManager::AddCommand(Type::TROPHIES, 5, nullptr, nullptr);
  EXPECT_EQ(f.home.eloAnimations, 1);
  EXPECT_FALSE(UIAnimationManager::HasCommand(Type::TROPHIES));
}

}  // namespace

namespace {

TEST(UIAnimationManager, TheQueueOutlivesScenesButNotTheEngine) {
  engine::Harness h;
  UIAnimationManager::AddCommand(Type::TROPHIES, 5, nullptr, nullptr);
  h->GetScenes().Register("Shop", "Shop", [](engine::Scene& scene) { scene.CreateRoot("ShopRoot"); });
  auto op = h->GetScenes().LoadAdditive("Shop");
  ASSERT_TRUE(h.StepUntil([&] { return op.IsDone(); }, 10));
  EXPECT_TRUE(UIAnimationManager::HasCommand(Type::TROPHIES));
  // The queue is looked up through the current engine, so after the restart the lookup finds a
  // new, empty one.
  h.Restart();
  EXPECT_FALSE(UIAnimationManager::HasCommand(Type::TROPHIES));
}

}  // namespace

}  // namespace ui
