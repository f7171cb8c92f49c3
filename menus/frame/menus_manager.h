// `MenusManager`: the menu shell, the one component of the menus scene that
// owns the sections (home, collection, store …). It holds the shell's
// handles and the state other rooms read, answers the menus' slots of the
// layers below and its own links (`MenusShellLinks`), and hands each piece
// of work to the part of its concern: the sections' loading
// (`SectionLoader`), their switch and back action (`SectionNavigator`),
// their openers (`SectionOpeners`), the set-up after the scene loads and
// the header's refreshes (`MenusLoading`), the team on its pedestals
// (`HeroVisors`), the hero views (`HeroViews`) and the cutscenes
// (`HeroCutscenes`). It finds what its parts use once, as it is created,
// and hands each part its share (`MenusShellServices`).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/slots/menus_navigation.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/modes/menus_links.h"
#include "menus/frame/hero_cutscenes.h"
#include "menus/frame/hero_views.h"
#include "menus/frame/hero_visors.h"
#include "menus/frame/menus_loading.h"
#include "menus/frame/section_loader.h"
#include "menus/frame/section_navigator.h"
#include "menus/frame/section_openers.h"
#include "menus/links/battle_pass_screen_links.h"
#include "menus/links/battle_pass_shell_links.h"
#include "menus/links/collection_screen_links.h"
#include "menus/links/details_view_links.h"
#include "menus/links/hero_cutscene_links.h"
#include "menus/links/hero_details_links.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/leaderboard_links.h"
#include "menus/links/menus_refresh_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/play_mode.h"
#include "menus/links/sections.h"
#include "menus/links/shop_shell_links.h"
#include "menus/links/team_selection_links.h"
#include "shell/scenes/menus_scene.h"
#include "ui/kit/refs.h"
#include "ui/popups/popup_slots.h"

class HeroDef;
class HeroVariantDef;
namespace fight {
class PowerCard3DHandler;
}  // namespace fight

namespace engine {
class Engine;
class Object;
class ParticleSystem;
class VirtualCamera;
}  // namespace engine

class TutorialMenusManager;

namespace ui {
class InvalidActionMessageHandler;
class PersistentUIManager;
}  // namespace ui

class SkillInstance;

namespace menus {

class CharacterVisorHandler;
class EventsHandler;
class HomeHandler;
class MainMenuHeaderManager;
class SectionScreen;

// The handles of `MenusManager` its layout binds, in one value the
// compiler copies.
struct MenusManagerRefs : ui::kit::Refs<MenusManagerRefs> {
  engine::Ref<engine::Object> m_ContainerHeader;
  engine::Ref<engine::Object> m_ContainerSections;
  engine::Ref<engine::Object> m_ContainerSectionsNoHeader;
  engine::Ref<engine::Object> m_ContainerSectionsNoBar;
  engine::Ref<engine::Object> m_Canvas;
  engine::Ref<engine::Object> m_Container3DView;
  engine::Ref<engine::Object> m_3DHeroesContainer;
  std::vector<engine::Ref<CharacterVisorHandler>> m_CharacterVisorHandlers;
  engine::Ref<ui::InvalidActionMessageHandler> m_InvalidActionMessage;
  // The menus tutorial, a component of the same scene.
  engine::Ref<TutorialMenusManager> m_TutorialManager;
  // The hero details' 3D hero: the model of the shown variant is its
  // third child (two stand-ins for the details' lights come first).
  engine::Ref<engine::Object> m_3DHeroDetailsContainer;
  // The arena view behind the home screen and the parent of its model.
  engine::Ref<engine::Object> m_3DArenaContainer;
  engine::Ref<engine::Object> m_3DArenaRotator;
  // The shop's purchase section: the parent of its rarity effect and the
  // cameras that frame its item (priority 20 while shown, else 0).
  engine::Ref<engine::Object> m_3DItemRarityVFX;
  engine::Ref<engine::VirtualCamera> m_CameraShopItem;
  engine::Ref<engine::VirtualCamera> m_CameraShopChest;

  // The item details' 3D card, in its container (shown on desktops only);
  // the card hides until the details show a power.
  engine::Ref<engine::Object> m_3DItemCardContainer;
  engine::Ref<fight::PowerCard3DHandler> m_3DPowerCardHandler;

