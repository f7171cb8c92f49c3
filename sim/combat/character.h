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
// in their own files beside this one (character_damage.cpp,
// character_status_effects.cpp, character_passives.cpp, character_deck.cpp)
// and are declared in one block below; HasStatusEffect, which nearly every
// step of a cast asks, is defined here so that it needs no call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/records/moveset.h"
#include "sim/records/perk.h"
#include "sim/records/status_effect_data.h"
#include "sim/values/decimal.h"
#include "sim/values/ordered_dictionary.h"

class DeterministicRandom;

namespace Raid {

class ElementResistances;
class SimBoard;
class Simulator;
class SkillCastArgs;
class SkillResolutionContext;
class TrackingData;

// Shared ownership is the norm (board, stage list, cast arguments all refer
// to one character); the combat operations hand themselves on as the
// caster or target of the effects they cause, hence shared_from_this.
class Character : public std::enable_shared_from_this<Character> {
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

  // An independent copy for snapshots and the client's prediction board:
  // everything but the movesets, the tracking, the deck, hand and discard
  // pile, the forced draws and the per-round play flags, which stay at
  // their defaults.
  CharacterPtr Clone() const;
  // Makes `copy` (another character) the same copy for a look-ahead that
  // resolves skills on it and is then dropped, reusing its buffers: made for
  // each of the computer's plans. It shares the cards, the ultimate, the
  // own passive and the passives' skill objects with this character instead
  // of copying them. A cast leaves none of those changed but for the
  // condition latch of a passive whose modifier it applies (which is why a
  // passive with a condition is copied) and the marks the look-ahead puts
  // back after it (SharedPassiveMarks: a shared passive's cast marks, the
  // ultimate's drawable flag, which only a cast with a simulator reads), so
  // the look-ahead sees the same values a full copy would. What only a
  // match reads (name, variant, perks and perk quests, items, loot,
  // starting status effects) is left at its default: no cast reads it.
  void CopyForLookAheadInto(Character& copy) const;
  // Makes this character what a new one is (every field at its default),
  // keeping the buffers of its lists and texts for the character that is
  // built into it next: a dead stage's enemies become a later stage's.
  void ResetForReuse();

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
  // Gives the character a new tracking record: the one it had before it was
  // reused, made new, when nothing else holds it.
  void StartTracking();
  // The first skill with that definition id, or null.
  SkillPtr GetSkill(const std::string& defId) const;
  int32_t CountInstantSkills() const;
  // The skill's cost through the character's mana alterations, never below
  // 0 once an alteration list exists.
  int32_t GetSkillManaCost(const Skill& skill) const;
  // Some attached status effect is of that kind, visible or not.
  bool HasStatusEffect(StatusEffectType kind) const {
    for (const StatusEffectData& status : m_AttachedStatusEffects) {
      if (status.m_StatusEffect && status.m_StatusEffect->m_Effect == kind) return true;
    }
    return false;
  }

  // --- Combat: damage, healing, shields and death (character_damage.cpp) ---
  // Every hit, from skills and from status effects. The resistance table is
  // indexed by the attacking element. Returns whether the hit killed.
  bool TakeDamage(int32_t amount, Element element, const std::vector<ElementResistances>& resistances,
                  CombatBlockSource source, bool ignoreShield, bool critical,
                  const std::optional<std::string>& sourceStatusId, bool trueDamage, bool instakill,
                  const SkillCastArgs& args, bool chainToPrevious);
  // The share of a hit that a SACRIFICE holder takes for its neighbour.
  void TakeSacrificedDamage(int32_t amount, bool effective, CombatBlockSource source, const SkillCastArgs& args);
  void Heal(int32_t amount, CombatBlockSource source, const SkillCastArgs& args,
            const std::optional<std::string>& sourceStatusId, bool chainToPrevious);
  void GainShield(int32_t amount, CombatBlockSource source, const SkillCastArgs& args, bool chainToPrevious);
  void Die(const SkillCastArgs& args);

