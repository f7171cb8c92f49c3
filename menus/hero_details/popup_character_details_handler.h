// `PopupCharacterDetailsHandler`: the hero details screen of the menus: one
// hero of the collection with its name, level, rarity and edition, its
// equipped skill cards and ultimate, its stats, its skins by where they come
// from with the mint button and collectible number, its lore and tracked
// statistics. Edits (skin, skills, perks) gather in the player's pending
// selection and leave in one request when the player goes back; each back
// action closes one inner panel first.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/skill_instance.h"
#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/hero_details/button_level_up_hero_handler.h"
#include "menus/hero_details/hero_details_tile_services.h"
#include "menus/hero_details/recommended_build.h"
#include "menus/links/hero_details_links.h"
#include "menus/perks/panel_perks_layout.h"
#include "menus/tutorials/menus_tutorial_screens.h"
#include "model/player/hero_id.h"
#include "sim/records/character_stats.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

class Authentication;
class HeroDef;
class HeroVariantDef;
class PerkDef;
class SkillDef;
namespace fight {
class TutorialHighlightComponentHandler;
}  // namespace fight

namespace engine {
class Button;
class Image;
class Label;
class Object;
class RectNode;
class VirtualCamera;
}  // namespace engine

namespace ui {
class InvalidActionMessageHandler;
class PopupsManager;
}  // namespace ui

namespace net {
class ServerDataManager;
}

namespace fight {
class SkillVisualsHandler;
}  // namespace fight

namespace Model {
class PlayerData;
class TournamentPlayer;
}  // namespace Model

