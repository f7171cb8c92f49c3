// The look-up facade: its own mapping of special effects to keywords, and
// what it answers with and without a definition database.
#include "content/lookup/game_data_lookup.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/map_def.h"
#include "content/defs/power_def.h"
#include "content/defs/raid_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/locator/content_locator.h"
#include "content/testing/memory_fixture.h"
#include "engine/core/harness.h"
#include "sim/values/ordered_dictionary.h"

namespace {

using Raid::SpecialEffectType;

// Needs no engine harness, because the mapping is a static function that reads neither a database
// nor the description tables.
TEST(GameDataLookupTest, SpecialEffectsMapToTheirKeywords) {
  struct Case {
    SpecialEffectType type;
    bool isBuff;
    std::optional<std::string_view> keyword;
  };
  // RANDOM_STATUS_EFFECTS has two rows because isBuff changes its answer: true gives "randomBuff",
  // false gives "randomDebuff". The rows with nullopt pin down the kinds that must stay without a
  // keyword. A new mapping in the switch needs a row here.
  const Case cases[] = {
      {SpecialEffectType::UNDEFINED, false, std::nullopt},
      {SpecialEffectType::DISPEL, false, "dispel"},
      {SpecialEffectType::GAIN_MANA_NEXT_TURN, false, std::nullopt},
      {SpecialEffectType::PERMANENT_SKILL_COST_REDUCTION, false, std::nullopt},
      {SpecialEffectType::DETONATE_BOMBS, false, "detonate"},
      {SpecialEffectType::NEXT_SKILL_COST_REDUCTION, false, "surge"},
      {SpecialEffectType::DRAW, false, "draw"},
      {SpecialEffectType::DISCARD, false, "discard"},
      {SpecialEffectType::INCREASE_STATUS_AMOUNT, false, "randomBuff"},
      {SpecialEffectType::RANDOM_STATUS_EFFECTS, true, "randomBuff"},
      {SpecialEffectType::RANDOM_STATUS_EFFECTS, false, "randomDebuff"},
      {SpecialEffectType::STEAL_BUFFS, true, std::nullopt},
      {SpecialEffectType::GAIN_GOLD, true, std::nullopt},
  };
  for (const Case& c : cases) {
    // Comparing optionals also covers absence: two empty ones are equal, and an empty one differs
    // from any identifier. The printed number tells which row failed.
    EXPECT_EQ(GameDataLookup::SpecialEffectKeywordId(c.type, c.isBuff), c.keyword) << static_cast<int>(c.type);
  }
}

TEST(GameDataLookupTest, WithoutADatabaseLookUpsFailAndListsAreEmpty) {
  // The harness provides an engine but no database, so the nulls below come from the empty slot;
  // the check on CurrentDefinitionDatabase confirms that starting point.
  engine::Harness h;
  const GameDataLookup& data = GameUtils::GameData();
  EXPECT_EQ(&data, &GameUtils::GameData());
  EXPECT_EQ(CurrentDefinitionDatabase(), nullptr);
  EXPECT_THROW(data.GetSkillById("skill_0001"), Raid::KeyNotFoundError);
  EXPECT_TRUE(data.GetAllSkills().empty());
  EXPECT_EQ(data.GetRarityById(Raid::RarityType::COMMON), nullptr);
  EXPECT_EQ(data.GetElementDef(Raid::Element::FIRE), nullptr);
  EXPECT_EQ(data.GetCustomImageById("image_0001"), nullptr);
  // Passes a null hero on purpose: without a database only that case is absent, while a real hero
  // would give a present, empty list.
  EXPECT_FALSE(data.GetVariantsByParentHero(nullptr).has_value());
  EXPECT_FALSE(data.IsLoaded());
  EXPECT_EQ(data.GetExpData(), nullptr);
}

// One by-id look-up in both forms, its definition's type erased so that
// the kinds share one table.
struct ByIdForms {
  const char* kind;
  std::string present;
  // Returning const void* lets definitions of unrelated types be compared by address.
  std::function<const void*(const GameDataLookup&, const std::string&)> find;
  // Signals a missing id by throwing, so its result is not tested for null.
  std::function<const void*(const GameDataLookup&, const std::string&)> get;
};

// D is deduced from both member pointers and must agree, so pairing FindMapById with GetRaidById
// would not compile.
template <class D>
ByIdForms Forms(const char* kind, std::string present, const D* (GameDataLookup::*find)(const std::string&) const,
                const D& (GameDataLookup::*get)(const std::string&) const) {
  // The lambdas capture the member pointers by value, so they stay valid after this function
  // returns.
  return {kind, std::move(present),
          [find](const GameDataLookup& data, const std::string& id) -> const void* { return (data.*find)(id); },
          [get](const GameDataLookup& data, const std::string& id) -> const void* { return &(data.*get)(id); }};
}

// Both the test with content and the one without a database run over this table, so one new row
// extends both. In the first test the id given must exist in the fixture's content.
std::vector<ByIdForms> AllForms() {
  using L = GameDataLookup;
  return {
      Forms("raid", "raid_0001", &L::FindRaidById, &L::GetRaidById),
      Forms("map", "map_0002", &L::FindMapById, &L::GetMapById),
      Forms("hero", "hero_0001", &L::FindHeroById, &L::GetHeroById),
      // A variant's id answers its parent hero, as the throwing form does.
      Forms("hero by variant", "hero_0003_variant_02", &L::FindHeroById, &L::GetHeroById),
      Forms("hero variant", "hero_0003_variant_01", &L::FindHeroVariantById, &L::GetHeroVariantById),
      Forms("enemy", "enemy_0001", &L::FindEnemyById, &L::GetEnemyById),
      Forms("skill", "skill_0002", &L::FindSkillById, &L::GetSkillById),
      Forms("power", "power_0001", &L::FindPowerById, &L::GetPowerById),
      Forms("status effect", "status_effect_0001", &L::FindStatusEffectById, &L::GetStatusEffectById),
      Forms("chest", "chest_0001", &L::FindChestById, &L::GetChestById),
      Forms("emote", "emote_0001", &L::FindEmoteById, &L::GetEmoteById),
      Forms("avatar", "avatar_0001", &L::FindAvatarById, &L::GetAvatarById),
  };
}

class GameDataLookupFindTest : public content_testing::MemoryFixture {};

// Runs on the fixture's content, where each id in the table must resolve; the plain harness used
// elsewhere has no definitions to find.
TEST_F(GameDataLookupFindTest, FindAnswersTheDefinitionGetAnswersAndNullWhereGetThrows) {
  const GameDataLookup& data = GameUtils::GameData();
  for (const ByIdForms& forms : AllForms()) {
    SCOPED_TRACE(forms.kind);
    const void* found = forms.find(data, forms.present);
    // A fatal check: if nothing is found the whole test stops here, remaining kinds included,
    // before the throwing form is called with the same id.
    ASSERT_NE(found, nullptr);
    // Compares addresses, not contents: both forms must lead to the very same definition object,
    // so an equal copy would fail.
    EXPECT_EQ(found, forms.get(data, forms.present));
    EXPECT_THROW(forms.get(data, "no_such_id"), Raid::KeyNotFoundError);
    EXPECT_EQ(forms.find(data, "no_such_id"), nullptr);
    // A prefix of a present id is no id.
    EXPECT_EQ(forms.find(data, forms.present.substr(0, forms.present.size() - 1)), nullptr);
    // Exercises the early return in FindDefinition, which answers an empty id without calling the
    // getter.
    EXPECT_EQ(forms.find(data, ""), nullptr);
  }
}

TEST(GameDataLookupTest, WithoutADatabaseEveryFindIsNull) {
  engine::Harness h;
  for (const ByIdForms& forms : AllForms()) {
    // Uses the ids that do resolve in the fixture test, so a null here is due to the missing
    // database and not to a bad id.
    EXPECT_EQ(forms.find(GameUtils::GameData(), forms.present), nullptr) << forms.kind;
  }
}

}  // namespace
