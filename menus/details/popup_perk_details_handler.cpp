/*
 * Fills the popup for one perk, then branches on its type: a rune perk draws the skill card it
 * changes, and other perks show the keyword buttons of their power. `Setup` drives the private
 * steps in order and ends with the unlock progress, which comes from an optional record. In a
 * fight, opening closes the heroes' overviews and closing raises the summary tab again. `m_Perk`
 * keeps a pointer to the caller's perk for `ShownTexts`, so the perk must outlive its showing.
 */
#include "menus/details/popup_perk_details_handler.h"

#include <optional>
#include <string>

#include "content/defs/hero_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/keyword_button.h"
#include "core/text/translation.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/keyword_button_handler.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/hud/tab_summary_handler.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/combat/skill.h"
#include "ui/kit/controls.h"

namespace menus {

PopupPerkDetailsHandler::PopupPerkDetailsHandler(const PopupPerkDetailsServices& services)
    : PopupPerkDetailsServices(services) {
  RegisterCall("Close", &PopupPerkDetailsHandler::Close);
}

void PopupPerkDetailsHandler::Setup(const PerkDef& perk, const void* perkUnlock, Raid::RarityType rarity) {
  m_Perk = &perk;
  // The cast is unchecked: the caller must pass an `UnlockInfo` or null, as any other type would
  // be read as one.
  const auto* unlock = static_cast<const UnlockInfo*>(perkUnlock);
  m_Header.Show(perk.GetDisplayName(), perk.GetRarityDef());
  if (fight::PerkSlotHandler* slot = m_PerkSlot.Get()) {
    slot->Setup(perk, unlock != nullptr ? std::optional<UnlockInfo>(*unlock) : std::nullopt, rarity);
  }
  ui::kit::SetText(m_PerkDescription, perk.GetTooltipText(false));
  if (perk.m_Type == Raid::PerkType::RUNE) {
    SetupRune(perk);
  } else {
    SetupItem(perk);
  }
  SetupUnlock(unlock);
  if (GameUtils::IsGameplaySceneLoaded()) {
    if (fight::GameplayHUDManager* hud = ui::kit::Seated(m_Huds)) hud->CloseAllOverviews();
  }
}

void PopupPerkDetailsHandler::SetupItem(const PerkDef& perk) {
  // Both containers are switched before the power is looked up, so a card left from a rune perk
  // disappears even when this perk has no power.
  ui::kit::SetShown(m_ContainerSpellCard, false);
  ui::kit::SetShown(m_ContainerKeywordButtons, true);
  const PowerDef* power = perk.m_Power.Get();
  if (power == nullptr) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::string text = power->GetDescription(player != nullptr ? player->m_Level : 1);
  std::vector<KeywordButton*> buttons;
  // Empty references are skipped, so the builder receives live buttons and needs no null checks
  // for them.
  for (const engine::Ref<fight::KeywordButtonHandler>& ref : m_KeywordButtons) {
    if (fight::KeywordButtonHandler* button = ref.Get()) buttons.push_back(button);
  }
  DescriptionTextBuilder::SetupPowerKeywordButtons(*power, text, buttons, m_ContainerKeywordButtons.Get(),
                                                   kKeywordScale);
}

// `perk.m_Skill` must be set, since it is dereferenced at once; `SetupRune` checks it before
// calling.
SkillInstance PopupPerkDetailsHandler::RuneCard(const PerkDef& perk) {
  const SkillDef& skill = *perk.m_Skill.Get();
  Model::PlayerData* player = GameUtils::GetPlayerData();
  std::optional<SkillInstance> owned = player != nullptr ? player->GetSkillInstance(skill.m_Id) : std::nullopt;
  SkillInstance card = owned ? *owned : SkillInstance(skill);
  // An ultimate the player does not own takes the level of the hero's selected variant: a record
  // at level 7 gives a level 7 card. Without a hero or a record the card keeps the level it was
  // built with.
  if (!owned && skill.m_IsUltimate && player != nullptr) {
    const HeroDef* hero = skill.m_ParentHero.Get();
    const Raid::SkinInstanceData* record = hero != nullptr ? player->GetSelectedVariantInstance(hero->m_Id) : nullptr;
    if (record != nullptr) card.m_Level = record->m_Level;
  }
  const RuneDef* rune = perk.m_Rune.Get();
  // Replaces the rune of an owned card too, and clears it when the perk has none, so the card
  // shows the perk's effect and not the player's current choice.
  card.m_RuneId = rune != nullptr ? std::optional<std::string>(rune->m_Id) : std::nullopt;
  return card;
}

void PopupPerkDetailsHandler::SetupRune(const PerkDef& perk) {
  ui::kit::SetShown(m_ContainerSpellCard, true);
  ui::kit::SetShown(m_ContainerKeywordButtons, false);
  fight::SkillVisualsHandler* face = m_SkillVisualsHandler.Get();
  if (face == nullptr || perk.m_Skill.Get() == nullptr) return;
  const SkillInstance card = RuneCard(perk);
  const Raid::SkillPtr skill = card.ToSimSkill();
  if (skill == nullptr) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const HeroDef* hero = perk.m_Skill.Get()->m_ParentHero.Get();
  // The numbers on the card are worked out for the skill's parent hero at the player's level, or
  // level 1 without player data. A skill with no parent hero uses default stats.
  const Raid::CharacterStats caster =
      hero != nullptr ? hero->GetStatsAtLevel(player != nullptr ? player->m_Level : 1) : Raid::CharacterStats();
  face->SetupVisuals(*skill, false, false, false);
  face->SetupGameplay(skill, caster, Raid::CharacterStats(), -1);
}

void PopupPerkDetailsHandler::SetupUnlock(const UnlockInfo* unlock) {
  // Without a record the bar is hidden and the description emptied; the progress count and the
  // fill keep their earlier values.
  if (unlock == nullptr) {
    ui::kit::SetShown(m_ContainerProgressBar, false);
    ui::kit::SetText(m_TextUnlockDescription, "");
    return;
  }
  ui::kit::SetShown(m_ContainerProgressBar, !unlock->m_IsStarter);
  ui::kit::SetText(m_TextUnlockDescription, unlock->m_UnlockDescription);
  // With 3 of 12 collected the text reads "3/12" and the bar fills to 0.25. A starter perk gets
  // both values too, but its bar stays hidden.
  ui::kit::SetText(m_TextUnlockProgress,
                   std::to_string(unlock->m_CurrentAmount) + "/" + std::to_string(unlock->m_RequiredAmount));
  // Nothing required counts as reached.
  const float fill = unlock->m_RequiredAmount > 0
                         ? static_cast<float>(unlock->m_CurrentAmount) / static_cast<float>(unlock->m_RequiredAmount)
                         : 1.0f;
  if (engine::Image* bar = m_ImageProgressBar.Get()) bar->SetFillAmount(fill);
}

bool PopupPerkDetailsHandler::ClosePopup(bool byManager, bool runDefault) {
  if (GameUtils::IsGameplaySceneLoaded()) {
    fight::TabSummaryHandler* summary = ui::kit::Seated(m_SummaryTab);
    // The tab is raised only if it is active in the tree, so closing the details does not touch a
    // summary that is not open.
    if (summary != nullptr && summary->GetObject().ActiveInTree()) summary->SetCanvasSortingPriority(true);
  }
  return ui::PopupHandler::ClosePopup(byManager, runDefault);
}

ui::PopupTexts PopupPerkDetailsHandler::ShownTexts() const {
  ui::PopupTexts texts;
  if (m_Perk == nullptr) return texts;
  texts.title = m_Perk->GetDisplayName();
  texts.text = m_Perk->GetTooltipText(false);
  return texts;
}

}  // namespace menus
