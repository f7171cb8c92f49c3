// The playing order of a round's actions: instants first, the two sides
// taking turns, then the other skills, again taking turns and numbered by
// their place; non-instant actions of frozen casters wait for the end of
// the round.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/values/intro_sort.h"
#include "sim/values/small_list.h"

namespace Raid {

namespace {

bool IsInstant(const CharacterAction& action) { return action.m_Skill && action.m_Skill->m_Instant; }

bool IsFrozen(const CharacterAction& action) {
  return action.m_Caster && action.m_Caster->HasStatusEffect(StatusEffectType::FREEZE);
}

bool OnSide(const CharacterAction& action, bool side) { return action.m_Caster && action.m_Caster->m_IsPlayer == side; }

// A round's actions fit inline; a longer list moves to the heap.
using WaitingFlags = SmallList<uint8_t, 16>;

// Moves the actions waiting in `from` (those whose flag is set, `count` of
// them) to `to` alternately, the side with priority first; a pass that
// finds nothing for its side still hands over. Each pass takes the first
// waiting action of its side, in the list's order.
void TakeTurns(std::vector<CharacterAction>& from, WaitingFlags& waiting, std::size_t count,
               std::vector<CharacterAction>& to, bool side, bool number) {
  int32_t order = 1;
  while (count > 0) {
    for (std::size_t i = 0; i < from.size(); ++i) {
      if (waiting[i] == 0 || !OnSide(from[i], side)) continue;
      waiting[i] = 0;
      --count;
      CharacterAction action = std::move(from[i]);
      if (number) action.m_Order = order++;
      to.push_back(std::move(action));
      break;
    }
    side = !side;
  }
}

}  // namespace

int32_t Simulator::CompareActionsByOrder(const CharacterAction& a, const CharacterAction& b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a.m_Order) - static_cast<uint32_t>(b.m_Order));
}

int32_t Simulator::CompareCharactersByHealth(const CharacterPtr& a, const CharacterPtr& b) {
  return a->m_CurHP < b->m_CurHP ? -1 : (a->m_CurHP > b->m_CurHP ? 1 : 0);
}

bool Simulator::PlayerHasPriority() const {
  const SimBoard& board = *m_SimBoard;
  const bool oddRound = board.m_CurrentRound % 2 != 0;
  return (oddRound ? board.m_Player1 : !board.m_Player1) != board.m_Player1GoesSecond;
}

void Simulator::OrderRoundActions(std::vector<CharacterAction>& actions, std::vector<CharacterAction>& result) const {
  result.clear();
  result.reserve(actions.size());
  // The instants, then the others, each taken out of the list in place. A
  // side whose caster is missing never matches either side; the alternate
  // passes would not end, so such an action cannot be ordered and waits in
  // neither group.
  WaitingFlags waiting;
  for (const bool instants : {true, false}) {
    waiting.clear();
    std::size_t count = 0;
    for (const CharacterAction& action : actions) {
      const bool inGroup = action.m_Caster && IsInstant(action) == instants;
      waiting.push_back(static_cast<uint8_t>(inGroup));
      if (inGroup) ++count;
    }
    TakeTurns(actions, waiting, count, result, PlayerHasPriority(), !instants);
  }
  actions.clear();
  DeferFrozenActions(result);
}

void Simulator::DeferFrozenActions(std::vector<CharacterAction>& actions) {
  std::vector<CharacterAction> deferred;
  std::size_t i = 0;
  while (i < actions.size()) {
    CharacterAction& action = actions[i];
    if (IsInstant(action) && i + 1 < actions.size() && IsInstant(actions[i + 1])) {
      if (IsFrozen(action) && !IsFrozen(actions[i + 1])) std::swap(actions[i], actions[i + 1]);
      ++i;
    } else if (IsInstant(action) || !IsFrozen(action)) {
      ++i;
    } else {
      InsertActionByOrder(deferred, std::move(action));
      actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (CharacterAction& action : deferred) actions.push_back(std::move(action));
}

void Simulator::InsertActionByOrder(std::vector<CharacterAction>& actions, CharacterAction action) {
  auto it = actions.begin();
  while (it != actions.end() && it->m_Order <= action.m_Order) ++it;
  actions.insert(it, std::move(action));
}

void Simulator::ReorderQueuedActions() {
  if (!m_CharacterActions) return;
  IntroSort(std::span<CharacterAction>(*m_CharacterActions), CompareActionsByOrder);
  DeferFrozenActions(*m_CharacterActions);
}

}  // namespace Raid
