/*
 * Answers every request made of the menu shell, mostly by passing it to the part that does the
 * work. The parts hold a reference back to the shell and call each other through it: the loading
 * part, for one, opens the home section by calling the shell, which passes the call to the
 * openers. OnCreate has to come before any of this, as it finds the services the parts refer to.
 * What is handled here directly is small: showing containers, refusal messages, calls to the
 * header and lookups of handles, which mostly answer null or do nothing when their target is
 * absent.
 */
#include "menus/frame/menus_manager.h"

#include <string>
#include <utility>

#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "fight/cards/power_card_3d_handler.h"
#include "menus/frame/character_visor.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/home/home_handler.h"
#include "menus/links/guild_screen_links.h"
#include "menus/links/section_screen.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/toolkit/buttons/menu_header_button_handler.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace menus {

// Only the listed bases are copied. The services and the parts are left out on purpose, so their
// default initialisers run and bind each part to the new shell; copied parts would keep references
// to the old one. The copy's services are filled by its own OnCreate. A new field belongs in
// MenusManagerRefs or MenusShellState to be carried over, since a member declared in the class
// itself would start afresh in the copy.
MenusManager::MenusManager(const MenusManager& other)
    : engine::Component(other),
      MenusNavigation(other),
      ui::MenusUiSlot(other),
      shell::MenusScene(other),
      fight::ModeSections(other),
      MenusShellLinks(other),
      MenusManagerRefs(other),
      MenusShellState(other) {}

// The parts were built with references to m_Services while it was still empty; this fills it in
// place, so they see the result without being told.
void MenusManager::OnCreate() { FindSeats(); }

// The canvas is asked for at this moment and may be null, because the persistent root's managers
// can go before the menus do.
void MenusManager::OnDestroyed() {
  LeaveSeats();
  // The persistent canvas comes back once the menus are gone.
  if (ui::PersistentUIManager* persistentUi = ui::kit::Seated(m_Services.m_PersistentUi)) {
    persistentUi->ShowCanvas(true);
  }
}

// ---- set-up and switching ----

engine::Task MenusManager::Setup() { return m_Loading.Setup(); }
void MenusManager::SetCurrentSection(SECTIONS section) { m_Navigator.SetCurrentSection(section); }
void MenusManager::ShowMenusHeader() { m_Navigator.ShowMenusHeader(); }
void MenusManager::SetSection(SECTIONS section) { m_Navigator.SetSection(section); }
// The section comes as a plain number through the interface and has to be a SECTIONS value, as the
// cast does not check it.
void MenusManager::DestroyOnDemandSection(int section) {
  m_Loader.DestroyOnDemandSection(static_cast<SECTIONS>(section));
}
void MenusManager::UnloadMenusAssets() { m_Loader.UnloadMenusAssets(); }
engine::Object* MenusManager::GetContainerToInstantiate(const SectionConfig& config) const {
  return m_Loader.GetContainerToInstantiate(config);
}
const SectionConfig* MenusManager::ConfigOf(SECTIONS section) const { return m_Loader.ConfigOf(section); }
bool MenusManager::IsOnDemandLoaded(SECTIONS section) const { return m_Loader.IsOnDemandLoaded(section); }
// Not a coroutine itself: it returns the loader's task, and the caller awaits that directly. The
// other task methods that only return a part's task work the same way.
engine::Task MenusManager::LoadOnDemandSectionTask(SECTIONS section) {
  return m_Loader.LoadOnDemandSectionTask(section);
}

// ---- openers ----

