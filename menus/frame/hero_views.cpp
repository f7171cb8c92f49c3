/*
 * Opens, fills and closes the view of a single hero: a details popup, a 3D model in a container, a
 * hero scene loaded beside the menus, and a timeline cutscene. `SetCharacterDetailsSection` picks
 * the variant and starts `OpenHeroView`, which has the scene, the skills and the popup's set-up
 * under way together behind the loading screen. The work runs in coroutines that can overlap, so
 * counters of openings, closes and model requests are copied before a wait and compared after it,
 * to tell whether the result is still wanted. `AfterClosingCharacterDetails` raises the close
 * counter before it waits, then undoes what the opening set up.
 */
#include "menus/frame/hero_views.h"

#include <memory>
#include <string>

#include "content/database/addressable_manager.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/memory/memory_manager.h"
#include "core/text/translation.h"
#include "core/utils/pointer_input.h"
#include "core/utils/sound.h"
#include "engine/anim/animator.h"
#include "engine/anim/timeline_player.h"
#include "engine/assets/asset_sprite.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene_op.h"
#include "engine/core/scenes.h"
#include "engine/render/particle.h"
#include "engine/render/virtual_camera.h"
#include "menus/frame/character_details_popup.h"
#include "menus/frame/character_visor.h"
#include "menus/frame/hero_model_pose.h"
#include "menus/frame/menus_manager.h"
#include "menus/frame/scene_wait.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/links/slot_of.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/root/loading_screen_control.h"
#include "shell/scenes/game_scene_manager.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

