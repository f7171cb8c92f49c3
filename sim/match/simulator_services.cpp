// The services that characters and skill resolution report to while a
// skill resolves. Callers decide when to report; these only record.

#include <optional>
#include <string>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/database/game_database.h"
#include "sim/database/skill_factory.h"
#include "sim/log.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/status_effect_data.h"
#include "sim/records/tracking_data.h"
#include "sim/values/int_math.h"

namespace Raid {

namespace {

// A missing text and an empty one both count as no id for the methods below.
bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// Copies the fields a viewer needs out of the status. The record may be absent, and its expiration
// is then reported as NEVER instead of being read through an empty holder.
StatusEffectView ViewOf(const StatusEffectData& statusEffect) {
  StatusEffectView view;
  view.m_Id = statusEffect.m_Id;
  view.m_Expiration = statusEffect.m_StatusEffect ? statusEffect.m_StatusEffect->m_Expiration : Expiration::NEVER;
  view.m_Amount = statusEffect.m_Amount;
  view.m_IsGuaranteed = statusEffect.m_IsGuaranteed;
  view.m_FirstRound = statusEffect.m_FirstRound;
  return view;
}

// Gives null both for a missing character and for one without tracking data, so one check covers
// both cases. The character keeps ownership; the pointer must not outlive it.
TrackingData* TrackingOf(Character* character) { return character != nullptr ? character->m_Tracking.get() : nullptr; }

// Adds through WrapAdd because a plain signed addition that overflows is undefined behaviour in
// C++, and these totals have no upper limit.
void AddTo(int32_t& field, int32_t amount) { field = WrapAdd(field, amount); }

}  // namespace

// ---- block targets ---------------------------------------------------------

CharacterList* Simulator::BlockTargets(SkillPhase phase) {
  // Each resolution phase that takes targets has a list of its own, so blocks of one skill can hit
  // different characters. The pointer leads to a member of the simulator and must not be freed or
  // kept beyond it. Phases without a list give null, which callers have to check.
  switch (phase) {
    case SkillPhase::FAST_STATUS_EFFECTS:
      return &m_TargetsStatusFast;
    case SkillPhase::SHIELD_1:
      return &m_TargetsShield1;
    case SkillPhase::SHIELD_2:
      return &m_TargetsShield2;
    case SkillPhase::SPECIAL:
      return &m_TargetsSpecial;
    case SkillPhase::DAMAGE_1:
      return &m_TargetsDamage1;
    case SkillPhase::DAMAGE_2:
      return &m_TargetsDamage2;
    case SkillPhase::HEAL_1:
      return &m_TargetsHeal1;
    case SkillPhase::HEAL_2:
      return &m_TargetsHeal2;
    case SkillPhase::SLOW_STATUS_EFFECTS:
      return &m_TargetsStatusSlow;
    case SkillPhase::STAT_CHANGES:
      return &m_TargetsStatChanges;
    case SkillPhase::SPECIAL_2:
      return &m_TargetsSpecial2;
    default:
      return nullptr;
  }
}

// Sets the targets of one phase. With append the list grows and may hold a character twice, since
// nothing removes duplicates; without it the old targets are dropped. A phase that has no list is
// ignored silently.
void Simulator::SetBlockTargets(std::span<const CharacterPtr> characters, SkillPhase phase, bool append) {
  CharacterList* list = BlockTargets(phase);
  if (list == nullptr) return;
  if (append) {
    // The span must not view this same list: the standard containers don't allow a range of their
    // own elements in insert or assign.
    list->insert(list->end(), characters.begin(), characters.end());
  } else {
    list->assign(characters.begin(), characters.end());
  }
}

// ---- combat events ---------------------------------------------------------

CombatStateSnapshot Simulator::EventFor(CombatEffectType kind, const Character& target) {
  // Takes health and shield from the target at the moment of the call. The change has to be
  // applied to the character before it is reported, otherwise the final values show the state
  // before the hit or heal.
  CombatStateSnapshot event;
  event.m_EffectType = kind;
  event.m_TargetId = target.m_Id;
  event.m_MaxHealth = target.m_Health;
  event.m_HealthFinal = target.m_CurHP;
  event.m_ShieldFinal = target.m_CurShield;
  return event;
}

// Adds an event to the list and, with chain, links it to the one before. The link is kept on the
// earlier event: after A without chain and B with chain, A has m_NextIsChained set. An event that
// opens the list has no predecessor and marks itself. Without chain no flag is changed, so one set
// by the caller survives.
void Simulator::AddCombatSnapshot(CombatStateSnapshot snapshot, bool chain) {
  if (chain) {
    if (m_CombatStateSnapshots.empty()) {
      snapshot.m_NextIsChained = true;
    } else {
      // Must happen before the push below; afterwards back() would be the new event and the link
      // would point the wrong way.
      m_CombatStateSnapshots.back().m_NextIsChained = true;
    }
  }
  m_CombatStateSnapshots.push_back(std::move(snapshot));
}

// Records a hit that has already been applied, as the basis for what is displayed. It changes
// neither health nor scores, which are reported through other methods.
void Simulator::EmitDamageSnapshot(int32_t amount, const Character& target, CombatBlockSource source, bool ignoreShield,
                                   bool effective, bool critical, bool targetUnkillable, bool instakill, bool chain,
                                   const std::optional<std::string>& sourceStatusEffectId,
                                   const Character* statusEffectOwner) {
  // With no callback nobody receives the events, so none is built. Every Emit method starts this
  // way, and callers can report without asking first.
  if (!HasCallback()) return;
  CombatStateSnapshot event = EventFor(CombatEffectType::DAMAGE, target);
  // Negative amounts are shown as 0, so -5 appears as a hit for 0.
  event.m_Value = amount < 0 ? 0 : amount;
  event.m_IsCrit = critical;
  event.m_SourceCombatBlock = source;
  event.m_IgnoreShield = ignoreShield;
  event.m_DamageIsEffective = effective;
  event.m_TargetIsUnkillable = targetUnkillable;
  event.m_Instakill = instakill;
  // Stored as given, even when it is an empty text; EmitHealSnapshot leaves the field unset in
  // that case.
  event.m_SourceStatusEffectId = sourceStatusEffectId;
  // Only a real status id turns the hit into a triggered one. Without it the owner is dropped,
  // even if the caller passed one; with it the owner may still be absent.
  if (!IsEmpty(sourceStatusEffectId)) {
    event.m_StatusEffectContext = StatusEffectContext::TRIGGERED;
    event.m_StatusEffectOwnerId =
        statusEffectOwner != nullptr ? std::optional<std::string>(statusEffectOwner->m_Id) : std::nullopt;
    event.m_BlockerStatusId.reset();
  }
  AddCombatSnapshot(std::move(event), chain);
}

// Works like the damage event, including the floor at 0, but carries no owner for the status that
// caused the heal.
void Simulator::EmitHealSnapshot(int32_t amount, const Character& target, CombatBlockSource source,
                                 const std::optional<std::string>& sourceStatusEffectId, bool chain) {
  if (!HasCallback()) return;
  CombatStateSnapshot event = EventFor(CombatEffectType::HEAL, target);
  event.m_Value = amount < 0 ? 0 : amount;
  event.m_SourceCombatBlock = source;
  if (!IsEmpty(sourceStatusEffectId)) {
    event.m_SourceStatusEffectId = sourceStatusEffectId;
    event.m_StatusEffectContext = StatusEffectContext::TRIGGERED;
  }
  AddCombatSnapshot(std::move(event), chain);
}

void Simulator::EmitShieldSnapshot(int32_t amount, const Character& target, CombatBlockSource source, bool chain) {
  if (!HasCallback()) return;
  CombatStateSnapshot event = EventFor(CombatEffectType::SHIELD, target);
  event.m_Value = amount < 0 ? 0 : amount;
  event.m_SourceCombatBlock = source;
  AddCombatSnapshot(std::move(event), chain);
}

// Reports a change to a status itself, with context telling what happened to it, for example that
// it was lost. The two link flags look in opposite directions: chain ties this event to the one
// before, nextIsChained ties the one that follows to this.
void Simulator::EmitStatusEffectSnapshot(const StatusEffectData& statusEffect, const Character& target,
                                         CombatBlockSource source, StatusEffectContext context, bool noFloatingText,
                                         bool chain, bool nextIsChained) {
  if (!HasCallback()) return;
  CombatStateSnapshot event = EventFor(CombatEffectType::STATUS_EFFECT, target);
  event.m_SourceCombatBlock = source;
  event.m_StatusEffect = ViewOf(statusEffect);
  event.m_StatusEffectContext = context;
  event.m_DontShowFloatingText = noFloatingText;
  // Set before the event is added. For the first event of a list, chain may still turn the flag
  // on, but it never turns it off.
  event.m_NextIsChained = nextIsChained;
  AddCombatSnapshot(std::move(event), chain);
}

// Two statuses are involved: m_StatusEffect shows the one that was kept off the target, and the
// blocker id names the one that stopped it. The context is fixed to BLOCKED, so callers don't
// choose it.
void Simulator::EmitBlockedStatusEffectSnapshot(const StatusEffectData& statusEffect,
                                                const std::optional<std::string>& blockerStatusId,
                                                const Character& target, CombatBlockSource source, bool chain,
                                                bool nextIsChained) {
  if (!HasCallback()) return;
  CombatStateSnapshot event = EventFor(CombatEffectType::STATUS_EFFECT, target);
  event.m_SourceCombatBlock = source;
  event.m_StatusEffect = ViewOf(statusEffect);
  event.m_StatusEffectContext = StatusEffectContext::BLOCKED;
  event.m_BlockerStatusId = blockerStatusId;
  event.m_NextIsChained = nextIsChained;
  AddCombatSnapshot(std::move(event), chain);
}

void Simulator::EmitStatChangesSnapshot(const CharacterStats& statChanges, const Character& target, bool noFloatingText,
                                        bool chain) {
  if (!HasCallback()) return;
  CombatStateSnapshot event = EventFor(CombatEffectType::STAT_CHANGES, target);
  event.m_StatChanges = statChanges;
  event.m_DontShowFloatingText = noFloatingText;
  AddCombatSnapshot(std::move(event), chain);
}

// Carries no amount. A viewer learns the outcome from the final shield, so the shield has to be
// reduced before this call.
void Simulator::EmitShieldLostSnapshot(const Character& target, bool chain) {
  if (!HasCallback()) return;
  AddCombatSnapshot(EventFor(CombatEffectType::SHIELD_LOST, target), chain);
}

void Simulator::EmitManaGainSnapshot(int32_t amount, const Character& target, CombatBlockSource source, bool chain) {
  if (!HasCallback()) return;
  CombatStateSnapshot event = EventFor(CombatEffectType::GAIN_MANA, target);
  // Passed on without the floor at 0 that damage, heal and shield events use, so a negative amount
  // stays visible as such.
  event.m_Value = amount;
  event.m_SourceCombatBlock = source;
  AddCombatSnapshot(std::move(event), chain);
}

// The target is the character that draws, and the card is named by its id alone. The event is
// recorded for either side; whether a draw should be shown is decided by the caller.
void Simulator::EmitDrawSnapshot(const Character& target, const std::optional<std::string>& cardId,
                                 CombatBlockSource source, bool chain, bool noFloatingText) {
  if (!HasCallback()) return;
  CombatStateSnapshot event = EventFor(CombatEffectType::DRAW, target);
  event.m_CardId = cardId;
  event.m_SourceCombatBlock = source;
  event.m_DontShowFloatingText = noFloatingText;
  AddCombatSnapshot(std::move(event), chain);
}

void Simulator::EmitDiscardSnapshot(const Character& target, const std::optional<std::string>& cardId,
                                    CombatBlockSource source, bool chain) {
  if (!HasCallback()) return;
  CombatStateSnapshot event = EventFor(CombatEffectType::DISCARD, target);
  event.m_CardId = cardId;
  event.m_SourceCombatBlock = source;
  AddCombatSnapshot(std::move(event), chain);
}

void Simulator::EmitItemEquippedSnapshot(const std::optional<std::string>& itemId, const Character& target, bool chain,
                                         bool nextIsChained) {
  if (!HasCallback()) return;
  CombatStateSnapshot event = EventFor(CombatEffectType::ITEM_EQUIPPED, target);
  event.m_ItemEquipped = itemId;
  event.m_NextIsChained = nextIsChained;
  AddCombatSnapshot(std::move(event), chain);
}

// The caller chooses the kind, so one method serves every event whose content is a text.
void Simulator::EmitTextSnapshot(CombatEffectType kind, const std::optional<std::string>& customText,
                                 const Character& target, CombatBlockSource source, bool chain) {
  if (!HasCallback()) return;
  CombatStateSnapshot event = EventFor(kind, target);
  event.m_CustomText = customText;
  event.m_SourceCombatBlock = source;
  event.m_DontShowFloatingText = false;
  AddCombatSnapshot(std::move(event), chain);
}

// ---- tracking --------------------------------------------------------------

bool Simulator::IsLiveTrackedKind() const {
  // Replays and autoplay matches don't count, whatever their type. The order of the tests matters:
  // the match data and its configuration are checked before the next line reads through them.
  if (m_PlayReplay || m_MatchIsAutoplay || !m_MatchData || !m_MatchData->m_SimConfig) return false;
  const SimulationType type = m_MatchData->m_SimConfig->m_SimulationType;
  return type == SimulationType::PVP || type == SimulationType::RAID_PVE;
}

// A null character or one without tracking is skipped, so callers may pass what they have.
void Simulator::TrackStat(TrackingStat stat, int32_t amount, Character* character) {
  if (TrackingData* tracking = TrackingOf(character)) tracking->AddStat(stat, amount);
}

// Books one hit for the attacker. An attacker without tracking ends the method at once, and then
// neither the critical hit of round 1 nor the killed boss is noted.
void Simulator::TrackDamage(int32_t damage, bool critical, bool effective, bool killed,
                            const std::optional<std::string>& skillDefId, StatusEffectType statusEffectType,
                            const std::optional<std::string>& statusEffectId, Character* attacker,
                            const Character* target) {
  TrackingData* tracking = TrackingOf(attacker);
  if (tracking == nullptr) return;
  // The same amount is handed over for both the sum and the peak; how each is combined with
  // earlier values is up to TrackingData.
  tracking->AddStat(TrackingStat::DAMAGE, damage);
  tracking->AddStat(TrackingStat::HIGHEST_DAMAGE, damage);
  // Without a board the round counts as 0, so the hit is still recorded but can't be taken for one
  // in round 1.
  const int32_t round = m_SimBoard ? m_SimBoard->m_CurrentRound : 0;
  tracking->RecordHit(damage, critical, effective, killed, round, skillDefId, statusEffectType, statusEffectId);
  if (critical) {
    tracking->AddStat(TrackingStat::CRITS, 1);
    if (round == 1 && m_AchievementData) m_AchievementData->m_CritR1 = true;
  }
  if (effective) tracking->AddStat(TrackingStat::VULNERABLE, 1);
  // The target may be null, hence the test before its fields are read. A boss is a target that
  // isn't a hero and has a boss name; other kills add nothing here.
  if (killed && target != nullptr && !target->m_IsHero && target->m_BossIdName != BossIdName::NONE) {
    TrackRaidBossKilled();
  }
}

// Counts the stat for a tracked attacker of either side, but sets the achievement only for one on
// the player's side.
void Simulator::TrackOneshot(Character* attacker) {
  TrackingData* tracking = TrackingOf(attacker);
  if (tracking == nullptr) return;
  // The attacker can't be null at this point, because TrackingOf would have returned null for it.
  if (attacker->m_IsPlayer && m_AchievementData) m_AchievementData->m_Oneshot = true;
  tracking->AddStat(TrackingStat::ONESHOTS, 1);
}

// Feeds three records from one amount: the sum, the peak and the total of the skill that gave the
// shield. TrackHeal follows the same pattern.
void Simulator::TrackShield(const std::optional<std::string>& skillDefId, int32_t amount, Character* caster) {
  TrackingData* tracking = TrackingOf(caster);
  if (tracking == nullptr) return;
  tracking->AddStat(TrackingStat::SHIELD, amount);
  tracking->AddStat(TrackingStat::HIGHEST_SHIELD, amount);
  tracking->AddSpellShield(skillDefId, amount);
}

void Simulator::TrackHeal(const std::optional<std::string>& skillDefId, int32_t amount, Character* caster) {
  TrackingData* tracking = TrackingOf(caster);
  if (tracking == nullptr) return;
  tracking->AddStat(TrackingStat::HEAL, amount);
  tracking->AddStat(TrackingStat::HIGHEST_HEAL, amount);
  tracking->AddSpellHeal(skillDefId, amount);
}

// An ultimate is counted twice over, once as a played skill and once in its own stat. The mana is
// what the caller says was spent, not the cost printed on the skill.
void Simulator::TrackSkillPlayed(const Skill& skill, int32_t manaSpent, Character* caster) {
  TrackingData* tracking = TrackingOf(caster);
  if (tracking == nullptr) return;
  tracking->AddSpellPlayed(skill.m_SkillDefId);
  tracking->AddStat(TrackingStat::MANA_SPENT, manaSpent);
  if (skill.m_IsUltimate) tracking->AddStat(TrackingStat::ULTI_PLAYED, 1);
}

void Simulator::TrackStatusEffectApplied(const std::optional<std::string>& statusEffectId, Character* character) {
  if (TrackingData* tracking = TrackingOf(character)) tracking->AddStatusApplied(statusEffectId);
}

void Simulator::TrackStatusEffectAmount(const std::optional<std::string>& statusEffectId, int32_t amount,
                                        Character* character) {
  if (TrackingData* tracking = TrackingOf(character)) tracking->AddStatusAmountApplied(statusEffectId, amount);
}

void Simulator::TrackForCharacter(const std::optional<std::string>& statusEffectId, Character* character) {
  if (TrackingData* tracking = TrackingOf(character)) tracking->AddStatusTriggered(statusEffectId);
}

// For callers that know only an id, such as the owner of a status. The first character on stage
// with that id gets the credit; an empty or unknown id is ignored without a message.
void Simulator::TrackForCharacterId(const std::optional<std::string>& statusEffectId,
                                    const std::optional<std::string>& characterId) {
  if (IsEmpty(characterId)) return;
  for (const CharacterPtr& character : m_StageCharacters) {
    if (character && character->m_Id == *characterId) {
      TrackForCharacter(statusEffectId, character.get());
      return;
    }
  }
}

// Credits everyone on stage who has tracking data, not just the one who landed the kill. It counts
// only in the live match types accepted by IsLiveTrackedKind.
void Simulator::TrackRaidBossKilled() {
  if (!IsLiveTrackedKind()) return;
  // Null entries need no check here, since TrackStat passes them over.
  for (const CharacterPtr& character : m_StageCharacters) TrackStat(TrackingStat::RAID_BOSSES, 1, character.get());
}

void Simulator::TrackMatchPlayed(Character* character, bool won) {
  // The same conditions as in IsLiveTrackedKind except for the match type, which is left to the
  // switch because tournaments count here too.
  if (m_PlayReplay || m_MatchIsAutoplay || !m_MatchData || !m_MatchData->m_SimConfig) return;
  switch (m_MatchData->m_SimConfig->m_SimulationType) {
    case SimulationType::TOURNAMENT:
      TrackStat(TrackingStat::TOURNAMENT_MATCHES, 1, character);
      if (won) TrackStat(TrackingStat::TOURNAMENT_WINS, 1, character);
      break;
    case SimulationType::PVP:
      TrackStat(TrackingStat::ARENA_MATCHES, 1, character);
      if (won) TrackStat(TrackingStat::ARENA_WINS, 1, character);
      break;
    // Raids count only as played; the won flag has no effect for them.
    case SimulationType::RAID_PVE:
      TrackStat(TrackingStat::RAID_MATCHES, 1, character);
      break;
    default:
      break;
  }
}

// ---- scores ----------------------------------------------------------------

void Simulator::AddScore(int32_t amount, bool forEnemySide) {
  AddTo(forEnemySide ? m_SimBoard->m_EnemyScore : m_SimBoard->m_AllyScore, amount);
}

// The single place where a hit enters both the running total and the record for the highest one,
// so callers need not report the highest damage separately.
void Simulator::AddTotalDamage(bool side, int32_t amount, const std::string& skillDefId) {
  AddTo(m_SimBoard->ScoresFor(side).m_TotalDamage, amount);
  RecordHighestDamage(side, amount, skillDefId);
}

void Simulator::RecordHighestDamage(bool side, int32_t amount, const std::string& skillDefId) {
  PlayerScores& scores = m_SimBoard->ScoresFor(side);
  // A tie keeps the earlier skill: if 50 is the record, another hit for 50 changes nothing.
  if (scores.m_HighestSkillDamage >= amount) return;
  // Player 1's highest damage always names a skill; player 2's may rise
  // through a hit without one and keep showing the earlier skill.
  if (m_SimBoard->UsesPlayer1(side)) {
    // With a record of 50, a hit for 60 without a skill leaves player 1 at 50.
    if (skillDefId.empty()) return;
    scores.m_HighestSkillDamage = amount;
    scores.m_HighestDamageSkillId = skillDefId;
    return;
  }
  scores.m_HighestSkillDamage = amount;
  // For player 2 the same hit raises the record to 60, while the skill behind the old 50 stays
  // named.
  if (!skillDefId.empty()) scores.m_HighestDamageSkillId = skillDefId;
}

// This and the short methods that follow add to one counter of the side that ScoresFor picks. A
// negative amount lowers the counter, as there is no floor.
void Simulator::AddShieldGiven(bool side, int32_t amount) { AddTo(m_SimBoard->ScoresFor(side).m_ShieldGiven, amount); }
void Simulator::AddTotalHealing(bool side, int32_t amount) {
  AddTo(m_SimBoard->ScoresFor(side).m_TotalHealing, amount);
}
void Simulator::AddDamageDealt(bool side, int32_t amount) { AddTo(m_SimBoard->ScoresFor(side).m_DamageDealt, amount); }
void Simulator::AddHealingDone(bool side, int32_t amount) { AddTo(m_SimBoard->ScoresFor(side).m_HealingDone, amount); }
void Simulator::AddBuffsReceived(bool side, int32_t amount) {
  AddTo(m_SimBoard->ScoresFor(side).m_BuffsReceived, amount);
}
void Simulator::AddDebuffsReceived(bool side, int32_t amount) {
  AddTo(m_SimBoard->ScoresFor(side).m_DebuffsReceived, amount);
}
void Simulator::AddMaxHealthGiven(bool side, int32_t amount) {
  AddTo(m_SimBoard->ScoresFor(side).m_MaxHealthGiven, amount);
}
void Simulator::AddCritsDealt(bool side, int32_t amount) { AddTo(m_SimBoard->ScoresFor(side).m_CritsDealt, amount); }
void Simulator::AddVulnerableHits(bool side, int32_t amount) {
  AddTo(m_SimBoard->ScoresFor(side).m_VulnerableHits, amount);
}

// ---- achievement flags, gold, mana -----------------------------------------

void Simulator::MarkStunComboEnabler() {
  // The achievement data may be absent. All the flag setters then do nothing, so combat code can
  // report the event regardless.
  if (m_AchievementData) m_AchievementData->m_StunComboEnabler = true;
}
void Simulator::MarkTripleKill() {
  if (m_AchievementData) m_AchievementData->m_TripleKill = true;
}
void Simulator::MarkReflectKill() {
  if (m_AchievementData) m_AchievementData->m_ReflectKill = true;
}
void Simulator::MarkKillR1() {
  if (m_AchievementData) m_AchievementData->m_KillR1 = true;
}
// Unlike the Mark methods, which can only set a flag, this one can also take it back.
void Simulator::SetBombOfHope(bool value) {
  if (m_AchievementData) m_AchievementData->m_BombOfHope = value;
}
// Changes the gold alone. AddDeltaGold keeps its own counter, so a caller that wants both changed
// must call both.
void Simulator::AddGold(int32_t amount) { AddTo(m_SimBoard->m_Gold, amount); }
void Simulator::AddDeltaGold(int32_t amount) { AddTo(m_SimBoard->m_DeltaGold, amount); }

// Collects mana for the coming round; several calls add up, so 3 and then 2 make 5. The change of
// round pays it out and clears it. Outside a resolution context there is nowhere to keep the
// amount, and the call has no effect.
void Simulator::AddExtraManaNextRound(bool side, int32_t amount) {
  if (!m_SkillResolutionContext) return;
  SkillResolutionContext& context = *m_SkillResolutionContext;
  AddTo(m_SimBoard->UsesPlayer1(side) ? context.m_ExtraManaNextRoundPlayer1 : context.m_ExtraManaNextRoundPlayer2,
        amount);
}

// ---- passive skills, visibility, logs --------------------------------------

SkillPtr Simulator::CreatePassiveSkill(const GameDatabase& database, Decimal amount,
                                       const std::optional<std::string>& skillDefId,
                                       const std::optional<std::string>& ownerId) {
  // No id means no passive, and the result is null; callers have to test for it.
  if (IsEmpty(skillDefId)) return nullptr;
  SkillPtr skill = CreateSkill(database.Skills().At(*skillDefId), database, nullptr, ownerId, 1, 0, std::nullopt);
  // Zero stands for no override and keeps the amounts from the definition, so a passive can't be
  // given an amount of 0 this way.
  if (!amount.IsZero()) skill->OverrideAmounts(amount);
  return skill;
}

// Tells whether the given side has nobody it can see to aim at. Dead and invisible opponents don't
// count, and neither do null entries or the side's own characters. With one dead and one invisible
// enemy the answer is true, and so it is for an empty list.
bool Simulator::HasNoVisibleEnemy(const CharacterList& characters, bool side) {
  for (const CharacterPtr& character : characters) {
    if (character && character->m_IsPlayer != side && character->m_IsAlive &&
        !character->HasStatusEffect(StatusEffectType::INVISIBILITY)) {
      return false;
    }
  }
  return true;
}

void Simulator::LogDebug(const std::string& text) { Log::Debug(text); }

void Simulator::LogError(const std::string& text) { Log::Error(text); }

}  // namespace Raid
