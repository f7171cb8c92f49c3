// The hand-built snapshot of the viewer's skill playback: which blocks add
// target ids and entries, in which order, and the ids each target kind
// reaches.
#include "tools/character_viewer/viewer_snapshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "sim/combat/character.h"

namespace tools {
namespace {

using Raid::CombatEffectType;
using Raid::TargetType;
using Ids = std::vector<std::string>;

// Ids carry the slot number: Side("x_", 3) gives x_0, x_1 and x_2, while Side("x_", 1) gives only
// x_1. That single character sits at index 0 but bears the middle slot's name, so the middle of a
// row of one or three is "x_1" in either case.
Raid::CharacterList Side(const std::string& prefix, int count) {
  Raid::CharacterList side;
  for (int slot = count == 1 ? 1 : 0; slot < (count == 1 ? 2 : count); ++slot) {
    auto character = std::make_shared<Raid::Character>();
    character->m_Id = prefix + std::to_string(slot);
    side.push_back(character);
  }
  return side;
}

// The parts of a playback entry that the tests compare; the entry's value is left out.
struct Entry {
  CombatEffectType type;
  std::string target;
  bool chained;
  // Lets EXPECT_EQ compare whole vectors of entries, order included.
  friend bool operator==(const Entry&, const Entry&) = default;
};

std::vector<Entry> Entries(const Raid::SimulatorStateSnapshot& snapshot) {
  std::vector<Entry> entries;
  // Dereferences the optional unchecked, which relies on the builder having put a list there even
  // for a skill without effects.
  for (const Raid::CombatStateSnapshot& e : *snapshot.m_CombatStateSnapshots) {
    // A missing target id turns into an empty string, so it shows up as a mismatch with the wanted
    // id.
    entries.push_back({e.m_EffectType, e.m_TargetId.value_or(""), e.m_NextIsChained});
  }
  return entries;
}

// The eleven target lists, in a fixed order, each present.
std::vector<Ids> Lists(const Raid::SimulatorStateSnapshot& s) {
  std::vector<Ids> lists;
  // The positions matter to callers: index 2 is the first damage list, which the damage test picks
  // out by number.
  for (const auto* list : {&s.m_TargetsShield1, &s.m_TargetsShield2, &s.m_TargetsDamage1, &s.m_TargetsDamage2,
                           &s.m_TargetsHeal1, &s.m_TargetsHeal2, &s.m_TargetsStatChanges, &s.m_TargetsStatusFast,
                           &s.m_TargetsStatusSlow, &s.m_TargetsSpecial, &s.m_TargetsSpecial2}) {
    EXPECT_TRUE(list->has_value());
    // A missing list is replaced by "(none)", so it cannot pass for an empty one in the checks
    // that follow.
    lists.push_back(list->value_or(Ids{"(none)"}));
  }
  return lists;
}

// One hit per effect, so the number of entries equals the number of effects played times the size
// of the other side.
StatusEffectDataDef Status(bool fast, TargetType target) {
  StatusEffectDataDef status;
  status.m_IsFast = fast;
  status.m_Target = target;
  status.m_HitsAmount = 1;
  return status;
}

// Three hits on a row of three must give nine entries, round after round. The second case swaps
// the id prefixes to show that the side a character stands on decides, not its name.
TEST(ViewerSnapshot, ADamageOfThreeHitsAddsOneEntryPerTargetHitByHit) {
  SkillDef skill;
  skill.m_HasDamage = true;
  skill.m_HitsAmountDamage1 = 3;
  skill.m_TargetDamage1 = TargetType::ENEMY;
  struct Case {
    Raid::CharacterList caster, other;
    Ids order;
  };
  for (const Case& c : {Case{Side("x_", 1), Side("target_", 3), {"target_0", "target_1", "target_2"}},
                        Case{Side("target_", 1), Side("x_", 3), {"x_0", "x_1", "x_2"}}}) {
    const Raid::SimulatorStateSnapshot s = BuildViewerSnapshot(skill, c.caster, c.other);
    std::vector<Entry> wanted;
    for (int hit = 0; hit < 3; ++hit) {
      for (const std::string& id : c.order) wanted.push_back({CombatEffectType::DAMAGE, id, false});
    }
    EXPECT_EQ(Entries(s), wanted);
    const std::vector<Ids> lists = Lists(s);
    EXPECT_EQ(lists[2], Ids{c.order[1]});  // the enemy: the other side's middle
    // The ten other lists must be present and empty, so a damage block that wrote to a wrong list
    // would fail here.
    for (std::size_t i = 0; i < lists.size(); ++i) {
      if (i != 2) {
        EXPECT_TRUE(lists[i].empty()) << i;
      }
    }
    EXPECT_EQ(s.m_State, Raid::SimulatorState::PLAY_SKILL);
  }
}

// With every effect flag left at its default no block runs, yet the active character, the stage
// and the skill must still be filled in.
TEST(ViewerSnapshot, ASkillWithoutEffectsIsStillASnapshotOfTheWholeStage) {
  const SkillDef skill;
  const Raid::CharacterList caster = Side("x_", 3);
  const Raid::CharacterList other = Side("target_", 1);
  const Raid::SimulatorStateSnapshot s = BuildViewerSnapshot(skill, caster, other);
  EXPECT_TRUE(Entries(s).empty());
  for (const Ids& list : Lists(s)) EXPECT_TRUE(list.empty());
  // Compares pointers: the snapshot must hold the very character of the caster's row, at index 1
  // of three.
  EXPECT_EQ(s.m_ActiveCharacter, caster[1]);
  // The other side first, then the caster's, each in slot order.
  Ids stage;
  for (const Raid::CharacterPtr& character : s.m_StageCharacters) stage.push_back(character->m_Id);
  EXPECT_EQ(stage, (Ids{"target_1", "x_0", "x_1", "x_2"}));
  ASSERT_NE(s.m_SkillToPlay, nullptr);
  EXPECT_FALSE(s.m_LootChests.has_value());
  // One character a side leaves two on the stage; no empty slots are added to pad the rows.
  EXPECT_EQ(BuildViewerSnapshot(skill, Side("x_", 1), Side("target_", 1)).m_StageCharacters.size(), 2u);
}

TEST(ViewerSnapshot, SpecialsAddChainedEntriesOnlyForTheKindsTheVisualiserShows) {
  struct Case {
    Raid::SpecialEffectType first;
    bool second;
    Raid::SpecialEffectType secondEffect;
    CombatEffectType entry;  // UNDEFINED: none
  };
  using S = Raid::SpecialEffectType;
  // DISPEL has no entry type and DRAW and GAIN_MANA_NEXT_TURN have one. In the last row the first
  // special is silent, so the entries wanted come from the second, DISCARD, alone.
  for (const Case& c : {Case{S::DISPEL, false, S::UNDEFINED, CombatEffectType::UNDEFINED},
                        Case{S::DRAW, false, S::UNDEFINED, CombatEffectType::DRAW},
                        Case{S::GAIN_MANA_NEXT_TURN, false, S::UNDEFINED, CombatEffectType::GAIN_MANA},
                        Case{S::DISPEL, true, S::DISCARD, CombatEffectType::DISCARD}}) {
    SkillDef skill;
    skill.m_HasSpecial = true;
    skill.m_SpecialEffect = c.first;
    skill.m_TargetSpecial = TargetType::ALL_ENEMIES;
    skill.m_HasSecondSpecial = c.second;
    skill.m_SpecialEffect2 = c.secondEffect;
    // A different target kind from the first special's, so that a mix-up of the two lists would
    // show.
    skill.m_TargetSpecial2 = TargetType::SELF;
    const Raid::SimulatorStateSnapshot s = BuildViewerSnapshot(skill, Side("x_", 1), Side("target_", 3));
    std::vector<Entry> wanted;
    if (c.entry != CombatEffectType::UNDEFINED) {
      for (const char* id : {"target_0", "target_1", "target_2"}) wanted.push_back({c.entry, id, true});
    }
    EXPECT_EQ(Entries(s), wanted) << static_cast<int>(c.first);
    // Holds for DISPEL too: the targets are named even where no entry is added.
    EXPECT_EQ(*s.m_TargetsSpecial, (Ids{"target_0", "target_1", "target_2"}));
    // The second target kind is set in every row, so an empty list here proves that the flag, not
    // the kind, turns the block on.
    EXPECT_EQ(*s.m_TargetsSpecial2, c.second ? Ids{"x_1"} : Ids{});
  }
}

TEST(ViewerSnapshot, ASecondStatusEffectNamesItsListOnlyWhenItsSpeedDiffers) {
  struct Case {
    bool firstFast, secondFast;
    Ids fast, slow;
    std::size_t entries;
  };
  // Slow then fast fills both lists and adds two entries. With equal speeds the second effect
  // leaves neither ids nor an entry, so its SELF target, x_1, must not appear.
  for (const Case& c : {Case{false, true, {"x_1"}, {"target_1"}, 2}, Case{true, true, {"target_1"}, {}, 1},
                        Case{false, false, {}, {"target_1"}, 1}}) {
    SkillDef skill;
    skill.m_HasStatusEffect = true;
    skill.m_HasSecondStatusEffect = true;
    skill.m_StatusEffect1 = Status(c.firstFast, TargetType::ENEMY);
    skill.m_StatusEffect2 = Status(c.secondFast, TargetType::SELF);
    const Raid::SimulatorStateSnapshot s = BuildViewerSnapshot(skill, Side("x_", 1), Side("target_", 1));
    EXPECT_EQ(*s.m_TargetsStatusFast, c.fast) << c.firstFast << c.secondFast;
    EXPECT_EQ(*s.m_TargetsStatusSlow, c.slow) << c.firstFast << c.secondFast;
    EXPECT_EQ(Entries(s).size(), c.entries);
  }
}

// The flags are set in another order than the one expected, since the builder's order must not
// depend on it. Hit counts stay at their defaults, and the wanted list holds only if each default
// is one hit.
TEST(ViewerSnapshot, TheBlocksComeInTheirFixedOrder) {
  SkillDef skill;
  skill.m_HasDamage = true;
  skill.m_HasHeal = true;
  skill.m_HasShield = true;
  skill.m_HasStatChanges = true;
  skill.m_HasSpecial = true;
  // DRAW is chosen because it has an entry type; a special without one would be absent from the
  // order.
  skill.m_SpecialEffect = Raid::SpecialEffectType::DRAW;
  const Raid::SimulatorStateSnapshot s = BuildViewerSnapshot(skill, Side("x_", 1), Side("target_", 1));
  std::vector<CombatEffectType> types;
  for (const Entry& e : Entries(s)) types.push_back(e.type);
  EXPECT_EQ(types,
            (std::vector<CombatEffectType>{CombatEffectType::SHIELD, CombatEffectType::DRAW, CombatEffectType::HEAL,
                                           CombatEffectType::DAMAGE, CombatEffectType::STAT_CHANGES}));
  // Entries always name the other side, whatever the target kind.
  for (const Entry& e : Entries(s)) EXPECT_EQ(e.target, "target_1");
}

TEST(ViewerSnapshot, EachTargetKindReachesItsIds) {
  struct Case {
    TargetType kind;
    int casters;
    Ids ids;
  };
  // The other side is a row of one throughout, so its only id is target_1; `casters` varies the
  // caster's row, which matters most for the neighbours: none in a row of one, x_0 and x_2 in a
  // row of three.
  for (const Case& c : {
           Case{TargetType::ADJACENT_ALLIES, 1, {}},
           Case{TargetType::ADJACENT_ALLIES, 3, {"x_0", "x_2"}},
           Case{TargetType::SELF, 3, {"x_1"}},
           Case{TargetType::LOWEST_HEALTH_ENEMY, 3, {"target_1"}},
           Case{TargetType::SELF_AND_ENEMY, 1, {"x_1", "target_1"}},
           Case{TargetType::ALL_ALLIES, 3, {"x_0", "x_1", "x_2"}},
           Case{TargetType::ALL_ENEMIES, 3, {"target_1"}},
           Case{TargetType::ADJACENT_ENEMIES, 1, {"x_1", "target_1"}},
           Case{TargetType::UNDEFINED, 3, {"x_0", "x_1", "x_2", "target_1"}},
       }) {
    EXPECT_EQ(GetTargetIds(c.kind, Side("x_", c.casters), Side("target_", 1)), c.ids)
        << static_cast<int>(c.kind) << " with " << c.casters;
  }
}

}  // namespace
}  // namespace tools
