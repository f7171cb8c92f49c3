// Whether a skill may be cast, and which characters are valid chosen
// targets: the same rules decide the simulator's checks, the cards the
// client lets the player drag onto characters, the prediction mode's and the
// enemy's choices.

#include <algorithm>
#include <optional>

#include "sim/combat/card_playability.h"
#include "sim/combat/character.h"
#include "sim/combat/combat_lookups.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/combat/skill_resolver.h"
#include "sim/match/simulator.h"

namespace Raid {

namespace {

bool TargetsAnEnemy(TargetType kind) {
  return kind == TargetType::ENEMY || kind == TargetType::SELF_AND_ENEMY || kind == TargetType::ENEMY_IN_FRONT;
}

// Whether some living character of the other side than the caster carries
// the kind (or, with `without`, lacks it).
bool SomeOpponent(const CharacterList& board, const Character& caster, StatusEffectType kind, bool without) {
  return std::any_of(board.begin(), board.end(), [&](const CharacterPtr& c) {
    return c && c->m_IsAlive && c->m_IsPlayer != caster.m_IsPlayer && c->HasStatusEffect(kind) != without;
  });
}

}  // namespace

SkillToPlayValidation Skill::GetCastValidity(bool isPassive, bool skillHasFocus, const Character* caster,
                                             const Character* target, const CharacterList& board,
                                             Simulator* /*simulator*/) const {
  if (!isPassive) {
    if (caster == nullptr || !caster->m_IsAlive) return SkillToPlayValidation::CASTER_IS_DEAD;
    if (caster->HasStatusEffect(StatusEffectType::STUN)) return SkillToPlayValidation::CASTER_IS_STUNNED;
    if (caster->HasStatusEffect(StatusEffectType::EXHAUST)) return SkillToPlayValidation::CASTER_IS_EXHAUSTED;
    if (caster->HasStatusEffect(StatusEffectType::ICE_BLOCK)) return SkillToPlayValidation::CASTER_IS_ICEBLOCK;
  } else if (caster == nullptr || !caster->m_IsAlive) {
    const bool afterDeath = m_PassiveData && m_PassiveData->m_Trigger == PassiveTrigger::ON_DEATH;
    if (!afterDeath) return SkillToPlayValidation::CASTER_IS_DEAD;
  }
  // From here on a passive acting after its caster's death may have no
  // caster object at all only in data no match produces; its side is then
  // unknown and no enemy counts as visible.
  const bool side = caster != nullptr && caster->m_IsPlayer;
  const TargetType kind = GetSelectableTargetType();
  if (kind != TargetType::UNDEFINED) {
    if (target == nullptr) return SkillToPlayValidation::INVALID_TARGET;
    if (!target->m_IsAlive) return SkillToPlayValidation::TARGET_IS_DEAD;
    if (TargetsAnEnemy(kind) && Simulator::HasNoVisibleEnemy(board, side) && !skillHasFocus) {
      return SkillToPlayValidation::INVALID_TARGET;
    }
  }
  const bool randomEnemy = HasTargetType(TargetType::RANDOM_ENEMY) || HasTargetType(TargetType::LOWEST_HEALTH_ENEMY) ||
                           HasTargetType(TargetType::HIGHEST_HEALTH_ENEMY);
  if (randomEnemy && Simulator::HasNoVisibleEnemy(board, side)) return SkillToPlayValidation::INVALID_TARGET;
  return SkillToPlayValidation::VALID;
}

namespace {

// What the checks of one caster's candidates read of the caster and its
// opponents, each asked at the first candidate that needs it: nothing a
// check does changes the status effects these come from.
class CasterView {
 public:
  CasterView(const Character& caster, const CharacterList& board) : m_Caster(caster), m_Board(board) {}

  bool HasFocus() {
    return Ask(m_Focus, [this] { return m_Caster.HasStatusEffect(StatusEffectType::FOCUS); });
  }
  bool SomeOpponentTaunts() {
    return Ask(m_Taunts, [this] { return SomeOpponent(m_Board, m_Caster, StatusEffectType::TAUNT, false); });
  }
  bool SomeOpponentVisible() {
    return Ask(m_Visible, [this] { return SomeOpponent(m_Board, m_Caster, StatusEffectType::INVISIBILITY, true); });
  }

 private:
  template <class Read>
  static bool Ask(std::optional<bool>& known, Read&& read) {
    if (!known) known = read();
    return *known;
  }

