#include "content/describe/condition_sentences.h"

#include "content/describe/description_tables.h"

namespace ConditionSentences {

std::optional<std::string> Active(const Raid::Skill& /*skill*/) {
  if (DescriptionTables::Conditions() == nullptr) return std::nullopt;
  return std::nullopt;
}

std::optional<std::string> Passive(const Raid::Skill& /*skill*/) {
  if (DescriptionTables::Conditions() == nullptr) return std::nullopt;
  return std::nullopt;
}

}  // namespace ConditionSentences
