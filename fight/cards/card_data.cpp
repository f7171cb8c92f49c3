/*
 * Hands the cards references to content and throws `CardDataError` where an entry is absent, so
 * callers need no null or range checks. Look-ups by id share one helper that translates the data's
 * own exception; the others test a pointer or an index. Under `GuardCardSetUp` the error's message
 * ends in `ReportCardSetUpStopped`; a call made outside that guard passes the exception on to its
 * caller.
 */
#include "fight/cards/card_data.h"

#include "content/defs/element_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/describe/descriptions_holder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "sim/values/ordered_dictionary.h"

namespace fight {

namespace {

// `kind` serves only the message. `lookup` must return a reference: the result is passed on as
// one, so a lookup returning by value would leave it dangling.
template <class D, class Lookup>
const D& ById(const std::string& id, const char* kind, Lookup lookup) {
  try {
    return lookup(GameUtils::GameData(), id);
  } catch (const Raid::KeyNotFoundError&) {
    // Only a missing key is translated; any other exception passes through unchanged.
    throw CardDataError(std::string("no ") + kind + " definition '" + id + "'");
  }
}

}  // namespace

const SkillDef& RequireSkillDef(const std::string& id) {
  // The return type is spelled out because a deduced one would drop the reference and copy the
  // definition.
  return ById<SkillDef>(id, "skill", [](const GameDataLookup& data, const std::string& key) -> const SkillDef& {
    return data.GetSkillById(key);
  });
}

const RuneDef& RequireRuneDef(const std::string& id) {
  return ById<RuneDef>(id, "rune", [](const GameDataLookup& data, const std::string& key) -> const RuneDef& {
    return data.GetRuneById(key);
  });
}

const StatusEffectDef& RequireStatusEffectDef(const std::string& id) {
  return ById<StatusEffectDef>(id, "status effect",
                               [](const GameDataLookup& data, const std::string& key) -> const StatusEffectDef& {
                                 return data.GetStatusEffectById(key);
                               });
}

const ElementDef& RequireElementDef(const Def& def) {
  const ElementDef* element = def.GetElementDef();
  if (element == nullptr) {
    throw CardDataError("no element definition of element " + std::to_string(static_cast<int>(def.m_Element)));
  }
  return *element;
}

const RarityDef& RequireRarityDef(const Def& def) {
  const RarityDef* rarity = def.GetRarityDef();
  if (rarity == nullptr) {
    throw CardDataError("no rarity definition of rarity " + std::to_string(static_cast<int>(def.m_Rarity)));
  }
  return *rarity;
}

// With two entries, levels 0 and 1 are accepted and 2 throws, its message ending in "(it has 2)".
// An element with no entries refuses every level.
const SkillVisuals& RequireVisuals(const ElementDef& element, int level) {
  if (level < 0 || static_cast<std::size_t>(level) >= element.m_VisualProgression.size()) {
    throw CardDataError("element '" + element.m_Id + "' has no card look for cosmetic level " + std::to_string(level) +
                        " (it has " + std::to_string(element.m_VisualProgression.size()) + ")");
  }
  return element.m_VisualProgression[static_cast<std::size_t>(level)];
}

// The holder is tested before its tables, and callers such as `RequireKeyword` use both tables
// without testing them again.
const DescriptionsHolder& RequireDescriptions() {
  const DescriptionsHolder* holder = GameUtils::GameData().GetDescriptionsHolder();
  if (holder == nullptr || holder->m_SkillDescriptions == nullptr || holder->m_KeywordDescriptions == nullptr) {
    throw CardDataError("no skill and keyword description tables");
  }
  return *holder;
}

const KeywordConfigurationClass& RequireKeyword(const std::string& identifier) {
  const KeywordConfigurationClass* keyword =
      RequireDescriptions().m_KeywordDescriptions->FindKeywordConfiguration(identifier);
  if (keyword == nullptr) throw CardDataError("no keyword configuration '" + identifier + "'");
  return *keyword;
}

// The views are copied into strings so that they can be joined with +.
void ReportCardSetUpStopped(std::string_view card, std::string_view skillId, std::string_view what) {
  GameUtils::GameLog::LogError(std::string(card) + ": skill '" + std::string(skillId) + "': " + std::string(what));
}

}  // namespace fight
