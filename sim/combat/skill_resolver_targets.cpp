// Target choice of a cast: the focus that protects a chosen target, the
// redirection of a single target by TAUNT, INVISIBILITY and DIZZY, the target
// set of each target kind with its tie-breaks and random picks, the
// TARGETED_BY_SKILL passives of the characters reached, and the two board
// queries (the enemy in front, the neighbours).

#include <algorithm>

#include "sim/combat/character.h"
#include "sim/combat/combat_lookups.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/combat/skill_resolver.h"
#include "sim/combat/skill_resolver_inline.h"
#include "sim/match/simulator.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/small_list.h"

namespace Raid {

namespace {

// Asks `test` of the same-side neighbours of every board place holding the
// character (by id), in board order, until one passes.
template <class Test>
bool AnyAdjacentAlly(const Character& character, const CharacterList& characters, Test&& test) {
  // An empty place next to the character fails here, so it ends the adjacency on that side: the
  // search does not jump over a gap to the next ally.
  const auto sameSide = [&character](const CharacterPtr& c) { return c && c->m_IsPlayer == character.m_IsPlayer; };
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // The same object has the same id: most places end on the pointer.
    if (!characters[i] || (characters[i].get() != &character && characters[i]->m_Id != character.m_Id)) {
      continue;
    }
    // The left neighbour is asked before the right one, and callers that collect keep that order.
    // On a board [a, b, c] of one side, b yields a and then c, while the bounds checks leave a
    // with b alone.
    if (i > 0 && sameSide(characters[i - 1]) && test(characters[i - 1])) return true;
    if (i + 1 < characters.size() && sameSide(characters[i + 1]) && test(characters[i + 1])) return true;
  }
  return false;
}

// These are exactly the kinds for which GetTargetSet reads the chosen target; the others work from
// the caster or the whole board, so moving the target would change nothing for them. A new kind
// that reads the target belongs in this list too, or TAUNT will not affect it.
bool Redirectable(TargetType kind) {
  switch (kind) {
    case TargetType::ENEMY:
    case TargetType::SELF_AND_ENEMY:
    case TargetType::ALLY:
    case TargetType::SELF_AND_ALLY:
    case TargetType::ADJACENT_ENEMIES:
    case TargetType::OTHER_ALLY:
    case TargetType::ENEMY_IN_FRONT:
      return true;
    default:
      return false;
  }
}

// Drops empty and dead entries and keeps the order of the rest. GetAdjacentAllies also returns the
// fallen, so its results pass through here before they become targets.
TargetSet Living(const TargetSet& characters) {
  TargetSet living;
  for (const CharacterPtr& c : characters) {
    if (c && c->m_IsAlive) living.push_back(c);
  }
  return living;
}

}  // namespace

// Runs one phase in a fixed order: the skill's condition may switch on consistency or focus, then
// the chosen target is redirected, then the set is built from it, and last the passives of those
// reached are fired. The caller owns the lock and the picks and hands them in again for later
// phases, which is how one phase's choice carries over to the next.
TargetSet SkillResolver::GetPhaseTargets(TargetType kind, bool& targetLock, bool focus, RandomPicks& picks,
                                         SkillPhase phase) {
  bool consistent = m_Skill->m_KeepRandomConsistent;
  if (ConditionModifierIs(ConditionModifier::IMPROVES_SKILL)) {
    const CombatAttribute attribute = m_Skill->m_SkillCondition->m_ModifierCombatAttributes;
    // The condition is evaluated only if it could still change the flag; a skill that already is
    // consistent or focused skips the check.
    if (attribute == CombatAttribute::CONSISTENT_RANDOM && !consistent) {
      consistent = IsConditionMetAtPhase(phase, nullptr, true, false, false, false);
    } else if (attribute == CombatAttribute::FOCUS && !focus) {
      focus = IsConditionMetAtPhase(phase, nullptr, true, false, false, false);
    }
  }
  // m_Target is passed by reference, so a redirection replaces the target of the resolver itself
  // and later phases start from the new one. This must come before GetTargetSet, which takes the
  // target as it finds it.
  RedirectPhaseTarget(kind, m_Target, targetLock, focus);
  TargetSet targets = GetTargetSet(kind, m_Target, picks, consistent);
  // A passive still gets its targets but does not count as targeting anyone, so one passive cannot
  // set off TARGETED_BY_SKILL passives of others from here.
  if (m_Skill->m_IsPassive) return targets;
  const bool damagePhase = phase == SkillPhase::DAMAGE_1 || phase == SkillPhase::DAMAGE_2;
  for (const CharacterPtr& character : targets) {
    // Fires for opponents in a damage phase and for allies in any other phase. With a set of
    // everybody, a damage phase fires the enemies' passives and a heal phase those of the caster's
    // side.
    if (damagePhase != IsAlly(*character)) {
      FirePassives(*character, PassiveTrigger::TARGETED_BY_SKILL, phase);
    }
  }
  return targets;
}

