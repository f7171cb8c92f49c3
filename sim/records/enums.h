// The simulator's vocabulary: every enumeration that the simulator, the
// content and the backend records exchange. The numbers are stored in content
// data, replays and backend JSON, so every member carries its value
// explicitly; gaps are deliberate and must never be closed. A number that no
// member holds stays that number (records keep it as read).
//
// Enumerations that the runtime nests in a class (Perk::PerkType,
// CharacterStats::StatType, ...) are declared here at namespace level and
// re-exported inside their class by an alias, so this header stays free of
// record definitions.
#pragma once

#include <cstdint>

namespace Raid {

// ---------------------------------------------------------------------------
// Simulator flow and results

enum class SimulatorState : int32_t {
  START_RAID = 0,
  NEXT_STAGE = 1,
  PLAYER_GET_RAID_SHOP_INPUT = 2,
  PLAYER_GET_MULLIGAN_INPUT = 3,
  NEXT_ROUND = 4,
  PLAYER_GET_POWER_INPUT = 5,
  PLAYER_GET_INPUTS = 6,
  WAITING_FOR_ENEMY_INPUTS = 7,
  PROCESS_CHARACTER_ACTIONS = 8,
  START_ROUND = 9,
  REPLAY_INPUT = 10,
  START_CHARACTER_TURN = 11,
  PLAY_SKILL = 12,
  END_CHARACTER_TURN = 13,
  TRIGGER_END_OF_ROUND_PASSIVES = 14,
  EXPIRE_END_OF_ROUND_STATUS_EFFECTS = 15,
  EXPIRE_SHIELDS = 16,
  END_OF_ROUND = 17,
  RESTING = 18,
  PLAY_PASSIVE = 19,
  PLAYER_WINS = 20,
  PLAYER_LOSES = 21,
  OUT_OF_ROUNDS = 22,
  DRAW = 23,
  END_OF_GAME = 24,
  SIMULATION_COMPLETE = 25,
};

// Result codes of the action checks; the simulator re-exports it as
// Simulator::ActionResult.
enum class ActionResult : int32_t {
  UNKNOWN_ERROR = 0,
  SUCCESS = 1,
  TOO_MANY_INSTANTS = 2,
  TOO_MANY_SKILLS = 3,
  NOT_ENOUGH_MANA = 4,
  WRONG_CASTER = 5,
  CARD_NOT_IN_HAND = 6,
  INVALID_TARGET = 7,
  POWER_NOT_OFFERED = 8,
  INVALID_PERK_TARGET = 9,
  INVALID_MULLIGAN = 10,
  TARGET_SHOULD_BE_NULL = 11,
  NOT_ENOUGH_ULTIMATE_CHARGES = 12,
  REPEATED_SKILL = 13,
  PERK_NOT_IN_SHOP = 14,
  NOT_ENOUGH_GOLD = 15,
};

// How a simulation ended. The backend's match result records (MATCH_RESULT)
// use these very numbers.
enum class EndState : int32_t {
  UNDEFINED = 0,
  VICTORY = 1,
  DEFEAT = 2,
  DRAW = 3,
  OUT_OF_ROUNDS = 4,
  ERROR = 5,
  CANCEL = 6,
};

// The result the client reports and shows; numbered apart from EndState.
enum class MatchResult : int32_t {
  VICTORY = 0,
  DEFEAT = 1,
  DRAW = 2,
  OUT_OF_ROUNDS = 3,
};

// Also known to content and backend as GAME_MODE.
enum class SimulationType : int32_t {
  UNDEFINED = 0,
  RAID_PVE = 1,
  PVP = 2,
  TRAINING = 3,
  SANDBOX = 4,
  FRIENDLY_PVP = 5,
  TRAINING_ARENA = 6,
  ENDLESS_PVE = 7,
  TOURNAMENT = 8,
};

// Nested in GameplayAlteration by the runtime.
enum class GameplayAlterationType : int32_t {
  POWER = 0,
  ROUND_4 = 1,
  POWERFUL_START = 2,
  ADD_ITEMS = 3,
};

// ---------------------------------------------------------------------------
// Players and characters

enum class League : int32_t {
  BRONZE = 0,
  SILVER = 1,
  GOLD = 2,
  QUILLMAR = 3,
};

enum class Division : int32_t {
  NONE = 0,
  I = 1,
  II = 2,
  III = 3,
  IV = 4,
};

// UNDEFINED is 4: a zero-initialised element is FIRE.
enum class Element : int32_t {
  FIRE = 0,
  NATURE = 1,
  NORMAL = 2,
  WATER = 3,
  UNDEFINED = 4,
};

// CharacterStats::StatType; no member has the value 3.
enum class CharacterStatType : int32_t {
  HEALTH = 0,
  ATTACK = 1,
  HEALING = 2,
  CRIT_CHANCE = 4,
  CRIT_DAMAGE = 5,
};

// Also known as AI_BEHAVIOUR.
enum class CharacterAI : int32_t {
  HIGH = 0,
  MEDIUM = 1,
  RANDOM = 2,
  HEALER = 3,
  PROTECTOR = 4,
  DAMAGE_DEALER = 5,
  DAMAGE_COMBO = 6,
  SURVIVOR = 7,
};

// Also known as BOSS_SPAWN; 1 to 5 are unassigned.
enum class BossIdName : int32_t {
  NONE = 0,
  BOSS_SPAWN_VULCANUS = 6,
  BOSS_SPAWN_OLD_HUNTER = 7,
  BOSS_SPAWN_LEVIATAS = 8,
};

enum class TrackingStat : int32_t {
  KILLS = 0,
  COMBOS = 1,
  CRITS = 2,
  VULNERABLE = 3,
  ONESHOTS = 4,
  DEBUFF_DISPELLED = 5,
  SKILL_DRAWN = 6,
  MANA_SPENT = 7,
  ULTI_PLAYED = 8,
  TIMES_PLAYED_SKILL = 9,
  DAMAGE = 10,
  HEAL = 11,
  SHIELD = 12,
  HIGHEST_DAMAGE = 13,
  HIGHEST_HEAL = 14,
  HIGHEST_SHIELD = 15,
  ARENA_MATCHES = 16,
  RAID_MATCHES = 17,
  TOURNAMENT_MATCHES = 18,
  ARENA_WINS = 19,
  RAID_BOSSES = 20,
  TOURNAMENT_WINS = 21,
  BUFFS_PURGED = 22,
};

enum class UltimateChargeEvent : int32_t {
  SPELL_PLAYED = 0,
  DAMAGE_DONE = 1,
  DAMAGE_RECEIVED = 2,
  SHIELD_DONE = 3,
  SHIELD_RECEIVED = 4,
  HEAL_DONE = 5,
  HEAL_RECEIVED = 6,
  ON_KILL = 7,
  ON_DEATH = 8,
  ELEMENTAL_COMBO = 9,
  TRIFORCE = 10,
  TARGET_WITH_X = 11,
  EMPOWER = 12,
  RESTING = 13,
  MAX_HEALTH_DONE = 14,
  MAX_HEALTH_RECEIVED = 15,
};

// ---------------------------------------------------------------------------
// Skill resolution

// Also known as COMBAT_BLOCK.
enum class SkillPhase : int32_t {
  UNDEFINED = 0,
  FAST_STATUS_EFFECTS = 1,
  SHIELD_1 = 2,
  SHIELD_2 = 3,
  SPECIAL = 4,
  DAMAGE_1 = 5,
  DAMAGE_2 = 6,
  HEAL_1 = 7,
  HEAL_2 = 8,
  SLOW_STATUS_EFFECTS = 9,
  STAT_CHANGES = 10,
  SPECIAL_2 = 11,
  END_OF_SPELL = 12,
  CONDITION = 13,
};

enum class CombatBlockSource : int32_t {
  NONE = 0,
  MAIN_BLOCK = 1,
  SPECIAL = 2,
  CONDITION_MODIFIER = 3,
  PASSIVE_MODIFIER = 4,
};

enum class TargetType : int32_t {
  UNDEFINED = 0,
  SELF = 1,
  ENEMY = 2,
  SELF_AND_ENEMY = 3,
  ALL_ALLIES = 4,
  ALL_ENEMIES = 5,
  ALLY = 6,
  SELF_AND_ALLY = 7,
  ALL = 8,
  RANDOM_ALLY = 9,
  RANDOM_ENEMY = 10,
  ADJACENT_ALLIES = 11,
  ADJACENT_ENEMIES = 12,
  OTHER_ALLY = 13,
  LOWEST_HEALTH_ALLY = 14,
  LOWEST_HEALTH_ENEMY = 15,
  HIGHEST_HEALTH_ENEMY = 16,
  ENEMY_IN_FRONT = 17,
  ALL_OTHERS = 18,
};

enum class RetargetValidation : int32_t {
  UNCHANGED = 0,
  TAUNT = 1,
  DIZZY = 2,
  STEALTH = 3,
};

enum class SkillToPlayValidation : int32_t {
  UNDEFINED = 0,
  VALID = 1,
  CASTER_IS_DEAD = 2,
  CASTER_IS_STUNNED = 3,
  CASTER_IS_EXHAUSTED = 4,
  CASTER_IS_ICEBLOCK = 5,
  TARGET_IS_DEAD = 6,
  INVALID_TARGET = 7,
};

// Also known as SCALING_STAT; no member has the value 2.
enum class MultiplierType : int32_t {
  NONE = 0,
  ATTACK = 1,
  SUPPORT = 3,
  CASTER_BUFFS = 4,
  TARGET_BUFFS = 5,
  CASTER_DEBUFFS = 6,
  TARGET_DEBUFFS = 7,
  GROWING = 8,
  MAX_HEALTH = 9,
  SHIELD = 10,
  TARGET_MISSING_HEALTH = 11,
  AMOUNT_OF_BUFFS_GAINED_ROUND = 12,
  AMOUNT_OF_BOMBS_TARGET = 13,
  TARGET_MAX_HEALTH = 14,
  CASTER_MISSING_HEALTH = 15,
  SPELLS_PLAYED_THIS_ROUND = 16,
  CASTER_CURRENT_HEALTH = 17,
  CASTER_CURRENT_HEALTH_PERCENTAGE = 18,
  CASTER_MISSING_HEALTH_PERCENTAGE = 19,
  TARGET_MISSING_HEALTH_PERCENTAGE = 20,
  TARGET_CURRENT_HEALTH = 21,
  TARGET_CURRENT_HEALTH_PERCENTAGE = 22,
  AMOUNT_OF_POISON_TARGET = 23,
};

// The combat values a card shows first and second.
enum class COMBAT_VALUE : int32_t {
  NONE = 0,
  DAMAGE = 1,
  HEAL = 2,
  SHIELD = 3,
  STATUS_1 = 4,
  STATUS_2 = 5,
  MAX_HEALTH = 6,
  OTHER = 7,
  SPECIAL = 8,
  CONDITION = 9,
};

// Also known as SPECIAL_EFFECT.
enum class SpecialEffectType : int32_t {
  UNDEFINED = 0,
  DISPEL = 1,
  GAIN_MANA_NEXT_TURN = 2,
  PERMANENT_SKILL_COST_REDUCTION = 3,
  DETONATE_BOMBS = 4,
  NEXT_SKILL_COST_REDUCTION = 5,
  DRAW = 6,
  DISCARD = 7,
  INCREASE_STATUS_AMOUNT = 8,
  RANDOM_STATUS_EFFECTS = 9,
  STEAL_BUFFS = 10,
  GAIN_GOLD = 11,
};

// Also known as STATUS_FILTER.
enum class StatusEffectFilter : int32_t {
  ANY = 0,
  BUFF = 1,
  DEBUFF = 2,
  SPECIFIC = 3,
};

// ---------------------------------------------------------------------------
// Status effects

// Also known as STATUS_EFFECT; no member has the value 12 or 31.
enum class StatusEffectType : int32_t {
  UNDEFINED = 0,
  STUN = 1,
  BLOCK_DEBUFFS = 2,
  BLOCK_BUFFS = 3,
  ELEMENTAL_WEAKNESS = 4,
  INVINCIBLE = 5,
  INVISIBILITY = 6,
  TAUNT = 7,
  REGENERATION = 8,
  FREEZE = 9,
  FOCUS = 10,
  CURSE = 11,
  SILENCE = 13,
  UNKILLABLE = 14,
  PROTECTED = 15,
  SACRIFICE = 16,
  THORNS = 17,
  REFLECT_DAMAGE = 18,
  FORTIFY = 19,
  EXHAUST = 20,
  BOMB = 21,
  STRONG = 22,
  WEAK = 23,
  MADNESS = 24,
  STEELSKIN = 25,
  ICE_BLOCK = 26,
  DIZZY = 27,
  PASSIVE = 28,
  POISON = 29,
  INFUSION = 30,
  BLESSED = 32,
  BASTION = 33,
  LETHAL = 34,
  LUCKY_STRIKE = 35,
  INCREASE_STATUS = 36,
  INCREASE_BUFFS = 37,
  INCREASE_DEBUFFS = 38,
  BURN = 39,
  POISONOUS = 40,
  BAIT = 41,
  AFTERSHOCK = 42,
  EXECUTE = 43,
  TRIGGER_CONDITIONS = 44,
  RANDOM_BUFF = 45,
  RANDOM_DEBUFF = 46,
  HAUNTED = 47,
  DECAY = 48,
  HYPOTHERMIA = 49,
};

// No member has the value 8 or 20. TOTAL_COUNT is no expiration: it sizes
// the per-expiration table of a character's stat changes.
enum class Expiration : int32_t {
  NEVER = 0,
  END_OF_ROUND = 1,
  UNTIL_HIT = 2,
  UNTIL_HIT_WITH_FIRE = 3,
  UNTIL_HIT_WITH_NATURE = 4,
  UNTIL_HIT_WITH_WATER = 5,
  DAMAGE_SKILL_CASTED = 6,
  HEALING_RECEIVED = 7,
  SHIELD_RECEIVED = 9,
  SUPPORT_SKILL_CASTED = 10,
  SKILL_CASTED = 11,
  TARGETED_BY_DEBUFF = 12,
  TARGETED_BY_BUFF = 13,
  START_OF_CHARACTER_TURN = 14,
  ALLY_DEATH = 15,
  ENEMY_DEATH = 16,
  HERO_DEATH = 17,
  CRIT_DONE = 18,
  CRIT_RECEIVED = 19,
  REST = 21,
  STATUS_AMOUNT_SKILL_CASTED = 22,
  UNTIL_DAMAGED = 23,
  TWO_ROUNDS = 24,
  TOTAL_COUNT = 25,
};

// StatusEffectRecord::ScalingStat, also known as STATUS_EFFECT_SCALING. A
// shorter list than MultiplierType: its SUPPORT is 2, not 3.
enum class StatusEffectScalingStat : int32_t {
  NONE = 0,
  ATTACK = 1,
  SUPPORT = 2,
};

enum class CombatEffectType : int32_t {
  UNDEFINED = 0,
  DAMAGE = 1,
  SHIELD = 2,
  HEAL = 3,
  STATUS_EFFECT = 4,
  STAT_CHANGES = 5,
  SHIELD_LOST = 6,
  GAIN_MANA = 7,
  PASSIVE_GAINED = 8,
  DRAW = 9,
  DISCARD = 10,
  ITEM_EQUIPPED = 11,
};

enum class StatusEffectContext : int32_t {
  UNDEFINED = 0,
  GAINED = 1,
  LOST = 2,
  TRIGGERED = 3,
  DISPELLED = 4,
  AMOUNT_CHANGED = 5,
  BLOCKED = 6,
};

// ---------------------------------------------------------------------------
// Passives and conditions

enum class PassiveTrigger : int32_t {
  NONE = 0,
  START_OF_ROUND = 1,
  END_OF_ROUND = 2,
  START_OF_STAGE = 3,
  PLAY_SKILL = 4,
  TARGETED_BY_SKILL = 5,
  ON_DEATH = 6,
  ON_ALLY_DEATH = 7,
  ON_KILL = 8,
  ON_RECEIVE_STATUS_EFFECT = 9,
  ON_LOSE_STATUS_EFFECT = 10,
  DURING_PLAY_SKILL = 11,
  ON_CRIT_DONE = 12,
  ON_CRIT_RECEIVED = 13,
  ON_REST = 14,
  TRIGGER_CONDITION = 15,
  ENEMY_HERO_DIES = 16,
  ANY_HERO_DIES = 17,
};

enum class PassiveEffect : int32_t {
  IMPROVE_SKILL_VALUE = 0,
  APPLY_STATUS_EFFECT = 1,
  APPLY_STAT_CHANGES = 2,
  FOCUS = 3,
  IGNORE_SHIELD = 4,
  IMPROVE_CRIT_CHANCE = 5,
  IMPROVE_CRIT_DAMAGE = 6,
  INSTAKILL = 7,
  SPECIAL = 8,
};

// Also known as CONDITION.
enum class ConditionType : int32_t {
  NONE = 0,
  ON_KILL = 1,
  HAS_PLAYED_SKILL = 2,
  HAS_ATTACKED = 3,
  HAS_LOST_HP_THIS_ROUND = 4,
  HAS_50_PERCENT_HP = 5,
  HAS_STATUS_EFFECT = 6,
  HAS_SHIELD = 7,
  HAS_10_PERCENT_HP = 8,
  COMBO = 9,
  TRIFORCE = 10,
  MANA_MELT = 11,
  FULL_MANA_MELT = 12,
  PREVIOUS_SKILL_COST = 13,
  FULL_PREVIOUS_SKILL_COST = 14,
  HAS_RECEIVED_BUFF_THIS_ROUND = 15,
  CLOSER = 16,
  ROUND_REACHED = 17,
  HAS_RESURRECTED = 18,
  ON_CRIT = 19,
};

// Also known as CONDITION_TRUTH. TRUE is 0 and FALSE is 1, the opposite of
// a boolean's numbers.
enum class ConditionalFlag : int32_t {
  TRUE = 0,
  FALSE = 1,
};

// Also known as CONDITION_CHARACTER.
enum class ConditionCharacter : int32_t {
  SELF = 0,
  OTHER = 1,
};

// Content only (PASSIVE_TARGET); no simulator record carries it.
enum class ConditionCharacterSelfCaster : int32_t {
  SELF = 0,
  CASTER = 1,
};

// Content only (CONDITION_SUBJECT); no simulator record carries it.
enum class ConditionCharacterSelfTarget : int32_t {
  SELF = 0,
  TARGET = 1,
};

// Also known as CONDITION_SKILL_TYPE.
enum class TypeOfSkill : int32_t {
  ANY = 0,
  DAMAGE = 1,
  HEAL = 2,
  SHIELD = 3,
  ULTIMATE = 4,
  INSTANT = 5,
  NON_INSTANT = 6,
};

// Also known as CONDITION_EFFECT.
enum class ConditionModifier : int32_t {
  UNDEFINED = 0,
  APPLY_STATUS_EFFECT = 1,
  IMPROVES_SKILL = 2,
  ADDITIONAL_EFFECT = 3,
};

// Also known as IMPROVED_VALUE; 1, 3 and 5 are unassigned.
enum class CombatAttribute : int32_t {
  DAMAGE = 0,
  HEAL = 2,
  SHIELD = 4,
  CRIT_CHANCE = 6,
  CRIT_DAMAGE = 7,
  INSTAKILL = 8,
  SPECIAL_AMOUNT = 9,
  NUMBER_OF_RANDOM_STATUS = 10,
  CONSISTENT_RANDOM = 11,
  FOCUS = 12,
  EXECUTE = 13,
};

enum class AdditionalEffect : int32_t {
  HEAL = 0,
  FULL_HEAL = 1,
  DAMAGE = 2,
  SHIELD = 3,
  STAT_CHANGES = 4,
  SPECIAL = 5,
};

// ---------------------------------------------------------------------------
// Skill progression

// Also known as MASTERY_VALUE; 2, 3 and 7 are unassigned.
enum class SkillValueType : int32_t {
  DAMAGE = 0,
  HEAL = 1,
  LEVEL = 4,
  COOLDOWN = 5,
  CONDITIONAL_VALUE = 6,
  SHIELD = 8,
  CRIT_CHANCE = 9,
  CRIT_DAMAGE = 10,
  CAST = 11,
  MULTIPLIER_DAMAGE = 12,
  MULTIPLIER_HEAL = 13,
  MULTIPLIER_SHIELD = 14,
  MULTIPLIER_STATS = 15,
  SPECIAL_AMOUNT = 16,
  CONDITION_AMOUNT = 17,
  STATUS_EFFECT_AMOUNT = 18,
  CONDITION_MODIFIER_STATUS_EFFECT_AMOUNT = 19,
  SPECIAL_NUMBER_OF_STATUS_APPLIED = 20,
  MULTIPLIER_STATUS_EFFECT = 21,
  ULTIMATE_CHARGES = 22,
};

// Also known as MASTERY_STAT; 3 and 4 are unassigned.
enum class PassiveStatType : int32_t {
  HEALTH = 0,
  ATTACK = 1,
  SUPPORT = 2,
  CRIT_CHANCE = 5,
  CRIT_DAMAGE = 6,
};

// Also known as MASTERY_ATTRIBUTE.
enum class SpellAttribute : int32_t {
  FOCUS = 0,
  EXECUTE = 1,
  RANDOM_CONSISTENT = 2,
  PIERCE = 3,
  IGNORE_STATS = 4,
  LOSE_SHIELD = 5,
};

// Also known as MASTERY_EFFECT.
enum class MasteryEffectType : int32_t {
  INCREASE_STAT = 0,
  APPLY_STATUS_EFFECT = 1,
  CHANGE_TARGET = 2,
  PASSIVE_BONUS = 3,
  ADD_CONDITION = 4,
  ADD_STAT_CHANGES = 5,
  MODIFY_STAT_CHANGES = 6,
  ADD_STATUS_TO_SPECIAL_POOL = 7,
  REMOVE_COMBAT_BLOCK = 8,
  ADD_SPECIAL = 9,
  ADD_ATTRIBUTE = 10,
  ADD_COMBAT_BLOCK = 11,
  REMOVE_ATTRIBUTE = 12,
};

// ---------------------------------------------------------------------------
// Powers, perks and mana

// Also known as POWER_EFFECT_KIND.
enum class PowerEffectType : int32_t {
  INSTANT = 0,
  PASSIVE = 1,
};

// Also known as POWER_EFFECT_TYPE; 2, 3, 4, 6 and 7 are unassigned.
enum class InstantEffectType : int32_t {
  NONE = 0,
  STAT_CHANGES = 1,
  APPLY_STATUS_EFFECT = 5,
  MANA_ALTERATION = 8,
  FULL_DISPEL = 9,
  MAXIMUM_MANA = 10,
  DRAW = 11,
};

// Also known as POWER_SCALING.
enum class StatsMultiplierType : int32_t {
  NONE = 0,
  FIRE_HEROES = 1,
  NATURE_HEROES = 2,
  WATER_HEROES = 3,
  ELEMENT_AMOUNT = 4,
  ALIVE_TOTAL_HEROES = 5,
  TARGET_MAX_HEALTH = 6,
};

// Also known as POWER_CONDITION.
enum class PowerTag : int32_t {
  WOUNDED = 0,
  NOT_WOUNDED = 1,
  HAS_DEBUFFS = 2,
  HAS_3_INSTANTS_OR_MORE = 3,
  HAS_2_INSTANTS_OR_LESS = 4,
  ENEMY_WOUNDED = 5,
};

// Also known as GAMEMODE_FILTER.
enum class PowerModeFlag : int32_t {
  NONE = 0,
  PVP = 1,
  PVE = 2,
  BOTH = 3,
  EXCLUSIVE = 4,
  ENDLESS_PVE = 5,
};

// Also known as MODIFICATION_TYPE.
enum class ModificationType : int32_t {
  NONE = 0,
  MECH = 1,
  SPIRIT = 2,
  COUNT = 3,
};

// Also known as HERO_ROLE.
enum class ItemFilter : int32_t {
  DAMAGE_DEALER = 0,
  CRIT_DEALER = 1,
  TANK = 2,
  HEALER = 3,
  SHIELDER = 4,
};

// Also known as RARITY. COUNT is no stored rarity; it marks a locked perk
// slot and sizes the per-rarity tallies.
enum class RarityType : int32_t {
  STARTER = 0,
  COMMON = 1,
  UNCOMMON = 2,
  RARE = 3,
  EPIC = 4,
  LEGENDARY = 5,
  MYTHIC = 6,
  UNIQUE = 7,
  ULTIMATE = 8,
  COUNT = 9,
};

// Perk::PerkType.
enum class PerkType : int32_t {
  ITEM = 0,
  RUNE = 1,
};

// Also known as MANA_ALTERATION_MODE.
enum class ManaAlterationEffectType : int32_t {
  NONE = 0,
  INCREASE = 1,
  DECREASE = 2,
  SET = 3,
};

// Also known as MANA_ALTERATION_FILTER.
enum class ManaAlterationSkillType : int32_t {
  NONE = 0,
  ANY = 1,
  INSTANT = 2,
  NON_INSTANT = 3,
  ODD = 4,
  EVEN = 5,
  COST_4_PLUS = 6,
  COST_3_LESS = 7,
};

// ---------------------------------------------------------------------------
// Collection and economy (shared with content and the backend)

// Also known as ITEM_TYPE; no member has the value 4.
enum class ItemType : int32_t {
  UNDEFINED = 0,
  ASPECT = 1,
  HARD_CURRENCY = 2,
  SOFT_CURRENCY = 3,
  CHEST = 5,
  HERO_FRAGMENTS = 6,
  SKILL_COPY = 7,
  AVATAR = 8,
  EMOTE = 9,
  VANITY_ORBS = 10,
  BATTLEPASS_PREMIUM = 11,
  BATTLEPASS_UPGRADE = 12,
  BATTLEPASS_VIP = 13,
  EXPERIENCE = 14,
};

// Also known as CURRENCY; no member has the value 3.
enum class CurrencyType : int32_t {
  UNDEFINED = 0,
  SOFT = 1,
  HARD = 2,
  MONEY = 4,
  ARENA_TICKET = 5,
  TOLK = 6,
  HERO_FRAGMENT = 7,
};

// Also known as EDITION.
enum class Edition : int32_t {
  UNDEFINED = 0,
  COMMON_RAID = 1,
  FIRE = 2,
  NATURE = 3,
  WATER = 4,
  FOUNDER = 5,
  BASIC_SKILL = 6,
  STARTER = 7,
  RAN = 8,
  ZAZU = 9,
  DEVEDE = 10,
  DODEVADO = 11,
  FREYANA = 12,
  REEF = 13,
  SERVIUS = 14,
  RIVARI_QUIKENS = 15,
  TAKEDA = 16,
};

// Also known as CHEST_TYPE.
enum class ChestType : int32_t {
  STANDARD = 0,
  CUSTOM = 1,
  IGNORE_RATING = 2,
  MIXED_STANDARD_CUSTOM = 3,
};

// Also known as BATTLEPASS_TIER.
enum class BattlePassTier : int32_t {
  FREE = 0,
  PREMIUM = 1,
  VIP = 2,
  COUNT = 3,
};

// Emote::EmoteSource (EMOTE_SOURCE).
enum class EmoteSource : int32_t {
  UNDEFINED = 0,
  SHOP = 1,
  MARKETPLACE = 2,
  PROGRESSION = 3,
  STARTER = 4,
};

// SkinInstanceData::EquipableType (EQUIPABLE_TYPE).
enum class EquipableType : int32_t {
  UNDEFINED = 0,
  AURA = 1,
  COMPANION = 2,
};

// Quest::QuestCategory (QUEST_CATEGORY).
enum class QuestCategory : int32_t {
  TASK = 0,
  BATTLEPASS = 1,
  BOTH = 2,
  ACHIEVEMENT = 3,
  NONE = 4,
  HERO = 5,
};

// ---------------------------------------------------------------------------
// Quests

// Also known as QUEST_TYPE.
enum class QuestType : int32_t {
  PLAY_SKILLS = 0,
  DEAL_DAMAGE = 1,
  GIVE_SHIELD = 2,
  HEAL = 3,
  PLAY_GAMES = 4,
  TRIGGER_COMBOS = 5,
  APPLY_STATUS = 6,
  DISPEL_DEBUFFS = 7,
  TRIGGER_STATUS = 8,
  DAMAGE_IN_ONE_ROUND = 9,
  KILLS_IN_ONE_ROUND = 10,
  ONESHOTS = 11,
  SPEND_MANA = 12,
  DRAW_SKILLS = 13,
  LEVEL = 14,
  MAX_ELO = 15,
  SPELLS = 16,
  AVATARS = 17,
  DEAL_HITS = 18,
  KILLS = 19,
  CHEST = 20,
  ULTI_PLAYED = 21,
  END_ROUND_AT_HP_PERCENT = 22,
  PURGE_BUFFS = 23,
  COUNT = 24,
};

// Also known as QUEST_SKILL_FILTER.
enum class QuestSkillFilter : int32_t {
  ANY = 0,
  MANA_COST = 1,
  INSTANT = 2,
  AOE = 3,
  ELEMENT = 4,
  SPECIFIC = 5,
  LEVEL = 6,
};

// Also known as QUEST_DAMAGE_FILTER.
enum class QuestDamageFilter : int32_t {
  NONE = 0,
  CRITICAL = 1,
  VULNERABLE = 2,
  KILL = 3,
  ROUND = 4,
  STATUS = 5,
};

// Also known as QUEST_GAME_FILTER.
enum class QuestGameFilter : int32_t {
  NONE = 0,
  HERO_IN_TEAM = 1,
  ELEMENT_IN_TEAM = 2,
  SUDDEN_DEATH = 3,
  NON_SUDDEN_DEATH = 4,
};

// Also known as QUEST_ROUND_FILTER.
enum class QuestRoundFilter : int32_t {
  BEFORE = 0,
  DURING = 1,
  AFTER = 2,
};

// Also known as COMPARISON.
enum class Comparison : int32_t {
  EQUAL = 0,
  EQ_GREATER = 1,
  EQ_LESSER = 2,
};

// The stored number of an enumeration value.
template <class E>
constexpr int32_t ToNumber(E value) {
  return static_cast<int32_t>(value);
}

// The members after a gap, and the ones whose number is easily mistaken,
// pinned: renumbering the list while editing it fails the build.
static_assert(ToNumber(StatusEffectType::SILENCE) == 13);
static_assert(ToNumber(StatusEffectType::BLESSED) == 32);
static_assert(ToNumber(Expiration::SHIELD_RECEIVED) == 9);
static_assert(ToNumber(Expiration::UNTIL_DAMAGED) == 23);
static_assert(ToNumber(Expiration::TOTAL_COUNT) == 25);
static_assert(ToNumber(SkillValueType::SHIELD) == 8);
static_assert(ToNumber(BossIdName::BOSS_SPAWN_VULCANUS) == 6);
static_assert(ToNumber(MultiplierType::SUPPORT) == 3);
static_assert(ToNumber(StatusEffectScalingStat::SUPPORT) == 2);
static_assert(ToNumber(CombatAttribute::SHIELD) == 4);
static_assert(ToNumber(InstantEffectType::APPLY_STATUS_EFFECT) == 5);
static_assert(ToNumber(CharacterStatType::CRIT_CHANCE) == 4);
static_assert(ToNumber(PassiveStatType::CRIT_CHANCE) == 5);
static_assert(ToNumber(TrackingStat::BUFFS_PURGED) == 22);
static_assert(ToNumber(ItemType::CHEST) == 5);
static_assert(ToNumber(CurrencyType::MONEY) == 4);
static_assert(ToNumber(RarityType::UNIQUE) == 7);
static_assert(ToNumber(QuestCategory::HERO) == 5);
static_assert(ToNumber(QuestType::COUNT) == 24);
static_assert(ToNumber(Element::UNDEFINED) == 4);
static_assert(ToNumber(ConditionalFlag::TRUE) == 0);
static_assert(ToNumber(ConditionalFlag::FALSE) == 1);
static_assert(ToNumber(EndState::ERROR) == 5);
static_assert(ToNumber(MatchResult::VICTORY) == 0);
// A zero-initialised element (a record read without the member) is FIRE.
static_assert(Element{} == Element::FIRE);

}  // namespace Raid
