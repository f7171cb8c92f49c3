// The per-round state of both sides that skill resolution and conditions
// share: what each side played this round, its mana, discounts and closer
// skill, and the queue of passives triggered during resolution that wait to
// be played (its entries refer to skills and characters owned elsewhere).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/combat/passive_skill_data.h"
#include "sim/records/enums.h"

namespace Raid {

class SkillResolutionContext {
 public:
  SkillResolutionContext() = default;
  SkillResolutionContext(bool player1, int32_t currentRound, int32_t manaPlayer1, int32_t manaPlayer2);

  // Every per-side operation takes a character's side flag (m_IsPlayer): the
  // Player1 field when it equals m_Player1, the Player2 field otherwise.
  int32_t GetMana(bool side) const { return IsPlayer1(side) ? m_ManaPlayer1 : m_ManaPlayer2; }
  // Never below 0.
  void SpendMana(bool side, int32_t amount);
  void SetSkillDiscount(bool side, int32_t amount) {
    Pick(side, m_SkillDiscountPlayer1, m_SkillDiscountPlayer2) = amount;
  }
  int32_t GetSkillDiscount(bool side) const {
    return IsPlayer1(side) ? m_SkillDiscountPlayer1 : m_SkillDiscountPlayer2;
  }
  void SetLastSkillManaCost(bool side, int32_t cost) {
    Pick(side, m_LastSkillManaCostPlayer1, m_LastSkillManaCostPlayer2) = cost;
  }
  int32_t GetLastSkillManaCost(bool side) const {
    return IsPlayer1(side) ? m_LastSkillManaCostPlayer1 : m_LastSkillManaCostPlayer2;
  }
  void SetLastElement(bool side, Element element) { Pick(side, m_LastElementPlayer1, m_LastElementPlayer2) = element; }
  Element GetLastElement(bool side) const { return IsPlayer1(side) ? m_LastElementPlayer1 : m_LastElementPlayer2; }
  Element GetStunnedElement(bool side) const {
    return IsPlayer1(side) ? m_StunnedElementPlayer1 : m_StunnedElementPlayer2;
  }
  const std::optional<std::string>& GetCloserSkill(bool side) const {
    return IsPlayer1(side) ? m_CloserSkillPlayer1 : m_CloserSkillPlayer2;
  }
  void AddSpellPlayedThisRound(bool side);
  int32_t GetSpellsPlayedThisRound(bool side) const {
    return IsPlayer1(side) ? m_SpellsPlayedThisRoundPlayer1 : m_SpellsPlayedThisRoundPlayer2;
  }
  // FIRE, NATURE and WATER set the side's flag; NORMAL and UNDEFINED nothing.
  void SetElementCaster(bool side, Element element);
  bool HasTriforce(bool side) const;
  // The name the condition rules give HasTriforce.
  bool HasCastAllElements(bool side) const { return HasTriforce(side); }

  // Appends a waiting passive; the oldest comes out first. The caller checks
  // that one is waiting before taking it; taking from an empty queue throws
  // std::out_of_range.
  void EnqueuePassive(SkillPtr passive, CharacterPtr caster, CharacterPtr target, bool canBeCastedWhileDead);
  PassiveSkillData DequeuePassive();

  // Always clears the per-cast memory of the round; with newRound also
  // reloads both sides' mana and clears discounts, extra mana and the
  // waiting passives.
  void ResetRoundState(bool newRound, int32_t manaPlayer1, int32_t manaPlayer2);
  SkillResolutionContext Clone() const { return *this; }

  Element m_LastElementPlayer1 = Element::UNDEFINED;
  Element m_LastElementPlayer2 = Element::UNDEFINED;
  Element m_StunnedElementPlayer1 = Element::UNDEFINED;
  Element m_StunnedElementPlayer2 = Element::UNDEFINED;
  int32_t m_LastSkillManaCostPlayer1 = 0;
  int32_t m_LastSkillManaCostPlayer2 = 0;
  std::optional<std::string> m_CloserSkillPlayer1;
  std::optional<std::string> m_CloserSkillPlayer2;
  int32_t m_SpellsPlayedThisRoundPlayer1 = 0;
  int32_t m_SpellsPlayedThisRoundPlayer2 = 0;
  bool m_FireCasterPlayer1 = false;
  bool m_NatureCasterPlayer1 = false;
  bool m_WaterCasterPlayer1 = false;
  bool m_FireCasterPlayer2 = false;
  bool m_NatureCasterPlayer2 = false;
  bool m_WaterCasterPlayer2 = false;
  int32_t m_ManaPlayer1 = 0;
  int32_t m_ManaPlayer2 = 0;
  int32_t m_ManaPaid = 0;
  int32_t m_SkillDiscountPlayer1 = 0;
  int32_t m_SkillDiscountPlayer2 = 0;
  int32_t m_ExtraManaNextRoundPlayer1 = 0;
  int32_t m_ExtraManaNextRoundPlayer2 = 0;
  bool m_SelectedTargetLocked = false;
  bool m_Player1 = false;
  int32_t m_CurrentRound = 0;
  // Oldest first. A copy of the context holds the same entries: the same
  // skills and characters. A vector: the queue is short, and a context is
  // made for every look-ahead, where an empty deque would allocate.
  std::vector<PassiveSkillData> m_CharacterPassivesToProcess;

 private:
  bool IsPlayer1(bool side) const { return side == m_Player1; }
  template <class T>
  T& Pick(bool side, T& player1, T& player2) {
    return IsPlayer1(side) ? player1 : player2;
  }
};

}  // namespace Raid