// The variant is settled before the section changes, so a hero with neither a selected nor a
// default variant logs an error and leaves the current section as it was.
void HeroViews::SetCharacterDetailsSection(const HeroDef& hero, bool eventMode) {
  if (MainMenuHeaderManager* header = m_Shell.m_HeaderManager.Get()) {
    header->SetHeaderButtonSelected(MainMenuHeaderManager::HeaderButton::COLLECTION, true);
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::optional<Model::HeroId> selected =
      player != nullptr ? player->GetSelectedHeroId(hero.m_Id) : std::optional<Model::HeroId>();
  // The player's variant is asked for only when the player has a selected hero id for this hero.
  // In the other cases the hero's default variant is shown, and the empty `selected` goes on to
  // the details' `Setup`.
  const HeroVariantDef* variant = selected && player != nullptr ? player->GetSelectedHeroVariant(hero.m_Id) : nullptr;
  if (variant == nullptr) variant = hero.m_DefaultVariant.Get();
  if (variant == nullptr) {
    m_Shell.GetEngine().GetJournal().Error("menus", "hero " + hero.m_Id + " has no variant to show");
    return;
  }
  m_Shell.SetCurrentSection(SECTIONS::CHARACTER_DETAILS);
  m_Shell.m_3DHeroDisplayed = &hero;
  engine::Object* popup = ShowPopupCharacterDetails(ui::kit::Seated(m_Services.m_Popups), *variant);
  HeroDetailsLinks* details = popup != nullptr ? popup->Get<HeroDetailsLinks>() : nullptr;
  if (details == nullptr) {
    m_Shell.GetEngine().GetJournal().Error("menus", "the hero details popup is not loaded");
    return;
  }
  // Later steps reach the popup through this slot, among them the cutscene loop, the rotator and
  // the wait in `GoToSkillTask`, so it is filled before the view opens.
  m_Shell.m_CharacterDetailsManager.Fill(*details);
  details->FillPerksPanelSlot();
  engine::StartTask(m_Shell, OpenHeroView(hero, *details, details->Setup(variant, selected, eventMode)));
}

engine::Task HeroViews::OpenHeroView(const HeroDef& hero, HeroDetailsLinks& details, engine::Task detailsSetup) {
  // Both counters are read before the first wait. If this is opening 1 and the details are opened
  // again meanwhile, the counter stands at 2 when this task ends, and 1 no longer matches: the
  // loading screen is left to opening 2.
  const int opening = ++m_HeroViewOpens;
  const int closes = m_HeroViewCloses;
  // The hero scene takes the menus' 3D view's place; the details draw on
  // the menus' canvas.
  if (engine::Object* view = m_Shell.m_Container3DView.Get()) view->SetActive(false);
  if (engine::Object* canvas = m_Shell.m_Canvas.Get()) canvas->SetActive(true);
  ShowHeroViewLoading(true);
  if (shell::LoadingScreenControl* loading = shell::CurrentLoadingScreen(m_Shell.GetEngine())) {
    loading->SetScreenText(shell::LoadingSceneText(GameUtils::GetTranslation("MISC/TID_CHARACTER_SCENE")));
  }
  ShowHeroBackground(hero.m_DefaultVariant.Get());
  engine::StartTask(m_Shell, LoadHeroScene(hero));
  // The details wait for the hero scene themselves.
  const engine::TaskHandle setup = engine::StartTask(details.Screen(), std::move(detailsSetup));
  // The skills the details show go again when the details close.
  if (MemoryManager* memory = ui::kit::Seated(m_Services.m_Memory)) co_await memory->LoadHeroSkills(hero);
  // A close ends the wait as well as a finished set-up, so a set-up that is still running when the
  // view closes does not hold the loading screen up.
  co_await engine::Until([&] { return !setup.IsRunning() || closes != m_HeroViewCloses; });
  // A newer opening keeps the screen until its own view is ready.
  if (opening == m_HeroViewOpens) ShowHeroViewLoading(false);
}

void HeroViews::ShowHeroViewLoading(bool shown) {
  shell::LoadingScreenControl* loading = shell::CurrentLoadingScreen(m_Shell.GetEngine());
  if (loading == nullptr) return;
  if (shown) {
    loading->ShowScreen(false);
  } else {
    loading->HideScreen();
  }
}

// With no variant or no picture named, the call returns early and the background set before stays.
void HeroViews::ShowHeroBackground(const HeroVariantDef* variant) {
  ui::PersistentUIManager* persistent = ui::kit::Seated(m_Services.m_PersistentUi);
  if (persistent == nullptr || variant == nullptr || variant->m_Cosmetics.m_ImageHeroBackground.empty()) return;
  persistent->SetCameraBackgroundImage(
      engine::Sprite::Make(variant->m_Cosmetics.m_ImageHeroBackground, 1920.0f, 1080.0f));
}

// The tagged object is searched for on every call and nothing is cached. The result is null when
// there is no such object or it carries no timeline links, and a caller that waits afterwards has
// to hold it in a slot.
HeroTimelineLinks* HeroViews::HeroTimelineController() const {
  engine::Object* found = m_Shell.GetEngine().FindByTag("TimelineController");
  return found != nullptr ? found->Get<HeroTimelineLinks>() : nullptr;
}

// `m_CharacterBackgroundLoaded` goes false here and true only at the end. It means that the load
// is over, not that a scene came in: a hero without a scene address, or with one that cannot be
// loaded, still reaches the last line. `hero` is a reference that is read after a wait, so the
// definition has to outlive this task.
engine::Task HeroViews::LoadHeroScene(const HeroDef& hero) {
  m_Shell.m_CharacterBackgroundLoaded = false;
  const int closes = m_HeroViewCloses;
  // A hero scene still going (the details closed just before) goes first.
  co_await UntilSceneFullyLoaded(m_Services.m_Scenes);
  // Closed meanwhile: the view wants no scene any more.
  if (closes != m_HeroViewCloses) co_return;
  const engine::Scenes& scenes = m_Shell.GetEngine().GetScenes();
  const std::string& address = hero.m_SceneHeroDetails;
  shell::GameSceneManager* sceneManager = ui::kit::Seated(m_Services.m_Scenes);
  // A scene that is already in is used as it is instead of being loaded a second time.
  if (!address.empty() && !scenes.IsLoaded(address)) {
    if (scenes.IsRegistered(address) && sceneManager != nullptr) {
      sceneManager->LoadAdditionalScene(address, GameUtils::GetTranslation("MISC/TID_CHARACTER_SCENE"), true, false);
    } else {
      m_Shell.GetEngine().GetJournal().Warning("menus", "hero scene " + address + " cannot be loaded");
    }
  }
  co_await UntilSceneFullyLoaded(m_Services.m_Scenes);
  // With `closes` copied as 4, a close during the wait above makes the counter 5, and the flag
  // stays false.
  m_Shell.m_CharacterBackgroundLoaded = closes == m_HeroViewCloses;
}

namespace {

// The shown variant's model, then the collection timeline; its end ends
// the details' cutscene, and the details leaving it stop the timeline.
engine::Task PlayCollectionCutscene(MenusManager& shell, Slot<HeroTimelineLinks> controller) {
  if (HeroTimelineLinks* c = controller.Get()) c->StartPlaying();
  // The details may not report the cutscene as running yet in the first frames, so "not running"
  // counts as leaving only after it has been seen running. Readings of false, true, true, false
  // stop the timeline at the fourth; without `started` the first would stop it.
  bool started = false;
  // The slot is read again each frame because the timeline can go away during the wait. An emptied
  // slot ends the loop with nothing left to stop.
  while (HeroTimelineLinks* c = controller.Get()) {
    if (c->HasFinished()) break;
    const HeroDetailsLinks* details = shell.m_CharacterDetailsManager.Get();
    const bool running = details != nullptr && details->IsCutsceneInProgress();
    started = started || running;
    if (started && !running) {
      c->StopTimeline();
      break;
    }
    co_await engine::NextFrame();
  }
  // Each way out of the loop comes here: timeline finished, left early, or gone.
  if (HeroDetailsLinks* details = shell.m_CharacterDetailsManager.Get()) details->EndOfCutscene();
}

}  // namespace

engine::Task HeroViews::PrepareAndPlayCharacterCollectionCutscene(const HeroDef& hero) {
  m_Shell.m_3DHeroDisplayed = &hero;
  ShowHeroBackground(hero.m_DefaultVariant.Get());
  HeroTimelineLinks* controller = HeroTimelineController();
  if (controller == nullptr) co_return;
  // The raw pointer may not outlast the two waits below, so the slot is what gets checked and
  // passed on afterwards.
  const Slot<HeroTimelineLinks> held = SlotOf(controller);
  co_await controller->Prepare(hero, nullptr, HeroCutsceneType::COLLECTION);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const HeroVariantDef* shown = player != nullptr ? player->GetSelectedHeroVariant(hero.m_Id) : nullptr;
  // Without player data or a selected variant the default one is shown, so the cutscene does not
  // depend on the player having the hero.
  if (shown == nullptr) shown = hero.m_DefaultVariant.Get();
  Set3DHeroDetailsVisibility(true);
  if (shown != nullptr) co_await ChangeCharacterDetailsPopupModel(*shown);
  const HeroTimelineLinks* prepared = held.Get();
  if (prepared == nullptr || !prepared->IsPrepared()) co_return;
  // Playback runs as a task of its own: awaiting this method waits for the preparation and the
  // model, not for the cutscene's end.
  engine::StartTask(m_Shell, PlayCollectionCutscene(m_Shell, held));
}

// Replaces the model in the details' container and ends once the new one has arrived, or at once
// when there is nothing to instantiate. The old models are released before the prefab is checked,
// so a variant without a valid one leaves the spot empty, while `m_DetailsModelVariantId` still
// names that variant.
engine::Task HeroViews::ChangeCharacterDetailsPopupModel(const HeroVariantDef& variant) {
  engine::Object* container = m_Shell.m_3DHeroDetailsContainer.Get();
  if (container == nullptr) co_return;
  m_DetailsModelVariantId = variant.m_Id;
  m_Shell.GetEngine().GetJournal().Info("menus", "details model " + variant.m_Id);
  ReleaseDetailsModels();
  AddressableManager* addressables = ui::kit::Seated(m_Services.m_Addressables);
  if (addressables == nullptr || variant.m_PrefabReference.empty() ||
      !m_Shell.GetEngine().Facility<engine::Assets>().IsValidKey(variant.m_PrefabReference)) {
    co_return;
  }
  // The flag is shared because the callback can run after this coroutine's frame is gone; a plain
  // local would then be written through a dangling reference.
  auto done = std::make_shared<bool>(false);
  // Read after `ReleaseDetailsModels`, which raises the counter. If that made it 8, this request
  // is 8; a further change makes it 9, and the model that arrives for 8 is released instead of
  // shown.
  const int request = m_DetailsModelRequest;
  // A weak self, not WhileAlive: the wait ends also for a model that arrives
  // after the shell went: the task may belong to the hero details popup.
  // The views live as long as their shell.
  engine::Ref<MenusManager> self(&m_Shell);
  addressables->InstantiateAssetWithDelay(variant.m_PrefabReference, container,
                                          [done, request, self, this](engine::Object& model) {
                                            *done = true;
                                            // `this` may be used only past this check, as the
                                            // views go with their shell. The flag is already
                                            // raised, so the wait ends on this path too.
                                            if (self.Get() == nullptr) return;
                                            // A model asked for before the last change or close arrives unwanted.
                                            if (request != m_DetailsModelRequest) {
                                              ReleaseModel(model);
                                              return;
                                            }
                                            PlayModelIdle(model, fight::AnimState::IDLE_COLLECTION);
                                          });
  co_await engine::Until([&done] { return *done; });
}

// The counter goes up before the container is looked at, so a model on its way is unwanted even if
// the container is gone. Models are then taken from the end: with four children, child 3 goes,
// then child 2, and the loop stops at a count of two.
void HeroViews::ReleaseDetailsModels() {
  ++m_DetailsModelRequest;
  engine::Object* container = m_Shell.m_3DHeroDetailsContainer.Get();
  if (container == nullptr) return;
  // The model is the container's third child: the ones before it stay.
  while (container->ChildCount() > kDetailsModelIndex) ReleaseModel(container->Child(container->ChildCount() - 1));
}

void HeroViews::ReleaseModel(engine::Object& model) {
  // Detaching takes the model out of the container's child count, which the loop in
  // `ReleaseDetailsModels` relies on to come to an end.
  model.SetParent(nullptr);
  if (AddressableManager* addressables = ui::kit::Seated(m_Services.m_Addressables)) {
    addressables->ReleaseInstance(model);
  } else {
    m_Shell.GetEngine().Destroy(model);
  }
}

void HeroViews::Set3DHeroDetailsVisibility(bool shown) {
  if (engine::Object* container = m_Shell.m_3DHeroDetailsContainer.Get()) container->SetActive(shown);
}

void HeroViews::Show3DArena(bool shown) {
  if (engine::Object* arena = m_Shell.m_3DArenaContainer.Get()) arena->SetActive(shown);
}

// Starts the closing for callers that are not coroutines and cannot await it.
void HeroViews::AfterClosingCharacterDetailsCaller() { engine::StartTask(m_Shell, AfterClosingCharacterDetails()); }

engine::Task HeroViews::AfterClosingCharacterDetails() {
  // The menus' own 3D view and canvas come back (a cutscene hid them).
  if (engine::Object* view = m_Shell.m_Container3DView.Get()) view->SetActive(true);
  if (engine::Object* canvas = m_Shell.m_Canvas.Get()) canvas->SetActive(true);
  // Raised before the wait below: a `LoadHeroScene` that is still waiting sees the change and
  // gives up, and `OpenHeroView` stops waiting for the set-up.
  ++m_HeroViewCloses;
  ReleaseDetailsModels();
  Set3DHeroDetailsVisibility(false);
  m_Shell.m_3DHeroDisplayed = nullptr;
  m_DetailsModelVariantId.clear();
  if (MemoryManager* memory = ui::kit::Seated(m_Services.m_Memory)) memory->UnloadSkills();
  // A hero scene still loading is unloaded once it is in; with the menus
  // alone loaded nothing goes.
  co_await UntilSceneFullyLoaded(m_Services.m_Scenes);
  if (shell::GameSceneManager* sceneManager = ui::kit::Seated(m_Services.m_Scenes)) sceneManager->UnloadLastScene();
  // Back into the team selection: its view and its screen come back.
  if (m_Shell.m_CurrentSection == SECTIONS::CHARACTER_SELECTION) {
    if (engine::VirtualCamera* camera = m_Shell.m_CameraCharacterDetails.Get())
      camera->priority = kCharacterDetailsCameraPriority;
    if (TeamSelectionLinks* selection = m_Shell.m_CharacterSelectionManager.Get()) selection->ShowScreenAgain();
  }
  m_Shell.m_CharacterBackgroundLoaded = false;
}

void HeroViews::PlayHeroMintAnimation() {
  m_Shell.GetEngine().GetJournal().Info("menus", "hero mint animation " + m_DetailsModelVariantId);
  PlayMintingAnimation(true);
  if (engine::ParticleSystem* effect = m_Shell.m_MintHeroParticleSystem.Get()) effect->Play();
  GameUtils::PlaySound(SoundId::HERO_MINT_ANIM);
  EnableDetailsRotator();
}

// The model sits at index 2, so it exists only from a count of three on; with two children, 2 <= 2
// returns before `Child` is asked for a missing one.
void HeroViews::PlayMintingAnimation(bool minted) {
  engine::Object* container = m_Shell.m_3DHeroDetailsContainer.Get();
  if (container == nullptr || container->ChildCount() <= kDetailsModelIndex) return;
  if (auto* animator = container->Child(kDetailsModelIndex).GetInChildren<engine::Animator>(true)) {
    animator->SetBool("Minted", minted);
  }
}

// Unlike the mint effect, this one leaves the model's animator alone and only plays particles and
// sound.
void HeroViews::PlayHeroUpgradeAnimation() {
  m_Shell.GetEngine().GetJournal().Info("menus", "hero upgrade animation " + m_DetailsModelVariantId);
  if (engine::ParticleSystem* effect = m_Shell.m_UpgradeHeroParticleSystem.Get()) effect->Play();
  GameUtils::PlaySound(SoundId::HERO_UPGRADE_ANIM);
  EnableDetailsRotator();
}

void HeroViews::EnableDetailsRotator() {
  if (HeroDetailsLinks* details = m_Shell.m_CharacterDetailsManager.Get()) details->EnableRotator();
}

// The checks come before the loading screen is turned on, so an early return leaves no screen
// behind.
engine::Task HeroViews::GoToSkillTask(const HeroDef* hero) {
  if (m_Shell.IsTutorialRunning() || hero == nullptr) co_return;
  ui::LoadingScreenManager* loading = ui::kit::Seated(m_Services.m_LoadingScreen);
  if (loading != nullptr) loading->TurnOnScreen(false);
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Services.m_Popups)) {
    popups->CloseAllPopups();
    // The details open through the same popups manager, so the closing is waited out before they
    // are asked for.
    co_await engine::While([&] { return popups->IsAnyPopupShown(); });
  }
  if (CollectionScreenLinks* collection = m_Shell.m_CollectionManager.Get()) co_await collection->OnCollectionLoad();
  SetCharacterDetailsSection(*hero, false);
  // `SetCharacterDetailsSection` returns while the details are still being set up. The displayed
  // variant is compared by its parent hero's id, so either the selected or the default variant
  // will do, while details that still show another hero do not count.
  co_await engine::Until([&] {
    const HeroDetailsLinks* details = m_Shell.m_CharacterDetailsManager.Get();
    const HeroVariantDef* shown = details != nullptr ? details->GetDisplayedVariant() : nullptr;
    return shown != nullptr && shown->m_ParentHero.m_Id == hero->m_Id;
  });
  if (HeroDetailsLinks* details = m_Shell.m_CharacterDetailsManager.Get()) details->ShowSkillbook();
  if (loading != nullptr) loading->TurnOffScreen();
}

}  // namespace menus