void SkillResolver::RedirectPhaseTarget(TargetType kind, CharacterPtr& target, bool& targetLock, bool focus) {
  // A DURING_PLAY_SKILL passive can grant focus for the cast. It is asked only while the target is
  // still open, and the cast arguments are built only if such a passive exists.
  if (!targetLock && !focus &&
      Combat::HasPassiveWithTrigger(*m_Caster, m_SimBoard, PassiveTrigger::DURING_PLAY_SKILL)) {
    SkillCastArgs args = CreateCastArgs(target);
    focus = m_Caster->HasTriggeringPassiveEffect(PassiveTrigger::DURING_PLAY_SKILL, SkillPhase::UNDEFINED, args,
                                                 PassiveEffect::FOCUS);
  }
  // RedirectTarget dereferences the target at once, so a cast without one must stop here.
  if (Redirectable(kind) && target) {
    // The last argument lets the caster itself be a candidate, which holds for ALLY alone; with
    // SELF_AND_ALLY or OTHER_ALLY a redirection cannot land on the caster.
    const RetargetValidation result = RedirectTarget(target, targetLock, focus, kind == TargetType::ALLY);
    // The first result other than UNCHANGED stays in the simulator; later phases do not overwrite
    // it.
    if (m_Simulator != nullptr && m_Simulator->m_RetargetValidation == RetargetValidation::UNCHANGED) {
      m_Simulator->m_RetargetValidation = result;
    }
  }
}

