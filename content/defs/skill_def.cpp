/*
 * Answers questions about one skill definition and connects it to stored data, other definitions
 * and its loaded assets. ReadFields fills the members from JSON, and LinkFields then names the ids
 * they hold to a linker. The upgrade look-ups share GetLevelStep, which indexes the table of the
 * skill's rarity, while the target queries rest on the simulator's own idea of a selectable
 * target. Loading and releasing effects walk the same two event lists and are const, because the
 * asset handles inside the events change while the definition does not.
 */
#include "content/defs/skill_def.h"

#include <initializer_list>
#include <utility>

#include "content/defs/rarity_def.h"
#include "content/defs/status_effect_def.h"
#include "core/log/game_log.h"
#include "sim/combat/skill.h"
#include "sim/json/json.h"

namespace {

// Defers to the simulator's skill class, so the definition and the fight cannot disagree on which
// target kinds the player picks.
bool Chosen(Raid::TargetType target) { return Raid::Skill::IsSelectableTargetType(target); }

// A template because the animation events and the events without animation are distinct types that
// share only the member names used here. The caller supplies the error text, since the two lists
// word a sound failure differently.
template <class Config>
void LoadSound(const Config& config, const std::string& error) {
  config.m_SFX.Load(config.m_SFXRef, error);
}

// Unlike the sounds, effects from both lists report a failure with the same text, so only the
// skill id is passed in.
template <class Config>
void LoadEffect(const Config& config, const std::string& skillId) {
  config.m_VFX.Load(config.m_VFXRef, "Error loading addressable VFX (from skill " + skillId + ")");
}

// Entries of one pool are linked under the same field name, without an index, so a report tells
// which pool holds an id but not its position. An empty pool links nothing.
void LinkStatusEffects(DefLinker& link, const std::string& field, const std::vector<RandomStatusEffectData>& pool) {
  for (const RandomStatusEffectData& entry : pool) link.Id<StatusEffectDef>(field, entry.m_StatusEffectDef);
}

// An absent record is no reference at all and is passed over, rather than linked as an empty id.
void LinkStatusEffect(DefLinker& link, const std::string& field, const std::optional<StatusEffectDataDef>& data) {
  if (data) link.Id<StatusEffectDef>(field, data->m_StatusEffectDef);
}

}  // namespace

// These ten steps are defaults that stay when the stored skill has no m_LevelProgress; stored
// steps replace them instead of being added, so a skill stored with two steps ends with two.
SkillDef::SkillDef() {
  m_LevelProgress.reserve(10);
  for (int32_t level = 1; level <= 10; ++level) m_LevelProgress.emplace_back(level, 0);
}

// Returns a pointer into the rarity's own table, not a copy: the caller does not own it and must
// not keep it past a change to that table. The two failures log different lines, which separates a
// missing rarity from a level the rarity does not cover.
const CostPerLevel* SkillDef::GetLevelStep(int32_t level) const {
  const RarityDef* rarity = GetRarityDef();
  if (rarity == nullptr) {
    GameUtils::GameLog::LogError("Skill " + Name + " / " + m_Id + " has no rarity definition for its level steps",
                                 true);
    return nullptr;
  }
  // The table starts at the rarity's initial level, not at level 1. With an initial level of 3,
  // level 3 takes index 0 and level 4 index 1. The subtraction is done in 64 bits so that an
  // extreme level cannot overflow it.
  const int64_t index = static_cast<int64_t>(level) - rarity->m_InitialLevel;
  // Both ends are checked while the index is still signed; cast to size_t first, a level below the
  // initial one would turn into a huge index. With two steps from level 3, level 2 gives -1 and
  // level 5 gives 2, and both are refused.
  if (index < 0 || index >= static_cast<int64_t>(rarity->m_LevelProgression.size())) {
    GameUtils::GameLog::LogError("Skill " + Name + " / " + m_Id + " has no level step from level " +
                                     std::to_string(level) + " in its rarity's table",
                                 true);
    return nullptr;
  }
  return &rarity->m_LevelProgression[static_cast<std::size_t>(index)];
}

int32_t SkillDef::GetCopiesForLevel(int32_t level) const {
  // Leaves before the look-up, so asking at level 10 is a normal question answered with -1 and no
  // error line. Level 9 still goes to the table and can fail there.
  if (level > kLastUpgradeLevel) return -1;
  const CostPerLevel* step = GetLevelStep(level);
  return step != nullptr ? step->m_AmountCopies : -1;
}

