/*
 * Checks the fight's targeting rules on small hand-built characters: who stands beside whom, which
 * target a card's kind accepts, when an element hits a weak spot, and which hero has still to act.
 * Most tests are tables: a loop runs one rule over the rows and prints the row's name when it
 * fails. The tests share no state, since each builds its own characters through two small helpers,
 * one for the character and one for its statuses.
 */
#include "fight/cards/target_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/match/character_action.h"
#include "sim/records/status_effect_data.h"

namespace {

using Raid::CharacterPtr;
using Raid::StatusEffectType;
using Raid::TargetType;

// Sets only the id, the side and the life flag; the rest stays as a new Character has it. Two
// calls with one id give two separate objects, which lets a test tell a match by id from a match
// by pointer.
CharacterPtr Hero(const char* id, bool isPlayer, bool alive = true) {
  auto character = std::make_shared<Raid::Character>();
  character->m_Id = id;
  character->m_IsPlayer = isPlayer;
  character->m_IsAlive = alive;
  return character;
}

// The inner effect record is created by emplace() before Edit() writes the kind into it. Statuses
// are appended, so calling this twice leaves the character with both.
void Attach(Raid::Character& character, StatusEffectType kind) {
  Raid::StatusEffectData status;
  status.m_StatusEffect.emplace();
  status.m_StatusEffect.Edit().m_Effect = kind;
  character.m_AttachedStatusEffects.push_back(status);
}

// Places are counted from the first match of each id. In {a, b, a, c}, "a" is at 0 and "b" at 1,
// so they are neighbours, while "c" at 3 is three away. The rows with "x" guard the missing id: a
// search that gave -1 for "x" would look one step away from "a" at 0.
TEST(TargetRules, NeighboursAreJudgedByTheFirstPlaceOfAnId) {
  const std::vector<std::string> three{"a", "b", "c"};
  const struct {
    const char* name;
    std::vector<std::string> line;
    const char* a;
    const char* b;
    bool neighbours;
  } cases[] = {
      {"left of the middle", three, "b", "a", true},
      {"right of the middle", three, "b", "c", true},
      {"the two ends of three", three, "a", "c", false},
      {"the ends the other way", three, "c", "a", false},
      {"an id not in the line", three, "x", "a", false},
      {"a neighbour not in the line", three, "a", "x", false},
      // The second "a" stands beside "c", the first does not.
      {"an id listed twice", {"a", "b", "a", "c"}, "a", "c", false},
      {"the first place of a twice-listed id", {"a", "b", "a", "c"}, "a", "b", true},
      {"an empty line", {}, "a", "b", false},
  };
  for (const auto& c : cases) EXPECT_EQ(fight::AreNeighbours(c.line, c.a, c.b), c.neighbours) << c.name;
}

// The dead and the enemy variant both carry the id "b", so their place in the line is that of the
// living ally. Only the life flag or the side can make those rows false.
TEST(TargetRules, AdjacencyWantsTwoLivingCharactersOfOneSide) {
  const std::vector<std::string> line{"a", "b", "c"};
  const CharacterPtr a = Hero("a", true);
  const CharacterPtr b = Hero("b", true);
  const CharacterPtr c = Hero("c", true);
  const CharacterPtr deadB = Hero("b", true, false);
  const CharacterPtr enemyB = Hero("b", false);
  const struct {
    const char* name;
    // Raw pointers, so that a row can hold null; the shared pointers above keep the characters
    // alive through the loop.
    const Raid::Character* first;
    const Raid::Character* second;
    bool adjacent;
  } cases[] = {
      {"neighbours", a.get(), b.get(), true},
      {"the ends of a side of three", a.get(), c.get(), false},
      {"a character and itself", b.get(), b.get(), false},
      {"a dead neighbour", a.get(), deadB.get(), false},
      {"a neighbour of the other side", a.get(), enemyB.get(), false},
      {"a missing character", a.get(), nullptr, false},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(fight::CharactersAreAdjacent(row.first, row.second, line), row.adjacent) << row.name;
  }
}

// The caster stands at place 1, with "left" at 0, "right" at 2 and "far" at 3. Only "left" and
// "right" are one step away, so "far" is refused as an adjacent ally yet accepted for all allies.
TEST(TargetRules, ACardWithoutAChosenTargetIsJudgedByItsMainKind) {
  const CharacterPtr left = Hero("left", true);
  const CharacterPtr caster = Hero("caster", true);
  const CharacterPtr right = Hero("right", true);
  const CharacterPtr far = Hero("far", true);
  const CharacterPtr deadRight = Hero("right", true, false);
  const CharacterPtr enemy = Hero("enemy", false);
  const Raid::CharacterList stage{left, caster, right, far, enemy};
  // The dead character takes the same place 2 and the same id as the living one, so its row tests
  // the life flag and not the position.
  const Raid::CharacterList stageDeadRight{left, caster, deadRight, far, enemy};
  const struct {
    const char* name;
    TargetType type;
    CharacterPtr target;
    const Raid::CharacterList* stage;
    // A random kind accepts a character of the fitting side, as the whole-side kind does.
    // Highest-health and undefined are refused even on an enemy, so being on the other side is not
    // enough by itself.
    bool valid;
  } cases[] = {
      {"self on its caster", TargetType::SELF, caster, &stage, true},
      {"self on an ally", TargetType::SELF, left, &stage, false},
      {"self on an enemy", TargetType::SELF, enemy, &stage, false},
      {"all allies on an ally", TargetType::ALL_ALLIES, far, &stage, true},
      {"all allies on an enemy", TargetType::ALL_ALLIES, enemy, &stage, false},
      {"random ally on the caster", TargetType::RANDOM_ALLY, caster, &stage, true},
      {"all enemies on an enemy", TargetType::ALL_ENEMIES, enemy, &stage, true},
      {"random enemy on an enemy", TargetType::RANDOM_ENEMY, enemy, &stage, true},
      {"random enemy on an ally", TargetType::RANDOM_ENEMY, left, &stage, false},
      {"highest-health enemy on an enemy", TargetType::HIGHEST_HEALTH_ENEMY, enemy, &stage, false},
      {"undefined on an enemy", TargetType::UNDEFINED, enemy, &stage, false},
      {"adjacent allies on the left ally", TargetType::ADJACENT_ALLIES, left, &stage, true},
      {"adjacent allies on the right ally", TargetType::ADJACENT_ALLIES, right, &stage, true},
      {"adjacent allies on the caster", TargetType::ADJACENT_ALLIES, caster, &stage, false},
      {"adjacent allies two places away", TargetType::ADJACENT_ALLIES, far, &stage, false},
      {"adjacent allies on a dead neighbour", TargetType::ADJACENT_ALLIES, deadRight, &stageDeadRight, false},
      {"adjacent allies on an enemy", TargetType::ADJACENT_ALLIES, enemy, &stage, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fight::IsValidTargetByMainType(c.type, *caster, *c.target, *c.stage), c.valid) << c.name;
  }
}

// With no status the number decides: 2 is vulnerable, 1 is not. Weakness alone makes even 1
// vulnerable and fortification alone shields even 2. With both, they cancel out and the number
// decides again.
TEST(TargetRules, WeaknessAndFortificationOverruleTheElementAlone) {
  const Raid::Decimal strong(2);
  const Raid::Decimal even(1);
  const struct {
    const char* name;
    bool weak;
    bool fortified;
    Raid::Decimal resistance;
    bool vulnerable;
  } cases[] = {
      {"neither, a strong element", false, false, strong, true},
      {"neither, an even element", false, false, even, false},
      {"weak, an even element", true, false, even, true},
      {"fortified, a strong element", false, true, strong, false},
      {"both, a strong element", true, true, strong, true},
      {"both, an even element", true, true, even, false},
  };
  for (const auto& c : cases) {
    // A new character for each row, so that statuses attached for one row do not leak into the
    // next.
    const CharacterPtr character = Hero("x", false);
    if (c.weak) Attach(*character, StatusEffectType::ELEMENTAL_WEAKNESS);
    if (c.fortified) Attach(*character, StatusEffectType::FORTIFY);
    EXPECT_EQ(fight::IsVulnerable(*character, c.resistance), c.vulnerable) << c.name;
  }
}

// A character that is null or not on the stage gives 255, the largest value a byte can hold, so
// 255 cannot serve as a real place.
TEST(TargetRules, AStagePlaceIsTheFirstWithTheIdOr255) {
  const CharacterPtr a = Hero("a", true);
  const CharacterPtr b = Hero("b", false);
  const CharacterPtr otherB = Hero("b", false);
  const CharacterPtr absent = Hero("z", true);
  // The empty place in the middle must be stepped over without a crash and still be counted, which
  // puts "b" at 2 and not at 1.
  const Raid::CharacterList stage{a, nullptr, b};
  EXPECT_EQ(fight::GetByteIndexOfCharacter(stage, a.get()), 0);
  EXPECT_EQ(fight::GetByteIndexOfCharacter(stage, otherB.get()), 2) << "found by id, not by object";
  EXPECT_EQ(fight::GetByteIndexOfCharacter(stage, absent.get()), 255);
  EXPECT_EQ(fight::GetByteIndexOfCharacter(stage, nullptr), 255);
}

// Of the five heroes, "dead" and "tired" cannot act, which leaves three. The pending count is
// those three less the number of actions passed in, so one action leaves two. The count takes no
// predicate, so "hidden" is part of it even though the search for the next hero may skip it.
TEST(TargetRules, ThePendingHeroIsTheFirstAbleOneWithoutAnAction) {
  const CharacterPtr dead = Hero("dead", true, false);
  const CharacterPtr tired = Hero("tired", true);
  Attach(*tired, StatusEffectType::EXHAUST);
  const CharacterPtr hidden = Hero("hidden", true);
  const CharacterPtr acted = Hero("acted", true);
  const CharacterPtr free = Hero("free", true);
  const Raid::CharacterList controlled{dead, tired, hidden, acted, free};
  const std::vector<Raid::CharacterAction> attempted{Raid::CharacterAction(true, nullptr, acted, nullptr)};
  const auto shown = [](const Raid::Character& character) { return character.m_Id != "hidden"; };

  EXPECT_EQ(fight::PendingCharacters(controlled, 0), 3) << "the dead and the exhausted do not count";
  EXPECT_EQ(fight::PendingCharacters(controlled, 1), 2);
  // The walk goes in list order: "dead" and "tired" cannot act, "hidden" is not shown, "acted" has
  // an action, so "free" is the answer.
  EXPECT_EQ(fight::NextPendingCharacter(controlled, 1, attempted, shown), free);
  EXPECT_EQ(fight::NextPendingCharacter(controlled, 1, attempted, nullptr), hidden) << "without a scene all are shown";
  // Three able heroes less three actions leaves none. The list of attempts names only "acted" and
  // would still have left "free", so it is the count that ends the search here.
  EXPECT_EQ(fight::NextPendingCharacter(controlled, 3, attempted, shown), nullptr) << "nobody pending";
  const std::vector<Raid::CharacterAction> allActed{Raid::CharacterAction(true, nullptr, acted, nullptr),
                                                    Raid::CharacterAction(true, nullptr, free, nullptr)};
  // Here the count passed is 1, which still leaves two pending; the null comes from the walk
  // itself finding nobody who is both shown and without an action.
  EXPECT_EQ(fight::NextPendingCharacter(controlled, 1, allActed, shown), nullptr) << "everyone shown has acted";
}

}  // namespace
