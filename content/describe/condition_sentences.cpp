/*
 * Both functions look the condition table up afresh on a call and hand the skill to one of its two
 * look-ups, returning the answer unchanged. Nothing is cached, so a table that arrives later is
 * picked up.
 */
#include "content/describe/condition_sentences.h"

#include "content/describe/condition_descriptions.h"
#include "content/describe/description_tables.h"

namespace ConditionSentences {

std::optional<std::string> Active(const Raid::Skill& skill) {
  const ConditionDescriptions* table = DescriptionTables::Conditions();
  if (table == nullptr) return std::nullopt;
  return table->GetConditionDescription(skill);
}

std::optional<std::string> Passive(const Raid::Skill& skill) {
  const ConditionDescriptions* table = DescriptionTables::Conditions();
  if (table == nullptr) return std::nullopt;
  return table->GetPassiveConditionDescription(skill);
}

}  // namespace ConditionSentences
