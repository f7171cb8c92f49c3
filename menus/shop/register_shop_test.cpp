// The shop's wiring in the running client: the purchase manager in the
// root's place, set up at its start-up step; the chest queue's post-log-in
// step; the purchase notification reaching the claim; the log-out.
#include "menus/shop/register_shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/session/persistent_auth_manager.h"
#include "engine/testing/the.h"
#include "menus/shop/purchase_manager.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/notifications/player_notification_instance_data.h"
#include "model/player/player_data.h"
#include "net/notifications/notification_reactions.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/treasure_room_helper_manager.h"

namespace menus {
namespace {

// Works on the root of a started client, so the tests see what the registration set up and not a
// manager built by hand. A test has to start the client before it calls Root().
class ShopWiring : public menus_testing::MenusShellFixture {
 protected:
  shell::PersistentManagers& Root() { return engine::testing::The(shell::PersistentManagers::Instance()); }
};

TEST_F(ShopWiring, ThePurchaseManagerHoldsTheRootsPlaceAndSetsUpAtStepEight) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  shell::PersistentManagers& root = Root();
  auto* purchases = dynamic_cast<PurchaseManager*>(root.m_PurchaseManager.Get());
  ASSERT_NE(purchases, nullptr) << "the root's place holds the shop's manager";
  EXPECT_EQ(root.Purchases(), purchases);
  EXPECT_TRUE(purchases->m_IsLoaded);
  std::size_t purchaseManagers = 0;
  // The count goes by the PurchaseControl interface and not by the shop's class, so a leftover
  // manager of another class would count too and make it 2.
  for (const Manager* manager : root.GetObject().GetAllInChildren<Manager>(true)) {
    if (dynamic_cast<const shell::PurchaseControl*>(manager) != nullptr) ++purchaseManagers;
  }
  EXPECT_EQ(purchaseManagers, 1u) << "no placeholder is left beside it";
  const std::vector<std::string> steps = StepLines();
  // Comparing the position with 0 asks for a prefix, so whatever the step line says after "done"
  // does not matter.
  EXPECT_NE(std::find_if(steps.begin(), steps.end(),
                         [](const std::string& line) { return line.find("step=8 17_PurchaseManager done") == 0; }),
            steps.end());
  EXPECT_EQ(harness_.GetJournal().Count("startup", "17_PurchaseManager start"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("tracking", std::string("IncrementEvent ") + PurchaseManager::kTrackingName),
            2u)
      << "counted at its start and its end";
}

TEST_F(ShopWiring, ThePostLogInSequenceSetsUpTheChestQueueCountingItsStepTwice) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_NO_FATAL_FAILURE(LoadPlayer(Completed()));
  shell::PersistentManagers& root = Root();
  // Cleared once the client is up and the player loaded, so the counts of 1 and 2 below cover the
  // post-log-in sequence alone.
  harness_.GetJournal().Clear();
  engine::StartTask(root, root.SetupPostLogin());
  // The sequence runs as a task over several frames, so the test waits for this entry before it
  // looks at the chest queue.
  ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("startup", "AllManagersInitializedPost") == 1; }));
  EXPECT_TRUE(engine::testing::The(root.m_TreasureRoomHelperManager.Get()).m_IsLoaded);
  EXPECT_EQ(harness_.GetJournal().Count("startup", "18_TreasureRoomHelperManager start"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("startup", "18_TreasureRoomHelperManager end"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count(
                "tracking", std::string("IncrementEvent ") + shell::TreasureRoomHelperManager::kTrackingName),
            2u);
}

TEST_F(ShopWiring, APurchaseNotificationClaimsThroughTheManagerAndLogOutForgetsTheShopToken) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  PurchaseManager& purchases = engine::testing::The(
      dynamic_cast<PurchaseManager*>(engine::testing::The(shell::PersistentManagers::Instance()).Purchases()));
  // The token has to be set at this point, or the log-out check at the end would pass without
  // anything having been cleared.
  ASSERT_EQ(purchases.m_UserShopId, "shop-token-01");
  Model::PlayerData& player = engine::testing::The(GameUtils::GetPlayerData());
  const int hard = player.m_HardCurrency;
  // The session's list holds "shop_0001", which disappears on purchase.
  net::ServerDataManager& serverData = engine::testing::The(net::CurrentServerDataManager());
  ASSERT_TRUE(serverData.m_ShopItemsResponse->m_ShopItems.has_value());

  Model::PlayerNotificationInstanceData::Notification note;
  note.m_Timestamp = 1;
  note.m_Type = Model::NotificationType::PURCHASE;
  note.m_Id = "shop_0001";
  // The payload carries the lines to grant. Type 2 is hard currency, so an amount of 30 has to
  // raise that balance by 30.
  note.m_Payload = R"({"m_Items":[{"m_ItemAmount":30,"m_ItemType":2}]})";
  EXPECT_TRUE(engine::testing::The(net::SessionSlotsOf(harness_.GetEngine()).notificationScreens.Get()).HasShopScreen())
      << "the store's controller answers the reaction";
  driver_.Mark();
  // The claim is complete when this call returns: the balance, the log and the list are read
  // straight after it, without waiting for a frame.
  net::NotificationReactions::ProcessNotification(note);
  EXPECT_EQ(player.m_HardCurrency, hard + 30);
  const std::vector<std::string> claims = driver_.Lines("menus.shop");
  ASSERT_FALSE(claims.empty());
  EXPECT_NE(claims.front().find("claim shop_0001 items=HARD_CURRENCY:\u00d730"), std::string::npos) << claims.front();
  // The list itself stays and only loses the claimed id. An entry without an id passes too, since
  // nullopt differs from "shop_0001".
  for (const auto& item : *serverData.m_ShopItemsResponse->m_ShopItems) {
    EXPECT_NE(item.m_Id, std::optional<std::string>("shop_0001")) << "a disappearing item leaves the list";
  }

  // Logging out through the auth manager, and not by calling HandleLogOut directly, also checks
  // that the purchase manager is told of it.
  engine::testing::The(account::PersistentAuthManager::Current()).OnLogout();
  EXPECT_EQ(purchases.m_UserShopId, "");
  EXPECT_EQ(purchases.m_UserCountryCode, "");
}

}  // namespace
}  // namespace menus
