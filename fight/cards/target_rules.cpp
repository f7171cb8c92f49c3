/*
 * Answers who stands beside whom, whom a card may target and which hero still has to act, purely
 * from the arguments except for the skill definition that IsVulnerableToSkill looks up in the game
 * data. Characters are matched by id, not by pointer, so a separate object with the same id counts
 * as the same character. Neighbours are judged either in one side's line of ids or in the stage
 * list, whose null entries match nobody but still take up a place.
 */
#include "fight/cards/target_rules.h"

#include <algorithm>
#include <exception>

#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/character_action.h"
#include "sim/match/simulator.h"
#include "sim/records/element_resistances.h"

namespace fight {

bool AreNeighbours(const std::vector<std::string>& line, const std::string& a, const std::string& b) {
  const auto first = std::find(line.begin(), line.end(), a);
  if (first == line.end()) return false;
  // In the line A, B, C, the neighbours of B are A and C, and A has only B. The index tests keep
  // the first and last place from reading outside the line.
  const auto i = static_cast<std::size_t>(first - line.begin());
  if (i > 0 && line[i - 1] == b) return true;
  return i + 1 < line.size() && line[i + 1] == b;
}

bool CharactersAreAdjacent(const Raid::Character* a, const Raid::Character* b, const std::vector<std::string>& line) {
  if (a == nullptr || b == nullptr || a->m_Id == b->m_Id) return false;
  if (a->m_IsPlayer != b->m_IsPlayer || !a->m_IsAlive || !b->m_IsAlive) return false;
  return AreNeighbours(line, a->m_Id, b->m_Id);
}

bool IsAreaTargetType(Raid::TargetType type) {
  using enum Raid::TargetType;
  return type == ALL_ALLIES || type == ALL_ENEMIES || type == RANDOM_ALLY || type == RANDOM_ENEMY;
}

bool IsAllyTargetType(Raid::TargetType type) {
  using enum Raid::TargetType;
  return type == ALLY || type == SELF_AND_ALLY || type == OTHER_ALLY;
}

namespace {

// A living ally just before or after the caster in the stage's order.
bool IsAdjacentOnStage(const Raid::Character& caster, const Raid::Character& target, const Raid::CharacterList& stage) {
  if (caster.m_Id == target.m_Id || caster.m_IsPlayer != target.m_IsPlayer) return false;
  if (!caster.m_IsAlive || !target.m_IsAlive) return false;
  // The target is located first, then the places on either side are tested for the caster.
  // Anything between the two, even a null entry, therefore breaks the adjacency.
  const auto at = std::find_if(stage.begin(), stage.end(), [&](const Raid::CharacterPtr& character) {
    return character != nullptr && character->m_Id == target.m_Id;
  });
  if (at == stage.end()) return false;
  const auto isCaster = [&](const Raid::CharacterPtr& character) {
    return character != nullptr && character->m_Id == caster.m_Id;
  };
  // The begin and end tests must come before the iterator is moved or read.
  if (at != stage.begin() && isCaster(*(at - 1))) return true;
  return at + 1 != stage.end() && isCaster(*(at + 1));
}

}  // namespace

bool IsValidTargetByMainType(Raid::TargetType mainType, const Raid::Character& caster, const Raid::Character& target,
                             const Raid::CharacterList& stage) {
  using enum Raid::TargetType;
  switch (mainType) {
    case SELF:
      return target.m_Id == caster.m_Id;
    case ALL_ALLIES:
    case RANDOM_ALLY:
      // The caster is on its own side and so passes as well. Neither this case nor the enemy one
      // asks whether the target is alive.
      return target.m_IsPlayer == caster.m_IsPlayer;
    case ALL_ENEMIES:
    case RANDOM_ENEMY:
      return target.m_IsPlayer != caster.m_IsPlayer;
    case ADJACENT_ALLIES:
      return IsAdjacentOnStage(caster, target, stage);
    default:
      return false;
  }
}

bool IsVulnerable(const Raid::Character& character, Raid::Decimal resistance) {
  const bool weak = character.HasStatusEffect(Raid::StatusEffectType::ELEMENTAL_WEAKNESS);
  const bool fortified = character.HasStatusEffect(Raid::StatusEffectType::FORTIFY);
  // When exactly one effect is present it decides alone. A resistance of 1.5 thus counts as
  // vulnerable with both effects or neither, but not under fortification alone; a resistance of
  // exactly 1 does not count.
  if (weak != fortified) return weak;
  return resistance > Raid::Decimal(1);
}

bool IsVulnerableToSkill(const Raid::Simulator* simulator, const Raid::Skill& skill, const Raid::Character& character) {
  if (simulator == nullptr || !skill.m_SkillDefId) return false;
  Raid::Decimal resistance(1);
  try {
    // A lookup that throws ends in the neutral factor 1. As that is not above 1, only a weakness
    // without fortification can then make the character vulnerable.
    const SkillDef& definition = GameUtils::GameData().GetSkillById(*skill.m_SkillDefId);
    resistance = simulator->Database().GetElementResistances(definition.m_Element).GetResistance(character.m_Element);
  } catch (const std::exception&) {
    // An unknown skill or element takes the neutral factor.
    resistance = Raid::Decimal(1);
  }
  return IsVulnerable(character, resistance);
}

std::uint8_t GetByteIndexOfCharacter(const Raid::CharacterList& stage, const Raid::Character* character) {
  if (character == nullptr) return 255;
  // 255 is the answer for an absent character, so the scan ends at index 254. The cast therefore
  // cannot wrap, and a character further back is reported as absent.
  for (std::size_t i = 0; i < stage.size() && i < 255; ++i) {
    if (stage[i] != nullptr && stage[i]->m_Id == character->m_Id) return static_cast<std::uint8_t>(i);
  }
  return 255;
}

namespace {

bool CanStillAct(const Raid::CharacterPtr& character) {
  return character != nullptr && character->m_IsAlive && !character->HasStatusEffect(Raid::StatusEffectType::EXHAUST);
}

}  // namespace

int PendingCharacters(const Raid::CharacterList& controlled, std::size_t heroesWithChosenSkill) {
  const auto able = std::count_if(controlled.begin(), controlled.end(), CanStillAct);
  // Both counts are made signed before subtracting: one able hero against two with a chosen skill
  // gives -1, which callers can test as below 1, not a huge unsigned number.
  return static_cast<int>(able) - static_cast<int>(heroesWithChosenSkill);
}

Raid::CharacterPtr NextPendingCharacter(const Raid::CharacterList& controlled, std::size_t heroesWithChosenSkill,
                                        const std::vector<Raid::CharacterAction>& attempted,
                                        const std::function<bool(const Raid::Character&)>& isShown) {
  // The count alone can end the search: with two able heroes and two skills chosen nobody is
  // returned, even if `attempted` names neither of them.
  if (PendingCharacters(controlled, heroesWithChosenSkill) < 1) return nullptr;
  for (const Raid::CharacterPtr& character : controlled) {
    // An empty `isShown` counts every hero as shown. The null test inside CanStillAct has to run
    // before the character is dereferenced.
    if (!CanStillAct(character) || (isShown && !isShown(*character))) continue;
    const bool acts = std::any_of(attempted.begin(), attempted.end(), [&](const Raid::CharacterAction& action) {
      // An action without a caster matches no hero and so holds nobody back.
      return action.m_Caster != nullptr && action.m_Caster->m_Id == character->m_Id;
    });
    if (!acts) return character;
  }
  return nullptr;
}

}  // namespace fight