  // The battle-to-master section's camera: priority 20 while it shows.
  engine::Ref<engine::VirtualCamera> m_CameraBattleToMaster;

  // The camera on the team and the hero details' spot: the team selection
  // raises it above the menus' other cameras, also when the hero details
  // close back into it; the hero scene's cameras rank above it.
  engine::Ref<engine::VirtualCamera> m_CameraCharacterDetails;
};

// What the shell knows and shows, which its parts change and other rooms
// read: the scene's content its builder sets, the sections and their
// screens, the hero views' state. A value the compiler copies.
struct MenusShellState {
  // ---- the scene's content, set by its builder ----
  SectionList m_EditorSectionConfig;
  std::string m_PrefabDesktopHeader;
  std::string m_PrefabMobileHeader;
  // The hero details' effects of a level-up and of a mint.
  engine::Ref<engine::ParticleSystem> m_UpgradeHeroParticleSystem;
  engine::Ref<engine::ParticleSystem> m_MintHeroParticleSystem;

  // ---- the hero views ----
  // The hero the 3D views frame (the hero details', the cutscenes'); null
  // while none.
  const HeroDef* m_3DHeroDisplayed = nullptr;
  // A skin cutscene runs, from its start to its popup's close.
  bool m_PlayingHeroUnlockedCutscene = false;
  // The skin-unlocked popup of the running skin cutscene.
  Slot<HeroUnlockedPopupLinks> m_CharacterUnlockedPopup;
  // The hero details popup, once shown the first time (it empties when the
  // popup goes).
  Slot<HeroDetailsLinks> m_CharacterDetailsManager;
  bool m_CharacterBackgroundLoaded = false;

  // ---- the sections ----
  SECTIONS m_CurrentSection = SECTIONS::UNDEFINED;
  SECTIONS m_PreviousSection = SECTIONS::UNDEFINED;
  engine::Ref<engine::Object> m_CurrentSubsectionGO;
  bool m_IsLoaded = false;
  // Raised at the end of the set-up task, before the after-load task ends.
  engine::Event<> OnMenusLoaded;

