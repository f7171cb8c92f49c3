// The hero level-up answer applied to the signed-in player, against the
// local backend over loopback: what is spent and added for each answer,
// and what a refusal leaves alone.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/endpoints/inventory_api.h"
#include "net/testing/backend_fixture.h"

namespace net {
namespace {

using local_backend::ScriptedReply;

// The base fixture supplies the scripted backend, the recording player in netSlots_ and Settle.
class HeroLevelUp : public net_testing::BackendEndpointTest {};

TEST_F(HeroLevelUp, TheAnswerReplacesTheHeroThenSpendsAndAddsWhatItNames) {
  struct Case {
    std::string name;
    std::string answer;
    // The expected calls on the player, compared in order, so a spend recorded before the hero's
    // replacement fails the test.
    std::vector<std::string> calls;
    int fragments;
    int soft;
    int experience;
    std::optional<BackendResponseCode> failure;
  };
  const std::string hero = R"("hero":{"m_DefId":"hero_a","m_Id":"h-1","m_Level":5})";
  // Zero amounts must cause no call at all, not a call with 0. In the second case 20 - 5 leaves 15
  // fragments and 500 - 100 leaves 400 soft currency. The refused answer carries the same full
  // payload on purpose: applying it in spite of its code would show in the calls and balances.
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
    // The cases share one fixture, so calls and balances are reset before each.
    netSlots_.player = net_testing::RecordingSignedInPlayer{};
    netSlots_.player.heroFragments = 20;
    netSlots_.player.softCurrency = 500;
    ScriptedReply reply;
    reply.body = c.answer;
    backend_.Once("POST", "inventory/heroes/h-1/level-up", reply);
    bool succeeded = false;
    std::optional<BackendResponseCode> failure;
    InventoryApi::LevelUpHero(
        "h-1", Model::LevelUpHeroRequest{}, [&](const InventoryApi::HeroReply*) { succeeded = true; },
        [&](BackendResponseCode code) { failure = code; });
    // The answer arrives asynchronously; nothing may be checked before the call has settled.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(netSlots_.player.calls, c.calls);
    EXPECT_EQ(netSlots_.player.heroFragments, c.fragments);
    EXPECT_EQ(netSlots_.player.softCurrency, c.soft);
    EXPECT_EQ(netSlots_.player.experience, c.experience);
    EXPECT_EQ(failure, c.failure);
    // Together with the failure check this demands that one callback runs and the other does not.
    EXPECT_EQ(succeeded, !c.failure.has_value());
  }
}

TEST_F(HeroLevelUp, ATransportFailureReachesTheFailureCallbackAndChangesNothing) {
  // With the service closed there is no answer to read, so the failure comes from the transport
  // and not from a reply code.
  backend_.Close(local_backend::BackendService::Validator);
  std::vector<BackendResponseCode> failures;
  InventoryApi::LevelUpHero(
      "h-1", Model::LevelUpHeroRequest{}, [](const InventoryApi::HeroReply*) { FAIL(); },
      [&](BackendResponseCode code) { failures.push_back(code); });
  ASSERT_TRUE(Settle());
  // Comparing the whole list also proves that the failure callback ran exactly once.
  EXPECT_EQ(failures, std::vector<BackendResponseCode>{BackendResponseCode::CONNECTION_ERROR});
  EXPECT_TRUE(netSlots_.player.calls.empty());
}

}  // namespace
}  // namespace net