void MenusManager::SetHomeSection(bool firstEntry) { m_Openers.SetHomeSection(firstEntry); }
void MenusManager::SetCollectionSection() { m_Openers.SetCollectionSection(); }
// Turns the number into a ShopTab and uses the typed overload, so both forms take one path. The
// number has to be a valid tab.
void MenusManager::SetStoreSection(int tab) { SetStoreSection(static_cast<ShopTab>(tab)); }
void MenusManager::SetStoreSection(ShopTab tab) { m_Openers.SetStoreSection(tab); }
// This and the next three go through OpenStoreTab, each with a fixed tab, and not through
// SetStoreSection.
void MenusManager::SetStore() { m_Openers.OpenStoreTab(ShopTab::FEATURED); }
void MenusManager::SetRuneStore() { m_Openers.OpenStoreTab(ShopTab::RUNESTONES); }
void MenusManager::SetECStore() { m_Openers.OpenStoreTab(ShopTab::ELEMENTAL_CRYSTALS); }
void MenusManager::SetHeroesStore() { m_Openers.OpenStoreTab(ShopTab::SKINS); }
engine::Task MenusManager::SetEventsSection() { return m_Openers.SetEventsSection(); }
void MenusManager::SetGuildSection() { m_Openers.SetGuildSection(); }
engine::Task MenusManager::SetRaidEntrySection() { return m_Openers.SetRaidEntrySection(); }
// Handled by the navigator and not the openers, since the training grounds are a sub-view over the
// home section and no section of their own.
void MenusManager::OpenTrainingGrounds() { m_Navigator.OpenTrainingGrounds(); }
void MenusManager::SetCharacterSelectionSection(PlayMode mode) { m_Openers.SetCharacterSelectionSection(mode); }
// Same conversion as for the store's tab: the number becomes a PlayMode and the typed overload
// does the rest.
void MenusManager::SetCharacterSelectionSection(int playMode) {
  SetCharacterSelectionSection(static_cast<PlayMode>(playMode));
}
void MenusManager::SetCharacterDetailsSection(const HeroDef& hero, bool eventMode) {
  m_Views.SetCharacterDetailsSection(hero, eventMode);
}
// Starts the opening on the shell and returns at once. Code that has to know when the profile is
// open awaits SetProfileSectionTask instead.
void MenusManager::SetProfileSection() { engine::StartTask(*this, SetProfileSectionTask()); }
engine::Task MenusManager::SetProfileSectionTask() { return m_Openers.SetProfileSectionTask(); }
void MenusManager::SetProgressionSection() { m_Openers.SetProgressionSection(); }
void MenusManager::SetBattlepassSection() { m_Openers.SetBattlepassSection(); }
void MenusManager::SetBattleToMasterSection(const std::string& skinId) { m_Openers.SetBattleToMasterSection(skinId); }
void MenusManager::LeaveBattleToMasterSection() { m_Openers.LeaveBattleToMasterSection(); }
void MenusManager::SetChestSection() { m_Openers.SetChestSection(); }
// GoBack, the navigation interface's name for the same action, ends up here too.
void MenusManager::OnGoBack() { m_Navigator.OnGoBack(); }
void MenusManager::LeaveBattlePassSection() { m_Openers.LeaveBattlePassSection(); }

// ---- refreshes and header ----

void MenusManager::RefreshUserdata(bool name, bool profile, bool currencies, bool treasureRoom, bool toDo) {
  m_Loading.RefreshUserdata(name, profile, currencies, treasureRoom, toDo);
}
void MenusManager::UpdateCurrencies() { m_Loading.UpdateCurrencies(); }
void MenusManager::UpdateToDoFlags() { m_Loading.UpdateToDoFlags(); }
void MenusManager::UpdateNumberAvatarsToClaim() { m_Loading.UpdateNumberAvatarsToClaim(); }

// Switches the container the header is loaded into, not the header, so it also works while no
// header is loaded.
void MenusManager::SetHeaderVisibility(bool shown) {
  if (engine::Object* container = m_ContainerHeader.Get()) container->SetActive(shown);
}

void MenusManager::SetSectionsVisibility(bool shown) {
  if (engine::Object* container = m_ContainerSections.Get()) container->SetActive(shown);
}

// Looks the text up and joins the path for ready-made texts, so both kinds of refusal reach the
// banner in one place.
void MenusManager::ShowRefusal(const std::string& textId, float seconds) {
  ShowRefusalText(GameUtils::GetTranslation(textId), seconds);
}