// There is no cap at level 9 here, unlike the copies: level 10 goes to the table and logs an error
// if the rarity has no step for it. A result of 0 can mean a free step as well as a missing one,
// so a caller that must tell them apart should use GetLevelStep.
int32_t SkillDef::GetSoftCostForLevel(int32_t level) const {
  const CostPerLevel* step = GetLevelStep(level);
  return step != nullptr ? step->m_SoftCost : 0;
}

int32_t SkillDef::GetExperienceForLevel(int32_t level) const {
  const CostPerLevel* step = GetLevelStep(level);
  return step != nullptr ? step->m_ExpGained : 0;
}

// Target fields can hold values for effects that are switched off, so each is looked at only
// behind its flag. A second effect needs the first one's flag too: m_HasSecondDamage with an ENEMY
// target but without m_HasDamage does not ask for a target.
bool SkillDef::NeedsChosenTarget() const {
  if (m_HasDamage && (Chosen(m_TargetDamage1) || (m_HasSecondDamage && Chosen(m_TargetDamage2)))) return true;
  if (m_HasHeal && (Chosen(m_TargetHeal1) || (m_HasSecondHeal && Chosen(m_TargetHeal2)))) return true;
  if (m_HasShield && (Chosen(m_TargetShield1) || (m_HasSecondShield && Chosen(m_TargetShield2)))) return true;
  // Here the flag is not enough, since the record is optional and may be absent; testing it first
  // also keeps the dereference valid. The second record is still examined when the first is
  // absent, as only the first flag gates it.
  if (m_HasStatusEffect) {
    if (m_StatusEffect1 && Chosen(m_StatusEffect1->m_Target)) return true;
    if (m_HasSecondStatusEffect && m_StatusEffect2 && Chosen(m_StatusEffect2->m_Target)) return true;
  }
  if (m_HasStatChanges) {
    if (m_FirstStatChanges && Chosen(m_FirstStatChanges->m_Target)) return true;
    if (m_HasSecondStatChanges && m_SecondStatChanges && Chosen(m_SecondStatChanges->m_Target)) return true;
  }
  return false;
}

// Works on the simulator's skill rather than on a definition, hence static.
Raid::TargetType SkillDef::GetMainTargetType(const Raid::Skill& skill) {
  using Raid::TargetType;
  // A target the player picks wins over any other kind the skill reaches: a heal on ALL with a
  // damage on ENEMY gives ENEMY.
  const TargetType chosen = skill.GetSelectableTargetType();
  if (chosen != TargetType::UNDEFINED) return chosen;
  // Row order is the priority, so moving a row changes results. Kinds that single out one
  // character by health are folded into their whole side: LOWEST_HEALTH_ENEMY gives ALL_ENEMIES.
  // SELF stands before the ally rows, so a shield on the weakest ally with a heal on self gives
  // SELF.
  const struct {
    std::initializer_list<TargetType> reached;
    TargetType result;
  } kOrder[] = {
      {{TargetType::ALL_ENEMIES, TargetType::LOWEST_HEALTH_ENEMY, TargetType::HIGHEST_HEALTH_ENEMY},
       TargetType::ALL_ENEMIES},
      {{TargetType::RANDOM_ENEMY}, TargetType::RANDOM_ENEMY},
      {{TargetType::SELF}, TargetType::SELF},
      {{TargetType::ALL_ALLIES, TargetType::LOWEST_HEALTH_ALLY}, TargetType::ALL_ALLIES},
      {{TargetType::RANDOM_ALLY}, TargetType::RANDOM_ALLY},
      {{TargetType::ADJACENT_ALLIES}, TargetType::ADJACENT_ALLIES},
      {{TargetType::ALL}, TargetType::ALL},
      {{TargetType::ALL_OTHERS}, TargetType::ALL_OTHERS},
  };
  for (const auto& step : kOrder) {
    for (TargetType target : step.reached) {
      if (skill.HasTargetType(target)) return step.result;
    }
  }
  return TargetType::UNDEFINED;
}

