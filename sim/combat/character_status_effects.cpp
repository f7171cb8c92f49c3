// Status effects on a character: the queries over its list, attaching
// (scaling, blocking, immunities, mutual exclusion, stacking), detaching,
// expiring, and the effects that act at the end of a round (regeneration,
// poison, aftershock). The effects that act inside damage intake are in
// character_damage.cpp.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "sim/combat/character.h"
#include "sim/combat/combat_lookups.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_amounts.h"
#include "sim/combat/skill_cast_args.h"
#include "sim/combat/skill_resolution_context.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/values/rounding.h"

namespace Raid {

using Combat::IsBuff;
using Combat::IsVisible;
using Combat::KindOf;
using Combat::RecordOf;

namespace {

// The room a character's list of attached status effects takes at its first
// entry.
constexpr std::size_t kFirstStatusEffectRoom = 4;
// The most spare entries a character keeps.
constexpr std::size_t kMostSpareStatusEffects = 8;

// The amount of a kind on a character, 0 when it carries none.
Decimal AmountOrZero(const Character& character, StatusEffectType kind) {
  return character.HasStatusEffect(kind) ? character.GetStatusEffectAmount(kind) : Decimal::Zero;
}

// The status effects that exclude each other, in the order they are tried:
// the new kind, the opposing kind, whether equal guarantees decide by the
// flag that follows.
struct StatusConflict {
  StatusEffectType m_NewKind;
  StatusEffectType m_Opposing;
  bool m_EqualGuaranteeRuleApplies;
  bool m_EqualGuaranteeBlocks;
};

constexpr StatusConflict kConflicts[] = {
    {StatusEffectType::INVISIBILITY, StatusEffectType::TAUNT, false, false},
    {StatusEffectType::TAUNT, StatusEffectType::INVISIBILITY, false, false},
    {StatusEffectType::TAUNT, StatusEffectType::ICE_BLOCK, true, true},
    {StatusEffectType::SACRIFICE, StatusEffectType::ICE_BLOCK, true, true},
    {StatusEffectType::ICE_BLOCK, StatusEffectType::TAUNT, true, false},
    {StatusEffectType::ICE_BLOCK, StatusEffectType::SACRIFICE, true, false},
};

// Whether an attached entry takes the new one into its stack.
bool Stacks(const StatusEffectData& attached, const StatusEffectData& incoming) {
  const StatusEffectRecord& a = RecordOf(attached);
  const StatusEffectRecord& b = RecordOf(incoming);
  if (a.m_Effect != b.m_Effect) return false;
  if (b.m_Effect == StatusEffectType::PASSIVE && attached.m_Id != incoming.m_Id) return false;
  if (a.m_Expiration != b.m_Expiration || a.m_IsInvisible != b.m_IsInvisible) return false;
  return b.m_Expiration != Expiration::TWO_ROUNDS || attached.m_FirstRound == incoming.m_FirstRound;
}

}  // namespace

void Character::StartTurn(Simulator& simulator) {
  m_CooldownsUpdated = false;
  ApplyExpiration(Expiration::START_OF_CHARACTER_TURN, SkillCastArgs(simulator));
}

// ---- queries ------------------------------------------------------------

bool Character::HasGuaranteedStatusEffect(StatusEffectType kind) const {
  return std::any_of(m_AttachedStatusEffects.begin(), m_AttachedStatusEffects.end(),
                     [kind](const StatusEffectData& entry) { return KindOf(entry) == kind && entry.m_IsGuaranteed; });
}

Decimal Character::GetStatusEffectAmount(StatusEffectType kind) const {
  bool found = false;
  Decimal total;
  for (const StatusEffectData& entry : m_AttachedStatusEffects) {
    const StatusEffectRecord& record = RecordOf(entry);
    if (record.m_Effect != kind || !record.m_HasAmount) continue;
    total += entry.m_Amount;
    found = true;
  }
  return found ? total : Decimal::MinusOne;
}

Element Character::GetStatusEffectElement(StatusEffectType kind) const {
  for (const StatusEffectData& entry : m_AttachedStatusEffects) {
    const StatusEffectRecord& record = RecordOf(entry);
    if (record.m_Effect == kind && record.m_HasAmount) return entry.m_Element;
  }
  return Element::UNDEFINED;
}

std::optional<std::string> Character::GetStatusEffectId(StatusEffectType kind) const {
  for (const StatusEffectData& entry : m_AttachedStatusEffects) {
    if (KindOf(entry) == kind) return entry.m_Id;
  }
  return std::nullopt;
}

CharacterPtr Character::GetStatusEffectCaster(StatusEffectType kind, const CharacterList& board) const {
  for (const StatusEffectData& entry : m_AttachedStatusEffects) {
    if (KindOf(entry) == kind) return Combat::FindById(board, entry.m_CasterId);
  }
  return nullptr;
}

std::tuple<int32_t, CharacterPtr, std::optional<std::string>, Element> Character::GetStatusEffectInfo(
    StatusEffectType kind, const CharacterList& board) const {
  std::optional<std::string> id;
  auto [amount, caster, element] = ReadStatusEffectInfo(kind, board, id);
  return {amount, std::move(caster), std::move(id), element};
}

std::tuple<int32_t, CharacterPtr, Element> Character::ReadStatusEffectInfo(StatusEffectType kind,
                                                                           const CharacterList& board,
                                                                           std::optional<std::string>& id) const {
  // The first entry of the kind names the caster and the id; the
  // amount-carrying ones sum their amounts and the first of them gives the
  // element (GetStatusEffectAmount, GetStatusEffectElement).
  const StatusEffectData* first = nullptr;
  const StatusEffectData* firstWithAmount = nullptr;
  Decimal total;
  for (const StatusEffectData& entry : m_AttachedStatusEffects) {
    const StatusEffectRecord& record = RecordOf(entry);
    if (record.m_Effect != kind) continue;
    if (first == nullptr) first = &entry;
    if (!record.m_HasAmount) continue;
    total += entry.m_Amount;
    if (firstWithAmount == nullptr) firstWithAmount = &entry;
  }
  if (first != nullptr && first->m_Id && id) {
    *id = *first->m_Id;
  } else if (first != nullptr) {
    id = first->m_Id;
  } else {
    id.reset();
  }
  const int32_t amount = RoundDecimalToInt(firstWithAmount != nullptr ? total : Decimal::MinusOne);
  CharacterPtr caster = first != nullptr ? Combat::FindById(board, first->m_CasterId) : nullptr;
  return {amount, std::move(caster), firstWithAmount != nullptr ? firstWithAmount->m_Element : Element::UNDEFINED};
}

bool Character::HasStatusEffectMatching(StatusEffectFilter filter, StatusEffectType kind) const {
  return std::any_of(m_AttachedStatusEffects.begin(), m_AttachedStatusEffects.end(),
                     [filter, kind](const StatusEffectData& entry) {
                       if (!IsVisible(entry)) return false;
                       switch (filter) {
                         case StatusEffectFilter::ANY:
                           return true;
                         case StatusEffectFilter::BUFF:
                           return IsBuff(entry);
                         case StatusEffectFilter::DEBUFF:
                           return !IsBuff(entry);
                         case StatusEffectFilter::SPECIFIC:
                           return KindOf(entry) == kind;
                       }
                       return false;
                     });
}

int32_t Character::CountVisibleStatusEffects(bool buffs) const {
  return static_cast<int32_t>(
      std::count_if(m_AttachedStatusEffects.begin(), m_AttachedStatusEffects.end(),
                    [buffs](const StatusEffectData& entry) { return IsVisible(entry) && IsBuff(entry) == buffs; }));
}

// ---- attaching ----------------------------------------------------------

StatusEffectData Character::SpareCopyOf(const StatusEffectData& source, const std::string& casterId) {
  if (m_SpareStatusEffects.empty()) {
    StatusEffectData copy = source;
    copy.m_CasterId = casterId;
    return copy;
  }
  StatusEffectData copy = std::move(m_SpareStatusEffects.back());
  m_SpareStatusEffects.pop_back();
  // Assigned over the spare's texts, which keep their room.
  std::optional<std::string> caster = std::move(copy.m_CasterId);
  copy = source;
  caster = casterId;
  copy.m_CasterId = std::move(caster);
  return copy;
}

void Character::KeepSpare(StatusEffectData&& entry) {
  if (m_SpareStatusEffects.size() >= kMostSpareStatusEffects) return;
  if (m_SpareStatusEffects.capacity() == 0) m_SpareStatusEffects.reserve(kMostSpareStatusEffects);
  m_SpareStatusEffects.push_back(std::move(entry));
}

void Character::AttachStatusEffect(const StatusEffectData& statusEffect, bool skipCasterScaling,
                                   CombatBlockSource source, Decimal extraAmount, const SkillCastArgs& args,
                                   bool hideFloatingText, bool chainToPrevious, bool nextChained) {
  const StatusEffectType kind = KindOf(statusEffect);
  if (kind == StatusEffectType::EXHAUST) return;
  Simulator* const simulator = args.m_Simulator;
  Character* const caster = args.m_Caster.get();

  // The record stays the same for the whole attachment: only the amount,
  // caster, element and guarantee of `effect` change below. It is the one
  // the given entry holds, which outlives the attachment; `effect` itself
  // may move into the list, and is otherwise kept as a spare.
  const StatusEffectRecord& record = RecordOf(statusEffect);
  StatusEffectData effect = SpareCopyOf(statusEffect, (caster == nullptr || record.m_IsBuff) ? m_Id : caster->m_Id);
  effect.m_Element = caster != nullptr ? caster->m_Element : Element::NORMAL;

  if (record.m_HasAmount) {
    Decimal extra = extraAmount;
    if (caster != nullptr && !skipCasterScaling) {
      const CharacterStats base = caster->GetBaseStats();
      const CharacterStats changes = caster->GetTotalStatChanges();
      if (record.m_ScalingStat == StatusEffectRecord::ScalingStat::SUPPORT) {
        effect.m_Amount = CalculateSupportAmount(base, changes, effect.m_Amount, MultiplierType::NONE, Decimal::Zero);
        extra = CalculateSupportAmount(base, changes, extra, MultiplierType::NONE, Decimal::Zero);
        if (caster->HasStatusEffect(StatusEffectType::INFUSION)) {
          effect.m_Amount += RoundDecimalToInt(
              effect.m_Amount * caster->GetStatusEffectAmount(StatusEffectType::INFUSION) / Decimal(100));
        }
      } else if (record.m_ScalingStat == StatusEffectRecord::ScalingStat::ATTACK) {
        const Decimal scaled =
            CalculateAttackAmount(base, changes, effect.m_Amount, MultiplierType::NONE, Decimal::Zero, false);
        extra = CalculateAttackAmount(base, changes, extra, MultiplierType::NONE, Decimal::Zero, false);
        const Decimal strong = AmountOrZero(*caster, StatusEffectType::STRONG);
        const Decimal weak = AmountOrZero(*caster, StatusEffectType::WEAK);
        // Without the status effect its percentage is 0 and adds nothing.
        const auto percentOfScaled = [&scaled](Decimal percent) {
          return percent.IsZero() ? 0 : RoundDecimalToInt(scaled * percent / Decimal(100));
        };
        effect.m_Amount = (scaled + Decimal(percentOfScaled(strong))) - Decimal(percentOfScaled(weak));
      }
    }
    effect.m_Amount += extra;
    if (effect.m_Amount <= Decimal::Zero) {
      KeepSpare(std::move(effect));
      return;
    }
  }

  // Without either increase the total is a plain zero, and adding the
  // amount's zero share of it gives the amount back exactly, scale and sign
  // included: the division is then skipped.
  const StatusEffectType increase =
      record.m_IsBuff ? StatusEffectType::INCREASE_BUFFS : StatusEffectType::INCREASE_DEBUFFS;
  if (caster != nullptr && args.m_Skill && !Combat::IsIncreaseKind(kind) && !args.m_Skill->m_IsPassive &&
      (caster->HasStatusEffect(StatusEffectType::INCREASE_STATUS) || caster->HasStatusEffect(increase))) {
    Decimal total = AmountOrZero(*caster, StatusEffectType::INCREASE_STATUS);
    total += AmountOrZero(*caster, increase);
    effect.m_Amount = effect.m_Amount + effect.m_Amount * total / Decimal(100);
  }

  bool blocked = false;
  std::optional<std::string> blockerId;
  if (!record.m_IsInvisible) {
    if (HasGuaranteedStatusEffect(StatusEffectType::ICE_BLOCK)) {
      blocked = true;
      blockerId = GetStatusEffectId(StatusEffectType::ICE_BLOCK);
    } else if (!effect.m_IsGuaranteed) {
      if (HasStatusEffect(StatusEffectType::ICE_BLOCK)) {
        blocked = true;
        blockerId = GetStatusEffectId(StatusEffectType::ICE_BLOCK);
      } else {
        const StatusEffectType shield =
            record.m_IsBuff ? StatusEffectType::BLOCK_BUFFS : StatusEffectType::BLOCK_DEBUFFS;
        if (HasStatusEffect(shield)) {
          blocked = true;
          blockerId = GetStatusEffectId(shield);
          if (simulator != nullptr) {
            simulator->TrackForCharacter(blockerId, GetStatusEffectCaster(shield, args.BoardCharacters()).get());
          }
        }
      }
    }
  }
  for (const StatusConflict& conflict : kConflicts) {
    if (conflict.m_NewKind != kind) continue;
    ResolveStatusConflict(blocked, blockerId, effect, conflict.m_Opposing, source, args,
                          conflict.m_EqualGuaranteeRuleApplies, conflict.m_EqualGuaranteeBlocks);
  }

  if (!record.m_IsInvisible) {
    ApplyExpiration(record.m_IsBuff ? Expiration::TARGETED_BY_BUFF : Expiration::TARGETED_BY_DEBUFF, args);
  }
  if (blocked) {
    if (simulator != nullptr) {
      simulator->EmitBlockedStatusEffectSnapshot(effect, blockerId, *this, source, chainToPrevious, nextChained);
    }
    KeepSpare(std::move(effect));
    return;
  }
  if (m_BossIdName != BossIdName::NONE && kind == StatusEffectType::SILENCE &&
      record.m_Expiration == Expiration::REST) {
    if (simulator != nullptr) {
      simulator->EmitTextSnapshot(CombatEffectType::STATUS_EFFECT, std::string("fearless"), *this, source,
                                  chainToPrevious);
    }
    KeepSpare(std::move(effect));
    return;
  }

  effect.m_Amount = Decimal(RoundDecimalToInt(effect.m_Amount));
  // What the snapshot and the passives are shown: a new entry moves into
  // the list rather than being copied there (its ids outgrow a string's
  // inline room); neither of them changes the list.
  const StatusEffectData* shown = &effect;
  auto match = std::find_if(m_AttachedStatusEffects.begin(), m_AttachedStatusEffects.end(),
                            [&effect](const StatusEffectData& attached) { return Stacks(attached, effect); });
  const bool stacked = match != m_AttachedStatusEffects.end();
  if (stacked) {
    if (record.m_HasAmount) {
      match->m_Amount += effect.m_Amount;
      match->m_CasterId = effect.m_CasterId;
      match->m_Element = effect.m_Element;
      if (match->m_IsGuaranteed != effect.m_IsGuaranteed) match->m_IsGuaranteed = effect.m_IsGuaranteed = true;
    }
  } else {
    // Room for a few at once: most characters that gain one gain more.
    if (m_AttachedStatusEffects.capacity() == 0) m_AttachedStatusEffects.reserve(kFirstStatusEffectRoom);
    m_AttachedStatusEffects.push_back(std::move(effect));
    shown = &m_AttachedStatusEffects.back();
    if (Combat::HasPassiveBehaviour(record)) m_TargetedBySkillFlags.push_back(false);
  }
  if (simulator != nullptr) {
    simulator->EmitStatusEffectSnapshot(*shown, *this, source, StatusEffectContext::GAINED,
                                        hideFloatingText || record.m_IsInvisible, chainToPrevious, nextChained);
  }

  Combat::TriggerPassivesWith(*this, PassiveTrigger::ON_RECEIVE_STATUS_EFFECT, SkillPhase::UNDEFINED, shown, args);

  // A debuff fans a burn; a freeze deepens hypothermia.
  // The hit's id is built in the room the ticks use (ApplyPoison).
  const auto reactTo = [&](StatusEffectType reacting) {
    std::optional<std::string> id = std::exchange(m_SpareTickId, std::nullopt);
    const auto [amount, reactingCaster, element] = ReadStatusEffectInfo(reacting, args.BoardCharacters(), id);
    const SkillCastArgs reaction(args.m_Skill, reactingCaster, shared_from_this(), args.m_Board, args.m_SimBoard,
                                 args.m_SkillResolutionContext, simulator);
    TakeDamage(amount, element, Combat::ResistanceTable(args.Database()), source, false, false, id, false, false,
               reaction, true);
    if (simulator != nullptr) simulator->TrackForCharacter(id, reactingCaster.get());
    m_SpareTickId = std::move(id);
  };
  if (m_IsAlive && !record.m_IsBuff && kind != StatusEffectType::BURN && HasStatusEffect(StatusEffectType::BURN)) {
    reactTo(StatusEffectType::BURN);
  }
  if (m_IsAlive && kind == StatusEffectType::FREEZE && HasStatusEffect(StatusEffectType::HYPOTHERMIA)) {
    reactTo(StatusEffectType::HYPOTHERMIA);
  }

  if (simulator != nullptr && caster != nullptr) {
    simulator->TrackStatusEffectApplied(record.m_Id, caster);
    if (record.m_HasAmount) {
      simulator->TrackStatusEffectAmount(record.m_Id, RoundDecimalToInt(statusEffect.m_Amount), caster);
    }
  }
  if (!record.m_IsInvisible) {
    if (record.m_IsBuff) {
      ++m_BuffsGainedThisRound;
      if (simulator != nullptr) simulator->AddBuffsReceived(m_IsPlayer, 1);
    } else if (simulator != nullptr) {
      simulator->AddDebuffsReceived(m_IsPlayer, 1);
    }
  }
  // A stacked entry was shown until here.
  if (stacked) KeepSpare(std::move(effect));
}

void Character::ResolveStatusConflict(bool& blocked, std::optional<std::string>& blockerId,
                                      const StatusEffectData& newEffect, StatusEffectType opposingKind,
                                      CombatBlockSource source, const SkillCastArgs& args,
                                      bool equalGuaranteeRuleApplies, bool equalGuaranteeBlocks) {
  if (blocked || !HasStatusEffect(opposingKind)) return;
  const bool newGuaranteed = newEffect.m_IsGuaranteed;
  const bool oldGuaranteed = HasGuaranteedStatusEffect(opposingKind);
  if (newGuaranteed == oldGuaranteed && equalGuaranteeRuleApplies) {
    blocked = equalGuaranteeBlocks;
  } else {
    blocked = oldGuaranteed && !newGuaranteed;
  }
  if (blocked) {
    blockerId = GetStatusEffectId(opposingKind);
    return;
  }
  for (std::size_t i = 0; i < m_AttachedStatusEffects.size();) {
    if (KindOf(m_AttachedStatusEffects[i]) == opposingKind) {
      DetachStatusEffect(i, false, source, args, true);
    } else {
      ++i;
    }
  }
}

// ---- detaching and expiring ---------------------------------------------

void Character::DetachStatusEffect(std::size_t index, bool dispelled, CombatBlockSource source,
                                   const SkillCastArgs& args, bool chainToPrevious) {
  if (index >= m_AttachedStatusEffects.size()) return;
  Simulator* const simulator = args.m_Simulator;
  // Read in the list until the snapshot (which shows this character) is
  // taken, then moved out of it rather than copied. The record is the
  // entry's shared one, which moves with it.
  const StatusEffectData& attached = m_AttachedStatusEffects[index];
  const StatusEffectRecord& record = RecordOf(attached);
  const CharacterPtr entryCaster = Combat::FindById(args.BoardCharacters(), attached.m_CasterId);
  if (simulator != nullptr) {
    simulator->EmitStatusEffectSnapshot(attached, *this, source,
                                        dispelled ? StatusEffectContext::DISPELLED : StatusEffectContext::LOST,
                                        record.m_IsInvisible, chainToPrevious, false);
    if (Simulator::IsDebugLogged()) {
      Simulator::LogDebug("Detaching status effect " + record.m_KeywordIdentifier + " from " + m_Name);
    }
  }
  StatusEffectData entry = std::move(m_AttachedStatusEffects[index]);
  m_AttachedStatusEffects.erase(m_AttachedStatusEffects.begin() + static_cast<std::ptrdiff_t>(index));

  if (record.m_Effect == StatusEffectType::BOMB && !dispelled) {
    const bool wasAlive = m_IsAlive;
    const SkillCastArgs blast(nullptr, entryCaster, shared_from_this(), args.m_Board, args.m_SimBoard,
                              args.m_SkillResolutionContext, simulator);
    TakeDamage(RoundDecimalToInt(entry.m_Amount), entry.m_Element, Combat::ResistanceTable(args.Database()), source,
               false, false, entry.m_Id, false, false, blast, true);
    if (simulator != nullptr && wasAlive && !m_IsAlive && !m_IsPlayer && entryCaster && entryCaster->m_IsPlayer &&
        args.m_SimBoard != nullptr && args.m_SimBoard->m_CurrentRound >= 7) {
      simulator->SetBombOfHope(true);
    }
  }
  if (m_IsAlive) {
    Combat::TriggerPassivesWith(*this, PassiveTrigger::ON_LOSE_STATUS_EFFECT, SkillPhase::UNDEFINED, &entry, args);
  }
  if (Combat::HasPassiveBehaviour(record) && !m_TargetedBySkillFlags.empty()) m_TargetedBySkillFlags.pop_back();
  KeepSpare(std::move(entry));
}

bool Character::DispelOneStatusEffect(bool buffs, CombatBlockSource source, const SkillCastArgs& args,
                                      bool chainToPrevious) {
  for (std::size_t i = 0; i < m_AttachedStatusEffects.size(); ++i) {
    const StatusEffectData& entry = m_AttachedStatusEffects[i];
    if (IsVisible(entry) && IsBuff(entry) == buffs && !entry.m_IsGuaranteed) {
      DetachStatusEffect(i, true, source, args, chainToPrevious);
      return true;
    }
  }
  return false;
}

namespace {

// Detaches the entries of one expiration and one polarity; a TWO_ROUNDS
// entry in its first round only loses its first-round flag. Answers whether
// it detached any, and tells whether it passed an entry of the expiration
// and the other polarity.
bool Expire(Character& character, Expiration expiration, bool buffs, const SkillCastArgs& args,
            bool* otherPolarityPassed = nullptr) {
  std::vector<StatusEffectData>& list = character.m_AttachedStatusEffects;
  bool detached = false;
  for (std::size_t i = 0; i < list.size();) {
    StatusEffectData& entry = list[i];
    const StatusEffectRecord& record = RecordOf(entry);
    if (record.m_Expiration != expiration) {
      ++i;
    } else if (record.m_IsBuff != buffs) {
      if (otherPolarityPassed != nullptr) *otherPolarityPassed = true;
      ++i;
    } else if (expiration == Expiration::TWO_ROUNDS && entry.m_FirstRound) {
      entry.m_FirstRound = false;
      ++i;
    } else {
      character.DetachStatusEffect(i, false, CombatBlockSource::NONE, args, true);
      detached = true;
    }
  }
  return detached;
}

// The stat changes and status effects of the expiration, for a character
// that has some. Out of line: most askings find nothing to do, and need
// none of what this sets up.
[[gnu::noinline]] void ApplyExpirationTo(Character& character, Expiration expiration, const SkillCastArgs& args) {
  const auto slot = static_cast<std::size_t>(expiration);
  if (slot < character.m_StatChanges.size() && character.m_StatChanges[slot]) {
    character.ExpireStatChanges(expiration, args.m_Simulator);
  }
  bool buffPassed = false;
  const bool debuffDetached = Expire(character, expiration, false, args, &buffPassed);
  // When the debuffs' pass detached nothing, the list is as it saw it, and
  // without a buff of the expiration the buffs' pass would do nothing.
  if (debuffDetached || buffPassed) Expire(character, expiration, true, args);
}

}  // namespace

void Character::ApplyExpiration(Expiration expiration, const SkillCastArgs& args) {
  // Asked at every cast and hit, mostly of a character with neither a stat
  // change in the slot nor an entry of the expiration: then the passes
  // would change nothing. Expiring the stat changes leaves the list as it is.
  // An entry without a record is left to the passes, which read it as they
  // read any: this stays a walk that calls nothing.
  const auto slot = static_cast<std::size_t>(expiration);
  bool due = slot < m_StatChanges.size() && m_StatChanges[slot];
  for (auto entry = m_AttachedStatusEffects.begin(); !due && entry != m_AttachedStatusEffects.end(); ++entry) {
    due = !entry->m_StatusEffect || entry->m_StatusEffect->m_Expiration == expiration;
  }
  if (due) ApplyExpirationTo(*this, expiration, args);
}

void Character::ExpireDebuffs(Expiration expiration, const SkillCastArgs& args) {
  Expire(*this, expiration, false, args);
}

void Character::ExpireBuffs(Expiration expiration, const SkillCastArgs& args) { Expire(*this, expiration, true, args); }

// ---- end-of-round effects -------------------------------------------------

void Character::ApplyRegeneration(const CharacterList& board, SimBoard* simBoard, SkillResolutionContext* context,
                                  Simulator* simulator) {
  // The id is built in the room the ticks share (ApplyPoison).
  std::optional<std::string> id = std::exchange(m_SpareTickId, std::nullopt);
  const auto [amount, caster, element] = ReadStatusEffectInfo(StatusEffectType::REGENERATION, board, id);
  (void)element;
  const SkillCastArgs args(nullptr, caster, shared_from_this(), &board, simBoard, context, simulator);
  Heal(amount, CombatBlockSource::NONE, args, id, true);
  if (simulator != nullptr) simulator->TrackForCharacter(id, caster.get());
  m_SpareTickId = std::move(id);
}

void Character::ApplyPoison(const CharacterList& board, SimBoard* simBoard, SkillResolutionContext* context,
                            Simulator* simulator) {
  // A hit nested in this one finds no room and makes its own.
  std::optional<std::string> id = std::exchange(m_SpareTickId, std::nullopt);
  const auto [amount, caster, element] = ReadStatusEffectInfo(StatusEffectType::POISON, board, id);
  const SkillCastArgs args(nullptr, caster, shared_from_this(), &board, simBoard, context, simulator);
  TakeDamage(amount, element, Combat::ResistanceTable(args.Database()), CombatBlockSource::NONE, false, false, id,
             false, false, args, true);
  m_SpareTickId = std::move(id);
}

void Character::ApplyAftershock(const CharacterList& board, SimBoard* simBoard, SkillResolutionContext* context,
                                Simulator* simulator) {
  // The id is built in the room the ticks share (ApplyPoison).
  std::optional<std::string> id = std::exchange(m_SpareTickId, std::nullopt);
  const auto [amount, caster, element] = ReadStatusEffectInfo(StatusEffectType::AFTERSHOCK, board, id);
  const CharacterPtr self = shared_from_this();
  for (const CharacterPtr& other : board) {
    if (!other || !other->m_IsAlive || other->m_IsPlayer == m_IsPlayer) continue;
    const SkillCastArgs args(nullptr, self, other, &board, simBoard, context, simulator);
    other->TakeDamage(amount, element, Combat::ResistanceTable(args.Database()), CombatBlockSource::NONE, false, false,
                      id, false, false, args, true);
  }
  if (simulator != nullptr) simulator->TrackForCharacter(id, caster.get());
  m_SpareTickId = std::move(id);
}

}  // namespace Raid
