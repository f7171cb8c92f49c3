// The hero details' set-up, variant loading, header and names, and panel
// switches.
#include "menus/hero_details/popup_character_details_handler.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "account/session/persistent_auth_manager.h"
#include "content/defs/edition_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/rarity_def.h"
#include "core/scene/scene_helpers.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/render/camera_system.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/frame/menus_manager.h"
#include "menus/hero_details/button_level_up_hero_handler.h"
#include "menus/hero_details/panel_hero_level_up_handler.h"
#include "menus/hero_details/panel_tracking_handler.h"
#include "menus/hero_details/skin_selector_slot.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/perks/panel_perks_handler.h"
#include "menus/perks/perks_visor_handler.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

// Works byte by byte. The lambda takes an unsigned char because toupper is undefined for negative
// values, which a plain char can hold.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string Hex(const engine::Color& colour) {
  const auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  char text[8];
  std::snprintf(text, sizeof(text), "%02X%02X%02X", channel(colour.r), channel(colour.g), channel(colour.b));
  return text;
}

// A name lower-cased with its first character upper-cased.
std::string Capitalised(const std::string& text) {
  // Only the very first character is raised, so "VERY RARE" becomes "Very rare". An empty name
  // stays empty.
  std::string out = text;
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

// Null both for a null variant and for one whose parent does not resolve, so callers need a single
// check; a non-null result also proves that the variant is not null.
const HeroDef* ParentOf(const HeroVariantDef* variant) {
  return variant != nullptr ? variant->m_ParentHero.Get() : nullptr;
}

// Compares ids, not pointers. A variant without a parent hero does not count as a default.
bool IsDefaultVariant(const HeroVariantDef* variant) {
  const HeroDef* hero = ParentOf(variant);
  return hero != nullptr && hero->m_DefaultVariant.m_Id == variant->m_Id;
}

}  // namespace

PopupCharacterDetailsHandler::PopupCharacterDetailsHandler(const PopupCharacterDetailsServices& services)
    : PopupCharacterDetailsServices(services) {
  m_ShowWebWallet = account::PersistentAuthManager::IsVisibleWeb3Build;
  m_PopupType = ui::PopupKind::CHARACTER_DETAILS;
  RegisterCalls();
}

// Ties each method to the text name it is called by. The compiler checks the method but not the
// string, so a renamed string has to be changed wherever it is used as well.
void PopupCharacterDetailsHandler::RegisterCalls() {
  RegisterCall("OnCharacterDetailsClose", &PopupCharacterDetailsHandler::OnCharacterDetailsClose);
  RegisterCall("ShowHero", &PopupCharacterDetailsHandler::ShowHero);
  RegisterCall("ShowSkins", &PopupCharacterDetailsHandler::ShowSkins);
  RegisterCall("ShowSkillbook", &PopupCharacterDetailsHandler::ShowSkillbook);
  RegisterCall("ShowLore", &PopupCharacterDetailsHandler::ShowLore);
  RegisterCall("ShowPerksPanel", &PopupCharacterDetailsHandler::ShowPerksPanel);
  RegisterCall("ShowTrackingPanel", &PopupCharacterDetailsHandler::ShowTrackingPanel);
  RegisterCall("ShowUltimatePanel", &PopupCharacterDetailsHandler::ShowUltimatePanel);
  RegisterCall("OnInfoButtonClicked", &PopupCharacterDetailsHandler::OnInfoButtonClicked);
  RegisterCall("ShowLevelUpHeroPanel", &PopupCharacterDetailsHandler::ShowLevelUpHeroPanel);
  RegisterCall("OnMintButtonClicked", &PopupCharacterDetailsHandler::OnMintButtonClicked);
  RegisterCall("OnCollectibleIdClicked", &PopupCharacterDetailsHandler::OnCollectibleIdClicked);
  RegisterCall("OnSelectSkinButtonClicked", &PopupCharacterDetailsHandler::OnSelectSkinButtonClicked);
  RegisterCall("OnRecommendRecommendBuildButtonClicked",
               &PopupCharacterDetailsHandler::OnRecommendRecommendBuildButtonClicked);
  RegisterCall("OnShopButtonClicked", &PopupCharacterDetailsHandler::OnShopButtonClicked);
  RegisterCall("OnMarketplaceButtonClicked", &PopupCharacterDetailsHandler::OnMarketplaceButtonClicked);
  RegisterCall("OpenMarketplace", &PopupCharacterDetailsHandler::OpenMarketplace);
}

