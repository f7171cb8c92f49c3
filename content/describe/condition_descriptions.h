// `ConditionDescriptions`: the condition sentences (if- and when-clauses)
// of conditional and passive skills, one template per kind of condition.
// A sentence is chosen by building a key template from the skill's
// condition and taking the first template of the list whose key fields
// match; its placeholders ("[statusEffectType]", "[elementK]",
// "[conditionAmount]" ...) are left for the skill description templates.
// The list order matters twice: the first match wins, and a template's
// position is the suffix of its text id ("SKILLDESC/TID_CD" + position).
// One instance lives in the descriptions holder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/defs/def_reader.h"
#include "sim/records/condition_data.h"
#include "sim/records/enums.h"

namespace Raid {
class Skill;
}

class ConditionDescriptions {
 public:
  // Whom a sentence speaks of.
  enum class ConditionSubject : int32_t {
    YOU = 0,
    CASTER = 1,
    TARGET = 2,
  };

  class ConditionDescriptionTemplateClass {
   public:
    // An editor field; nothing reads it at run time.
    std::string m_Tid;
    // The sentence; replaced at load by its translation.
    std::string m_Description;
    // The key fields.
    Raid::ConditionType m_Condition = Raid::ConditionType::NONE;
    Raid::ConditionalFlag m_Conditional = Raid::ConditionalFlag::TRUE;
    ConditionSubject m_ConditionCharacter = ConditionSubject::YOU;
    // For HAS_STATUS_EFFECT.
    Raid::StatusEffectFilter m_ConditionalStatusEffectType = Raid::StatusEffectFilter::ANY;
    // For COMBO; every other template keeps it UNDEFINED.
    Raid::Element m_ComboElement = Raid::Element::UNDEFINED;
  };

  static constexpr const char* kActiveNotFound = "[#error MATCHING TEMPLATE CONDITION NOT FOUND]";
  static constexpr const char* kPassiveNotFound = "[#error MATCHING TEMPLATE PASSIVE_CONDITION NOT FOUND]";

  std::vector<ConditionDescriptionTemplateClass> m_Descriptions;
  // The text-id prefix of the template texts; not stored in the asset.
  std::string m_TidTag = "SKILLDESC/TID_CD";

  // The condition sentence of an active skill: empty without a condition,
  // the error sentence when no template matches.
  std::string GetConditionDescription(const Raid::Skill& skill) const;
  // The condition sentence of a passive skill: empty for a skill that is
  // not passive or has no passive data.
  std::string GetPassiveConditionDescription(const Raid::Skill& skill) const;

  // The key of a condition. The kinds that always speak of the caster's
  // own side keep the subject YOU, category ANY and TRUE whatever the data.
  static ConditionDescriptionTemplateClass CreateConditionTemplate(const std::string& skillName,
                                                                   const Raid::ConditionData& condition,
                                                                   ConditionSubject subject);
  static bool IsMatchingTemplate(const ConditionDescriptionTemplateClass& key,
                                 const ConditionDescriptionTemplateClass& candidate);

  // Each template's text becomes the translation of m_TidTag + its position
  // (empty when the table has none).
  void LoadTranslations();

 private:
  std::string FindDescription(const ConditionDescriptionTemplateClass& key, const char* notFound) const;
};

CONTENT_JSON_DECLARE(ConditionDescriptions::ConditionDescriptionTemplateClass)
CONTENT_JSON_DECLARE(ConditionDescriptions)
