// Registers the member names of the simulator's enumerations, so that
// backend documents may name them and the simulator records nested in those
// documents read them. The table follows sim/records/enums.h member for
// member.
#include "model/json/sim_enum_names.h"

#include <array>

#include "model/json/enum_names.h"
#include "sim/records/enums.h"

namespace Model::Json {
namespace {

// E is named by the caller and N is deduced from the array, so the entry count is written just
// once, in the array's type. More entries than that count fail to compile, but fewer do compile,
// and the rest of the array is then filled with default entries. Raise the number together with
// the table when a member is added: a ninth entry in an array of 8 is a compile error, while seven
// entries in it leave an eighth with no name of its own.
template <class E, std::size_t N>
void Register(const std::array<Raid::Json::EnumMemberName, N>& names) {
  // The enumeration type is what tells one table from another here, as an entry carries just a
  // text and a number. The same text may therefore stand in several tables with different numbers:
  // DAMAGE is 0 for CombatAttribute, 1 for COMBAT_VALUE and 2 for AdditionalEffect.
  RegisterEnum<E>(names);
}

}  // namespace

// Each statement builds one temporary array and hands it over, with no local state carried to the
// next, so a table can be changed without touching its neighbours. The numbers are written out
// instead of being cast from the enumerators, so the compiler checks that the type exists but not
// that a name or number agrees with it. A member renamed or renumbered in sim/records/enums.h has
// to be changed here as well. The arrays end with their statements, while the string literals last
// as long as the program.
void RegisterSimEnumNames() {
  // The three opening braces belong to the std::array, the plain array inside it and the first
  // entry; later entries need one brace each. This table runs from 0 to 25 without a gap, so its
  // 26 entries equal the highest number plus one. That sum fails for tables with gaps, where the
  // count has to be taken from the entries themselves.
  Register<Raid::SimulatorState>(std::array<Raid::Json::EnumMemberName, 26>{{{"START_RAID", 0},
                                                                             {"NEXT_STAGE", 1},
                                                                             {"PLAYER_GET_RAID_SHOP_INPUT", 2},
                                                                             {"PLAYER_GET_MULLIGAN_INPUT", 3},
                                                                             {"NEXT_ROUND", 4},
                                                                             {"PLAYER_GET_POWER_INPUT", 5},
                                                                             {"PLAYER_GET_INPUTS", 6},
                                                                             {"WAITING_FOR_ENEMY_INPUTS", 7},
                                                                             {"PROCESS_CHARACTER_ACTIONS", 8},
                                                                             {"START_ROUND", 9},
                                                                             {"REPLAY_INPUT", 10},
                                                                             {"START_CHARACTER_TURN", 11},
                                                                             {"PLAY_SKILL", 12},
                                                                             {"END_CHARACTER_TURN", 13},
                                                                             {"TRIGGER_END_OF_ROUND_PASSIVES", 14},
                                                                             {"EXPIRE_END_OF_ROUND_STATUS_EFFECTS", 15},
                                                                             {"EXPIRE_SHIELDS", 16},
                                                                             {"END_OF_ROUND", 17},
                                                                             {"RESTING", 18},
                                                                             {"PLAY_PASSIVE", 19},
                                                                             {"PLAYER_WINS", 20},
                                                                             {"PLAYER_LOSES", 21},
                                                                             {"OUT_OF_ROUNDS", 22},
                                                                             {"DRAW", 23},
                                                                             {"END_OF_GAME", 24},
                                                                             {"SIMULATION_COMPLETE", 25}}});
  // Zero is the error entry and SUCCESS is 1, unlike the common convention of zero for success.
  // The numbers from 2 to 15 are further outcomes, so a check has to compare with SUCCESS: a plain
  // test for nonzero would also accept NOT_ENOUGH_MANA, which is 4.
  Register<Raid::ActionResult>(std::array<Raid::Json::EnumMemberName, 16>{{{"UNKNOWN_ERROR", 0},
                                                                           {"SUCCESS", 1},
                                                                           {"TOO_MANY_INSTANTS", 2},
                                                                           {"TOO_MANY_SKILLS", 3},
                                                                           {"NOT_ENOUGH_MANA", 4},
                                                                           {"WRONG_CASTER", 5},
                                                                           {"CARD_NOT_IN_HAND", 6},
                                                                           {"INVALID_TARGET", 7},
                                                                           {"POWER_NOT_OFFERED", 8},
                                                                           {"INVALID_PERK_TARGET", 9},
                                                                           {"INVALID_MULLIGAN", 10},
                                                                           {"TARGET_SHOULD_BE_NULL", 11},
                                                                           {"NOT_ENOUGH_ULTIMATE_CHARGES", 12},
                                                                           {"REPEATED_SKILL", 13},
                                                                           {"PERK_NOT_IN_SHOP", 14},
                                                                           {"NOT_ENOUGH_GOLD", 15}}});
  // Number 0 is UNDEFINED, which moves the four outcomes shared with MatchResult up by one.
  // VICTORY is 1 here and 0 there, OUT_OF_ROUNDS is 4 here and 3 there. ERROR and CANCEL have no
  // counterpart in that table.
  Register<Raid::EndState>(std::array<Raid::Json::EnumMemberName, 7>{{{"UNDEFINED", 0},
                                                                      {"VICTORY", 1},
                                                                      {"DEFEAT", 2},
                                                                      {"DRAW", 3},
                                                                      {"OUT_OF_ROUNDS", 4},
                                                                      {"ERROR", 5},
                                                                      {"CANCEL", 6}}});
  // There is no undefined entry, so a value-initialised MatchResult is VICTORY. A number must not
  // be carried over from EndState without conversion: 1 means VICTORY there but DEFEAT here, and 3
  // means DRAW there but OUT_OF_ROUNDS here.
  Register<Raid::MatchResult>(
      std::array<Raid::Json::EnumMemberName, 4>{{{"VICTORY", 0}, {"DEFEAT", 1}, {"DRAW", 2}, {"OUT_OF_ROUNDS", 3}}});
  // PVP and FRIENDLY_PVP are separate members, 2 and 5, and so are RAID_PVE and ENDLESS_PVE, 1 and
  // 7. A check for one of a pair does not cover the other. The numbers also differ from those of
  // PowerModeFlag, where PVP is 1 and ENDLESS_PVE is 5.
  Register<Raid::SimulationType>(std::array<Raid::Json::EnumMemberName, 9>{{{"UNDEFINED", 0},
                                                                            {"RAID_PVE", 1},
                                                                            {"PVP", 2},
                                                                            {"TRAINING", 3},
                                                                            {"SANDBOX", 4},
                                                                            {"FRIENDLY_PVP", 5},
                                                                            {"TRAINING_ARENA", 6},
                                                                            {"ENDLESS_PVE", 7},
                                                                            {"TOURNAMENT", 8}}});
  // The digit in ROUND_4 is part of the name and not its number, which is 1. Zero is a real
  // member, POWER, so a zero cannot serve as a sign that no alteration was set.
  Register<Raid::GameplayAlterationType>(std::array<Raid::Json::EnumMemberName, 4>{
      {{"POWER", 0}, {"ROUND_4", 1}, {"POWERFUL_START", 2}, {"ADD_ITEMS", 3}}});
  // The numbers rise from BRONZE to QUILLMAR, so a document may give the top entry either as
  // "QUILLMAR" or as 3 and mean the same league. Inserting a league in the middle would shift the
  // numbers after it and change what numeric documents mean.
  Register<Raid::League>(
      std::array<Raid::Json::EnumMemberName, 4>{{{"BRONZE", 0}, {"SILVER", 1}, {"GOLD", 2}, {"QUILLMAR", 3}}});
  // With NONE at 0, each numeral has its own value as its number: "IV" is 4. The numerals are
  // plain text to the reader, so "4" written as a quoted name is not an entry of this table.
  Register<Raid::Division>(
      std::array<Raid::Json::EnumMemberName, 5>{{{"NONE", 0}, {"I", 1}, {"II", 2}, {"III", 3}, {"IV", 4}}});
  // UNDEFINED comes last, at 4, instead of at 0 as in many of the other tables. A
  // value-initialised Element is therefore FIRE, and code that wants no element has to set
  // UNDEFINED explicitly.
  Register<Raid::Element>(std::array<Raid::Json::EnumMemberName, 5>{
      {{"FIRE", 0}, {"NATURE", 1}, {"NORMAL", 2}, {"WATER", 3}, {"UNDEFINED", 4}}});
  // Number 3 has no entry, so five entries reach up to 5. The crit numbers are one lower than in
  // PassiveStatType: 5 is CRIT_DAMAGE here but CRIT_CHANCE there, so the two types cannot be cast
  // into each other.
  Register<Raid::CharacterStatType>(std::array<Raid::Json::EnumMemberName, 5>{
      {{"HEALTH", 0}, {"ATTACK", 1}, {"HEALING", 2}, {"CRIT_CHANCE", 4}, {"CRIT_DAMAGE", 5}}});
  // The first two entries descend, HIGH at 0 and MEDIUM at 1, so a larger number does not mean a
  // stronger setting. From RANDOM at 2 onwards the entries are names of kinds and have no rank
  // among them.
  Register<Raid::CharacterAI>(std::array<Raid::Json::EnumMemberName, 8>{{{"HIGH", 0},
                                                                         {"MEDIUM", 1},
                                                                         {"RANDOM", 2},
                                                                         {"HEALER", 3},
                                                                         {"PROTECTOR", 4},
                                                                         {"DAMAGE_DEALER", 5},
                                                                         {"DAMAGE_COMBO", 6},
                                                                         {"SURVIVOR", 7}}});
  // The numbers jump from 0 to 6, so four entries cover a range of nine numbers. An array indexed
  // by this enumeration would need nine places, and a loop from 0 to 3 would meet NONE and then
  // three numbers without a name.
  Register<Raid::BossIdName>(std::array<Raid::Json::EnumMemberName, 4>{
      {{"NONE", 0}, {"BOSS_SPAWN_VULCANUS", 6}, {"BOSS_SPAWN_OLD_HUNTER", 7}, {"BOSS_SPAWN_LEVIATAS", 8}}});
  // The numbers run without a gap from 0 to 22, and KILLS holds the zero, so there is no entry for
  // an absent statistic. The totals and the HIGHEST entries are separate members: DAMAGE is 10
  // while HIGHEST_DAMAGE is 13, and each HIGHEST entry lies three above its total.
  Register<Raid::TrackingStat>(std::array<Raid::Json::EnumMemberName, 23>{{{"KILLS", 0},
                                                                           {"COMBOS", 1},
                                                                           {"CRITS", 2},
                                                                           {"VULNERABLE", 3},
                                                                           {"ONESHOTS", 4},
                                                                           {"DEBUFF_DISPELLED", 5},
                                                                           {"SKILL_DRAWN", 6},
                                                                           {"MANA_SPENT", 7},
                                                                           {"ULTI_PLAYED", 8},
                                                                           {"TIMES_PLAYED_SKILL", 9},
                                                                           {"DAMAGE", 10},
                                                                           {"HEAL", 11},
                                                                           {"SHIELD", 12},
                                                                           {"HIGHEST_DAMAGE", 13},
                                                                           {"HIGHEST_HEAL", 14},
                                                                           {"HIGHEST_SHIELD", 15},
                                                                           {"ARENA_MATCHES", 16},
                                                                           {"RAID_MATCHES", 17},
                                                                           {"TOURNAMENT_MATCHES", 18},
                                                                           {"ARENA_WINS", 19},
                                                                           {"RAID_BOSSES", 20},
                                                                           {"TOURNAMENT_WINS", 21},
                                                                           {"BUFFS_PURGED", 22}}});
  // The DONE and RECEIVED entries come in pairs, with the receiving side one above the doing side:
  // SHIELD_DONE is 3 and SHIELD_RECEIVED is 4. The pair for MAX_HEALTH stands apart at 14 and 15,
  // so a range test from 1 to 6 covers damage, shield and heal but not that pair.
  Register<Raid::UltimateChargeEvent>(std::array<Raid::Json::EnumMemberName, 16>{{{"SPELL_PLAYED", 0},
                                                                                  {"DAMAGE_DONE", 1},
                                                                                  {"DAMAGE_RECEIVED", 2},
                                                                                  {"SHIELD_DONE", 3},
                                                                                  {"SHIELD_RECEIVED", 4},
                                                                                  {"HEAL_DONE", 5},
                                                                                  {"HEAL_RECEIVED", 6},
                                                                                  {"ON_KILL", 7},
                                                                                  {"ON_DEATH", 8},
                                                                                  {"ELEMENTAL_COMBO", 9},
                                                                                  {"TRIFORCE", 10},
                                                                                  {"TARGET_WITH_X", 11},
                                                                                  {"EMPOWER", 12},
                                                                                  {"RESTING", 13},
                                                                                  {"MAX_HEALTH_DONE", 14},
                                                                                  {"MAX_HEALTH_RECEIVED", 15}}});
  // The digits at the end of names are not their numbers: SHIELD_1 is 2, DAMAGE_1 is 5 and HEAL_1
  // is 7. SPECIAL and SPECIAL_2 are not neighbours either, being 4 and 11, so the second of a pair
  // is not always found by adding one.
  Register<Raid::SkillPhase>(std::array<Raid::Json::EnumMemberName, 14>{{{"UNDEFINED", 0},
                                                                         {"FAST_STATUS_EFFECTS", 1},
                                                                         {"SHIELD_1", 2},
                                                                         {"SHIELD_2", 3},
                                                                         {"SPECIAL", 4},
                                                                         {"DAMAGE_1", 5},
                                                                         {"DAMAGE_2", 6},
                                                                         {"HEAL_1", 7},
                                                                         {"HEAL_2", 8},
                                                                         {"SLOW_STATUS_EFFECTS", 9},
                                                                         {"STAT_CHANGES", 10},
                                                                         {"SPECIAL_2", 11},
                                                                         {"END_OF_SPELL", 12},
                                                                         {"CONDITION", 13}}});
  // SPECIAL is 2 here, but the same text is 8 in COMBAT_VALUE and in PassiveEffect, and 4 in
  // SkillPhase. A number for a block source has a meaning only together with this type.
  Register<Raid::CombatBlockSource>(std::array<Raid::Json::EnumMemberName, 5>{
      {{"NONE", 0}, {"MAIN_BLOCK", 1}, {"SPECIAL", 2}, {"CONDITION_MODIFIER", 3}, {"PASSIVE_MODIFIER", 4}}});
  // The related targets are not grouped by number. RANDOM_ALLY is 9 and RANDOM_ENEMY 10, while the
  // LOWEST_HEALTH pair follows at 14 and 15 with OTHER_ALLY in between at 13. Code that treats a
  // family of targets alike should list its members instead of testing a range. ALL at 8 and
  // ALL_OTHERS at 18 are two different entries.
  Register<Raid::TargetType>(std::array<Raid::Json::EnumMemberName, 19>{{{"UNDEFINED", 0},
                                                                         {"SELF", 1},
                                                                         {"ENEMY", 2},
                                                                         {"SELF_AND_ENEMY", 3},
                                                                         {"ALL_ALLIES", 4},
                                                                         {"ALL_ENEMIES", 5},
                                                                         {"ALLY", 6},
                                                                         {"SELF_AND_ALLY", 7},
                                                                         {"ALL", 8},
                                                                         {"RANDOM_ALLY", 9},
                                                                         {"RANDOM_ENEMY", 10},
                                                                         {"ADJACENT_ALLIES", 11},
                                                                         {"ADJACENT_ENEMIES", 12},
                                                                         {"OTHER_ALLY", 13},
                                                                         {"LOWEST_HEALTH_ALLY", 14},
                                                                         {"LOWEST_HEALTH_ENEMY", 15},
                                                                         {"HIGHEST_HEALTH_ENEMY", 16},
                                                                         {"ENEMY_IN_FRONT", 17},
                                                                         {"ALL_OTHERS", 18}}});
  // UNCHANGED holds the zero, so a value-initialised result stands for no change of target. The
  // other names look like status effects but do not share their numbers: TAUNT is 1 here and 7 in
  // StatusEffectType, DIZZY is 2 here and 27 there.
  Register<Raid::RetargetValidation>(
      std::array<Raid::Json::EnumMemberName, 4>{{{"UNCHANGED", 0}, {"TAUNT", 1}, {"DIZZY", 2}, {"STEALTH", 3}}});
  // VALID is 1, and the reasons against playing follow from 2 to 7, so a test for nonzero would
  // accept CASTER_IS_DEAD. Zero is UNDEFINED and differs from VALID as well. INVALID_TARGET
  // happens to be 7 in ActionResult too, but CASTER_IS_STUNNED, 3, would read as TOO_MANY_SKILLS
  // there.
  Register<Raid::SkillToPlayValidation>(std::array<Raid::Json::EnumMemberName, 8>{{{"UNDEFINED", 0},
                                                                                   {"VALID", 1},
                                                                                   {"CASTER_IS_DEAD", 2},
                                                                                   {"CASTER_IS_STUNNED", 3},
                                                                                   {"CASTER_IS_EXHAUSTED", 4},
                                                                                   {"CASTER_IS_ICEBLOCK", 5},
                                                                                   {"TARGET_IS_DEAD", 6},
                                                                                   {"INVALID_TARGET", 7}}});
  // Number 2 has no entry, which is why 23 entries end at 23 instead of 22. SUPPORT is therefore 3
  // here, though it is 2 in StatusEffectScalingStat and in PassiveStatType. The health entries
  // differ by owner and by form: TARGET_CURRENT_HEALTH is 21 and its PERCENTAGE twin 22, while
  // CASTER_CURRENT_HEALTH is 17 with its twin at 18.
  Register<Raid::MultiplierType>(std::array<Raid::Json::EnumMemberName, 23>{{{"NONE", 0},
                                                                             {"ATTACK", 1},
                                                                             {"SUPPORT", 3},
                                                                             {"CASTER_BUFFS", 4},
                                                                             {"TARGET_BUFFS", 5},
                                                                             {"CASTER_DEBUFFS", 6},
                                                                             {"TARGET_DEBUFFS", 7},
                                                                             {"GROWING", 8},
                                                                             {"MAX_HEALTH", 9},
                                                                             {"SHIELD", 10},
                                                                             {"TARGET_MISSING_HEALTH", 11},
                                                                             {"AMOUNT_OF_BUFFS_GAINED_ROUND", 12},
                                                                             {"AMOUNT_OF_BOMBS_TARGET", 13},
                                                                             {"TARGET_MAX_HEALTH", 14},
                                                                             {"CASTER_MISSING_HEALTH", 15},
                                                                             {"SPELLS_PLAYED_THIS_ROUND", 16},
                                                                             {"CASTER_CURRENT_HEALTH", 17},
                                                                             {"CASTER_CURRENT_HEALTH_PERCENTAGE", 18},
                                                                             {"CASTER_MISSING_HEALTH_PERCENTAGE", 19},
                                                                             {"TARGET_MISSING_HEALTH_PERCENTAGE", 20},
                                                                             {"TARGET_CURRENT_HEALTH", 21},
                                                                             {"TARGET_CURRENT_HEALTH_PERCENTAGE", 22},
                                                                             {"AMOUNT_OF_POISON_TARGET", 23}}});
  // DAMAGE, HEAL and SHIELD are 1, 2 and 3 here, the same as in TypeOfSkill. CombatEffectType has
  // the last two the other way round, so a cast between those types would turn a heal into a
  // shield. STATUS_1 and STATUS_2 are 4 and 5, not the numbers in their names.
  Register<Raid::COMBAT_VALUE>(std::array<Raid::Json::EnumMemberName, 10>{{{"NONE", 0},
                                                                           {"DAMAGE", 1},
                                                                           {"HEAL", 2},
                                                                           {"SHIELD", 3},
                                                                           {"STATUS_1", 4},
                                                                           {"STATUS_2", 5},
                                                                           {"MAX_HEALTH", 6},
                                                                           {"OTHER", 7},
                                                                           {"SPECIAL", 8},
                                                                           {"CONDITION", 9}}});
  // Two members reduce costs and are easy to confuse: PERMANENT_SKILL_COST_REDUCTION is 3 and
  // NEXT_SKILL_COST_REDUCTION is 5. DRAW and DISCARD are 6 and 7 here, but 9 and 10 in
  // CombatEffectType, so an effect has to be mapped by member and not by number.
  Register<Raid::SpecialEffectType>(std::array<Raid::Json::EnumMemberName, 12>{{{"UNDEFINED", 0},
                                                                                {"DISPEL", 1},
                                                                                {"GAIN_MANA_NEXT_TURN", 2},
                                                                                {"PERMANENT_SKILL_COST_REDUCTION", 3},
                                                                                {"DETONATE_BOMBS", 4},
                                                                                {"NEXT_SKILL_COST_REDUCTION", 5},
                                                                                {"DRAW", 6},
                                                                                {"DISCARD", 7},
                                                                                {"INCREASE_STATUS_AMOUNT", 8},
                                                                                {"RANDOM_STATUS_EFFECTS", 9},
                                                                                {"STEAL_BUFFS", 10},
                                                                                {"GAIN_GOLD", 11}}});
  // ANY at 0 makes a value-initialised filter the widest one. SPECIFIC is the fourth entry, at 3;
  // the number of the wanted status belongs to StatusEffectType and is not part of this table.
  Register<Raid::StatusEffectFilter>(
      std::array<Raid::Json::EnumMemberName, 4>{{{"ANY", 0}, {"BUFF", 1}, {"DEBUFF", 2}, {"SPECIFIC", 3}}});
  // Numbers 12 and 31 have no entry, so 48 entries reach up to 49. A new status cannot take its
  // number from the entry count, since 48 already belongs to DECAY. The numbers do not separate
  // helpful from harmful effects: STUN at 1 is followed by BLOCK_DEBUFFS at 2 and BLOCK_BUFFS at
  // 3. Spelling matters between near twins, as POISON is 29 and POISONOUS is 40.
  Register<Raid::StatusEffectType>(std::array<Raid::Json::EnumMemberName, 48>{{{"UNDEFINED", 0},
                                                                               {"STUN", 1},
                                                                               {"BLOCK_DEBUFFS", 2},
                                                                               {"BLOCK_BUFFS", 3},
                                                                               {"ELEMENTAL_WEAKNESS", 4},
                                                                               {"INVINCIBLE", 5},
                                                                               {"INVISIBILITY", 6},
                                                                               {"TAUNT", 7},
                                                                               {"REGENERATION", 8},
                                                                               {"FREEZE", 9},
                                                                               {"FOCUS", 10},
                                                                               {"CURSE", 11},
                                                                               {"SILENCE", 13},
                                                                               {"UNKILLABLE", 14},
                                                                               {"PROTECTED", 15},
                                                                               {"SACRIFICE", 16},
                                                                               {"THORNS", 17},
                                                                               {"REFLECT_DAMAGE", 18},
                                                                               {"FORTIFY", 19},
                                                                               {"EXHAUST", 20},
                                                                               {"BOMB", 21},
                                                                               {"STRONG", 22},
                                                                               {"WEAK", 23},
                                                                               {"MADNESS", 24},
                                                                               {"STEELSKIN", 25},
                                                                               {"ICE_BLOCK", 26},
                                                                               {"DIZZY", 27},
                                                                               {"PASSIVE", 28},
                                                                               {"POISON", 29},
                                                                               {"INFUSION", 30},
                                                                               {"BLESSED", 32},
                                                                               {"BASTION", 33},
                                                                               {"LETHAL", 34},
                                                                               {"LUCKY_STRIKE", 35},
                                                                               {"INCREASE_STATUS", 36},
                                                                               {"INCREASE_BUFFS", 37},
                                                                               {"INCREASE_DEBUFFS", 38},
                                                                               {"BURN", 39},
                                                                               {"POISONOUS", 40},
                                                                               {"BAIT", 41},
                                                                               {"AFTERSHOCK", 42},
                                                                               {"EXECUTE", 43},
                                                                               {"TRIGGER_CONDITIONS", 44},
                                                                               {"RANDOM_BUFF", 45},
                                                                               {"RANDOM_DEBUFF", 46},
                                                                               {"HAUNTED", 47},
                                                                               {"DECAY", 48},
                                                                               {"HYPOTHERMIA", 49}}});
  // Numbers 8 and 20 are skipped. TOTAL_COUNT is 25, one past the highest real member, TWO_ROUNDS
  // at 24, so it gives the size for an array indexed by number. It is not the number of members,
  // as 23 entries stand before it. Being in the table, it can also be named in a document like the
  // rest.
  Register<Raid::Expiration>(std::array<Raid::Json::EnumMemberName, 24>{{{"NEVER", 0},
                                                                         {"END_OF_ROUND", 1},
                                                                         {"UNTIL_HIT", 2},
                                                                         {"UNTIL_HIT_WITH_FIRE", 3},
                                                                         {"UNTIL_HIT_WITH_NATURE", 4},
                                                                         {"UNTIL_HIT_WITH_WATER", 5},
                                                                         {"DAMAGE_SKILL_CASTED", 6},
                                                                         {"HEALING_RECEIVED", 7},
                                                                         {"SHIELD_RECEIVED", 9},
                                                                         {"SUPPORT_SKILL_CASTED", 10},
                                                                         {"SKILL_CASTED", 11},
                                                                         {"TARGETED_BY_DEBUFF", 12},
                                                                         {"TARGETED_BY_BUFF", 13},
                                                                         {"START_OF_CHARACTER_TURN", 14},
                                                                         {"ALLY_DEATH", 15},
                                                                         {"ENEMY_DEATH", 16},
                                                                         {"HERO_DEATH", 17},
                                                                         {"CRIT_DONE", 18},
                                                                         {"CRIT_RECEIVED", 19},
                                                                         {"REST", 21},
                                                                         {"STATUS_AMOUNT_SKILL_CASTED", 22},
                                                                         {"UNTIL_DAMAGED", 23},
                                                                         {"TWO_ROUNDS", 24},
                                                                         {"TOTAL_COUNT", 25}}});
  // ATTACK and SUPPORT are 1 and 2, matching PassiveStatType but not MultiplierType, where SUPPORT
  // is 3. NONE at 0 means that a value-initialised scaling names no stat.
  Register<Raid::StatusEffectScalingStat>(
      std::array<Raid::Json::EnumMemberName, 3>{{{"NONE", 0}, {"ATTACK", 1}, {"SUPPORT", 2}}});
  // SHIELD comes before HEAL here, at 2 and 3, while COMBAT_VALUE and TypeOfSkill have HEAL at 2
  // and SHIELD at 3. SHIELD and SHIELD_LOST are separate entries, 2 and 6, so losing a shield is
  // not told by the sign of an amount in this type.
  Register<Raid::CombatEffectType>(std::array<Raid::Json::EnumMemberName, 12>{{{"UNDEFINED", 0},
                                                                               {"DAMAGE", 1},
                                                                               {"SHIELD", 2},
                                                                               {"HEAL", 3},
                                                                               {"STATUS_EFFECT", 4},
                                                                               {"STAT_CHANGES", 5},
                                                                               {"SHIELD_LOST", 6},
                                                                               {"GAIN_MANA", 7},
                                                                               {"PASSIVE_GAINED", 8},
                                                                               {"DRAW", 9},
                                                                               {"DISCARD", 10},
                                                                               {"ITEM_EQUIPPED", 11}}});
  // GAINED and LOST are 1 and 2, while DISPELLED has a number of its own, 4. Code that must react
  // to an effect going away has to decide whether it looks for LOST, for DISPELLED or for both.
  Register<Raid::StatusEffectContext>(std::array<Raid::Json::EnumMemberName, 7>{{{"UNDEFINED", 0},
                                                                                 {"GAINED", 1},
                                                                                 {"LOST", 2},
                                                                                 {"TRIGGERED", 3},
                                                                                 {"DISPELLED", 4},
                                                                                 {"AMOUNT_CHANGED", 5},
                                                                                 {"BLOCKED", 6}}});
  // START_OF_ROUND is 1 and END_OF_ROUND is 2, but there is a START_OF_STAGE at 3 and no matching
  // end entry. The kill and death names recur elsewhere with other numbers: ON_KILL is 8 here, 7
  // in UltimateChargeEvent and 1 in ConditionType. PLAY_SKILL, 4, and DURING_PLAY_SKILL, 11, are
  // two distinct triggers.
  Register<Raid::PassiveTrigger>(std::array<Raid::Json::EnumMemberName, 18>{{{"NONE", 0},
                                                                             {"START_OF_ROUND", 1},
                                                                             {"END_OF_ROUND", 2},
                                                                             {"START_OF_STAGE", 3},
                                                                             {"PLAY_SKILL", 4},
                                                                             {"TARGETED_BY_SKILL", 5},
                                                                             {"ON_DEATH", 6},
                                                                             {"ON_ALLY_DEATH", 7},
                                                                             {"ON_KILL", 8},
                                                                             {"ON_RECEIVE_STATUS_EFFECT", 9},
                                                                             {"ON_LOSE_STATUS_EFFECT", 10},
                                                                             {"DURING_PLAY_SKILL", 11},
                                                                             {"ON_CRIT_DONE", 12},
                                                                             {"ON_CRIT_RECEIVED", 13},
                                                                             {"ON_REST", 14},
                                                                             {"TRIGGER_CONDITION", 15},
                                                                             {"ENEMY_HERO_DIES", 16},
                                                                             {"ANY_HERO_DIES", 17}}});
  // Zero is a working member, IMPROVE_SKILL_VALUE, and the table has no NONE. A value-initialised
  // PassiveEffect therefore already names an effect, so whether there is one has to be known from
  // somewhere else.
  Register<Raid::PassiveEffect>(std::array<Raid::Json::EnumMemberName, 9>{{{"IMPROVE_SKILL_VALUE", 0},
                                                                           {"APPLY_STATUS_EFFECT", 1},
                                                                           {"APPLY_STAT_CHANGES", 2},
                                                                           {"FOCUS", 3},
                                                                           {"IGNORE_SHIELD", 4},
                                                                           {"IMPROVE_CRIT_CHANCE", 5},
                                                                           {"IMPROVE_CRIT_DAMAGE", 6},
                                                                           {"INSTAKILL", 7},
                                                                           {"SPECIAL", 8}}});
  // The digits in HAS_50_PERCENT_HP and HAS_10_PERCENT_HP belong to the names; their numbers are 5
  // and 8. The plain and FULL forms are neighbours, MANA_MELT at 11 with FULL_MANA_MELT at 12, and
  // PREVIOUS_SKILL_COST at 13 with its FULL form at 14. ON_KILL and ON_CRIT, both events by name,
  // lie at opposite ends of the table, at 1 and 19.
  Register<Raid::ConditionType>(std::array<Raid::Json::EnumMemberName, 20>{{{"NONE", 0},
                                                                            {"ON_KILL", 1},
                                                                            {"HAS_PLAYED_SKILL", 2},
                                                                            {"HAS_ATTACKED", 3},
                                                                            {"HAS_LOST_HP_THIS_ROUND", 4},
                                                                            {"HAS_50_PERCENT_HP", 5},
                                                                            {"HAS_STATUS_EFFECT", 6},
                                                                            {"HAS_SHIELD", 7},
                                                                            {"HAS_10_PERCENT_HP", 8},
                                                                            {"COMBO", 9},
                                                                            {"TRIFORCE", 10},
                                                                            {"MANA_MELT", 11},
                                                                            {"FULL_MANA_MELT", 12},
                                                                            {"PREVIOUS_SKILL_COST", 13},
                                                                            {"FULL_PREVIOUS_SKILL_COST", 14},
                                                                            {"HAS_RECEIVED_BUFF_THIS_ROUND", 15},
                                                                            {"CLOSER", 16},
                                                                            {"ROUND_REACHED", 17},
                                                                            {"HAS_RESURRECTED", 18},
                                                                            {"ON_CRIT", 19}}});
  // The numbers run against those of a C++ bool: TRUE is 0 and FALSE is 1. Casting the flag to
  // bool would invert it, so compare with the enumerator, and do not expect a numeric 1 in a
  // document to mean true.
  Register<Raid::ConditionalFlag>(std::array<Raid::Json::EnumMemberName, 2>{{{"TRUE", 0}, {"FALSE", 1}}});
  // This and the next two tables are three separate types that agree on SELF at 0 and differ in
  // the name for 1. Here the other side is OTHER; a document that names CASTER or TARGET needs the
  // type that has that entry.
  Register<Raid::ConditionCharacter>(std::array<Raid::Json::EnumMemberName, 2>{{{"SELF", 0}, {"OTHER", 1}}});
  // Number 1 is CASTER here, where the neighbouring types have OTHER or TARGET. A number alone
  // would be accepted as easily by either type, so only the named form shows which one a document
  // was written for.
  Register<Raid::ConditionCharacterSelfCaster>(std::array<Raid::Json::EnumMemberName, 2>{{{"SELF", 0}, {"CASTER", 1}}});
  // Number 1 is TARGET here. With SELF at 0, as in the two types above, a value-initialised field
  // refers to the character itself in all three.
  Register<Raid::ConditionCharacterSelfTarget>(std::array<Raid::Json::EnumMemberName, 2>{{{"SELF", 0}, {"TARGET", 1}}});
  // The entries are not exclusive groups by name: INSTANT and NON_INSTANT, 5 and 6, split skills
  // another way than DAMAGE, HEAL and SHIELD at 1 to 3. ManaAlterationSkillType has the instant
  // pair too, but at 2 and 3, which are HEAL and SHIELD in this type.
  Register<Raid::TypeOfSkill>(std::array<Raid::Json::EnumMemberName, 7>{
      {{"ANY", 0}, {"DAMAGE", 1}, {"HEAL", 2}, {"SHIELD", 3}, {"ULTIMATE", 4}, {"INSTANT", 5}, {"NON_INSTANT", 6}}});
  // APPLY_STATUS_EFFECT is 1 here and in PassiveEffect and MasteryEffectType, but 5 in
  // InstantEffectType. The match between the first three ends there, since 2 is IMPROVES_SKILL
  // here and APPLY_STAT_CHANGES in PassiveEffect.
  Register<Raid::ConditionModifier>(std::array<Raid::Json::EnumMemberName, 4>{
      {{"UNDEFINED", 0}, {"APPLY_STATUS_EFFECT", 1}, {"IMPROVES_SKILL", 2}, {"ADDITIONAL_EFFECT", 3}}});
  // Numbers 1, 3 and 5 have no entry, so DAMAGE, HEAL and SHIELD are 0, 2 and 4. From CRIT_CHANCE
  // at 6 the numbers are consecutive up to 13. FOCUS and EXECUTE close the table at 12 and 13,
  // whereas SpellAttribute starts with them at 0 and 1.
  Register<Raid::CombatAttribute>(std::array<Raid::Json::EnumMemberName, 11>{{{"DAMAGE", 0},
                                                                              {"HEAL", 2},
                                                                              {"SHIELD", 4},
                                                                              {"CRIT_CHANCE", 6},
                                                                              {"CRIT_DAMAGE", 7},
                                                                              {"INSTAKILL", 8},
                                                                              {"SPECIAL_AMOUNT", 9},
                                                                              {"NUMBER_OF_RANDOM_STATUS", 10},
                                                                              {"CONSISTENT_RANDOM", 11},
                                                                              {"FOCUS", 12},
                                                                              {"EXECUTE", 13}}});
  // HEAL is 0 and FULL_HEAL is 1, ahead of DAMAGE at 2, so a value-initialised effect is a heal.
  // STAT_CHANGES is 4 here, 1 in InstantEffectType, 5 in CombatEffectType and 10 in SkillPhase.
  Register<Raid::AdditionalEffect>(std::array<Raid::Json::EnumMemberName, 6>{
      {{"HEAL", 0}, {"FULL_HEAL", 1}, {"DAMAGE", 2}, {"SHIELD", 3}, {"STAT_CHANGES", 4}, {"SPECIAL", 5}}});
  // Numbers 2, 3 and 7 have no entry, so 20 entries span 0 to 22. The MULTIPLIER members are not
  // all together: damage, heal, shield and stats are 12 to 15, but MULTIPLIER_STATUS_EFFECT is 21.
  // STATUS_EFFECT_AMOUNT at 18 and CONDITION_MODIFIER_STATUS_EFFECT_AMOUNT at 19 share the end of
  // their names, so the whole text has to match.
  Register<Raid::SkillValueType>(
      std::array<Raid::Json::EnumMemberName, 20>{{{"DAMAGE", 0},
                                                  {"HEAL", 1},
                                                  {"LEVEL", 4},
                                                  {"COOLDOWN", 5},
                                                  {"CONDITIONAL_VALUE", 6},
                                                  {"SHIELD", 8},
                                                  {"CRIT_CHANCE", 9},
                                                  {"CRIT_DAMAGE", 10},
                                                  {"CAST", 11},
                                                  {"MULTIPLIER_DAMAGE", 12},
                                                  {"MULTIPLIER_HEAL", 13},
                                                  {"MULTIPLIER_SHIELD", 14},
                                                  {"MULTIPLIER_STATS", 15},
                                                  {"SPECIAL_AMOUNT", 16},
                                                  {"CONDITION_AMOUNT", 17},
                                                  {"STATUS_EFFECT_AMOUNT", 18},
                                                  {"CONDITION_MODIFIER_STATUS_EFFECT_AMOUNT", 19},
                                                  {"SPECIAL_NUMBER_OF_STATUS_APPLIED", 20},
                                                  {"MULTIPLIER_STATUS_EFFECT", 21},
                                                  {"ULTIMATE_CHARGES", 22}}});
  // Numbers 3 and 4 are skipped between SUPPORT and CRIT_CHANCE. The first two entries agree with
  // CharacterStatType, which hides that the rest do not: 2 is SUPPORT here and HEALING there, and
  // CRIT_DAMAGE is 6 here and 5 there.
  Register<Raid::PassiveStatType>(std::array<Raid::Json::EnumMemberName, 5>{
      {{"HEALTH", 0}, {"ATTACK", 1}, {"SUPPORT", 2}, {"CRIT_CHANCE", 5}, {"CRIT_DAMAGE", 6}}});
  // RANDOM_CONSISTENT has its words in the other order from CONSISTENT_RANDOM in CombatAttribute.
  // The spellings are not interchangeable, and the numbers differ as well, 2 here and 11 there.
  Register<Raid::SpellAttribute>(std::array<Raid::Json::EnumMemberName, 6>{{{"FOCUS", 0},
                                                                            {"EXECUTE", 1},
                                                                            {"RANDOM_CONSISTENT", 2},
                                                                            {"PIERCE", 3},
                                                                            {"IGNORE_STATS", 4},
                                                                            {"LOSE_SHIELD", 5}}});
  // Adding and removing are separate members and not neighbours: ADD_COMBAT_BLOCK is 11 with
  // REMOVE_COMBAT_BLOCK at 8, and ADD_ATTRIBUTE is 10 with REMOVE_ATTRIBUTE at 12.
  // ADD_STAT_CHANGES, 5, and MODIFY_STAT_CHANGES, 6, are also kept apart, so a change to existing
  // stat changes is not an addition.
  Register<Raid::MasteryEffectType>(std::array<Raid::Json::EnumMemberName, 13>{{{"INCREASE_STAT", 0},
                                                                                {"APPLY_STATUS_EFFECT", 1},
                                                                                {"CHANGE_TARGET", 2},
                                                                                {"PASSIVE_BONUS", 3},
                                                                                {"ADD_CONDITION", 4},
                                                                                {"ADD_STAT_CHANGES", 5},
                                                                                {"MODIFY_STAT_CHANGES", 6},
                                                                                {"ADD_STATUS_TO_SPECIAL_POOL", 7},
                                                                                {"REMOVE_COMBAT_BLOCK", 8},
                                                                                {"ADD_SPECIAL", 9},
                                                                                {"ADD_ATTRIBUTE", 10},
                                                                                {"ADD_COMBAT_BLOCK", 11},
                                                                                {"REMOVE_ATTRIBUTE", 12}}});
  // INSTANT is 0, so a value-initialised power effect is an instant one. INSTANT in TypeOfSkill
  // and ManaAlterationSkillType is a different member with the numbers 5 and 2.
  Register<Raid::PowerEffectType>(std::array<Raid::Json::EnumMemberName, 2>{{{"INSTANT", 0}, {"PASSIVE", 1}}});
  // Seven entries spread over 0 to 11, with nothing at 2 to 4 or at 6 and 7. A switch or array
  // over this type must allow for those holes. MANA_ALTERATION is 8 and MAXIMUM_MANA is 10, with
  // FULL_DISPEL between them.
  Register<Raid::InstantEffectType>(std::array<Raid::Json::EnumMemberName, 7>{{{"NONE", 0},
                                                                               {"STAT_CHANGES", 1},
                                                                               {"APPLY_STATUS_EFFECT", 5},
                                                                               {"MANA_ALTERATION", 8},
                                                                               {"FULL_DISPEL", 9},
                                                                               {"MAXIMUM_MANA", 10},
                                                                               {"DRAW", 11}}});
  // The three element entries are 1, 2 and 3 for fire, nature and water. They cannot be computed
  // from Element by adding one: that works for FIRE, 0, and NATURE, 1, but WATER is 3 there and
  // would become 4, ELEMENT_AMOUNT.
  Register<Raid::StatsMultiplierType>(std::array<Raid::Json::EnumMemberName, 7>{{{"NONE", 0},
                                                                                 {"FIRE_HEROES", 1},
                                                                                 {"NATURE_HEROES", 2},
                                                                                 {"WATER_HEROES", 3},
                                                                                 {"ELEMENT_AMOUNT", 4},
                                                                                 {"ALIVE_TOTAL_HEROES", 5},
                                                                                 {"TARGET_MAX_HEALTH", 6}}});
  // The two instant tags split the range without overlap: two instants fall under
  // HAS_2_INSTANTS_OR_LESS and three under HAS_3_INSTANTS_OR_MORE. Their own numbers are 4 and 3,
  // so the digit in the name of the first is not its number. WOUNDED holds the zero, and no entry
  // stands for the absence of a tag.
  Register<Raid::PowerTag>(std::array<Raid::Json::EnumMemberName, 6>{{{"WOUNDED", 0},
                                                                      {"NOT_WOUNDED", 1},
                                                                      {"HAS_DEBUFFS", 2},
                                                                      {"HAS_3_INSTANTS_OR_MORE", 3},
                                                                      {"HAS_2_INSTANTS_OR_LESS", 4},
                                                                      {"ENEMY_WOUNDED", 5}}});
  // BOTH is 3, which is also PVP, 1, combined with PVE, 2. The later entries do not follow that
  // pattern: ENDLESS_PVE is 5, which has the bit of PVP set and not that of PVE. Compare this type
  // by value instead of testing single bits.
  Register<Raid::PowerModeFlag>(std::array<Raid::Json::EnumMemberName, 6>{
      {{"NONE", 0}, {"PVP", 1}, {"PVE", 2}, {"BOTH", 3}, {"EXCLUSIVE", 4}, {"ENDLESS_PVE", 5}}});
  // COUNT is 3 and counts NONE as well, so two real modifications precede it. A new one goes
  // before COUNT, which then moves up by one here and in the enumeration, and the array size grows
  // with it.
  Register<Raid::ModificationType>(
      std::array<Raid::Json::EnumMemberName, 4>{{{"NONE", 0}, {"MECH", 1}, {"SPIRIT", 2}, {"COUNT", 3}}});
  // HEALER and DAMAGE_DEALER also occur in CharacterAI with other numbers: 3 and 0 here, 3 and 5
  // there. Only HEALER agrees, so the two types are not interchangeable. Zero is DAMAGE_DEALER,
  // and no entry means an unfiltered choice.
  Register<Raid::ItemFilter>(std::array<Raid::Json::EnumMemberName, 5>{
      {{"DAMAGE_DEALER", 0}, {"CRIT_DEALER", 1}, {"TANK", 2}, {"HEALER", 3}, {"SHIELDER", 4}}});
  // The order runs from STARTER at 0 to ULTIMATE at 8, and COUNT at 9 is the size for an array
  // indexed by rarity. Zero is STARTER and not COMMON, so a value-initialised rarity is below the
  // common one. COUNT is a sentinel: a loop over rarities stops before it.
  Register<Raid::RarityType>(std::array<Raid::Json::EnumMemberName, 10>{{{"STARTER", 0},
                                                                         {"COMMON", 1},
                                                                         {"UNCOMMON", 2},
                                                                         {"RARE", 3},
                                                                         {"EPIC", 4},
                                                                         {"LEGENDARY", 5},
                                                                         {"MYTHIC", 6},
                                                                         {"UNIQUE", 7},
                                                                         {"ULTIMATE", 8},
                                                                         {"COUNT", 9}}});
  // Zero already means ITEM, so a perk whose kind was not set cannot be told from an item by this
  // value alone.
  Register<Raid::PerkType>(std::array<Raid::Json::EnumMemberName, 2>{{{"ITEM", 0}, {"RUNE", 1}}});
  // INCREASE and DECREASE are two members, 1 and 2, so the direction is held by the type and need
  // not be held by the sign of an amount. SET at 3 names the third way, and NONE at 0 is the
  // value-initialised state.
  Register<Raid::ManaAlterationEffectType>(
      std::array<Raid::Json::EnumMemberName, 4>{{{"NONE", 0}, {"INCREASE", 1}, {"DECREASE", 2}, {"SET", 3}}});
  // ANY is 1 because NONE takes the zero, whereas ANY is 0 in TypeOfSkill and in QuestSkillFilter.
  // The two cost entries meet without a gap for whole costs: 4 falls under COST_4_PLUS, number 6,
  // and 3 under COST_3_LESS, number 7. ODD and EVEN are a second split of the same costs, so a
  // cost of 3 fits both ODD and COST_3_LESS.
  Register<Raid::ManaAlterationSkillType>(std::array<Raid::Json::EnumMemberName, 8>{{{"NONE", 0},
                                                                                     {"ANY", 1},
                                                                                     {"INSTANT", 2},
                                                                                     {"NON_INSTANT", 3},
                                                                                     {"ODD", 4},
                                                                                     {"EVEN", 5},
                                                                                     {"COST_4_PLUS", 6},
                                                                                     {"COST_3_LESS", 7}}});
  // Number 4 has no entry, so the 14 entries end at 14. HARD_CURRENCY is 2 and SOFT_CURRENCY is 3,
  // the reverse order of CurrencyType, where SOFT is 1 and HARD is 2. An item number of 2 and a
  // currency number of 2 both mean the hard one, but that agreement does not hold for the soft
  // one.
  Register<Raid::ItemType>(std::array<Raid::Json::EnumMemberName, 14>{{{"UNDEFINED", 0},
                                                                       {"ASPECT", 1},
                                                                       {"HARD_CURRENCY", 2},
                                                                       {"SOFT_CURRENCY", 3},
                                                                       {"CHEST", 5},
                                                                       {"HERO_FRAGMENTS", 6},
                                                                       {"SKILL_COPY", 7},
                                                                       {"AVATAR", 8},
                                                                       {"EMOTE", 9},
                                                                       {"VANITY_ORBS", 10},
                                                                       {"BATTLEPASS_PREMIUM", 11},
                                                                       {"BATTLEPASS_UPGRADE", 12},
                                                                       {"BATTLEPASS_VIP", 13},
                                                                       {"EXPERIENCE", 14}}});
  // Number 3 is skipped. That is the number of SOFT_CURRENCY in ItemType, so passing an item
  // number on as a currency would give a value with no name here. HERO_FRAGMENT is singular and 7,
  // while ItemType spells HERO_FRAGMENTS and gives it 6.
  Register<Raid::CurrencyType>(std::array<Raid::Json::EnumMemberName, 7>{{{"UNDEFINED", 0},
                                                                          {"SOFT", 1},
                                                                          {"HARD", 2},
                                                                          {"MONEY", 4},
                                                                          {"ARENA_TICKET", 5},
                                                                          {"TOLK", 6},
                                                                          {"HERO_FRAGMENT", 7}}});
  // The elements appear as editions at 2, 3 and 4, with other numbers than in Element, where FIRE
  // is 0, NATURE is 1 and WATER is 3. STARTER is 7 here, 0 in RarityType and 4 in EmoteSource.
  // There is no COUNT entry, so code that needs the number of editions cannot take it from this
  // table's last member.
  Register<Raid::Edition>(std::array<Raid::Json::EnumMemberName, 17>{{{"UNDEFINED", 0},
                                                                      {"COMMON_RAID", 1},
                                                                      {"FIRE", 2},
                                                                      {"NATURE", 3},
                                                                      {"WATER", 4},
                                                                      {"FOUNDER", 5},
                                                                      {"BASIC_SKILL", 6},
                                                                      {"STARTER", 7},
                                                                      {"RAN", 8},
                                                                      {"ZAZU", 9},
                                                                      {"DEVEDE", 10},
                                                                      {"DODEVADO", 11},
                                                                      {"FREYANA", 12},
                                                                      {"REEF", 13},
                                                                      {"SERVIUS", 14},
                                                                      {"RIVARI_QUIKENS", 15},
                                                                      {"TAKEDA", 16}}});
  // STANDARD and CUSTOM are 0 and 1, and their mixture is a member of its own at 3. That 3 is not
  // a combination of bits, since CUSTOM and IGNORE_RATING, 1 and 2, would give the same number.
  Register<Raid::ChestType>(std::array<Raid::Json::EnumMemberName, 4>{
      {{"STANDARD", 0}, {"CUSTOM", 1}, {"IGNORE_RATING", 2}, {"MIXED_STANDARD_CUSTOM", 3}}});
  // UNDEFINED is counted by COUNT, so 4 stands for three usable kinds plus the undefined one. An
  // array sized by COUNT has a place for each number from 0 to 3, and a loop over real kinds
  // starts at SKILLS, 1.
  Register<Raid::CollectibleKind>(std::array<Raid::Json::EnumMemberName, 5>{
      {{"UNDEFINED", 0}, {"SKILLS", 1}, {"HEROES", 2}, {"EMOTES", 3}, {"COUNT", 4}}});
  // FREE is a real tier at 0, so COUNT, 3, is here the exact number of tiers. In CollectibleKind
  // and ModificationType, COUNT includes an empty entry, so the same loop bounds do not fit them.
  Register<Raid::BattlePassTier>(
      std::array<Raid::Json::EnumMemberName, 4>{{{"FREE", 0}, {"PREMIUM", 1}, {"VIP", 2}, {"COUNT", 3}}});
  // The source of an emote is a different matter from its kind: SHOP is 1 and MARKETPLACE is 2,
  // with STARTER last at 4. UNDEFINED holds the zero, so a value-initialised source makes no claim
  // about where the emote came from.
  Register<Raid::EmoteSource>(std::array<Raid::Json::EnumMemberName, 5>{
      {{"UNDEFINED", 0}, {"SHOP", 1}, {"MARKETPLACE", 2}, {"PROGRESSION", 3}, {"STARTER", 4}}});
  // UNDEFINED at 0 keeps an unset type apart from AURA, 1, and COMPANION, 2. There is no COUNT
  // entry, unlike in CollectibleKind, so the last number here is a real member.
  Register<Raid::EquipableType>(
      std::array<Raid::Json::EnumMemberName, 3>{{{"UNDEFINED", 0}, {"AURA", 1}, {"COMPANION", 2}}});
  // NONE is 4 and stands before HERO at 5, so it is neither the zero nor the end of the table. A
  // value-initialised category is TASK. BOTH is 2, a separate member and not a combination of
  // TASK, 0, and BATTLEPASS, 1.
  Register<Raid::QuestCategory>(std::array<Raid::Json::EnumMemberName, 6>{
      {{"TASK", 0}, {"BATTLEPASS", 1}, {"BOTH", 2}, {"ACHIEVEMENT", 3}, {"NONE", 4}, {"HERO", 5}}});
  // Twenty-four quest types fill 0 to 23, and COUNT at 24 gives their exact number. A new type
  // goes in before COUNT; put anywhere earlier, it would shift numbers that documents may already
  // use. KILLS, 19, and KILLS_IN_ONE_ROUND, 10, are separate types, as are DEAL_DAMAGE, 1, and
  // DAMAGE_IN_ONE_ROUND, 9.
  Register<Raid::QuestType>(std::array<Raid::Json::EnumMemberName, 25>{{{"PLAY_SKILLS", 0},
                                                                        {"DEAL_DAMAGE", 1},
                                                                        {"GIVE_SHIELD", 2},
                                                                        {"HEAL", 3},
                                                                        {"PLAY_GAMES", 4},
                                                                        {"TRIGGER_COMBOS", 5},
                                                                        {"APPLY_STATUS", 6},
                                                                        {"DISPEL_DEBUFFS", 7},
                                                                        {"TRIGGER_STATUS", 8},
                                                                        {"DAMAGE_IN_ONE_ROUND", 9},
                                                                        {"KILLS_IN_ONE_ROUND", 10},
                                                                        {"ONESHOTS", 11},
                                                                        {"SPEND_MANA", 12},
                                                                        {"DRAW_SKILLS", 13},
                                                                        {"LEVEL", 14},
                                                                        {"MAX_ELO", 15},
                                                                        {"SPELLS", 16},
                                                                        {"AVATARS", 17},
                                                                        {"DEAL_HITS", 18},
                                                                        {"KILLS", 19},
                                                                        {"CHEST", 20},
                                                                        {"ULTI_PLAYED", 21},
                                                                        {"END_ROUND_AT_HP_PERCENT", 22},
                                                                        {"PURGE_BUFFS", 23},
                                                                        {"COUNT", 24}}});
  // ANY at 0 makes a value-initialised filter accept the widest set by name. SPECIFIC is 5 here
  // and 3 in StatusEffectFilter, and LEVEL is 6 here and 14 in QuestType, so the filter's number
  // has to be read with this type.
  Register<Raid::QuestSkillFilter>(std::array<Raid::Json::EnumMemberName, 7>{
      {{"ANY", 0}, {"MANA_COST", 1}, {"INSTANT", 2}, {"AOE", 3}, {"ELEMENT", 4}, {"SPECIFIC", 5}, {"LEVEL", 6}}});
  // This filter calls its empty entry NONE, while the skill filter above calls it ANY; both are 0,
  // but the names do not carry over. CRITICAL is 1 and VULNERABLE is 2, where TrackingStat has
  // CRITS at 2 and VULNERABLE at 3.
  Register<Raid::QuestDamageFilter>(std::array<Raid::Json::EnumMemberName, 6>{
      {{"NONE", 0}, {"CRITICAL", 1}, {"VULNERABLE", 2}, {"KILL", 3}, {"ROUND", 4}, {"STATUS", 5}}});
  // SUDDEN_DEATH and NON_SUDDEN_DEATH, 3 and 4, are opposites with an entry each, so a game
  // without sudden death has to be asked for by name. NONE at 0 leaves that open.
  Register<Raid::QuestGameFilter>(std::array<Raid::Json::EnumMemberName, 5>{
      {{"NONE", 0}, {"HERO_IN_TEAM", 1}, {"ELEMENT_IN_TEAM", 2}, {"SUDDEN_DEATH", 3}, {"NON_SUDDEN_DEATH", 4}}});
  // There is no neutral entry: a value-initialised round filter is BEFORE, 0, and already names a
  // side of the round. DURING, 1, lies between BEFORE and AFTER, so the numbers follow the order
  // in time.
  Register<Raid::QuestRoundFilter>(
      std::array<Raid::Json::EnumMemberName, 3>{{{"BEFORE", 0}, {"DURING", 1}, {"AFTER", 2}}});
  // The numbers are labels and not the sign of a three-way comparison: EQUAL is 0, EQ_GREATER is 1
  // and EQ_LESSER is 2. By name, equality belongs to all three, so a value that equals the limit
  // satisfies each of them, and there is no entry for a strict comparison.
  Register<Raid::Comparison>(
      std::array<Raid::Json::EnumMemberName, 3>{{{"EQUAL", 0}, {"EQ_GREATER", 1}, {"EQ_LESSER", 2}}});
}

}  // namespace Model::Json
