/*
 * Runs the unlock and preview cutscenes as coroutines that span many frames. Both enter the hero's
 * scene, load the model hidden, prepare the timeline and play it until it may be skipped, then
 * part ways over who ends the sequence. They share the shell's m_PlayingHeroUnlockedCutscene flag,
 * raised on entry and lowered on the ways out that follow. Since popups and timelines can vanish
 * during a wait, they are held in slots and read again after it.
 */
#include "menus/frame/hero_cutscenes.h"

#include <string>
#include <utility>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/frame/hero_views.h"
#include "menus/frame/menus_manager.h"
#include "menus/frame/scene_wait.h"
#include "menus/links/slot_of.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

engine::Task HeroCutscenes::EnterHeroScene(const HeroDef& hero, const HeroVariantDef& background) {
  // The displayed hero and the playing flag are set before the first wait, so other code sees them
  // while the scene is still loading.
  m_Shell.m_3DHeroDisplayed = &hero;
  m_Shell.m_PlayingHeroUnlockedCutscene = true;
  ui::kit::SetShown(m_Shell.m_Container3DView, false);
  ui::kit::SetShown(m_Shell.m_Canvas, false);
  m_Views.ShowHeroViewLoading(true);
  co_await m_Views.LoadHeroScene(hero);
  // The background is shown only after the scene load has been awaited.
  m_Views.ShowHeroBackground(&background);
}

engine::Task HeroCutscenes::PlayUntilSkippable(HeroTimelineLinks& prepared, const Slot<HeroTimelineLinks>& controller) {
  // Start the timeline, then show the model, then drop the loading screen: in another order the
  // player could glimpse a bare scene or a model not yet driven by the timeline. `prepared` is
  // used only before the wait, as it may be destroyed during it.
  prepared.StartPlaying();
  m_Views.Set3DHeroDetailsVisibility(true);
  m_Views.ShowHeroViewLoading(false);
  co_await engine::Until([&controller] {
    const HeroTimelineLinks* c = controller.Get();
    // A timeline that is gone counts as finished; otherwise this wait would never end.
    return c == nullptr || c->MayBeSkipped();
  });
}

engine::Task HeroCutscenes::PlayHeroUnlockedCutscene(const HeroDef& hero) {
  const HeroVariantDef* background = hero.m_DefaultVariant.Get();
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const HeroVariantDef* shown = player != nullptr ? player->GetSelectedHeroVariant(hero.m_Id) : nullptr;
  // Each variant stands in for the other. With no selected variant the default is both model and
  // background; with no default the selected one is both. Only when both are missing is there
  // nothing to show, and the task ends before the menus are hidden.
  if (shown == nullptr) shown = background;
  if (background == nullptr) background = shown;
  if (background == nullptr) {
    m_Shell.GetEngine().GetJournal().Error("menus", "hero " + hero.m_Id + " has no variant: no cutscene");
    co_return;
  }
  m_Shell.GetEngine().GetJournal().Info("menus.cutscene", "start UNLOCK " + hero.m_Id);
  co_await EnterHeroScene(hero, *background);
  // The model loads hidden and shows once the timeline plays.
  m_Views.Set3DHeroDetailsVisibility(false);
  co_await m_Views.ChangeCharacterDetailsPopupModel(*shown);
  co_await UntilSceneFullyLoaded(m_Services.m_Scenes);
  // The slot is filled only now, after the scene wait, and the pointer is fetched again after
  // Prepare because the controller can go away while that is awaited.
  const Slot<HeroTimelineLinks> controller = SlotOf(m_Views.HeroTimelineController());
  if (HeroTimelineLinks* c = controller.Get()) {
    co_await c->Prepare(hero, nullptr, HeroCutsceneType::UNLOCK);
  }
  HeroTimelineLinks* prepared = controller.Get();
  if (prepared != nullptr && prepared->IsPrepared()) {
    co_await PlayUntilSkippable(*prepared, controller);
    // Only a press ends it: the popup the timeline opened names the hero.
    co_await engine::Until(
        [&controller] { return controller.Get() == nullptr || GameUtils::WasPointerPressedThisFrame(0); });
    // Lowered before the popup closes, so whatever the close triggers already sees the cutscene as
    // over.
    m_Shell.m_PlayingHeroUnlockedCutscene = false;
    if (ui::PopupsManager* popups = ui::kit::Seated(m_Services.m_Popups)) {
      engine::Object* popup = popups->GetPopupByType(ui::PopupKind::HERO_UNLOCKED);
      if (auto* unlocked = popup != nullptr ? popup->Get<HeroUnlockedPopupLinks>() : nullptr) {
        // The popup is made closable first, as the close on the next lines follows from the
        // player's press.
        unlocked->MakeClosable(true);
      }
      popups->ClosePopup(ui::PopupKind::HERO_UNLOCKED);
    }
  } else {
    // A timeline that did not load ends the sequence: the menus come back.
    m_Views.ShowHeroViewLoading(false);
  }
  m_Shell.m_PlayingHeroUnlockedCutscene = false;
  m_Views.AfterClosingCharacterDetailsCaller();
}

