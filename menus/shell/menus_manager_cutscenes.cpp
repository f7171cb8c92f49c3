// The skin-unlocked cutscene of the menu shell: the skin's timeline in its
// hero's scene, then the skin-unlocked popup until the player dismisses it.
#include <string>
#include <utility>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "core/utils/pointer_input.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/collection/character_popups.h"
#include "menus/collection/hero_unlocked_timeline_controller.h"
#include "menus/collection/popup_character_unlocked_handler.h"
#include "menus/collection/popup_preview_skin_handler.h"
#include "menus/shell/menus_manager.h"
#include "shell/scenes/game_scene_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// The skin is passed by reference into a task that suspends many times, so the definition must
// outlive the whole cutscene. The same holds for the two shop variants below.
void MenusManager::StartSkinUnlockedCutscene(const HeroVariantDef& skin, std::function<void()> completion) {
  engine::StartTask(*this, PlaySkinCutscene(skin, true, false, std::move(completion)));
}

void MenusManager::StartShopSkinUnlockedCutscene(const HeroVariantDef& skin) {
  engine::StartTask(*this, PlaySkinCutscene(skin, true, true, {}));
}

void MenusManager::StartShopPreviewCutscene(const HeroVariantDef& skin) {
  engine::StartTask(*this, PlaySkinCutscene(skin, false, true, {}));
}

// Runs the whole sequence as one coroutine: hide the menus behind the loading screen, load the
// hero's scene and the skin's model, prepare the timeline, play it, then finish by mode. An unlock
// waits for its popup to be dismissed, while a preview ends early and leaves its popup open. Each
// way out of the body calls the completion if there is one.
engine::Task MenusManager::PlaySkinCutscene(const HeroVariantDef& skin, bool unlock, bool fromShop,
                                            std::function<void()> completion) {
  const HeroDef* hero = skin.m_ParentHero.Get();
  if (hero == nullptr) {
    GetEngine().GetJournal().Error("menus", "skin " + skin.m_Id + " has no hero: no cutscene");
    // Nothing has been hidden or flagged yet, so reporting and completing is all this exit needs.
    if (completion) completion();
    co_return;
  }
  m_3DHeroDisplayed = hero;
  // A preview plays under its popup, which stays once the player may turn
  // the hero.
  engine::Ref<PopupPreviewSkinHandler> preview;
  // The popup is opened before the scene loads and held as a handle, because it may be gone by the
  // time the timeline ends.
  if (!unlock) {
    ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine());
    engine::Object* shown = popups != nullptr ? popups->ShowPopup(ui::PopupKind::SHOP_SKIN_PREVIEW) : nullptr;
    preview = shown != nullptr ? shown->Get<PopupPreviewSkinHandler>() : nullptr;
  }
  m_PlayingHeroUnlockedCutscene = true;
  SetShown(m_Container3DView, false);
  SetShown(m_Canvas, false);
  auto* persistent = GetEngine().FindFirst<ui::PersistentUIManager>();
  // The loading screen covers the scene and model loads; both branches after the preparation lift
  // it again.
  if (persistent != nullptr) persistent->SetLoadingScreenActive(true);
  co_await LoadHeroScene(*hero);
  if (persistent != nullptr && !skin.m_Cosmetics.m_ImageHeroBackground.empty()) {
    persistent->SetCameraBackgroundImage(
        engine::Sprite::Make(skin.m_Cosmetics.m_ImageHeroBackground, 1920.0f, 1080.0f));
  }
  // Without a scene manager there is nothing to wait for and the condition holds at once.
  co_await engine::Until([this] {
    const auto* scenes = GetEngine().FindFirst<shell::GameSceneManager>();
    return scenes == nullptr || scenes->IsCurrentSceneFullyLoaded();
  });
  // The model loads hidden and shows once the timeline plays.
  Set3DHeroDetailsVisibility(false);
  co_await ChangeCharacterDetailsPopupModel(skin);
  // The controller is looked up only now, after the hero's scene has loaded, and kept as a handle
  // because Prepare suspends this task.
  engine::Ref<HeroUnlockedTimelineController> controller(HeroTimelineController());
  if (HeroUnlockedTimelineController* c = controller.Get()) {
    co_await c->Prepare(*hero, &skin,
                        unlock ? HeroUnlockedTimelineController::CutsceneType::SKIN_UNLOCKED
                               : HeroUnlockedTimelineController::CutsceneType::SKIN_PREVIEW);
  }
  // The handle is resolved again, since the controller may have been destroyed during the wait. A
  // missing controller and a failed preparation both lead to the else branch.
  HeroUnlockedTimelineController* prepared = controller.Get();
  if (prepared != nullptr && prepared->IsPrepared()) {
    // Play runs as a task of the controller itself, so this one continues at once to show the
    // model and lift the loading screen.
    engine::StartTask(*prepared, prepared->Play());
    Set3DHeroDetailsVisibility(true);
    if (persistent != nullptr) persistent->SetLoadingScreenActive(false);
    // Capturing the handle by reference works because it lives in the coroutine's frame across the
    // suspension. A controller that disappears ends the wait too, so the sequence cannot hang on
    // it.
    co_await engine::Until([&controller] {
      const HeroUnlockedTimelineController* c = controller.Get();
      return c == nullptr || c->m_ClickToSkip;
    });
    if (!unlock) {
      if (PopupPreviewSkinHandler* shown = preview.Get()) shown->EndOfCutscene();
      // The flag is cleared before the completion runs, here and at the end, so a callback that
      // starts or checks something sees no cutscene playing.
      m_PlayingHeroUnlockedCutscene = false;
      if (completion) completion();
      co_return;
    }
    engine::Object* popup = ShowPopupSkinUnlocked(GetEngine(), skin, fromShop);
    m_CharacterUnlockedPopup = popup != nullptr ? popup->Get<PopupCharacterUnlockedHandler>() : nullptr;
    // If no popup could be shown the handle is empty and the wait ends immediately; otherwise a
    // press of pointer button 0, Escape or the popup's disappearance ends it.
    co_await engine::Until([this] {
      return m_CharacterUnlockedPopup.Get() == nullptr || GameUtils::WasPointerPressedThisFrame(0) ||
             GameUtils::WasKeyPressedThisFrame(engine::Key::Escape);
    });
    // The popup may have closed by itself during the wait, in which case there is nothing left to
    // close. Otherwise it is made closable first and then closed through the manager.
    if (PopupCharacterUnlockedHandler* unlocked = m_CharacterUnlockedPopup.Get()) {
      unlocked->MakeClosable(true);
      // The skin popup's close leaves the hero scene's view.
      if (ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine()))
        popups->ClosePopup(ui::PopupKind::HERO_UNLOCKED);
    }
  } else {
    // A timeline that did not load ends the sequence: the menus come back.
    if (persistent != nullptr) persistent->SetLoadingScreenActive(false);
    AfterClosingSkinPreviewer();
  }
  m_CharacterUnlockedPopup = nullptr;
  m_PlayingHeroUnlockedCutscene = false;
  if (completion) completion();
}

}  // namespace menus