// Without a banner in the scene the message is dropped silently.
void MenusManager::ShowRefusalText(const std::string& text, float seconds) {
  if (ui::InvalidActionMessageHandler* banner = m_InvalidActionMessage.Get()) banner->ShowMessage(text, seconds);
}

// Goes through all the buttons the header has registered. An entry whose handler or button is gone
// is skipped, so the others still change.
void MenusManager::SetHeaderButtonsInteractable(bool interactable) {
  const MainMenuHeaderManager* header = m_HeaderManager.Get();
  if (header == nullptr) return;
  for (const auto& [kind, handler] : header->m_Buttons) {
    const ui::MenuHeaderButtonHandler* button = handler.Get();
    if (engine::Button* control = button != nullptr ? button->m_Button.Get() : nullptr)
      control->SetInteractable(interactable);
  }
}

// A header that is not loaded counts as a closed panel.
bool MenusManager::IsOptionsPanelOpen() const {
  const MainMenuHeaderManager* header = m_HeaderManager.Get();
  return header != nullptr && header->IsOptionsShown();
}

void MenusManager::ToggleOptionsPanel() {
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->ToggleSettings();
}

void MenusManager::CloseOptionsPanel() {
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->CloseMenusOptions();
}

void MenusManager::RefreshHeader() {
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->RefreshAll(nullptr);
}

// The shell's share of showing the battle pass is only to put the header back to its main menu
// form.
void MenusManager::AfterBattlepassShown() {
  if (MainMenuHeaderManager* header = m_HeaderManager.Get()) header->ReturnToMainMenu();
}

// ---- 3D heroes ----

engine::Task MenusManager::SpawnHeroes() { return m_Visors.SpawnHeroes(); }
void MenusManager::ReloadHeroes(bool tournamentTeam) { m_Visors.ReloadHeroes(tournamentTeam); }
void MenusManager::ChangeHero(int index, const std::string& heroId) { m_Visors.ChangeHero(index, heroId); }
void MenusManager::Handle3DHeroesVisualization(bool forceHide, bool forceShow) {
  m_Visors.Handle3DHeroesVisualization(forceHide, forceShow);
}
// The answer can be null, so callers test it, as PedestalObject does.
CharacterVisorHandler* MenusManager::GetCharacterVisors(int index) const { return m_Visors.GetCharacterVisors(index); }
void MenusManager::LockAllBasesVisuals(bool lock, const CharacterVisorHandler* except) {
  m_Visors.LockAllBasesVisuals(lock, except);
}
void MenusManager::SwapHeroVisors(int first, int second, const std::string& editedHeroId) {
  m_Visors.SwapHeroVisors(first, second, editedHeroId);
}
void MenusManager::ResetHeroVisorHovers() { m_Visors.ResetHeroVisorHovers(); }
void MenusManager::ReloadHero(const std::string& heroDefId, const std::string& variantId) {
  m_Visors.ReloadHero(heroDefId, variantId);
}
// The after-load task writes this list into its "loaded" journal line.
std::vector<std::string> MenusManager::VisorVariantIds() const { return m_Visors.VisorVariantIds(); }

// ---- hero views and cutscenes ----