// Sorts the living members of the target's side by visibility and TAUNT and moves `target` to one
// of them. The target must not be null on entry. UNCHANGED is returned both when nothing applied
// and when a draw landed on the original target again.
RetargetValidation SkillResolver::RedirectTarget(CharacterPtr& target, bool& targetLock, bool focus, bool targetsAlly) {
  if (targetLock) return RetargetValidation::UNCHANGED;
  // Focus is settled before TAUNT, INVISIBILITY and DIZZY are looked at, and it closes the lock,
  // so the chosen target also holds for later phases that come without focus.
  if (m_Caster->HasStatusEffect(StatusEffectType::FOCUS) || focus) {
    targetLock = true;
    return RetargetValidation::UNCHANGED;
  }
  const CharacterPtr original = target;
  const bool originalIsEnemy = original->m_IsPlayer != m_Caster->m_IsPlayer;
  // Who of the original's side could take the cast instead, and of them
  // who is hidden (an invisible enemy) or taunting (a visible enemy with
  // TAUNT).
  const auto eligible = [&](const CharacterPtr& c) {
    // The original target is a candidate as well, so a dizzy caster may still hit the one it aimed
    // at.
    return c && c->m_IsAlive && c->m_IsPlayer == original->m_IsPlayer && (c != m_Caster || targetsAlly);
  };
  const auto hiddenOne = [&](const Character& c) {
    return originalIsEnemy && c.HasStatusEffect(StatusEffectType::INVISIBILITY);
  };
  // TAUNT is asked first: most characters have none, and then whether
  // they are hidden does not matter.
  const auto taunting = [&](const Character& c) {
    return originalIsEnemy && c.HasStatusEffect(StatusEffectType::TAUNT) && !hiddenOne(c);
  };
  const bool dizzy = m_Caster->HasStatusEffect(StatusEffectType::DIZZY);
  const bool stealth = originalIsEnemy && original->HasStatusEffect(StatusEffectType::INVISIBILITY);
  RetargetValidation result = RetargetValidation::UNCHANGED;
  // Dizziness acts on casts at either side, while stealth needs an enemy target. Both lead to the
  // same grouping and differ in the reported reason.
  if (dizzy || stealth) {
    using Group = SmallList<CharacterPtr, 8>;
    Group hidden;
    Group plain;
    Group taunters;
    for (const CharacterPtr& c : Board()) {
      if (!eligible(c)) continue;
      // Hidden is tested first, so an invisible character with TAUNT counts as hidden and does not
      // draw the cast.
      if (hiddenOne(*c)) {
        hidden.push_back(c);
      } else if (taunting(*c)) {
        taunters.push_back(c);
      } else {
        plain.push_back(c);
      }
    }
    // A single taunter decides the target alone, so the reason is TAUNT even for a dizzy caster;
    // with two or more, a dizzy caster's draw is reported as DIZZY. Without taunters stealth takes
    // precedence over dizziness.
    if (!taunters.empty()) {
      result = dizzy && taunters.size() > 1 ? RetargetValidation::DIZZY : RetargetValidation::TAUNT;
    } else {
      result = stealth ? RetargetValidation::STEALTH : RetargetValidation::DIZZY;
    }
    // Taunters come first, then visible characters, and hidden ones only if nobody else is left.
    // With the target invisible and two plain enemies beside it, the pool is those two and the
    // target drops out.
    const Group& pool = !taunters.empty() ? taunters : (!plain.empty() ? plain : hidden);
    // A random number is drawn only for a real choice. Drawing for a pool of one would shift every
    // later result of the same generator.
    if (pool.size() >= 2) {
      DeterministicRandom* generator = Generator();
      // Without a generator the choice cannot be made and the cast loses its target. The lock
      // stays open on this path, but RedirectPhaseTarget skips a null target in the phases that
      // follow.
      if (generator == nullptr) {
        target = nullptr;
        return result;
      }
      target = pool[static_cast<std::size_t>(generator->Next(0, static_cast<int32_t>(pool.size())))];
    } else if (pool.size() == 1) {
      target = pool.front();
    }
  } else if (originalIsEnemy && !original->HasStatusEffect(StatusEffectType::TAUNT)) {
    // Without dizziness or stealth only the first taunter matters: the
    // board is searched for it without gathering the groups.
    const CharacterList& board = Board();
    const auto first =
        std::find_if(board.begin(), board.end(), [&](const CharacterPtr& c) { return eligible(c) && taunting(*c); });
    if (first != board.end()) {
      target = *first;
      result = RetargetValidation::TAUNT;
    }
  }
  // The lock closes even if the target did not move, so a TAUNT gained between two phases cannot
  // split the cast.
  targetLock = true;
  if (target == original || target->m_Id == original->m_Id) return RetargetValidation::UNCHANGED;
  if (m_Simulator == nullptr) return result;
  switch (result) {
    case RetargetValidation::TAUNT:
      m_Simulator->TrackForCharacter(target->GetStatusEffectId(StatusEffectType::TAUNT), target.get());
      break;
    case RetargetValidation::DIZZY:
      m_Simulator->TrackForCharacterId(target->GetStatusEffectId(StatusEffectType::INVISIBILITY), original->m_Id);
      break;
    case RetargetValidation::STEALTH:
      m_Simulator->TrackForCharacterId(target->GetStatusEffectId(StatusEffectType::TAUNT), original->m_Id);
      break;
    default:
      break;
  }
  return result;
}

