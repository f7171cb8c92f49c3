// Every hero variant and enemy of the shipped content has a battle view to
// spawn: a definition without one leaves its fighter's slot empty.
#include "fight/scene/character_view_template.h"

#include <gtest/gtest.h>

#include "content/defs/enemy_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/assets/assets.h"
#include "fight/testing/sample_content.h"

namespace {

class CharacterViewTemplates : public fight_testing::SampleContent {};

TEST_F(CharacterViewTemplates, EveryHeroVariantAndEnemyOfTheContentHasAView) {
  engine::Assets& assets = h->Facility<engine::Assets>();
  fight::RegisterCharacterViewTemplates(assets);
  const GameDataLookup& data = GameUtils::GameData();
  const auto variants = data.GetAllHeroVariants();
  const auto enemies = data.GetAllEnemies();
  ASSERT_FALSE(variants.empty());
  ASSERT_FALSE(enemies.empty());
  for (const HeroVariantDef* variant : variants) {
    EXPECT_TRUE(assets.IsValidKey(variant->m_PrefabReference)) << variant->m_Id << " " << variant->m_PrefabReference;
  }
  for (const EnemyDef* enemy : enemies) {
    EXPECT_TRUE(assets.IsValidKey(enemy->m_PrefabReference)) << enemy->m_Id << " " << enemy->m_PrefabReference;
  }
}

}  // namespace