// Builds the translation key from the hero's name: "Salt & Pepper" with "_NAME" gives
// "HERO/TID_SALT_PEPPER_NAME". Other spaces are kept as they are.
std::string PopupCharacterDetailsHandler::HeroTerm(const HeroDef& hero, const std::string& suffix) {
  const std::string name = Upper(hero.Name);
  std::string term = "HERO/TID_";
  for (std::size_t at = 0; at < name.size();) {
    // The three characters " & " turn into one underscore. Near the end of the name compare looks
    // at fewer characters, which cannot match, so it never reads past the end.
    if (name.compare(at, 3, " & ") == 0) {
      term.push_back('_');
      at += 3;
    } else {
      term.push_back(name[at++]);
    }
  }
  term.append(suffix);
  return term;
}

// Without a seated shell no tutorial counts as running, so the panel switches stay usable.
bool PopupCharacterDetailsHandler::TutorialRuns() const {
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  return shell != nullptr && shell->IsTutorialRunning();
}

// ---- set-up ----------------------------------------------------------------

engine::Task PopupCharacterDetailsHandler::Setup(const HeroVariantDef* variant, std::optional<Model::HeroId> hero,
                                                 bool eventMode) {
  // Nothing of the hero shown before stays while the new one loads.
  m_DisplayedVariant = nullptr;
  if (MenusShellLinks* menus = ui::kit::Seated(m_Shell)) menus->ProgressTutorial();
  HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  // The link is fetched again after each frame because the shell can leave its seat during the
  // wait; the loop then ends, and the cutscene is skipped, instead of using an old pointer.
  while (shell != nullptr && !shell->CharacterBackgroundLoaded()) {
    co_await engine::NextFrame();
    shell = ui::kit::Seated(m_Heroes);
  }
  if (shell != nullptr && ParentOf(variant) != nullptr) {
    co_await shell->PrepareAndPlayCharacterCollectionCutscene(*ParentOf(variant));
  }
  // Stays set until EndOfCutscene, which runs when another variant is displayed or an upgrade
  // panel opens.
  m_CutsceneInProgress = true;
  m_SelectedSkin = hero;
  m_IsEventMode = eventMode;
  // Has to come before ShowSkillbook below, which reads the displayed variant and current hero set
  // here. LoadVariant also calls ShowHero, which would bring back the panels that the skill book
  // hides.
  LoadVariant(variant, hero);
  ui::kit::SetShown(m_ContainerHeaderButtons, !eventMode);
  // One hero has a camera of its own; the others, and a variant without a parent, use the common
  // one. The camera found is the one SetCameraPriority acts on later.
  const HeroDef* parent = ParentOf(variant);
  const char* cameraName =
      parent != nullptr && parent->m_Id == "hero_0008" ? "CM vcam RivariStarUpgrades" : "CM vcam StarUpgrades";
  m_UpgradesCamera = GetEngine().Facility<engine::CameraSystem>().FindVirtualCamera(cameraName);
  if (eventMode) ShowSkillbook();
  // The tour of the hero details, once per device, for a hero on show.
  if (GetEngine().GetPrefs().GetInt(TutorialMenusManager::kHeroesTutorialMadePref, 0) == 0 && m_SelectedSkin) {
    const MenusShellLinks* menus = ui::kit::Seated(m_Shell);
    // The slot is filled before the launch, so the tour can reach these details from its first
    // step. The preference is only read here.
    if (TutorialMenusManager* tutorial = menus != nullptr ? menus->MenusTutorial() : nullptr) {
      if (Slot<tutorials::CharacterDetailsTutorialView>* slot = TourSlot()) slot->Fill(*this);
      tutorial->LaunchTutorial();
    }
  }
}

