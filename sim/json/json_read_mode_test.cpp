#include "sim/json/json_read_mode.h"

#include <gtest/gtest.h>

#include <array>
#include <typeindex>

#include "sim/json/json.h"
#include "sim/records/loot_json.h"

namespace Raid {
namespace {

class JsonReadModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static constexpr std::array<Json::EnumMemberName, 2> kNames{{{"UNDEFINED", 0}, {"CHEST", 5}}};
    Json::RegisterEnumNames(std::type_index(typeid(ItemType)), kNames);
  }
};

TEST_F(JsonReadModeTest, StrictReadingKeepsExactNamesAndNumbers) {
  const auto item = Json::Parse<LootItem>(R"({"M_AMOUNT": 4, "m_ItemType": 5})");
  EXPECT_EQ(item.m_Amount, 0) << "a name differing in case is another member";
  EXPECT_EQ(item.m_ItemType, ItemType::CHEST);
  EXPECT_FALSE(Json::TryParse<LootItem>(R"({"m_ItemType": "CHEST"})").Ok());
}

TEST_F(JsonReadModeTest, BackendReadingIgnoresCaseAndReadsMemberNames) {
  const Json::BackendReading backend;
  const auto item = Json::Parse<LootItem>(R"({"M_AMOUNT": 4, "m_itemtype": "chest"})");
  EXPECT_EQ(item.m_Amount, 4);
  EXPECT_EQ(item.m_ItemType, ItemType::CHEST);
  const auto exactWins = Json::Parse<LootItem>(R"({"m_Amount": 1, "m_AMOUNT": 2})");
  EXPECT_EQ(exactWins.m_Amount, 1) << "the member of the exact name is preferred";
  const auto unknown = Json::TryParse<LootItem>(R"({"m_ItemType": "NOT_A_TYPE"})");
  ASSERT_FALSE(unknown.Ok());
  EXPECT_NE(unknown.error.find("m_ItemType"), std::string::npos) << unknown.error;
}

TEST_F(JsonReadModeTest, TheScopeRestoresTheModeBefore) {
  {
    const Json::BackendReading backend;
    EXPECT_EQ(Json::CurrentReadMode(), Json::ReadMode::Backend);
  }
  EXPECT_EQ(Json::CurrentReadMode(), Json::ReadMode::Strict);
}

}  // namespace
}  // namespace Raid
