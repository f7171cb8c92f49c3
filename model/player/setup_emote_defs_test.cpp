// The emote definitions of the fight setup, looked up from the content.
#include <gtest/gtest.h>

#include <vector>

#include "content/defs/emote_def.h"
#include "model/player/player_data.h"
#include "model/testing/catalogue_fixture.h"

namespace {

using SetupEmoteDefsTest = model_testing::CatalogueFixture;

TEST_F(SetupEmoteDefsTest, SetupEntriesGiveTheirDefinitionsInOrderAndUnknownOnesNone) {
  Model::PlayerData player;
  EXPECT_TRUE(player.GetSetupEmoteDefs().empty());
  // Of the four entries, the unknown id and the null id are skipped rather than returned as null
  // pointers. The fourth entry moves up to defs[1], so result positions don't match setup
  // positions.
  player.m_Emotes.m_Setup = std::vector<Raid::AssetId>{
      Raid::AssetId("emote_0202", std::nullopt), Raid::AssetId("emote_0999", std::nullopt),
      Raid::AssetId(std::nullopt, std::nullopt), Raid::AssetId("emote_0201", "collectible_1")};
  const std::vector<const EmoteDef*> defs = player.GetSetupEmoteDefs();
  ASSERT_EQ(defs.size(), 2u);
  // Addresses are compared: the results must point at the manager's own definitions, not at
  // copies.
  EXPECT_EQ(defs[0], &manager.GetEmoteById("emote_0202"));
  EXPECT_EQ(defs[1], &manager.GetEmoteById("emote_0201"));
}

}  // namespace
