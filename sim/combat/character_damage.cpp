// Damage, healing, shields and death of a character: the intake operations
// that apply the character's defensive status effects and the attacker's
// retaliation, feed ultimate charge, fire passives, run the hit expirations
// and report to the simulator.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "sim/combat/character.h"
#include "sim/combat/combat_lookups.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolver.h"
#include "sim/combat/target_set.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/values/int_math.h"
#include "sim/values/rounding.h"

namespace Raid {

namespace {

// The skill id a score is credited to: empty without a skill or for a
// passive skill.
// Both are read by every hit: they refer to the skill's id, not copy it.
const std::string& ScoredSkillId(const Skill* skill) {
  // A static, because a returned reference to a temporary would dangle. The other reference points
  // into the skill and holds only while the skill and its id stay.
  static const std::string kNone;
  if (skill == nullptr || skill->m_IsPassive || !skill->m_SkillDefId) return kNone;
  return *skill->m_SkillDefId;
}

// Unlike ScoredSkillId this keeps the id of a passive skill: damage, heal and shield tracking name
// passives, while the score totals leave them uncredited.
const std::optional<std::string>& SkillIdOf(const Skill* skill) {
  static const std::optional<std::string> kNone;
  return skill != nullptr ? skill->m_SkillDefId : kNone;
}

// The attacking element's row; a row the table lacks (an element no
// content uses for damage) reads as neutral.
const ElementResistances* RowOf(const std::vector<ElementResistances>& table, Element element) {
  const auto index = static_cast<std::size_t>(element);
  return index < table.size() ? &table[index] : nullptr;
}

// Shield first unless the hit ignores shields; true when health was lost.
void ApplyDamage(Character& target, int32_t damage, bool ignoreShield) {
  // A shield below 1 counts as none, which also covers a sum that wrapped to a negative value.
  // With ignoreShield the shield is left as it was: a hit of 7 on a shield of 10 takes 7 health
  // and the shield stays at 10.
  if (target.m_CurShield < 1 || ignoreShield) {
    target.m_CurHP = WrapSub(target.m_CurHP, damage);
    target.m_HasLostHpThisRound = true;
  } else if (target.m_CurShield >= damage) {
    target.m_CurShield -= damage;
  } else {
    target.m_CurHP = WrapSub(target.m_CurHP, damage - target.m_CurShield);
    target.m_CurShield = 0;
    target.m_HasLostHpThisRound = true;
  }
}

// PROTECTED lowers a hit by its percentage.
int32_t Protect(const Character& target, int32_t damage) {
  // A percentage above 100 makes the result negative, so both callers clamp it at 0: 10 damage at
  // 150 percent gives -5, then 0.
  const Decimal protectedBy = target.GetStatusEffectAmount(StatusEffectType::PROTECTED);
  return RoundDecimalToInt(Decimal(damage) * (Decimal::One - protectedBy / Decimal(100)));
}

Expiration HitExpiration(Element element) {
  switch (element) {
    case Element::WATER:
      return Expiration::UNTIL_HIT_WITH_WATER;
    case Element::NATURE:
      return Expiration::UNTIL_HIT_WITH_NATURE;
    case Element::FIRE:
      return Expiration::UNTIL_HIT_WITH_FIRE;
    default:
      return Expiration::NEVER;
  }
}

// CURSE halves healing and shields.
int32_t Cursed(const Character& character, int32_t amount, const SkillCastArgs& args) {
  if (!character.HasStatusEffect(StatusEffectType::CURSE)) return amount;
  if (args.m_Simulator != nullptr) {
    args.m_Simulator->TrackForCharacter(
        character.GetStatusEffectId(StatusEffectType::CURSE),
        character.GetStatusEffectCaster(StatusEffectType::CURSE, args.BoardCharacters()).get());
  }
  // The parts spell 0.5, a 5 with one decimal place. Rounding takes 25 to 12 by way of 12.5, and 9
  // to 4 by way of 4.5.
  return RoundDecimalToInt(Decimal(amount) * Decimal::FromParts(5, 0, 0, false, 1));
}

// The kinds a character holds, read in one pass for the many checks of a
// hit that come before anything can change its status effects.
class HeldKinds {
 public:
  explicit HeldKinds(const Character& character) : m_Character(character) {
    for (const StatusEffectData& status : character.m_AttachedStatusEffects) {
      if (!status.m_StatusEffect) continue;
      const auto kind = static_cast<uint32_t>(status.m_StatusEffect->m_Effect);
      // Shifting a 64-bit value by 64 or more is undefined, so a kind beyond bit 63 only raises
      // the m_Others flag.
      if (kind < 64) {
        m_Bits |= uint64_t{1} << kind;
      } else {
        m_Others = true;
      }
    }
  }