// Null when the shell has no details manager or when it is of another type, so callers must check
// the result.
PopupCharacterDetailsHandler* HeroDetailsOf(const MenusManager& shell) {
  return dynamic_cast<PopupCharacterDetailsHandler*>(shell.m_CharacterDetailsManager.Get());
}

// The same lookup by way of the heroes' slot; an empty slot gives null too.
PopupCharacterDetailsHandler* HeroDetailsOf(const Slot<HeroShellLinks>* heroes) {
  const HeroShellLinks* shell = ui::kit::Seated(heroes);
  return shell != nullptr ? dynamic_cast<PopupCharacterDetailsHandler*>(shell->HeroDetails()) : nullptr;
}

void PopupCharacterDetailsHandler::FillPerksPanelSlot() {
  if (m_PerksPanelSeat != nullptr) m_PerksPanelSeat->Fill(*this);
}

void PopupCharacterDetailsHandler::EnableRotator() {
  if (ContainerCharacterRotator* rotator = m_ContainerCharacterRotator.Get()) rotator->SetEnabled(true);
}

PanelPerksHandler* PopupCharacterDetailsHandler::PanelPerks() const { return m_PanelPerks.Get(); }

// Clears the flag and enables the rotator together, so any path that leaves the cutscene through
// here also gets the rotator back.
void PopupCharacterDetailsHandler::EndOfCutscene() {
  m_CutsceneInProgress = false;
  if (ContainerCharacterRotator* rotator = m_ContainerCharacterRotator.Get()) rotator->SetEnabled(true);
}

void PopupCharacterDetailsHandler::HoldCharacterRotator() {
  if (ContainerCharacterRotator* rotator = m_ContainerCharacterRotator.Get()) {
    AimAtDetailsRotator(ui::kit::Seated(m_Heroes), *rotator, false);
  }
}

// The level shown is the higher of the owned copy's level and the rarity's initial level. With an
// initial level of 3, a variant without a copy gives max(-1, 3) = 3 and a copy at level 5 gives 5;
// with neither copy nor rarity it is 0. It reads m_CurrentHero, so callers set that first. The
// level-up panel and the ultimate's details use the stored result.
void PopupCharacterDetailsHandler::SetShownLevel(const HeroVariantDef* variant) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const int owned = player != nullptr && m_CurrentHero ? player->GetHeroLevel(m_CurrentHero) : -1;
  const RarityDef* rarity = variant != nullptr ? variant->GetRarityDef() : nullptr;
  m_ShownLevel = std::max(owned, rarity != nullptr ? rarity->m_InitialLevel : 0);
  ui::kit::SetText(m_TextLevel, std::to_string(m_ShownLevel));
  if (ButtonLevelUpHeroHandler* button = m_ButtonLevelUpHeroHandler.Get()) {
    button->SetupLevelUpHeroButton(variant, m_CurrentHero, m_ShownLevel);
  }
}

// The two pairs of buttons exclude each other: an owned copy or the hero's default variant gets
// info and spells, while any other variant gets the shop and marketplace buttons.
void PopupCharacterDetailsHandler::ShowButtonsFor(const HeroVariantDef* variant,
                                                  const std::optional<Model::HeroId>& hero) {
  const bool isDefault = IsDefaultVariant(variant);
  ui::kit::SetShown(m_ButtonInfo, hero.has_value() || isDefault);
  ui::kit::SetShown(m_ButtonMySpells, hero.has_value() || isDefault);
  ui::kit::SetShown(m_ButtonShop, !hero && !isDefault);
  ui::kit::SetShown(m_ButtonMarketplace, !hero && !isDefault);
}

