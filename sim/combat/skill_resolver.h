// Raid::SkillResolver: plays one cast of one skill (a card, an ultimate or a
// queued passive) by one caster on the board. Resolve runs the skill's
// phases in their fixed order, each on its own targets: fast status effects,
// shields, specials, damage, heals, stat changes, slow status effects; then
// the damage of status effects that react to casting, the caster's
// expirations, the effects that wait for them, the condition at the end of
// the spell, the caster's passives, its ultimate charge and the round's
// record of the cast.
//
// The same resolver runs in a match (with a simulator: events, statistics,
// scores and random draws from the match generator) and on the client's
// prediction board or the enemy's look-ahead (no simulator: the characters
// change exactly as in a match, nothing is reported and nothing is drawn).
//
// Split by concern: the pipeline (skill_resolver.cpp), target choice
// (skill_resolver_targets.cpp), damage, heal and shield phases
// (skill_resolver_amounts.cpp), specials (skill_resolver_specials.cpp),
// status effects and stat changes (skill_resolver_status.cpp) and conditions
// (skill_resolver_conditions.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/target_set.h"
#include "sim/records/enums.h"
#include "sim/values/decimal.h"

class DeterministicRandom;

namespace Raid {

class SimBoard;
class Simulator;
class SkillResolutionContext;
class SkillStatChanges;
class StatusEffectData;

class SkillResolver {
 public:
  // The random ally and random enemy that a consistent random choice of the
  // cast keeps for its later phases and hits.
  struct RandomPicks {
    CharacterPtr m_Ally;
    CharacterPtr m_Enemy;
  };

  explicit SkillResolver(const SkillCastArgs& args);
  // Takes the skill, caster and target of arguments made for the cast.
  explicit SkillResolver(SkillCastArgs&& args);

  // Resolves the cast. Expects a skill, a caster, a board and a context.
  void Resolve();

  // Cast arguments with the resolver's skill, caster, board, sim board,
  // context and simulator, aimed at `target`, or at the resolver's target
  // when null.
  // Inline: every hit, heal and status effect of a cast builds one.
  SkillCastArgs CreateCastArgs(const CharacterPtr& target) const {
    return SkillCastArgs(m_Skill, m_Caster, target ? target : m_Target, m_Board, m_SimBoard, m_SkillResolutionContext,
                         m_Simulator);
  }

  // --- Targets ---
  TargetSet GetPhaseTargets(TargetType kind, bool& targetLock, bool focus, RandomPicks& picks, SkillPhase phase);
  // The redirection that a phase of that kind applies to the chosen target
  // before its target set is built, with the FOCUS of the caster's
  // DURING_PLAY_SKILL passives; the simulator records the first outcome.
  void RedirectPhaseTarget(TargetType kind, CharacterPtr& target, bool& targetLock, bool focus);
  // Redirection of a single chosen target by TAUNT, INVISIBILITY and DIZZY;
  // the first attempt of a cast locks the target.
  RetargetValidation RedirectTarget(CharacterPtr& target, bool& targetLock, bool focus, bool targetsAlly);
  TargetSet GetTargetSet(TargetType kind, const CharacterPtr& target, RandomPicks& picks, bool consistent);
  // The target set of a kind seen from the first character of a list.
  TargetSet GetTargetsRelativeTo(TargetType kind, std::span<const CharacterPtr> list);
  static CharacterPtr GetEnemyInFront(const Character& character, const CharacterList& characters);
  static TargetSet GetAdjacentAllies(const Character& character, const CharacterList& characters);
  // Whether some living entry of GetAdjacentAllies has a status effect of
  // that kind; without building the list, since every hit asks.
  static bool HasLivingAdjacentAllyWith(const Character& character, const CharacterList& characters,
                                        StatusEffectType kind);

  // --- Damage, healing and shields ---
  Decimal CalculateCasterAttackAmount(Decimal value, MultiplierType kind, Decimal extra, bool factorOne) const;
  Decimal CalculateCasterSupportAmount(Decimal value, MultiplierType kind, Decimal extra) const;
  // The sum that the caster's DURING_PLAY_SKILL passives add for a target;
  // their actions (status effects, stat changes, specials) happen at every
  // call.
  Decimal GetDuringPlayPassiveBonus(const CharacterPtr& target, SkillPhase phase);
  Decimal ApplyPassiveModifier(const SkillPtr& passive, const CharacterPtr& target);
  // Whether the caster's own passive, or one of its passive list, has the
  // effect (IMPROVE_CRIT_CHANCE, IMPROVE_CRIT_DAMAGE), triggered or not.
  bool CasterHasPassiveWithEffect(PassiveEffect effect) const;
  // One hit of value on the target of the arguments.
  void DealDamage(Decimal value, const SkillCastArgs& args, CombatBlockSource source, SkillPhase phase);
  void ResolveDamagePhase(TargetType kind, TargetSet targets, CombatBlockSource source, SkillPhase phase);
  void ResolveShieldPhase(std::span<const CharacterPtr> targets, CombatBlockSource source, SkillPhase phase);
  void ResolveHealPhase(std::span<const CharacterPtr> targets, CombatBlockSource source, SkillPhase phase);