  // For kinds with a bit the answer is the one from construction, even if the character has
  // changed since; only a kind past bit 63 is looked up live. Code that runs after a possible
  // change must ask HasStatusEffect instead.
  bool Has(StatusEffectType kind) const {
    const auto bit = static_cast<uint32_t>(kind);
    if (bit < 64) return ((m_Bits >> bit) & 1u) != 0;
    return m_Others && m_Character.HasStatusEffect(kind);
  }

 private:
  const Character& m_Character;
  uint64_t m_Bits = 0;
  // Some kind is past the bits; those are asked of the character.
  bool m_Others = false;
};

void TrackStatusOf(Simulator* simulator, const Character& holder, StatusEffectType kind, const CharacterList& board) {
  if (simulator == nullptr) return;
  simulator->TrackForCharacter(holder.GetStatusEffectId(kind), holder.GetStatusEffectCaster(kind, board).get());
}

}  // namespace

// The order of the steps decides the numbers: element factor, PROTECTED, REFLECT_DAMAGE, shield,
// UNKILLABLE, charges, snapshot, instakill, tracking, retaliation, scores, SACRIFICE, expirations
// and last Die. REFLECT_DAMAGE, for one, takes its share before the shield, so a shield does not
// lower what goes back. Returns whether the hit or the instakill killed; a death caused by the
// later steps is not in it.
bool Character::TakeDamage(int32_t amount, Element element, const std::vector<ElementResistances>& resistances,
                           CombatBlockSource source, bool ignoreShield, bool critical,
                           const std::optional<std::string>& sourceStatusId, bool trueDamage, bool instakill,
                           const SkillCastArgs& args, bool chainToPrevious) {
  Simulator* const simulator = args.m_Simulator;
  const CharacterPtr& caster = args.m_Caster;
  const CharacterList& board = args.BoardCharacters();
  // A hit with a status id comes from a status effect. It is not reflected, draws no retaliation
  // and leaves UNTIL_HIT effects in place, which also keeps two retaliating characters from
  // answering each other forever.
  const bool statusHit = sourceStatusId.has_value();

  const int32_t healthAtEntry = m_CurHP;
  const int32_t maxHealthAtEntry = m_Health;
  const int32_t shieldAtEntry = m_CurShield;
  // Nothing before the retaliation changes this character's status effects.
  const HeldKinds held(*this);

  const ElementResistances* row = RowOf(resistances, element);
  Decimal factor = row != nullptr ? row->GetResistance(m_Element) : Decimal::One;

  // Decided here, but carried out only after the hit has been applied and shown. An instakill by
  // an ally or by oneself has no effect, while one without a caster counts as hostile. The
  // protecting kinds block it even when trueDamage is set.
  const bool mustKill = instakill && (!caster || caster->m_IsPlayer != m_IsPlayer) &&
                        !held.Has(StatusEffectType::UNKILLABLE) && !held.Has(StatusEffectType::INVINCIBLE) &&
                        !held.Has(StatusEffectType::ICE_BLOCK);

  const bool weakness = held.Has(StatusEffectType::ELEMENTAL_WEAKNESS);
  const bool fortify = held.Has(StatusEffectType::FORTIFY);
  if (element != Element::NORMAL && !trueDamage && weakness != fortify && row != nullptr) {
    if (weakness) {
      factor = row->GetHighestResistance();
    } else {
      factor = row->GetLowestResistance();
      // Clearing the flag here makes the later steps see a plain hit: snapshot, tracking, crit
      // score, ON_CRIT_RECEIVED and the CRIT_RECEIVED expiration.
      critical = false;
    }
  }
  // Has to follow the weakness step, which would otherwise overwrite the zero. The hit still runs
  // on with 0 damage, so retaliation and expirations happen.
  if (!trueDamage && (held.Has(StatusEffectType::INVINCIBLE) || held.Has(StatusEffectType::ICE_BLOCK))) {
    factor = Decimal::Zero;
    if (held.Has(StatusEffectType::ICE_BLOCK)) TrackStatusOf(simulator, *this, StatusEffectType::ICE_BLOCK, board);
  }
  const bool effective = factor > Decimal::One;

  int32_t damage = RoundDecimalToInt(Decimal(amount) * factor);
  // Works on the already rounded number: 7 times 1.5 is 10.5, rounded to 10, and 50 percent of
  // protection leaves 5.
  if (!trueDamage && held.Has(StatusEffectType::PROTECTED)) damage = std::max(0, Protect(*this, damage));

  const bool shielded =
      !trueDamage && SkillResolver::HasLivingAdjacentAllyWith(*this, board, StatusEffectType::SACRIFICE);
  // Who shares the hit, as the board stands now; most hits are not shared,
  // and an empty set would still be made and unmade.
  std::optional<TargetSet> neighbours;
  if (shielded) neighbours.emplace(SkillResolver::GetAdjacentAllies(*this, board));

  int32_t reflected = 0;
  if (!trueDamage && !statusHit && held.Has(StatusEffectType::REFLECT_DAMAGE)) {
    // Truncates, so the odd point stays with the target: 50 percent of 7 sends back 3 and leaves
    // 4. Above 100 percent more goes back than came in, and the clamp below holds the damage at 0.
    reflected =
        Decimal::Truncate(Decimal(damage) * (GetStatusEffectAmount(StatusEffectType::REFLECT_DAMAGE) / Decimal(100)))
            .ToInt32();
    damage = std::max(0, WrapSub(damage, reflected));
  }

  if (damage >= 1 && !shielded) ApplyDamage(*this, damage, ignoreShield);
  // Read before the UNKILLABLE clamp, so the loss counts in full: 5 health and 2 shield against 10
  // damage give -3 here, hence 5 health lost and 7 absorbed, though health then goes back to 1.
  const int32_t healthAfterHit = m_CurHP;
  if (Simulator::IsDebugLogged()) {
    Simulator::LogDebug("Character " + m_Id + " Received " + std::to_string(damage) + " HP of damage");
  }

  const bool unkillableHit = !trueDamage && held.Has(StatusEffectType::UNKILLABLE);
  // UNKILLABLE yields to true damage, m_IsImmortal does not.
  if ((unkillableHit || m_IsImmortal) && m_CurHP < 1) m_CurHP = 1;
  if (unkillableHit) TrackStatusOf(simulator, *this, StatusEffectType::UNKILLABLE, board);

  const int32_t healthLost = WrapSub(healthAtEntry, std::max(0, healthAfterHit));
  const int32_t absorbed = WrapAdd(healthLost, WrapSub(shieldAtEntry, m_CurShield));
  bool killed = m_CurHP < 1;

  GainUltimateCharge(simulator, args.m_SimBoard, UltimateChargeEvent::DAMAGE_RECEIVED, absorbed);
  if (caster && caster.get() != this) {
    caster->GainUltimateCharge(simulator, args.m_SimBoard, UltimateChargeEvent::DAMAGE_DONE, absorbed);
  }
  if (simulator != nullptr) {
    simulator->EmitDamageSnapshot(shielded ? 0 : damage, *this, source, ignoreShield, effective, critical,
                                  unkillableHit, false, chainToPrevious, sourceStatusId, nullptr);
  }
  if (mustKill && m_CurHP >= 1) {
    m_CurHP = 0;
    killed = true;
  }
  if (simulator != nullptr) {
    if (caster) {
      const StatusEffectType statusKind =
          statusHit ? args.Database().StatusEffects().At(*sourceStatusId).m_Effect : StatusEffectType::UNDEFINED;
      simulator->TrackDamage(damage, critical, effective, killed, SkillIdOf(args.m_Skill.get()), statusKind,
                             sourceStatusId, caster.get(), this);
      if (killed && healthAtEntry == maxHealthAtEntry) simulator->TrackOneshot(caster.get());
      if (killed && caster->m_IsPlayer && args.m_SimBoard != nullptr && args.m_SimBoard->m_CurrentRound == 1) {
        simulator->MarkKillR1();
      }
    }
    // Follows the hit's own event with a value of 0, marked as instakill and chained, also when
    // the hit alone had already killed.
    if (mustKill) {
      simulator->EmitDamageSnapshot(0, *this, source, false, false, false, false, true, true, sourceStatusId, nullptr);
    }
  }

  // Only the three retaliating kinds act back on the caster, each only when
  // present: while the target holds none of them, nothing below can run.
  const bool retaliates = held.Has(StatusEffectType::REFLECT_DAMAGE) || held.Has(StatusEffectType::THORNS) ||
                          held.Has(StatusEffectType::POISONOUS);
  if (!trueDamage && !statusHit && caster && caster.get() != this && retaliates) {
    // Swaps the roles: this character becomes the caster and the attacker the target, so charges
    // and scores of the retaliation go to this side. shared_from_this requires that a shared
    // pointer owns this character.
    const SkillCastArgs retaliation(nullptr, shared_from_this(), caster, args.m_Board, args.m_SimBoard,
                                    args.m_SkillResolutionContext, simulator);
    // Life and effects are asked afresh before each kind, not through held, since the retaliation
    // before may have killed the caster or changed what this character holds.
    if (caster->m_IsAlive && HasStatusEffect(StatusEffectType::REFLECT_DAMAGE)) {
      // Passes the status id, which makes this a status hit that cannot be reflected again. It
      // runs even when reflected was truncated to 0, so the caster's UNTIL_DAMAGED effects still
      // end.
      const bool reflectKill =
          caster->TakeDamage(reflected, Element::NORMAL, resistances, source, false, false,
                             GetStatusEffectId(StatusEffectType::REFLECT_DAMAGE), false, false, retaliation, true);
      if (simulator != nullptr && reflectKill && m_IsPlayer && !caster->m_IsPlayer) simulator->MarkReflectKill();
    }
    if (caster->m_IsAlive && HasStatusEffect(StatusEffectType::THORNS)) {
      const std::optional<std::string> thornsId = GetStatusEffectId(StatusEffectType::THORNS);
      caster->TakeDamage(RoundDecimalToInt(GetStatusEffectAmount(StatusEffectType::THORNS)),
                         GetStatusEffectElement(StatusEffectType::THORNS), resistances, source, false, false, thornsId,
                         false, false, retaliation, true);
      if (simulator != nullptr) simulator->TrackForCharacter(thornsId, caster.get());
    }
    if (caster->m_IsAlive && HasStatusEffect(StatusEffectType::POISONOUS)) {
      static const std::string kPoisonId = "status_effect_0030";
      StatusEffectData poison;
      poison.m_Target = TargetType::ENEMY;
      poison.m_Amount = Decimal(RoundDecimalToInt(GetStatusEffectAmount(StatusEffectType::POISONOUS)));
      poison.m_IsGuaranteed = false;
      poison.m_ChancePerHit = Decimal(100);
      poison.m_HitsAmount = 1;
      poison.m_Id = kPoisonId;
      poison.m_CasterId = m_Id;
      poison.m_Element = GetStatusEffectElement(StatusEffectType::POISONOUS);
      poison.m_IsFast = true;
      poison.m_StatusEffect = args.Database().StatusEffects().At(kPoisonId);
      caster->AttachStatusEffect(poison, true, CombatBlockSource::NONE, Decimal::Zero, retaliation, false, true, false);
    }
  }

  if (simulator != nullptr && caster && caster->m_IsPlayer != m_IsPlayer) {
    // The score and the total use the reduced damage, while damage dealt uses the lost health: 10
    // damage against a shield of 4 books 10 and 6.
    simulator->AddScore(damage, !caster->m_IsPlayer);
    simulator->AddTotalDamage(caster->m_IsPlayer, damage, ScoredSkillId(args.m_Skill.get()));
    simulator->AddDamageDealt(caster->m_IsPlayer, healthLost);
  }
  if (shielded) {
    // The set was made before the retaliation, so life and SACRIFICE are checked again. Each
    // holder takes the full damage; it is not split.
    for (const CharacterPtr& ally : *neighbours) {
      if (ally->m_IsAlive && ally->HasStatusEffect(StatusEffectType::SACRIFICE)) {
        ally->TakeSacrificedDamage(damage, effective, source, args);
      }
    }
  }
  if (simulator != nullptr && caster && effective) simulator->AddVulnerableHits(caster->m_IsPlayer, 1);
  if (critical) {
    if (simulator != nullptr && caster) simulator->AddCritsDealt(caster->m_IsPlayer, 1);
    Combat::TriggerPassivesWith(*this, PassiveTrigger::ON_CRIT_RECEIVED, SkillPhase::UNDEFINED, nullptr, args);
    ApplyExpiration(Expiration::CRIT_RECEIVED, args);
  }
  // Runs even when the damage came to 0. True damage ends none of these effects, a status hit only
  // UNTIL_DAMAGED, and a skill hit also UNTIL_HIT and the one for its element.
  if (!trueDamage) {
    ApplyExpiration(Expiration::UNTIL_DAMAGED, args);
    if (!statusHit) {
      ApplyExpiration(Expiration::UNTIL_HIT, args);
      const Expiration elemental = HitExpiration(element);
      if (elemental != Expiration::NEVER) ApplyExpiration(elemental, args);
    }
  }
  // The m_IsAlive test keeps Die from running twice if an earlier step already ended this
  // character. Asking killed as well lets a kill stand when health has risen since.
  if (m_IsAlive && (m_CurHP <= 0 || killed)) Die(args);
  return killed;
}

// Takes a hit that the shielded character has already reduced, so no element factor is applied
// again. This character's own blocks, PROTECTED and shield still count, but there is no
// reflection, no retaliation and no passing on to a further neighbour.
void Character::TakeSacrificedDamage(int32_t amount, bool effective, CombatBlockSource source,
                                     const SkillCastArgs& args) {
  Simulator* const simulator = args.m_Simulator;
  const CharacterList& board = args.BoardCharacters();
  const int32_t healthAtEntry = m_CurHP;
  const int32_t shieldAtEntry = m_CurShield;

  int32_t damage = amount;
  if (HasStatusEffect(StatusEffectType::INVINCIBLE) || HasStatusEffect(StatusEffectType::ICE_BLOCK)) {
    damage = 0;
    if (HasStatusEffect(StatusEffectType::ICE_BLOCK))
      TrackStatusOf(simulator, *this, StatusEffectType::ICE_BLOCK, board);
  }
  if (HasStatusEffect(StatusEffectType::PROTECTED)) damage = std::max(0, Protect(*this, damage));
  if (damage >= 1) ApplyDamage(*this, damage, false);
  const int32_t healthAfterHit = m_CurHP;
  if (Simulator::IsDebugLogged()) {
    Simulator::LogDebug("Character " + m_Id + " Received " + std::to_string(damage) + " HP of damage");
  }
  // Copied before the expiration and Die, which may remove SACRIFICE; the snapshot at the end
  // still needs the id.
  const std::optional<std::string> sacrificeId = GetStatusEffectId(StatusEffectType::SACRIFICE);
  if (simulator != nullptr) simulator->TrackForCharacter(sacrificeId, this);

  const bool unkillable = HasStatusEffect(StatusEffectType::UNKILLABLE);
  if (unkillable) {
    if (m_CurHP < 1) m_CurHP = 1;
    TrackStatusOf(simulator, *this, StatusEffectType::UNKILLABLE, board);
  }
  const int32_t healthLost = WrapSub(healthAtEntry, std::max(0, healthAfterHit));
  GainUltimateCharge(simulator, args.m_SimBoard, UltimateChargeEvent::DAMAGE_RECEIVED,
                     WrapAdd(healthLost, WrapSub(shieldAtEntry, m_CurShield)));
  ApplyExpiration(Expiration::UNTIL_DAMAGED, args);
  if (m_CurHP < 1) Die(args);

  if (simulator != nullptr) {
    simulator->EmitDamageSnapshot(damage, *this, source, false, effective, false, unkillable, false, true, sacrificeId,
                                  args.m_Target.get());
    simulator->AddScore(damage, m_IsPlayer);
    simulator->AddTotalDamage(!m_IsPlayer, damage, ScoredSkillId(args.m_Skill.get()));
    simulator->AddDamageDealt(!m_IsPlayer, healthLost);
  }
}

void Character::Heal(int32_t amount, CombatBlockSource source, const SkillCastArgs& args,
                     const std::optional<std::string>& sourceStatusId, bool chainToPrevious) {
  // A character at 0 health cannot be revived by healing; nothing is charged or reported.
  if (m_CurHP < 1) return;
  Simulator* const simulator = args.m_Simulator;
  amount = Cursed(*this, amount, args);
  const int32_t before = m_CurHP;
  const int32_t health = WrapAdd(before, amount);
  // A negative heal, or a sum that wraps past the 32-bit limit, ends below 1: 5 health and -9 give
  // -4 and a cleared m_IsAlive. Die is not called, so status effects stay and no death is
  // recorded.
  if (health >= 1) {
    m_CurHP = std::min(health, m_Health);
    m_IsAlive = true;
  } else {
    m_CurHP = health;
    m_IsAlive = false;
  }
  GainUltimateCharge(simulator, args.m_SimBoard, UltimateChargeEvent::HEAL_RECEIVED, amount);
  if (args.m_Caster)
    args.m_Caster->GainUltimateCharge(simulator, args.m_SimBoard, UltimateChargeEvent::HEAL_DONE, amount);
  if (simulator != nullptr) {
    simulator->EmitHealSnapshot(amount, *this, source, sourceStatusId, chainToPrevious);
    if (args.m_Caster) simulator->TrackHeal(SkillIdOf(args.m_Skill.get()), amount, args.m_Caster.get());
  }
  if (!sourceStatusId) ApplyExpiration(Expiration::HEALING_RECEIVED, args);
  if (simulator != nullptr) {
    simulator->AddTotalHealing(m_IsPlayer, amount);
    // Counts only what got through the cap: at 77 of 100 a heal of 50 adds 50 to the total and 23
    // here.
    simulator->AddHealingDone(m_IsPlayer, WrapSub(m_CurHP, before));
  }
}

void Character::GainShield(int32_t amount, CombatBlockSource source, const SkillCastArgs& args, bool chainToPrevious) {
  Simulator* const simulator = args.m_Simulator;
  amount = Cursed(*this, amount, args);
  // There is no upper limit and no test for life. A sum past the 32-bit limit wraps to a negative
  // shield, which ApplyDamage treats as none.
  m_CurShield = WrapAdd(m_CurShield, amount);
  GainUltimateCharge(simulator, args.m_SimBoard, UltimateChargeEvent::SHIELD_RECEIVED, amount);
  if (args.m_Caster) {
    args.m_Caster->GainUltimateCharge(simulator, args.m_SimBoard, UltimateChargeEvent::SHIELD_DONE, amount);
  }
  if (simulator != nullptr) {
    simulator->EmitShieldSnapshot(amount, *this, source, chainToPrevious);
    if (args.m_Caster) simulator->TrackShield(SkillIdOf(args.m_Skill.get()), amount, args.m_Caster.get());
  }
  ApplyExpiration(Expiration::SHIELD_RECEIVED, args);
  if (simulator != nullptr) simulator->AddShieldGiven(m_IsPlayer, amount);
}

// The callers decide that the character is dead; a second run would record the death again.
// Passives and expirations run first, while this character's status effects and stat changes are
// still in place, and m_IsAlive is cleared only near the end.
void Character::Die(const SkillCastArgs& args) {
  Simulator* const simulator = args.m_Simulator;
  const CharacterPtr& caster = args.m_Caster;
  // False without a caster and for a death by one's own side or oneself, as with self-inflicted
  // poison; then neither ON_KILL nor the two charges are given.
  const bool killedByEnemy = caster && caster->m_IsPlayer != m_IsPlayer;
  if (simulator != nullptr) {
    if (Simulator::IsDebugLogged()) Simulator::LogDebug("###Character " + m_Id + " DIED###");
    simulator->RecordDeath(m_IsPlayer);
  }
  Combat::TriggerPassivesWith(*this, PassiveTrigger::ON_DEATH, SkillPhase::UNDEFINED, nullptr, args);
  if (killedByEnemy) {
    Combat::TriggerPassivesWith(*caster, PassiveTrigger::ON_KILL, SkillPhase::UNDEFINED, nullptr, args);
    caster->GainUltimateCharge(simulator, args.m_SimBoard, UltimateChargeEvent::ON_KILL, 0);
    GainUltimateCharge(simulator, args.m_SimBoard, UltimateChargeEvent::ON_DEATH, 0);
  }
  // A copy: passives and expirations of the others must not see a board
  // that changes under them.
  TargetSet board;
  for (const CharacterPtr& other : args.BoardCharacters()) board.push_back(other);
  for (const CharacterPtr& other : board) {
    if (!other) continue;
    const bool otherSide = other->m_IsPlayer != m_IsPlayer;
    if (otherSide) {
      other->ApplyExpiration(Expiration::ENEMY_DEATH, args);
    } else if (other.get() != this) {
      Combat::TriggerPassivesWith(*other, PassiveTrigger::ON_ALLY_DEATH, SkillPhase::UNDEFINED, nullptr, args);
      other->ApplyExpiration(Expiration::ALLY_DEATH, args);
    }
    // For a hero these come on top of the ones above. An enemy gets ENEMY_HERO_DIES and then
    // ANY_HERO_DIES, an ally only the latter.
    if (m_IsHero && other.get() != this) {
      if (otherSide) {
        Combat::TriggerPassivesWith(*other, PassiveTrigger::ENEMY_HERO_DIES, SkillPhase::UNDEFINED, nullptr, args);
      }
      Combat::TriggerPassivesWith(*other, PassiveTrigger::ANY_HERO_DIES, SkillPhase::UNDEFINED, nullptr, args);
      other->ApplyExpiration(Expiration::HERO_DEATH, args);
    }
  }
  std::erase_if(m_AttachedStatusEffects,
                [](const StatusEffectData& entry) { return !Combat::RecordOf(entry).m_PersistsThroughDeath; });
  // Slot 0 is left alone; it holds the changes that never expire, so they outlast death.
  for (std::size_t slot = 1; slot < m_StatChanges.size(); ++slot) {
    if (!m_StatChanges[slot]) continue;
    CharacterStats& stats = *m_StatChanges[slot];
    m_Health = std::max(1, WrapSub(m_Health, stats.m_Health));
    // The negated values must be sent before Reset clears them.
    if (simulator != nullptr) simulator->EmitStatChangesSnapshot(stats.Negate(), *this, false, true);
    stats.Reset();
  }
  m_IsAlive = false;
  if (simulator != nullptr && !m_IsHero) {
    simulator->AddGold(m_DropGold);
    simulator->AddDeltaGold(m_DropGold);
  }
  if (simulator != nullptr && killedByEnemy) simulator->TrackStat(TrackingStat::KILLS, 1, caster.get());
}

}  // namespace Raid