// `unlock` picks between two endings: true shows the unlocked popup and waits for the player,
// false hands the hero to the preview popup and returns. Each way out calls `completion` if one
// was given, failures included, so a caller may rely on it to continue once the task has run
// through.
engine::Task HeroCutscenes::PrepareAndPlayShopPreviewCutscene(const HeroVariantDef& skin, bool unlock, bool fromShop,
                                                              std::function<void()> completion) {
  const HeroDef* hero = skin.m_ParentHero.Get();
  // Nothing has been hidden and the playing flag is not raised yet, so there is nothing to undo
  // here.
  if (hero == nullptr) {
    m_Shell.GetEngine().GetJournal().Error("menus", "skin " + skin.m_Id + " has no hero: no cutscene");
    if (completion) completion();
    co_return;
  }
  ui::PopupsManager* popups = ui::kit::Seated(m_Services.m_Popups);
  // A preview plays under its popup, which stays once the cutscene hands
  // the hero over; its close brings the menus back.
  Slot<SkinPreviewPopupLinks> preview;
  if (!unlock && popups != nullptr) {
    engine::Object* shown = popups->ShowPopup(ui::PopupKind::SHOP_SKIN_PREVIEW, true);
    // The slot stays empty when the popup could not be shown or carries no preview handler; both
    // uses below allow for that.
    preview = SlotOf(shown != nullptr ? shown->Get<SkinPreviewPopupLinks>() : nullptr);
  }
  m_Shell.GetEngine().GetJournal().Info(
      "menus.cutscene", std::string("start ") + (unlock ? "SKIN_UNLOCKED " : "SKIN_PREVIEW ") + skin.m_Id);
  co_await EnterHeroScene(*hero, skin);
  co_await UntilSceneFullyLoaded(m_Services.m_Scenes);
  // The model loads hidden and shows once the timeline plays.
  m_Views.Set3DHeroDetailsVisibility(false);
  co_await m_Views.ChangeCharacterDetailsPopupModel(skin);
  const Slot<HeroTimelineLinks> controller = SlotOf(m_Views.HeroTimelineController());
  if (HeroTimelineLinks* c = controller.Get()) {
    co_await c->Prepare(*hero, &skin, unlock ? HeroCutsceneType::SKIN_UNLOCKED : HeroCutsceneType::SKIN_PREVIEW);
  }
  HeroTimelineLinks* prepared = controller.Get();
  if (prepared == nullptr || !prepared->IsPrepared()) {
    // A timeline that did not load ends the sequence: the menus come back
    // (a preview's through its popup's close).
    m_Views.ShowHeroViewLoading(false);
    // Exactly one of the two ways back is taken. If the player already closed the preview popup
    // during loading, its slot is empty and the hero views are told directly.
    if (preview.Get() != nullptr && popups != nullptr) {
      popups->ClosePopup(ui::PopupKind::SHOP_SKIN_PREVIEW);
    } else {
      m_Views.AfterClosingCharacterDetailsCaller();
    }
    m_Shell.m_PlayingHeroUnlockedCutscene = false;
    if (completion) completion();
    co_return;
  }
  co_await PlayUntilSkippable(*prepared, controller);
  if (!unlock) {
    // A preview closed while the timeline was playing has no handler left to take over, so the
    // call is skipped.
    if (SkinPreviewPopupLinks* handler = preview.Get()) handler->EndOfCutscene();
    m_Shell.GetEngine().GetJournal().Info("menus.cutscene", "handed over SKIN_PREVIEW " + skin.m_Id);
    m_Shell.m_PlayingHeroUnlockedCutscene = false;
    if (completion) completion();
    co_return;
  }
  // Kept in the shell's slot rather than a local one, and cleared at the end. Without a popups
  // manager it is empty, and the wait below ends at once.
  m_Shell.m_CharacterUnlockedPopup =
      SlotOf(popups != nullptr ? popups
                                     ->ShowAs<HeroUnlockedPopupLinks>(ui::PopupsManager::ShowForm::Plain,
                                                                      ui::PopupKind::HERO_UNLOCKED, skin, fromShop)
                                     .handler
                               : nullptr);
  // The popup going away by other means ends the wait as well as a press or Escape does.
  co_await engine::Until([this] {
    return m_Shell.m_CharacterUnlockedPopup.Get() == nullptr || GameUtils::WasPointerPressedThisFrame(0) ||
           GameUtils::WasKeyPressedThisFrame(engine::Key::Escape);
  });
  if (HeroUnlockedPopupLinks* unlocked = m_Shell.m_CharacterUnlockedPopup.Get()) {
    unlocked->MakeClosable(true);
    // The skin popup's close leaves the hero scene's view.
    if (popups != nullptr) popups->ClosePopup(ui::PopupKind::HERO_UNLOCKED);
  }
  m_Shell.m_CharacterUnlockedPopup.Clear();
  m_Shell.m_PlayingHeroUnlockedCutscene = false;
  if (completion) completion();
}

}  // namespace menus
