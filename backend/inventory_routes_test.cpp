// The inventory's and the communities' routes over HTTP, as the player store
// keeps them: each grants what the content's tables price, or changes
// nothing.
#include "backend/inventory_routes.h"

#include <httplib.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/session_routes.h"
#include "platform/cloud/fake_cloud.h"

namespace local_backend {
namespace {

using nlohmann::json;

constexpr const char* kUser = "uid-inventory";

std::shared_ptr<const SampleContent> Tables() {
  auto content = std::make_shared<SampleContent>();
  content->variantRarities["hero_0001_variant_01"] = Raid::RarityType::COMMON;
  content->heroLevels[Raid::RarityType::COMMON] = {1, {{5, 160, 20}, {10, 320, 40}}};
  content->emotePrices["emote_0002"] = {Raid::CurrencyType::SOFT, 500};
  content->emotePrices["emote_0004"] = {Raid::CurrencyType::HARD, 50};
  content->communityAvatars["emberfolk"] = "avatar_0002";
  return content;
}

class InventoryRoutesTest : public ::testing::Test {
 protected:
  InventoryRoutesTest() {
    players_.SignIn(kUser);
    players_.SetPlayer(kUser,
                       {{"m_SoftCurrency", 700},
                        {"m_HeroFragments", 5},
                        {"m_Experience", 100},
                        {"m_Heroes", {{{"m_Id", "skin_1"}, {"m_DefId", "hero_0001_variant_01"}, {"m_Level", 1}}}},
                        {"m_SkillData", {{"skill_0001", {{"m_Copies", 1}, {"m_Base", nullptr}}}}},
                        {"m_Emotes", {{"m_Collection", json::array()}}}});
  }
  json Send(const std::string& method, const std::string& route, const std::string& body = "") {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    const std::string path = "/api/" + route;
    httplib::Result result =
        method == "PUT" ? client.Put(path, body, "application/json") : client.Post(path, body, "application/json");
    return result ? json::parse(result->body, nullptr, false) : json();
  }

  platform::FakeCloud cloud_;
  LoopbackBackend backend_{[this] {
    LoopbackBackendOptions options;
    options.cloud = &cloud_;
    return options;
  }()};
  SessionRoutes players_{backend_};
  InventoryRoutes inventory_{backend_, players_, Tables()};
};

TEST_F(InventoryRoutesTest, EachGrantTakesItsPriceOnceOrChangesNothing) {
  struct Case {
    const char* name;
    const char* method;
    const char* route;
    const char* body;
    BackendResponseCode code;
    int soft;  // the balance after it
  };
  const Case cases[] = {
      {"a craft from the one copy", "POST", "inventory/skills/skill_0001/craft", "", BackendResponseCode::SUCCESS, 700},
      {"a craft without a copy", "POST", "inventory/skills/skill_0001/craft", "",
       BackendResponseCode::NOT_ENOUGH_SKILL_COPIES, 700},
      {"a level skipped", "POST", "inventory/heroes/skin_1/level-up", R"({"lvl": 3})", BackendResponseCode::BAD_REQUEST,
       700},
      {"a hero not owned", "POST", "inventory/heroes/skin_9/level-up", R"({"lvl": 2})",
       BackendResponseCode::HERO_NOT_FOUND, 700},
      {"the next level", "POST", "inventory/heroes/skin_1/level-up", R"({"lvl": 2})", BackendResponseCode::SUCCESS,
       540},
      {"the level after, without the fragments", "POST", "inventory/heroes/skin_1/level-up", R"({"lvl": 3})",
       BackendResponseCode::NOT_ENOUGH_CURRENCY, 540},
      {"an emote for soft currency", "PUT", "inventory/emotes/emote_0002/purchase", "", BackendResponseCode::SUCCESS,
       40},
      {"the emote again", "PUT", "inventory/emotes/emote_0002/purchase", "", BackendResponseCode::BAD_REQUEST, 40},
      {"an emote dearer than the balance", "PUT", "inventory/emotes/emote_0004/purchase", "",
       BackendResponseCode::NOT_ENOUGH_CURRENCY, 40},
      {"an emote not for sale", "PUT", "inventory/emotes/emote_0009/purchase", "", BackendResponseCode::BAD_REQUEST,
       40},
      {"a community", "POST", "communities/emberfolk/players", "", BackendResponseCode::SUCCESS, 40},
      {"the community again", "POST", "communities/emberfolk/players", "",
       BackendResponseCode::PLAYER_ALREADY_JOINED_COMMUNITY, 40},
      {"an unknown community", "POST", "communities/nobody/players", "", BackendResponseCode::COMMUNITY_NOT_FOUND, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const json answer = Send(c.method, c.route, c.body);
    EXPECT_EQ(answer["code"], static_cast<int>(c.code)) << answer.dump();
    EXPECT_EQ(players_.Player(kUser)->value("m_SoftCurrency", -1), c.soft);
  }
  const json player = *players_.Player(kUser);
  EXPECT_EQ(player["m_SkillData"]["skill_0001"]["m_Copies"], 0);
  EXPECT_EQ(player["m_SkillData"]["skill_0001"]["m_Base"]["m_DefId"], "skill_0001");
  EXPECT_EQ(player["m_Heroes"][0]["m_Level"], 2);
  EXPECT_EQ(player["m_HeroFragments"], 0);
  EXPECT_EQ(player["m_Experience"], 120);
  EXPECT_EQ(player["m_Emotes"]["m_Collection"].size(), 1u);
  EXPECT_EQ(player["m_UnlockedAvatars"], json::array({"avatar_0002"}));
}

}  // namespace
}  // namespace local_backend