  // --- Combat: status effects on the character (character_status_effects.cpp) ---
  // The start of the character's own turn: its START_OF_CHARACTER_TURN
  // expiration, with the simulator's stage, board and context.
  void StartTurn(Simulator& simulator);
  bool HasGuaranteedStatusEffect(StatusEffectType kind) const;
  // The summed amount of a kind's amount-carrying entries; -1 without any.
  Decimal GetStatusEffectAmount(StatusEffectType kind) const;
  Element GetStatusEffectElement(StatusEffectType kind) const;
  std::optional<std::string> GetStatusEffectId(StatusEffectType kind) const;
  CharacterPtr GetStatusEffectCaster(StatusEffectType kind, const CharacterList& board) const;
  // (rounded amount, caster, id, element) of a kind.
  std::tuple<int32_t, CharacterPtr, std::optional<std::string>, Element> GetStatusEffectInfo(
      StatusEffectType kind, const CharacterList& board) const;
  bool HasStatusEffectMatching(StatusEffectFilter filter, StatusEffectType kind) const;
  int32_t CountVisibleStatusEffects(bool buffs) const;
  void AttachStatusEffect(const StatusEffectData& statusEffect, bool skipCasterScaling, CombatBlockSource source,
                          Decimal extraAmount, const SkillCastArgs& args, bool hideFloatingText, bool chainToPrevious,
                          bool nextChained);
  void ResolveStatusConflict(bool& blocked, std::optional<std::string>& blockerId, const StatusEffectData& newEffect,
                             StatusEffectType opposingKind, CombatBlockSource source, const SkillCastArgs& args,
                             bool equalGuaranteeRuleApplies, bool equalGuaranteeBlocks);
  void DetachStatusEffect(std::size_t index, bool dispelled, CombatBlockSource source, const SkillCastArgs& args,
                          bool chainToPrevious);
  bool DispelOneStatusEffect(bool buffs, CombatBlockSource source, const SkillCastArgs& args, bool chainToPrevious);
  void ApplyExpiration(Expiration expiration, const SkillCastArgs& args);
  void ExpireDebuffs(Expiration expiration, const SkillCastArgs& args);
  void ExpireBuffs(Expiration expiration, const SkillCastArgs& args);
  void ApplyRegeneration(const CharacterList& board, SimBoard* simBoard, SkillResolutionContext* context,
                         Simulator* simulator);
  void ApplyPoison(const CharacterList& board, SimBoard* simBoard, SkillResolutionContext* context,
                   Simulator* simulator);
  void ApplyAftershock(const CharacterList& board, SimBoard* simBoard, SkillResolutionContext* context,
                       Simulator* simulator);

  // --- Combat: passives and ultimate charge (character_passives.cpp) ---
  // Rebuilt at every call: the side's power passives, the passive powers,
  // the gained passives, then one skill per PASSIVE status effect with a
  // behaviour skill. The own passive is not in it.
  SkillList GetAllPassiveSkills(const SimBoard* simBoard) const;
  // Calls visit(const SkillPtr&) on each entry GetAllPassiveSkills would
  // list, in its order, without building the list (it is asked for on every
  // cast, for every character). The visitor must not change the
  // character's passive sources (power passives, gained passives, attached
  // status effects) or the board's power passives.
  template <class Visit>
  void ForEachPassiveSkill(const SimBoard* simBoard, Visit&& visit) const {
    AnyPassiveSkill(simBoard, [&visit](const SkillPtr& passive) {
      visit(passive);
      return false;
    });
  }
  // Whether test(const SkillPtr&) holds for some entry of that list, asked
  // in its order and no further than the first that passes; under the same
  // terms as ForEachPassiveSkill.
  template <class Test>
  bool AnyPassiveSkill(const SimBoard* simBoard, Test&& test) const {
    using Tester = std::remove_reference_t<Test>;
    return VisitPassiveSkills(
        simBoard, [](void* tester, const SkillPtr& passive) { return (*static_cast<Tester*>(tester))(passive); },
        &test);
  }
  // A null passive means the own passive. May aim the arguments at the enemy
  // in front of the character.
  bool CanTriggerPassive(PassiveTrigger trigger, SkillPhase phase, const StatusEffectData* statusEffect,
                         SkillCastArgs& args, const Skill* passive);
  void TriggerPassives(PassiveTrigger trigger, SkillPhase phase, const StatusEffectData* statusEffect,
                       SkillCastArgs args);
  // Whether the own passive, or else the first passive of the list, would
  // fire on the trigger and has the effect (FOCUS, IGNORE_SHIELD, ...).
  bool HasTriggeringPassiveEffect(PassiveTrigger trigger, SkillPhase phase, SkillCastArgs& args, PassiveEffect effect);
  void GainPassive(const Skill& skill);
  void GainUltimateCharge(Simulator* simulator, const SimBoard* simBoard, UltimateChargeEvent event, int32_t amount);
  static Decimal GetUltimateChargeLevelFactor(int32_t matchLevel);

