/*
 * Chooses the condition sentence of a skill. The active and the passive look-up each decide whom
 * the sentence speaks of, build a key from the condition data, and scan m_Descriptions in order
 * for the first match, falling back to an error sentence. Key building and matching have to agree
 * on which fields count for each kind, so a change to one usually needs a change to the other.
 * LoadTranslations overwrites the texts by position; look-ups before it return the stored
 * sentences.
 */
#include "content/describe/condition_descriptions.h"

#include <cstddef>

#include "content/describe/description_table_text.h"
#include "sim/combat/skill.h"

namespace {

using Raid::ConditionType;
using Subject = ConditionDescriptions::ConditionSubject;
using Template = ConditionDescriptions::ConditionDescriptionTemplateClass;

template <class V, class R>
void TemplateFields(V& visit, R& r) {
  visit("m_Tid", r.m_Tid);
  visit("m_Description", r.m_Description);
  visit("m_Condition", r.m_Condition);
  visit("m_Conditional", r.m_Conditional);
  visit("m_ConditionCharacter", r.m_ConditionCharacter);
  visit("m_ConditionalStatusEffectType", r.m_ConditionalStatusEffectType);
  visit("m_ComboElement", r.m_ComboElement);
}

template <class V, class R>
void ConditionDescriptionsFields(V& visit, R& r) {
  visit("m_Descriptions", r.m_Descriptions);
}

// The kinds whose sentence never depends on the condition data's truth,
// subject or category.
bool IsFixedSubjectKind(ConditionType kind) {
  // Both key building and matching rely on this list. A kind added here loses its stored truth,
  // subject and category in the key, so its templates must be stored as TRUE to be found.
  switch (kind) {
    case ConditionType::ON_KILL:
    case ConditionType::TRIFORCE:
    case ConditionType::MANA_MELT:
    case ConditionType::FULL_MANA_MELT:
    case ConditionType::PREVIOUS_SKILL_COST:
    case ConditionType::FULL_PREVIOUS_SKILL_COST:
    case ConditionType::CLOSER:
      return true;
    default:
      return false;
  }
}

// The kinds matched on their element alone once kind and truth agree.
bool IsElementOnlyKind(ConditionType kind) { return kind == ConditionType::COMBO || IsFixedSubjectKind(kind); }

// Absent data becomes a default record, so the look-up still runs and does not yield an empty
// sentence. The default is static because a reference to it is returned; otherwise the reference
// points into the argument, which must outlive it.
const Raid::ConditionData& DataOr(const std::optional<Raid::ConditionData>& data) {
  static const Raid::ConditionData kNone;
  return data ? *data : kNone;
}

}  // namespace

CONTENT_JSON_RECORD(ConditionDescriptions::ConditionDescriptionTemplateClass, TemplateFields)
CONTENT_JSON_RECORD(ConditionDescriptions, ConditionDescriptionsFields)

Template ConditionDescriptions::CreateConditionTemplate(const std::string& skillName,
                                                        const Raid::ConditionData& condition,
                                                        ConditionSubject subject) {
  Template key;
  // Only a label: matching ignores it, and the sentence returned is the candidate's.
  key.m_Description = "[Condition template created for " + skillName + "]";
  key.m_Condition = condition.m_Condition;
  // A kill condition stored as FALSE still gets a TRUE key. The early return also leaves the
  // element UNDEFINED.
  if (IsFixedSubjectKind(condition.m_Condition)) {
    key.m_ConditionCharacter = Subject::YOU;
    key.m_ConditionalStatusEffectType = Raid::StatusEffectFilter::ANY;
    key.m_Conditional = Raid::ConditionalFlag::TRUE;
    return key;
  }
  key.m_Conditional = condition.m_Conditional;
  key.m_ConditionCharacter = subject;
  if (condition.m_Condition == ConditionType::HAS_STATUS_EFFECT) {
    key.m_ConditionalStatusEffectType = condition.m_ConditionalStatusEffectType;
  } else {
    key.m_ConditionalStatusEffectType = Raid::StatusEffectFilter::ANY;
    // Other kinds drop their stored element: a HAS_SHIELD condition that carries FIRE gets an
    // UNDEFINED key.
    if (condition.m_Condition == ConditionType::COMBO) key.m_ComboElement = condition.m_ConditionalElement;
  }
  return key;
}

bool ConditionDescriptions::IsMatchingTemplate(const Template& key, const Template& candidate) {
  if (key.m_Condition != candidate.m_Condition || key.m_Conditional != candidate.m_Conditional) return false;
  // The subject is not compared here, so a water combo key for YOU also matches a water combo
  // template stored for TARGET.
  if (IsElementOnlyKind(key.m_Condition)) return key.m_ComboElement == candidate.m_ComboElement;
  if (key.m_ConditionCharacter != candidate.m_ConditionCharacter) return false;
  // For other kinds a category stored in the template has no influence.
  if (key.m_Condition == ConditionType::HAS_STATUS_EFFECT &&
      key.m_ConditionalStatusEffectType != candidate.m_ConditionalStatusEffectType) {
    return false;
  }
  // The key's element is UNDEFINED for the kinds that get here, so a template with an element set
  // is never chosen for them.
  return key.m_ComboElement == candidate.m_ComboElement;
}

std::string ConditionDescriptions::FindDescription(const Template& key, const char* notFound) const {
  for (const Template& candidate : m_Descriptions) {
    if (IsMatchingTemplate(key, candidate)) return candidate.m_Description;
  }
  // Also the answer for an empty list. It must not be null, since a string is built from it.
  return notFound;
}

std::string ConditionDescriptions::GetConditionDescription(const Raid::Skill& skill) const {
  if (!skill.m_SkillCondition) return {};
  const Raid::ConditionData& data = DataOr(skill.m_SkillCondition->m_ConditionData);
  const Subject subject = data.m_ConditionCharacter == Raid::ConditionCharacter::OTHER ? Subject::TARGET : Subject::YOU;
  return FindDescription(CreateConditionTemplate(skill.m_Name, data, subject), kActiveNotFound);
}

std::string ConditionDescriptions::GetPassiveConditionDescription(const Raid::Skill& skill) const {
  if (!skill.m_IsPassive || !skill.m_PassiveData) return {};
  const Raid::PassiveData& passive = *skill.m_PassiveData;
  const Raid::ConditionData& data = DataOr(passive.m_ConditionData);
  // YOU is also the result for OTHER under any trigger not named below. OTHER under
  // START_OF_ROUND, for example, speaks of YOU.
  Subject subject = Subject::YOU;
  if (data.m_ConditionCharacter == Raid::ConditionCharacter::OTHER) {
    if (passive.m_Trigger == Raid::PassiveTrigger::TARGETED_BY_SKILL) subject = Subject::CASTER;
    if (passive.m_Trigger == Raid::PassiveTrigger::DURING_PLAY_SKILL) subject = Subject::TARGET;
  }
  return FindDescription(CreateConditionTemplate(skill.m_Name, data, subject), kPassiveNotFound);
}

void ConditionDescriptions::LoadTranslations() {
  for (std::size_t i = 0; i < m_Descriptions.size(); ++i) {
    // Position 2 reads "SKILLDESC/TID_CD2". The stored sentence is replaced even when the table
    // has no text, so inserting or moving a template shifts the ids of those after it.
    m_Descriptions[i].m_Description = DescriptionTableText(m_TidTag + std::to_string(i));
  }
}