// The full load, used by Setup and again after a level-up. The fields are set first because the
// steps below take the variant, hero and level from them and not from parameters.
void PopupCharacterDetailsHandler::LoadVariant(const HeroVariantDef* variant,
                                               const std::optional<Model::HeroId>& hero) {
  m_PreviousVariant = m_DisplayedVariant;
  m_DisplayedVariant = variant;
  m_CurrentHero = hero;
  SetShownLevel(variant);
  ShowButtonsFor(variant, hero);
  ShowHero();
  SetupSkillSlots();
  SetupLore();
  SetupPerkSlots();
  SetupUltimateCard();
  SetupMintButton();
  SetupCollectible();
  SetupSkinSlots();
  ShowSkinInstances();
  HoldCharacterRotator();
  RefreshUI();
}

// The lighter switch between skins while the details are open: it swaps the model and refreshes
// what depends on the variant, but leaves the choice of panels alone.
void PopupCharacterDetailsHandler::SetDisplayedVariant(const HeroVariantDef* variant,
                                                       const std::optional<Model::HeroId>& hero) {
  // Only the same owned copy is skipped. Variants without a copy have no id to compare, so they
  // always go through.
  if (hero && m_CurrentHero && *hero == *m_CurrentHero) return;
  EndOfCutscene();
  m_CurrentHero = hero;
  m_PreviousVariant = m_DisplayedVariant;
  ShowButtonsFor(variant, hero);
  m_DisplayedVariant = variant;
  // Must follow the assignment of m_CurrentHero, from which the owned level is read.
  SetShownLevel(variant);
  // The model changes as a task of the menus, which outlives these details.
  MenusShellLinks* menus = ui::kit::Seated(m_Shell);
  HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  if (menus != nullptr && shell != nullptr && variant != nullptr) {
    menus->RunTask(shell->ChangeCharacterDetailsPopupModel(*variant));
  }
  for (const engine::Ref<SkinSelectorSlot>& ref : m_SkinSelectorSlots) {
    if (SkinSelectorSlot* tile = ref.Get()) {
      // Chosen marks the copy held in m_SelectedSkin, so a tile without an id is never chosen. The
      // selected state is cleared on every tile.
      tile->SetChosen(tile->m_HeroId && m_SelectedSkin && *tile->m_HeroId == *m_SelectedSkin);
      tile->SetSelected(false);
    }
  }
  SetupMintButton();
  SetupCollectible();
  SetupSkillSlots();
  // Showing an owned copy also selects it, by the same method as the button press; a variant
  // without a copy is only displayed.
  if (hero) OnSelectSkinButtonClicked();
  RefreshUI();
}

