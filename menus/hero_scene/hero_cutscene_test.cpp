// The hero cutscenes on the loaded menus: the controller's markers by
// cutscene type, the final camera by hero, the skip flag, the markers'
// retroactive and emit-once options, a timeline that does not load, and
// the hero-unlocked popup that refuses to close while the cutscene runs.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/hero_def.h"
#include "core/text/translation.h"
#include "engine/anim/timeline_player.h"
#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "menus/hero_scene/character_popups.h"
#include "menus/hero_scene/hero_details_scene.h"
#include "menus/hero_scene/hero_timelines.h"
#include "menus/hero_scene/hero_unlocked_timeline_controller.h"
#include "menus/hero_scene/popup_character_unlocked_handler.h"
#include "menus/testing/hero_details_fixture.h"

namespace menus {
namespace {

using engine::testing::The;
using Type = HeroUnlockedTimelineController::CutsceneType;

// Drives the cutscene controller directly on the loaded menus and judges the outcome by camera
// priorities, popups and log lines.
class HeroCutscene : public menus_testing::HeroDetailsFixture {
 protected:
  // The hero scene loaded beside the menus; its controller.
  HeroUnlockedTimelineController& Controller(const std::string& heroId) {
    // The load runs as a task on the shell, so the controller exists only some frames later; the
    // wait below must come before it is fetched.
    auto load = Shell().LoadHeroScene(Hero(heroId));
    engine::StartTask(Shell(), std::move(load));
    EXPECT_TRUE(Until([&] { return Shell().HeroTimelineController() != nullptr; }));
    return The(HeroTimelineControllerOf(harness_.GetEngine()), "the hero cutscene controller");
  }
  // Runs `Prepare` to its end and tells whether it got there, so that a test can start `Play`
  // afterwards.
  bool Prepared(HeroUnlockedTimelineController& controller, const std::string& heroId, Type type) {
    bool done = false;
    // The coroutine lambda takes its data as parameters and captures nothing. The closure is a
    // temporary gone after this statement, so captures would dangle once the coroutine suspends,
    // while parameters live in its frame.
    engine::StartTask(
        controller, [](HeroUnlockedTimelineController& c, const HeroDef& hero, Type t, bool& finished) -> engine::Task {
          co_await c.Prepare(hero, nullptr, t);
          finished = true;
        }(controller, Hero(heroId), type, done));
    return Until([&] { return done; });
  }
  int Priority(const char* camera) {
    return The(The(harness_->FindByName(camera)).Get<engine::VirtualCamera>()).priority;
  }
  bool UnlockedShown() { return Popups().IsPopupShown(ui::PopupKind::HERO_UNLOCKED); }
  // Counts the lines that contain `part`, each at most once however often it occurs there. A short
  // part such as "marker" therefore counts every kind of marker.
  std::size_t Lines(const std::string& channel, const std::string& part) {
    std::size_t n = 0;
    for (const std::string& line : driver_.Lines(channel)) n += line.find(part) != std::string::npos ? 1u : 0u;
    return n;
  }
};

// Plays the cutscene to its end for each type and checks what the texts marker did.
TEST_F(HeroCutscene, TheTextsMarkerOpensThePopupAndRaisesTheFinalCameraOnlyForAnUnlock) {
  struct Case {
    const char* name;
    const char* hero;
    Type type;
    bool popup;
    int finalCamera;
    int rivariCamera;
  };
  // The popup depends on the type alone, the camera on type and hero: an unlock raises
  // `UnlockFinalCamera` to 150 for hero_0001 but `RivariUnlockFinalCamera` for hero_0008. A skin
  // unlock raises the camera without a popup, and a collection presentation does neither.
  const Case cases[] = {
      {"a collection presentation", "hero_0001", Type::COLLECTION, false, 0, 0},
      {"an unlock", "hero_0001", Type::UNLOCK, true, 150, 0},
      {"the unlock of the hero with its own camera", "hero_0008", Type::UNLOCK, true, 0, 150},
      {"a skin unlocked", "hero_0002", Type::SKIN_UNLOCKED, false, 150, 0},
  };
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeroUnlockedTimelineController& controller = Controller(c.hero);
    // Both priorities start from zero in each case, so a 150 left by an earlier case can't pass
    // for this one's result.
    The(harness_->FindByName("UnlockFinalCamera")).Get<engine::VirtualCamera>()->priority = 0;
    The(harness_->FindByName("RivariUnlockFinalCamera")).Get<engine::VirtualCamera>()->priority = 0;
    ASSERT_TRUE(Prepared(controller, c.hero, c.type));
    // Marked after `Prepare`, so the counts below cover the playback.
    driver_.Mark();
    engine::StartTask(controller, controller.Play());
    ASSERT_TRUE(Until([&] { return controller.m_TimelineFinished; }));
    EXPECT_TRUE(controller.m_ClickToSkip);
    EXPECT_EQ(UnlockedShown(), c.popup);
    EXPECT_EQ(Priority("UnlockFinalCamera"), c.finalCamera);
    EXPECT_EQ(Priority("RivariUnlockFinalCamera"), c.rivariCamera);
    EXPECT_EQ(Lines("menus.cutscene", "marker SHOW_TEXTS"), 1u);
    EXPECT_EQ(Lines("timeline", "Played"), 1u);
    if (c.popup) {
      PopupCharacterUnlockedHandler& popup =
          The(Popups().GetPopupByType(ui::PopupKind::HERO_UNLOCKED)->Get<PopupCharacterUnlockedHandler>());
      // The popup refuses to close until this is called. Left open, it would still be shown in the
      // skin case, which expects none.
      popup.MakeClosable(true);
      Popups().ClosePopup(ui::PopupKind::HERO_UNLOCKED);
    }
  }
}

// Checks the reset done by `Prepare`, then a playback that begins later than its markers.
TEST_F(HeroCutscene, PrepareClearsTheSkipFlagAndALateStartFiresTheRetroactiveMarkersOnce) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  HeroUnlockedTimelineController& controller = Controller("hero_0001");
  // Set beforehand so that the false expected after `Prepare` proves a reset and not just the
  // default value.
  controller.m_ClickToSkip = true;
  ASSERT_TRUE(Prepared(controller, "hero_0001", Type::COLLECTION));
  EXPECT_FALSE(controller.m_ClickToSkip);
  engine::TimelinePlayer& director = The(controller.m_PlayableDirector.Get());
  EXPECT_EQ(director.Time(), 0.0);
  // Started past both markers: each fires once, at the start.
  director.SetTime(0.8);
  driver_.Mark();
  engine::StartTask(controller, controller.Play());
  // A single step is enough: the passed markers must fire at the start, not at some later point of
  // the timeline.
  harness_.Step();
  EXPECT_TRUE(controller.m_ClickToSkip);
  EXPECT_EQ(Lines("menus.cutscene", "marker SHOW_TEXTS COLLECTION"), 1u);
  EXPECT_EQ(Lines("menus.cutscene", "marker CLICK_TO_SKIP COLLECTION"), 1u);
  ASSERT_TRUE(Until([&] { return controller.m_TimelineFinished; }));
  // Still two at the end of the timeline, so neither marker fired again during the rest of the
  // playback.
  EXPECT_EQ(Lines("menus.cutscene", "marker"), 2u);
}