// Builds the set for one kind without redirecting anything. Board-wide kinds come in board order.
// Kinds that take the target trust its side, and some also its life, so the caller has to hand in
// a fitting one.
TargetSet SkillResolver::GetTargetSet(TargetType kind, const CharacterPtr& target, RandomPicks& picks,
                                      bool consistent) {
  const CharacterList& board = Board();
  TargetSet result;
  const auto living = [&](auto&& keep) {
    for (const CharacterPtr& c : board) {
      if (c && c->m_IsAlive && keep(*c)) result.push_back(c);
    }
  };
  switch (kind) {
    case TargetType::SELF:
      if (m_Caster->m_IsAlive) result.push_back(m_Caster);
      break;
    case TargetType::ENEMY:
    case TargetType::ENEMY_IN_FRONT:
      if (target) result.push_back(target);
      break;
    case TargetType::SELF_AND_ENEMY:
    case TargetType::SELF_AND_ALLY:
      // The caster goes in unchecked and the target is not compared with it, so a caster who is
      // its own target appears twice.
      result.push_back(m_Caster);
      if (target) result.push_back(target);
      break;
    case TargetType::ALL_ALLIES:
      living([this](const Character& c) { return IsAlly(c); });
      break;
    case TargetType::ALL_ENEMIES:
      living([this](const Character& c) { return !IsAlly(c); });
      break;
    case TargetType::ALLY:
      if (target && target->m_IsAlive) result.push_back(target);
      break;
    case TargetType::ALL:
      living([](const Character&) { return true; });
      break;
    case TargetType::RANDOM_ALLY: {
      // An earlier pick is returned before anything is drawn or filtered, so all consistent phases
      // share one ally and use one random number at most.
      if (consistent && picks.m_Ally) {
        result.push_back(picks.m_Ally);
        break;
      }
      living([this](const Character& c) { return IsAlly(c); });
      DeterministicRandom* generator = Generator();
      CharacterPtr pick;
      // `result` serves as the candidate list here and is cleared afterwards. A lone ally is taken
      // without a draw, yet this branch still requires a generator, unlike the enemy case below.
      if (generator != nullptr && !result.empty()) {
        pick = result.size() >= 2
                   ? result[static_cast<std::size_t>(generator->Next(0, static_cast<int32_t>(result.size())))]
                   : result.front();
      }
      result.clear();
      if (pick) result.push_back(pick);
      if (consistent && pick) picks.m_Ally = pick;
      break;
    }
    case TargetType::RANDOM_ENEMY: {
      if (consistent && picks.m_Enemy) {
        result.push_back(picks.m_Enemy);
        break;
      }
      TargetSet candidates;
      for (const CharacterPtr& c : board) {
        if (c && c->m_IsAlive && !IsAlly(*c) && !c->HasStatusEffect(StatusEffectType::INVISIBILITY)) {
          candidates.push_back(c);
        }
      }
      TargetSet taunting;
      for (const CharacterPtr& c : candidates) {
        if (c->HasStatusEffect(StatusEffectType::TAUNT)) taunting.push_back(c);
      }
      // Taunters replace the whole candidate list. With A taunting, B plain and C invisible and
      // taunting, C is filtered out first, then A remains alone and is picked without a draw. If
      // every enemy is invisible, the set stays empty.
      if (!taunting.empty()) candidates = std::move(taunting);
      CharacterPtr pick;
      if (candidates.size() == 1) {
        pick = candidates.front();
      } else if (candidates.size() >= 2) {
        if (DeterministicRandom* generator = Generator()) {
          pick = candidates[static_cast<std::size_t>(generator->Next(0, static_cast<int32_t>(candidates.size())))];
        }
      }
      if (pick) result.push_back(pick);
      if (consistent && pick) picks.m_Enemy = pick;
      break;
    }
    case TargetType::ADJACENT_ALLIES:
      result = Living(GetAdjacentAllies(*m_Caster, board));
      break;
    case TargetType::ADJACENT_ENEMIES:
      if (target) result = Living(GetAdjacentAllies(*target, board));
      break;
    case TargetType::OTHER_ALLY:
      if (target && target->m_IsAlive && target->m_Id != m_Caster->m_Id) result.push_back(target);
      break;
    case TargetType::LOWEST_HEALTH_ALLY: {
      CharacterPtr best;
      for (const CharacterPtr& c : board) {
        if (!c || !c->m_IsAlive || !IsAlly(*c)) continue;
        // On equal current health the larger maximum wins, as that ally has lost more: 100 of 500
        // is chosen before 100 of 300. On a full tie the first on the board stays.
        if (!best || c->m_CurHP < best->m_CurHP || (c->m_CurHP == best->m_CurHP && c->m_Health > best->m_Health)) {
          best = c;
        }
      }
      if (best) result.push_back(best);
      break;
    }
    case TargetType::LOWEST_HEALTH_ENEMY:
    case TargetType::HIGHEST_HEALTH_ENEMY: {
      const bool lowest = kind == TargetType::LOWEST_HEALTH_ENEMY;
      // Focus lifts both the INVISIBILITY filter and the TAUNT preference below. It is read from
      // the skill's flag and the caster's effect; focus granted by a condition in GetPhaseTargets
      // does not arrive here.
      const bool focus = m_Skill->m_HasFocus || m_Caster->HasStatusEffect(StatusEffectType::FOCUS);
      CharacterPtr best;
      for (const CharacterPtr& c : board) {
        if (!c || !c->m_IsAlive || IsAlly(*c)) continue;
        if (!focus && c->HasStatusEffect(StatusEffectType::INVISIBILITY)) continue;
        if (!best) {
          best = c;
          continue;
        }
        if (!focus) {
          const bool taunts = c->HasStatusEffect(StatusEffectType::TAUNT);
          const bool bestTaunts = best->HasStatusEffect(StatusEffectType::TAUNT);
          // If exactly one of the two taunts, it wins whatever its health; health is compared only
          // between two taunters or two who do not taunt.
          if (taunts != bestTaunts) {
            if (taunts) best = c;
            continue;
          }
        }
        // The tie-break follows the direction of the search: for the lowest, 100 of 100 beats 100
        // of 300, the reverse of the ally rule, and for the highest the larger maximum wins.
        const bool better =
            lowest ? (c->m_CurHP < best->m_CurHP || (c->m_CurHP == best->m_CurHP && c->m_Health < best->m_Health))
                   : (c->m_CurHP > best->m_CurHP || (c->m_CurHP == best->m_CurHP && c->m_Health > best->m_Health));
        if (better) best = c;
      }
      if (best) result.push_back(best);
      break;
    }
    case TargetType::ALL_OTHERS:
      living([this](const Character& c) { return c.m_Id != m_Caster->m_Id; });
      break;
    default:
      break;
  }
  return result;
}

