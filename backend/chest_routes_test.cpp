/*
 * Checks the chest claim over real HTTP against a loopback backend, then the fixed loot table
 * against the content files. The fixture posts a body, reads the envelope without throwing and
 * unpacks the loot, which is JSON text inside the JSON answer. The claim record is compared at the
 * end of each claim test, so it also shows which claims were not counted.
 */
#include "backend/chest_routes.h"

#include <httplib.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/chest_loot.h"

namespace local_backend {
namespace {

using nlohmann::json;

class ChestRoutesTest : public ::testing::Test {
 protected:
  struct Answer {
    int status = 0;
    json body;
    // The envelope's code, -1 without one.
    int code = -1;
  };

  Answer Claim(const std::string& body) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    httplib::Result result = client.Post("/api/inventory/chests/claim", body, "application/json");
    // Without an HTTP answer the defaults come back, status 0 and code -1, and the expectations
    // fail instead of the helper.
    if (!result) return {};
    // With exceptions off, a body that is not JSON parses to a discarded value; is_object is then
    // false and the code stays -1.
    Answer answer{result->status, json::parse(result->body, nullptr, false)};
    if (answer.body.is_object() && answer.body.contains("code")) {
      const auto* code = answer.body.at("code").get_ptr<const json::number_integer_t*>();
      if (code != nullptr) answer.code = static_cast<int>(*code);
    }
    return answer;
  }
  static std::string ClaimOf(const std::string& chestId) {
    return json({{"m_PlayerChest", {{"m_ChestId", chestId}, {"m_UseELO", false}}}}).dump();
  }
  // The loot the answer's payload text holds.
  static json Loot(const Answer& answer) {
    if (!answer.body.is_object() || !answer.body.contains("payload")) return json();
    const json& payload = answer.body.at("payload");
    if (!payload.is_string()) return json();
    return json::parse(payload.get_ref<const std::string&>(), nullptr, false);
  }
  static int Code(BackendResponseCode code) { return static_cast<int>(code); }

  LoopbackBackend backend_;
  // Declared after backend_, so it is destroyed first and its handler leaves while the backend
  // still lives.
  ChestRoutes routes_{backend_};
};

TEST_F(ChestRoutesTest, AClaimAnswersTheChestsFixedLootAsPayloadText) {
  const Answer answer = Claim(ClaimOf("chest_0040"));
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.code, Code(BackendResponseCode::SUCCESS));
  const json loot = Loot(answer);
  EXPECT_EQ(loot["m_ChestId"], "chest_0040");
  ASSERT_EQ(loot["m_LootItems"], FixtureChestLoot("chest_0040"));
  // The chest-room tutorial shows the second item's card.
  EXPECT_EQ(loot["m_LootItems"][1]["m_RewardDefId"], "skill_0005");
  EXPECT_EQ(Loot(Claim(ClaimOf("chest_0040"))), loot) << "nothing is rolled";
  EXPECT_EQ(routes_.Claimed(), (std::vector<std::string>{"chest_0040", "chest_0040"}));
}

TEST_F(ChestRoutesTest, ScriptedItemsCodesAndBadClaims) {
  const json items = json::array({{{"m_ItemRarity", 3}, {"m_ItemType", 1}, {"m_Amount", 1}, {"m_RewardDefId", "x"}}});
  routes_.ScriptLoot("chest_0001", items);
  EXPECT_EQ(Loot(Claim(ClaimOf("chest_0001")))["m_LootItems"], items);

  routes_.ScriptNext(ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
  EXPECT_EQ(Claim(ClaimOf("chest_0002")).code, Code(BackendResponseCode::INTERNAL_ERROR));
  EXPECT_EQ(Claim(ClaimOf("chest_0002")).code, Code(BackendResponseCode::SUCCESS)) << "once";

  // In turn: no chest at all, an id that is a number, a body that is no object, and a well-formed
  // claim of a chest the table lacks.
  for (const std::string& body : {std::string("{}"), std::string(R"({"m_PlayerChest": {"m_ChestId": 40}})"),
                                  std::string("[]"), ClaimOf("chest_9999")}) {
    const Answer refused = Claim(body);
    EXPECT_EQ(refused.status, 400) << body;
    EXPECT_EQ(refused.code, Code(BackendResponseCode::BAD_REQUEST)) << body;
  }
  // chest_0002 was claimed twice but stands here once: the scripted error recorded nothing, and
  // neither did the four refusals.
  EXPECT_EQ(routes_.Claimed(), (std::vector<std::string>{"chest_0001", "chest_0002"}));
}

// Every chest of the sample content has its loot, and every item names
// something the content holds.
TEST(ChestLoot, CoversTheSampleChestsWithItsOwnSkillsAndChests) {
  const auto read = [](const char* file) {
    std::ifstream in(std::string(SKARNHOLD_SOURCE_DIR) + "/assets/content/" + file);
    return json::parse(in, nullptr, false);
  };
  // Chest ids go into the same set as skill ids because a chest can hold another: chest_0036 gives
  // chest_0001.
  std::set<std::string> ids;
  for (const char* file : {"economy/chests.json", "skills/hero_skills.json", "skills/other_skills.json"}) {
    const json catalogue = read(file);
    // A file that is missing or broken reads as a discarded value, and this stops the test before
    // at() would throw on it.
    ASSERT_TRUE(catalogue.is_object()) << file;
    for (const json& asset : catalogue.at("assets")) ids.insert(asset.at("data").at("m_Id").get<std::string>());
  }
  const json chests = read("economy/chests.json");
  for (const json& asset : chests.at("assets")) {
    const std::string chest = asset.at("data").at("m_Id").get<std::string>();
    const json items = FixtureChestLoot(chest);
    ASSERT_TRUE(items.is_array()) << chest;
    EXPECT_FALSE(items.empty()) << chest;
    for (const json& item : items) {
      const json& reward = item.at("m_RewardDefId");
      // Rows without a reward id, such as those of type 3, have nothing to look up.
      if (reward.is_string()) {
        EXPECT_TRUE(ids.count(reward.get<std::string>())) << chest << ": " << item.dump();
      }
    }
  }
}

}  // namespace
}  // namespace local_backend
