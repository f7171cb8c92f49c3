/*
 * Finds a description table by going through the game data's holder on every call. A pointer to a
 * holder member tells the two helpers which table is meant, so one lookup serves several table
 * types.
 */
#include "content/describe/description_tables.h"

#include "content/describe/descriptions_holder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/miscellaneous_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "content/lookup/game_data_lookup.h"

namespace DescriptionTables {

namespace {

template <class T>
const T& TableOr(std::shared_ptr<T> DescriptionsHolder::*table) {
  // One empty table per type, built on first use and kept until the program ends, so the returned
  // reference does not dangle.
  static const T empty;
  const DescriptionsHolder* holder = GameUtils::GameData().GetDescriptionsHolder();
  // The holder is tested first, because reading the member needs one.
  if (holder == nullptr || !(holder->*table)) return empty;
  return *(holder->*table);
}

template <class T>
const T* TableOrNull(std::shared_ptr<T> DescriptionsHolder::*table) {
  const DescriptionsHolder* holder = GameUtils::GameData().GetDescriptionsHolder();
  // The holder keeps ownership; the raw pointer is good only while it still holds the table.
  return holder != nullptr ? (holder->*table).get() : nullptr;
}

}  // namespace

const SkillDescriptions& Skills() { return TableOr(&DescriptionsHolder::m_SkillDescriptions); }
const KeywordDescriptions& Keywords() { return TableOr(&DescriptionsHolder::m_KeywordDescriptions); }
const MiscellaneousDescriptions& Miscellaneous() { return TableOr(&DescriptionsHolder::m_MiscellaneousDescriptions); }
const ConditionDescriptions* Conditions() { return TableOrNull(&DescriptionsHolder::m_ConditionDescriptions); }
const MasteryDescriptions* Masteries() { return TableOrNull(&DescriptionsHolder::m_MasteryDescriptions); }

}  // namespace DescriptionTables
