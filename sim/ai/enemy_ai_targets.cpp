// The computer's target choice: the chosen skills are resolved in order on
// copies of the stage characters, and each target is the weakest (or second
// weakest) character of a side as those copies see it.

#include <algorithm>
#include <optional>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/combat/skill_resolver.h"
#include "sim/combat/target_set.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/intro_sort.h"
#include "sim/values/small_list.h"

namespace Raid {

namespace {

// Whether a character is among those a search looks at.
bool Matches(const Character& candidate, bool enemiesOfCaster, bool includeCaster, bool includeDead,
             const Character& caster) {
  if ((candidate.m_IsPlayer != caster.m_IsPlayer) != enemiesOfCaster) return false;
  if (!includeCaster && candidate.m_Id == caster.m_Id) return false;
  return includeDead || candidate.m_IsAlive;
}

// One draw Next(0, 100) per prediction; below this enemy-targeting skills
// aim at the second weakest enemy.
constexpr int32_t kSecondWeakestBelow = 30;

// Who the computer aims a skill of this kind at: the weakest character of
// one side, the caster included or not. ChooseAITarget aims by it and
// ChoiceReadsHealth asks whether that search can depend on health, so the
// two always agree on the split.
struct WeakestSearch {
  bool m_Enemies = false;
  bool m_IncludeCaster = false;
};

// None for a kind that is not aimed at the weakest (ENEMY_IN_FRONT, or one
// without a chosen target).
std::optional<WeakestSearch> WeakestSearchOf(TargetType kind) {
  switch (kind) {
    case TargetType::ENEMY:
    case TargetType::SELF_AND_ENEMY:
    case TargetType::ADJACENT_ENEMIES:
      return WeakestSearch{true, false};
    case TargetType::ALLY:
      return WeakestSearch{false, true};
    case TargetType::SELF_AND_ALLY:
    case TargetType::OTHER_ALLY:
      return WeakestSearch{false, false};
    default:
      return std::nullopt;
  }
}

// Whether the target the computer chooses for a skill of this kind can
// depend on the characters' health and life, which casts change. A cast
// never changes who stands on the board, on which side, or their ids: the
// one in front depends on those alone, and so does a search among at most
// one candidate, dead or alive (it finds that one or nobody).
bool ChoiceReadsHealth(TargetType kind, const Character& caster, const CharacterList& characters) {
  const std::optional<WeakestSearch> search = WeakestSearchOf(kind);
  if (!search) return false;
  int32_t candidates = 0;
  for (const CharacterPtr& candidate : characters) {
    if (candidate != nullptr && Matches(*candidate, search->m_Enemies, search->m_IncludeCaster, true, caster) &&
        ++candidates > 1) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<CharacterAction> Simulator::PredictActionTargets(const std::vector<CharacterAction>& actions,
                                                             DeterministicRandom& generator) {
  std::vector<CharacterAction> result;
  result.reserve(actions.size());
  AppendPredictedActionTargets(actions, generator, result);
  return result;
}

void Simulator::AppendPredictedActionTargets(const std::vector<CharacterAction>& actions,
                                             DeterministicRandom& generator, std::vector<CharacterAction>& out) {
  const SimBoard& board = *m_SimBoard;
  SkillResolutionContext context(board.m_Player1, board.m_CurrentRound, board.m_ManaPlayer1, board.m_ManaPlayer2);
  // This prediction's actions are the list from `first` on.
  const std::size_t first = out.size();
  out.reserve(first + actions.size());
  // A round plays a handful of cards: their indexes stay inside the lists.
  SmallList<std::size_t, 8> untargetedAt;
  SmallList<std::size_t, 8> targetedAt;
  // The kind of target each aimed action chooses, by its place in targetedAt.
  SmallList<TargetType, 8> kinds;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const CharacterAction& action = actions[i];
    const TargetType kind = action.m_Skill->GetSelectableTargetType();
    if (kind == TargetType::UNDEFINED) {
      untargetedAt.push_back(i);
      out.push_back(action);
    } else {
      targetedAt.push_back(i);
      kinds.push_back(kind);
    }
  }

  // A cast on the copies only matters to the target choices after it that
  // read health: nothing else reads the copies, and the look-ahead leaves
  // no mark on live objects. The aimed choices up to the last that reads
  // health are the first `castsBefore`: the casts that need no target
  // (which come before every choice) and the aimed ones before that last
  // choice are resolved, none after it.
  std::size_t castsBefore = 0;
  for (std::size_t k = targetedAt.size(); k > 0 && castsBefore == 0; --k) {
    const CharacterAction& action = actions[targetedAt[k - 1]];
    const CharacterPtr caster = FindCharacterById(action.m_Caster.get(), m_StageCharacters);
    if (caster != nullptr && ChoiceReadsHealth(kinds[k - 1], *caster, m_StageCharacters)) {
      castsBefore = k;
    }
  }
  const bool casts = castsBefore > 0 && (!untargetedAt.empty() || castsBefore > 1);

  // The copies of the last prediction are refilled; one still held
  // elsewhere is replaced rather than changed under its holder. Without a
  // cast they would equal the live characters, which the target choice only
  // reads (in the same order): it then reads those.
  CharacterList& copies = m_LookAheadCharacters;
  if (casts) {
    copies.resize(m_StageCharacters.size());
    for (std::size_t i = 0; i < copies.size(); ++i) {
      if (copies[i] == nullptr || copies[i].use_count() != 1) copies[i] = std::make_shared<Character>();
      m_StageCharacters[i]->CopyForLookAheadInto(*copies[i]);
    }
  }

  // The passives the copies share with the live characters and the board
  // get back, however the look-ahead ends, the marks its casts set on them.
  struct RestoreMarks {
    const SharedPassiveMarks* m_Marks;
    ~RestoreMarks() {
      if (m_Marks != nullptr) m_Marks->Restore();
    }
  } restoreMarks{nullptr};
  if (casts) {
    m_LookAheadPassiveMarks.Take(m_StageCharacters, m_SimBoard.get());
    restoreMarks.m_Marks = &m_LookAheadPassiveMarks;
  }

  // Resolves the skill as its caster's copy would, without a simulator.
  const auto resolveOnCopies = [&](const CharacterAction& action, const CharacterPtr& casterCopy,
                                   const CharacterPtr& target) {
    if (casterCopy == nullptr || action.m_Skill == nullptr) return;
    // A card without a condition leaves the cast with nothing of its own
    // changed: its per-cast counters are emptied when the cast starts and
    // again when it ends (as they are between casts), and resolution reads
    // neither its drawable flag nor the passive data a copy drops. It is
    // cast as it is. A conditional card's latch and amounts can change, and
    // a passive's counters stay: those act on a copy, the one of the last
    // such cast, refilled.
    const Skill& card = *action.m_Skill;
    const bool castAsItIs = !card.m_IsPassive && !card.IsConditional();
    if (!castAsItIs) card.CopyInto(m_LookAheadSkill);
    SkillResolver(SkillCastArgs(castAsItIs ? action.m_Skill : m_LookAheadSkill, casterCopy, target, &copies,
                                m_SimBoard.get(), &context, nullptr))
        .Resolve();
  };

  if (casts) {
    for (std::size_t index : untargetedAt) {
      const CharacterAction& action = actions[index];
      context.m_SelectedTargetLocked = true;
      resolveOnCopies(action, FindCharacterById(action.m_Caster.get(), copies), nullptr);
    }
  }

  const CharacterList& seen = casts ? copies : m_StageCharacters;
  const bool secondWeakest = generator.Next(0, 100) < kSecondWeakestBelow;
  for (std::size_t k = 0; k < targetedAt.size(); ++k) {
    const std::size_t index = targetedAt[k];
    const CharacterAction& action = actions[index];
    const CharacterPtr seenCaster = FindCharacterById(action.m_Caster.get(), seen);
    CharacterPtr target = seenCaster == nullptr ? nullptr : ChooseAITarget(kinds[k], seenCaster, seen, secondWeakest);
    if (k + 1 < castsBefore) resolveOnCopies(action, seenCaster, target);
    CharacterAction targeted = action;
    targeted.m_Target = std::move(target);
    const std::size_t at = first + std::min(index, out.size() - first);
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), std::move(targeted));
  }

