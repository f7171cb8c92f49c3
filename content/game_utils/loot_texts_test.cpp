// Chest loot lines and reward summaries.
#include "content/game_utils/loot_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/lookup/game_data_lookup.h"
#include "content/testing/describe_fixture.h"

namespace {

using LootTextsTest = content_testing::DescribeFixture;

// Compares whole strings, so icon, spacing, colour tags and the missing final line break are all
// fixed. The first chest covers a currency, skill copies of two rarities and a skin.
TEST_F(LootTextsTest, AChestGivesOneLinePerLootGroup) {
  const ChestDef& chest = GameUtils::GameData().GetChestById("chest_0001");
  EXPECT_EQ(GameUtils::GetChestLootText(chest, false),
            "<color=#FFFFFF><sprite name=currency_soft> 1 500 </color> Rune stones\n"
            "<color=#FF8000><sprite name=fragment_icon> 3x </color> <color=#FF8000>Legendary</color>\n"
            "<color=#FF00FF><sprite name=fragment_icon> 2x </color> <color=#FF00FF>Exotic</color>\n"
            "<color=#0000FF><sprite name=skin_rarity> 1  <color=#0000FF>Rare skin</color>");
  const std::string indented = GameUtils::GetChestLootText(GameUtils::GameData().GetChestById("chest_0002"), true);
  EXPECT_EQ(indented, "        <color=#FF00FF><sprite name=fragment_icon> 1x </color> <color=#FF00FF>Exotic</color>");
}

TEST_F(LootTextsTest, SummariesCountCopiesOfEveryRarityInRarityOrder) {
  // The last id does not exist: it must leave one error line while the two chests before it still
  // count.
  const std::vector<std::string> chests = {"chest_0001", "chest_0002", "chest_0404"};
  // The soft currency passed in is 0 and the hard currency 20, so the 1500 in the summary comes
  // from the chests alone.
  const GameUtils::RewardAccumulation rewards = GameUtils::CollectRewards(&chests, nullptr, 0, 20, 0);
  // The first chest gives 2 copies and the second 1.
  EXPECT_EQ(rewards.skillCopies[static_cast<std::size_t>(Raid::RarityType::MYTHIC)], 3);
  EXPECT_EQ(Errors("A reward summary names the unknown chest chest_0404"), 1u);
  // Avatars and hero orbs are zero and must leave no line, while the two emotes do.
  EXPECT_EQ(GameUtils::FormatRewardsSummary(rewards, 2, 0),
            "<color=#0000FF><sprite name=skin_rarity> RARE</color> <color=#0000FF>Rare skin</color>\n"
            "<sprite name=emote> <color=#CFCFCF>2 x</color> Emotes\n"
            "<sprite name=currency_soft>  <color=#CFCFCF>1500</color> Rune stones\n"
            "<sprite name=currency_hard>  <color=#CFCFCF>20</color> Crystals\n"
            "<color=#FF8000><sprite name=fragment_icon> 3x </color> <color=#FF8000>Legendary</color>\n"
            "<color=#FF00FF><sprite name=fragment_icon> 3x </color> <color=#FF00FF>Exotic</color>\n")
      << "the MYTHIC line after the LEGENDARY one";
  // An absent list is valid input and gives an empty summary.
  EXPECT_EQ(GameUtils::GetChestsLootSummary(nullptr), "");
}

}  // namespace