namespace menus {

class ButtonLevelUpHeroHandler;
class ContainerCharacterRotator;
class HeroShellLinks;
class MenusManager;
class MenusShellLinks;
class PanelHeroLevelUpHandler;
class PanelPerksHandler;
class PanelTrackingHandler;
class PerksVisorHandler;
class PopupSkillbookHandler;
class SkillSelectorSlot;
class SkinCopySlot;
class SkinSelectorSlot;
class SkinCarousel;
class StatsVisorHandler;

// What the hero details layout sets, in one value: the handler's copy (a
// template's instance) copies every one of them.
struct CharacterDetailsRefs : ui::kit::Refs<CharacterDetailsRefs> {
  engine::Ref<engine::Label> m_HeaderTitle;
  engine::Ref<engine::Label> m_TextLevel;
  engine::Ref<engine::Object> m_SkinSelectorSlotPrefab;
  engine::Ref<engine::Object> m_MarketplaceSelectorSlotPrefab;
  engine::Ref<engine::Button> m_ButtonMint;
  engine::Ref<engine::Label> m_ButtonMintText;
  engine::Ref<engine::Object> m_ButtonMintLoading;
  engine::Ref<engine::Object> m_ButtonTracking;
  engine::Ref<engine::Object> m_ButtonMySpells;
  engine::Ref<engine::Object> m_ButtonInfo;
  std::vector<engine::Ref<SkillSelectorSlot>> m_SkillSelectorSlots;
  engine::Ref<engine::Object> m_OwnedContainerSkinSlots;
  engine::Ref<engine::Object> m_UnlockedContainerSkinSlots;
  engine::Ref<engine::Object> m_LockedContainerSkinSlots;
  engine::Ref<engine::Label> m_TextRarity;
  engine::Ref<engine::Label> m_TextEdition;
  engine::Ref<engine::Image> m_ImageEdition;
  engine::Ref<engine::Object> m_ContainerCollectibleId;
  engine::Ref<engine::Label> m_TextCollectibleId;
  engine::Ref<engine::Object> m_ContainerHeroPanel;
  engine::Ref<engine::Object> m_ContainerSkinsPanel;
  engine::Ref<engine::Object> m_ContainerSkins;
  engine::Ref<engine::Object> m_ContainerLorePanel;
  engine::Ref<engine::Object> m_ContainerPanelHeroInfo;
  engine::Ref<engine::Object> m_ContainerLeft;
  engine::Ref<engine::Object> m_ContainerRight;
  // The drag surface that turns the 3D hero; off while a cutscene plays.
  engine::Ref<ContainerCharacterRotator> m_ContainerCharacterRotator;
  engine::Ref<PerksVisorHandler> m_PerksVisor;
  engine::Ref<fight::SkillVisualsHandler> m_UltimateCard;
  engine::Ref<PanelPerksHandler> m_PanelPerks;
  engine::Ref<PanelTrackingHandler> m_PanelTracking;
  engine::Ref<PanelHeroLevelUpHandler> m_PanelHeroLevelUp;
  engine::Ref<ButtonLevelUpHeroHandler> m_ButtonLevelUpHeroHandler;
  engine::Ref<engine::Object> m_TutorialPopup;
  // The close control.
  engine::Ref<engine::Object> m_EscButton;
  engine::Ref<engine::Object> m_ContainerHeaderButtons;
  engine::Ref<StatsVisorHandler> m_StatsVisor;
  engine::Ref<engine::Object> m_ButtonShop;
  engine::Ref<engine::Object> m_ButtonMarketplace;
  engine::Ref<engine::Label> m_ButtonShopText;
  engine::Ref<engine::Label> m_TextLoreHeroName;
  engine::Ref<engine::Label> m_TextVariantHeroName;
  engine::Ref<engine::Label> m_TextLoreQuote;
  engine::Ref<engine::Label> m_TextLoreFull;
  RecommendedBuildTuning m_BuildTuning;
  // The skins' cards under the rows, rebuilt with the tiles.
  engine::Ref<SkinCarousel> m_SkinCarousel;
  // The hero details tour's parts: the drag path over the skins, the
  // message panels, the parts it lifts above its dimming, the
  // click-to-continue hint, the deck and perk editing buttons and the skill
  // book's panel.
  engine::Ref<engine::Object> TransformHeroDragOrigin;
  engine::Ref<engine::Object> TransformHeroDragEnd;
  engine::Ref<ui::InvalidActionMessageHandler> m_CenterTutorialMessage;
  engine::Ref<ui::InvalidActionMessageHandler> m_SkillbookTutorialMessage;
  engine::Ref<ui::InvalidActionMessageHandler> m_PerkTutorialMessage;
  engine::Ref<ui::InvalidActionMessageHandler> m_PerkPanelTutorialMessage;
  engine::Ref<ui::InvalidActionMessageHandler> m_HeroLevelUpPanelTutorialMessage;
  engine::Ref<ui::InvalidActionMessageHandler> m_HeroLevelUpTutorialMessage;
  engine::Ref<fight::TutorialHighlightComponentHandler> m_HeroesScroll;
  engine::Ref<fight::TutorialHighlightComponentHandler> m_DeckContainer;
  engine::Ref<fight::TutorialHighlightComponentHandler> m_PerkContainer;
  engine::Ref<engine::Object> m_ContainerClickToContinue;
  engine::Ref<engine::RectNode> m_EditDeckButton;
  engine::Ref<engine::RectNode> m_EditPerkButton;
  engine::Ref<engine::Object> m_ContainerSkillbookPanel;
  engine::Ref<PopupSkillbookHandler> m_PopupSkillbookHandler;
  // The build shows the web wallet (the marketplace and the mint): the
  // log-in's build switch, copied here so that a build without it can be
  // shown.
  bool m_ShowWebWallet = false;
};

// What the hero details use of the rest of the game, handed in by their
// registrations (`RegisterCollectionPopups`, `RegisterSkillbook`) and on by
// their layout to the perks panel.
struct PopupCharacterDetailsServices : ui::kit::Services<PopupCharacterDetailsServices> {
  // The saving blocker, the error popups, the skill details and the skill
  // book; none once the persistent root is gone (a teardown may take it
  // before the menus).
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The menus shell while the menus are loaded: its tutorial, its banner,
  // its sections and its back action.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The menus shell's face to the hero screens: the details' 3D hero, its
  // cutscene, the pedestals and the header's currencies.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
  // The fight's seat of the hero's perks panel, which the details fill.
  Slot<fight::HeroPerksPanel>* m_PerksPanelSeat = nullptr;
  // The server data: the skins' shop offers and the marketplace's
  // addresses.
  ui::kit::Source<net::ServerDataManager> m_ServerData;
  // The build's authentication: a web3 build sends the player to the
  // marketplace.
  Slot<Authentication>* m_Authentication = nullptr;
  // The session's tournament entry, whose selection the event mode edits;
  // none without one.
  ui::kit::Source<Model::TournamentPlayer> m_TournamentPlayer;
  // What the layout hands on.
  PanelPerksServices m_Perks;
  ButtonLevelUpHeroServices m_LevelUp;
  // The skin and skill tiles'.
  HeroDetailsTileServices m_Tiles;
};

class PopupCharacterDetailsHandler : public ui::PopupHandler,
                                     public fight::HeroPerksPanel,
                                     public HeroDetailsLinks,
                                     public tutorials::CharacterDetailsTutorialView,
                                     public CharacterDetailsRefs,
                                     public PopupCharacterDetailsServices {
 public:
  // The panel the skill book returns to.
  enum class DetailsPanel { HERO, SKINS, SKILLS, LORE };

  // ---- state ----
  engine::Ref<SkillSelectorSlot> m_SelectedSkillSelectorSlot;
  const SkillDef* m_SelectedSkillDef = nullptr;
  bool m_CutsceneInProgress = false;
  bool m_ShowingTutorialPopup = false;
  std::optional<Model::HeroId> m_CurrentHero;
  int m_ShownLevel = 1;
  const HeroVariantDef* m_DisplayedVariant = nullptr;
  const HeroVariantDef* m_PreviousVariant = nullptr;
  std::vector<engine::Ref<SkinSelectorSlot>> m_SkinSelectorSlots;
  std::vector<std::string> m_ListedVariantIds;
  std::vector<engine::Ref<SkinCopySlot>> m_SkinCopySlots;
  // The copy a skin copy tile picked; no operation of the screen reads it.
  std::optional<Model::HeroId> m_CurrentSkinInstance;
  std::optional<Model::HeroId> m_SelectedSkin;
  engine::Ref<engine::VirtualCamera> m_UpgradesCamera;
  bool m_SkillbookIsOpen = false;
  bool m_IsEventMode = false;
  bool m_AllSkillSlotsFilled = true;
  // The hero details tour runs over the popup.
  bool m_HeroTutorialInProgress = false;

  explicit PopupCharacterDetailsHandler(const PopupCharacterDetailsServices& services = {});

  // ---- opened and driven by the menus ----
  engine::Task Setup(const HeroVariantDef* variant, std::optional<Model::HeroId> hero, bool eventMode) override;
  engine::Component& Screen() override { return *this; }
  void FillPerksPanelSlot() override;
  bool CloseCharacterDetails() override;
  std::optional<Model::HeroId> CurrentHero() const override { return m_CurrentHero; }
  void OnCharacterDetailsClose();
  void StartOfCutscene() { m_CutsceneInProgress = true; }
  // Ends the collection cutscene and lets the player turn the hero again.
  void EndOfCutscene() override;
  bool IsCutsceneInProgress() const override { return m_CutsceneInProgress; }
  const HeroVariantDef* GetDisplayedVariant() const override { return m_DisplayedVariant; }
  void EnableRotator() override;
  // The back key and the popups manager's closes ask the menus' back
  // action; the popup closes only once the screen may be left.
  bool ClosePopup(bool byManager, bool runDefault) override;

  // ---- loading and switching ----
  void LoadVariant(const HeroVariantDef* variant, const std::optional<Model::HeroId>& hero);
  void SetDisplayedVariant(const HeroVariantDef* variant, const std::optional<Model::HeroId>& hero);
  void RefreshUI();
  void ReloadPopup();
  void ReloadOnMint(const Model::HeroId& hero);

  // ---- panels ----
  void ShowHero() override;
  void ShowSkins();
  void ShowSkillbook() override;
  void ShowLore();
  void ShowPerksPanel() override;
  void ShowTrackingPanel();
  void ShowUltimatePanel();
  void OnInfoButtonClicked();
  void ShowLevelUpHeroPanel();
  // After a level-up the backend accepted (already in the player data):
  // the panel hides and the hero shows again at its new level.
  void ApplyHeroLevelUp();

  // ---- skills ----
  void SetupSkillSlots() override;
  // The skill book panel set up again for the hero shown, open or not.
  void ReloadSkillbook() override;
  void SelectSkillSelector(SkillSelectorSlot* slot);
  void SetupUltimateCard();
  void OnRecommendRecommendBuildButtonClicked();
  bool IsEquipped(const std::string& id) const;
  bool SkillDefIsEquipped(const std::string& skillDefId) const;
  void SetupStatsVisor(const Raid::CharacterStats* stats) override;
  void SetupPerkSlots();
  // While `perk` is dragged (`on`), the perks panel's equip slots that can
  // take it glow; the others, and every slot once the drag ends, do not.
  void GlowPerkSlots(const PerkDef& perk, bool on) override;
  PanelPerksHandler* PanelPerks() const override;

  // ---- skins, mint and collectible ----
  void SetupSkinSlots();
  void ShowSkinInstances();
  void OnSelectSkinButtonClicked();
  void SetTextButtonShop(const HeroVariantDef* variant, const std::optional<Model::HeroId>& hero, int slotKind);
  void UnselectSkinCopies();
  bool CanMintCurrentHero() const;
  void SetupMintButton();
  void OnMintButtonClicked();
  void SetupCollectible();
  void OnCollectibleIdClicked();
  float GetHeroesScrollRectPosition() const;

  // ---- where to get a skin ----
  void VisitProgression();
  void VisitHeroesShop();
  void VisitHeroesBattlePass();
  void VisitHeroesMarketplace(const std::string& variantId);
  void OpenMarketplace();
  void OnMarketplaceButtonClicked();
  void OnShopButtonClicked();

  // ---- the hero details tour's view of the popup ----
  // While shown, the popup is the view of the menus tutorial's tour.
  void OnEnabled() override;
  void OnDisabled() override;
  void SetHeroTutorialInProgress(bool inProgress) override { m_HeroTutorialInProgress = inProgress; }
  void ShowMessage(MessagePanel panel, const char* textId) override;
  void ShowClickToContinue(bool show) override;
  void Highlight(Part part, bool lifted) override;
  engine::Vec3 HeroDragOrigin() const override;
  engine::Vec3 HeroDragEnd() const override;
  const engine::RectNode* EditDeckButton() const override { return m_EditDeckButton.Get(); }
  const engine::RectNode* EditPerkButton() const override { return m_EditPerkButton.Get(); }
  void SetEditPerkInteractable(bool interactable) override;
  bool IsSkillbookOpen() const override;
  std::vector<std::string> SkillbookEntries() const override;
  engine::Vec3 SkillbookEntryPosition(int index) const override;
  void HighlightSkillbookEntry(int index, bool lifted) override;
  std::string SelectorSlotSkill(int index) const override;
  engine::Vec3 SelectorSlotPosition(int index) const override;
  const engine::RectNode* SkillbookCloseButton() const override;
  bool IsPerkPanelOpen() const override;
  int PerkEntryCount() const override;
  engine::Vec3 PerkEntryPosition(int index) const override;
  engine::Vec3 PerkSlotPosition(int index) const override;
  engine::Task ScrollUpPerks() override;
  int HeroLevel() const override;
  const engine::RectNode* LevelUpButton() const override;
  bool IsLevelUpPanelOpen() const override;
  const engine::RectNode* LevelUpPanelButton() const override;

  // The header term of a hero's name: "HERO/TID_" + the upper-cased
  // `Name` with each " & " as "_" + `suffix`.
  static std::string HeroTerm(const HeroDef& hero, const std::string& suffix);

 private:
  void RegisterCalls();
  bool TutorialRuns() const;
  // The menus tutorial's tour view slot, null without the menus.
  Slot<tutorials::CharacterDetailsTutorialView>* TourSlot() const;
  bool TutorialsDone();
  void ShowButtonsFor(const HeroVariantDef* variant, const std::optional<Model::HeroId>& hero);
  void SetShownLevel(const HeroVariantDef* variant);
  void SetupLore();
  void SetPanelsForUpgrade(bool perks);
  // Points the drag surface at the shown hero and holds it until the
  // cutscene ends.
  void HoldCharacterRotator();
  void SetCameraPriority(int priority);
  bool CloseSidePanel();
  void SaveSelection(std::function<void(BackendResponseCode)> done);
  void DiscardSelection();
  void AfterLeaving();
  engine::Task MintHeroTask(std::string instanceId, Model::HeroId hero);
  void OnMintFailed(BackendResponseCode code);
  std::vector<SkillInstance> CurrentLoadout() const;
  // The where-to-get button's action for the last tile chosen.
  std::function<void()> m_ShopAction;
  std::string m_MarketVariantId;
  bool m_LeaveAccepted = false;
  // A close asked by the popups manager runs the menus' back action; the
  // leave it allows is answered to that close.
  bool m_InManagerClose = false;
  bool m_LeaveRequested = false;
};

// The hero details `shell` holds; null while none.
PopupCharacterDetailsHandler* HeroDetailsOf(const MenusManager& shell);

}  // namespace menus
