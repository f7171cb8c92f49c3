/*
 * Fills one character's summary block from the fight: its tab, stat rows, skill slots and, for
 * heroes, the ultimate, perk slots and level. SetUp refreshes tab and stats on each call but
 * builds the rest once, guarded by m_IsSetUp, until ResetData clears that flag. SetUpEnemy and
 * SetUpBoss share SetUpGameDriven, which refills the skill slots every time. In between, UpdateHUD
 * refreshes the numbers, while DiscoverSkill and SetSkillDiscardStatus change single slots.
 */
#include "fight/hud/stats_summary_handler.h"

#include <algorithm>

#include "content/defs/enemy_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/utils/combat_view.h"
#include "fight/cards/perk_views.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/hud/definition_lookup.h"
#include "fight/hud/stats_labels.h"
#include "fight/hud/tab_character_hud_handler.h"
#include "fight/hud/tab_skill_handler.h"
#include "fight/scene/character_handler.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/records/shared_constants.h"

namespace fight {

namespace {

const HeroVariantDef* VariantOf(const CharacterHandler& view) {
  return fight::FindDefinition("Hero variant " + view.m_DefId, [&]() -> const HeroVariantDef& {
    return GameUtils::GameData().GetHeroVariantById(view.m_DefId);
  });
}

const EnemyDef* EnemyOf(const CharacterHandler& view) {
  return fight::FindDefinition("Enemy " + view.m_DefId,
                               [&]() -> const EnemyDef& { return GameUtils::GameData().GetEnemyById(view.m_DefId); });
}

void SetObjectShown(engine::Object* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

// Rows pair with m_Stats by position, so the layout must list its labels as attack, healing,
// critical chance, critical damage. The loop stops at the shorter of the two lists.
void StatsSummaryHandler::UpdateStats(const Raid::CharacterStats& changes, const Raid::CharacterStats& baseStats) {
  using Kind = Raid::CharacterStatType;
  const struct {
    Kind kind;
    int change;
    int base;
  } rows[] = {{Kind::ATTACK, changes.m_Attack, baseStats.m_Attack},
              {Kind::HEALING, changes.m_Support, baseStats.m_Support},
              {Kind::CRIT_CHANCE, changes.m_CritChance, baseStats.m_CritChance},
              {Kind::CRIT_DAMAGE, changes.m_CritDamage, baseStats.m_CritDamage}};
  for (std::size_t i = 0; i < m_Stats.size() && i < std::size(rows); ++i) {
    if (StatHandler* stat = m_Stats[i].Get()) stat->SetUp(rows[i].kind, rows[i].change, rows[i].base);
  }
}

void StatsSummaryHandler::UpdateStatsOf(const CharacterHandler& character) {
  const Raid::Character* raid = character.GetRaidCharacter();
  // Without a simulation character the base falls back to default-constructed stats, so the
  // changes are still written.
  UpdateStats(character.m_ExtraStats, raid != nullptr ? raid->GetBaseStats() : Raid::CharacterStats());
}

void StatsSummaryHandler::SetUp(CharacterHandler& character, int /*round*/, bool withSkills, bool pveMatch) {
  TabCharacterHUDHandler* tab = m_CharacterHUD.Get();
  const HeroVariantDef* variant = character.m_IsHero ? VariantOf(character) : nullptr;
  if (character.m_IsHero) {
    // The last argument is true only while the block has not been set up, which lets the tab tell
    // a first set-up from a refresh.
    if (tab != nullptr && variant != nullptr) tab->SetupVariant(*variant, character, pveMatch, !m_IsSetUp);
  } else if (const EnemyDef* enemy = EnemyOf(character); tab != nullptr && enemy != nullptr) {
    tab->SetupEnemy(*enemy, character);
  }
  m_Id = character.m_Id;
  UpdateStatsOf(character);
  SetObjectShown(m_SkillsContainer.Get(), true);
  // Everything below runs once per set-up; repeated calls end here with tab and stats already
  // refreshed.
  if (m_IsSetUp) return;
  const Raid::Character* raid = character.GetRaidCharacter();
  for (std::size_t i = 0; i < m_Skills.size(); ++i) {
    TabSkillHandler* slot = m_Skills[i].Get();
    if (slot == nullptr) continue;
    if (!withSkills) {
      slot->Reset();
      continue;
    }
    slot->GetObject().SetActive(true);
    // Slots beyond the character's skills are reset: with 2 skills and 4 slots, the last two are
    // cleared.
    if (raid != nullptr && i < raid->m_Skills.size()) {
      slot->SetUp(raid->m_Skills[i], &character);
    } else {
      slot->Reset();
    }
  }
  // Set ahead of the early returns below, so an enemy's block counts as set up too.
  m_IsSetUp = true;
  if (!character.m_IsHero) {
    HideHeroParts(false);
    return;
  }
  if (raid == nullptr) return;
  if (raid->m_Ultimate != nullptr) {
    if (SkillVisualsHandler* ultimate = m_UltimateContainer.Get()) {
      ultimate->SetupGameplay(raid->m_Ultimate, raid->GetBaseStats(), character.m_ExtraStats, -1);
      ultimate->SetupVisuals(*raid->m_Ultimate, false, false, false);
    }
  }
  SetUpPerkSlots(character);
  if (engine::Label* level = m_HeroLevelText.Get()) level->SetText(std::to_string(raid->m_Level));
}

// Each slot ends up locked, empty or holding a perk, with its rarity taken from the table row for
// the hero's level.
void StatsSummaryHandler::SetUpPerkSlots(const CharacterHandler& character) {
  const Raid::Character* raid = character.GetRaidCharacter();
  if (raid == nullptr) return;
  using Constants = Raid::SharedConstants::Game;
  // The level indexes the table as level - 1, so it is first clamped: level 0 becomes 1 and reads
  // row 0 instead of running off the front. The mismatch is logged.
  const int level = std::clamp(raid->m_Level, 1, Constants::kHeroLevels);
  if (level != raid->m_Level) {
    GameUtils::GameLog::LogError("StatsSummaryHandler: " + raid->m_Id + " has level " + std::to_string(raid->m_Level) +
                                 "; its perk slots show level " + std::to_string(level));
  }
  const auto& rarities = Constants::PerkSlotRaritiesByLevel[static_cast<std::size_t>(level - 1)];
  const HeroVariantDef* variant = VariantOf(character);
  for (std::size_t i = 0; i < m_PerkSlots.size() && i < rarities.size(); ++i) {
    engine::Object* holder = m_PerkSlots[i].Get();
    if (holder == nullptr) continue;
    holder->SetActive(true);
    fight::PerkSlotView* slot = fight::PerkWidgetIn<fight::PerkSlotView>(*holder, fight::PerkTemplates::kPerkSlot);
    if (slot == nullptr) continue;
    const int unlock = GameUtils::GetPerkSlotUnlockLevel(static_cast<int>(i));
    // A hero with no perk entries at all shows each slot as locked, even where the level would
    // open it. The comparison uses the real level, not the clamped one.
    if (raid->m_Perks.empty() || raid->m_Level < unlock) {
      slot->SetupLocked(unlock);
      continue;
    }
    const PerkDef* perk = nullptr;
    // The list may be shorter than the slots, hold null entries or carry a perk without an id. All
    // three leave perk null and lead to the empty slot, as does a failed look-up.
    if (i < raid->m_Perks.size() && raid->m_Perks[i] && !raid->m_Perks[i]->m_Id.value_or("").empty()) {
      const std::string id = *raid->m_Perks[i]->m_Id;
      perk = fight::FindDefinition("Perk " + id,
                                   [&]() -> const PerkDef& { return GameUtils::GameData().GetPerkById(id); });
    }
    if (perk != nullptr) {
      slot->Setup(*perk, variant != nullptr ? variant->GetPerkUnlockInfo(perk, nullptr) : std::nullopt, rarities[i]);
    } else {
      slot->SetupEmpty(rarities[i]);
    }
  }
}

// The flag chooses how much of the level display goes: true hides its whole container, false just
// the label inside it.
void StatsSummaryHandler::HideHeroParts(bool levelContainer) {
  if (SkillVisualsHandler* ultimate = m_UltimateContainer.Get()) ultimate->GetObject().SetActive(false);
  if (levelContainer) {
    SetObjectShown(m_ContainerHeroLevel.Get(), false);
  } else if (engine::Label* level = m_HeroLevelText.Get()) {
    level->GetObject().SetActive(false);
  }
  for (const engine::Ref<engine::Object>& slot : m_PerkSlots) SetObjectShown(slot.Get(), false);
}

// Unlike SetUp, this never checks m_IsSetUp, so each call refills the skill slots. The result
// tells whether the enemy definition was found; stats and skills are filled either way.
bool StatsSummaryHandler::SetUpGameDriven(CharacterHandler& character) {
  const EnemyDef* enemy = EnemyOf(character);
  if (TabCharacterHUDHandler* tab = m_CharacterHUD.Get(); tab != nullptr && enemy != nullptr)
    tab->SetupEnemy(*enemy, character);
  m_Id = character.m_Id;
  UpdateStatsOf(character);
  SetObjectShown(m_SkillsContainer.Get(), true);
  const Raid::Character* raid = character.GetRaidCharacter();
  for (std::size_t i = 0; i < m_Skills.size(); ++i) {
    TabSkillHandler* slot = m_Skills[i].Get();
    if (slot == nullptr) continue;
    if (raid != nullptr && i < raid->m_Skills.size()) {
      slot->GetObject().SetActive(true);
      slot->SetUp(raid->m_Skills[i], &character);
    } else {
      slot->Reset();
    }
  }
  m_IsSetUp = true;
  return enemy != nullptr;
}

void StatsSummaryHandler::SetUpEnemy(CharacterHandler& character) {
  SetUpGameDriven(character);
  if (!character.m_IsHero) HideHeroParts(true);
}

// Hero parts are left as they are here, whereas SetUpEnemy hides them for characters that are not
// heroes.
void StatsSummaryHandler::SetUpBoss(CharacterHandler& character) { SetUpGameDriven(character); }

void StatsSummaryHandler::UpdateHUD(const CharacterHandler& character) {
  if (TabCharacterHUDHandler* tab = m_CharacterHUD.Get()) tab->UpdateHUD(character);
  UpdateStatsOf(character);
}

// Walks the slots in order and takes the first free one, so known skills must sit ahead of the
// free slots for the duplicate check to reach them. With slots A and free, discovering A changes
// nothing and discovering B fills the second. When all slots are taken by other skills, the new
// one is not shown.
void StatsSummaryHandler::DiscoverSkill(const std::shared_ptr<const Raid::Skill>& skill, CharacterHandler& character) {
  if (skill == nullptr) return;
  for (const engine::Ref<TabSkillHandler>& ref : m_Skills) {
    TabSkillHandler* slot = ref.Get();
    if (slot == nullptr) continue;
    if (slot->m_SkillDef == nullptr) {
      slot->GetObject().SetActive(true);
      slot->Discover(skill, &character);
      return;
    }
    if (slot->m_SkillDef->m_Id == skill->m_SkillDefId.value_or("")) return;
  }
}

// Matches by definition id and stops at the first hit; a skill not yet discovered has no slot, so
// nothing changes.
void StatsSummaryHandler::SetSkillDiscardStatus(const Raid::Skill& skill, bool discarded) {
  for (const engine::Ref<TabSkillHandler>& ref : m_Skills) {
    TabSkillHandler* slot = ref.Get();
    if (slot == nullptr || slot->m_SkillDef == nullptr) continue;
    if (slot->m_SkillDef->m_Id == skill.m_SkillDefId.value_or("")) {
      slot->SetDiscardStatus(discarded);
      return;
    }
  }
}

void StatsSummaryHandler::ResetData() {
  for (const engine::Ref<TabSkillHandler>& slot : m_Skills) {
    if (TabSkillHandler* skill = slot.Get()) skill->Reset();
  }
  if (TabCharacterHUDHandler* tab = m_CharacterHUD.Get()) tab->UpdateStatus({});
  // Lets the next SetUp build the skill slots and hero parts again, as is needed when the block
  // passes to another character.
  m_IsSetUp = false;
}

}  // namespace fight
