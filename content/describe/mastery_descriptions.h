// `MasteryDescriptions`: the description templates of mastery effects. Each
// template names, by its key fields, the kind of one effect or of an
// ordered pair of effects (what it changes, in which direction, on which
// target, in which phase) and carries the text that describes it. The
// designers' tools compose a mastery's automatic description from them
// (MasteryDef::BuildAutomaticDescription): a key template is built from the
// effects and the first template whose key fields all equal it wins.
// Single-effect texts write their placeholders as "[quality..." without an
// effect number; pair texts number them "[0_quality..." and "[1_quality...".
// A template's position is the suffix of its text id ("SKILLDESC/TID_MD" +
// position). One instance lives in the descriptions holder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/defs/def_reader.h"
#include "content/defs/mastery_def.h"
#include "content/describe/stat_change_direction.h"
#include "sim/records/enums.h"

class MasteryDescriptions {
 public:
  using StatChangeDirection = ::StatChangeDirection;

  class MasteryEffectDescriptionTemplateClass {
   public:
    // The text as designers write it; not used at run time.
    std::string m_DescriptionEditor;
    // The text in the current language, set at load.
    std::string m_Description;

    // The (first) effect.
    Raid::MasteryEffectType m_TypeOfMasteryEffect = Raid::MasteryEffectType::INCREASE_STAT;
    // Its first quality value is below zero (INCREASE_STAT, PASSIVE_BONUS).
    bool m_IsNegative = false;
    // On the skill's second value (INCREASE_STAT) or second stat changes
    // (MODIFY_STAT_CHANGES).
    bool m_ModifySecond = false;
    Raid::SkillValueType m_StatModified = Raid::SkillValueType::DAMAGE;
    Raid::PassiveStatType m_PassiveStatModified = Raid::PassiveStatType::HEALTH;
    Raid::TargetType m_NewTargetType = Raid::TargetType::UNDEFINED;
    Raid::SkillPhase m_PhaseOfNewTarget = Raid::SkillPhase::UNDEFINED;
    Raid::Expiration m_Stats1Expiration = Raid::Expiration::NEVER;
    Raid::TargetType m_Stats1Target = Raid::TargetType::UNDEFINED;
    StatChangeDirection m_Stats1Health = StatChangeDirection::NONE;
    StatChangeDirection m_Stats1Damage = StatChangeDirection::NONE;
    StatChangeDirection m_Stats1Support = StatChangeDirection::NONE;
    StatChangeDirection m_Stats1Speed = StatChangeDirection::NONE;
    StatChangeDirection m_Stats1Crit = StatChangeDirection::NONE;

    // A pair template; the fields below describe the second effect and are
    // read only when this is set.
    bool m_HasSecondEffect = false;
    Raid::MasteryEffectType m_SecondTypeOfMasteryEffect = Raid::MasteryEffectType::INCREASE_STAT;
    bool m_SecondIsNegative = false;
    bool m_SecondModifySecond = false;
    Raid::SkillValueType m_SecondStatModified = Raid::SkillValueType::DAMAGE;
    Raid::PassiveStatType m_SecondPassiveStatModified = Raid::PassiveStatType::HEALTH;
    Raid::TargetType m_SecondNewTargetType = Raid::TargetType::UNDEFINED;
    Raid::SkillPhase m_SecondPhaseOfNewTarget = Raid::SkillPhase::UNDEFINED;
    Raid::Expiration m_Stats2Expiration = Raid::Expiration::NEVER;
    Raid::TargetType m_Stats2Target = Raid::TargetType::UNDEFINED;
    StatChangeDirection m_Stats2Health = StatChangeDirection::NONE;
    StatChangeDirection m_Stats2Damage = StatChangeDirection::NONE;
    StatChangeDirection m_Stats2Healing = StatChangeDirection::NONE;
    StatChangeDirection m_Stats2Speed = StatChangeDirection::NONE;
    StatChangeDirection m_Stats2Crit = StatChangeDirection::NONE;
  };
  using Template = MasteryEffectDescriptionTemplateClass;

  static constexpr const char* kNotFound = "[#error MATCHING TEMPLATE NOT FOUND]";

  std::vector<MasteryEffectDescriptionTemplateClass> m_Descriptions;

  // The text of the first single-effect template that matches the effect;
  // kNotFound when none does.
  std::string GetMasteryEffectDescription(const MasteryDef::MasteryEffect& effect) const;
  // The text of the first pair template that matches the two effects in
  // this order; kNotFound when none does.
  std::string GetMasteryEffectsDescription(const MasteryDef::MasteryEffect& first,
                                           const MasteryDef::MasteryEffect& second) const;

  // The key of one effect, or of a pair. Only the fields that the effect's
  // kind uses are set (from its first quality entry); the others stay at
  // their defaults, as templates for that kind keep them.
  static Template CreateMasteryTemplate(const MasteryDef::MasteryEffect& effect);
  static Template CreateMasteryTemplate(const MasteryDef::MasteryEffect& first,
                                        const MasteryDef::MasteryEffect& second);
  // Every key field equal; the second effect's only for pair templates.
  static bool IsMatchingTemplate(const Template& key, const Template& candidate);

  // Each template's text becomes the translation of "SKILLDESC/TID_MD" +
  // its position (empty when the table has none).
  void LoadTranslations();

 private:
  std::string FindDescription(const Template& key) const;

  std::string m_TidTag = "SKILLDESC/TID_MD";
};

CONTENT_JSON_DECLARE(MasteryDescriptions::MasteryEffectDescriptionTemplateClass)
CONTENT_JSON_DECLARE(MasteryDescriptions)
