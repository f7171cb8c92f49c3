// The shop's purchases over HTTP: a battle pass tier bought also writes the
// backend's purchase notification into the buyer's notification document.
#include "testing/backend/shop_routes.h"

#include <httplib.h>

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/cloud/fake_cloud.h"
#include "testing/backend/session_defaults.h"

namespace local_backend {
namespace {

using nlohmann::json;

constexpr const char* kUser = "uid-1";
// The backend's clock is fixed to this value so that the notification's timestamp can be compared
// exactly.
constexpr std::int64_t kNowMs = 1767225600000;

// Runs the shop routes on a real backend and reaches them over HTTP. The members depend on their
// order: the backend holds a pointer to the cloud, and the routes register with the backend, so
// destruction runs from the routes back to the cloud.
class ShopRoutesTest : public ::testing::Test {
 protected:
  static TestBackendOptions Options(platform::FakeCloud& cloud) {
    TestBackendOptions options;
    options.cloud = &cloud;
    options.nowMs = [] { return kNowMs; };
    return options;
  }
  json Buy(const json& item) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    const json body = {{"shopItem", item}, {"currency", 0}};
    httplib::Result result =
        client.Post(std::string("/api/") + ShopRoutes::kItemRoute, body.dump(), "application/json");
    // No response at all gives a null json, and a body that is not JSON gives a discarded value
    // instead of an exception.
    return result ? json::parse(result->body, nullptr, false) : json();
  }
  json Notifications() const {
    const json document = cloud_.documents.Get(NotificationPath(BackendTarget::PROD, kUser)).Data();
    // Null means that the document or its list is missing, which the test tells apart from a list
    // that is there but empty.
    return document.is_object() ? document.value("m_Notifications", json()) : json();
  }
  static json Offer(const char* id, json type) {
    // The extra pair of braces makes m_Items an array of one object. Without it m_Items would be
    // an object, and TierNotification would ignore the item.
    return {{"m_Id", id}, {"m_Items", {{{"m_ItemId", nullptr}, {"m_ItemAmount", 1}, {"m_ItemType", type}}}}};
  }

  platform::FakeCloud cloud_;
  TestBackend backend_{Options(cloud_)};
  ShopRoutes shop_{backend_};
};

TEST_F(ShopRoutesTest, ATierPurchaseWritesItsNotificationToTheBuyer) {
  struct Case {
    const char* name;
    json item;
    bool notified;
  };
  // The tiers come both as numbers and as a name because IsBattlepassTier accepts either form. The
  // last two cases cover its other exits: an item of another type and an offer with no item list.
  const Case cases[] = {
      {"premium by value", Offer("shop_bp_premium", 11), true},
      {"the upgrade by name", Offer("shop_bp_upgrade", "BATTLEPASS_UPGRADE"), true},
      {"VIP", Offer("shop_bp_vip", 13), true},
      {"hard currency", Offer("shop_0001", 2), false},
      {"an offer without items", {{"m_Id", "shop_0002"}}, false},
  };
  // Nothing is written before the buyer is known.
  ASSERT_EQ(Buy(Offer("shop_bp_vip", 13))["code"], 0);
  EXPECT_TRUE(Notifications().is_null());
  shop_.NotifyPurchasesOf(kUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is emptied before each purchase, so a notification left by an earlier case cannot
    // be taken for this one's.
    ASSERT_TRUE(
        cloud_.documents.Set(NotificationPath(BackendTarget::PROD, kUser), {{"m_Notifications", json::array()}}).Ok());
    const json answer = Buy(c.item);
    ASSERT_EQ(answer["code"], 0);
    EXPECT_EQ(answer["payload"], c.item) << "the purchase answers its item";
    const json notes = Notifications();
    if (!c.notified) {
      // The list is still the empty array set above, which shows that the purchase left it alone.
      EXPECT_EQ(notes, json::array());
      continue;
    }
    ASSERT_EQ(notes.size(), 1u);
    const json& note = notes[0];
    EXPECT_EQ(note["m_Type"], 1);
    EXPECT_EQ(note["m_Id"], c.item["m_Id"]);
    EXPECT_EQ(note["m_Process"], true);
    EXPECT_EQ(note["m_Timestamp"], kNowMs);
    // The payload arrives as text inside the document, hence the second parse before its items can
    // be compared.
    const json payload = json::parse(note["m_Payload"].get<std::string>());
    EXPECT_EQ(payload["m_Items"], c.item["m_Items"]);
  }
}

}  // namespace
}  // namespace local_backend