// Only starts the loads; the handles are filled later, so an effect is not ready when this
// returns. A skill may have both event lists, and then both are loaded.
void SkillDef::LoadEffectAssets() const {
  if (m_SkillAnimation) {
    for (const SkillAnimation::EventConfig& config : m_SkillAnimation->m_EventsConfiguration) {
      LoadSound(config, "Error loading addressable audioclip (from skill " + m_Id + ")");
      LoadEffect(config, m_Id);
    }
  }
  // Placed after the animation block on purpose: a skill with only an animation has already
  // started its loads by now.
  if (!m_SkillVFXNoAnimation) return;
  for (const SkillVFXNoAnimation::EventConfig& config : m_SkillVFXNoAnimation->m_EffectsConfiguration) {
    LoadEffect(config, m_Id);
    LoadSound(config, "Error loading addressable SFX (from skill " + m_Id + ")");
  }
}

// Must cover the same events and handles as LoadEffectAssets, or an asset loaded there would stay
// held. It releases without asking whether a load took place, so it also runs over handles with no
// reference or a failed load.
void SkillDef::ReleaseEffectAssets() const {
  if (m_SkillAnimation) {
    for (const SkillAnimation::EventConfig& config : m_SkillAnimation->m_EventsConfiguration) {
      config.m_SFX.Release();
      config.m_VFX.Release();
    }
  }
  if (m_SkillVFXNoAnimation) {
    for (const SkillVFXNoAnimation::EventConfig& config : m_SkillVFXNoAnimation->m_EffectsConfiguration) {
      config.m_VFX.Release();
      config.m_SFX.Release();
    }
  }
}

