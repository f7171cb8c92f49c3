/*
 * Changes the round state that both sides keep in paired fields: mana, spells played, elements
 * cast and the waiting passives. The per-side methods choose a field by comparing the side flag
 * with m_Player1, so the same flag can mean either player. The passives share one queue for both
 * sides, which a reset empties only for a new round.
 */
#include "sim/combat/skill_resolution_context.h"

#include <stdexcept>
#include <utility>

#include "sim/values/int_math.h"

namespace Raid {

// player1 is the side flag that stands for player 1: with false, GetMana(true) reads manaPlayer2.
SkillResolutionContext::SkillResolutionContext(bool player1, int32_t currentRound, int32_t manaPlayer1,
                                               int32_t manaPlayer2)
    : m_ManaPlayer1(manaPlayer1), m_ManaPlayer2(manaPlayer2), m_Player1(player1), m_CurrentRound(currentRound) {}

// Does not refuse a cost the side cannot pay: 3 mana less 5 leaves 0 and the shortfall is dropped.
// A caller that must refuse has to ask GetMana first.
void SkillResolutionContext::SpendMana(bool side, int32_t amount) {
  int32_t& mana = Pick(side, m_ManaPlayer1, m_ManaPlayer2);
  // 32-bit, wrapping as the backend's subtraction does, then floored at 0.
  const int32_t left = WrapSub(mana, amount);
  mana = left < 0 ? 0 : left;
}

void SkillResolutionContext::AddSpellPlayedThisRound(bool side) {
  int32_t& count = Pick(side, m_SpellsPlayedThisRoundPlayer1, m_SpellsPlayedThisRoundPlayer2);
  count = WrapAdd(count, 1);
}

// Flags are only ever raised here, so repeats and order do not matter; ResetRoundState lowers
// them.
void SkillResolutionContext::SetElementCaster(bool side, Element element) {
  switch (element) {
    case Element::FIRE:
      Pick(side, m_FireCasterPlayer1, m_FireCasterPlayer2) = true;
      break;
    case Element::NATURE:
      Pick(side, m_NatureCasterPlayer1, m_NatureCasterPlayer2) = true;
      break;
    case Element::WATER:
      Pick(side, m_WaterCasterPlayer1, m_WaterCasterPlayer2) = true;
      break;
    case Element::NORMAL:
    case Element::UNDEFINED:
      break;
  }
}

bool SkillResolutionContext::HasTriforce(bool side) const {
  if (IsPlayer1(side)) return m_FireCasterPlayer1 && m_NatureCasterPlayer1 && m_WaterCasterPlayer1;
  return m_FireCasterPlayer2 && m_NatureCasterPlayer2 && m_WaterCasterPlayer2;
}

void SkillResolutionContext::EnqueuePassive(SkillPtr passive, CharacterPtr caster, CharacterPtr target,
                                            bool canBeCastedWhileDead) {
  m_CharacterPassivesToProcess.emplace_back(std::move(passive), std::move(caster), std::move(target),
                                            canBeCastedWhileDead);
}

PassiveSkillData SkillResolutionContext::DequeuePassive() {
  if (m_CharacterPassivesToProcess.empty()) throw std::out_of_range("no passive is waiting to be played");
  // Moved out before the erase, which shifts the remaining entries down over the front.
  PassiveSkillData oldest = std::move(m_CharacterPassivesToProcess.front());
  m_CharacterPassivesToProcess.erase(m_CharacterPassivesToProcess.begin());
  return oldest;
}

// Without newRound the two mana arguments are ignored. The round number and the point of view stay
// as they are in both forms.
void SkillResolutionContext::ResetRoundState(bool newRound, int32_t manaPlayer1, int32_t manaPlayer2) {
  m_LastElementPlayer1 = m_LastElementPlayer2 = Element::UNDEFINED;
  m_StunnedElementPlayer1 = m_StunnedElementPlayer2 = Element::UNDEFINED;
  m_CloserSkillPlayer1.reset();
  m_CloserSkillPlayer2.reset();
  m_LastSkillManaCostPlayer1 = m_LastSkillManaCostPlayer2 = 0;
  m_SelectedTargetLocked = false;
  m_SpellsPlayedThisRoundPlayer1 = m_SpellsPlayedThisRoundPlayer2 = 0;
  m_FireCasterPlayer1 = m_NatureCasterPlayer1 = m_WaterCasterPlayer1 = false;
  m_FireCasterPlayer2 = m_NatureCasterPlayer2 = m_WaterCasterPlayer2 = false;
  if (newRound) {
    m_ManaPlayer1 = manaPlayer1;
    m_ManaPlayer2 = manaPlayer2;
    m_ManaPaid = 0;
    m_SkillDiscountPlayer1 = m_SkillDiscountPlayer2 = 0;
    m_ExtraManaNextRoundPlayer1 = m_ExtraManaNextRoundPlayer2 = 0;
    m_CharacterPassivesToProcess.clear();
  }
}

}  // namespace Raid
