/*
 * Turns mastery effects into comparable keys and looks a description text up by them. Everything
 * passes through EffectKey: KeyOf reads an effect into it, SetFirst and SetSecond write it into
 * one half of a template, and FirstOf and SecondOf read it back out for comparison. The lookup
 * walks m_Descriptions from the front and hands back a copy of the stored text, so its result
 * depends on whether LoadTranslations has replaced those texts yet. A key field added to the
 * templates has to be carried through all of these steps, or matching will ignore it.
 */
#include "content/describe/mastery_descriptions.h"

#include <cstddef>

#include "content/describe/description_table_text.h"

namespace {

using Direction = MasteryDescriptions::StatChangeDirection;
using Effect = MasteryDef::MasteryEffect;
using Kind = Raid::MasteryEffectType;
using Template = MasteryDescriptions::Template;

// R is deduced, so one list serves const and mutable records alike. The string is the name the
// visitor gets for the member, so the two must stay paired. The halves differ in one name:
// m_Stats2Healing is the counterpart of m_Stats1Support.
template <class V, class R>
void TemplateFields(V& visit, R& r) {
  visit("m_DescriptionEditor", r.m_DescriptionEditor);
  visit("m_Description", r.m_Description);
  visit("m_TypeOfMasteryEffect", r.m_TypeOfMasteryEffect);
  visit("m_IsNegative", r.m_IsNegative);
  visit("m_ModifySecond", r.m_ModifySecond);
  visit("m_StatModified", r.m_StatModified);
  visit("m_PassiveStatModified", r.m_PassiveStatModified);
  visit("m_NewTargetType", r.m_NewTargetType);
  visit("m_PhaseOfNewTarget", r.m_PhaseOfNewTarget);
  visit("m_Stats1Expiration", r.m_Stats1Expiration);
  visit("m_Stats1Target", r.m_Stats1Target);
  visit("m_Stats1Health", r.m_Stats1Health);
  visit("m_Stats1Damage", r.m_Stats1Damage);
  visit("m_Stats1Support", r.m_Stats1Support);
  visit("m_Stats1Speed", r.m_Stats1Speed);
  visit("m_Stats1Crit", r.m_Stats1Crit);
  visit("m_HasSecondEffect", r.m_HasSecondEffect);
  visit("m_SecondTypeOfMasteryEffect", r.m_SecondTypeOfMasteryEffect);
  visit("m_SecondIsNegative", r.m_SecondIsNegative);
  visit("m_SecondModifySecond", r.m_SecondModifySecond);
  visit("m_SecondStatModified", r.m_SecondStatModified);
  visit("m_SecondPassiveStatModified", r.m_SecondPassiveStatModified);
  visit("m_SecondNewTargetType", r.m_SecondNewTargetType);
  visit("m_SecondPhaseOfNewTarget", r.m_SecondPhaseOfNewTarget);
  visit("m_Stats2Expiration", r.m_Stats2Expiration);
  visit("m_Stats2Target", r.m_Stats2Target);
  visit("m_Stats2Health", r.m_Stats2Health);
  visit("m_Stats2Damage", r.m_Stats2Damage);
  visit("m_Stats2Healing", r.m_Stats2Healing);
  visit("m_Stats2Speed", r.m_Stats2Speed);
  visit("m_Stats2Crit", r.m_Stats2Crit);
}

// The text id prefix m_TidTag is not visited, so it keeps the default given in the class.
template <class V, class R>
void MasteryDescriptionsFields(V& visit, R& r) {
  visit("m_Descriptions", r.m_Descriptions);
}

// The key fields of one effect, whichever half of a template holds them.
struct EffectKey {
  // Defaulted, so a field added to this struct takes part in matching at once. The type stays an
  // aggregate, which FirstOf and SecondOf rely on.
  friend bool operator==(const EffectKey&, const EffectKey&) = default;

