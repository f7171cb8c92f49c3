// The computer's action choice: in the matches where the game drives the
// enemy team, each enemy plays one of its scripted movesets; elsewhere (a
// bot opponent, autoplay) each character plays out of its own hand by mana
// cost. Both end with the target prediction (enemy_ai_targets.cpp).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/moveset.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/small_list.h"

namespace Raid {

namespace {

// Most skills one side's choice holds in a round.
constexpr int32_t kMostSkillsPerRound = 4;
// Most actions of a side in easy mode.
constexpr std::size_t kMostEasyActions = 2;

// A side's casters of a round, as places in the list they come from: a
// board holds at most six characters.
using Casters = SmallList<const CharacterPtr*, 6>;

// The characters in a drawn order, one draw Next(0, count) each: the first
// draw picks among all of them, the next among those left, in their order.
// The pick moves to the front of what is left, and the others keep their
// order behind it.
Casters Shuffle(std::span<const CharacterPtr> characters, DeterministicRandom& random) {
  Casters shuffled;
  for (const CharacterPtr& character : characters) shuffled.push_back(&character);
  for (auto left = shuffled.begin(); left != shuffled.end(); ++left) {
    const int32_t index = random.Next(0, static_cast<int32_t>(shuffled.end() - left));
    std::rotate(left, left + index, left + index + 1);
  }
  return shuffled;
}

// The groups of a round's moveset choice, in their playing order.
enum class MovesetGroup : uint8_t { EARLY, LAST, OTHERS };

// The group of each action of a round's moveset choice. A side plays at
// most kMostSkillsPerRound skills in a round, so the list stays inline.
using MovesetGroups = SmallList<MovesetGroup, kMostSkillsPerRound>;

// Orders the actions by group, keeping the order within each: an insertion
// by rotation, as a round holds a handful of actions.
void GroupInOrder(std::vector<CharacterAction>& actions, MovesetGroups& groups) {
  for (std::size_t i = 1; i < actions.size(); ++i) {
    const MovesetGroup group = groups[i];
    std::size_t j = i;
    while (j > 0 && groups[j - 1] > group) --j;
    if (j == i) continue;
    std::rotate(actions.begin() + static_cast<std::ptrdiff_t>(j), actions.begin() + static_cast<std::ptrdiff_t>(i),
                actions.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    std::rotate(groups.begin() + j, groups.begin() + i, groups.begin() + i + 1);
  }
}

}  // namespace

void Simulator::ChooseEnemyMovesetActions(std::span<const CharacterPtr> enemies) {
  const Casters shuffled = Shuffle(enemies, *m_TolkRandom);
  int32_t mana = m_SimBoard->m_ManaPlayer2;
  int32_t skillsChosen = 0;
  // The round's actions as they are chosen, each with its group: the early
  // fillers, the last enemy's and the others', played in that order.
  std::vector<CharacterAction>& round = m_HandChoice;
  round.clear();
  round.reserve(static_cast<std::size_t>(kMostSkillsPerRound));
  MovesetGroups groups;
  for (std::size_t i = 0; i < shuffled.size(); ++i) {
    const CharacterPtr& enemy = *shuffled[i];
    const bool notLast = i + 1 < shuffled.size();
    Moveset* moveset = ChooseMoveset(*enemy, mana, skillsChosen, notLast);
    if (moveset == nullptr) continue;
    AddMovesetSnapshot(*enemy, *moveset);
    const MovesetGroup group = (moveset->m_Filler && moveset->m_GoesFirst) ? MovesetGroup::EARLY
                               : notLast                                   ? MovesetGroup::OTHERS
                                                                           : MovesetGroup::LAST;
    for (const std::string& skillId : moveset->m_SkillIds) {
      SkillPtr skill = enemy->GetSkill(skillId);
      if (skill == nullptr) {
        round.clear();
        throw std::invalid_argument("enemy " + enemy->m_Id + " has a moveset with skill " + skillId +
                                    " that it does not have");
      }
      mana -= skill->m_ManaCost;
      round.push_back(CharacterAction(false, std::move(skill), enemy, nullptr));
      groups.push_back(group);
      moveset->m_HasBeenUsed = true;
      moveset->m_CurrentCooldown = moveset->m_Cooldown + 1;
    }
    skillsChosen += static_cast<int32_t>(moveset->m_SkillIds.size());
  }

  if (round.empty()) return;
  GroupInOrder(round, groups);
  MoveInstantsFirst(round);
  AppendPredictedActionTargets(round, *m_TolkRandom, m_AllActions);
  round.clear();
}

void Simulator::ChooseHandActions(std::span<const CharacterPtr> characters, bool easy, bool forPlayer2) {
  const bool player1 = !forPlayer2;
  std::vector<CharacterAction>& actions = m_HandChoice;
  actions.clear();
  actions.reserve(std::max<std::size_t>(characters.size(), kMostSkillsPerRound));
  for (const CharacterPtr* character : Shuffle(characters, *m_TolkRandom)) {
    actions.emplace_back(player1, nullptr, *character, nullptr);
  }
  int32_t mana = forPlayer2 ? m_SimBoard->m_ManaPlayer2 : m_SimBoard->m_ManaPlayer1;
  bool instantsExcluded = false;
  const auto take = [&](const SkillPtr& skill) {
    mana -= skill->m_ManaCost;
    instantsExcluded = instantsExcluded || skill->m_Instant;
  };

  for (std::size_t i = 0; i < actions.size();) {
    const bool dearest = i + 1 == actions.size() && !easy;
    SkillPtr skill = actions[i].m_Caster->ChooseSkillFromHand(this, easy, m_TolkRandom.get(), mana, dearest,
                                                              instantsExcluded, nullptr);
    if (skill == nullptr) {
      actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    take(skill);
    actions[i].m_Skill = std::move(skill);
    ++i;
  }
  if (actions.empty()) return;

  // The last one may play more of its hand.
  const CharacterPtr caster = actions.back().m_Caster;
  std::vector<std::string>& exclusions = m_HandChoiceExclusions;
  exclusions.clear();
  exclusions.reserve(static_cast<std::size_t>(kMostSkillsPerRound));
  exclusions.push_back(actions.back().m_Skill->m_SkillDefId.value_or(std::string()));
  if (easy) {
    if (actions.size() > kMostEasyActions) actions.resize(kMostEasyActions);
  } else {
    while (mana >= 1 && static_cast<int32_t>(actions.size()) < kMostSkillsPerRound) {
      SkillPtr skill =
          caster->ChooseSkillFromHand(this, false, m_TolkRandom.get(), mana, true, instantsExcluded, &exclusions);
      if (skill == nullptr) break;
      exclusions.push_back(skill->m_SkillDefId.value_or(std::string()));
      take(skill);
      actions.emplace_back(player1, std::move(skill), caster, nullptr);
    }
  }
  MoveInstantsFirst(actions);
  AppendPredictedActionTargets(actions, *m_TolkRandom, m_AllActions);
  // The buffers stay; the characters and skills they held do not.
  actions.clear();
  exclusions.clear();
}

int32_t Simulator::GetEndlessFloor() const {
  const SimConfig& config = Config();
  if (!config.IsEndlessPvE()) return -1;
  if (!config.m_EndlessPVEConfig) throw std::invalid_argument("an endless match needs its endless configuration");
  return config.m_EndlessPVEConfig->GetFloor(m_SimBoard->m_CurrentStage);
}

Simulator::MovesetChoices Simulator::GetHighestCostMovesets(std::span<Moveset* const> movesets) {
  int32_t highest = 0;
  for (const Moveset* moveset : movesets) highest = std::max(highest, moveset->m_ManaCost);
  MovesetChoices dearest;
  for (Moveset* moveset : movesets) {
    if (moveset->m_ManaCost == highest) dearest.push_back(moveset);
  }
  return dearest;
}

Moveset* Simulator::ChooseMoveset(Character& enemy, int32_t manaAvailable, int32_t skillsChosen, bool notLast) {
  const MatchData& match = *m_MatchData;
  const SimConfig& config = Config();
  const bool raid = config.IsRaidPvE();
  const bool endless = config.IsEndlessPvE();
  const League league = match.m_Player1Info ? match.m_Player1Info->m_League : League::BRONZE;
  const Division division = match.m_Player1Info ? match.m_Player1Info->m_Division : Division::NONE;
  const int32_t floor = endless ? GetEndlessFloor() : -1;

  MovesetChoices fillers;
  MovesetChoices normal;
  for (Moveset& moveset : enemy.m_Movesets) {
    if (raid && (moveset.m_EndlessPVEExclusive || league < moveset.m_RequiredLeague ||
                 (league == moveset.m_RequiredLeague && moveset.m_RequiredDivision != Division::NONE &&
                  division > moveset.m_RequiredDivision))) {
      continue;
    }
    if (endless && (moveset.m_RaidExclusive || floor < moveset.m_MinimumFloor - 1)) continue;
    if (moveset.m_CurrentCooldown > 0 || (moveset.m_DisableAfterUse && moveset.m_HasBeenUsed) ||
        moveset.m_ManaCost > manaAvailable ||
        static_cast<int32_t>(moveset.m_SkillIds.size()) + skillsChosen > kMostSkillsPerRound) {
      continue;
    }
    (moveset.m_Filler ? fillers : normal).push_back(&moveset);
  }

  const MovesetChoices& candidates = (notLast || normal.empty()) ? fillers : normal;
  MovesetChoices priority;
  MovesetChoices others;
  for (Moveset* moveset : candidates) (moveset->m_Priority ? priority : others).push_back(moveset);

  const auto drawFrom = [this](const auto& movesets) {
    const int32_t pick = m_TolkRandom->Next(0, static_cast<int32_t>(movesets.size()));
    return movesets[static_cast<std::size_t>(pick)];
  };
  const auto dearestOf = [](const MovesetChoices& movesets) {
    return GetHighestCostMovesets({movesets.begin(), movesets.end()});
  };
  if (!priority.empty()) {
    if (priority.size() == 1) return priority.front();
    const MovesetChoices dearest = dearestOf(priority);
    return dearest.size() == 1 ? dearest.front() : drawFrom(dearest);
  }
  if (others.empty()) return nullptr;
  if (others.size() == 1) return others.front();
  if (notLast) return drawFrom(others);
  // The last enemy draws even when a single moveset has the highest cost.
  return drawFrom(dearestOf(others));
}

void Simulator::AddMovesetSnapshot(const Character& enemy, const Moveset& moveset) {
  if (!m_VisualizationRequestCallback) return;
  MovesetSnapshot snapshot;
  snapshot.m_EnemyDefId = enemy.m_DefId;
  snapshot.m_MovesetIndex = moveset.m_Index;
  m_MovesetSnapshots.push_back(std::move(snapshot));
}

std::vector<CharacterAction>& Simulator::MoveInstantsFirst(std::vector<CharacterAction>& actions) {
  // A stable partition in place: each instant moves up behind the instants
  // before it, and the others keep their order. A round holds a handful of
  // actions, so this beats std::stable_partition's scratch buffer.
  auto firstOther = actions.begin();
  for (auto action = actions.begin(); action != actions.end(); ++action) {
    if (!action->m_Skill || !action->m_Skill->m_Instant) continue;
    std::rotate(firstOther, action, action + 1);
    ++firstOther;
  }
  return actions;
}

}  // namespace Raid