// Rewrites the header, names, rarity and edition for the displayed variant. Without a parent hero
// it returns before any change, so the earlier texts stay.
void PopupCharacterDetailsHandler::RefreshUI() {
  const HeroVariantDef* variant = m_DisplayedVariant;
  const HeroDef* hero = ParentOf(variant);
  if (hero == nullptr) return;
  ui::kit::SetText(m_HeaderTitle, GameUtils::GetTranslationOrTerm(HeroTerm(*hero, "_NAME")));
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->UpdateCurrencies();
  ui::kit::SetText(m_TextLoreHeroName, GameUtils::GetTranslation(hero->m_NameTID));
  // The variant can be used without a check here, because ParentOf gave a hero for it. The rarity
  // may still be null, in which case the texts turn white.
  const RarityDef* rarity = variant->GetRarityDef();
  const engine::Color rarityColour =
      rarity != nullptr ? rarity->m_UICosmeticsData.m_TextsColor : engine::Color::White();
  // The size and colour are written into the text as tags, with white as color=#FFFFFF, while the
  // rarity label below gets the same colour through SetColor.
  std::string coloured = "<size=75%><color=#";
  coloured += Hex(rarityColour);
  coloured += ">";
  coloured += GameUtils::GetTranslation(variant->m_NameTID);
  coloured += "</size></color>";
  ui::kit::SetText(m_TextVariantHeroName, coloured);
  if (engine::Label* text = m_TextRarity.Get()) {
    // A missing rarity clears the label, so that the previous variant's rarity does not remain;
    // the edition's text is handled the same way.
    text->SetText(rarity != nullptr ? Capitalised(GameUtils::GetTranslation(rarity->m_NameTID)) : std::string());
    text->SetColor(rarityColour);
  }
  // The previous variant is kept only from the switch until this refresh.
  m_PreviousVariant = nullptr;
  const EditionDef* edition = variant->m_VisualEdition.Get();
  if (engine::Label* text = m_TextEdition.Get()) {
    text->SetText(edition != nullptr ? GameUtils::GetTranslation(edition->m_NameTID) : std::string());
  }
  if (engine::Image* image = m_ImageEdition.Get()) {
    // Without an edition the image is disabled and keeps its old sprite, which is not visible
    // then.
    image->SetEnabled(edition != nullptr);
    if (edition != nullptr) image->SetSprite(edition->m_Image);
  }
  // SetDisplayedVariant relies on these two calls, since it does not set up the perk slots and the
  // ultimate card itself.
  SetupPerkSlots();
  SetupUltimateCard();
}

// The quote and lore come from the parent hero, not the variant, so a switch between skins of one
// hero does not need them set again.
void PopupCharacterDetailsHandler::SetupLore() {
  const HeroVariantDef* variant = m_DisplayedVariant;
  const HeroDef* hero = ParentOf(variant);
  if (hero == nullptr) return;
  ui::kit::SetText(m_TextLoreQuote, GameUtils::GetTranslation(hero->m_QuoteTID));
  ui::kit::SetText(m_TextLoreFull, GameUtils::GetTranslation(hero->m_LoreDescriptionTID));
}

// ---- panels ------------------------------------------------------------------

void PopupCharacterDetailsHandler::SetCameraPriority(int priority) {
  if (engine::VirtualCamera* camera = m_UpgradesCamera.Get()) camera->priority = priority;
}

// The details' base state: it brings back the containers, visor, model and scene art that the
// skill book or an upgrade panel has hidden, and closes the lore, info and tracking panels.
void PopupCharacterDetailsHandler::ShowHero() {
  ui::kit::SetShown(m_ContainerHeroPanel, true);
  ui::kit::SetShown(m_ContainerSkinsPanel, true);
  ui::kit::SetShown(m_ContainerLorePanel, false);
  ui::kit::SetShown(m_ContainerPanelHeroInfo, false);
  ui::kit::SetShown(m_PerksVisor, true);
  ui::kit::SetShown(m_ContainerLeft, true);
  ui::kit::SetShown(m_ContainerRight, true);
  // The hero is ignored on a hide, so a null id will do; the call also destroys the panel's rows.
  if (PanelTrackingHandler* tracking = m_PanelTracking.Get()) tracking->Show(std::nullopt, false);
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->Set3DHeroDetailsVisibility(true);
  SceneArtReferencer::Show(true);
  // The skill slots are set up again only on the way back from the skill book. LoadVariant does so
  // itself after calling this method.
  if (m_SkillbookIsOpen) {
    SetupSkillSlots();
    m_SkillbookIsOpen = false;
  }
}

// Does nothing while a tutorial runs. The skin instances are refreshed before their panel is
// shown.
void PopupCharacterDetailsHandler::ShowSkins() {
  if (TutorialRuns()) return;
  ShowSkinInstances();
  ui::kit::SetShown(m_ContainerHeroPanel, true);
  ui::kit::SetShown(m_ContainerSkinsPanel, true);
  ui::kit::SetShown(m_ContainerLorePanel, false);
  ui::kit::SetShown(m_ContainerPanelHeroInfo, false);
  ui::kit::SetShown(m_ContainerLeft, true);
  ui::kit::SetShown(m_ContainerRight, true);
  if (PanelTrackingHandler* tracking = m_PanelTracking.Get()) tracking->Show(std::nullopt, false);
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->Set3DHeroDetailsVisibility(true);
  SceneArtReferencer::Show(true);
  m_SkillbookIsOpen = false;
}

