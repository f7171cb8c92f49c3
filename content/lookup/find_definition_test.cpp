// A definition look-up that answers null instead of throwing, for every way
// an id can be missing.
#include "content/lookup/find_definition.h"

#include <gtest/gtest.h>

#include <string>

#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "engine/core/harness.h"

namespace {

TEST(FindDefinitionTest, AMissingDefinitionIsNullWhereTheFacadeThrows) {
  engine::Harness h;
  const GameDataLookup& data = GameUtils::GameData();
  for (const std::string id : {"", "skill_0001", "no such id"}) {
    if (!id.empty()) {
      EXPECT_THROW(data.GetSkillById(id), Raid::KeyNotFoundError) << id;
    }
    EXPECT_EQ(FindDefinition(&GameDataLookup::GetSkillById, id), nullptr) << id;
    EXPECT_EQ(FindDefinition(data, &GameDataLookup::GetHeroById, id), nullptr) << id;
  }
}

}  // namespace
