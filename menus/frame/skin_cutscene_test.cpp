// The menus' unlock cutscenes as the player ends them: the skin-unlocked
// cutscene gives way to a primary press or to Escape, the hero-unlocked
// cutscene to a press only; a skin cutscene hides the menus while it runs
// and brings them back, its completion last. A shop preview hands its hero
// to the preview popup, whose close brings the menus back.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/scene/character_rotator.h"
#include "core/utils/manager_access.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/frame/menus_manager.h"
#include "menus/hero_scene/hero_unlocked_timeline_controller.h"
#include "menus/hero_scene/popup_preview_skin_handler.h"
#include "menus/shop/shop_manager.h"
#include "menus/shop/ui_shop_manager.h"
#include "menus/testing/hero_details_fixture.h"

namespace menus {
namespace {

using engine::testing::The;

class UnlockCutscenes : public menus_testing::HeroDetailsFixture {
 protected:
  // Skin and hero unlocks share this popup kind, so one probe serves both.
  bool UnlockedShown() { return Popups().IsPopupShown(ui::PopupKind::HERO_UNLOCKED); }
  bool PreviewShown() { return Popups().IsPopupShown(ui::PopupKind::SHOP_SKIN_PREVIEW); }
  bool CanvasShown() { return The(Shell().m_Canvas.Get()).ActiveSelf(); }
  // Waits until the cutscene's popup is up and the timeline may be skipped.
  bool ReachesItsPopup() {
    return Until([&] {
      // Looked up again on each poll, because the controller may not exist yet when the wait
      // begins.
      const HeroUnlockedTimelineController* c = HeroTimelineControllerOf(harness_.GetEngine());
      return UnlockedShown() && c != nullptr && c->m_ClickToSkip;
    });
  }
  void Dismiss(bool withEscape) {
    if (withEscape) {
      driver_.Key("Escape");
    } else {
      harness_.Tap(engine::Vec2{960.0f, 540.0f});
    }
    // The steps let the input be handled and the closing take effect before the caller checks the
    // result.
    harness_.Step(3);
  }
};

TEST_F(UnlockCutscenes, ASkinCutsceneEndsOnAPressOrEscapeAndAHeroCutsceneOnAPressOnly) {
  // A fatal failure inside a helper returns from that helper alone; the macro makes it stop the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  const HeroVariantDef& skin = GameUtils::GameData().GetHeroVariantById("hero_0001_variant_02");
  struct Case {
    const char* name;
    bool skin;
    bool withEscape;
    // Whether the first dismissal, by press or Escape, ends the cutscene.
    bool ends;
  };
  const Case cases[] = {
      {"a skin, pressed", true, false, true},
      {"a skin, Escape", true, true, true},
      {"a hero, pressed", false, false, true},
      // A press still ends it afterwards.
      {"a hero, Escape", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool completed = false;
    bool ended = false;
    if (c.skin) {
      Shell().StartSkinUnlockedCutscene(skin, [&completed] { completed = true; });
      // No step has run since the start, so the flag and the hidden canvas must be in place by the
      // time the call returns.
      EXPECT_TRUE(Shell().m_PlayingHeroUnlockedCutscene);
      EXPECT_FALSE(CanvasShown());
    } else {
      // The lambda captures nothing because the closure is a temporary that is gone before the
      // coroutine finishes. Its parameters live in the coroutine's frame, and they refer to
      // objects that outlast it.
      engine::StartTask(Shell(), [](MenusManager& shell, const HeroDef& hero, bool& done) -> engine::Task {
        co_await shell.PlayHeroUnlockedCutscene(hero);
        done = true;
      }(Shell(), Hero("hero_0002"), ended));
    }
    ASSERT_TRUE(ReachesItsPopup());
    driver_.Snapshot(std::string("unlock_cutscene_") + (c.skin ? "skin" : "hero"));
    Dismiss(c.withEscape);
    // For the hero with Escape, ends is false, so the popup must still be up; in the other three
    // rows it must be gone.
    EXPECT_EQ(UnlockedShown(), !c.ends);
    if (c.skin) {
      EXPECT_TRUE(completed);
      EXPECT_FALSE(Shell().m_PlayingHeroUnlockedCutscene);
      EXPECT_TRUE(CanvasShown());
      EXPECT_TRUE(The(Shell().m_Container3DView.Get()).ActiveSelf());
      EXPECT_EQ(Shell().m_3DHeroDisplayed, nullptr);
    } else {
      EXPECT_EQ(ended, c.ends);
    }
    // Reached by the hero with Escape. The press shows that the cutscene was still waiting for
    // input, and it lets the coroutine write to ended while that variable is still in scope.
    if (!c.ends) {
      Dismiss(false);
      EXPECT_TRUE(ended);
      EXPECT_FALSE(UnlockedShown());
    }
  }
}

TEST_F(UnlockCutscenes, OnlyASkinBoughtInTheShopReopensTheShopsTabWhenItsPopupCloses) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  Shell().SetStoreSection(ShopTab::SKINS);
  // The shop has to be ready and input accepted first, or the press that dismisses the cutscene
  // could go unhandled.
  ASSERT_TRUE(Until([] {
    const ShopManager* shop = ShopManager::Current();
    return shop != nullptr && shop->m_CurrentState == ShopManager::ShopState::READY && GameUtils::CanProcessInput();
  }));
  UIShopManager& view = The(The(ShopManager::Current()).m_UIShopManager.Get());
  const HeroVariantDef& skin = GameUtils::GameData().GetHeroVariantById("hero_0001_variant_02");
  for (bool fromShop : {true, false}) {
    SCOPED_TRACE(fromShop ? "bought in the shop" : "a reward");
    // The shop pass runs first and leaves the flag true, so without this reset the reward pass
    // would read the earlier click.
    view.m_TabClicked = false;
    if (fromShop) {
      Shell().StartShopSkinUnlockedCutscene(skin);
    } else {
      // An empty completion is passed, so the cutscene must also end properly with nothing to
      // call.
      Shell().StartSkinUnlockedCutscene(skin, {});
    }
    ASSERT_TRUE(ReachesItsPopup());
    Dismiss(false);
    EXPECT_FALSE(UnlockedShown());
    // The tab click stands for the shop reopening its tab: expected true after the purchase and
    // false after the reward.
    EXPECT_EQ(view.m_TabClicked, fromShop);
  }
}

TEST_F(UnlockCutscenes, AShopPreviewHandsTheHeroToItsPopupWhichStaysUntilClosed) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  const HeroVariantDef& skin = GameUtils::GameData().GetHeroVariantById("hero_0001_variant_02");
  Shell().StartShopPreviewCutscene(skin);
  EXPECT_TRUE(PreviewShown()) << "the preview's popup comes first";
  EXPECT_TRUE(Shell().m_PlayingHeroUnlockedCutscene);
  EXPECT_FALSE(CanvasShown());
  EXPECT_FALSE(The(Shell().m_Container3DView.Get()).ActiveSelf());
  // For a preview this flag drops at the hand-over to the popup, not when the menus return; the
  // canvas is still expected to be hidden further down.
  ASSERT_TRUE(Until([&] { return !Shell().m_PlayingHeroUnlockedCutscene; }));
  const HeroUnlockedTimelineController& controller = The(HeroTimelineControllerOf(harness_.GetEngine()));
  EXPECT_TRUE(controller.m_ClickToSkip) << "the hand-over waits for the skip point";
  EXPECT_EQ(harness_.GetJournal().Count("menus.cutscene", "prepared SKIN_PREVIEW hero_0001"), 1u);
  // The model on show is the skin's variant, while the displayed hero below is the base definition
  // it belongs to.
  EXPECT_EQ(Shell().DetailsModelVariantId(), skin.m_Id);
  EXPECT_EQ(Shell().m_3DHeroDisplayed, &Hero("hero_0001"));
  PopupPreviewSkinHandler& preview =
      The(The(Popups().GetPopupByType(ui::PopupKind::SHOP_SKIN_PREVIEW)).Get<PopupPreviewSkinHandler>());
  ContainerCharacterRotator& surface = The(preview.m_ContainerCharacterRotator.Get());
  EXPECT_TRUE(surface.Enabled()) << "the player turns the hero now";
  // The popup's surface must drive the rotator on the shell's own hero container, so that a drag
  // in the popup turns the model the cutscene left there.
  EXPECT_EQ(surface.m_CharacterRotator.Get(), The(Shell().m_3DHeroDetailsContainer.Get()).Get<CharacterRotator>());
  EXPECT_FALSE(UnlockedShown()) << "a preview unlocks nothing";
  driver_.Snapshot("skin_preview_cutscene");