  const Character& m_Caster;
  const CharacterList& m_Board;
  std::optional<bool> m_Focus;
  std::optional<bool> m_Taunts;
  std::optional<bool> m_Visible;
};

// IsValidTarget for a skill whose selectable kind is `kind`; with
// `passiveMayFocus` false the caster's passives are known not to give focus.
bool IsValidTargetOfKind(TargetType kind, const CharacterPtr& caster, const CharacterPtr& candidate,
                         const CharacterList& board, Simulator* simulator, bool focusKnown, bool allowDead,
                         bool passiveMayFocus, CasterView& view) {
  if (!caster || !candidate) return false;
  bool focus = focusKnown;
  if (!focus) {
    focus = view.HasFocus();
    if (!focus && passiveMayFocus) {
      SkillCastArgs args(nullptr, caster, candidate, &board,
                         simulator != nullptr ? simulator->m_SimBoard.get() : nullptr,
                         simulator != nullptr ? simulator->m_SkillResolutionContext.get() : nullptr, simulator);
      focus = caster->HasTriggeringPassiveEffect(PassiveTrigger::DURING_PLAY_SKILL, SkillPhase::UNDEFINED, args,
                                                 PassiveEffect::FOCUS);
    }
  }
  if (!candidate->m_IsAlive && !allowDead) return false;

  const bool sameSide = candidate->m_IsPlayer == caster->m_IsPlayer;
  const bool isSelf = candidate == caster || candidate->m_Id == caster->m_Id;
  switch (kind) {
    case TargetType::ENEMY:
    case TargetType::SELF_AND_ENEMY:
      if (sameSide) return false;
      if (focus) return true;
      break;
    case TargetType::ALLY:
      return sameSide;
    case TargetType::SELF_AND_ALLY:
    case TargetType::OTHER_ALLY:
      return sameSide && !isSelf;
    case TargetType::ENEMY_IN_FRONT: {
      if (sameSide) return false;
      const CharacterPtr inFront = SkillResolver::GetEnemyInFront(*caster, board);
      if (!inFront || inFront->m_Id != candidate->m_Id) return false;
      if (focus) return true;
      break;
    }
    default:
      return true;
  }
  if (view.SomeOpponentTaunts()) return candidate->HasStatusEffect(StatusEffectType::TAUNT);
  if (!candidate->HasStatusEffect(StatusEffectType::INVISIBILITY)) return true;
  return view.SomeOpponentVisible();
}

}  // namespace

bool Skill::IsValidTarget(const CharacterPtr& caster, const CharacterPtr& candidate, const CharacterList& board,
                          Simulator* simulator, bool focusKnown, bool allowDead) const {
  if (!caster) return false;
  CasterView view(*caster, board);
  return IsValidTargetOfKind(GetSelectableTargetType(), caster, candidate, board, simulator, focusKnown, allowDead,
                             true, view);
}

namespace {

// HasAnyValidTarget for a skill whose selectable kind is defined; `duringPlay`
// tells whether the caster has a passive that fires during play, the only
// kind that can give focus.
bool AnyValidTargetOfKind(TargetType kind, bool hasFocus, const CharacterPtr& caster, const CharacterList& candidates,
                          const CharacterList& board, Simulator* simulator, bool duringPlay) {
  const bool passiveMayFocus = !hasFocus && duringPlay;
  CasterView view(*caster, board);
  return std::any_of(candidates.begin(), candidates.end(), [&](const CharacterPtr& candidate) {
    return IsValidTargetOfKind(kind, caster, candidate, board, simulator, hasFocus, false, passiveMayFocus, view);
  });
}

bool HasDuringPlayPassive(const Character& caster, const Simulator* simulator) {
  return Combat::HasPassiveWithTrigger(caster, simulator != nullptr ? simulator->m_SimBoard.get() : nullptr,
                                       PassiveTrigger::DURING_PLAY_SKILL);
}

// Cooldown and uses: a primary card is always ready.
bool IsReady(const Skill& skill) { return skill.m_IsPrimary || (skill.m_CooldownTurns < 1 && skill.m_UsesPerRaid > 0); }

}  // namespace

bool Skill::HasAnyValidTarget(const CharacterPtr& caster, const CharacterList& candidates, const CharacterList& board,
                              Simulator* simulator) const {
  const TargetType kind = GetSelectableTargetType();
  if (kind == TargetType::UNDEFINED) return true;
  if (!caster) return false;
  // Without a focused skill the passives are asked once here rather than
  // for every candidate.
  const bool duringPlay = !m_HasFocus && HasDuringPlayPassive(*caster, simulator);
  return AnyValidTargetOfKind(kind, m_HasFocus, caster, candidates, board, simulator, duringPlay);
}

bool Skill::CanBePlayed(const CharacterPtr& caster, const CharacterList& candidates, const CharacterList& board,
                        Simulator* simulator) const {
  return IsReady(*this) && HasAnyValidTarget(caster, candidates, board, simulator);
}

CardPlayability::CardPlayability(const CharacterPtr& caster, const CharacterList& board, Simulator* simulator)
    : m_Caster(caster),
      m_Board(board),
      m_Simulator(simulator),
      m_DuringPlayPassive(caster && HasDuringPlayPassive(*caster, simulator)) {
  m_Known.fill(-1);
}

bool CardPlayability::CanBePlayed(const Skill& card) {
  if (!IsReady(card)) return false;
  const TargetType kind = card.GetSelectableTargetType();
  if (kind == TargetType::UNDEFINED) return true;
  if (!m_Caster) return false;
  const auto judge = [&] {
    return AnyValidTargetOfKind(kind, card.m_HasFocus, m_Caster, m_Board, m_Board, m_Simulator, m_DuringPlayPassive);
  };
  const std::size_t slot = static_cast<std::size_t>(kind) * 2 + (card.m_HasFocus ? 1 : 0);
  if (m_DuringPlayPassive || slot >= m_Known.size()) return judge();
  if (m_Known[slot] < 0) m_Known[slot] = judge() ? 1 : 0;
  return m_Known[slot] != 0;
}

}  // namespace Raid
