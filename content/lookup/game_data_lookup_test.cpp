// The look-up facade: its own mapping of special effects to keywords, and
// what it answers with and without a definition database.
#include "content/lookup/game_data_lookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "content/locator/content_locator.h"
#include "engine/core/harness.h"
#include "sim/values/ordered_dictionary.h"

namespace {

using Raid::SpecialEffectType;

TEST(GameDataLookupTest, SpecialEffectsMapToTheirKeywords) {
  struct Case {
    SpecialEffectType type;
    bool isBuff;
    std::optional<std::string_view> keyword;
  };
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
    EXPECT_EQ(GameDataLookup::SpecialEffectKeywordId(c.type, c.isBuff), c.keyword) << static_cast<int>(c.type);
  }
}

TEST(GameDataLookupTest, WithoutADatabaseLookUpsFailAndListsAreEmpty) {
  engine::Harness h;
  const GameDataLookup& data = GameUtils::GameData();
  EXPECT_EQ(&data, &GameUtils::GameData());
  EXPECT_EQ(CurrentDefinitionDatabase(), nullptr);
  EXPECT_THROW(data.GetSkillById("skill_0001"), Raid::KeyNotFoundError);
  EXPECT_TRUE(data.GetAllSkills().empty());
  EXPECT_EQ(data.GetRarityById(Raid::RarityType::COMMON), nullptr);
  EXPECT_EQ(data.GetElementDef(Raid::Element::FIRE), nullptr);
  EXPECT_EQ(data.GetCustomImageById("image_0001"), nullptr);
  EXPECT_FALSE(data.GetVariantsByParentHero(nullptr).has_value());
  EXPECT_FALSE(data.IsLoaded());
  EXPECT_EQ(data.GetExpData(), nullptr);
}

}  // namespace
