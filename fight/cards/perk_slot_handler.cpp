/*
 * Draws a perk slot as filled, empty or locked and answers presses on it. Setup, SetupEmpty and
 * SetupLocked all fix the frame through SetSlotRarity, and what they leave in m_PerkDef,
 * m_UnlockPerkData and m_SlotRarity decides what a later press or RemovePerk does. Presses reach
 * the popups, the fight screen and the menus' perks panel through services that may be absent, and
 * an absent one is skipped.
 */
#include "fight/cards/perk_slot_handler.h"

#include <algorithm>

#include "content/defs/perk_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "core/slots/engine_slot.h"
#include "core/text/level_text.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_sprites.h"
#include "fight/links/card_screen_links.h"
#include "fight/links/fight_controller_links.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

Slot<HeroPerksPanel>& HeroPerksPanelSlot(engine::Engine& engine) { return EngineSlot<HeroPerksPanel>(engine); }

namespace {

const RarityDef* RarityOf(Raid::RarityType rarity) { return GameUtils::GameData().GetRarityById(rarity); }

}  // namespace

PerkSlotHandler::PerkSlotHandler(const PerkSlotServices& services) : PerkSlotServices(services) {
  RegisterCall("OpenPerkDetails", &PerkSlotHandler::OpenPerkDetails);
  RegisterCall("OpenSkillDetails", &PerkSlotHandler::OpenSkillDetails);
}

// The calls travel with the component's copy.
PerkSlotHandler::PerkSlotHandler(const PerkSlotHandler& other)
    : engine::Component(other), fight::PerkSlotView(other), PerkSlotRefs(other), PerkSlotServices(other) {}

// The empty look, shared by Setup without a perk and RemovePerk. The frame and m_PerkDef are left
// to the caller; the tooltip goes off so that it cannot show the former perk's text.
void PerkSlotHandler::ShowNoPerk() {
  ui::kit::SetShown(m_ImageRarity, false);
  fight::SetCardSprite(m_ImagePerk, m_SpriteEmpty);
  ui::kit::SetShown(m_ContainerRune, false);
  if (ui::InfoTooltipProvider* tooltip = m_TooltipProvider.Get()) tooltip->SetEnabled(false);
}

void PerkSlotHandler::Setup(const PerkDef* perk, const std::optional<UnlockInfo>& unlockInfo,
                            Raid::RarityType slotRarity) {
  // A perk without a record is still drawn in full, but OpenPerkDetails needs both.
  m_PerkDef = perk;
  m_UnlockPerkData = unlockInfo;
  ui::kit::SetShown(m_ContainerUnlocked, true);
  ui::kit::SetShown(m_ContainerLocked, false);
  if (perk == nullptr) {
    ShowNoPerk();
  } else {
    ui::kit::SetShown(m_ImageRarity, true);
    fight::SetCardSprite(m_ImagePerk, perk->GetIcon());
    const RarityDef* rarity = RarityOf(perk->m_Rarity);
    fight::SetCardSprite(m_ImageRarity, rarity != nullptr ? rarity->m_PerkRarity : std::string());
    const bool rune = perk->m_Type == Raid::PerkType::RUNE;
    // Set both ways, so a slot reused for an ordinary perk loses the former rune's badge.
    ui::kit::SetShown(m_ContainerRune, rune);
    if (rune && perk->m_Rune) {
      fight::SetCardSprite(m_ImageRune, perk->m_Rune->m_RuneImage);
      const TolkColors* colours = GameUtils::GameData().GetTolkColors();
      // A colour the table lacks is white, as an empty table is.
      const engine::Color tint =
          colours != nullptr ? colours->GetColor(perk->m_Rune->m_Color).ToColor() : engine::Color::White();
      if (engine::Image* badge = m_ImageRune.Get()) badge->SetColor(tint);
    }
    if (ui::InfoTooltipProvider* tooltip = m_TooltipProvider.Get()) {
      tooltip->SetEnabled(true);
      tooltip->m_TidTag = perk->GetTooltipText(true);
      tooltip->m_TidIsText = true;
    }
  }
  SetSlotRarity(slotRarity);
}

void PerkSlotHandler::SetupEmpty(Raid::RarityType slotRarity) {
  static const std::optional<UnlockInfo> kNoRecord;
  // The null pointer picks the pointer overload of Setup, which also clears the stored perk and
  // record.
  Setup(nullptr, kNoRecord, slotRarity);
}

