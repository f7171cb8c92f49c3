/*
 * Fills the level-up panel by comparing the hero at its current level with the same hero one level
 * higher. Setup() stores the hero and variant, then runs one step for each section, and these
 * steps read the stored values, so they cannot run before it. A section with nothing to gain is
 * hidden, or replaced by its empty note where it has one, and its old contents stay in place until
 * a later level fills them again. The confirm button is set up last with the same hero, variant
 * and level.
 */
#include "menus/hero_details/panel_hero_level_up_handler.h"

#include <cstddef>
#include <string>
#include <vector>

#include "content/defs/hero_variant_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/hero_details/button_level_up_hero_handler.h"
#include "menus/perks/perk_entry_handler.h"
#include "menus/perks/perk_slot_caps.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

// COUNT is no real rarity, so it can stand for a slot that is not open yet in the caps compared
// below.
constexpr Raid::RarityType kLocked = Raid::RarityType::COUNT;

std::string Format(const std::string& pattern, const std::string& value) {
  return GameUtils::FormatComposite(pattern, {value});
}

}  // namespace

bool PanelHeroLevelUpHandler::IsShown() const { return GetObject().ActiveSelf(); }

void PanelHeroLevelUpHandler::Show(bool shown) { GetObject().SetActive(shown); }

void PanelHeroLevelUpHandler::Setup(const std::optional<Model::HeroId>& hero, const HeroVariantDef* variant,
                                    int level) {
  const RarityDef* rarity = variant != nullptr ? variant->GetRarityDef() : nullptr;
  // A null variant or one without a rarity also ends here, before anything is stored, so the
  // sections never see a null m_Variant. At a highest level of 10, a call with 10 keeps the
  // preview of 9 to 10.
  if (rarity == nullptr || level == rarity->m_MaxLevel) return;
  m_HeroId = hero;
  m_Variant = variant;
  m_Level = level;
  ui::kit::SetText(m_TextNextLevel,
                   Format(GameUtils::GetTranslation("POPUPS/TID_UPGRADE_TO_LEVEL_X"), std::to_string(level + 1)));
  SetupHealth(level);
  SetupUltimate(level);
  SetupPerkSlots(level);
  SetupUnlockedPerks(level);
  if (ButtonLevelUpHeroHandler* button = m_ButtonLevelUp.Get()) button->SetupLevelUpHeroButton(variant, hero, level);
}

// The row shows only for a real gain. With 25 health a level and 10 more from the skin, the label
// reads "(+35)".
void PanelHeroLevelUpHandler::SetupHealth(int level) {
  const int now = m_Variant->GetStatsAtLevel(level).m_Health;
  const int next = m_Variant->GetStatsAtLevel(level + 1).m_Health;
  ui::kit::SetShown(m_ContainerHealth, next > now);
  if (next <= now) return;
  ui::kit::SetText(m_TextFinalHealth, std::to_string(next));
  ui::kit::SetText(m_TextGainedHealth, "(+" + std::to_string(next - now) + ")");
}

void PanelHeroLevelUpHandler::SetupUltimate(int level) {
  const SkillDef* ultimate = m_Variant->m_Ultimate.Get();
  // The step at index `level` describes the way to level + 1. The range is tested before the cast
  // to an unsigned index, as a negative level would otherwise become a huge one.
  const bool improves = ultimate != nullptr && ultimate->m_HasLevelProgression && level >= 0 &&
                        level < static_cast<int>(ultimate->m_LevelProgress.size()) &&
                        !ultimate->m_LevelProgress[static_cast<std::size_t>(level)].m_MasteryData.empty();
  ui::kit::SetShown(m_ContainerUltimate, improves);
  ui::kit::SetShown(m_ContainerUltimateEmpty, !improves);
  fight::SkillVisualsHandler* card = m_SkillUltimate.Get();
  if (!improves || card == nullptr) return;
  // The raised level is set on a local instance, so the shared skill definition keeps its own
  // values.
  SkillInstance instance(*ultimate);
  instance.m_Level = level + 1;
  const Raid::SkillPtr skill = instance.ToSimSkill();
  if (skill == nullptr) return;
  card->SetupVisuals(*skill);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Without player data the card is computed with default perk stats instead of being skipped.
  const Raid::CharacterStats perks = player != nullptr ? player->GetPerkStats(m_HeroId) : Raid::CharacterStats();
  card->SetupGameplay(skill, m_Variant->GetStatsAtLevel(level + 1), perks, -1);
}