  // --- Combat: deck, hand and card draw (character_deck.cpp) ---
  void SetUpDeck(int32_t handSize);
  // The drawn skill's definition id, or "hidden", "empty_deck",
  // "hand_is_full".
  std::string DrawCard(Simulator& simulator);
  void DrawStartingCards(int32_t count, bool scriptedStart, Simulator& simulator);
  void DrawSkillById(const std::string& defId);
  bool HandContains(const std::string& defId) const;
  int32_t CountHandSkills(bool excludeUltimates) const;
  SkillPtr GetRandomHandSkill(bool excludeUltimates, DeterministicRandom& generator) const;
  SkillPtr GetRandomDeckSkill(DeterministicRandom& generator) const;
  SkillPtr RemoveFromHand(const std::string& defId);
  void PutUltimateInHand(Simulator& simulator);
  SkillPtr ChooseSkillFromHand(Simulator* simulator, bool excludeSpecialCards, DeterministicRandom* generator,
                               int32_t availableMana, bool dearest, bool noInstants,
                               const std::vector<std::string>* excludedIds);
  CharacterPtr ChooseSkillTarget(const Skill& skill, const CharacterList& board, Simulator* simulator, bool random,
                                 DeterministicRandom* generator, const CharacterPtr& fixedTarget);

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
  // The tutorial's draws, taken from the front. A vector: a character is
  // made for every snapshot and look-ahead, and an empty deque allocates.
  std::vector<std::string> m_ForcedDraws;

 private:
  // Clone without the skills and the state only a match reads, into an
  // existing character: what Clone copies is assigned, what it leaves at
  // its default is reset. A field added to this class must be one or the
  // other there, or go with the match-only state (character.cpp).
  void CopyStateInto(Character& c) const;
  // Stops, answering true, at the first entry `test` passes.
  bool VisitPassiveSkills(const SimBoard* simBoard, bool (*test)(void*, const SkillPtr&), void* tester) const;
  // `source` with `casterId` as its caster, built into a spare entry when
  // there is one, so that its id texts reuse the spare's room.
  StatusEffectData SpareCopyOf(const StatusEffectData& source, const std::string& casterId);
  // An entry done with (detached, stacked onto another, or blocked) kept as
  // a spare, up to a few.
  void KeepSpare(StatusEffectData&& entry);
  // GetStatusEffectInfo's answers in one walk of the list, the id copied
  // into `id` so that a text kept from before lends it its room.
  std::tuple<int32_t, CharacterPtr, Element> ReadStatusEffectInfo(StatusEffectType kind, const CharacterList& board,
                                                                  std::optional<std::string>& id) const;

  // Entries this character is done with, for the next ones attached to it to
  // be built into; what a new character is does not depend on them.
  std::vector<StatusEffectData> m_SpareStatusEffects;
  // The tracking record of the match before it was reused, likewise.
  std::shared_ptr<TrackingData> m_SpareTracking;
  // The room of the id text that the ticks (poison, regeneration, aftershock) and a burn's or
  // hypothermia's reaction hand to their hit or heal, likewise: taken while it lasts, then given back.
  std::optional<std::string> m_SpareTickId;
};

}  // namespace Raid
