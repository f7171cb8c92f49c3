// The treasure room over the local test backend: visits from the menus
// and from the chest queue, claims over HTTP, the reveal in pages of five
// and the way back to the menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "menus/testing/treasure_room_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {

using nlohmann::json;

// The texts of journal lines, without their frame numbers.
std::vector<std::string> Texts(const std::vector<std::string>& lines) {
  std::vector<std::string> texts;
  for (const std::string& line : lines) {
    const std::size_t start = line.rfind("] ", line.find(':'));
    texts.push_back(start == std::string::npos ? line : line.substr(start + 2));
  }
  return texts;
}

class TreasureRoom : public menus_testing::TreasureRoomFixture {};

TEST_F(TreasureRoom, AChestOfTheCollectionIsClaimedRevealedAndTheRoomLeftAfterIt) {
  StartOnMenus(WithChests({OwnedChest("chest_0001")}));
  if (HasFatalFailure()) return;
  driver_.Mark();
  ASSERT_TRUE(Enter());
  ASSERT_TRUE(OpenLoot());
  EXPECT_EQ(MainButtonText(), "CLAIM");
  driver_.Snapshot("treasure_room_page");
  EXPECT_EQ(chests_.Claimed(), std::vector<std::string>{"chest_0001"});
  EXPECT_TRUE(GameUtils::GetPlayerData()->m_Chests.empty());
  driver_.Tap(C::kMainButton);
  ASSERT_TRUE(BackInMenus());
  EXPECT_EQ(Texts(driver_.Lines("menus.treasure")),
            (std::vector<std::string>{"menus.treasure: visit mode=NORMAL chests=1",
                                      "menus.treasure: open chest=chest_0001",
                                      "menus.treasure: loot chest=chest_0001 items=SOFT_CURRENCY\u00d7120,"
                                      "SKILL_COPY:skill_0012\u00d72",
                                      "menus.treasure: marker OPENING_ANIMATION",
                                      "menus.treasure: marker SOUND_CHEST_OPEN",
                                      "menus.treasure: marker SOUND_CHEST_ITEMS",
                                      "menus.treasure: marker SPAWN_ITEMS",
                                      "menus.treasure: marker DEACTIVATE_CHEST",
                                      "menus.treasure: page 1/1",
                                      "menus.treasure: leave mode=NORMAL"}));
}

}  // namespace
}  // namespace menus