engine::Task MenusManager::LoadHeroScene(const HeroDef& hero) { return m_Views.LoadHeroScene(hero); }
engine::Task MenusManager::PrepareAndPlayCharacterCollectionCutscene(const HeroDef& hero) {
  return m_Views.PrepareAndPlayCharacterCollectionCutscene(hero);
}
// Awaited by the loading part once for each queued unlock, so one cutscene ends before the next
// begins.
engine::Task MenusManager::PlayHeroUnlockedCutscene(const HeroDef& hero) {
  return m_Cutscenes.PlayHeroUnlockedCutscene(hero);
}
// The three starters below differ only in their flags: a reward's skin is unlock without fromShop,
// a skin bought in the shop is both, and a preview is fromShop without unlock. This is the one
// that takes a completion, moved along and not copied.
void MenusManager::StartSkinUnlockedCutscene(const HeroVariantDef& skin, std::function<void()> completion) {
  engine::StartTask(*this, PrepareAndPlayShopPreviewCutscene(skin, true, false, std::move(completion)));
}
// There is nothing to run at the end, so an empty function is passed. Calling an empty
// std::function throws, so whoever receives it has to test it first.
void MenusManager::StartShopSkinUnlockedCutscene(const HeroVariantDef& skin) {
  engine::StartTask(*this, PrepareAndPlayShopPreviewCutscene(skin, true, true, {}));
}
void MenusManager::StartShopPreviewCutscene(const HeroVariantDef& skin) {
  engine::StartTask(*this, PrepareAndPlayShopPreviewCutscene(skin, false, true, {}));
}
// The shared path of the three starters. The skin is handed on by reference while the task can
// outlast the call, so it should be a definition that lives on, not a temporary.
engine::Task MenusManager::PrepareAndPlayShopPreviewCutscene(const HeroVariantDef& skin, bool unlock, bool fromShop,
                                                             std::function<void()> completion) {
  return m_Cutscenes.PrepareAndPlayShopPreviewCutscene(skin, unlock, fromShop, std::move(completion));
}
HeroTimelineLinks* MenusManager::HeroTimelineController() const { return m_Views.HeroTimelineController(); }
engine::Task MenusManager::ChangeCharacterDetailsPopupModel(const HeroVariantDef& variant) {
  return m_Views.ChangeCharacterDetailsPopupModel(variant);
}
void MenusManager::Set3DHeroDetailsVisibility(bool shown) { m_Views.Set3DHeroDetailsVisibility(shown); }
void MenusManager::Show3DArena(bool shown) { m_Views.Show3DArena(shown); }
// Closing the skin previewer runs this as well, through AfterClosingSkinPreviewer.
void MenusManager::AfterClosingCharacterDetailsCaller() { m_Views.AfterClosingCharacterDetailsCaller(); }
void MenusManager::PlayHeroMintAnimation() { m_Views.PlayHeroMintAnimation(); }
void MenusManager::PlayMintingAnimation(bool minted) { m_Views.PlayMintingAnimation(minted); }
void MenusManager::PlayHeroUpgradeAnimation() { m_Views.PlayHeroUpgradeAnimation(); }
void MenusManager::EnableDetailsRotator() { m_Views.EnableDetailsRotator(); }
std::string MenusManager::DetailsModelVariantId() const { return m_Views.DetailsModelVariantId(); }

// The hero is resolved here, before the task starts, so a skill without one starts no task.
void MenusManager::GoToSkill(const SkillInstance& skill) {
  const HeroDef* hero = skill.m_SkillDef != nullptr ? skill.m_SkillDef->m_ParentHero.Get() : nullptr;
  if (hero == nullptr) return;
  engine::StartTask(*this, GoToSkillTask(hero));
}
engine::Task MenusManager::GoToSkillTask(const HeroDef* hero) { return m_Views.GoToSkillTask(hero); }

// ---- what the layers below ask ----

int MenusManager::GetLastArena() const { return HomeHandler::LastArenaIndex(GetEngine()); }

// Null in two cases: no home screen, or a home screen whose button is not there.
engine::Object* MenusManager::ProgressionButton() const {
  const HomeHandler* home = m_HomeManager.Get();
  return home != nullptr ? home->m_ProgressionButton.Get() : nullptr;
}

// Answers the header as the interface the lower layers know. The conversion needs the full type of
// MainMenuHeaderManager, which the header file only declares, so the body stands here.
MainMenuHeader* MenusManager::HeaderManager() const { return m_HeaderManager.Get(); }
bool MenusManager::IsHomeSection() const { return m_Navigator.IsHomeSection(); }