// Resolves a kind against a given list, whose first entry stands in for the chosen target. It is
// stricter than GetTargetSet, as single targets must be alive and on the fitting side, and it
// applies neither redirection nor remembered picks.
TargetSet SkillResolver::GetTargetsRelativeTo(TargetType kind, std::span<const CharacterPtr> list) {
  const CharacterPtr anchor = list.empty() ? nullptr : list.front();
  const bool anchorAlive = anchor && anchor->m_IsAlive;
  TargetSet result;
  const auto addCaster = [&] {
    if (m_Caster->m_IsAlive) result.push_back(m_Caster);
  };
  switch (kind) {
    case TargetType::UNDEFINED:
      for (const CharacterPtr& c : list) {
        if (c && c->m_IsAlive) result.push_back(c);
      }
      break;
    case TargetType::SELF:
      addCaster();
      break;
    case TargetType::ENEMY:
    case TargetType::ENEMY_IN_FRONT:
      if (anchorAlive && !IsAlly(*anchor)) result.push_back(anchor);
      break;
    case TargetType::SELF_AND_ENEMY:
      addCaster();
      if (anchorAlive && !IsAlly(*anchor)) result.push_back(anchor);
      break;
    case TargetType::ALL_ALLIES:
    case TargetType::ALL_ENEMIES:
    case TargetType::ALL:
    case TargetType::ALL_OTHERS: {
      // These four kinds read neither the picks nor the anchor, so an empty throwaway is enough.
      RandomPicks none;
      result = GetTargetSet(kind, anchor, none, false);
      break;
    }
    case TargetType::ALLY:
      if (anchorAlive && IsAlly(*anchor)) result.push_back(anchor);
      break;
    case TargetType::SELF_AND_ALLY:
      addCaster();
      // Comparing ids keeps the caster from being listed twice if it is the anchor itself.
      if (anchorAlive && IsAlly(*anchor) && anchor->m_Id != m_Caster->m_Id) result.push_back(anchor);
      break;
    case TargetType::OTHER_ALLY:
      if (anchorAlive && IsAlly(*anchor) && anchor->m_Id != m_Caster->m_Id) result.push_back(anchor);
      break;
    case TargetType::RANDOM_ALLY:
    case TargetType::RANDOM_ENEMY: {
      const bool allies = kind == TargetType::RANDOM_ALLY;
      TargetSet side;
      // The draw covers the whole living side; TAUNT and INVISIBILITY do not matter here.
      for (const CharacterPtr& c : Board()) {
        if (c && c->m_IsAlive && IsAlly(*c) == allies) side.push_back(c);
      }
      if (side.size() == 1) {
        result.push_back(side.front());
      } else if (side.size() > 1) {
        if (DeterministicRandom* generator = Generator()) {
          result.push_back(side[static_cast<std::size_t>(generator->Next(0, static_cast<int32_t>(side.size())))]);
        }
      }
      break;
    }
    case TargetType::ADJACENT_ALLIES:
      result = Living(GetAdjacentAllies(*m_Caster, Board()));
      break;
    case TargetType::ADJACENT_ENEMIES:
      // Asks for the anchor but not for its life: the neighbours of a character that has just
      // fallen are still found.
      if (anchor) result = Living(GetAdjacentAllies(*anchor, Board()));
      break;
    default:
      break;
  }
  return result;
}