  Dismiss(false);
  EXPECT_TRUE(PreviewShown()) << "a press does not end a preview";
  EXPECT_FALSE(CanvasShown());
  // Closing the popup is what ends a preview, so the menus' return is checked only after this.
  EXPECT_TRUE(Popups().ClosePopup(ui::PopupKind::SHOP_SKIN_PREVIEW));
  harness_.Step(3);
  EXPECT_FALSE(PreviewShown());
  // The reference was taken before the close, so this relies on the popup's object outliving it.
  EXPECT_FALSE(surface.Enabled());
  EXPECT_TRUE(CanvasShown());
  EXPECT_TRUE(The(Shell().m_Container3DView.Get()).ActiveSelf());
  EXPECT_EQ(Shell().m_3DHeroDisplayed, nullptr);
}

TEST_F(UnlockCutscenes, ASkinCutsceneWhoseTimelineDoesNotLoadBringsTheMenusBackAndCompletes) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  // The cast writes to the loaded definition itself, so the bad timeline reference is what both
  // passes below find. It has to be set before either cutscene starts.
  HeroDef& hero = const_cast<HeroDef&>(Hero("hero_0001"));
  hero.m_UnlockTimelineRef = "timeline/missing";
  const HeroVariantDef& skin = GameUtils::GameData().GetHeroVariantById("hero_0001_variant_02");
  for (bool preview : {false, true}) {
    SCOPED_TRACE(preview ? "a preview" : "an unlock");
    bool completed = false;
    if (preview) {
      Shell().StartShopPreviewCutscene(skin);
    } else {
      Shell().StartSkinUnlockedCutscene(skin, [&completed] { completed = true; });
    }
    // The wait is on the flag because the unlock popup is never expected here; ReachesItsPopup
    // would run out of time.
    ASSERT_TRUE(Until([&] { return !Shell().m_PlayingHeroUnlockedCutscene; }));
    harness_.Step(3);
    // The unlock must call its completion even though the timeline failed. The preview takes no
    // completion, so the variable stays false there.
    EXPECT_EQ(completed, !preview);
    EXPECT_FALSE(UnlockedShown());
    // A preview normally raises its popup before the timeline is ready, so the failure has to take
    // that popup down again.
    EXPECT_FALSE(PreviewShown()) << "nothing is left to turn";
    EXPECT_TRUE(CanvasShown());
    EXPECT_EQ(Shell().m_3DHeroDisplayed, nullptr);
  }
}

}  // namespace
}  // namespace menus