// A scene without the tutorial component counts as not running one. The after-load task holds back
// its daily popups while this is true, and GoToSkillTask does nothing.
bool MenusManager::IsTutorialRunning() const {
  const TutorialMenusManager* tutorial = m_TutorialManager.Get();
  return tutorial != nullptr && tutorial->TutorialInProgress();
}

void MenusManager::ProgressTutorial() {
  if (TutorialMenusManager* tutorial = m_TutorialManager.Get()) tutorial->ProgressTutorial();
}

// Runs a task for callers that only know the shell's interface. The task is started on the shell
// and moved into it, so the caller keeps nothing to await.
void MenusManager::RunTask(engine::Task task) { engine::StartTask(*this, std::move(task)); }

engine::Object* MenusManager::DetailsModelContainer() const { return m_3DHeroDetailsContainer.Get(); }
engine::VirtualCamera* MenusManager::ShopItemCamera() const { return m_CameraShopItem.Get(); }
engine::VirtualCamera* MenusManager::ShopChestCamera() const { return m_CameraShopChest.Get(); }
engine::Object* MenusManager::ItemRarityEffects() const { return m_3DItemRarityVFX.Get(); }

// The cast to an unsigned index lets one comparison cover both ends: a negative value wraps to a
// huge number and fails the test just as one past the last section does. Null also means that the
// section has no screen at present.
SectionScreen* MenusManager::SectionScreenOf(SECTIONS section) const {
  const auto index = static_cast<std::size_t>(section);
  return index < m_SectionScreens.size() ? m_SectionScreens[index].Get() : nullptr;
}

// The container holds other children ahead of the model, so the count is checked before the child
// is taken. With the model in third place, at index 2, two children give null and three give the
// last of them. Code that adds or reorders children there has to keep the model's place.
engine::Object* MenusManager::DetailsHeroModel() const {
  engine::Object* container = m_3DHeroDetailsContainer.Get();
  return container != nullptr && container->ChildCount() > kDetailsModelIndex ? &container->Child(kDetailsModelIndex)
                                                                              : nullptr;
}

engine::VirtualCamera* MenusManager::CharacterDetailsCamera() const { return m_CameraCharacterDetails.Get(); }

fight::PowerCard3DHandler* MenusManager::ItemCard3D() const { return m_3DPowerCardHandler.Get(); }

MainMenuHeaderManager* MenusManager::HeaderBar() const { return m_HeaderManager.Get(); }
HomeHandler* MenusManager::HomeScreen() const { return m_HomeManager.Get(); }
// The same handle as HomeScreen, seen through a narrower interface; HomePlayTutorial and
// MenusTutorial share theirs in the same way.
HomeScreenLinks* MenusManager::HomeButtons() const { return m_HomeManager.Get(); }
// The screens are stored by their common type, so the cast asks whether this one also offers the
// guild's links. It gives null for an empty slot and for a screen of another type. The index is
// not tested, so GUILD has to stay below kSectionCount.
GuildScreenLinks* MenusManager::GuildScreen() const {
  return dynamic_cast<GuildScreenLinks*>(m_SectionScreens[static_cast<std::size_t>(SECTIONS::GUILD)].Get());
}
TeamSelectionLinks* MenusManager::TeamSelection() const { return m_CharacterSelectionManager.Get(); }
HomePlayTutorialLinks* MenusManager::HomePlayTutorial() const { return m_TutorialManager.Get(); }
CollectionScreenLinks* MenusManager::CollectionScreen() const { return m_CollectionManager.Get(); }
TutorialMenusManager* MenusManager::MenusTutorial() const { return m_TutorialManager.Get(); }

// Takes the pedestal from GetCharacterVisors and passes its null on, so an index past the last
// pedestal is answered with null.
engine::Object* MenusManager::PedestalObject(int index) const {
  CharacterVisorHandler* visor = GetCharacterVisors(index);
  return visor != nullptr ? &visor->GetObject() : nullptr;
}

}  // namespace menus
