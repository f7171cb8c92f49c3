// `PowerDef`: the definition of one power (an item card): a bonus a hero
// gets for a fight, made of effects (`PowerEffectData`). Heroes get powers
// as item perks, as raid modifiers and from the simulator's random power
// pool, whose offers the pool fields decide. Read from catalogue entries of
// type "PowerDef" (label "power"); the game only reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/def.h"
#include "content/defs/def_link.h"
#include "content/defs/def_reader.h"
#include "content/defs/status_effect_data_def.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"

class RaidDef;
class SkillDef;
class StatusEffectDef;

// One effect of a power; each kind uses only its own fields.
class PowerEffectData {
 public:
  // An instant effect acts by m_InstantEffect; a passive one gives the hero
  // m_PassiveSkill.
  Raid::PowerEffectType m_Type = Raid::PowerEffectType::INSTANT;
  // STAT_CHANGES: what the stat changes scale with.
  Raid::StatsMultiplierType m_StatsMultiplier = Raid::StatsMultiplierType::NONE;
  // PASSIVE: a passive power skill.
  DefLink<SkillDef> m_PassiveSkill;
  // PASSIVE: whether the per-level amounts reach the passive skill.
  bool m_ApplyPassiveScaling = false;
  // PASSIVE: the amount at level k is entry k - 1.
  std::vector<float> m_PassiveSkillAmountPerLevel;
  // INSTANT: the kind of instant effect.
  Raid::InstantEffectType m_InstantEffect = Raid::InstantEffectType::NONE;
  // STAT_CHANGES: when the changes expire.
  Raid::Expiration m_StatChangesExpiration = Raid::Expiration::NEVER;
  // STAT_CHANGES: the changes at level k are entry k - 1 (whole percents).
  std::vector<Raid::CharacterStats> m_StatChangesPerLevel;
  // APPLY_STATUS_EFFECT: the status effect applied; absent when the asset
  // holds none.
  std::optional<StatusEffectDataDef> m_StatusEffect;
  // APPLY_STATUS_EFFECT: the amount at level k is entry k - 1.
  std::vector<float> m_StatusEffectAmountPerLevel;
  // MANA_ALTERATION: which skills, and how their cost changes.
  Raid::ManaAlterationSkillType m_ManaAlterationSkillType = Raid::ManaAlterationSkillType::NONE;
  Raid::ManaAlterationEffectType m_ManaAlterationEffectType = Raid::ManaAlterationEffectType::NONE;
  // The effect's whole amount (the mana of a mana alteration).
  int32_t m_Amount = 0;

  // Whether a skill may be a passive effect's: a passive power skill.
  static bool IsValidPassiveSkill(const SkillDef& skill);
};

class PowerDef : public Def {
 public:
  PowerDef() = default;

  // Addresses of the round icon (cards, perks, raid modifiers, collection)
  // and of the square one, which nothing reads.
  std::string m_RoundSprite;
  std::string m_SquareSprite;
  std::string m_LoreDescriptionTID;
  // Whether the random power pool may offer the power.
  bool m_Include = false;
  // The hero roles the power suits.
  std::vector<Raid::ItemFilter> m_Filters;
  // The conditions that score the power for a hero.
  std::vector<Raid::PowerTag> m_Tags;
  // The game modes the pool offers it in; EXCLUSIVE limits it to m_RaidIDs.
  Raid::PowerModeFlag m_PowerModeFlag = Raid::PowerModeFlag::NONE;
  Raid::ModificationType m_ModificationType = Raid::ModificationType::NONE;
  // Names of the raids of an EXCLUSIVE power, shown joined with ", ".
  std::vector<std::string> m_RaidNames;
  // Raid definition ids an EXCLUSIVE power is offered in.
  std::vector<std::string> m_RaidIDs;
  // The lowest rating the pool offers it at; shown only when above 0.
  int32_t m_MinimumEloRequired = 0;
  std::vector<PowerEffectData> m_Effects;
  // The level of the designers' description preview.
  int32_t m_DescriptionLevel = 1;

  // The description text at a level (1 = the first), before keyword
  // formatting: the translated template with the values of scaled stat
  // changes filled in, after a line of the summed fixed stat changes (which
  // alone make the text when the power has no other effect). A level past
  // an effect's list takes its last entry, with one warning on "content".
  std::string GetDescription(int32_t level) const;
  // The summed stat line: the non-zero values, one blank between them.
  static std::string BuildStatLine(int32_t health, int32_t damage, int32_t heal, int32_t critChance,
                                   int32_t critDamage);
  // "" for 0 (separator unchanged); else the separator and the value, and
  // the separator becomes " ".
  static std::string AppendStatValue(int32_t value, const std::string& keywordId, bool percent, std::string& separator);
  // "{nb}", the keyword's icon, the signed value (a negative one in red),
  // "%" when asked, "{/nb}".
  static std::string FormatStatValue(int32_t value, const std::string& keywordId, bool percent);
  // The keyword's icon sprite, tinted in its colour; "" without an icon.
  static std::string GetKeywordIconTag(const std::string& keywordId);
};

CONTENT_JSON_DECLARE(PowerEffectData)

void ReadFields(Raid::Json::FieldReader& read, PowerDef& def);
void LinkFields(DefLinker& link, const PowerDef& def);