// The strings are the keys of the stored data and must stay as they are even if a member is
// renamed. A key left out of the data keeps the member's default, which is why the defaults in the
// class matter: a skill without m_HitsAmountHeal1 hits once, not zero times.
void ReadFields(Raid::Json::FieldReader& read, SkillDef& def) {
  read("m_HasCustomDescription", def.m_HasCustomDescription);
  read("m_SquaredImage", def.m_SquaredImage);
  read("m_RoundedImage", def.m_RoundedImage);
  read("m_SkillDescriptionWithIds", def.m_SkillDescriptionWithIds);
  read("m_SkillDescription", def.m_SkillDescription);
  read("m_RawSkillDescription", def.m_RawSkillDescription);
  read("m_AutomaticSkillDescription", def.m_AutomaticSkillDescription);
  read("m_LoreDescriptionTID", def.m_LoreDescriptionTID);
  read("m_SkillLoreDescription", def.m_SkillLoreDescription);
  read("m_OwnedByHero", def.m_OwnedByHero);
  read("m_ParentHero", def.m_ParentHero);
  read("m_HasShield", def.m_HasShield);
  read("m_Shield1", def.m_Shield1);
  read("m_Shield2", def.m_Shield2);
  read("m_HitsAmountShield1", def.m_HitsAmountShield1);
  read("m_HitsAmountShield2", def.m_HitsAmountShield2);
  read("m_TargetShield1", def.m_TargetShield1);
  read("m_TargetShield2", def.m_TargetShield2);
  read("m_MultiplierShield1", def.m_MultiplierShield1);
  read("m_MultiplierShield2", def.m_MultiplierShield2);
  read("m_MultiplierValueShield1", def.m_MultiplierValueShield1);
  read("m_MultiplierValueShield2", def.m_MultiplierValueShield2);
  read("m_HasSecondShield", def.m_HasSecondShield);
  read("m_HasSpecial", def.m_HasSpecial);
  read("m_SpecialEffect", def.m_SpecialEffect);
  read("m_SpecialEffect2", def.m_SpecialEffect2);
  read("m_TargetSpecial", def.m_TargetSpecial);
  read("m_TargetSpecial2", def.m_TargetSpecial2);
  read("m_SpecialResolveAfterExpirations", def.m_SpecialResolveAfterExpirations);
  read("m_SpecialResolveAfterExpirations2", def.m_SpecialResolveAfterExpirations2);
  read("m_PoolOfRandomStatus", def.m_PoolOfRandomStatus);
  read("m_PoolOfRandomStatus2", def.m_PoolOfRandomStatus2);
  read("m_NumberOfRandomStatusApplied", def.m_NumberOfRandomStatusApplied);
  read("m_NumberOfRandomStatusApplied2", def.m_NumberOfRandomStatusApplied2);
  read("m_RandomStatusAmountMultiplier", def.m_RandomStatusAmountMultiplier);
  read("m_RandomStatusAmountMultiplier2", def.m_RandomStatusAmountMultiplier2);
  read("m_DispelAll", def.m_DispelAll);
  read("m_DispelAll2", def.m_DispelAll2);
  read("m_DispelAmount", def.m_DispelAmount);
  read("m_DispelAmount2", def.m_DispelAmount2);
  read("m_ManaAmount", def.m_ManaAmount);
  read("m_ManaAmount2", def.m_ManaAmount2);
  read("m_CardsAmount", def.m_CardsAmount);
  read("m_CardsAmount2", def.m_CardsAmount2);
  read("m_GoldAmount", def.m_GoldAmount);
  read("m_GoldAmount2", def.m_GoldAmount2);
  read("m_StatusEffectTypeSpecial", def.m_StatusEffectTypeSpecial);
  read("m_StatusEffectTypeSpecial2", def.m_StatusEffectTypeSpecial2);
  read("m_StatusEffectSpecial", def.m_StatusEffectSpecial);
  read("m_StatusEffectSpecial2", def.m_StatusEffectSpecial2);
  read("m_StatusEffectAmountSpecial", def.m_StatusEffectAmountSpecial);
  read("m_StatusEffectAmountSpecial2", def.m_StatusEffectAmountSpecial2);
  read("m_HasSecondSpecial", def.m_HasSecondSpecial);
  read("m_HasDamage", def.m_HasDamage);
  read("m_HasSecondDamage", def.m_HasSecondDamage);
  read("m_Damage1", def.m_Damage1);
  read("m_Damage2", def.m_Damage2);
  read("m_HitsAmountDamage1", def.m_HitsAmountDamage1);
  read("m_HitsAmountDamage2", def.m_HitsAmountDamage2);
  read("m_TargetDamage1", def.m_TargetDamage1);
  read("m_TargetDamage2", def.m_TargetDamage2);
  read("m_MultiplierDamage1", def.m_MultiplierDamage1);
  read("m_MultiplierDamage2", def.m_MultiplierDamage2);
  read("m_MultiplierValueDamage1", def.m_MultiplierValueDamage1);
  read("m_MultiplierValueDamage2", def.m_MultiplierValueDamage2);
  read("m_IsTrueDamage1", def.m_IsTrueDamage1);
  read("m_IsTrueDamage2", def.m_IsTrueDamage2);
  read("m_HasHeal", def.m_HasHeal);
  read("m_HasSecondHeal", def.m_HasSecondHeal);
  read("m_Heal1", def.m_Heal1);
  read("m_Heal2", def.m_Heal2);
  read("m_FullHeal1", def.m_FullHeal1);
  read("m_FullHeal2", def.m_FullHeal2);
  read("m_HitsAmountHeal1", def.m_HitsAmountHeal1);
  read("m_HitsAmountHeal2", def.m_HitsAmountHeal2);
  read("m_TargetHeal1", def.m_TargetHeal1);
  read("m_TargetHeal2", def.m_TargetHeal2);
  read("m_MultiplierHeal1", def.m_MultiplierHeal1);
  read("m_MultiplierHeal2", def.m_MultiplierHeal2);
  read("m_MultiplierValueHeal1", def.m_MultiplierValueHeal1);
  read("m_MultiplierValueHeal2", def.m_MultiplierValueHeal2);
  read("m_HasStatusEffect", def.m_HasStatusEffect);
  read("m_HasSecondStatusEffect", def.m_HasSecondStatusEffect);
  read("m_StatusEffect1", def.m_StatusEffect1);
  read("m_StatusEffect2", def.m_StatusEffect2);
  read("m_HasStatChanges", def.m_HasStatChanges);
  read("m_HasSecondStatChanges", def.m_HasSecondStatChanges);
  read("m_FirstStatChanges", def.m_FirstStatChanges);
  read("m_SecondStatChanges", def.m_SecondStatChanges);
  read("m_SkillCondition", def.m_SkillCondition);
  read("m_SkillPassive", def.m_SkillPassive);
  read("m_ManaCost", def.m_ManaCost);
  read("m_UltimateCharges", def.m_UltimateCharges);
  read("m_Instant", def.m_Instant);
  read("m_Type", def.m_Type);
  read("m_CooldownTurns", def.m_CooldownTurns);
  read("m_UsesPerRaid", def.m_UsesPerRaid);
  read("m_TurnsToCast", def.m_TurnsToCast);
  read("m_HasFocus", def.m_HasFocus);
  read("m_HasExecute", def.m_HasExecute);
  read("m_KeepRandomConsistent", def.m_KeepRandomConsistent);
  read("m_IgnoreShield", def.m_IgnoreShield);
  read("m_AdditionalCritChance", def.m_AdditionalCritChance);
  read("m_AdditionalCritDamage", def.m_AdditionalCritDamage);
  read("m_IgnoreStats", def.m_IgnoreStats);
  read("m_LoseShieldAfterSkill", def.m_LoseShieldAfterSkill);
  read("m_IsPassive", def.m_IsPassive);
  read("m_IsUltimate", def.m_IsUltimate);
  read("m_IsPower", def.m_IsPower);
  read("m_IsMasteredSpell", def.m_IsMasteredSpell);
  read("m_IsCollectable", def.m_IsCollectable);
  read("m_DisableAnimationAndVFX", def.m_DisableAnimationAndVFX);
  read("m_DisableAnimationButKeepVFX", def.m_DisableAnimationButKeepVFX);
  read("m_ApplySliding", def.m_ApplySliding);
  read("m_InstantSliding", def.m_InstantSliding);
  read("m_SkillAnimation", def.m_SkillAnimation);
  read("m_SkillVFXNoAnimation", def.m_SkillVFXNoAnimation);
  read("m_TargetMaterial", def.m_TargetMaterial);
  read("m_HasMaskVFX", def.m_HasMaskVFX);
  read("m_MaskSprite", def.m_MaskSprite);
  read("m_MaskColor", def.m_MaskColor);
  read("m_MaskMaterial", def.m_MaskMaterial);
  read("m_OverrideCombatValues", def.m_OverrideCombatValues);
  read("m_FirstCombatValue", def.m_FirstCombatValue);
  read("m_SecondCombatValue", def.m_SecondCombatValue);
  read("m_HasCameraEffect", def.m_HasCameraEffect);
  read("m_CameraEffectType", def.m_CameraEffectType);
  read("m_HasLevelProgression", def.m_HasLevelProgression);
  read("m_LevelProgress", def.m_LevelProgress);
  read("m_Runes", def.m_Runes);
  read("m_HasLootCriteria", def.m_HasLootCriteria);
  read("m_LootCriteria", def.m_LootCriteria);
}