// A failed load must not leave the caller waiting: the cutscene task has to finish and give the
// menus back.
TEST_F(HeroCutscene, ATimelineThatDoesNotLoadEndsPrepareAndPlayAndTheMenusComeBack) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  HeroDef& hero = const_cast<HeroDef&>(Hero("hero_0003"));
  // Points the hero at a timeline address that can't be loaded, which forces the failure path.
  hero.m_UnlockTimelineRef = "timeline/missing";
  driver_.Mark();
  bool ended = false;
  // The flag is set only after the awaited cutscene returns, so the wait below fails if either
  // `Prepare` or `Play` hangs.
  engine::StartTask(Shell(), [](MenusManager& shell, const HeroDef& h, bool& done) -> engine::Task {
    co_await shell.PlayHeroUnlockedCutscene(h);
    done = true;
  }(Shell(), hero, ended));
  ASSERT_TRUE(Until([&] { return ended; }));
  EXPECT_EQ(Lines("menus.cutscene", "timeline timeline/missing did not load"), 1u);
  EXPECT_FALSE(UnlockedShown());
  // The menus' canvas is active again and the 3D hero container is off, as the player should find
  // them after a cutscene.
  EXPECT_TRUE(The(Shell().m_Canvas.Get()).ActiveSelf());
  EXPECT_FALSE(The(Shell().m_3DHeroDetailsContainer.Get()).ActiveSelf());
}

