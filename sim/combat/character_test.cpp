/*
 * Checks the bookkeeping a character does for itself: stat change slots, cooldowns, mana costs and
 * items, and above all how it is copied and reused. Fresh and MakeCard build a minimal character
 * and card by hand, so most tests need neither a database nor a simulator. Clone makes an
 * independent character that keeps its perks and loot, CopyForLookAheadInto refills an existing
 * character that shares the source's cards, and ResetForReuse turns a used one back into a default
 * one. Sharing and owning look alike by value, so the copy tests compare pointers as well.
 */
#include "sim/combat/character.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/tracking_data.h"

namespace Raid {
namespace {

// A character as the factory leaves it: 25 empty slots, full health.
Character Fresh(int32_t health) {
  Character character;
  // The slots are indexed by Expiration, so the vector needs its full length before a test writes
  // to a slot directly or adds a stat change.
  character.m_StatChanges.assign(Character::STAT_CHANGE_SLOTS, std::nullopt);
  character.m_BaseStats = CharacterStats(health, 10, 10, 0, 0);
  character.m_Health = health;
  character.m_CurHP = health;
  character.m_IsAlive = true;
  return character;
}

// Also used for passives and ultimates, which are held as skills too. The id is what later tells a
// copy's origin.
SkillPtr MakeCard(const char* id, int32_t cooldown) {
  auto skill = std::make_shared<Skill>();
  skill->m_SkillDefId = id;
  skill->m_CooldownTurns = cooldown;
  return skill;
}

// A health change moves the maximum and the current health together, and each is held at 1 or more
// on its own: with -500, both 100 and 60 end at 1. Percentages are taken of the base stats and cut
// toward zero: -15% of 90 is -13.5, which becomes -13 and leaves 77, where rounding down would
// leave 76.
TEST(CharacterTest, StatChangesMoveHealthButNeverBelowOne) {
  struct Case {
    const char* name;
    int32_t health;
    int32_t curHP;
    CharacterStats change;
    bool percent;
    int32_t expectedHealth;
    int32_t expectedCurHP;
  };
  const Case cases[] = {
      {"plus health raises both", 100, 60, CharacterStats(20, 0, 0, 0, 0), false, 120, 80},
      {"a big minus keeps 1", 100, 60, CharacterStats(-500, 0, 0, 0, 0), false, 1, 1},
      {"percent of base, truncated", 100, 100, CharacterStats(15, 0, 0, 0, 0), true, 115, 115},
      {"negative percent", 90, 90, CharacterStats(-15, 0, 0, 0, 0), true, 77, 77},
      {"no health, no change", 100, 50, CharacterStats(0, 5, 0, 0, 0), false, 100, 50},
  };
  for (const Case& c : cases) {
    Character character = Fresh(c.health);
    character.m_CurHP = c.curHP;
    character.AddStatChange(c.change, Expiration::END_OF_ROUND, c.percent);
    EXPECT_EQ(character.m_Health, c.expectedHealth) << c.name;
    EXPECT_EQ(character.m_CurHP, c.expectedCurHP) << c.name;
    // The slot keeps the numbers as passed, a percentage as the percentage.
    EXPECT_EQ(*character.m_StatChanges[static_cast<std::size_t>(Expiration::END_OF_ROUND)], c.change) << c.name;
  }
}

// Undoing a slot subtracts its health from the maximum, then fits the current health between 1 and
// the new maximum. So 120 - 20 = 100 pulls a current 115 down to 100, and 50 - 80 = -30 is raised
// to 1.
TEST(CharacterTest, ExpiringASlotUndoesItsHealth) {
  struct Case {
    const char* name;
    int32_t health;
    int32_t curHP;
    int32_t slotHealth;
    int32_t expectedHealth;
    int32_t expectedCurHP;
  };
  const Case cases[] = {
      {"current health capped at the new maximum", 120, 115, 20, 100, 100},
      {"a slot larger than the maximum leaves 1", 50, 50, 80, 1, 1},
      {"a dead character's health becomes 1", 120, 0, 20, 100, 1},
  };
  for (const Case& c : cases) {
    Character character = Fresh(c.health);
    character.m_CurHP = c.curHP;
    // Written straight into the slot, which leaves m_Health alone. The health in each case is
    // therefore the maximum with the slot's bonus already counted in.
    character.m_StatChanges[static_cast<std::size_t>(Expiration::UNTIL_HIT)] = CharacterStats(c.slotHealth, 3, 0, 0, 0);
    character.ExpireStatChanges(Expiration::UNTIL_HIT, nullptr);
    EXPECT_EQ(character.m_Health, c.expectedHealth) << c.name;
    EXPECT_EQ(character.m_CurHP, c.expectedCurHP) << c.name;
    // The used slot holds zeroed stats afterwards, not an empty optional.
    EXPECT_EQ(*character.m_StatChanges[static_cast<std::size_t>(Expiration::UNTIL_HIT)], CharacterStats()) << c.name;
  }
}

TEST(CharacterTest, ExpiringWithASimulatorShowsTheUndoneChanges) {
  GameDatabase database;
  Simulator simulator(database);
  int snapshots = 0;
  // Counts the state snapshots handed to the callback. It must still be 0 at the end: expiring
  // only records a combat event and leaves handing over the state to others.
  simulator.m_VisualizationRequestCallback = [&snapshots](const SimulatorStateSnapshot&) { ++snapshots; };
  Character character = Fresh(100);
  character.m_Id = "hero";
  character.AddStatChange(CharacterStats(0, 4, 0, 0, 0), Expiration::END_OF_ROUND, false);
  // The empty place in the hand has to be stepped over when the unplayed cards are aged.
  character.m_Hand = {MakeCard("a", 0), nullptr};
  character.m_HasPlayedSkill = true;
  character.m_BuffsGainedThisRound = 2;

  // Ending the round clears the per-round flags and counters, ages the cards left in hand and
  // expires the END_OF_ROUND slot, which records the event checked below.
  character.EndRound(&simulator);
  EXPECT_FALSE(character.m_HasPlayedSkill);
  EXPECT_EQ(character.m_BuffsGainedThisRound, 0);
  EXPECT_EQ(character.m_Hand[0]->m_TurnsUnplayed, 1);
  // Must hold before the first event is accessed by index.
  ASSERT_EQ(simulator.m_CombatStateSnapshots.size(), 1u);
  const CombatStateSnapshot& event = simulator.m_CombatStateSnapshots[0];
  EXPECT_EQ(event.m_EffectType, CombatEffectType::STAT_CHANGES);
  EXPECT_EQ(event.m_TargetId, "hero");
  // The event carries the change that viewers have to apply, so the +4 attack being undone appears
  // as -4.
  EXPECT_EQ(*event.m_StatChanges, CharacterStats(0, -4, 0, 0, 0));
  EXPECT_TRUE(event.m_NextIsChained);
  // Nothing to undo, nothing to show; no state snapshot is handed over here.
  character.ExpireStatChanges(Expiration::UNTIL_HIT, &simulator);
  EXPECT_EQ(simulator.m_CombatStateSnapshots.size(), 1u);
  EXPECT_EQ(snapshots, 0);
}

TEST(CharacterTest, CooldownsRunDownWithoutALowerBound) {
  // The two skills differ on purpose: one is started, the other only waits. An empty slot sits
  // between them to show that the loops skip it.
  Character character = Fresh(100);
  SkillPtr played = MakeCard("played", 0);
  played->m_TotalCooldownTurns = 2;
  played->m_UsesPerRaid = 3;
  played->m_TurnsUnplayed = 4;
  SkillPtr other = MakeCard("other", 1);
  character.m_Skills = {played, nullptr, other};

  // Starting one skill sets it to its full cooldown of 2, takes one of its 3 uses and restarts its
  // unplayed count. The other skill moves on by a turn at the same time, from 1 to 0.
  character.StartSkillCooldown(*played);
  EXPECT_EQ(played->m_CooldownTurns, 2);
  EXPECT_EQ(played->m_UsesPerRaid, 2);
  EXPECT_EQ(played->m_TurnsUnplayed, 0);
  EXPECT_EQ(other->m_CooldownTurns, 0);
  EXPECT_TRUE(character.m_CooldownsUpdated);

  // Together the two calls take two turns off each skill: the played one goes from 2 to 0, the
  // other from 0 to -2. Code that asks whether a skill is ready therefore has to reckon with
  // values below zero.
  character.TickCooldowns(nullptr);
  character.ReduceCooldowns(nullptr);
  EXPECT_EQ(played->m_CooldownTurns, 0);
  EXPECT_EQ(other->m_CooldownTurns, -2);
}

TEST(CharacterTest, SkillManaCostThroughAlterations) {
  Character character = Fresh(100);
  Skill skill;
  // A negative cost is returned as it is while there is no list of alterations. Once the list
  // exists, even an empty one, the result is held at 0 or more.
  skill.m_ManaCost = -2;
  EXPECT_EQ(character.GetSkillManaCost(skill), -2);
  character.m_ManaAlterationEnchantments.emplace();
  EXPECT_EQ(character.GetSkillManaCost(skill), 0);

  skill.m_ManaCost = 4;
  character.m_ManaAlterationEnchantments->emplace_back(ManaAlterationSkillType::ANY, ManaAlterationEffectType::DECREASE,
                                                       1);
  character.m_ManaAlterationEnchantments->emplace_back(ManaAlterationSkillType::COST_4_PLUS,
                                                       ManaAlterationEffectType::INCREASE, 3);
  // Both entries count: 4 - 1 + 3 = 6. The COST_4_PLUS entry applies to this skill of cost 4 even
  // though the decrease listed before it would leave only 3.
  EXPECT_EQ(character.GetSkillManaCost(skill), 6);
}

TEST(CharacterTest, ACloneIsIndependentAndLeavesTheMatchStateBehind) {
  Character source = Fresh(100);
  source.m_Id = "hero";
  // The empty slot has to survive in the clone, since a skill's position in the list carries
  // meaning for anyone who indexes it.
  source.m_Skills = {MakeCard("a", 1), nullptr};
  source.m_Deck = {MakeCard("a", 1)};
  source.m_Hand = {MakeCard("b", 0)};
  source.m_Tracking = std::make_shared<TrackingData>();
  source.m_Movesets = {Moveset()};
  source.m_HasPlayedSkill = true;
  StatusEffectData poison;
  poison.m_Amount = Decimal(3);
  source.m_AttachedStatusEffects = {poison};
  source.m_StatChanges[1] = CharacterStats(0, 2, 0, 0, 0);
  source.m_PerkQuests.Add("perk", 2);

  // The skills are duplicated, but deck, hand, tracking, movesets and the played flag stay behind.
  // Perk quests do come along, which sets a clone apart from a look-ahead copy.
  const CharacterPtr copy = source.Clone();
  EXPECT_EQ(copy->m_Id, "hero");
  EXPECT_TRUE(copy->m_Deck.empty());
  EXPECT_TRUE(copy->m_Hand.empty());
  EXPECT_FALSE(copy->IsTracked());
  EXPECT_TRUE(copy->m_Movesets.empty());
  EXPECT_FALSE(copy->m_HasPlayedSkill);
  EXPECT_EQ(copy->m_PerkQuests.At("perk"), 2);
  ASSERT_EQ(copy->m_Skills.size(), 2u);
  EXPECT_EQ(copy->m_Skills[1], nullptr);
  EXPECT_NE(copy->m_Skills[0], source.m_Skills[0]);

  // Writes through the copy to a skill, a status effect and a stat change slot; the source must
  // still show 1, 3 and 2. The pointer check above proves separation for the skill only, so the
  // other two are tested by writing.
  copy->m_Skills[0]->m_CooldownTurns = 9;
  copy->m_AttachedStatusEffects[0].m_Amount = Decimal(7);
  copy->m_StatChanges[1]->m_Attack = 5;
  EXPECT_EQ(source.m_Skills[0]->m_CooldownTurns, 1);
  EXPECT_EQ(source.m_AttachedStatusEffects[0].m_Amount, Decimal(3));
  EXPECT_EQ(source.m_StatChanges[1]->m_Attack, 2);
}

TEST(CharacterTest, ALookAheadCopyIsRefilledAsIfNew) {
  Character source = Fresh(100);
  source.m_Id = "hero";
  source.m_Skills = {MakeCard("a", 1)};
  source.m_Ultimate = MakeCard("ult", 0);
  // A marker: making a copy of a skill clears m_Drawable, so finding it still true at the end
  // shows that the live ultimate was neither copied nor altered.
  source.m_Ultimate->m_Drawable = true;
  StatusEffectData poison;
  poison.m_Amount = Decimal(3);
  source.m_AttachedStatusEffects = {poison};

  // A copy that a previous look-ahead played with.
  Character copy = Fresh(5);
  // Everything set from here on is absent from the source or different there, so whatever survives
  // the refill is a leftover. The two poisons, for example, must shrink to the source's one.
  copy.m_Id = "old";
  copy.m_Deck = {MakeCard("x", 0)};
  copy.m_Hand = {MakeCard("y", 0)};
  copy.m_Discard = {MakeCard("z", 0)};
  copy.m_ForcedDraws = {"x"};
  copy.m_Movesets = {Moveset()};
  copy.m_Tracking = std::make_shared<TrackingData>();
  copy.m_HasPlayedSkill = copy.m_HasPlayedSkillThatDealsDamage = copy.m_HasLostHpThisRound = true;
  copy.m_BuffsGainedThisRound = 4;
  copy.m_AttachedStatusEffects = {poison, poison};
  copy.m_PassivesGained = {MakeCard("gained", 0)};
  copy.m_Ultimate = MakeCard("old_ult", 0);

  source.CopyForLookAheadInto(copy);
  EXPECT_EQ(copy.m_Id, "hero");
  EXPECT_EQ(copy.m_CurHP, 100);
  EXPECT_EQ(copy.m_AttachedStatusEffects.size(), 1u);
  EXPECT_TRUE(copy.m_Deck.empty() && copy.m_Hand.empty() && copy.m_Discard.empty() && copy.m_ForcedDraws.empty());
  EXPECT_TRUE(copy.m_Movesets.empty());
  EXPECT_FALSE(copy.IsTracked());
  EXPECT_FALSE(copy.m_HasPlayedSkill || copy.m_HasPlayedSkillThatDealsDamage || copy.m_HasLostHpThisRound);
  EXPECT_EQ(copy.m_BuffsGainedThisRound, 0);
  EXPECT_TRUE(copy.m_PassivesGained.empty());
  // The cards and the ultimate are shared, the ultimate left as it was.
  EXPECT_EQ(copy.m_Skills, source.m_Skills);
  EXPECT_EQ(copy.m_Ultimate, source.m_Ultimate);
  EXPECT_TRUE(source.m_Ultimate->m_Drawable);

  // Without an ultimate, the copy has none either.
  source.m_Ultimate = nullptr;
  source.CopyForLookAheadInto(copy);
  EXPECT_EQ(copy.m_Ultimate, nullptr);
}

TEST(CharacterTest, ALookAheadCopySharesPlainPassivesAndOwnsConditionalOnes) {
  // Builds a passive with a skill condition, the kind that a look-ahead copy must own. m_Drawable
  // is set to true so that a real copy, which has it cleared, can be told from a shared pointer.
  const auto conditional = [](const char* id) {
    SkillPtr skill = MakeCard(id, 0);
    skill->m_SkillCondition =
        SkillCondition(ConditionType::COMBO, TypeOfSkill::ANY, ConditionalFlag::FALSE, 2, ConditionCharacter::SELF,
                       StatusEffectFilter::SPECIFIC, StatusEffectType::BURN, Element::WATER, true, false);
    skill->m_Drawable = true;
    return skill;
  };
  Character source = Fresh(100);
  source.m_PassiveSkill = conditional("own");
  source.m_PassivePowers = {MakeCard("plain", 0), conditional("power")};
  source.m_PassivesGained = {conditional("gained")};

  Character copy = Fresh(5);
  source.CopyForLookAheadInto(copy);
  // Passes only for a separate object with the same definition that went through copying. The
  // ASSERT leaves just this lambda, so the checks after the call still run.
  const auto expectOwnCopy = [](const SkillPtr& copied, const SkillPtr& live, const char* what) {
    ASSERT_NE(copied, nullptr) << what;
    EXPECT_NE(copied, live) << what;
    EXPECT_EQ(copied->m_SkillDefId, live->m_SkillDefId) << what;
    EXPECT_FALSE(copied->m_Drawable) << what << ": made a copy";
  };
  expectOwnCopy(copy.m_PassiveSkill, source.m_PassiveSkill, "own passive");
  ASSERT_EQ(copy.m_PassivePowers.size(), 2u);
  // Ownership is decided for each entry, not for the whole list: the plain passive beside the
  // conditional one keeps the source's pointer.
  EXPECT_EQ(copy.m_PassivePowers[0], source.m_PassivePowers[0]) << "a plain passive is shared";
  expectOwnCopy(copy.m_PassivePowers[1], source.m_PassivePowers[1], "conditional power passive");
  ASSERT_EQ(copy.m_PassivesGained.size(), 1u);
  expectOwnCopy(copy.m_PassivesGained[0], source.m_PassivesGained[0], "gained passive");

  // The next look-ahead refills the copies it owns; one held elsewhere is
  // replaced, and the live passive a slot shared is never written over.
  const Skill* ownBefore = copy.m_PassiveSkill.get();
  // A trace of use that the refill has to wipe out, back to the 0 of the live passive.
  copy.m_PassiveSkill->m_TurnsUnplayed = 9;
  // Here an extra owner is wanted. With it, the refill may not write into this object and has to
  // put a new one into the slot.
  const SkillPtr heldElsewhere = copy.m_PassivePowers[1];
  source.m_PassivePowers = {MakeCard("now_plain", 0), conditional("now_conditional")};
  // A value other than the default, which shows that the new object takes the live passive's
  // current state and not just its definition.
  source.m_PassivePowers[1]->m_TurnsUnplayed = 3;
  source.m_PassivesGained.clear();
  source.CopyForLookAheadInto(copy);
  EXPECT_EQ(copy.m_PassiveSkill.get(), ownBefore);
  EXPECT_EQ(copy.m_PassiveSkill->m_TurnsUnplayed, 0) << "refilled from the live passive";
  ASSERT_EQ(copy.m_PassivePowers.size(), 2u);
  EXPECT_EQ(copy.m_PassivePowers[0], source.m_PassivePowers[0]);
  expectOwnCopy(copy.m_PassivePowers[1], source.m_PassivePowers[1], "conditional passive in a held slot");
  EXPECT_EQ(copy.m_PassivePowers[1]->m_TurnsUnplayed, 3);
  // Had the refill written into the held object, its id would now read "now_conditional".
  EXPECT_EQ(heldElsewhere->m_SkillDefId, "power") << "a copy held elsewhere is left alone";
  EXPECT_TRUE(copy.m_PassivesGained.empty());

  Character sharing = Fresh(5);
  // The slot starts out with the source's own conditional passive. Refilling it in place would
  // overwrite the live one with itself and clear its m_Drawable, so the copy has to get a new
  // object.
  sharing.m_PassiveSkill = source.m_PassiveSkill;
  source.CopyForLookAheadInto(sharing);
  expectOwnCopy(sharing.m_PassiveSkill, source.m_PassiveSkill, "a slot holding the live passive");
  EXPECT_TRUE(source.m_PassiveSkill->m_Drawable) << "the live passive is left as it was";
}

TEST(CharacterTest, ALookAheadCopyLeavesTheMatchOnlyStateAtItsDefaults) {
  // What a match alone reads, set on a character.
  const auto withMatchState = [](Character& character, const char* name) {
    character.m_Name = name;
    character.m_VariantDefId = std::string(name) + "_variant";
    character.m_StartingStatusEffects = {StatusEffectData()};
    character.m_PerkQuests.Add(std::string(name) + "_quest", 3);
    character.m_DropGold = 40;
    character.m_DropChance = {50};
    character.m_DropChest = {"chest"};
    character.m_LootDropped = true;
    character.m_EquippedItems = {"item"};
    character.m_ItemFilters = {ItemFilter()};
    character.m_Perks = {Perk()};
    // The arguments go to the container inside the optional: one element, a default Perk.
    character.m_RaidShopPerks.emplace(1, Perk());
  };
  Character source = Fresh(100);
  source.m_Id = "hero";
  withMatchState(source, "source");
  struct Case {
    const char* name;
    bool heldMatchState;
  };
  // The first row shows that the source's match state is not copied over, the second that what the
  // copy already held is cleared as well.
  const Case cases[] = {{"a new copy", false}, {"a copy holding another character's", true}};
  for (const Case& test : cases) {
    Character copy = Fresh(5);
    if (test.heldMatchState) withMatchState(copy, "old");
    source.CopyForLookAheadInto(copy);
    EXPECT_EQ(copy.m_Id, "hero") << test.name;
    EXPECT_EQ(copy.m_CurHP, 100) << test.name;
    EXPECT_TRUE(copy.m_Name.empty()) << test.name;
    EXPECT_FALSE(copy.m_VariantDefId) << test.name;
    EXPECT_TRUE(copy.m_StartingStatusEffects.empty()) << test.name;
    EXPECT_EQ(copy.m_PerkQuests.Count(), 0u) << test.name;
    EXPECT_EQ(copy.m_DropGold, 0) << test.name;
    EXPECT_TRUE(copy.m_DropChance.empty() && copy.m_DropChest.empty()) << test.name;
    EXPECT_FALSE(copy.m_LootDropped) << test.name;
    EXPECT_TRUE(copy.m_EquippedItems.empty() && copy.m_ItemFilters.empty()) << test.name;
    EXPECT_TRUE(copy.m_Perks.empty()) << test.name;
    // No list at all, as on a new character, which is not the same as an empty list.
    EXPECT_FALSE(copy.m_RaidShopPerks) << test.name;
  }

  // A clone takes all of it.
  const CharacterPtr clone = source.Clone();
  EXPECT_EQ(clone->m_Name, "source");
  EXPECT_EQ(clone->m_VariantDefId, "source_variant");
  EXPECT_EQ(clone->m_StartingStatusEffects.size(), 1u);
  EXPECT_EQ(clone->m_PerkQuests.At("source_quest"), 3);
  EXPECT_EQ(clone->m_DropGold, 40);
  EXPECT_EQ(clone->m_DropChance, std::vector<int32_t>{50});
  EXPECT_EQ(clone->m_DropChest, std::vector<std::string>{"chest"});
  EXPECT_TRUE(clone->m_LootDropped);
  EXPECT_EQ(clone->m_EquippedItems, std::vector<std::string>{"item"});
  EXPECT_EQ(clone->m_ItemFilters.size(), 1u);
  EXPECT_EQ(clone->m_Perks.size(), 1u);
  ASSERT_TRUE(clone->m_RaidShopPerks);
  EXPECT_EQ(clone->m_RaidShopPerks->size(), 1u);
}

// Sets the fields to something other than their defaults, resets, and compares with a newly
// constructed character. A field added to Character has to be added both here and to one of the
// comparisons below, or a reset that forgets it goes unnoticed.
TEST(CharacterTest, AReusedCharacterIsANewOneInEveryField) {
  Character c;
  c.m_BaseStats = CharacterStats(10, 2, 3, 4, 5);
  c.m_StatChanges.assign(3, CharacterStats(1, 1, 1, 1, 1));
  c.m_StatsAtBeginningOfTurn = CharacterStats(1, 0, 0, 0, 0);
  c.m_Skills = {std::make_shared<Skill>()};
  c.m_Perks = {Perk()};
  // Constructs the optional with a list of one element; after the reset the optional itself has to
  // be empty again.
  c.m_RaidShopPerks.emplace(1);
  c.m_Movesets.resize(2);
  c.m_EquippedItems = {"item"};
  c.m_PassivePowers = {std::make_shared<Skill>()};
  c.m_PassivesGained = {std::make_shared<Skill>()};
  c.m_AttachedStatusEffects.resize(2);
  c.m_StartingStatusEffects.resize(1);
  c.m_TargetedBySkillFlags = {true, true};
  c.m_PassiveSkill = std::make_shared<Skill>();
  c.m_Ultimate = std::make_shared<Skill>();
  c.m_Name = "name";
  c.m_Id = "id";
  c.m_DefId = "def";
  c.m_VariantDefId = "variant";
  c.m_Level = 3;
  c.m_CurHP = 4;
  c.m_CurShield = 5;
  c.m_IsAlive = true;
  c.m_UltimateCharges = 6;
  c.m_IsPlayer = true;
  c.m_IsHero = true;
  c.m_BossIdName = BossIdName::BOSS_SPAWN_VULCANUS;
  c.m_IsImmortal = true;
  c.m_HasPlayedSkill = true;
  c.m_HasPlayedSkillThatDealsDamage = true;
  c.m_HasLostHpThisRound = true;
  c.m_HasResurrected = true;
  c.m_BuffsGainedThisRound = 7;
  c.m_CooldownsUpdated = true;
  c.m_Health = 8;
  c.m_Element = Element::WATER;
  c.m_ConditionApplied = true;
  c.m_CharacterAI = CharacterAI::HEALER;
  c.m_DropGold = 9;
  c.m_DropChance = {1};
  c.m_DropChest = {"chest"};
  c.m_LootDropped = true;
  c.m_ManaAlterationEnchantments.emplace();
  c.m_ItemFilters.resize(1);
  c.m_PerkQuests.Add("quest", 1);
  // Goes through the real call, since a tracking record may be kept for reuse while m_Tracking
  // itself has to end up null.
  c.StartTracking();
  c.m_Deck = c.m_Skills;
  c.m_Hand = c.m_Skills;
  c.m_Discard = c.m_Skills;
  c.m_ForcedDraws = {"draw"};

  c.ResetForReuse();
  // Default constructed, so the expected values follow the class when a default changes.
  const Character n;
  // Split into several ties to keep each one manageable. The lists on both sides must name the
  // same fields in the same order.
  EXPECT_EQ(std::tie(c.m_BaseStats, c.m_StatChanges, c.m_StatsAtBeginningOfTurn, c.m_Skills, c.m_Perks,
                     c.m_RaidShopPerks, c.m_Movesets, c.m_EquippedItems, c.m_PassivePowers, c.m_PassivesGained),
            std::tie(n.m_BaseStats, n.m_StatChanges, n.m_StatsAtBeginningOfTurn, n.m_Skills, n.m_Perks,
                     n.m_RaidShopPerks, n.m_Movesets, n.m_EquippedItems, n.m_PassivePowers, n.m_PassivesGained));
  EXPECT_EQ(std::tie(c.m_AttachedStatusEffects, c.m_StartingStatusEffects, c.m_TargetedBySkillFlags, c.m_PassiveSkill,
                     c.m_Ultimate, c.m_Name, c.m_Id, c.m_DefId, c.m_VariantDefId),
            std::tie(n.m_AttachedStatusEffects, n.m_StartingStatusEffects, n.m_TargetedBySkillFlags, n.m_PassiveSkill,
                     n.m_Ultimate, n.m_Name, n.m_Id, n.m_DefId, n.m_VariantDefId));
  EXPECT_EQ(std::tie(c.m_Level, c.m_CurHP, c.m_CurShield, c.m_IsAlive, c.m_UltimateCharges, c.m_IsPlayer, c.m_IsHero,
                     c.m_BossIdName, c.m_IsImmortal, c.m_HasPlayedSkill, c.m_HasPlayedSkillThatDealsDamage,
                     c.m_HasLostHpThisRound, c.m_HasResurrected, c.m_BuffsGainedThisRound, c.m_CooldownsUpdated),
            std::tie(n.m_Level, n.m_CurHP, n.m_CurShield, n.m_IsAlive, n.m_UltimateCharges, n.m_IsPlayer, n.m_IsHero,
                     n.m_BossIdName, n.m_IsImmortal, n.m_HasPlayedSkill, n.m_HasPlayedSkillThatDealsDamage,
                     n.m_HasLostHpThisRound, n.m_HasResurrected, n.m_BuffsGainedThisRound, n.m_CooldownsUpdated));
  EXPECT_EQ(std::tie(c.m_Health, c.m_Element, c.m_ConditionApplied, c.m_CharacterAI, c.m_DropGold, c.m_DropChance,
                     c.m_DropChest, c.m_LootDropped, c.m_ManaAlterationEnchantments, c.m_ItemFilters, c.m_Tracking,
                     c.m_Deck, c.m_Hand, c.m_Discard, c.m_ForcedDraws),
            std::tie(n.m_Health, n.m_Element, n.m_ConditionApplied, n.m_CharacterAI, n.m_DropGold, n.m_DropChance,
                     n.m_DropChest, n.m_LootDropped, n.m_ManaAlterationEnchantments, n.m_ItemFilters, n.m_Tracking,
                     n.m_Deck, n.m_Hand, n.m_Discard, n.m_ForcedDraws));
  // Checked apart from the ties, by its count of entries.
  EXPECT_EQ(c.m_PerkQuests.Count(), 0u);
}

// Resetting ends tracking, but the record may stay with the character for the next start. Whether
// it is used again depends on whether anyone else still holds it.
TEST(CharacterTest, AReusedCharacterTracksAfreshAndLeavesAHeldRecordAlone) {
  Character character;
  character.StartTracking();
  character.m_Tracking->AddStat(TrackingStat::DAMAGE, 5);
  // The second owner is the point: clearing this record for the next match would change what its
  // holder reads.
  std::shared_ptr<TrackingData> held = character.m_Tracking;  // the end of the match still reads it

  character.ResetForReuse();
  EXPECT_FALSE(character.IsTracked());
  character.StartTracking();
  EXPECT_NE(character.m_Tracking, held) << "a record something holds is not rebuilt";
  // The old record still has its 5 while the new one starts from 0.
  EXPECT_EQ(held->GetStat(TrackingStat::DAMAGE), 5);
  EXPECT_EQ(character.m_Tracking->GetStat(TrackingStat::DAMAGE), 0);

  character.m_Tracking->AddStat(TrackingStat::DAMAGE, 3);
  // A raw pointer again, so the character remains the only owner and may use the record a second
  // time.
  const TrackingData* const kept = character.m_Tracking.get();
  character.ResetForReuse();
  character.StartTracking();
  EXPECT_EQ(character.m_Tracking.get(), kept) << "one nothing holds is";
  // The same object, but emptied: the 3 added before the reset is gone.
  EXPECT_EQ(character.m_Tracking->GetStat(TrackingStat::DAMAGE), 0);
}

TEST(CharacterTest, ItemLimitDependsOnTheMatchKind) {
  GameDatabase database;
  Simulator simulator(database);
  auto match = std::make_shared<MatchData>();
  // In a PVP match one item is the limit: a character with none may equip, and with one it may
  // not.
  match->m_SimConfig = SimConfig(SimulationType::PVP, std::nullopt, 10, std::nullopt);
  simulator.m_MatchData = match;
  Character character = Fresh(100);
  EXPECT_TRUE(character.CanEquipItem(simulator));
  character.EquipItem("power_0001");
  EXPECT_FALSE(character.CanEquipItem(simulator));

  // Changing the simulator's match changes the answer for the same character, so the limit is read
  // from the match at each call. In RAID_PVE two items still leave room and three do not.
  auto raid = std::make_shared<MatchData>();
  raid->m_SimConfig = SimConfig(SimulationType::RAID_PVE, std::nullopt, 10, std::nullopt);
  simulator.m_MatchData = raid;
  character.EquipItem("power_0002");
  EXPECT_TRUE(character.CanEquipItem(simulator));
  character.EquipItem("power_0003");
  EXPECT_FALSE(character.CanEquipItem(simulator));
  // The items stay in the order they were equipped, including the one from before the match was
  // swapped.
  EXPECT_EQ(character.m_EquippedItems, (std::vector<std::string>{"power_0001", "power_0002", "power_0003"}));
}

}  // namespace
}  // namespace Raid