  // --- Specials ---
  void ResolveSpecialPhase(TargetSet targets, bool ignoreStats, CombatBlockSource source, SkillPhase phase);
  // One special on one target. Also used without a skill (a power's full
  // dispel); every step that touches the skill is skipped then.
  void ApplySpecialEffect(SpecialEffectType kind, int32_t amount, StatusEffectFilter filter,
                          StatusEffectType statusKind, const std::vector<StatusEffectData>* pool, int32_t number,
                          bool firstTarget, const CharacterPtr& target, bool ignoreStats, CombatBlockSource source,
                          bool chained);

  // --- Status effects and stat changes ---
  void ApplyStatusEffects(const SkillPtr& skill, std::span<const CharacterPtr> targets, const StatusEffectData& entry,
                          CombatBlockSource source, bool setBlockTargets, SkillPhase phase, bool chainToPrevious,
                          bool nextChained);
  void ApplyStatusEffectToTarget(const SkillPtr& skill, const StatusEffectData& entry, const CharacterPtr& target,
                                 CombatBlockSource source, SkillPhase phase, bool chainToPrevious, bool nextChained);
  void ApplyStatChanges(const SkillPtr& skill, const SkillStatChanges& block, std::span<const CharacterPtr> targets,
                        bool appendBlockTargets, SkillPhase phase);

  // --- Conditions ---
  bool IsConditionMetAtPhase(SkillPhase phase, const CharacterPtr& target, bool fast, bool killed, bool afterPhase,
                             bool critical);
  void ApplyConditionModifier(const SkillPtr& skill, const CharacterPtr& caster, const CharacterPtr& target);

  SkillPtr m_Skill;
  CharacterPtr m_Caster;
  CharacterPtr m_Target;
  SkillCastArgs::Board m_Board;
  SimBoard* m_SimBoard = nullptr;
  SkillResolutionContext* m_SkillResolutionContext = nullptr;
  Simulator* m_Simulator = nullptr;

 private:
  // What one Resolve keeps between its phases.
  struct CastState {
    bool m_Focus = false;
    RandomPicks m_Picks;
  };

  const CharacterList& Board() const { return m_Board != nullptr ? *m_Board : kNoBoard; }
  // The match generator; null without a simulator (predictions draw
  // nothing). A simulator without its generators has not started a round:
  // std::logic_error.
  DeterministicRandom* Generator() const;
  // Inline, in skill_resolver_inline.h.
  inline bool IsAlly(const Character& character) const;
  // The character's passives of the trigger, with the cast's arguments for
  // it; nothing is built for a character without such a passive. Inline,
  // in skill_resolver_inline.h; the firing itself is TriggerPassivesNow.
  inline void FirePassives(Character& character, PassiveTrigger trigger, SkillPhase phase);
  void TriggerPassivesNow(Character& character, PassiveTrigger trigger, SkillPhase phase);
  // The improvement of an IMPROVES_SKILL condition, with its side effects.
  Decimal ImprovementAmount();
  bool ConditionModifierIs(ConditionModifier modifier) const;
  // Slays a target outright (execute, instakill).
  void Slay(const CharacterPtr& target, bool& killed, const SkillCastArgs& args, CombatBlockSource source);
  bool CanBeSlain(const Character& target) const;
  void ResolveSupportPhase(std::span<const CharacterPtr> targets, CombatBlockSource source, SkillPhase phase,
                           bool heal);
  void PostCheck(SkillPhase phase);
  void ResolveAfterExpirations();
  void ResolveEndOfSpell();
  void DamageFromCastingStatus(StatusEffectType kind, const CharacterPtr& holder,
                               std::span<const CharacterPtr> victims);
  void DetonateBombs(const CharacterPtr& target, CombatBlockSource source);
  void IncreaseStatusAmounts(const CharacterPtr& target, int32_t percent, StatusEffectFilter filter,
                             StatusEffectType statusKind, CombatBlockSource source, bool chained);
  void ApplyRandomStatusEffects(const CharacterPtr& target, const std::vector<StatusEffectData>* pool, int32_t number,
                                int32_t amount, bool ignoreStats, CombatBlockSource source, bool chained);

  // The board of a resolver given none.
  static const CharacterList kNoBoard;

  CastState m_Cast;
};

}  // namespace Raid
