/*
 * Maps enum values to their enumerator names, with one overload per enum, chosen by the argument's
 * type at compile time. Each overload is a plain switch that returns a view of a string literal,
 * so the result stays valid for the whole run and costs no allocation. A value that matches no
 * case falls out of the switch and gives an empty view. The functions share no state and can be
 * called in any order.
 */
#include "content/describe/enum_names.h"

namespace DescriptionNames {

// The switch has no default, which lets compilers that check enum switches point out a new
// enumerator without a case. Without its case, the new trigger would yield an empty name at run
// time. NONE is an ordinary case: it answers "NONE", not an empty view, so a test for emptiness
// does not detect it.
std::string_view NameOf(Raid::PassiveTrigger value) {
  switch (value) {
    case Raid::PassiveTrigger::NONE:
      return "NONE";
    case Raid::PassiveTrigger::START_OF_ROUND:
      return "START_OF_ROUND";
    case Raid::PassiveTrigger::END_OF_ROUND:
      return "END_OF_ROUND";
    case Raid::PassiveTrigger::START_OF_STAGE:
      return "START_OF_STAGE";
    case Raid::PassiveTrigger::PLAY_SKILL:
      return "PLAY_SKILL";
    case Raid::PassiveTrigger::TARGETED_BY_SKILL:
      return "TARGETED_BY_SKILL";
    case Raid::PassiveTrigger::ON_DEATH:
      return "ON_DEATH";
    case Raid::PassiveTrigger::ON_ALLY_DEATH:
      return "ON_ALLY_DEATH";
    case Raid::PassiveTrigger::ON_KILL:
      return "ON_KILL";
    case Raid::PassiveTrigger::ON_RECEIVE_STATUS_EFFECT:
      return "ON_RECEIVE_STATUS_EFFECT";
    case Raid::PassiveTrigger::ON_LOSE_STATUS_EFFECT:
      return "ON_LOSE_STATUS_EFFECT";
    case Raid::PassiveTrigger::DURING_PLAY_SKILL:
      return "DURING_PLAY_SKILL";
    case Raid::PassiveTrigger::ON_CRIT_DONE:
      return "ON_CRIT_DONE";
    case Raid::PassiveTrigger::ON_CRIT_RECEIVED:
      return "ON_CRIT_RECEIVED";
    case Raid::PassiveTrigger::ON_REST:
      return "ON_REST";
    case Raid::PassiveTrigger::TRIGGER_CONDITION:
      return "TRIGGER_CONDITION";
    case Raid::PassiveTrigger::ENEMY_HERO_DIES:
      return "ENEMY_HERO_DIES";
    case Raid::PassiveTrigger::ANY_HERO_DIES:
      return "ANY_HERO_DIES";
  }
  // Reached only by a value outside the cases, such as an integer cast to the enum. The empty view
  // lets callers test for it with empty().
  return {};
}

// A name is unique only within its own enum: ANY is also a StatusEffectFilter and ULTIMATE also a
// RarityType. The text alone therefore does not tell which enum it came from.
std::string_view NameOf(Raid::TypeOfSkill value) {
  switch (value) {
    case Raid::TypeOfSkill::ANY:
      return "ANY";
    case Raid::TypeOfSkill::DAMAGE:
      return "DAMAGE";
    case Raid::TypeOfSkill::HEAL:
      return "HEAL";
    case Raid::TypeOfSkill::SHIELD:
      return "SHIELD";
    case Raid::TypeOfSkill::ULTIMATE:
      return "ULTIMATE";
    case Raid::TypeOfSkill::INSTANT:
      return "INSTANT";
    case Raid::TypeOfSkill::NON_INSTANT:
      return "NON_INSTANT";
  }
  return {};
}

// The order of the cases has no effect on the result, but two enumerators with the same underlying
// value could not both be listed, since duplicate case labels do not compile. UNDEFINED is
// answered by name, so an unset kind shows up as "UNDEFINED" and not as an empty text.
std::string_view NameOf(Raid::StatusEffectType value) {
  switch (value) {
    case Raid::StatusEffectType::UNDEFINED:
      return "UNDEFINED";
    case Raid::StatusEffectType::STUN:
      return "STUN";
    case Raid::StatusEffectType::BLOCK_DEBUFFS:
      return "BLOCK_DEBUFFS";
    case Raid::StatusEffectType::BLOCK_BUFFS:
      return "BLOCK_BUFFS";
    case Raid::StatusEffectType::ELEMENTAL_WEAKNESS:
      return "ELEMENTAL_WEAKNESS";
    case Raid::StatusEffectType::INVINCIBLE:
      return "INVINCIBLE";
    case Raid::StatusEffectType::INVISIBILITY:
      return "INVISIBILITY";
    case Raid::StatusEffectType::TAUNT:
      return "TAUNT";
    case Raid::StatusEffectType::REGENERATION:
      return "REGENERATION";
    case Raid::StatusEffectType::FREEZE:
      return "FREEZE";
    case Raid::StatusEffectType::FOCUS:
      return "FOCUS";
    case Raid::StatusEffectType::CURSE:
      return "CURSE";
    case Raid::StatusEffectType::SILENCE:
      return "SILENCE";
    case Raid::StatusEffectType::UNKILLABLE:
      return "UNKILLABLE";
    case Raid::StatusEffectType::PROTECTED:
      return "PROTECTED";
    case Raid::StatusEffectType::SACRIFICE:
      return "SACRIFICE";
    case Raid::StatusEffectType::THORNS:
      return "THORNS";
    case Raid::StatusEffectType::REFLECT_DAMAGE:
      return "REFLECT_DAMAGE";
    case Raid::StatusEffectType::FORTIFY:
      return "FORTIFY";
    case Raid::StatusEffectType::EXHAUST:
      return "EXHAUST";
    case Raid::StatusEffectType::BOMB:
      return "BOMB";
    case Raid::StatusEffectType::STRONG:
      return "STRONG";
    case Raid::StatusEffectType::WEAK:
      return "WEAK";
    case Raid::StatusEffectType::MADNESS:
      return "MADNESS";
    case Raid::StatusEffectType::STEELSKIN:
      return "STEELSKIN";
    case Raid::StatusEffectType::ICE_BLOCK:
      return "ICE_BLOCK";
    case Raid::StatusEffectType::DIZZY:
      return "DIZZY";
    case Raid::StatusEffectType::PASSIVE:
      return "PASSIVE";
    // Some names are the beginning of others, as here with POISON and POISONOUS, so a search for
    // one in a longer text can hit the other; compare whole names.
    case Raid::StatusEffectType::POISON:
      return "POISON";
    case Raid::StatusEffectType::INFUSION:
      return "INFUSION";
    case Raid::StatusEffectType::BLESSED:
      return "BLESSED";
    case Raid::StatusEffectType::BASTION:
      return "BASTION";
    case Raid::StatusEffectType::LETHAL:
      return "LETHAL";
    case Raid::StatusEffectType::LUCKY_STRIKE:
      return "LUCKY_STRIKE";
    case Raid::StatusEffectType::INCREASE_STATUS:
      return "INCREASE_STATUS";
    case Raid::StatusEffectType::INCREASE_BUFFS:
      return "INCREASE_BUFFS";
    case Raid::StatusEffectType::INCREASE_DEBUFFS:
      return "INCREASE_DEBUFFS";
    case Raid::StatusEffectType::BURN:
      return "BURN";
    case Raid::StatusEffectType::POISONOUS:
      return "POISONOUS";
    case Raid::StatusEffectType::BAIT:
      return "BAIT";
    case Raid::StatusEffectType::AFTERSHOCK:
      return "AFTERSHOCK";
    case Raid::StatusEffectType::EXECUTE:
      return "EXECUTE";
    case Raid::StatusEffectType::TRIGGER_CONDITIONS:
      return "TRIGGER_CONDITIONS";
    case Raid::StatusEffectType::RANDOM_BUFF:
      return "RANDOM_BUFF";
    case Raid::StatusEffectType::RANDOM_DEBUFF:
      return "RANDOM_DEBUFF";
    case Raid::StatusEffectType::HAUNTED:
      return "HAUNTED";
    case Raid::StatusEffectType::DECAY:
      return "DECAY";
    case Raid::StatusEffectType::HYPOTHERMIA:
      return "HYPOTHERMIA";
  }
  // No fallback name is made up for an unlisted kind; text joined with this result simply gains
  // nothing.
  return {};
}

// Gives the name of the filter itself. SPECIFIC answers "SPECIFIC" and does not say which status
// effect is meant; that takes the StatusEffectType overload.
std::string_view NameOf(Raid::StatusEffectFilter value) {
  switch (value) {
    case Raid::StatusEffectFilter::ANY:
      return "ANY";
    case Raid::StatusEffectFilter::BUFF:
      return "BUFF";
    case Raid::StatusEffectFilter::DEBUFF:
      return "DEBUFF";
    case Raid::StatusEffectFilter::SPECIFIC:
      return "SPECIFIC";
  }
  return {};
}

std::string_view NameOf(Raid::RarityType value) {
  switch (value) {
    case Raid::RarityType::STARTER:
      return "STARTER";
    case Raid::RarityType::COMMON:
      return "COMMON";
    case Raid::RarityType::UNCOMMON:
      return "UNCOMMON";
    case Raid::RarityType::RARE:
      return "RARE";
    case Raid::RarityType::EPIC:
      return "EPIC";
    case Raid::RarityType::LEGENDARY:
      return "LEGENDARY";
    case Raid::RarityType::MYTHIC:
      return "MYTHIC";
    case Raid::RarityType::UNIQUE:
      return "UNIQUE";
    case Raid::RarityType::ULTIMATE:
      return "ULTIMATE";
    // COUNT is named like the other enumerators, so a non-empty answer does not rule it out. Code
    // that loops over the rarities has to exclude it itself if it is not wanted.
    case Raid::RarityType::COUNT:
      return "COUNT";
  }
  return {};
}

}  // namespace DescriptionNames
