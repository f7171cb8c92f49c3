// Raid::Character: one battle unit, a hero of either player or an enemy of
// a raid stage. It owns its numbers (health, shield, ultimate charge), its
// skills, passives, perks, items and movesets, the status effects attached
// to it, its stat changes grouped by expiration, its deck, hand and discard
// pile and its per-round flags.
//
// This header holds every field and the lifecycle: construction (the
// character factory fills a new character, character_creation_data.h),
// Clone, turn and round bookkeeping, stat changes, items and small queries.
// The combat operations (damage, healing, shields and death; status effects
// on the character; passives and ultimate charge; deck, hand and draw) live
// in their own files beside this one and add their members here. Of the
// status effect queries only HasStatusEffect is here, for the simulator's
// visibility test.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/character_fwd.h"
#include "sim/character_stats.h"
#include "sim/enums.h"
#include "sim/moveset.h"
#include "sim/ordered_dictionary.h"
#include "sim/perk.h"
#include "sim/status_effect_data.h"

namespace Raid {

class Simulator;
class TrackingData;

class Character {
 public:
  // The number of stat-change slots: one per Expiration value.
  static constexpr int32_t STAT_CHANGE_SLOTS = static_cast<int32_t>(Expiration::TOTAL_COUNT);

  // An empty character with an empty perk quest table; the factory fills
  // everything else.
  Character() = default;
  // Copies are made only through Clone, which decides what a copy shares.
  Character(const Character&) = delete;
  Character& operator=(const Character&) = delete;
  Character(Character&&) = default;
  Character& operator=(Character&&) = default;
  ~Character() = default;

  // An independent copy for snapshots, the enemy's look-ahead and the
  // client's prediction board: everything but the movesets, the tracking,
  // the deck, hand and discard pile, the forced draws and the per-round
  // play flags, which stay at their defaults.
  CharacterPtr Clone() const;

  // Turn and round bookkeeping.
  // After the character played `skill`: its cooldown starts again, one use
  // is spent, and the other skills' cooldowns advance.
  void StartSkillCooldown(Skill& skill);
  // Advances the cooldowns (all skills with null) and marks them advanced
  // for this round.
  void TickCooldowns(const Skill* skill);
  // Every skill but `skill` (all with null) loses one cooldown turn, with no
  // lower bound.
  void ReduceCooldowns(const Skill* skill);
  void TickMovesetCooldowns();
  // The end of a round for this character: per-round flags cleared, cards
  // waiting in the hand age by one turn, deck and discard become drawable
  // again, and the END_OF_ROUND stat changes expire.
  void EndRound(Simulator* simulator);
  void ClearConditionApplied() { m_ConditionApplied = false; }

  // Stat changes.
  // Adds `stats` into the slot of `expiration`. A health change (a
  // percentage of base health with `percentOfBase`) moves maximum and
  // current health at once, never below 1.
  void AddStatChange(const CharacterStats& stats, Expiration expiration, bool percentOfBase);
  // Undoes the slot of `expiration` and empties it; with a simulator the
  // undoing is shown as a STAT_CHANGES event.
  void ExpireStatChanges(Expiration expiration, Simulator* simulator);
  CharacterStats GetBaseStats() const { return m_BaseStats; }
  // The field-by-field sum of every present slot.
  CharacterStats GetTotalStatChanges() const;

  // Items.
  // Three items in the PvE kinds, one otherwise.
  bool CanEquipItem(const Simulator& simulator) const;
  void EquipItem(const std::string& itemId) { m_EquippedItems.push_back(itemId); }

  // Queries.
  bool IsTracked() const { return m_Tracking != nullptr; }
  // The first skill with that definition id, or null.
  SkillPtr GetSkill(const std::string& defId) const;
  int32_t CountInstantSkills() const;
  // The skill's cost through the character's mana alterations, never below
  // 0 once an alteration list exists.
  int32_t GetSkillManaCost(const Skill& skill) const;
  // Some attached status effect is of that kind, visible or not.
  bool HasStatusEffect(StatusEffectType kind) const;

  CharacterStats m_BaseStats;
  // STAT_CHANGE_SLOTS slots indexed by Expiration; a slot is null until
  // first used.
  std::vector<std::optional<CharacterStats>> m_StatChanges;
  std::optional<CharacterStats> m_StatsAtBeginningOfTurn;
  SkillList m_Skills;
  std::vector<std::optional<Perk>> m_Perks;
  std::optional<std::vector<std::optional<Perk>>> m_RaidShopPerks;
  std::vector<Moveset> m_Movesets;
  std::vector<std::string> m_EquippedItems;
  SkillList m_PassivePowers;
  SkillList m_PassivesGained;
  std::vector<StatusEffectData> m_AttachedStatusEffects;
  std::vector<StatusEffectData> m_StartingStatusEffects;
  // Index 0: the own passive; index i + 1: entry i of the passive list.
  std::vector<bool> m_TargetedBySkillFlags;
  SkillPtr m_PassiveSkill;
  SkillPtr m_Ultimate;
  std::string m_Name;
  std::string m_Id;
  std::optional<std::string> m_DefId;
  std::optional<std::string> m_VariantDefId;
  int32_t m_Level = 0;
  int32_t m_CurHP = 0;
  int32_t m_CurShield = 0;
  bool m_IsAlive = false;
  int32_t m_UltimateCharges = 0;
  bool m_IsPlayer = false;
  bool m_IsHero = false;
  BossIdName m_BossIdName = BossIdName::NONE;
  bool m_IsImmortal = false;
  bool m_HasPlayedSkill = false;
  bool m_HasPlayedSkillThatDealsDamage = false;
  bool m_HasLostHpThisRound = false;
  bool m_HasResurrected = false;
  int32_t m_BuffsGainedThisRound = 0;
  bool m_CooldownsUpdated = false;
  int32_t m_Health = 0;
  Element m_Element = Element::FIRE;
  bool m_ConditionApplied = false;
  CharacterAI m_CharacterAI = CharacterAI::HIGH;
  int32_t m_DropGold = 0;
  std::vector<int32_t> m_DropChance;
  std::vector<std::string> m_DropChest;
  bool m_LootDropped = false;
  std::optional<std::vector<ManaAlterationEnchantment>> m_ManaAlterationEnchantments;
  std::vector<ItemFilter> m_ItemFilters;
  OrderedDictionary<std::string, int32_t> m_PerkQuests;
  std::shared_ptr<TrackingData> m_Tracking;
  SkillList m_Deck;
  // Null marks an empty slot; occupied slots stay at the front.
  SkillList m_Hand;
  SkillList m_Discard;
  std::deque<std::string> m_ForcedDraws;
};

}  // namespace Raid