void PopupCharacterDetailsHandler::ShowSkillbook() {
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  const TutorialMenusManager* tutorial = shell != nullptr ? shell->MenusTutorial() : nullptr;
  // Opening the book moves the tutorial on only at stage 1, so at another stage it does not skip a
  // step.
  if (tutorial != nullptr && tutorial->GetTutorialStage() == 1) shell->ProgressTutorial();
  // The skill book is its own popup; it opens nothing until it is built.
  ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  const HeroDef* hero = ParentOf(m_DisplayedVariant);
  ui::SkillbookSlot* book = popups != nullptr ? popups->m_Skillbook.Get() : nullptr;
  // The panels are hidden only once the book has really opened. If there is no popups manager, no
  // book, or the book returns null, the details stay as they were and the screen is not left
  // empty.
  if (book == nullptr ||
      book->ShowSkillbook(m_CurrentHero ? m_CurrentHero->m_Id.value_or("") : "", hero, m_IsEventMode) == nullptr) {
    return;
  }
  ui::kit::SetShown(m_ContainerHeroPanel, false);
  ui::kit::SetShown(m_ContainerSkinsPanel, false);
  ui::kit::SetShown(m_ContainerLorePanel, false);
  ui::kit::SetShown(m_ContainerPanelHeroInfo, false);
  ui::kit::SetShown(m_PerksVisor, false);
  ui::kit::SetShown(m_ContainerLeft, false);
  ui::kit::SetShown(m_ContainerRight, false);
  if (PanelTrackingHandler* tracking = m_PanelTracking.Get()) tracking->Show(std::nullopt, false);
  if (HeroShellLinks* heroes = ui::kit::Seated(m_Heroes)) heroes->Set3DHeroDetailsVisibility(false);
  SceneArtReferencer::Show(false);
  m_SkillbookIsOpen = true;
}

// Lays the lore panel over the current state without hiding the others; ShowHero and ShowSkins
// take it away again.
void PopupCharacterDetailsHandler::ShowLore() {
  if (TutorialRuns()) return;
  ui::kit::SetShown(m_ContainerLorePanel, true);
  m_SkillbookIsOpen = false;
}

// Clears the screen for the perks or tracking panel while the 3D model and scene art stay visible.
// `perks` tells whether the perks panel is the one being opened; if not, it is closed here so the
// two do not overlap.
void PopupCharacterDetailsHandler::SetPanelsForUpgrade(bool perks) {
  EndOfCutscene();
  ui::kit::SetShown(m_ContainerHeroPanel, false);
  ui::kit::SetShown(m_ContainerSkinsPanel, false);
  ui::kit::SetShown(m_PerksVisor, false);
  ui::kit::SetShown(m_ContainerLeft, false);
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->Set3DHeroDetailsVisibility(true);
  SceneArtReferencer::Show(true);
  if (PanelTrackingHandler* tracking = m_PanelTracking.Get()) tracking->Show(std::nullopt, false);
  if (!perks) {
    if (PanelPerksHandler* panel = m_PanelPerks.Get()) panel->Show(false);
  }
  SetCameraPriority(40);
  m_SkillbookIsOpen = false;
}

// Unlike the tracking and info panels, this one is not refused during a tutorial: opening it is
// itself a step and moves the tutorial on.
void PopupCharacterDetailsHandler::ShowPerksPanel() {
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->ProgressTutorial();
  SetPanelsForUpgrade(true);
  GameUtils::PlaySound(SoundId::EDIT_PERKS);
  if (PanelPerksHandler* panel = m_PanelPerks.Get()) {
    panel->Show(true);
    panel->Setup(m_DisplayedVariant, m_CurrentHero, m_PerksVisor.Get());
  }
}