  // These defaults must equal those of both halves of a template. A field that an effect's kind
  // leaves unset is still compared, and it matches just because both sides hold the same default.
  Kind type = Kind::INCREASE_STAT;
  bool isNegative = false;
  bool modifySecond = false;
  Raid::SkillValueType stat = Raid::SkillValueType::DAMAGE;
  Raid::PassiveStatType passiveStat = Raid::PassiveStatType::HEALTH;
  Raid::TargetType newTarget = Raid::TargetType::UNDEFINED;
  Raid::SkillPhase newTargetPhase = Raid::SkillPhase::UNDEFINED;
  Raid::Expiration expiration = Raid::Expiration::NEVER;
  Raid::TargetType statsTarget = Raid::TargetType::UNDEFINED;
  Direction health = Direction::NONE;
  Direction damage = Direction::NONE;
  Direction support = Direction::NONE;
  Direction speed = Direction::NONE;
  Direction crit = Direction::NONE;
};

// Keeps the sign and drops the size: changes of 10 and 2 both give UP, so one template covers
// every amount in that direction.
Direction DirectionOf(int32_t change) {
  if (change > 0) return Direction::UP;
  if (change < 0) return Direction::DOWN;
  return Direction::NONE;
}

// Copies just what the kind uses. Data left in other members of the effect, such as a stat set on
// a CHANGE_TARGET effect, therefore cannot prevent a match.
EffectKey KeyOf(const Effect& effect) {
  EffectKey key;
  key.type = effect.m_TypeOfEffect;
  switch (effect.m_TypeOfEffect) {
    case Kind::INCREASE_STAT:
      key.stat = effect.m_StatModified;
      key.modifySecond = effect.m_ApplyToSecond;
      // The emptiness test has to come first, as front() on an empty vector is undefined.
      // Qualities {-2, -4} give true; zero or no values at all give false.
      key.isNegative = !effect.m_QualityValues.empty() && effect.m_QualityValues.front() < 0.0f;
      break;
    case Kind::PASSIVE_BONUS:
      key.passiveStat = effect.m_PassiveStatModified;
      key.isNegative = !effect.m_QualityValues.empty() && effect.m_QualityValues.front() < 0.0f;
      break;
    case Kind::CHANGE_TARGET:
      // With no retargeting entries both fields stay UNDEFINED, and such an effect matches a
      // template that leaves them UNDEFINED.
      if (!effect.m_QualityRetargeting.empty()) {
        key.newTarget = effect.m_QualityRetargeting.front().m_NewTargetOfSkill;
        key.newTargetPhase = effect.m_QualityRetargeting.front().m_PhaseOfNewTarget;
      }
      break;
    case Kind::ADD_STAT_CHANGES:
    case Kind::MODIFY_STAT_CHANGES:
      // The two kinds share the direction reading below but differ in what else identifies them:
      // when the changes expire and whom they hit, or which of the skill's stat changes is
      // modified.
      if (effect.m_TypeOfEffect == Kind::ADD_STAT_CHANGES) {
        key.expiration = effect.m_StatChangesExpiration;
        key.statsTarget = effect.m_StatChangesTarget;
      } else {
        key.modifySecond = effect.m_ModifySecondStatChanges;
      }
      if (!effect.m_QualityStatChangesValues.empty()) {
        // Later qualities are not looked at, so a template fits the whole effect only if its
        // qualities change the same stats in the same directions.
        const Raid::CharacterStats& stats = effect.m_QualityStatChangesValues.front();
        key.health = DirectionOf(stats.m_Health);
        key.damage = DirectionOf(stats.m_Attack);
        key.support = DirectionOf(stats.m_Support);
        // The stat changes carry no speed: it stays NONE.
        key.crit = DirectionOf(stats.m_CritChance);
      }
      break;
    // Any other kind is told apart by its type alone.
    default:
      break;
  }
  return key;
}

// Filled by position, so the order must follow the declaration of EffectKey. Neighbours of the
// same type, such as the two flags or the five directions, would swap without a compile error.
EffectKey FirstOf(const Template& t) {
  return {t.m_TypeOfMasteryEffect, t.m_IsNegative,    t.m_ModifySecond,     t.m_StatModified,
          t.m_PassiveStatModified, t.m_NewTargetType, t.m_PhaseOfNewTarget, t.m_Stats1Expiration,
          t.m_Stats1Target,        t.m_Stats1Health,  t.m_Stats1Damage,     t.m_Stats1Support,
          t.m_Stats1Speed,         t.m_Stats1Crit};
}

// Does not look at m_HasSecondEffect; for a single template it returns whatever the second half
// stores, so the caller checks the flag first.
EffectKey SecondOf(const Template& t) {
  return {t.m_SecondTypeOfMasteryEffect,
          t.m_SecondIsNegative,
          t.m_SecondModifySecond,
          t.m_SecondStatModified,
          t.m_SecondPassiveStatModified,
          t.m_SecondNewTargetType,
          t.m_SecondPhaseOfNewTarget,
          t.m_Stats2Expiration,
          t.m_Stats2Target,
          t.m_Stats2Health,
          t.m_Stats2Damage,
          t.m_Stats2Healing,
          t.m_Stats2Speed,
          t.m_Stats2Crit};
}

void SetFirst(Template& t, const EffectKey& k) {
  t.m_TypeOfMasteryEffect = k.type;
  t.m_IsNegative = k.isNegative;
  t.m_ModifySecond = k.modifySecond;
  t.m_StatModified = k.stat;
  t.m_PassiveStatModified = k.passiveStat;
  t.m_NewTargetType = k.newTarget;
  t.m_PhaseOfNewTarget = k.newTargetPhase;
  t.m_Stats1Expiration = k.expiration;
  t.m_Stats1Target = k.statsTarget;
  t.m_Stats1Health = k.health;
  t.m_Stats1Damage = k.damage;
  t.m_Stats1Support = k.support;
  t.m_Stats1Speed = k.speed;
  t.m_Stats1Crit = k.crit;
}

void SetSecond(Template& t, const EffectKey& k) {
  // Makes the template a pair. Without the flag, IsMatchingTemplate would skip the fields set
  // below and compare it with single templates.
  t.m_HasSecondEffect = true;
  t.m_SecondTypeOfMasteryEffect = k.type;
  t.m_SecondIsNegative = k.isNegative;
  t.m_SecondModifySecond = k.modifySecond;
  t.m_SecondStatModified = k.stat;
  t.m_SecondPassiveStatModified = k.passiveStat;
  t.m_SecondNewTargetType = k.newTarget;
  t.m_SecondPhaseOfNewTarget = k.newTargetPhase;
  t.m_Stats2Expiration = k.expiration;
  t.m_Stats2Target = k.statsTarget;
  t.m_Stats2Health = k.health;
  t.m_Stats2Damage = k.damage;
  t.m_Stats2Healing = k.support;
  t.m_Stats2Speed = k.speed;
  t.m_Stats2Crit = k.crit;
}

}  // namespace

