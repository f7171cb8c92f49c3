// Heroes and enemies as the simulator's character creation records, the
// bare character of the character viewer, and the hero behind the character
// a fight shows.
#include <algorithm>
#include <array>

#include "content/convert/active_fight_snapshot.h"
#include "content/convert/loaded_definitions.h"
#include "content/convert/sim_data_converter.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/quest_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator_state_snapshot.h"

namespace SimDataConverter {

namespace {

// Both paths of CreateHeroCharacterData produce this many perk lists, with or without a parent
// hero.
constexpr std::size_t kLevelPerkLevels = 10;

// The flag decides, not the list: with has false, entries in the list are ignored. Entries that do
// not convert are dropped, so the result can be shorter than the list.
std::vector<Raid::StatusEffectData> StartingStatusEffectsOf(bool has, const std::vector<StatusEffectDataDef>& list) {
  std::vector<Raid::StatusEffectData> out;
  if (!has) return out;
  for (const StatusEffectDataDef& data : list) {
    if (std::optional<Raid::StatusEffectData> converted = CreateStatusEffectData(&data)) {
      out.push_back(std::move(*converted));
    }
  }
  return out;
}

// An index past the end adds nothing, so a definition may list fewer than ten levels. Perk links
// that do not resolve are skipped.
void AppendPerkIds(const std::vector<HeroDef::HeroPerkLevelUnlocks>& unlocks, std::size_t index,
                   std::vector<std::string>& ids) {
  if (index >= unlocks.size()) return;
  for (const DefLink<PerkDef>& perk : unlocks[index].m_Perks) {
    if (perk.Get() != nullptr) ids.push_back(perk->m_Id);
  }
}

// Ten lists of perk ids, one per level: the hero's perks of that position,
// then the variant's from its rarity's initial level upwards.
std::vector<std::vector<std::string>> LevelPerksOf(const HeroDef& hero, const HeroVariantDef& variant) {
  const RarityDef* rarity = variant.GetRarityDef();
  const int64_t initialLevel = rarity != nullptr ? rarity->m_InitialLevel : 1;
  std::vector<std::vector<std::string>> levels(kLevelPerkLevels);
  for (std::size_t k = 0; k < kLevelPerkLevels; ++k) {
    AppendPerkIds(hero.m_LevelPerks, k, levels[k]);
    // Shifts the variant's list so that its first entry lands on the initial level. With an
    // initial level of 3, k = 0 gives -2 and is skipped, k = 2 gives 0 and k = 9 gives 7. The
    // arithmetic is signed so that early levels come out negative instead of wrapping to a huge
    // index.
    const int64_t variantIndex = static_cast<int64_t>(k) + 1 - initialLevel;
    if (variantIndex >= 0) AppendPerkIds(variant.m_LevelPerks, static_cast<std::size_t>(variantIndex), levels[k]);
  }
  return levels;
}

}  // namespace

// Works in two stages: first what the variant alone provides, then what comes from its parent
// hero. When the parent link does not resolve, the record is returned after the first stage,
// without base stats, default skills, name or element taken from a hero.
Raid::CharacterCreationData CreateHeroCharacterData(const HeroVariantDef& variant) {
  Raid::CharacterCreationData c;
  const HeroDef* hero = variant.m_ParentHero.Get();
  c.m_StatsProgression = variant.GetProgressionStats();
  c.m_ExtraProgression = variant.GetExtraProgressionStats();
  c.m_StartingStatusEffects =
      StartingStatusEffectsOf(variant.m_HasStartingStatusEffects, variant.m_StartingStatusEffects);
  c.m_Movesets = std::vector<Raid::Moveset>();
  c.m_PassiveSkillId = std::nullopt;
  if (variant.m_Ultimate.Get() != nullptr) c.m_UltimateSkillId = variant.m_Ultimate->m_Id;
  c.m_HeroVariantDefId = variant.m_Id;
  c.m_BossIdName = Raid::BossIdName::NONE;
  c.m_IsImmortal = false;
  c.m_IsHero = true;
  c.m_CharacterAI = Raid::CharacterAI::HIGH;
  c.m_DropGold = 0;
  Raid::OrderedDictionary<std::string, std::string> questPerks;
  for (const HeroVariantDef::HeroPerkQuestUnlocks& unlock : variant.m_QuestPerks) {
    if (unlock.m_PerkDef.Get() == nullptr || unlock.m_QuestDef.Get() == nullptr) continue;
    // A perk listed twice keeps the quest of its later entry.
    questPerks[unlock.m_PerkDef->m_Id] = unlock.m_QuestDef->m_Id;
  }
  c.m_QuestPerks = std::move(questPerks);
  if (hero == nullptr) {
    // Ten empty lists, so the record has the same shape as one with a hero.
    c.m_LevelPerks = std::vector<std::vector<std::string>>(kLevelPerkLevels);
    return c;
  }
  c.m_BaseStats = hero->GetStatsAtLevel(0);
  for (const DefLink<SkillDef>* slot : {&hero->m_DefaultSkill1, &hero->m_DefaultSkill2, &hero->m_DefaultSkill3,
                                        &hero->m_DefaultSkill4, &hero->m_DefaultSkill5, &hero->m_DefaultSkill6}) {
    // Takes the id held by the link itself without resolving it, so all six slots are added in
    // order even when a skill is not loaded. The ultimate above is different: it is set only when
    // its link resolves.
    c.m_SkillDefaultIds.push_back(slot->m_Id);
  }
  c.m_Name = hero->Name;
  c.m_DefId = hero->m_Id;
  c.m_Element = hero->m_Element;
  c.m_ItemFilters = hero->m_ItemFilters;
  c.m_LevelPerks = LevelPerksOf(*hero, variant);
  return c;
}

// Unlike a hero's record, this one carries movesets, a passive and drops, and leaves the ultimate,
// level perks and quest perks unset.
Raid::CharacterCreationData CreateEnemyCharacterData(const EnemyDef& enemy) {
  const CombatEnemyData& combat = enemy.m_CombatData;
  Raid::CharacterCreationData c;
  c.m_BaseStats = combat.m_Stats;
  c.m_StatsProgression = std::vector<Raid::CharacterStats>();
  c.m_ExtraProgression = std::vector<Raid::CharacterStats>();
  for (const std::string& skillId : combat.m_Skills) {
    if (skillId.empty()) {
      // The simulator cannot look a skill up without its id: the slot goes.
      GameUtils::GameLog::LogError("Enemy " + enemy.Name + "(" + enemy.m_Id + ") has a null skill", true);
      continue;
    }
    c.m_SkillDefaultIds.push_back(skillId);
  }
  std::vector<Raid::Moveset> movesets;
  for (std::size_t index = 0; index < combat.m_Movesets.size(); ++index) {
    const MovesetData& data = combat.m_Movesets[index];
    Raid::Moveset m;
    m.m_Index = static_cast<int32_t>(index);
    m.m_SkillIds = data.m_Skills;
    for (const std::string& skillId : data.m_Skills) {
      // Sums the mana of the skills that are found: costs of 2 and 3 add 5. An id with no
      // definition adds nothing, yet stays in m_SkillIds.
      if (const SkillDef* skill = FindSkillDef(skillId)) m.m_ManaCost += skill->m_ManaCost;
    }
    m.m_Cooldown = data.m_Cooldown;
    m.m_Filler = data.m_Filler;
    m.m_GoesFirst = data.m_GoesFirst;
    m.m_Priority = data.m_Priority;
    m.m_RequiredLeague = data.m_RequiredLeague;
    m.m_RequiredDivision = data.m_RequiredDivision;
    m.m_EndlessPVEExclusive = data.m_EndlessPVEExclusive;
    m.m_RaidExclusive = data.m_RaidExclusive;
    m.m_MinimumFloor = data.m_MinimumFloor;
    m.m_StartInCooldown = data.m_StartInCooldown;
    m.m_DisableAfterUse = data.m_DisableAfterUse;
    m.m_HasBeenUsed = false;
    // With a cooldown of 3, a moveset that starts in cooldown begins at 3 and any other at 0.
    m.m_CurrentCooldown = data.m_StartInCooldown ? data.m_Cooldown : 0;
    movesets.push_back(std::move(m));
  }
  c.m_Movesets = std::move(movesets);
  c.m_PassiveSkillId = combat.PassiveSkillId();
  c.m_UltimateSkillId = std::nullopt;
  c.m_StartingStatusEffects =
      StartingStatusEffectsOf(combat.m_HasStartingStatusEffects, combat.m_StartingStatusEffects);
  c.m_Name = enemy.Name;
  c.m_DefId = enemy.m_Id;
  // An enemy has no variant, so its own id fills both fields.
  c.m_HeroVariantDefId = enemy.m_Id;
  c.m_IsHero = false;
  c.m_BossIdName = enemy.m_BossIdName;
  c.m_IsImmortal = enemy.m_IsImmortal;
  c.m_Element = enemy.m_Element;
  c.m_CharacterAI = combat.m_CharacterAI;
  c.m_ItemFilters = std::vector<Raid::ItemFilter>();
  c.m_DropGold = enemy.m_Gold;
  // Chances and chests are parallel lists: entry i of one belongs to entry i of the other, so both
  // must be pushed together.
  for (const ChestDrop& drop : enemy.ChestDrops()) {
    c.m_DropChance.push_back(drop.m_Chance);
    c.m_DropChest.push_back(drop.m_Chest);
  }
  c.m_LevelPerks = std::nullopt;
  c.m_QuestPerks = std::nullopt;
  return c;
}

// Fills a character directly from its definition, without a creation record. Heroes return early
// with no stats set here; a definition that is neither hero nor enemy returns with only the common
// fields.
Raid::CharacterPtr CreateViewerCharacter(const CharacterDef& def, const std::string& characterId) {
  auto character = std::make_shared<Raid::Character>();
  Raid::Character& c = *character;
  c.m_Id = characterId;
  c.m_Name = def.Name;
  c.m_DefId = def.m_Id;
  c.m_UltimateCharges = 0;
  c.m_CurShield = 0;
  c.m_CooldownsUpdated = false;
  c.m_Level = 1;
  c.m_IsAlive = true;
  c.m_IsPlayer = true;
  c.m_ConditionApplied = false;
  c.m_Element = def.m_Element;
  c.m_AttachedStatusEffects.clear();
  c.m_StartingStatusEffects.clear();
  c.m_PassivePowers.clear();
  c.m_PassivesGained.clear();
  c.m_TargetedBySkillFlags = std::vector<bool>(1, false);
  if (const auto* hero = dynamic_cast<const HeroDef*>(&def)) {
    c.m_BossIdName = Raid::BossIdName::NONE;
    c.m_IsImmortal = false;
    c.m_IsHero = true;
    c.m_ItemFilters = hero->m_ItemFilters;
    // Six slots, as many as a hero has default skills; none is filled from the definition here.
    c.m_Skills = Raid::SkillList(6);
    return character;
  }
  c.m_IsHero = false;
  const auto* enemy = dynamic_cast<const EnemyDef*>(&def);
  if (enemy == nullptr) return character;
  const CombatEnemyData& combat = enemy->m_CombatData;
  c.m_BossIdName = enemy->m_BossIdName;
  // Immortality counts only for a boss here, whereas CreateEnemyCharacterData copies the flag as
  // it is.
  c.m_IsImmortal = enemy->m_BossIdName != Raid::BossIdName::NONE && enemy->m_IsImmortal;
  c.m_VariantDefId = enemy->m_Id;
  c.m_Ultimate = nullptr;
  if (combat.m_HasPassive) {
    const SkillDef* passive = FindSkillDef(combat.m_Passive);
    // The skill must both exist and be marked passive; otherwise the passive is left unset.
    if (passive != nullptr && passive->m_IsPassive) c.m_PassiveSkill = CreateSkill(*passive);
  }
  c.m_BaseStats = combat.m_Stats;
  c.m_CurHP = combat.m_Stats.m_Health;
  c.m_Health = combat.m_Stats.m_Health;
  c.m_CharacterAI = combat.m_CharacterAI;
  for (const std::string& skillId : combat.m_Skills) {
    const SkillDef* skill = FindSkillDef(skillId);
    // A skill that is not found leaves a null entry, so positions still match combat.m_Skills;
    // code walking this list must expect nulls. CreateEnemyCharacterData instead drops empty ids,
    // which moves later skills up.
    c.m_Skills.push_back(skill != nullptr ? CreateSkill(*skill) : nullptr);
  }
  return character;
}

// Returns null whenever a link in the chain is absent: no current engine, no fight shown, no
// snapshot, or an active character that is not a hero.
const HeroDef* GetActiveCharacterHeroDef() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return nullptr;
  const ActiveFightSnapshot* fight = ActiveFightSnapshotSlot(*engine).Get();
  if (fight == nullptr) return nullptr;
  const Raid::SimulatorStateSnapshot* snapshot = fight->CurrentSnapshot();
  // While the simulator waits for player inputs, no character is reported as active, even if the
  // snapshot holds one.
  if (snapshot == nullptr || snapshot->m_State == Raid::SimulatorState::PLAYER_GET_INPUTS) return nullptr;
  const Raid::CharacterPtr& active = snapshot->GetActiveCharacter();
  // The id is optional, so it has to be checked before the lookup below dereferences it.
  if (active == nullptr || !active->m_IsHero || !active->m_DefId) return nullptr;
  return GameUtils::GameData().FindHeroById(*active->m_DefId);
}

}  // namespace SimDataConverter