void PanelHeroLevelUpHandler::SetupPerkSlots(int level) {
  const PerkSlotCaps now = PerkSlotCapsAtLevel(level);
  const PerkSlotCaps next = PerkSlotCapsAtLevel(level + 1);
  std::optional<std::size_t> opening;
  std::optional<std::size_t> rising;
  for (std::size_t i = 0; i < now.size(); ++i) {
    // Only the first slot that opens is kept, and likewise the first that rises. From level 2, a
    // slot locked now and uncommon at 3 is `opening`; from 4, one going from rare to epic is
    // `rising`. One slot cannot be both, but two slots may fill both rows at once.
    if (!opening && now[i] == kLocked && next[i] != kLocked) opening = i;
    if (!rising && now[i] != kLocked && next[i] != kLocked && now[i] != next[i]) rising = i;
  }
  ui::kit::SetShown(m_ContainerPerkSlotUnlock, opening.has_value());
  if (opening) {
    if (fight::PerkSlotHandler* slot = m_PerkSlotLocked.Get()) slot->SetupLocked(level + 1);
    if (fight::PerkSlotHandler* slot = m_PerkSlotUnlocked.Get()) slot->SetupEmpty(next[*opening]);
  }
  ui::kit::SetShown(m_ContainerPerkSlotUpgrade, rising.has_value());
  if (rising) {
    if (fight::PerkSlotHandler* slot = m_PerkSlotOld.Get()) slot->SetupEmpty(now[*rising]);
    if (fight::PerkSlotHandler* slot = m_PerkSlotNew.Get()) slot->SetupEmpty(next[*rising]);
  }
}

void PanelHeroLevelUpHandler::SetupPerkEntry(engine::Object& entry, const PerkDef* perk) {
  PerkEntryHandler* handler = entry.Get<PerkEntryHandler>();
  if (handler == nullptr) return;
  HeroVariantDef::HeroPerkUnlockInfo record;
  record.m_PerkDef = perk;
  record.m_IsUnlocked = true;
  handler->Setup(record);
}

void PanelHeroLevelUpHandler::SetupUnlockedPerks(int level) {
  const std::vector<const PerkDef*> perks = m_Variant->GetPerksAtLevel(level + 1);
  ui::kit::SetShown(m_ContainerPerksUnlocked, !perks.empty());
  ui::kit::SetShown(m_ContainerPerksUnlockedEmpty, perks.empty());
  engine::Object* container = m_ContainerPerks.Get();
  // Returning here leaves the old entries active under the hidden section, so the next level with
  // perks has to set every one of them again.
  if (perks.empty() || container == nullptr) return;
  // The entries made for an earlier level are kept and reused in order.
  const std::size_t existing = container->ChildCount();
  for (std::size_t i = 0; i < existing; ++i) {
    engine::Object& entry = container->Child(i);
    entry.SetActive(i < perks.size());
    if (i < perks.size()) SetupPerkEntry(entry, perks[i]);
  }
  const engine::Object* prefab = m_PrefabPerk.Get();
  // Starts after the reused entries and makes only what is lacking: one entry and two perks add
  // one. Without a template the list stays short.
  for (std::size_t i = existing; i < perks.size() && prefab != nullptr; ++i) {
    engine::Object& entry = engine::Instantiate(*prefab, container);
    entry.SetActive(true);
    SetupPerkEntry(entry, perks[i]);
  }
  // Resets the scroll position after filling, so that one left from an earlier level's list does
  // not carry over.
  if (engine::ScrollView* scroll = m_ScrollRectPerks.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace menus
