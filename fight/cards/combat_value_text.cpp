/*
 * Turns one combat value of a skill into the text of its badge and the icon kind beside it. The
 * text function switches on the value: amounts come from the description text builder or a stat
 * change, and the rest become sprite tags, fixed or looked up through a keyword. Text and icon
 * reach status effects through the same two checked accessors, so absent data ends in a
 * CardDataError before it is dereferenced. Nothing is kept between calls.
 */
#include "fight/cards/combat_value_text.h"

#include <charconv>

#include "content/defs/status_effect_def.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/keyword_descriptions.h"
#include "fight/cards/card_data.h"
#include "sim/combat/skill.h"
#include "sim/records/skill_stat_changes.h"
#include "sim/records/status_effect_data.h"

namespace fight {

namespace {

using COMBAT_VALUE = Raid::COMBAT_VALUE;
using ICON = SkillVisualsCombatValue::ICON;

std::string SpriteTag(const std::string& atlasName) { return "<sprite tint=1 name=" + atlasName + ">"; }

// Status effect `index` (0 or 1) of the skill.
const Raid::StatusEffectData& StatusEffect(const Raid::Skill& skill, std::size_t index) {
  // The order of the tests matters: list, index, entry, then the entry's own effect. Each test
  // dereferences what the one before it proved present, and && stops at the first failure.
  const bool present = skill.m_RaidStatusEffects.has_value() && skill.m_RaidStatusEffects->size() > index &&
                       (*skill.m_RaidStatusEffects)[index].has_value() &&
                       (*skill.m_RaidStatusEffects)[index]->m_StatusEffect.has_value();
  // The message counts from 1 to agree with STATUS_1 and STATUS_2: index 0 is reported as status
  // effect 1.
  if (!present) throw CardDataError("no status effect " + std::to_string(index + 1) + " for its combat value");
  return *(*skill.m_RaidStatusEffects)[index];
}

// The first entry speaks for the whole pool: its buff flag alone decides the text and the icon,
// even if later entries differ.
const Raid::StatusEffectData& FirstRandomStatus(const Raid::Skill& skill) {
  if (skill.m_PoolOfRandomStatus.empty() || !skill.m_PoolOfRandomStatus.front().m_StatusEffect.has_value()) {
    throw CardDataError("no random status effect pool for its combat value");
  }
  return skill.m_PoolOfRandomStatus.front();
}

// An effect that counts as damage shows its amount; another shows its keyword's icon, found from
// the definition id through the definition. m_StatusEffect is dereferenced untested, so pass only
// a status that StatusEffect or FirstRandomStatus returned.
std::string StatusText(const Raid::StatusEffectData& status, const Raid::CharacterStats& baseStats,
                       const Raid::CharacterStats& statChanges) {
  if (status.m_StatusEffect->m_IsConsideredDamage) {
    return DescriptionTextBuilder::FormatStatusAmount(status, baseStats, statChanges);
  }
  const std::optional<std::string>& id = status.m_StatusEffect->m_Id;
  if (!id.has_value()) throw CardDataError("a status effect without definition id");
  return KeywordIcon(RequireStatusEffectDef(*id).m_KeywordIdentifier);
}

std::string SpecialText(const Raid::Skill& skill) {
  using S = Raid::SpecialEffectType;
  switch (skill.m_SpecialEffect) {
    case S::DISPEL:
      return KeywordIcon("dispel");
    case S::DETONATE_BOMBS:
      return KeywordIcon("detonate");
    case S::NEXT_SKILL_COST_REDUCTION:
      return KeywordIcon("surge");
    case S::DRAW:
      return KeywordIcon("draw");
    case S::DISCARD:
      return KeywordIcon("discard");
    case S::INCREASE_STATUS_AMOUNT:
      return KeywordIcon("randomBuff");
    case S::RANDOM_STATUS_EFFECTS:
      return KeywordIcon(FirstRandomStatus(skill).m_StatusEffect->m_IsBuff ? "randomBuff" : "randomDebuff");
    // A special effect without a case of its own gets the same ellipsis as the OTHER value, so a
    // new enumerator shows that until it is added above.
    default:
      return SpriteTag("ellipsis");
  }
}

// The total damage over every hit of the first damage.
std::string DamageText(const Raid::Skill& skill, const Raid::CharacterStats& baseStats,
                       const Raid::CharacterStats& statChanges) {
  // The builder returns text, so the damage of one hit is parsed back into a number before it is
  // multiplied: "12" with 3 hits becomes "36".
  const std::string perHit = DescriptionTextBuilder::FormatDamageValue("[damage1]", skill, baseStats, statChanges);
  long long value = 0;
  const auto [end, error] = std::from_chars(perHit.data(), perHit.data() + perHit.size(), value);
  // from_chars stops quietly at the first character that is no digit. Without the end test "1,200"
  // would count as 1; empty text already fails with an error code.
  if (error != std::errc() || end != perHit.data() + perHit.size()) {
    throw CardDataError("a damage value that is no number: '" + perHit + "'");
  }
  return std::to_string(value * skill.m_HitsAmountDamage1);
}

}  // namespace

std::string KeywordIcon(const std::string& identifier) { return SpriteTag(RequireKeyword(identifier).m_AtlasName); }

// The pointer leads into the skill's own list, so it holds only while the skill lives and that
// list is unchanged. Entries that are empty, or whose health change is 0 or negative, are passed
// over.
const Raid::SkillStatChanges* GetHealthStatChange(const Raid::Skill& skill) {
  if (!skill.m_StatChanges.has_value()) return nullptr;
  for (const std::optional<Raid::SkillStatChanges>& change : *skill.m_StatChanges) {
    if (change.has_value() && change->m_BuffsAndDebuffs.has_value() && change->m_BuffsAndDebuffs->m_Health >= 1) {
      return &*change;
    }
  }
  return nullptr;
}

std::optional<std::string> CombatValueText(const Raid::Skill& skill, const Raid::CharacterStats& baseStats,
                                           const Raid::CharacterStats& statChanges, COMBAT_VALUE value) {
  switch (value) {
    case COMBAT_VALUE::DAMAGE:
      return DamageText(skill, baseStats, statChanges);
    case COMBAT_VALUE::HEAL:
      return DescriptionTextBuilder::FormatHealValue("[heal1]", skill, baseStats, statChanges);
    case COMBAT_VALUE::SHIELD:
      return DescriptionTextBuilder::FormatShieldValue("[shield1]", skill, baseStats, statChanges);
    case COMBAT_VALUE::STATUS_1:
      return StatusText(StatusEffect(skill, 0), baseStats, statChanges);
    case COMBAT_VALUE::STATUS_2:
      return StatusText(StatusEffect(skill, 1), baseStats, statChanges);
    case COMBAT_VALUE::MAX_HEALTH: {
      const Raid::SkillStatChanges* health = GetHealthStatChange(skill);
      if (health == nullptr) throw CardDataError("no stat change that raises health for its combat value");
      // GetHealthStatChange accepts only changes of 1 or more, so the plus sign never stands
      // before a negative number.
      std::string text = "+";
      text += std::to_string(health->m_BuffsAndDebuffs->m_Health);
      return text;
    }
    case COMBAT_VALUE::OTHER:
      return SpriteTag("ellipsis");
    case COMBAT_VALUE::SPECIAL:
      return SpecialText(skill);
    case COMBAT_VALUE::CONDITION:
      return SpriteTag("condition_icon");
    default:
      return std::nullopt;
  }
}

ICON CombatValueIcon(const Raid::Skill& skill, COMBAT_VALUE value) {
  auto byBuff = [](const Raid::StatusEffectData& status) {
    return status.m_StatusEffect->m_IsBuff ? ICON::BUFF : ICON::DEBUFF;
  };
  switch (value) {
    case COMBAT_VALUE::SPECIAL:
      // Other special effects return before the random pool is read; for them an empty pool is no
      // error.
      if (skill.m_SpecialEffect != Raid::SpecialEffectType::RANDOM_STATUS_EFFECTS) return ICON::DEFAULT;
      return byBuff(FirstRandomStatus(skill));
    case COMBAT_VALUE::STATUS_1:
      return byBuff(StatusEffect(skill, 0));
    case COMBAT_VALUE::STATUS_2:
      return byBuff(StatusEffect(skill, 1));
    default:
      return ICON::DEFAULT;
  }
}

}  // namespace fight
