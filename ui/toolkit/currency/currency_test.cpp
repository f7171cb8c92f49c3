/*
 * Covers the path from an amount to its text, first through the static formatter, then through a
 * label and a controller on a simulated engine. `CurrencyScene` supplies the engine, the recording
 * slots and a replaceable player for the tests that need them. The prize element and the balance
 * panel build their own small scenes, since they need neither a player nor the sign-in state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/testing/shipped_files.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "model/player/player_data.h"
#include "ui/toolkit/currency/currency_balance_handler.h"
#include "ui/toolkit/currency/currency_controller.h"
#include "ui/toolkit/currency/currency_text_handler.h"
#include "ui/toolkit/currency/top_prize_element_handler.h"

namespace ui {

namespace {

// Calls the static function directly, passing the signed-in flag as an argument, so no engine or
// slot is needed.
TEST(CurrencyTextHandler, WritesTheAmountInTheCurrencysFormat) {
  struct Case {
    float amount;
    Currency currency;
    bool withIcon;
    bool signedIn;
    const char* text;
  };
  // The rows sit on the edges of the format: 999999 is still grouped by thousands while 1000000
  // turns into "1.00M", and minus zero gives a plain "0", neither signed nor red. The space after
  // the icon stays even where no sprite or no number is written. Currency values without a format
  // give an empty text.
  const Case cases[] = {
      {1234, Currency::SOFT, true, false, "<sprite name=currency_soft> 1 234"},
      {-50, Currency::HARD, false, false, "<color=red>-50</color>"},
      {12.5f, Currency::TOLK, false, false, "12.50"},
      {-1.5f, Currency::TOLK, false, false, "<color=red>-1.50</color>"},
      {2500000, Currency::SOFT, false, false, "2.50M"},
      {999999, Currency::SOFT, false, false, "999 999"},
      {1000000, Currency::SOFT, false, false, "1.00M"},
      {7, Currency::MONEY, true, false, " "},
      {3, Currency::ARENA_TICKET, false, true, "3/0"},
      {3, Currency::ARENA_TICKET, false, false, "3"},
      {-0.0f, Currency::HARD, false, false, "0"},
      {5, Currency::HERO_FRAGMENT, true, false, " 5"},
      {4, static_cast<Currency>(3), false, false, ""},
      {4, static_cast<Currency>(99), false, false, ""},
      {4, Currency::UNDEFINED, false, false, ""},
      {-20, Currency::SOFT, true, false, "<sprite name=currency_soft> <color=red>-20</color>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CurrencyTextHandler::FormatAmount(c.amount, c.currency, c.withIcon, c.signedIn), c.text)
        << c.amount << " " << static_cast<int>(c.currency);
  }
}

// One hero-fragment counter with its label, wired as a layout would do it. Tests change the
// player, the sign-in state or the currency afterwards.
struct CurrencyScene {
  CurrencyScene() {
    slots.FillAll(h.GetEngine());
    engine::Engine& e = h.GetEngine();
    engine::Object& root = e.CreateObject("SoftTracker");
    label = &e.CreateObject("Label", &root).Add<engine::Label>();
    text = &root.Add<CurrencyTextHandler>();
    text->m_Textfield = label;
    // The test's own player, none at first.
    CurrencyControllerServices services;
    // Reads the member at each call, so a test can assign `player` after the controller has been
    // built.
    services.m_Player = [this] { return player; };
    controller = &root.Add<CurrencyController>(services);
    controller->m_Currency = Currency::HERO_FRAGMENT;
    controller->m_TextHandler = text;
  }

  // Declared before the slots, so it is constructed first and destroyed last.
  engine::Harness h;
  core_testing::RecordingSlots slots;
  engine::Label* label = nullptr;
  CurrencyTextHandler* text = nullptr;
  CurrencyController* controller = nullptr;
  const Model::PlayerData* player = nullptr;
};

// Goes through `SetAmount`, which takes the flag from the authentication slot: the same amount is
// written twice and only the flag differs.
TEST(CurrencyTextHandler, ArenaTicketsFollowTheSignedInFlag) {
  CurrencyScene s;
  s.slots.authentication.authenticated = true;
  s.text->SetAmount(3, Currency::ARENA_TICKET, false);
  EXPECT_EQ(s.label->Text(), "3/0");
  s.slots.authentication.authenticated = false;
  s.text->SetAmount(3, Currency::ARENA_TICKET, false);
  EXPECT_EQ(s.label->Text(), "3");
}

TEST(CurrencyController, HeroCurrencyReadsThePlayersFragments) {
  CurrencyScene s;
  s.controller->UpdateAmount(12);
  // The 12 written before must survive the empty id.
  s.controller->SetHeroCurrency("");
  EXPECT_EQ(s.label->Text(), "12");

  // Without loaded player data nothing changes and one line says why.
  s.controller->SetHeroCurrency("hero_1");
  EXPECT_EQ(s.label->Text(), "12");
  // A count of exactly one also shows that the empty id above journaled nothing of the kind.
  EXPECT_EQ(s.h.GetJournal().Count("ui", "no player data"), 1u);

  // Declared after the scene and so destroyed before it; the scene's pointer must not be read once
  // the test body has ended.
  Model::PlayerData player;
  player.m_HeroFragments = 40;
  s.player = &player;
  // A different id from the one above, to show that the total does not depend on it.
  s.controller->SetHeroCurrency("any_hero");
  EXPECT_EQ(s.label->Text(), "40");
}

TEST(CurrencyController, ShopButtonShowsOnlyInTheMenus) {
  for (const bool inMenus : {false, true}) {
    engine::Harness h;
    if (inMenus) h.GetEngine().GetScenes().CreateEmpty("Menus");
    engine::Object& root = h.GetEngine().CreateObject("Counter");
    // Kept inactive while the handle is bound, so that activating the root further down runs
    // `OnEnabled` with the button in place.
    root.SetActive(false);
    engine::Object& shop = h.GetEngine().CreateObject("Shop", &root);
    // Starts in the opposite of the expected state, so the check fails if the controller does
    // nothing.
    shop.SetActive(!inMenus);
    auto& controller = root.Add<CurrencyController>();
    controller.m_ButtonGoToShop = &shop;
    root.SetActive(true);
    EXPECT_EQ(shop.ActiveSelf(), inMenus);
  }
}

// The text begins hidden and the spinner visible, the state of a balance still loading; all three
// effects are checked after one call.
TEST(CurrencyController, ShowCurrencyAmountHidesTheSpinnerAndShowsTheText) {
  CurrencyScene s;
  engine::Object& spinner = s.h.GetEngine().CreateObject("Spinner");
  s.controller->m_LoadingSpinner = &spinner;
  // Two decimals in the result show that the controller's currency, and not a default, reached the
  // formatter.
  s.controller->m_Currency = Currency::TOLK;
  s.label->GetObject().SetActive(false);
  GameUtils::ShowCurrencyAmount(*s.controller, 3.25f);
  EXPECT_FALSE(spinner.ActiveSelf());
  EXPECT_TRUE(s.label->GetObject().ActiveSelf());
  EXPECT_EQ(s.label->Text(), "3.25");
}

// The same 12 is written as "12.00" or "12" depending on the currency, and only the last two cases
// get a name.
TEST(TopPrizeElementHandler, WritesTheAmountAndTheCurrencysName) {
  struct Case {
    Currency prize;
    const char* amount;
    bool named;
  };
  for (const Case& c :
       {Case{Currency::TOLK, "12.00", false}, Case{Currency::SOFT, "12", true}, Case{Currency::HARD, "12", true}}) {
    engine::Harness h(core_testing::WithShippedFiles());
    engine::Engine& e = h.GetEngine();
    engine::Object& root = e.CreateObject("Prize");
    auto& amountLabel = e.CreateObject("Amount", &root).Add<engine::Label>();
    amountLabel.GetObject().Add<CurrencyTextHandler>().m_Textfield = &amountLabel;
    auto& infoLabel = e.CreateObject("Info", &root).Add<engine::Label>();
    // Old text makes the unnamed case meaningful: the label has to be emptied, not merely left
    // alone.
    infoLabel.SetText("old");
    auto& prize = root.Add<TopPrizeElementHandler>();
    prize.m_AmountTextfield = &amountLabel;
    prize.m_InfoTextfield = &infoLabel;
    prize.Setup(c.prize, 12, 48);
    EXPECT_EQ(amountLabel.Text(), c.amount);
    EXPECT_EQ(infoLabel.Text().empty(), !c.named) << static_cast<int>(c.prize);
    EXPECT_EQ(prize.m_HardCurrencyIncomeDuration, 48);
  }
}

// With both labels unset the amount is still stored, and nothing at error level is journaled.
TEST(TopPrizeElementHandler, SkipsUnsetFields) {
  engine::Harness h(core_testing::WithShippedFiles());
  auto& prize = h.GetEngine().CreateObject("Prize").Add<TopPrizeElementHandler>();
  prize.Setup(Currency::SOFT, 5, 24);
  EXPECT_EQ(prize.m_CurrencyAmount, 5);
  EXPECT_EQ(h.GetJournal().CountAtLeast(engine::Level::Error), 0u);
}

// Half of the height 120 is taken from y 200, which gives 140; x stays 50 whatever the width.
TEST(CurrencyBalanceHandler, LandingPointIsTheBottomEdgesCentre) {
  engine::Harness h;
  engine::Object& panel = h.GetEngine().CreateObject("Panel");
  auto& node = panel.Add<engine::RectNode>();
  node.SetSizeDelta({300, 120});
  panel.GetTransform().SetPosition({50, 200, 0});
  auto& balance = panel.Add<CurrencyBalanceHandler>();
  // The landing point is computed in `OnStart`, so size and position must be set before this first
  // step.
  h.Step();
  EXPECT_FLOAT_EQ(balance.m_FinalPosition.x, 50.0f);
  EXPECT_FLOAT_EQ(balance.m_FinalPosition.y, 140.0f);
}

}  // namespace

}  // namespace ui
