// The confirmation popups the menus' screens raise show their texts
// translated: each screen hands the popup text ids, and the player reads the
// English texts, never "POPUPS/TID_…".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/shop_routes.h"
#include "core/errors/error_texts.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/time/server_now.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "menus/home/home_layout.h"
#include "menus/playmodes/playmode_slot.h"
#include "menus/playmodes/playmode_slot_layout.h"
#include "menus/playmodes/register_playmodes.h"
#include "menus/shop/popup_purchase_shop_item_handler.h"
#include "menus/shop/purchase_layout.h"
#include "menus/shop/purchase_section.h"
#include "menus/shop/shop_layout.h"
#include "menus/shop/shop_manager.h"
#include "menus/shop/slot_shop_marketplace_handler.h"
#include "menus/shop/tab_shop_handler.h"
#include "menus/shop/ui_shop_manager.h"
#include "menus/team_selection/character_selection_layout.h"
#include "menus/team_selection/popup_character_selection_handler.h"
#include "menus/testing/as_web3_build.h"
#include "menus/testing/hero_details_fixture.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popups_manager.h"

namespace menus {
namespace {

using engine::testing::The;
using local_backend::ScriptedReply;
using nlohmann::json;

// A confirmation as the player reads it: the title upper-cased, then the
// body and the buttons' captions, each the translation of its id.
struct Reading {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;
};

// Reports an empty translation itself: without this, an empty expected text could match an empty
// shown text and the comparison would pass.
std::string Translated(const char* id) {
  std::string text = GameUtils::GetTranslation(id);
  EXPECT_FALSE(text.empty()) << id << " has no English text";
  return text;
}

// The title and the buttons come as text ids, but `text` comes already translated, because some
// cases take it from `GetErrorText` instead of an id.
Reading Expected(const char* title, const std::string& text, std::vector<const char*> buttons) {
  Reading reading{GameUtils::ToUpper(Translated(title)), text, {}};
  for (const char* id : buttons) reading.buttons.push_back(Translated(id));
  return reading;
}

json ShopOffer(const std::string& id, json costs) {
  return {{"m_Id", id},
          {"m_Type", 4},
          {"m_Costs", std::move(costs)},
          {"m_Items", std::vector<json>{{{"m_ItemType", 3}, {"m_ItemAmount", 10}}}},
          {"m_Size", 1},
          {"m_DisappearOnPurchase", false}};
}

// The store holds a pack dearer than the player's 40 crystals, one the
// player can pay, and one sold for the token only.
json ShopList() {
  // The costs decide which path a purchase takes: 41 is one crystal more than the player has, 10
  // `SOFT` is well within the 1250 given in `SetUp`, and the last item has no price but `TOLK`.
  return {{"m_ShopToken", "token-7"},
          {"m_ShopCurrency", "USD"},
          {"m_ShopItems",
           {ShopOffer("crystals_dear", {{"HARD", 41}}), ShopOffer("runes", {{"SOFT", 10}}),
            ShopOffer("tolk_only", {{"TOLK", 5}})}}};
}

class ConfirmationTexts : public menus_testing::HeroDetailsFixture {
 protected:
  void SetUp() override {
    // Scripted before the menus start, so a shop request made during the start already gets this
    // list.
    backend_.Always("GET", "shop/items", ScriptedReply::Success(ShopList()));
    nlohmann::json player = WithHeroes();
    player["m_HeroFragments"] = 15;
    player["m_SoftCurrency"] = 1250;
    StartOnMenus(player);
  }

  Model::PlayerData& Player() { return The(GameUtils::GetPlayerData()); }

  // Waits for both the shop's `READY` state and free input, since a tap sent while input is
  // blocked could be lost.
  bool OpenStore() {
    Shell().SetStoreSection(ShopTab::FEATURED);
    return Until([&] {
      const ShopManager* shop = ShopManager::Current();
      return shop != nullptr && shop->m_CurrentState == ShopManager::ShopState::READY && GameUtils::CanProcessInput();
    });
  }
  // Buys in two taps, the item's slot and then `button` in the purchase popup, with a wait between
  // them for the section to show and input to be free. Any failed step returns false, which the
  // calling case reports as not reached.
  bool Pay(const std::string& item, const char* button) {
    if (!OpenStore() || !driver_.Tap("Slot " + item + "/" + ShopControls::kSlotButton)) return false;
    if (!Until([&] {
          return ShownPurchaseSection(ui::PopupsManager::Find(harness_.GetEngine())) != nullptr &&
                 GameUtils::CanProcessInput();
        }))
      return false;
    return driver_.Tap(button);
  }