CONTENT_JSON_RECORD(MasteryDescriptions::MasteryEffectDescriptionTemplateClass, TemplateFields)
CONTENT_JSON_RECORD(MasteryDescriptions, MasteryDescriptionsFields)

Template MasteryDescriptions::CreateMasteryTemplate(const Effect& effect) {
  // The key borrows the template type, but its two text members stay empty and take no part in
  // matching.
  Template key;
  SetFirst(key, KeyOf(effect));
  return key;
}

// The effects are not sorted, so (a, b) and (b, a) give different keys; a caller that accepts
// either order has to ask twice.
Template MasteryDescriptions::CreateMasteryTemplate(const Effect& first, const Effect& second) {
  Template key = CreateMasteryTemplate(first);
  SetSecond(key, KeyOf(second));
  return key;
}

bool MasteryDescriptions::IsMatchingTemplate(const Template& key, const Template& candidate) {
  // Keeps a single effect from taking a pair's text when the first halves agree, and the reverse.
  if (key.m_HasSecondEffect != candidate.m_HasSecondEffect) return false;
  if (!(FirstOf(key) == FirstOf(candidate))) return false;
  return !key.m_HasSecondEffect || SecondOf(key) == SecondOf(candidate);
}

// Among templates with equal keys the earliest wins. A match whose text is empty returns "", not
// kNotFound, so the two outcomes stay distinguishable.
std::string MasteryDescriptions::FindDescription(const Template& key) const {
  for (const Template& candidate : m_Descriptions) {
    if (IsMatchingTemplate(key, candidate)) return candidate.m_Description;
  }
  return kNotFound;
}

std::string MasteryDescriptions::GetMasteryEffectDescription(const Effect& effect) const {
  return FindDescription(CreateMasteryTemplate(effect));
}

std::string MasteryDescriptions::GetMasteryEffectsDescription(const Effect& first, const Effect& second) const {
  return FindDescription(CreateMasteryTemplate(first, second));
}

// The id follows from the index: entry 3 reads "SKILLDESC/TID_MD3". Inserting or removing a
// template therefore shifts the texts of all later ones.
void MasteryDescriptions::LoadTranslations() {
  for (std::size_t i = 0; i < m_Descriptions.size(); ++i) {
    m_Descriptions[i].m_Description = DescriptionTableText(m_TidTag + std::to_string(i));
  }
}