// Pairs places by the size of the two sides. The fallen count too, so deaths do not shift who
// faces whom while they stay on the board.
CharacterPtr SkillResolver::GetEnemyInFront(const Character& character, const CharacterList& characters) {
  TargetSet same;
  TargetSet others;
  int32_t position = -1;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const CharacterPtr& c = characters[i];
    if (!c) continue;
    (c->m_IsPlayer == character.m_IsPlayer ? same : others).push_back(c);
    // The remainder maps a side that starts at board index 3 back to places 0 to 2, so index 4 is
    // the middle place.
    if (c->m_Id == character.m_Id) position = static_cast<int32_t>(i % 3);
  }
  switch (others.size()) {
    case 1:
      return others[0];
    case 2:
      // Against two, the outer places face one each and the middle place faces nobody.
      if (position == 0) return others[0];
      if (position == 2) return others[1];
      return nullptr;
    case 3:
      // Two against three face the outer enemies, leaving the middle one free; a lone character
      // faces the middle.
      if (same.size() == 2) return position == 0 ? others[0] : others[2];
      if (same.size() == 1) return others[1];
      // A character that is not on the board faces nobody.
      return position >= 0 ? others[static_cast<std::size_t>(position)] : nullptr;
    default:
      return nullptr;
  }
}

TargetSet SkillResolver::GetAdjacentAllies(const Character& character, const CharacterList& characters) {
  TargetSet adjacent;
  // The test answers false each time, which keeps the search going until every neighbour is
  // collected, dead ones included.
  AnyAdjacentAlly(character, characters, [&adjacent](const CharacterPtr& ally) {
    adjacent.push_back(ally);
    return false;
  });
  return adjacent;
}

bool SkillResolver::HasLivingAdjacentAllyWith(const Character& character, const CharacterList& characters,
                                              StatusEffectType kind) {
  // Every hit asks, mostly about a kind that nobody of the side holds: the
  // character's places, found by comparing ids, are looked for only when
  // some living character of its side holds one.
  const bool held = std::any_of(characters.begin(), characters.end(), [&](const CharacterPtr& c) {
    return c && c->m_IsPlayer == character.m_IsPlayer && c->m_IsAlive && c->HasStatusEffect(kind);
  });
  if (!held) return false;
  return AnyAdjacentAlly(character, characters,
                         [kind](const CharacterPtr& ally) { return ally->m_IsAlive && ally->HasStatusEffect(kind); });
}

}  // namespace Raid