void PopupCharacterDetailsHandler::ShowTrackingPanel() {
  if (TutorialRuns()) return;
  // This also hides the tracking panel, and so removes its old rows, before the next line fills it
  // again. Without it a second press would add the rows twice.
  SetPanelsForUpgrade(false);
  if (PanelTrackingHandler* tracking = m_PanelTracking.Get()) tracking->Show(m_CurrentHero, true);
}

void PopupCharacterDetailsHandler::OnInfoButtonClicked() {
  if (TutorialRuns()) return;
  ui::kit::SetShown(m_ContainerPanelHeroInfo, true);
}

// The panel gets the level computed by SetShownLevel, so it starts from the same number as the
// header, even when the rarity's initial level is the higher one.
void PopupCharacterDetailsHandler::ShowLevelUpHeroPanel() {
  if (PanelHeroLevelUpHandler* panel = m_PanelHeroLevelUp.Get()) {
    panel->Show(true);
    panel->Setup(m_CurrentHero, m_DisplayedVariant, m_ShownLevel);
  }
}

// The owned level is read again from the player data, which must therefore hold the new level
// before this call. LoadVariant is needed because SetDisplayedVariant would return at once for the
// same copy.
void PopupCharacterDetailsHandler::ApplyHeroLevelUp() {
  if (PanelHeroLevelUpHandler* panel = m_PanelHeroLevelUp.Get()) panel->Show(false);
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->UpdateCurrencies();
  LoadVariant(m_DisplayedVariant, m_CurrentHero);
}

void PopupCharacterDetailsHandler::ShowUltimatePanel() {
  // Refused during a tutorial, and does nothing for a variant without an ultimate.
  if (TutorialRuns() || m_DisplayedVariant == nullptr || !m_DisplayedVariant->m_Ultimate) return;
  SkillInstance ultimate(*m_DisplayedVariant->m_Ultimate.Get());
  // The ultimate and the character's stats are taken at the same shown level, so the popup's
  // numbers fit the header. The perk stats are passed separately and are empty without a player.
  ultimate.m_Level = m_ShownLevel;
  const Raid::SkillPtr skill = ultimate.ToSimSkill();
  const Raid::CharacterStats stats = m_DisplayedVariant->GetStatsAtLevel(m_ShownLevel);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const Raid::CharacterStats perks = player != nullptr ? player->GetPerkStats(m_CurrentHero) : Raid::CharacterStats();
  ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  if (popups != nullptr && skill != nullptr) {
    popups->Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *skill, stats, perks, &ultimate, false, false,
                                        false);
  }
}

// ---- where to get a skin ---------------------------------------------------------

bool PopupCharacterDetailsHandler::TutorialsDone() {
  // A missing player counts as not finished. The refusal text needs a seated shell, but the sound
  // plays and the result is false without one too.
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr && player->IsTutorialCompleted()) return true;
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) {
    shell->ShowRefusal(GameUtils::IsMobile() ? "POPUPS/TID_MUST_COMPLETE_TUTO_MOBILE"
                                             : "POPUPS/TID_MUST_COMPLETE_TUTO");
  }
  GameUtils::PlaySound(SoundId::BUTTON_1);
  return false;
}

// The check comes first here and in the two visits below, because it also tells the player why
// nothing opens. The move itself goes through the shell and is dropped when none is seated.
void PopupCharacterDetailsHandler::VisitProgression() {
  if (!TutorialsDone()) return;
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->SetProgressionSection();
}

void PopupCharacterDetailsHandler::VisitHeroesShop() {
  if (!TutorialsDone()) return;
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->SetHeroesStore();
}

void PopupCharacterDetailsHandler::VisitHeroesBattlePass() {
  if (!TutorialsDone()) return;
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->SetBattlepassSection();
}

}  // namespace menus