  // Back from the copies to the live characters, in place: each action
  // keeps its side, skill and caster and gets the live target and no order.
  for (std::size_t i = first; i < out.size(); ++i) {
    CharacterAction& action = out[i];
    action.m_Target = FindCharacterById(action.m_Target.get(), m_StageCharacters);
    action.m_Order = 0;
  }
}

CharacterPtr Simulator::ChooseAITarget(TargetType kind, const CharacterPtr& caster, const CharacterList& characters,
                                       bool secondWeakest) {
  if (kind == TargetType::ENEMY_IN_FRONT) return SkillResolver::GetEnemyInFront(*caster, characters);
  const std::optional<WeakestSearch> search = WeakestSearchOf(kind);
  if (!search) return nullptr;
  const bool enemies = search->m_Enemies;
  const bool includeCaster = search->m_IncludeCaster;
  // Only a skill aimed at an enemy may take the second weakest.
  CharacterPtr target = enemies && secondWeakest
                            ? FindSecondLowestHealthCharacter(enemies, includeCaster, false, *caster, characters)
                            : FindLowestHealthCharacter(enemies, includeCaster, false, *caster, characters);
  return target ? target : FindLowestHealthCharacter(enemies, includeCaster, true, *caster, characters);
}

CharacterPtr Simulator::FindLowestHealthCharacter(bool enemiesOfCaster, bool includeCaster, bool includeDead,
                                                  const Character& caster, const CharacterList& characters) {
  // Held by its place in the list until the search ends.
  const CharacterPtr* lowest = nullptr;
  for (const CharacterPtr& candidate : characters) {
    if (candidate == nullptr || !Matches(*candidate, enemiesOfCaster, includeCaster, includeDead, caster)) continue;
    if (lowest == nullptr || candidate->m_CurHP < (*lowest)->m_CurHP) lowest = &candidate;
  }
  return lowest != nullptr ? *lowest : nullptr;
}

CharacterPtr Simulator::FindSecondLowestHealthCharacter(bool enemiesOfCaster, bool includeCaster, bool includeDead,
                                                        const Character& caster, const CharacterList& characters) {
  TargetSet matching;
  for (const CharacterPtr& candidate : characters) {
    if (candidate != nullptr && Matches(*candidate, enemiesOfCaster, includeCaster, includeDead, caster)) {
      matching.push_back(candidate);
    }
  }
  if (matching.empty()) return nullptr;
  IntroSort(std::span<CharacterPtr>(matching.begin(), matching.size()),
            [](const CharacterPtr& a, const CharacterPtr& b) {
              return a->m_CurHP < b->m_CurHP ? -1 : (a->m_CurHP > b->m_CurHP ? 1 : 0);
            });
  return matching.size() == 1 ? matching[0] : matching[1];
}

CharacterPtr Simulator::FindCharacterById(const Character* character, const CharacterList& characters) {
  if (character == nullptr) return nullptr;
  for (const CharacterPtr& candidate : characters) {
    // The same object has the same id: most searches end on the pointer
    // without comparing ids.
    if (candidate != nullptr && (candidate.get() == character || candidate->m_Id == character->m_Id)) {
      return candidate;
    }
  }
  return nullptr;
}

}  // namespace Raid
