// The purchase and match managers' placeholders: the slots they fill, the
// shop list they keep, the store currency, a purchase that cannot happen
// and the end of a matchmaking search.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "net/session/session_slots.h"
#include "shell/input/input_manager.h"
#include "shell/placeholders/placeholder_managers.h"

namespace shell {
namespace {

// Builds an offer whose single cost is 4.99 in the given currency, so the id and the currency are
// what tells the cases apart.
Model::ShopItemInstanceData Offer(const std::string& id, const std::string& currency) {
  Model::ShopItemInstanceData offer;
  offer.m_Id = id;
  offer.m_Costs.Add(currency, 4.99f);
  return offer;
}

// Walks one placeholder through its whole life on a single harness, so the later parts run on the
// state the earlier ones left behind.
TEST(PurchasePlaceholder, KeepsNoRealMoneyOfferAndAnswersTheStoreCurrency) {
  engine::Harness harness;
  auto& purchases = harness->CreateObject("purchases").Add<PurchaseManager>();
  EXPECT_EQ(net::SessionSlotsOf(harness.GetEngine()).purchases.Get(), &purchases);
  EXPECT_EQ(SlotsOf(harness.GetEngine()).storeCurrency.Get(), &purchases);

  std::vector<std::string> kept;
  int calls = 0;
  // Costs both MONEY and SOFT: it is dropped like the pure MONEY offer, so a soft price beside a
  // real-money one does not keep an offer in the list.
  Model::ShopItemInstanceData both = Offer("both", "MONEY");
  both.m_Costs.Add("SOFT", 100.0f);
  purchases.FetchItems({Offer("fiat", "MONEY"), both, Offer("soft", "SOFT")},
                       [&](const net::PurchaseLink::ShopItems& items) {
                         ++calls;
                         for (const auto& item : items) kept.push_back(item.m_Id.value_or(""));
                       });
  // No frame is run in between, so the callback has to be called inside FetchItems itself, exactly
  // once.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(kept, std::vector<std::string>{"soft"});

  struct Case {
    const char* given;
    const char* code;
    const char* symbol;
  };
  // Codes come back in upper case. A currency with a known sign shows the sign, "chf" falls back
  // to its code, and an empty code stays empty.
  const Case cases[] = {{"usd", "USD", "$"}, {"EUR", "EUR", "\u20ac"}, {"chf", "CHF", "CHF"}, {"", "", ""}};
  for (const Case& c : cases) {
    purchases.SetCurrencyCode(c.given);
    EXPECT_EQ(purchases.m_CurrencyCode, c.code);
    EXPECT_EQ(SlotsOf(harness.GetEngine()).storeCurrency.Get()->GetStoreCurrencyText(), c.symbol) << c.given;
  }

  purchases.SetShopToken("token-1");
  purchases.m_UserCountryCode = "en";
  purchases.HandleLogOut();
  EXPECT_EQ(purchases.m_UserShopId, "");
  EXPECT_EQ(purchases.m_UserCountryCode, "");

  std::vector<std::string> steps;
  purchases.BuyShopItem(
      "offer_1", [&] { steps.emplace_back("start"); }, [&](const std::string&) { steps.emplace_back("failure"); },
      [&] { steps.emplace_back("complete"); });
  // The failure callback follows the start callback within the call, and "complete" must not
  // appear.
  EXPECT_EQ(steps, (std::vector<std::string>{"start", "failure"}));

  // The reference is dead after this, so only the slot is read.
  harness->DestroyNow(purchases.GetObject());
  EXPECT_EQ(net::SessionSlotsOf(harness.GetEngine()).purchases.Get(), nullptr);
}

TEST(MatchPlaceholder, FillsTheSessionsSlotAndEndsACancelledSearch) {
  engine::Harness harness;
  engine::Object& root = harness->CreateObject("root");
  auto& input = root.Add<InputManager>();
  auto& match = root.Add<MatchManager>();
  net::MatchLink* slot = net::SessionSlotsOf(harness.GetEngine()).match.Get();
  ASSERT_EQ(slot, &match);
  slot->SetSimulationType(Raid::SimulationType::PVP);
  EXPECT_EQ(match.m_SimulationType, Raid::SimulationType::PVP);
  EXPECT_EQ(slot->GetMatchData(), nullptr);
  // Blocked first, so that the CanProcessInput check below proves that QueueCancelled released the
  // input.
  input.BlockInput(true);
  slot->SetCancelling(true);
  slot->QueueCancelled();
  EXPECT_FALSE(match.m_IsCancelling);
  EXPECT_TRUE(input.CanProcessInput());
  // Journal fields are text, hence the comparison of the count 20 with "20".
  slot->GetMatch("2026-12-30", "match-1", 20);
  EXPECT_EQ(harness.GetJournal().Find("matchmaking", "get match").front().Field("tries"), "20");
}

}  // namespace
}  // namespace shell