// Links whatever is stored, without looking at flags: a status effect record is named even when
// m_HasStatusEffect is false, and the condition's even when the condition is NONE. A new member
// that holds a definition id has to be added here as well as to ReadFields.
void LinkFields(DefLinker& link, const SkillDef& def) {
  link("m_ParentHero", def.m_ParentHero);
  link("m_Runes", def.m_Runes);
  LinkStatusEffects(link, "m_PoolOfRandomStatus", def.m_PoolOfRandomStatus);
  LinkStatusEffects(link, "m_PoolOfRandomStatus2", def.m_PoolOfRandomStatus2);
  LinkStatusEffect(link, "m_StatusEffect1", def.m_StatusEffect1);
  LinkStatusEffect(link, "m_StatusEffect2", def.m_StatusEffect2);
  // Nested records are linked from here with their full path as the field name, so a report leads
  // to the right place inside the skill.
  LinkStatusEffect(link, "m_SkillCondition.m_ModifierStatusEffect", def.m_SkillCondition.m_ModifierStatusEffect);
  LinkStatusEffects(link, "m_SkillCondition.m_PoolOfRandomStatus", def.m_SkillCondition.m_PoolOfRandomStatus);
  LinkStatusEffect(link, "m_SkillPassive.m_StatusEffect", def.m_SkillPassive.m_StatusEffect);
  // The passive's special effect is optional, unlike the passive itself, so it is tested before
  // its pool is reached.
  if (def.m_SkillPassive.m_SpecialEffect) {
    LinkStatusEffects(link, "m_SkillPassive.m_SpecialEffect.m_PoolOfRandomStatus",
                      def.m_SkillPassive.m_SpecialEffect->m_PoolOfRandomStatus);
  }
}