// Opens the popup without a cutscene, so nothing but the test itself lifts the refusal to close.
TEST_F(HeroCutscene, TheUnlockedPopupNamesTheHeroAndRefusesToCloseUntilTheCutsceneAllowsIt) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  HeroDef& hero = const_cast<HeroDef&>(Hero("hero_0007"));
  ASSERT_NE(ShowPopupCharacterUnlocked(&Popups(), hero), nullptr);
  PopupCharacterUnlockedHandler& popup =
      The(Popups().GetPopupByType(ui::PopupKind::HERO_UNLOCKED)->Get<PopupCharacterUnlockedHandler>());
  // The label joins the translated name and title with a comma, both looked up by their text ids.
  EXPECT_EQ(The(popup.m_TextHeroNameAndTitle).Text(),
            GameUtils::GetTranslation(hero.m_NameTID) + ", " + GameUtils::GetTranslation("HERO/TID_KETTAR_TITLE"));
  EXPECT_EQ(The(popup.m_TextUnlocked).Text(), GameUtils::GetTranslation("POPUPS/TID_HERO_UNLOCKED"));
  harness_.Step();
  driver_.Snapshot("hero_unlocked");
  // The back key and a close by kind both meet the refusal.
  EXPECT_FALSE(popup.ClosePopup(true, false));
  driver_.Key("Escape");
  EXPECT_TRUE(UnlockedShown());
  // The same close by kind succeeds once the popup is made closable, so the flag alone was holding
  // it open.
  popup.MakeClosable(true);
  EXPECT_TRUE(Popups().ClosePopup(ui::PopupKind::HERO_UNLOCKED));
  EXPECT_FALSE(UnlockedShown());
}

TEST_F(HeroCutscene, TheUnlockedPopupFetchesTheHeroListOnlyForAHeroThePlayerLacks) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  struct Case {
    const char* hero;
    std::size_t fetches;
  };
  // The player owns hero_0001, so no request is expected; hero_0007 is lacking and needs exactly
  // one.
  for (const Case& c : {Case{"hero_0001", 0u}, Case{"hero_0007", 1u}}) {
    SCOPED_TRACE(c.hero);
    driver_.Mark();
    ShowPopupCharacterUnlocked(&Popups(), Hero(c.hero));
    // With zero expected fetches this condition holds at once, so the wait proves nothing there.
    // The five extra steps give an unwanted or repeated request time to appear before the exact
    // count is checked.
    Until([&] { return Lines("http", "GET /api/players/self/heroes") >= c.fetches; });
    harness_.Step(5);
    EXPECT_EQ(Lines("http", "GET /api/players/self/heroes"), c.fetches);
    auto& popup = The(Popups().GetPopupByType(ui::PopupKind::HERO_UNLOCKED)->Get<PopupCharacterUnlockedHandler>());
    // Closed again in each round, so the second hero's popup doesn't meet the first one still
    // open.
    popup.MakeClosable(true);
    Popups().ClosePopup(ui::PopupKind::HERO_UNLOCKED);
  }
}

}  // namespace
}  // namespace menus
