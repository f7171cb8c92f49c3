// The hero level-up answer applied to the signed-in player over FakeHttp:
// what is spent and added for each answer, and what a refusal leaves alone.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/endpoints/inventory_api.h"
#include "net/testing/endpoint_fixture.h"
#include "net/testing/recording_net_slots.h"

namespace net {
namespace {

using platform::HttpMethod;

class HeroLevelUp : public net_testing::EndpointTest {
 protected:
  HeroLevelUp() {
    slots_.FillAll(harness_.GetEngine());
    slots_.player.heroFragments = 20;
    slots_.player.softCurrency = 500;
  }
  net_testing::RecordingNetSlots slots_;
};

TEST_F(HeroLevelUp, TheAnswerReplacesTheHeroThenSpendsAndAddsWhatItNames) {
  struct Case {
    std::string name;
    std::string answer;
    std::vector<std::string> calls;
    int fragments;
    int soft;
    int experience;
    std::optional<BackendResponseCode> failure;
  };
  const std::string hero = R"("hero":{"m_DefId":"hero_a","m_Id":"h-1","m_Level":5})";
  const std::vector<Case> cases = {
      {"nothing to spend",
       R"({"code":0,"strCode":null,"payload":{)" + hero +
           R"(,"fragments":0,"softCurrency":0,"experience":0},"error":null})",
       {"AddOrReplaceHeroInstance h-1"},
       20,
       500,
       0,
       std::nullopt},
      {"fragments, soft currency and experience",
       R"({"code":0,"strCode":null,"payload":{)" + hero +
           R"(,"fragments":5,"softCurrency":100,"experience":50},"error":null})",
       {"AddOrReplaceHeroInstance h-1", "TrySpendCurrency 7 5", "TrySpendCurrency 1 100", "AddExperience 50"},
       15,
       400,
       50,
       std::nullopt},
      {"refused",
       R"({"code":25,"strCode":"NOT_ENOUGH_CURRENCY","payload":{)" + hero +
           R"(,"fragments":5,"softCurrency":100,"experience":50},"error":null})",
       {},
       20,
       500,
       0,
       BackendResponseCode::NOT_ENOUGH_CURRENCY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slots_.player = net_testing::RecordingPlayer{};
    slots_.player.heroFragments = 20;
    slots_.player.softCurrency = 500;
    Answer(HttpMethod::Post, "inventory/heroes/h-1/level-up", c.answer);
    bool succeeded = false;
    std::optional<BackendResponseCode> failure;
    InventoryApi::LevelUpHero(
        "h-1", Model::LevelUpHeroRequest{}, [&](const InventoryApi::HeroReply*) { succeeded = true; },
        [&](BackendResponseCode code) { failure = code; });
    Finish();
    EXPECT_EQ(slots_.player.calls, c.calls);
    EXPECT_EQ(slots_.player.heroFragments, c.fragments);
    EXPECT_EQ(slots_.player.softCurrency, c.soft);
    EXPECT_EQ(slots_.player.experience, c.experience);
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(succeeded, !c.failure.has_value());
  }
}

TEST_F(HeroLevelUp, ATransportFailureReachesTheFailureCallbackAndChangesNothing) {
  http_.Once(HttpMethod::Post, "/api/inventory/heroes/h-1/level-up", platform::FakeHttpAnswer::Refused());
  std::vector<BackendResponseCode> failures;
  InventoryApi::LevelUpHero(
      "h-1", Model::LevelUpHeroRequest{}, [](const InventoryApi::HeroReply*) { FAIL(); },
      [&](BackendResponseCode code) { failures.push_back(code); });
  Finish();
  EXPECT_EQ(failures, std::vector<BackendResponseCode>{BackendResponseCode::CONNECTION_ERROR});
  EXPECT_TRUE(slots_.player.calls.empty());
}

}  // namespace
}  // namespace net
