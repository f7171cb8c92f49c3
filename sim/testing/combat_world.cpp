// TEST SUPPORT: see combat_world.h.

#include "sim/testing/combat_world.h"

#include <cstdio>
#include <utility>

#include "sim/combat/skill_resolver.h"
#include "sim/testing/fixture_database.h"

namespace Raid::Testing {

namespace {

// Sets up a fight in memory and builds the skills that are played in it. The constructor loads a
// database extended with status records, then wires board, context and generators either into a
// simulator or into members of the world itself. Characters are added next, entries can be put on
// them directly, and a cast bundles pointers into the world and hands them to the resolver. The
// status helpers serve both the database and the entries, so the two describe a kind alike. A kind
// missing from the debuff switch counts as a buff.
bool IsBuffKind(StatusEffectType kind) {
  switch (kind) {
    case StatusEffectType::STUN:
    case StatusEffectType::BLOCK_BUFFS:
    case StatusEffectType::ELEMENTAL_WEAKNESS:
    case StatusEffectType::FREEZE:
    case StatusEffectType::CURSE:
    case StatusEffectType::SILENCE:
    case StatusEffectType::EXHAUST:
    case StatusEffectType::BOMB:
    case StatusEffectType::WEAK:
    case StatusEffectType::MADNESS:
    case StatusEffectType::DIZZY:
    case StatusEffectType::POISON:
    case StatusEffectType::BURN:
    case StatusEffectType::BAIT:
    case StatusEffectType::RANDOM_DEBUFF:
    case StatusEffectType::HAUNTED:
    case StatusEffectType::DECAY:
    case StatusEffectType::HYPOTHERMIA:
      return false;
    default:
      return true;
  }
}

// The split is independent of buff or debuff: THORNS and POISON both carry an amount, STUN does
// not. A kind missing from the list falls to false, so a new kind with an amount has to be added
// here.
bool CarriesAmount(StatusEffectType kind) {
  switch (kind) {
    case StatusEffectType::REGENERATION:
    case StatusEffectType::PROTECTED:
    case StatusEffectType::THORNS:
    case StatusEffectType::REFLECT_DAMAGE:
    case StatusEffectType::BOMB:
    case StatusEffectType::STRONG:
    case StatusEffectType::WEAK:
    case StatusEffectType::MADNESS:
    case StatusEffectType::POISON:
    case StatusEffectType::INFUSION:
    case StatusEffectType::LETHAL:
    case StatusEffectType::LUCKY_STRIKE:
    case StatusEffectType::INCREASE_STATUS:
    case StatusEffectType::INCREASE_BUFFS:
    case StatusEffectType::INCREASE_DEBUFFS:
    case StatusEffectType::BURN:
    case StatusEffectType::POISONOUS:
    case StatusEffectType::AFTERSHOCK:
    case StatusEffectType::HAUNTED:
    case StatusEffectType::DECAY:
    case StatusEffectType::HYPOTHERMIA:
      return true;
    default:
      return false;
  }
}

// Returns a new object on each call, so a test may change one skill without touching another. The
// builders below switch on a single effect on top of it.
SkillPtr BaseSkill() {
  auto skill = std::make_shared<Skill>();
  skill->m_SkillDefId = "skill_test";
  skill->m_UsesPerRaid = 100;
  return skill;
}

}  // namespace

// Zero padding keeps the width fixed: kind 5 gives "status_effect_9005". The leading 9 keeps these
// ids apart from the fixture's own, which start with 0. The buffer holds the 15 character prefix
// plus any int.
std::string CombatStatusId(StatusEffectType kind) {
  char id[32];
  std::snprintf(id, sizeof(id), "status_effect_9%03d", static_cast<int>(kind));
  return id;
}

StatusEffectRecord CombatStatusRecord(StatusEffectType kind) {
  StatusEffectRecord record;
  record.m_Id = CombatStatusId(kind);
  record.m_KeywordIdentifier = "KEYWORD_" + std::to_string(static_cast<int>(kind));
  record.m_Effect = kind;
  record.m_IsBuff = IsBuffKind(kind);
  record.m_HasAmount = CarriesAmount(kind);
  record.m_Expiration = Expiration::NEVER;
  return record;
}

// The record is assigned first because the id is then read back from it. The amount is stored even
// for a kind whose record says it has none.
StatusEffectData CombatStatus(StatusEffectType kind, int32_t amount) {
  StatusEffectData status;
  status.m_StatusEffect = CombatStatusRecord(kind);
  status.m_Id = status.m_StatusEffect->m_Id;
  status.m_IsGuaranteed = true;
  status.m_ChancePerHit = Decimal(100);
  status.m_HitsAmount = 1;
  status.m_Target = TargetType::ENEMY;
  status.m_Amount = Decimal(amount);
  return status;
}

// The world cannot be copied, which matters here: the board keeps the address of the database
// member, and the raw pointers set below refer to objects the world owns.
CombatWorld::CombatWorld(WorldOptions options) {
  StructGameDatabase record = MakeFixtureDatabaseRecord();
  // The records are appended to the ones the fixture already has. The loop includes HYPOTHERMIA,
  // so a kind numbered above it gets no record; neither do 0, 12 and 31.
  for (int32_t number = 1; number <= static_cast<int32_t>(StatusEffectType::HYPOTHERMIA); ++number) {
    if (number == 12 || number == 31) continue;
    record.statusEffects->push_back(CombatStatusRecord(static_cast<StatusEffectType>(number)));
  }
  // Loading comes after the loop because the record is moved away here; additions have to be made
  // above this line.
  m_Database.Load(std::move(record));

  m_SimBoard = std::make_shared<SimBoard>();
  m_SimBoard->m_Database = &m_Database;
  m_SimBoard->m_Player1 = true;
  m_SimBoard->m_MatchLevel = options.m_MatchLevel;
  m_SimBoard->m_CurrentRound = 1;
  m_SimBoard->m_LivesPlayer1 = m_SimBoard->m_LivesPlayer2 = 3;

  if (options.m_WithSimulator) {
    m_Simulator = std::make_unique<Simulator>(m_Database);
    m_Simulator->m_SimBoard = m_SimBoard;
    // The simulator owns this context and m_Context only borrows it. The other branch passes the
    // same arguments, so both kinds of world start from the same context values.
    m_Simulator->m_SkillResolutionContext = std::make_unique<SkillResolutionContext>(true, 1, 10, 10);
    m_Context = m_Simulator->m_SkillResolutionContext.get();
    // Neighbouring seeds give the three generators separate sequences: the default seed 7 yields 7
    // for the match, 8 for player 1's draws and 9 for player 2's.
    auto match = std::make_unique<RecordingRandom>(options.m_Seed);
    auto draw1 = std::make_unique<RecordingRandom>(options.m_Seed + 1);
    auto draw2 = std::make_unique<RecordingRandom>(options.m_Seed + 2);
    // The raw pointers are taken before the moves below, which leave the local owners null. They
    // stay usable while the simulator keeps these generators.
    m_MatchRandom = match.get();
    m_DrawRandom1 = draw1.get();
    m_DrawRandom2 = draw2.get();
    m_Simulator->m_TolkRandom = std::move(match);
    m_Simulator->m_TolkRandomDrawPlayer1 = std::move(draw1);
    m_Simulator->m_TolkRandomDrawPlayer2 = std::move(draw2);
    if (options.m_WithCallback) m_Simulator->m_VisualizationRequestCallback = [](const SimulatorStateSnapshot&) {};
  } else {
    m_OwnContext = std::make_unique<SkillResolutionContext>(true, 1, 10, 10);
    m_Context = m_OwnContext.get();
    // Nothing draws without a simulator; a spare generator lets tests hand
    // one to the operations that take it explicitly.
    m_SpareRandom = std::make_unique<RecordingRandom>(options.m_Seed);
    // All three accessors lead to one generator here, so a draw through any of them advances the
    // sequence seen by the others.
    m_MatchRandom = m_DrawRandom1 = m_DrawRandom2 = m_SpareRandom.get();
  }
}

CharacterPtr CombatWorld::Add(const std::string& id, bool isPlayer, CharacterStats base, Element element) {
  auto character = std::make_shared<Character>();
  character->m_Id = id;
  character->m_Name = id;
  character->m_IsPlayer = isPlayer;
  character->m_IsHero = true;
  character->m_BaseStats = base;
  character->m_Health = character->m_CurHP = base.m_Health;
  character->m_IsAlive = true;
  character->m_Element = element;
  character->m_TargetedBySkillFlags = {false};
  // Every stat change slot exists from the start but is empty.
  character->m_StatChanges.assign(static_cast<std::size_t>(Character::STAT_CHANGE_SLOTS), std::nullopt);
  m_Board.push_back(character);
  // The simulator has its own stage list, so it is assigned again after each addition to include
  // the newcomer.
  if (m_Simulator) m_Simulator->m_StageCharacters = m_Board;
  return character;
}

// Starts from a guaranteed application and then overrides what differs for an entry already in
// place. The returned reference is to the last element of the character's list, so use it before
// the list changes.
StatusEffectData& CombatWorld::Put(Character& character, StatusEffectType kind, int32_t amount,
                                   const std::string& casterId, Expiration expiration) {
  StatusEffectData entry = CombatStatus(kind, amount);
  entry.m_StatusEffect.Edit().m_Expiration = expiration;
  entry.m_IsGuaranteed = false;
  entry.m_CasterId = casterId.empty() ? character.m_Id : casterId;
  entry.m_Element = Element::NORMAL;
  character.m_AttachedStatusEffects.push_back(entry);
  return character.m_AttachedStatusEffects.back();
}

// The bundle points at this world's board list, board, context and simulator, so it must not
// outlive the world. The simulator pointer is null in a world built without one.
SkillCastArgs CombatWorld::Args(SkillPtr skill, CharacterPtr caster, CharacterPtr target) {
  return SkillCastArgs(std::move(skill), std::move(caster), std::move(target), &m_Board, m_SimBoard.get(), m_Context,
                       m_Simulator.get());
}

void CombatWorld::Cast(const SkillPtr& skill, const CharacterPtr& caster, const CharacterPtr& target) {
  SkillResolver(Args(skill, caster, target)).Resolve();
}

const std::vector<CombatStateSnapshot>& CombatWorld::Events() const {
  // A static empty list gives the reference something lasting to refer to when there is no
  // simulator.
  static const std::vector<CombatStateSnapshot> kNone;
  return m_Simulator ? m_Simulator->m_CombatStateSnapshots : kNone;
}

// The value is text, so a test can give a fraction such as "2.5" without passing through binary
// floating point. Only the first damage slot is filled.
SkillPtr DamageSkill(const char* value, TargetType target, int32_t hits) {
  SkillPtr skill = BaseSkill();
  skill->m_HasDamage = true;
  skill->m_Damage1 = Decimal::Parse(value);
  skill->m_TargetDamage1 = target;
  skill->m_HitsAmountDamage1 = hits;
  return skill;
}

SkillPtr HealSkill(const char* value, TargetType target, int32_t hits) {
  SkillPtr skill = BaseSkill();
  skill->m_HasHeal = true;
  skill->m_Heal1 = Decimal::Parse(value);
  skill->m_TargetHeal1 = target;
  skill->m_HitsAmountHeal1 = hits;
  return skill;
}

SkillPtr ShieldSkill(const char* value, TargetType target, int32_t hits) {
  SkillPtr skill = BaseSkill();
  skill->m_HasShield = true;
  skill->m_Shield1 = Decimal::Parse(value);
  skill->m_TargetShield1 = target;
  skill->m_HitsAmountShield1 = hits;
  return skill;
}

// The status brings its own target, chance and hit count, so none is passed here.
SkillPtr StatusSkill(const StatusEffectData& status) {
  SkillPtr skill = BaseSkill();
  skill->m_RaidStatusEffects = StatusEffectSlots{status};
  return skill;
}

SkillPtr SpecialSkill(SpecialEffectType kind, int32_t amount, TargetType target) {
  SkillPtr skill = BaseSkill();
  skill->m_HasSpecial = true;
  skill->m_SpecialEffect = kind;
  skill->m_AmountSpecial = amount;
  skill->m_TargetSpecial = target;
  return skill;
}

SkillPtr PassiveSkill(PassiveTrigger trigger, PassiveEffect effect) {
  SkillPtr skill = BaseSkill();
  skill->m_SkillDefId = "skill_passive_test";
  skill->m_IsPassive = true;
  // The passive data has to be assigned before the lines below reach into it.
  skill->m_PassiveData = PassiveData();
  skill->m_PassiveData->m_Trigger = trigger;
  skill->m_PassiveData->m_Effect = effect;
  skill->m_PassiveData->m_ConditionData = ConditionData();
  return skill;
}

}  // namespace Raid::Testing
