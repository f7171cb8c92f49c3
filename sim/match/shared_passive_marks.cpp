/*
 * Saves flags and counters of Skill objects into plain structs and later writes them back through
 * raw pointers. Take must run before Restore, and the skills must stay alive in between, since
 * nothing here owns them.
 */
#include "sim/match/shared_passive_marks.h"

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"

namespace Raid {

namespace {

// The latch of a passive's skill condition, when it has one.
bool* ConditionLatch(Skill& passive) {
  if (!passive.m_SkillCondition || !passive.m_SkillCondition->m_ConditionData) return nullptr;
  return &passive.m_SkillCondition->m_ConditionData->m_ConditionHasTriggered;
}

}  // namespace

void SharedPassiveMarks::Take(const CharacterList& characters, const SimBoard* board) {
  // Dropped first, so that Restore cannot write through pointers left from an earlier Take.
  m_Marks.clear();
  m_Ultimates.clear();
  for (const CharacterPtr& character : characters) {
    if (character == nullptr) continue;
    if (character->m_Ultimate != nullptr) {
      m_Ultimates.push_back({character->m_Ultimate.get(), character->m_Ultimate->m_Drawable});
    }
    Add(character->m_PassiveSkill);
    for (const SkillPtr& passive : character->m_PassivePowers) Add(passive);
    for (const SkillPtr& passive : character->m_PassivesGained) Add(passive);
  }
  if (board != nullptr) {
    for (const SkillPtr& passive : board->m_PowerPassives1) Add(passive);
    for (const SkillPtr& passive : board->m_PowerPassives2) Add(passive);
  }
}

void SharedPassiveMarks::Add(const SkillPtr& passive) {
  if (passive == nullptr) return;
  Skill& skill = *passive;
  const bool* latch = ConditionLatch(skill);
  // A passive without a latch is stored as false; Restore looks the latch up again and skips it if
  // there is none. A passive reached twice is recorded twice with equal values, which does no harm
  // because Take changes nothing.
  m_Marks.push_back({&skill, skill.m_HasDoneDamage, skill.m_HasDoneHealing, skill.m_HasDoneShield,
                     skill.m_HasCastedStatusAmount, latch != nullptr && *latch, skill.m_CriticalHits, skill.m_Kills});
}

void SharedPassiveMarks::Restore() const {
  for (const Marks& marks : m_Marks) {
    Skill& skill = *marks.m_Passive;
    skill.m_HasDoneDamage = marks.m_HasDoneDamage;
    skill.m_HasDoneHealing = marks.m_HasDoneHealing;
    skill.m_HasDoneShield = marks.m_HasDoneShield;
    skill.m_HasCastedStatusAmount = marks.m_HasCastedStatusAmount;
    skill.m_CriticalHits = marks.m_CriticalHits;
    skill.m_Kills = marks.m_Kills;
    if (bool* latch = ConditionLatch(skill)) *latch = marks.m_ConditionHasTriggered;
  }
  // Runs after the passives, but the two lists restore different fields, so their order does not
  // matter.
  for (const UltimateMark& mark : m_Ultimates) mark.m_Ultimate->m_Drawable = mark.m_Drawable;
}

}  // namespace Raid