  // The section objects and their screens, by section.
  std::array<engine::Ref<engine::Object>, kSectionCount> m_SectionObjects;
  std::array<engine::Ref<SectionScreen>, kSectionCount> m_SectionScreens;
  engine::Ref<HomeHandler> m_HomeManager;
  // The team selection, on the CHARACTER_SELECTION section (its screen
  // fills the slot once the sections stand; it empties when it goes).
  Slot<TeamSelectionLinks> m_CharacterSelectionManager;
  // The collection, on the COLLECTION section, likewise.
  Slot<CollectionScreenLinks> m_CollectionManager;
  engine::Ref<EventsHandler> m_EventsManager;
  // The PROFILE section's screen while the section is loaded.
  Slot<ProfileSection> m_ProfileManager;
  engine::Ref<MainMenuHeaderManager> m_HeaderManager;
  // The battle pass screen (the BATTLEPASS popup) while it is set up.
  Slot<BattlePassScreenLinks> m_BattlepassManager;
  // The leaderboard on the BATTLE_TO_MASTER section.
  Slot<LeaderboardLinks> m_BattleToMasterManager;
};

// What the shell and its parts use of the rest of the game, each part its
// own share: found once as the shell is created (`FindSeats`), and
// answered on each use, as the persistent root's managers may go before
// the menus.
struct MenusShellServices {
  SectionLoaderServices m_Loader;
  SectionNavigatorServices m_Navigator;
  SectionOpenersServices m_Openers;
  MenusLoadingServices m_Loading;
  HeroVisorsServices m_Visors;
  HeroViewsServices m_Views;
  HeroCutscenesServices m_Cutscenes;
  // The persistent canvas, shown again once the menus are gone.
  ui::kit::Source<ui::PersistentUIManager> m_PersistentUi;
};

class MenusManager : public engine::Component,
                     public MenusNavigation,
                     public ui::MenusUiSlot,
                     public shell::MenusScene,
                     public fight::ModeSections,
                     public MenusShellLinks,
                     public DetailsViewLinks,
                     public ShopShellLinks,
                     public MenusRefreshLinks,
                     public BattlePassShellLinks,
                     public HeroShellLinks,
                     public MenusManagerRefs,
                     public MenusShellState {
 public:
  static constexpr int kBattleToMasterCameraPriority = SectionOpeners::kBattleToMasterCameraPriority;
  static constexpr int kCharacterDetailsCameraPriority = HeroViews::kCharacterDetailsCameraPriority;

  MenusManager() = default;
  // The parts of a copy work on the copy, afresh (their initialisers
  // below): the shell is copied as a template, before its set-up.
  MenusManager(const MenusManager& other);

  // The shell of the engine's loaded menus scene; null while none.
  static MenusManager* Instance(engine::Engine& engine);
  static MenusManager* Current();

  void OnCreate() override;
  void OnDestroyed() override;

  // ---- set-up and switching ----
  engine::Task Setup() override;
  bool IsLoaded() const override { return m_IsLoaded; }
  engine::Event<>& LoadedEvent() override { return OnMenusLoaded; }
  SECTIONS CurrentSection() const override { return m_CurrentSection; }
  void SetCurrentSection(SECTIONS section) override;
  void ShowMenusHeader();
  // Opens `section` as its registration says (its opener, else its load,
  // switch and set-up).
  void SetSection(SECTIONS section);
  void DestroyOnDemandSection(int section) override;
  void UnloadMenusAssets() override;
  engine::Object* GetContainerToInstantiate(const SectionConfig& config) const;
  // The configuration of a section; null when the configuration lacks it.
  const SectionConfig* ConfigOf(SECTIONS section) const;
  // The loaded on-demand sections.
  bool IsOnDemandLoaded(SECTIONS section) const;
  // Loads an on-demand section once; the openers wait for it.
  engine::Task LoadOnDemandSectionTask(SECTIONS section);

  // ---- openers ----
  void SetHomeSection(bool firstEntry) override;
  void SetCollectionSection() override;
  void SetStoreSection(int tab) override;
  void SetStoreSection(ShopTab tab) override;
  void SetStore();
  void SetRuneStore() override;
  void SetECStore() override;
  void SetHeroesStore() override;
  engine::Task SetEventsSection() override;
  void SetGuildSection() override;
  engine::Task SetRaidEntrySection() override;
  // The training grounds over the home section, as its open sub-view;
  // nothing while another section shows.
  void OpenTrainingGrounds() override;
  void SetCharacterSelectionSection(PlayMode mode) override;
  // The raid entry's fight button: the play mode as its number.
  void SetCharacterSelectionSection(int playMode) override;
  // The hero details of `hero`: its selected skin, or its default one when
  // the player lacks it.
  void SetCharacterDetailsSection(const HeroDef& hero, bool eventMode) override;
  void SetProfileSection() override;
  engine::Task SetProfileSectionTask();
  void SetProgressionSection() override;
  void SetBattlepassSection() override;
  // The battle pass's leaderboard with the first-place skin `skinId` (""
  // for none). The battle pass screen, a popup above the sections, closes
  // meanwhile; the back action opens it again.
  void SetBattleToMasterSection(const std::string& skinId) override;
  void LeaveBattleToMasterSection() override;
  void SetChestSection() override;
  void OnGoBack() override;
  void LeaveBattlePassSection() override;

  // ---- refreshes and header ----
  void RefreshUserdata(bool name, bool profile, bool currencies, bool treasureRoom, bool toDo) override;
  void UpdateCurrencies() override;
  void UpdateToDoFlags() override;
  void UpdateNumberAvatarsToClaim() override;
  void SetHeaderVisibility(bool shown) override;
  void SetSectionsVisibility(bool shown) override;
  // Shows `textId`'s translation on the banner, for 2.5 seconds unless
  // told otherwise.
  void ShowRefusal(const std::string& textId, float seconds = kMessageSeconds) override;
  // The same with a text already translated (and filled in).
  void ShowRefusalText(const std::string& text, float seconds = kMessageSeconds) override;

  // ---- 3D heroes ----
  engine::Task SpawnHeroes();
  void ReloadHeroes(bool tournamentTeam) override;
  void ChangeHero(int index, const std::string& heroId) override;
  void Handle3DHeroesVisualization(bool forceHide, bool forceShow) override;
  // The pedestal of team place `index`; null past the last.
  CharacterVisorHandler* GetCharacterVisors(int index) const override;
  // Every pedestal's visuals locked (or unlocked) and set to the lock's
  // value, except `except`; the team selection's pedestal surfaces lose
  // their selection.
  void LockAllBasesVisuals(bool lock, const CharacterVisorHandler* except) override;
  // Pedestals `first` and `second` exchange their heroes and reload them;
  // the one showing `editedHeroId` stays lit and locked, the other goes out.
  void SwapHeroVisors(int first, int second, const std::string& editedHeroId) override;
  // Every pedestal's visuals off and unlocked, no surface selected.
  void ResetHeroVisorHovers() override;
  // The first pedestal showing `heroDefId` loads its model again: the
  // skin `variantId`, or with "" the player's selected skin.
  void ReloadHero(const std::string& heroDefId, const std::string& variantId) override;
  // The variant ids on the pedestals, "-" for an empty one.
  std::vector<std::string> VisorVariantIds() const;

  // ---- hero views and cutscenes ----
  // The hero details' 3D view and the hero cutscenes.
  engine::Task LoadHeroScene(const HeroDef& hero);
  // Ends once the collection cutscene plays; its end (or the details
  // leaving their cutscene state, which stops it) ends the details'
  // cutscene.
  engine::Task PrepareAndPlayCharacterCollectionCutscene(const HeroDef& hero) override;
  // The unlock cutscene of `hero`: the menus hide, the hero's timeline
  // plays and opens the hero-unlocked popup; once it may be skipped, a
  // primary press closes the popup and the menus come back.
  engine::Task PlayHeroUnlockedCutscene(const HeroDef& hero);
  // The skin-unlocked cutscene of `skin` (a reward's; the shop's with
  // `fromShop`): the menus hide behind the loading screen, the hero scene
  // plays the skin's timeline, then the skin-unlocked popup shows until a
  // primary press or Escape closes it; `completion` runs last.
  void StartSkinUnlockedCutscene(const HeroVariantDef& skin, std::function<void()> completion) override;
  void StartShopSkinUnlockedCutscene(const HeroVariantDef& skin) override;
  // The shop's preview of `skin`: its timeline plays under the skin preview
  // popup, which takes the hero over once the timeline may be skipped and
  // stays until the player closes it.
  void StartShopPreviewCutscene(const HeroVariantDef& skin) override;
  // Both skin cutscenes: `unlock` for the skin-unlocked one, else the
  // preview; `fromShop` tells the skin-unlocked popup where it came from.
  engine::Task PrepareAndPlayShopPreviewCutscene(const HeroVariantDef& skin, bool unlock, bool fromShop,
                                                 std::function<void()> completion);
  // The hero scene's cutscene controller; null while no hero scene is loaded.
  HeroTimelineLinks* HeroTimelineController() const;
  engine::Task ChangeCharacterDetailsPopupModel(const HeroVariantDef& variant) override;
  void Set3DHeroDetailsVisibility(bool shown) override;
  void Show3DArena(bool shown) override;
  void AfterClosingCharacterDetailsCaller() override;
  void AfterClosingSkinPreviewer() override { AfterClosingCharacterDetailsCaller(); }
  // The details' hero plays its mint: the "Minted" flag of its animator,
  // the mint effect and sound; the hero may be turned again.
  void PlayHeroMintAnimation();
  // Sets or clears the details' hero's "Minted" flag.
  void PlayMintingAnimation(bool minted) override;
  // The details' hero celebrates a level gained: its effect and sound,
  // and the hero may be turned again.
  void PlayHeroUpgradeAnimation() override;
  // The hero details' hero may be turned again.
  void EnableDetailsRotator();
  // The variant id of the hero details' model; "" while none.
  std::string DetailsModelVariantId() const;

  // ---- what the layers below ask ----
  int GetCurrentSection() const override { return static_cast<int>(m_CurrentSection); }
  int GetLastArena() const override;
  engine::Object* Canvas() const override { return m_Canvas.Get(); }
  engine::Object* ProgressionButton() const override;
  MainMenuHeader* HeaderManager() const override;
  ProfileSection* ProfileManager() const override { return m_ProfileManager.Get(); }
  // The home screen with no sub-view over it: the back key closes an open
  // one (the training grounds) rather than the home's options panel.
  bool IsHomeSection() const override;
  void GoBack() override { OnGoBack(); }
  bool IsOptionsPanelOpen() const override;
  void ToggleOptionsPanel() override;
  void CloseOptionsPanel() override;
  bool IsTutorialRunning() const override;
  // The hero details of the card's hero opened on their skill book, under
  // the loading screen; nothing while the menus tutorial runs.
  void GoToSkill(const SkillInstance& skill) override;
  engine::Task GoToSkillTask(const HeroDef* hero);
  // The menus tutorial one step further while it runs.
  void ProgressTutorial() override;
  void SetHeaderButtonsInteractable(bool interactable) override;
  void RunTask(engine::Task task) override;
  void Refresh3DHero(bool forceHide, bool forceShow) override { Handle3DHeroesVisualization(forceHide, forceShow); }
  void RefreshHeader() override;
  void AfterBattlepassShown() override;
  MainMenuHeaderManager* HeaderBar() const override;
  HomeHandler* HomeScreen() const override;
  HomeScreenLinks* HomeButtons() const override;
  GuildScreenLinks* GuildScreen() const override;
  TeamSelectionLinks* TeamSelection() const override;
  HomePlayTutorialLinks* HomePlayTutorial() const override;
  CollectionScreenLinks* CollectionScreen() const override;
  engine::Object* PedestalObject(int index) const override;
  TutorialMenusManager* MenusTutorial() const override;
  // The hero details' view, the shop's cameras and rarity effects' place.
  engine::Object* DetailsModelContainer() const override;
  const HeroDef* DisplayedHero() const override { return m_3DHeroDisplayed; }
  void SetDisplayedHero(const HeroDef* hero) override { m_3DHeroDisplayed = hero; }
  engine::VirtualCamera* ShopItemCamera() const override;
  engine::VirtualCamera* ShopChestCamera() const override;
  engine::Object* ItemRarityEffects() const override;
  // What the hero screens ask (HeroShellLinks).
  HeroDetailsLinks* HeroDetails() const override { return m_CharacterDetailsManager.Get(); }
  SectionScreen* SectionScreenOf(SECTIONS section) const override;
  bool CharacterBackgroundLoaded() const override { return m_CharacterBackgroundLoaded; }
  const HeroDef* HeroDisplayed() const override { return m_3DHeroDisplayed; }
  engine::Object* DetailsHeroModel() const override;
  engine::VirtualCamera* CharacterDetailsCamera() const override;
  fight::PowerCard3DHandler* ItemCard3D() const override;
  Slot<BattlePassScreenLinks>& BattlePassScreenSeat() override { return m_BattlepassManager; }
  bool IsShowingProgression() const override { return m_CurrentSection == SECTIONS::PROGRESSION; }
  // The season number needs nothing of the menus: their screens read the
  // season from the server data when they open.
  void SetSeason(std::int32_t /*seasonNumber*/) override {}

 private:
  // The shell's one look at the engine (`menus_manager_seats.cpp`): finds
  // what its parts use and fills the engine's seats and slots it answers;
  // the other empties its seat.
  void FindSeats();
  void LeaveSeats();

  MenusShellServices m_Services;
  SectionLoader m_Loader{*this, m_Services.m_Loader};
  SectionNavigator m_Navigator{*this, m_Services.m_Navigator};
  SectionOpeners m_Openers{*this, m_Navigator, m_Services.m_Openers};
  MenusLoading m_Loading{*this, m_Loader, m_Navigator, m_Services.m_Loading};
  HeroVisors m_Visors{*this, m_Services.m_Visors};
  HeroViews m_Views{*this, m_Services.m_Views};
  HeroCutscenes m_Cutscenes{*this, m_Views, m_Services.m_Cutscenes};
};

}  // namespace menus