  // The shown confirmation popup's texts; empty when none is shown.
  Reading Shown() {
    // The popup object can exist while inactive, so its presence alone does not mean it is shown.
    // The empty `Reading` returned then is what the polling loop takes as "not yet".
    engine::Object* popup = Popups().GetPopupByType(ui::PopupKind::CONFIRMATION);
    if (popup == nullptr || !popup->ActiveSelf()) return {};
    const ui::PopupTexts texts = The(popup->Get<ui::PopupConfirmationHandler>()).ShownTexts();
    return {texts.title, texts.text, texts.buttons};
  }

  // A running tournament that only a player with a Tolk account may enter.
  void RunTournamentForTolkAccounts() {
    auto tournament = std::make_shared<Model::Tournament>();
    tournament->m_Id = "tournament_01";
    // The window runs from one hour before the server's time to one hour after it, 3,600,000 ms
    // each way, so the tournament stays open throughout the case.
    tournament->m_StartDate = ServerNowMs(harness_.GetEngine()) - 60 * 60 * 1000;
    tournament->m_EndDate = ServerNowMs(harness_.GetEngine()) + 60 * 60 * 1000;
    tournament->m_TolkIdRequired = true;
    net::CurrentServerDataManager()->m_CurrentTournament = tournament;
  }

  local_backend::ShopRoutes shop_{backend_};
  // Filled by the token case and reset by the marketplace case that follows it; empty for the
  // others.
  std::optional<menus_testing::AsWeb3Build> web3_;
};

// The cases share one session and run in table order, so what one changes stays for the next. The
// expected readings are computed while the table is built, before any `reach` runs.
TEST_F(ConfirmationTexts, EachScreensConfirmationShowsTheTranslationsOfItsTextIds) {
  ASSERT_TRUE(Player().m_TolkId.value_or("").empty()) << "the player has no Tolk account";
  const struct Case {
    const char* name;
    std::function<bool()> reach;
    Reading reading;
  } cases[] = {
      {"home's battle pass button without a pass",
       [&] {
         // Nothing here puts the battle pass states back, and the team selection case further down
         // relies on their absence.
         Player().m_BattlepassStates.reset();
         return driver_.Tap(HomeControls::kBattlePass);
       },
       Expected("POPUPS/TID_TEXT_WARNING", Translated("BATTLEPASS/TID_INITIALIZATION_ERROR"),
                {"POPUPS/TID_BUTTON_ACCEPT"})},
      {"a tournament that needs a Tolk account",
       [&] {
         RunTournamentForTolkAccounts();
         engine::Object& canvas = harness_->CreateObject("Tiles");
         canvas.Add<engine::Canvas>().SetSortingOrder(100);
         BuildPlaymodeSlot(canvas, "Cup", PlayMode::EVENT, "MAIN_MENU/TID_EVENT", {}, {200, 200},
                           PlayModePickerServices(harness_.GetEngine(), &Popups()).m_Slots)
             .Setup();
         harness_.Step();
         return driver_.Tap("Tiles/Cup");
       },
       Expected("POPUPS/TID_ATTENTION", Translated("POPUPS/TID_NEED_TO_REGISTER_Tolk_ID"),
                {"LOGIN/TID_REGISTER", "MISC/TID_BUTTON_CANCEL"})},
      {"the team selection's play without the player's battle pass",
       [&] {
         Shell().SetCharacterSelectionSection(PlayMode::ARENA);
         harness_.Step(2);
         return driver_.Tap(CharacterSelectionControls::kPlay);
       },
       Expected("POPUPS/TID_TEXT_WARNING", Translated("BATTLEPASS/TID_INITIALIZATION_ERROR"),
                {"POPUPS/TID_BUTTON_ACCEPT"})},
      {"a shop item dearer than the player's crystals",
       [&] { return Pay("crystals_dear", PurchaseControls::kPrimaryPay); },
       Expected("POPUPS/TID_NOT_ENOUGH_CRYSTALS", Translated("MISC/TID_MISSING_EC_VISIT_SHOP"),
                {"GAMEPLAY/TID_BUTTON_SHOP", "MISC/TID_BUTTON_CANCEL"})},
      {"a shop item refused by the backend",
       [&] {
         // Queued before the purchase so that the item's request meets it. The player can afford
         // the 10 `SOFT`, so the refusal comes from the backend and not from a shortage of funds.
         shop_.ScriptNext(local_backend::ShopRoutes::kItemRoute,
                          ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY));
         return Pay("runes", PurchaseControls::kPrimaryPay);
       },
       Expected("POPUPS/TID_TEXT_ERROR", GameUtils::GetErrorText(BackendResponseCode::NOT_ENOUGH_CURRENCY),
                {"POPUPS/TID_BUTTON_ACCEPT"})},
      {"a token item without a Tolk account",
       [&] {
         web3_.emplace(harness_.GetEngine());
         return Pay("tolk_only", PurchaseControls::kSecondaryPay);
       },
       Expected("POPUPS/TID_FIRST_THINGS_FIRST", Translated("POPUPS/TID_NEED_TOLK_ID_PURCHASE"),
                {"MISC/TID_BUTTON_LETSGO"})},
      {"the hero details' marketplace outside a web3 build",
       [&] {
         // Ends the web3 build the previous case started; otherwise the marketplace would be
         // visited from inside one.
         web3_.reset();
         Open("hero_0001").VisitHeroesMarketplace("hero_0001_variant_02");
         return true;
       },
       Expected("POPUPS/TID_TEXT_ERROR", Translated("WEB3/TID_BUY_IN_MARKETPLACE"), {"MISC/TID_OK"})},
      {"a hero level-up refused by the backend",
       [&] {
         // The refusal is scripted for this hero's route alone and for a single request, so it has
         // to be in place before the confirm tap.
         backend_.Once("POST", "inventory/heroes/b-classic/level-up",
                       ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY));
         Open("hero_0001");
         if (!driver_.Tap("LevelUpButton/Press")) return false;
         harness_.Step(2);
         return driver_.Tap("LevelUpPanel/Confirm/Press");
       },
       Expected("POPUPS/TID_TEXT_ERROR", GameUtils::GetErrorText(BackendResponseCode::NOT_ENOUGH_CURRENCY),
                {"POPUPS/TID_BUTTON_ACCEPT"})},
      {"the store's marketplace slot when its request fails",
       [&] {
         if (!OpenStore()) return false;
         TabShopHandler& featured =
             The(The(The(ShopManager::Current()).m_UIShopManager.Get()).m_Tabs.at(ShopSection::FEATURED).Get());
         // The slot is made from the tab's own prefab, so the case does not depend on the shop
         // list offering a marketplace item.
         engine::Object& slot =
             engine::Instantiate(The(featured.m_MarketplaceSlotPrefab.Get()), featured.m_FeaturedTabContainer.Get());
         slot.SetName(kMarketplaceSlotName);
         slot.SetActive(true);
         harness_.Step(2);
         // Nothing reopens this service, so the case stands last in the table; one placed after it
         // would run without the validator.
         backend_.Close(local_backend::BackendService::Validator);
         // The featured tab may lie scrolled away after the purchases above:
         // the slot's click as its button gives it.
         The(slot.Get<SlotShopMarketplaceHandler>()).OnClick();
         return true;
       },
       Expected("POPUPS/TID_TEXT_ERROR", GameUtils::GetErrorText(BackendResponseCode::CONNECTION_ERROR),
                {"POPUPS/TID_BUTTON_ACCEPT"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.reach());
    // Polls because some confirmations appear only after a backend answer has arrived.
    ASSERT_TRUE(Until([&] { return !Shown().title.empty(); })) << "no confirmation";
    // Picks the tournament case by its position, so reordering the table would take the snapshot
    // of another popup.
    if (&c == &cases[1]) driver_.Snapshot("confirmation_tournament_needs_tolk");
    const Reading shown = Shown();
    EXPECT_EQ(shown.title, c.reading.title);
    EXPECT_EQ(shown.text, c.reading.text);
    EXPECT_EQ(shown.buttons, c.reading.buttons);
    // Equality is not enough: if a lookup returned the id itself, the expected and the shown
    // caption would agree on it.
    for (const std::string& each : shown.buttons) EXPECT_EQ(each.find("TID_"), std::string::npos) << each;
    // Closed before the next case, whose polling would otherwise find this confirmation's title
    // and compare the wrong popup.
    Popups().CloseAllPopups();
    Shell().SetHomeSection(false);
    // The next case starts from home with input free, which its first tap needs.
    ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::HOME && GameUtils::CanProcessInput(); }));
  }
}

}  // namespace
}  // namespace menus
