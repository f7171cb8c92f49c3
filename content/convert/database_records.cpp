// The database records of single definitions: skills with their level
// progress, masteries, powers, rarities, loot criteria, runes, perks,
// quests, chests, element resistances and hero variant summaries.
#include <memory>

#include "content/convert/loaded_definitions.h"
#include "content/convert/sim_data_converter.h"
#include "content/defs/chest_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/level_progress_def.h"
#include "content/defs/mastery_data.h"
#include "content/defs/mastery_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "content/defs/quest_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/resistances.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "sim/combat/skill.h"
#include "sim/values/decimal.h"

namespace SimDataConverter {

namespace {

using Raid::Decimal;

// Turns the definitions' empty string into an absent value. A non-empty id is passed on as
// written, without checking that anything with that id is loaded.
std::optional<std::string> IdOrNone(const std::string& id) {
  if (id.empty()) return std::nullopt;
  return id;
}

// Unlike IdOrNone, this gives an id only when the link resolves to a loaded definition; a link
// naming something that is not loaded yields none.
template <class T>
std::optional<std::string> LinkedId(const DefLink<T>& link) {
  if (link.Get() == nullptr) return std::nullopt;
  return link->m_Id;
}

// Keeps order and length, since callers use the result as a list by quality or by level, where the
// position carries the meaning.
std::vector<Decimal> Decimals(const std::vector<float>& values) {
  std::vector<Decimal> out;
  out.reserve(values.size());
  for (const float value : values) out.push_back(Decimal::FromFloat(value));
  return out;
}

// The braces fill LevelCosts by position, so copies, soft cost and experience must stay in the
// order of that struct's members.
std::vector<Raid::Rarity::LevelCosts> LevelCostsOf(const std::vector<CostPerLevel>& steps) {
  std::vector<Raid::Rarity::LevelCosts> out;
  out.reserve(steps.size());
  for (const CostPerLevel& step : steps) out.push_back({step.m_AmountCopies, step.m_SoftCost, step.m_ExpGained});
  return out;
}

// The id and rarity come from the common Def part, while the criteria are passed separately
// because each kind of definition holds its own. Skills and hero variants thus share one
// conversion.
Raid::LootCriteriaItem LootCriteriaItemOf(const Def& def, const LootCriteriaData& criteria) {
  Raid::LootCriteriaItem item;
  item.m_Id = def.m_Id;
  item.m_Rarity = def.m_Rarity;
  item.m_Battlepass = criteria.m_Battlepass;
  item.m_Season = criteria.m_Season;
  item.m_Editions = criteria.m_Editions;
  item.m_ELONeeded = static_cast<int32_t>(criteria.m_ELONeeded);
  return item;
}

// A skill's level progress for the record: null for a passive skill or one
// without progression; otherwise ten entries, each progression step stored
// at its level's position, with masteries only above the initial level.
std::optional<std::vector<Raid::SkillCreationData::LevelProgressData>> LevelProgressOf(
    const SkillDef& def, std::vector<Raid::SkillCreationData::LevelProgressData> defaults) {
  if (def.m_IsPassive || !def.m_HasLevelProgression) return std::nullopt;
  const RarityDef* rarity = def.GetRarityDef();
  // Without a rarity definition the initial level counts as 1, so masteries start at level 2.
  const int32_t initialLevel = rarity != nullptr ? rarity->m_InitialLevel : 1;
  for (const LevelProgressDef& step : def.m_LevelProgress) {
    // A step outside levels 1 to the table's length has no place.
    if (step.m_Level < 1 || static_cast<std::size_t>(step.m_Level) > defaults.size()) continue;
    // Starts from a fresh entry instead of the default one, so a step replaces its whole position.
    // With an initial level of 3, the step for level 3 leaves the mastery list untouched, while
    // the step for level 4 sets it, even if the step names no mastery.
    Raid::SkillCreationData::LevelProgressData entry;
    entry.m_Level = step.m_Level;
    if (step.m_Level > initialLevel) {
      std::vector<Raid::SkillCreationData::MasteryProgressData> masteries;
      for (const MasteryData& data : step.m_MasteryData) masteries.push_back(CreateMasteryProgressData(data));
      entry.m_MasteryProgressDataList = std::move(masteries);
    }
    // Levels count from 1 and positions from 0, so level 4 goes to position 3; the range check
    // above keeps the index valid. If two steps name the same level, the later one wins. Levels
    // without a step keep their default entry.
    defaults[static_cast<std::size_t>(step.m_Level) - 1] = std::move(entry);
  }
  return defaults;
}

}  // namespace

// Builds the simulator's skill first and copies the combat values from it, so the record and a
// skill made by CreateSkill follow the same conversion rules. The name, ids, rarity, element and
// level progress come from the definition itself.
Raid::SkillCreationData CreateSkillCreationData(const SkillDef& def) {
  const Raid::SkillPtr built = CreateSkill(def);
  // `built` owns the skill and must stay in scope as long as `s` is used.
  const Raid::Skill& s = *built;
  Raid::SkillCreationData r;
  // Copies the whole part that the skill and the record have in common in one assignment. A field
  // added to SkillEffectBlocks comes along without a line here; fields outside it need their own
  // line below.
  static_cast<Raid::SkillEffectBlocks&>(r) = s;
  r.m_Name = def.Name;
  r.m_SkillDefId = IdOrNone(def.m_Id);
  r.m_ManaCost = s.m_ManaCost;
  r.m_UltimateCost = s.m_UltimateCost;
  // Uses the id written in the link, so the hero need not be loaded. A skill no hero owns keeps
  // the record's default.
  if (def.m_OwnedByHero) r.m_HeroDefId = IdOrNone(def.m_ParentHero.m_Id);
  r.m_Rarity = def.m_Rarity;
  r.m_Element = def.m_Element;
  r.m_Melee = false;
  // Both tests are needed: the definition must be passive, and the built skill must have data to
  // dereference.
  if (def.m_IsPassive && s.m_PassiveData) r.m_PassiveData = *s.m_PassiveData;
  r.m_RaidStatusEffects = s.m_RaidStatusEffects;
  r.m_StatChanges = s.m_StatChanges;
  if (s.m_SkillCondition) r.m_SkillCondition = *s.m_SkillCondition;
  r.m_IsPrimary = s.m_IsPrimary;
  r.m_IsUltimate = s.m_IsUltimate;
  r.m_IsPassive = s.m_IsPassive;
  r.m_Instant = s.m_Instant;
  r.m_IgnoreStats = s.m_IgnoreStats;
  r.m_LoseShieldAfterSkill = s.m_LoseShieldAfterSkill;
  r.m_TotalCooldownTurns = s.m_TotalCooldownTurns;
  r.m_CastTurns = s.m_CastTurns;
  r.m_UsesPerRaid = s.m_UsesPerRaid;
  // The table a new record starts with is passed in as the defaults, so nothing above may reset it
  // before it is dereferenced here. It is taken by value, which makes it safe to assign the result
  // over the same field. For a passive skill or one without progression the table is replaced by
  // none.
  r.m_LevelProgress = LevelProgressOf(def, *r.m_LevelProgress);
  return r;
}

// Shared by skill levels and runes. The flags can only be taken from a loaded mastery; for an
// unknown one the record keeps the id as written and the default flags.
Raid::SkillCreationData::MasteryProgressData CreateMasteryProgressData(const MasteryData& data) {
  Raid::SkillCreationData::MasteryProgressData out;
  out.m_Quality = data.m_Quality;
  // The chance is a constant here; nothing in the definition changes it.
  out.m_Chance = Decimal(100);
  out.m_MasteryDefId = IdOrNone(data.m_Mastery);
  if (const MasteryDef* mastery = FindMasteryDef(data.m_Mastery)) {
    out.m_MasteryDefId = mastery->m_Id;
    out.m_GrowsThroughQualityTiers = mastery->m_GrowsThroughQualityTiers;
    out.m_IgnoreIfUltimate = mastery->m_IgnoreIfUltimate;
  }
  return out;
}

Raid::Mastery CreateMastery(const MasteryDef& def) {
  Raid::Mastery m;
  m.m_MasteryDefId = IdOrNone(def.m_Id);
  m.m_Major = def.m_Major;
  m.m_GrowsThroughQualityTiers = def.m_GrowsThroughQualityTiers;
  m.m_IgnoreIfUltimate = def.m_IgnoreIfUltimate;
  for (const MasteryDef::MasteryEffect& effect : def.m_MasteryEffects)
    m.m_MasteryEffects.push_back(CreateMasteryEffect(effect));
  return m;
}

// The m_Quality lists run in parallel, with one position per quality, so an entry must not be
// skipped: removing the second of three would hand the third quality's value to the second.
Raid::Mastery::MasteryEffect CreateMasteryEffect(const MasteryDef::MasteryEffect& d) {
  Raid::Mastery::MasteryEffect e;
  e.m_TypeOfEffect = d.m_TypeOfEffect;
  e.m_StatModified = d.m_StatModified;
  e.m_PassiveStatModified = d.m_PassiveStatModified;
  e.m_PhaseToRemove = d.m_PhaseToRemove;
  e.m_SpellAttribute = d.m_SpellAttribute;
  e.m_ModifySecondStatChanges = d.m_ModifySecondStatChanges;
  e.m_StatChangesExpiration = d.m_StatChangesExpiration;
  e.m_StatChangesTarget = d.m_StatChangesTarget;
  e.m_ApplyQualityValueToSecond = d.m_ApplyToSecond;
  e.m_QualityValues = Decimals(d.m_QualityValues);
  e.m_QualityRetargeting = d.m_QualityRetargeting;
  // Entries keep their quality positions: one naming nothing loaded stays
  // as an empty application (the link check has named it).
  for (const StatusEffectDataDef& value : d.m_QualityStatusEffectValues) {
    e.m_QualityStatusEffectEffectValues.push_back(CreateStatusEffectData(&value).value_or(Raid::StatusEffectData()));
  }
  // The same rule holds for conditions: one that converts to nothing becomes a default condition
  // and keeps its place.
  for (const SkillConditionData& value : d.m_QualityConditionValues) {
    e.m_QualityConditionValues.push_back(CreateSkillCondition(&value).value_or(Raid::SkillCondition()));
  }
  e.m_QualityStatChangesValues = d.m_QualityStatChangesValues;
  // The list is optional on both sides. An absent one stays absent, and a present but empty one
  // stays present and empty.
  if (d.m_QualitySpecialValues) {
    std::vector<Raid::SpecialEffect> specials;
    for (const SpecialEffectData& value : *d.m_QualitySpecialValues) specials.push_back(CreateSpecialEffect(value));
    e.m_QualitySpecialEffectValues = std::move(specials);
  }
  if (d.m_QualityCombatBlockValues) {
    std::vector<Raid::CombatBlock> blocks;
    for (const CombatBlockData& value : *d.m_QualityCombatBlockValues) blocks.push_back(CreateCombatBlock(value));
    e.m_QualityCombatBlockValues = std::move(blocks);
  }
  return e;
}

// Each effect is filled according to its kind. Fields that do not belong to the kind keep the
// record's defaults, even where the definition holds values for them.
Raid::Power CreatePower(const PowerDef& def) {
  Raid::Power p;
  p.m_PowerDefId = IdOrNone(def.m_Id);
  p.m_Include = def.m_Include;
  p.m_PowerModeFlag = def.m_PowerModeFlag;
  p.m_ModificationType = def.m_ModificationType;
  p.m_MinimumEloRequired = def.m_MinimumEloRequired;
  p.m_Rarity = def.m_Rarity;
  // The ids are copied once into a constant list behind a shared pointer, so the record does not
  // depend on the definition's lifetime. A power without raids gets an empty list, not a null
  // pointer.
  p.m_RaidIDs = std::make_shared<const std::vector<std::string>>(def.m_RaidIDs);
  p.m_Filters = def.m_Filters;
  p.m_Tags = def.m_Tags;
  for (const PowerEffectData& d : def.m_Effects) {
    Raid::PowerEffect e;
    e.m_Type = d.m_Type;
    e.m_Amount = d.m_Amount;
    // A passive effect does not take over the definition's instant effect. The three checks below
    // read the record's field rather than the definition's, so a value left in a passive effect's
    // definition cannot switch them on.
    if (d.m_Type == Raid::PowerEffectType::PASSIVE) {
      e.m_PassiveSkillId = IdOrNone(d.m_PassiveSkill.m_Id);
      e.m_ApplyPassiveScaling = d.m_ApplyPassiveScaling;
      // Amounts per level are taken only when the scaling is on; otherwise the list in the
      // definition is ignored.
      if (d.m_ApplyPassiveScaling) e.m_PassiveSkillAmountPerLevel = Decimals(d.m_PassiveSkillAmountPerLevel);
    } else {
      e.m_InstantEffect = d.m_InstantEffect;
    }
    if (e.m_InstantEffect == Raid::InstantEffectType::STAT_CHANGES) {
      e.m_StatChangesExpiration = d.m_StatChangesExpiration;
      e.m_StatChangesPerLevel = d.m_StatChangesPerLevel;
      e.m_StatsMultiplier = d.m_StatsMultiplier;
    }
    if (e.m_InstantEffect == Raid::InstantEffectType::APPLY_STATUS_EFFECT) {
      e.m_StatusEffect = CreateStatusEffectData(d.m_StatusEffect);
      // The order matters, as each test guards the next dereference: the conversion may yield
      // nothing, the application may hold no effect, and the effect may have no amount. Only an
      // effect with an amount gets amounts per level.
      if (e.m_StatusEffect && e.m_StatusEffect->m_StatusEffect && e.m_StatusEffect->m_StatusEffect->m_HasAmount) {
        e.m_StatusEffectAmountPerLevel = Decimals(d.m_StatusEffectAmountPerLevel);
      }
    }
    if (e.m_InstantEffect == Raid::InstantEffectType::MANA_ALTERATION) {
      e.m_ManaAlterationSkillType = d.m_ManaAlterationSkillType;
      e.m_ManaAlterationEffectType = d.m_ManaAlterationEffectType;
    }
    p.m_Effects.push_back(std::move(e));
  }
  return p;
}

// Costs, rewards and level limits are carried over as they stand. The two progressions go through
// LevelCostsOf, and each of the four cost ids becomes none when it is empty.
Raid::Rarity CreateRarity(const RarityDef& def) {
  Raid::Rarity r;
  r.m_Rarity = def.m_Rarity;
  r.m_MinSoftCurrency = def.m_MinSoftCurrency;
  r.m_MinSoftCurrencyShop = def.m_MinSoftCurrencyShop;
  r.m_MinHardCurrencyShop = def.m_MinHardCurrencyShop;
  r.m_MinHeroOrbCurrencyShop = def.m_MinHeroOrbCurrencyShop;
  r.m_SoftCurrency = def.m_SoftCurrency;
  r.m_HardCurrency = def.m_HardCurrency;
  r.m_PerkRaidCost = def.m_PerkRaidCost;
  r.m_AspectFragments = def.m_AspectFragments;
  r.m_SkillCopies = def.m_SkillCopies;
  r.m_InitialLevel = def.m_InitialLevel;
  r.m_MaxLevel = def.m_MaxLevel;
  r.m_MintExperience = def.m_MintExperience;
  r.m_HeroVariantRerollCosts = def.m_HeroVariantRerollCosts;
  r.m_CosmeticLvlUpVanityCost = def.m_CosmeticLvlUpVanityCost;
  r.m_SkillAmountPerELO = def.m_SkillAmountPerELO;
  r.m_SkillCostPerUnit = def.m_SkillCostPerUnit;
  r.m_EmoteCost = def.m_EmoteCost;
  r.m_LevelProgression = LevelCostsOf(def.m_LevelProgression);
  r.m_HeroLevelProgression = LevelCostsOf(def.m_HeroLevelProgression);
  r.m_SkillCostDefId = IdOrNone(def.m_SkillCostDef);
  r.m_SkinCostDefId = IdOrNone(def.m_SkinCostDef);
  r.m_ChestCostDefId = IdOrNone(def.m_ChestCostDef);
  r.m_BundleCostDefId = IdOrNone(def.m_BundleCostDef);
  return r;
}

Raid::LootCriteriaItem CreateSkillLootCriteriaItem(const SkillDef& def) {
  return LootCriteriaItemOf(def, def.m_LootCriteria);
}

Raid::LootCriteriaItem CreateHeroVariantLootCriteriaItem(const HeroVariantDef& def) {
  return LootCriteriaItemOf(def, def.m_LootCriteria);
}

// The masteries keep their order and go through the same conversion as those of a skill's levels,
// so an unknown mastery still takes up an entry.
Raid::Rune CreateRune(const RuneDef& def) {
  Raid::Rune r;
  r.m_Id = IdOrNone(def.m_Id);
  r.m_HasProgression = def.m_HasProgression;
  r.m_IsUltimate = def.m_IsUltimate;
  for (const MasteryData& data : def.m_Masteries) r.m_Masteries.push_back(CreateMasteryProgressData(data));
  return r;
}

Raid::Perk CreatePerk(const PerkDef& def) {
  Raid::Perk p;
  p.m_Id = IdOrNone(def.m_Id);
  p.m_Rarity = def.m_Rarity;
  p.m_Type = def.m_Type;
  // These three go by resolved links, so a perk whose power, skill or rune is not loaded has none
  // in that field.
  p.m_PowerDefId = LinkedId(def.m_Power);
  p.m_SkillDefId = LinkedId(def.m_Skill);
  p.m_RuneDefId = LinkedId(def.m_Rune);
  // The definition's flag counts only for a perk with a loaded rune. A perk with just a skill is
  // shown even if its flag is false; with a rune, false hides it.
  p.m_ShowInRaids = def.m_Rune.Get() == nullptr || def.m_ShowInRaids;
  return p;
}

// Copies the quest's filters and amounts field by field; a new field in the definition reaches the
// simulator only once it has a line here.
Raid::Quest CreateQuest(const QuestDef& d) {
  Raid::Quest q;
  q.m_Id = IdOrNone(d.m_Id);
  q.m_Category = d.m_Category;
  q.m_ProgressOnlySelf = d.m_ProgressOnlySelf;
  q.m_Rarity = d.m_Rarity;
  q.m_AccountProgression = d.m_AccountProgression;
  q.m_UnlockRating = d.m_UnlockRating;
  q.m_CaplockRating = d.m_CaplockRating;
  q.m_XpGranted = d.m_XpGranted;
  q.m_IsWeekly = d.m_IsWeekly;
  q.m_Amount = d.m_Amount;
  q.m_RequiresVictory = d.m_RequiresVictory;
  q.m_Gamemode = d.m_Gamemode;
  q.m_QuestType = d.m_QuestType;
  q.m_StatusFilter = d.m_StatusFilter;
  q.m_StatusEffect = d.m_StatusEffect;
  q.m_SkillFilter = d.m_SkillFilter;
  q.m_ManaFilter = d.m_ManaFilter;
  q.m_GameFilter = d.m_GameFilter;
  q.m_ManaAmount = d.m_ManaAmount;
  q.m_ElementFilter = d.m_ElementFilter;
  q.m_DamageFilter = d.m_DamageFilter;
  q.m_AmountFilter = d.m_AmountFilter;
  q.m_RoundFilter = d.m_RoundFilter;
  q.m_Round = d.m_Round;
  q.m_ProgressIsAmount = d.m_ProgressIsAmount;
  q.m_OverPercentage = d.m_OverPercentage;
  q.m_HealthPercentage = d.m_HealthPercentage;
  q.m_MinimumLevel = d.m_MinimumLevel;
  // A filter naming a hero that is not loaded comes out the same as no filter at all; the skill
  // below follows the same rule.
  q.m_HeroFilter = LinkedId(d.m_HeroFilter);
  q.m_Skill = LinkedId(d.m_Skill);
  // The rewards are asked from the definition through a method instead of being read from a field
  // like the values above.
  q.m_Rewards = d.GetRewardsPerElo();
  return q;
}

Raid::Chest CreateChest(const ChestDef& def) {
  Raid::Chest c;
  c.m_Id = IdOrNone(def.m_Id);
  c.m_Rarity = def.m_Rarity;
  c.m_CostExtraChest = def.m_CostExtraChest;
  c.m_Type = def.m_Type;
  c.m_LootCriteriaFilter = def.m_LootCriteriaFilter.ToSimFilter();
  // The type decides which loot is taken over: CUSTOM gets the custom slots only,
  // MIXED_STANDARD_CUSTOM gets both lists, and any other type gets the standard slots only. Custom
  // loot left in a chest of another type is ignored.
  const bool custom = def.m_Type == Raid::ChestType::CUSTOM || def.m_Type == Raid::ChestType::MIXED_STANDARD_CUSTOM;
  // A custom chest may come without custom loot; the slots then keep their default.
  if (custom && def.m_CustomLoot) c.m_CustomLootSlots = def.m_CustomLoot->m_LootItems;
  if (def.m_Type != Raid::ChestType::CUSTOM) c.m_LootSlots = def.m_LootSlots;
  return c;
}

Raid::ElementResistances CreateElementResistances(const Resistances& resistances) {
  Raid::ElementResistances r;
  r.m_Fire = resistances.Fire();
  r.m_Nature = resistances.Nature();
  r.m_Water = resistances.Water();
  return r;
}

// The parent's id and the default mark need the parent hero to be loaded; without it both keep
// their defaults.
Raid::HeroVariantData CreateHeroVariantData(const HeroVariantDef& def) {
  Raid::HeroVariantData v;
  v.m_Name = def.Name;
  v.m_Id = IdOrNone(def.m_Id);
  v.m_Rarity = def.m_Rarity;
  if (const HeroDef* parent = def.m_ParentHero.Get()) {
    v.m_ParentHeroId = parent->m_Id;
    // Compares ids, so the hero's link to its default variant need not be resolved. If that link
    // names hero_0001_variant_01, the variant with that id is marked and its siblings are not.
    v.m_IsDefaultVariant = parent->m_DefaultVariant.m_Id == def.m_Id;
  }
  return v;
}

}  // namespace SimDataConverter
