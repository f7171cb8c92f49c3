// `SimDataConverter`: turns the loaded definitions into the simulator's
// records. Stateless free functions; every result is a new object owned by
// the caller. Definitions name each other by id, so the conversions read the
// loaded definitions through the look-up facade (status effects, runes,
// masteries and skills by id); an id that names nothing loaded counts as no
// reference. The card path (levels, runes and upgrades) applies masteries
// from the client's game database (client_game_database.h), which is filled
// from CreateGameDatabase once all definitions are in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/defs/mastery_def.h"
#include "sim/combat/character_fwd.h"
#include "sim/database/character_creation_data.h"
#include "sim/database/game_database_record.h"
#include "sim/records/economy.h"
#include "sim/records/element_resistances.h"
#include "sim/records/loot.h"
#include "sim/records/perk.h"
#include "sim/records/power.h"
#include "sim/records/skill_condition.h"
#include "sim/records/skill_creation_data.h"
#include "sim/records/skill_effects.h"
#include "sim/records/status_effect_data.h"

class CharacterDef;
class ChestDef;
class CombatBlockData;
class EnemyDef;
class HeroDef;
class HeroVariantDef;
class MasteryData;
class PerkDef;
class PowerDef;
class QuestDef;
class RandomStatusEffectData;
class RarityDef;
class Resistances;
class RuneDef;
class SkillConditionData;
class SkillDef;
class SkillInstance;
class SkillUpgrade;
class SpecialEffectData;
class StatusEffectDataDef;
class StatusEffectDef;

namespace SimDataConverter {

// --- Skills ------------------------------------------------------------------

// The skill as a card of the definition's rarity at its initial level: no
// rune, no cosmetic level, no upgrades; drawable, 1000 uses per raid.
Raid::SkillPtr CreateSkill(const SkillDef& def);
// None for no application or one naming no loaded status effect.
std::optional<Raid::StatusEffectData> CreateStatusEffectData(const StatusEffectDataDef* data);
std::optional<Raid::StatusEffectData> CreateStatusEffectData(const std::optional<StatusEffectDataDef>& data);
// None for no definition. The passive behaviour id is carried only for a
// PASSIVE kind that names one; every other record has none.
std::optional<Raid::StatusEffectRecord> CreateStatusEffectRecord(const StatusEffectDef* def);
// One application per pool entry, in order, each guaranteed as the entry
// says, at chance 100, one hit, the entry's base amount, on `target`. The
// simulator's pools hold no empty entries, so an entry naming no loaded
// status effect is left out.
std::vector<Raid::StatusEffectData> CreateRandomStatusPool(const std::vector<RandomStatusEffectData>* pool,
                                                           Raid::TargetType target);
// None for no record or a NONE condition.
std::optional<Raid::SkillCondition> CreateSkillCondition(const SkillConditionData* data);
Raid::SpecialEffect CreateSpecialEffect(const SpecialEffectData& data);
Raid::CombatBlock CreateCombatBlock(const CombatBlockData& data);

// --- Levels, runes and upgrades (the card path) ----------------------------

// The definition at a level (not clamped), no rune, cosmetic level 0, with
// the level masteries from the initial level up to level - 1.
Raid::SkillPtr CreateSkillAtLevel(const SkillDef& def, int32_t level);
// An owned card: its level raised by its rune's level masteries (clamped to
// the rarity's maximum), then the rune's and the levels' masteries applied.
Raid::SkillPtr CreateSkillFromInstance(const SkillInstance& card);
void AddRuneUpgrades(const Raid::Skill& skill, const SkillDef& def, const std::optional<std::string>& runeId,
                     std::vector<SkillUpgrade>& upgrades);
void AddLevelUpgrades(const Raid::Skill& skill, const SkillDef& def, std::vector<SkillUpgrade>& upgrades,
                      bool ultimateRune);
// Skips a mastery marked for ultimates under an ultimate rune (and one that
// names no loaded mastery); a growing mastery met first goes to the front at
// quality 1 and rises by one each later time, any other is appended.
void AddUpgrade(const MasteryData& data, std::vector<SkillUpgrade>& upgrades, bool ultimateRune);
void ApplyUpgrades(Raid::Skill& skill, const std::vector<SkillUpgrade>& upgrades);
// Through the client game database's masteries; an id it lacks throws
// Raid::KeyNotFoundError.
void ApplyUpgrade(Raid::Skill& skill, const SkillUpgrade& upgrade);

// --- Database records --------------------------------------------------------

Raid::SkillCreationData CreateSkillCreationData(const SkillDef& def);
Raid::SkillCreationData::MasteryProgressData CreateMasteryProgressData(const MasteryData& data);
Raid::Mastery CreateMastery(const MasteryDef& def);
Raid::Mastery::MasteryEffect CreateMasteryEffect(const MasteryDef::MasteryEffect& effect);
Raid::Power CreatePower(const PowerDef& def);
Raid::Rarity CreateRarity(const RarityDef& def);
Raid::LootCriteriaItem CreateSkillLootCriteriaItem(const SkillDef& def);
Raid::LootCriteriaItem CreateHeroVariantLootCriteriaItem(const HeroVariantDef& def);
Raid::Rune CreateRune(const RuneDef& def);
Raid::Perk CreatePerk(const PerkDef& def);
Raid::Quest CreateQuest(const QuestDef& def);
Raid::Chest CreateChest(const ChestDef& def);
Raid::ElementResistances CreateElementResistances(const Resistances& resistances);
Raid::HeroVariantData CreateHeroVariantData(const HeroVariantDef& def);

// --- Characters ----------------------------------------------------------------

Raid::CharacterCreationData CreateHeroCharacterData(const HeroVariantDef& variant);
// An empty skill slot is logged with the enemy's name and id and left out:
// the simulator cannot look up a skill without id.
Raid::CharacterCreationData CreateEnemyCharacterData(const EnemyDef& enemy);
// A bare character for the character viewer.
Raid::CharacterPtr CreateViewerCharacter(const CharacterDef& def, const std::string& characterId);
// The hero behind the character the fight playback shows; null outside a
// fight, during the player's input phase and for a non-hero.
const HeroDef* GetActiveCharacterHeroDef();

// --- The game database ---------------------------------------------------------

// Every table of the simulator's database from the loaded definitions. A
// definition that breaks what the records rely on (a hero variant without
// its parent hero, a hero without its six default skills, a chest of a
// custom type without custom loot) is logged by id and left out whole.
Raid::StructGameDatabase CreateGameDatabase();

// The reason a definition cannot go into the database, or none.
std::optional<std::string> FindHeroVariantFault(const HeroVariantDef& variant);
std::optional<std::string> FindChestFault(const ChestDef& chest);

}  // namespace SimDataConverter
