#include "sim/combat/character.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "sim/combat/skill.h"
#include "sim/match/simulator.h"
#include "sim/records/id_text.h"
#include "sim/records/match_data.h"
#include "sim/records/tracking_data.h"
#include "sim/values/decimal.h"
#include "sim/values/int_math.h"

namespace Raid {

namespace {

SkillPtr CloneSkill(const SkillPtr& skill) { return skill ? skill->ClonePtr() : nullptr; }

SkillList CloneSkills(const SkillList& skills) {
  SkillList copies;
  copies.reserve(skills.size());
  for (const SkillPtr& skill : skills) copies.push_back(CloneSkill(skill));
  return copies;
}

// Applying a passive's modifier in a cast sets the latch of the passive's
// own condition (its first application charges the ultimate), so a
// look-ahead copy of a passive with a condition is its own. The marks a
// look-ahead's cast leaves on a shared passive are put back after it
// (SharedPassiveMarks).
// A copy the slot already owns (of the last look-ahead) is refilled rather
// than made anew.
void ShareUnlessConditionalInto(SkillPtr& copy, const SkillPtr& passive) {
  if (passive == nullptr || !passive->IsConditional()) {
    if (copy != passive) copy = passive;
    return;
  }
  // The live passive itself (shared before it had a condition) is never
  // written over.
  if (copy == passive) copy = nullptr;
  passive->CopyInto(copy);
}

// A copy refilled from the character it was copied from last time mostly
// holds these cards already: only a changed entry is assigned.
void ShareInto(SkillList& copies, const SkillList& skills) {
  copies.resize(skills.size());
  for (std::size_t i = 0; i < skills.size(); ++i) {
    if (copies[i] != skills[i]) copies[i] = skills[i];
  }
}

void SharePassivesInto(SkillList& copies, const SkillList& passives) {
  copies.resize(passives.size());
  for (std::size_t i = 0; i < passives.size(); ++i) ShareUnlessConditionalInto(copies[i], passives[i]);
}

// The state that only a match reads (names, variant, perks and their
// quests, items, loot, the effects a stage starts with): a cast never does,
// with or without a simulator.
void CopyMatchOnlyState(const Character& from, Character& to) {
  to.m_VariantDefId = from.m_VariantDefId;
  to.m_StartingStatusEffects = from.m_StartingStatusEffects;
  to.m_PerkQuests = from.m_PerkQuests;
  to.m_DropGold = from.m_DropGold;
  to.m_DropChance = from.m_DropChance;
  to.m_DropChest = from.m_DropChest;
  to.m_LootDropped = from.m_LootDropped;
  to.m_Name = from.m_Name;
  to.m_EquippedItems = from.m_EquippedItems;
  to.m_ItemFilters = from.m_ItemFilters;
  to.m_Perks = from.m_Perks;
  to.m_RaidShopPerks = from.m_RaidShopPerks;
}

// A look-ahead copy leaves that state at its defaults instead of copying
// it for every plan; emptying what is already empty costs nothing.
void ClearMatchOnlyState(Character& copy) {
  copy.m_VariantDefId.reset();
  copy.m_StartingStatusEffects.clear();
  copy.m_PerkQuests.Clear();
  copy.m_DropGold = 0;
  copy.m_DropChance.clear();
  copy.m_DropChest.clear();
  copy.m_LootDropped = false;
  copy.m_Name.clear();
  copy.m_EquippedItems.clear();
  copy.m_ItemFilters.clear();
  copy.m_Perks.clear();
  copy.m_RaidShopPerks.reset();
}

}  // namespace

CharacterPtr Character::Clone() const {
  auto copy = std::make_shared<Character>();
  Character& c = *copy;
  CopyStateInto(c);
  CopyMatchOnlyState(*this, c);
  c.m_PassiveSkill = CloneSkill(m_PassiveSkill);
  c.m_Ultimate = CloneSkill(m_Ultimate);
  c.m_Skills = CloneSkills(m_Skills);
  c.m_PassivePowers = CloneSkills(m_PassivePowers);
  c.m_PassivesGained = CloneSkills(m_PassivesGained);
  return copy;
}

void Character::CopyForLookAheadInto(Character& c) const {
  CopyStateInto(c);
  ClearMatchOnlyState(c);
  ShareUnlessConditionalInto(c.m_PassiveSkill, m_PassiveSkill);
  // A played ultimate marks the caster's ultimate drawable again, and only
  // a cast with a simulator reads that mark: the ultimate is shared, and the
  // mark put back after the look-ahead (SharedPassiveMarks).
  if (c.m_Ultimate != m_Ultimate) c.m_Ultimate = m_Ultimate;
  ShareInto(c.m_Skills, m_Skills);
  SharePassivesInto(c.m_PassivePowers, m_PassivePowers);
  // Gaining a passive appends to the copy's own list.
  SharePassivesInto(c.m_PassivesGained, m_PassivesGained);
}

void Character::ResetForReuse() {
  // Field by field in place (a new character moved over this one costs a
  // build, a move and a destruction of every field): each list and text is
  // emptied, keeping its room, and every other field takes a new
  // character's value. A field added to this class must be reset here too.
  for (StatusEffectData& entry : m_AttachedStatusEffects) KeepSpare(std::move(entry));
  m_AttachedStatusEffects.clear();
  if (m_Tracking != nullptr) m_SpareTracking = std::move(m_Tracking);
  m_Tracking.reset();

  m_BaseStats = CharacterStats();
  m_StatChanges.clear();
  m_StatsAtBeginningOfTurn.reset();
  m_Skills.clear();
  m_Perks.clear();
  m_RaidShopPerks.reset();
  m_Movesets.clear();
  m_EquippedItems.clear();
  m_PassivePowers.clear();
  m_PassivesGained.clear();
  m_StartingStatusEffects.clear();
  m_TargetedBySkillFlags.clear();
  m_PassiveSkill.reset();
  m_Ultimate.reset();
  m_Name.clear();
  m_Id.clear();
  m_DefId.reset();
  m_VariantDefId.reset();
  m_Level = 0;
  m_CurHP = 0;
  m_CurShield = 0;
  m_IsAlive = false;
  m_UltimateCharges = 0;
  m_IsPlayer = false;
  m_IsHero = false;
  m_BossIdName = BossIdName::NONE;
  m_IsImmortal = false;
  m_HasPlayedSkill = false;
  m_HasPlayedSkillThatDealsDamage = false;
  m_HasLostHpThisRound = false;
  m_HasResurrected = false;
  m_BuffsGainedThisRound = 0;
  m_CooldownsUpdated = false;
  m_Health = 0;
  m_Element = Element::FIRE;
  m_ConditionApplied = false;
  m_CharacterAI = CharacterAI::HIGH;
  m_DropGold = 0;
  m_DropChance.clear();
  m_DropChest.clear();
  m_LootDropped = false;
  m_ManaAlterationEnchantments.reset();
  m_ItemFilters.clear();
  m_PerkQuests.Clear();
  m_Deck.clear();
  m_Hand.clear();
  m_Discard.clear();
  m_ForcedDraws.clear();
}

void Character::StartTracking() {
  if (m_SpareTracking != nullptr && m_SpareTracking.use_count() == 1) {
    m_SpareTracking->ResetForReuse();
    m_Tracking = std::move(m_SpareTracking);
    return;
  }
  m_SpareTracking.reset();
  m_Tracking = std::make_shared<TrackingData>();
}

void Character::CopyStateInto(Character& c) const {
  // Left at their defaults by a copy.
  c.m_Movesets.clear();
  c.m_HasPlayedSkill = false;
  c.m_HasPlayedSkillThatDealsDamage = false;
  c.m_HasLostHpThisRound = false;
  c.m_BuffsGainedThisRound = 0;
  c.m_Tracking = nullptr;
  c.m_Deck.clear();
  c.m_Hand.clear();
  c.m_Discard.clear();
  c.m_ForcedDraws.clear();

  c.m_Level = m_Level;
  c.m_UltimateCharges = m_UltimateCharges;
  c.m_AttachedStatusEffects = m_AttachedStatusEffects;
  c.m_TargetedBySkillFlags = m_TargetedBySkillFlags;
  c.m_ManaAlterationEnchantments = m_ManaAlterationEnchantments;
  c.m_BaseStats = m_BaseStats;
  c.m_StatsAtBeginningOfTurn = m_StatsAtBeginningOfTurn;
  c.m_CharacterAI = m_CharacterAI;
  c.m_ConditionApplied = m_ConditionApplied;
  c.m_CurHP = m_CurHP;
  c.m_CurShield = m_CurShield;
  c.m_DefId = m_DefId;
  c.m_CooldownsUpdated = m_CooldownsUpdated;
  c.m_HasResurrected = m_HasResurrected;
  c.m_Health = m_Health;
  c.m_Element = m_Element;
  c.m_Id = m_Id;
  c.m_IsAlive = m_IsAlive;
  c.m_BossIdName = m_BossIdName;
  c.m_IsImmortal = m_IsImmortal;
  c.m_IsHero = m_IsHero;
  c.m_IsPlayer = m_IsPlayer;
  c.m_StatChanges = m_StatChanges;
}

void Character::StartSkillCooldown(Skill& skill) {
  skill.m_TurnsUnplayed = 0;
  skill.m_CooldownTurns = skill.m_TotalCooldownTurns;
  skill.m_UsesPerRaid = WrapSub(skill.m_UsesPerRaid, 1);
  ReduceCooldowns(&skill);
  m_CooldownsUpdated = true;
}

void Character::TickCooldowns(const Skill* skill) {
  ReduceCooldowns(skill);
  m_CooldownsUpdated = true;
}

void Character::ReduceCooldowns(const Skill* skill) {
  for (const SkillPtr& own : m_Skills) {
    if (!own) continue;
    if (skill != nullptr && (own.get() == skill || SameIdText(own->m_SkillDefId, skill->m_SkillDefId))) continue;
    own->m_CooldownTurns = WrapSub(own->m_CooldownTurns, 1);
  }
}

void Character::TickMovesetCooldowns() {
  for (Moveset& moveset : m_Movesets) {
    if (moveset.m_CurrentCooldown > 0) --moveset.m_CurrentCooldown;
  }
}

void Character::EndRound(Simulator* simulator) {
  m_CooldownsUpdated = false;
  m_HasPlayedSkill = false;
  m_HasPlayedSkillThatDealsDamage = false;
  m_HasLostHpThisRound = false;
  m_BuffsGainedThisRound = 0;
  for (const SkillPtr& card : m_Hand) {
    if (card) card->m_TurnsUnplayed = WrapAdd(card->m_TurnsUnplayed, 1);
  }
  for (const SkillPtr& card : m_Deck) {
    if (card) card->m_Drawable = true;
  }
  for (const SkillPtr& card : m_Discard) {
    if (card) card->m_Drawable = true;
  }
  ExpireStatChanges(Expiration::END_OF_ROUND, simulator);
}

void Character::AddStatChange(const CharacterStats& stats, Expiration expiration, bool percentOfBase) {
  const auto index = static_cast<std::size_t>(expiration);
  if (m_StatChanges.size() <= index) m_StatChanges.resize(index + 1);
  std::optional<CharacterStats>& slot = m_StatChanges[index];
  if (slot) {
    slot->Add(stats);
  } else {
    slot = stats;
  }
  if (stats.m_Health == 0) return;
  int32_t change = stats.m_Health;
  if (percentOfBase) {
    change = Decimal::Truncate(Decimal(m_BaseStats.m_Health) * (Decimal(stats.m_Health) / Decimal(100))).ToInt32();
  }
  m_Health = std::max(1, WrapAdd(m_Health, change));
  m_CurHP = std::max(1, std::min(m_Health, WrapAdd(m_CurHP, change)));
}

void Character::ExpireStatChanges(Expiration expiration, Simulator* simulator) {
  const auto index = static_cast<std::size_t>(expiration);
  if (m_StatChanges.size() <= index || !m_StatChanges[index]) return;
  CharacterStats& slot = *m_StatChanges[index];
  const CharacterStats undone = slot.Negate();
  if (slot.m_Health != 0) {
    m_Health = std::max(1, WrapSub(m_Health, slot.m_Health));
    if (m_CurHP > m_Health) {
      m_CurHP = m_Health;
    } else if (m_CurHP <= 0) {
      m_CurHP = 1;
    }
  }
  slot.Reset();
  if (simulator != nullptr) simulator->EmitStatChangesSnapshot(undone, *this, false, true);
}

CharacterStats Character::GetTotalStatChanges() const {
  // CharacterStats::Add's wrapping sums, kept in registers: every hit asks
  // for the total, over all the slots. A character has a slot per
  // expiration and uses few of them, so the loop is unrolled: most of its
  // time is the step from one empty slot to the next.
  uint32_t health = 0;
  uint32_t attack = 0;
  uint32_t support = 0;
  uint32_t critChance = 0;
  uint32_t critDamage = 0;
#pragma GCC unroll 8
  for (const std::optional<CharacterStats>& slot : m_StatChanges) {
    if (!slot) continue;
    health += static_cast<uint32_t>(slot->m_Health);
    attack += static_cast<uint32_t>(slot->m_Attack);
    support += static_cast<uint32_t>(slot->m_Support);
    critChance += static_cast<uint32_t>(slot->m_CritChance);
    critDamage += static_cast<uint32_t>(slot->m_CritDamage);
  }
  return CharacterStats(static_cast<int32_t>(health), static_cast<int32_t>(attack), static_cast<int32_t>(support),
                        static_cast<int32_t>(critChance), static_cast<int32_t>(critDamage));
}

SkillPtr Character::GetSkill(const std::string& defId) const {
  for (const SkillPtr& skill : m_Skills) {
    if (skill && SameIdText(skill->m_SkillDefId, defId)) return skill;
  }
  return nullptr;
}

int32_t Character::CountInstantSkills() const {
  return static_cast<int32_t>(
      std::count_if(m_Skills.begin(), m_Skills.end(), [](const SkillPtr& skill) { return skill && skill->m_Instant; }));
}

int32_t Character::GetSkillManaCost(const Skill& skill) const {
  int32_t cost = skill.m_ManaCost;
  if (!m_ManaAlterationEnchantments) return cost;
  for (const ManaAlterationEnchantment& enchantment : *m_ManaAlterationEnchantments) {
    cost = enchantment.AlterManaCost(skill, cost);
  }
  return cost < 0 ? 0 : cost;
}

bool Character::CanEquipItem(const Simulator& simulator) const {
  const bool pve =
      simulator.m_MatchData && simulator.m_MatchData->m_SimConfig && simulator.m_MatchData->m_SimConfig->IsPvE();
  const std::size_t limit = pve ? 3 : 1;
  return m_EquippedItems.size() < limit;
}

}  // namespace Raid