void PerkSlotHandler::SetupLocked(int level) {
  m_PerkDef = nullptr;
  ui::kit::SetShown(m_ContainerLocked, true);
  ui::kit::SetShown(m_ContainerUnlocked, false);
  ui::kit::SetShown(m_ContainerRune, false);
  if (engine::Label* text = m_TextUnlockLevel.Get()) {
    // Level 12 shows the label; 0 or below hides it and leaves the lock alone.
    text->GetObject().SetActive(level > 0);
    text->SetText(GameUtils::LevelText(level));
  }
  // COUNT gives the neutral frame and also marks the slot for RemovePerk, which returns at once on
  // it.
  SetSlotRarity(Raid::RarityType::COUNT);
  ui::kit::SetShown(m_ImageRarity, false);
}

void PerkSlotHandler::RemovePerk() {
  // Keeps ShowNoPerk from drawing over a locked slot, which carries COUNT. An open slot keeps its
  // rarity and frame when emptied, ready for another perk.
  if (m_SlotRarity == Raid::RarityType::COUNT) return;
  m_PerkDef = nullptr;
  m_UnlockPerkData.reset();
  ShowNoPerk();
}

void PerkSlotHandler::SetSlotRarity(Raid::RarityType rarity) {
  // COUNT is not looked up. A rarity the content lacks ends in the same neutral frame, though
  // m_SlotRarity still records the one asked for.
  const RarityDef* def = rarity == Raid::RarityType::COUNT ? nullptr : RarityOf(rarity);
  fight::SetCardSprite(m_ImageSlot, def != nullptr ? def->m_PerkSlot : m_SpriteFrameEmpty);
  m_SlotRarity = rarity;
}

void PerkSlotHandler::OpenPerkDetails() {
  if (m_PerkDef != nullptr && m_UnlockPerkData) {
    // No details while the list entry's gesture scrolls the list.
    const fight::PerkSlotGesture* gesture = GetObject().Get<fight::PerkSlotGesture>();
    if (gesture != nullptr && !gesture->AllowPerkClick()) return;
    if (ui::PopupsManager* popups = ui::kit::Seated(m_Popups)) {
      popups->Show<ui::PerkDetailsSetup>(ui::PopupKind::PERK_DETAILS, *m_PerkDef, &*m_UnlockPerkData, m_SlotRarity);
    }
    // The fight's summary tab goes under the popup.
    fight::CardScreenLinks* raidUi = GameUtils::IsGameplaySceneLoaded() ? ui::kit::Seated(m_CardScreen) : nullptr;
    if (raidUi != nullptr) raidUi->LowerShownSummaryTab();
    return;
  }
  // The null test is needed here: a perk without a record also gets this far and must open
  // nothing.
  if (m_PerkDef == nullptr && GameUtils::IsMenusSceneLoaded()) {
    if (fight::HeroPerksPanel* details = ui::kit::Seated(m_HeroPerksPanel)) details->ShowPerksPanel();
  }
}

// Joins the perk's skill definition and rune with the levels and stats of the player's character
// in the running match. A missing link at any step ends the call without a popup.
void PerkSlotHandler::OpenSkillDetails() {
  const PerkDef* perk = m_PerkDef;
  if (perk == nullptr || perk->m_Type != Raid::PerkType::RUNE || !GameUtils::IsGameplaySceneLoaded()) return;
  const SkillDef* skill = perk->m_Skill.Get();
  const fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
  if (skill == nullptr || simulator == nullptr) return;
  const std::string& heroId = skill->m_ParentHero.m_Id;
  const Raid::CharacterList& characters = simulator->m_StageCharacters;
  const auto character = std::find_if(characters.begin(), characters.end(), [&heroId](const Raid::CharacterPtr& c) {
    // Without the m_IsPlayer test, a character of the same hero on another side could be picked,
    // with its own levels and stats.
    return c != nullptr && c->m_IsPlayer && c->m_DefId == heroId;
  });
  if (character == characters.end()) return;
  const Raid::SkillList& skills = (*character)->m_Skills;
  const auto played = std::find_if(skills.begin(), skills.end(), [skill](const Raid::SkillPtr& s) {
    return s != nullptr && s->m_SkillDefId == skill->m_Id;
  });
  if (played == skills.end()) return;
  // A fresh instance, so the character's own skill stays as it is. A skill carried at level 4 is
  // shown at level 4 with this perk's rune, whether or not the character's skill has that rune.
  SkillInstance owned(*skill);
  owned.m_Level = (*played)->m_Level;
  owned.m_CosmeticLevel = (*played)->m_CosmeticLevel;
  owned.m_RuneId = perk->m_Rune.m_Id;
  const Raid::SkillPtr shown = owned.ToSimSkill();
  const Raid::CharacterStats base = (*character)->m_BaseStats;
  const Raid::CharacterStats changes = (*character)->GetTotalStatChanges();
  ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  if (popups != nullptr && shown != nullptr) {
    popups->Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *shown, base, changes, nullptr, false, false,
                                        true);
  }
}

}  // namespace fight
