// The store section and its purchase section over the local backend:
// the tabs built from the session's shop list, the slots' texts and badges,
// and purchases pressed through the pay buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/shop_routes.h"
#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/errors/error_texts.h"
#include "core/scene/character_rotator.h"
#include "core/slots/authentication.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/assets/assets.h"
#include "engine/render/virtual_camera.h"
#include "engine/text/text_measure.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_screen.h"
#include "menus/badges/todo_handler.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/frame/menus_manager.h"
#include "menus/hero_scene/popup_preview_skin_handler.h"
#include "menus/links/load_failure_box.h"
#include "menus/shop/popup_purchase_shop_item_handler.h"
#include "menus/shop/purchase_layout.h"
#include "menus/shop/purchase_section.h"
#include "menus/shop/shop_layout.h"
#include "menus/shop/shop_manager.h"
#include "menus/shop/slot_shop_item_handler.h"
#include "menus/shop/slot_shop_marketplace_handler.h"
#include "menus/shop/tab_shop_handler.h"
#include "menus/shop/ui_shop_manager.h"
#include "menus/testing/as_web3_build.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/notifications/player_notification_instance_data.h"
#include "model/player/player_data.h"
#include "model/player/skill_data.h"
#include "net/notifications/notification_reactions.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "shell/services/web3_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {
namespace {

using nlohmann::json;
using C = ShopControls;
using P = PurchaseControls;

// A null id leaves the key out of the object instead of writing a JSON null. Line(kSoft, 500)
// gives just a type of 3 and an amount of 500, while Line(kChest, 1, "chest_0002") adds m_ItemId.
json Line(int type, int amount, const char* id = nullptr) {
  json line = {{"m_ItemType", type}, {"m_ItemAmount", amount}};
  if (id != nullptr) line["m_ItemId"] = id;
  return line;
}

// Item types and shop types as the backend numbers them.
constexpr int kAspect = 1, kHard = 2, kSoft = 3, kChest = 5, kSkill = 7;
// The two numberings overlap: 2 is hard currency as an item type and skins as a shop type. Both
// are plain ints, so a constant from the wrong row still compiles and yields a different item.
// Line takes a value of the first row, Offer one of the second.
constexpr int kOffers = 1, kSkins = 2, kChests = 3, kCurrency = 4;

// The lines are a vector: a braced list of one json value would be that
// value itself under some compilers, not a list of one.
json Offer(const std::string& id, int type, json costs, const std::vector<json>& lines) {
  // Gives the fields a plain entry needs, with size 1 and an item that stays after its purchase.
  // Callers that want something else overwrite or add keys on the returned object, as ShopList
  // does for the bundle's size, the locked chest's ELO and the gift.
  return {{"m_Id", id},       {"m_Type", type}, {"m_Costs", std::move(costs)},
          {"m_Items", lines}, {"m_Size", 1},    {"m_DisappearOnPurchase", false}};
}

// The shop the tests open: a featured bundle, currency packs at and above
// the player's balance (1250 runestones, 40 crystals), chests (one above the
// player's ELO), a skin priced in runestones and the token, two daily deals.
json ShopList(bool withFeatured = true) {
  // Three kinds of line in one item matter to the treasure room test: the 500 runestones and the
  // skill copies become its two loot items, while the chest goes to the player's own chests. The
  // price of 30 lies within the 40 crystals, so the bundle can be paid for.
  json bundle = Offer("bundle", kOffers, {{"HARD", 30}},
                      {Line(kSoft, 500), Line(kChest, 1, "chest_0002"), Line(kSkill, 2, "skill_0010")});
  bundle["m_Size"] = 3;
  if (withFeatured) bundle["m_FeaturedSize"] = 3;
  bundle["m_Name"] = "SHOP/TID_STARTER_BUNDLE";
  // It costs 20 runestones like chest20, so the chests' order depends on the id for this pair: the
  // names agree up to "chest", then '2' sorts before '_', which puts chest20 first. An id or price
  // changed here moves the order that the tab tests expect.
  json locked = Offer("chest_locked", kChests, {{"SOFT", 20}}, {Line(kChest, 1, "chest_0001")});
  locked["m_MinElo"] = 500;
  // A price of 0 reads as free on the tile and on the pay button. m_OneTime decides the label once
  // it is bought: the gift then says it was already bought, where the bundle, without that key,
  // says it is owned.
  json gift = Offer("gift", kCurrency, {{"SOFT", 0}}, {Line(kSoft, 50)});
  gift["m_OneTime"] = true;
  // The shop items number ten, which the first test counts; the two daily deals sit in their own
  // list and are not part of that number. The creation time 77 together with a deal's index names
  // a daily purchase later, as in CanBuyDailyOfferSlot(77, 0).
  return {{"m_ShopToken", "token-7"},
          {"m_ShopCurrency", "USD"},
          {"m_DailyOffers",
           {{"m_CreationTime", 77},
            {"m_DailySlots",
             {{{"m_Type", kSoft},
               {"m_Currency", 2},
               {"m_RatedDailySlots", {{{"m_ELO", 0}, {"m_Amount", 300}, {"m_Cost", 5}}}}},
              {{"m_Type", kHard},
               {"m_Currency", 1},
               {"m_RatedDailySlots", {{{"m_ELO", 0}, {"m_Amount", 3}, {"m_Cost", 90}}}}}}}}},
          {"m_ShopItems",
           {bundle, Offer("runes_exact", kCurrency, {{"SOFT", 1250}}, {Line(kSoft, 10)}),
            Offer("crystals_dear", kCurrency, {{"HARD", 41}}, {Line(kHard, 100)}), gift,
            Offer("chest50", kChests, {{"SOFT", 50}}, {Line(kChest, 1, "chest_0002")}),
            Offer("chest20", kChests, {{"SOFT", 20}}, {Line(kChest, 1, "chest_0002")}), locked,
            Offer("skin_tolk", kSkins, {{"SOFT", 300}, {"TOLK", 5}}, {Line(kAspect, 1, "hero_0003_variant_02")}),
            Offer("fiat", kCurrency, {{"MONEY", 4.99}}, {Line(kHard, 500)}), [] {
              // A lambda called on the spot lets this one entry set a key after Offer has
              // returned, without leaving the initializer. With the key true, the item loses its
              // slot at the first build after its purchase.
              json once = Offer("once", kCurrency, {{"SOFT", 5}}, {Line(kSoft, 1)});
              once["m_DisappearOnPurchase"] = true;
              return once;
            }()}}};
}

// A part of the slot of a shop item ("Slot chest20/SlotPrice").
std::string Slot(const std::string& id, const char* part) { return "Slot " + id + "/" + part; }

// Runs the real menus over a local backend that answers with ShopList. A test may change the
// session's list first, then calls OpenStore, which builds the tabs; OpenItem, Pay and BackInStore
// then walk one purchase from tile to section and back. The helpers that return references need
// the store to be open.
class ShopScreen : public menus_testing::MenusShellFixture {
 protected:
  void SetUp() override {
    // The reply must be in place before StartOnMenus, because the session fetches the shop list
    // while it signs in. Set afterwards, it would come too late for the list that the tabs are
    // built from.
    backend_.Always("GET", "shop/items", local_backend::ScriptedReply::Success(ShopList()));
    StartOnMenus();
  }

  // The store as the header's button opens it, once its shop is built.
  bool OpenStore() {
    // Three conditions are needed: the shop object must exist, have finished building, and have
    // given input back. A test that tapped as soon as the shop existed could find tabs without
    // slots, or have its tap ignored while input is held.
    Shell().SetStoreSection(ShopTab::FEATURED);
    return Until([&] {
      const ShopManager* shop = ShopManager::Current();
      return shop != nullptr && shop->m_CurrentState == ShopManager::ShopState::READY && GameUtils::CanProcessInput();
    });
  }
  // Shop, View and Tab look their object up again at each call instead of keeping a pointer, so
  // they follow a store that was left and opened anew. A reference a test keeps from them does not
  // follow.
  ShopManager& Shop() { return engine::testing::The(ShopManager::Current(), "the shop"); }
  UIShopManager& View() { return engine::testing::The(Shop().m_UIShopManager.Get()); }
  TabShopHandler& Tab(ShopSection section) { return engine::testing::The(View().m_Tabs.at(section).Get()); }
  // Reads the names in the order of the tab's stock, so that comparing the result with a list
  // checks which slots there are, how many, and how they are sorted, all in one expectation.
  std::vector<std::string> SlotNames(ShopSection section) {
    std::vector<std::string> names;
    for (const auto& slot : View().m_TabStock.at(section))
      names.push_back(engine::testing::The(slot.Get()).GetObject().Name());
    return names;
  }
  Model::PlayerData& Player() { return engine::testing::The(GameUtils::GetPlayerData()); }
  // Null means that no purchase section is on show, and tests rely on that answer as much as on
  // the pointer. It is null too while a section hides under the skin preview, so a test that must
  // look at the hidden section keeps a reference from before.
  PopupPurchaseShopItemHandler* Section() {
    return ShownPurchaseSection(ui::PopupsManager::Find(harness_.GetEngine()));
  }
  // Taps a slot and waits for its purchase section.
  bool OpenItem(const std::string& slotName) {
    if (!driver_.Tap(slotName + "/" + C::kSlotButton)) return false;
    return Until([&] { return Section() != nullptr && GameUtils::CanProcessInput(); });
  }
  bool Pay() { return driver_.Tap(std::string(P::kPrimaryPay)); }
  // Searches the stock of the whole shop, whichever tab holds the item, and keeps the last match.
  // Emptied handles are passed over, and an item without an id compares as an empty string, so it
  // cannot match a real id.
  SlotShopItemHandler& Tile(const std::string& id) {
    SlotShopItemHandler* found = nullptr;
    for (const auto& slot : View().m_ShopStock) {
      SlotShopItemHandler* tile = slot.Get();
      if (tile != nullptr && tile->m_ShopItem.m_Id.value_or("") == id) found = tile;
    }
    return engine::testing::The(found, "the tile");
  }
  // Both halves are needed: the shell's current section and the purchase popup are separate
  // states, and a test that went on after just one of them could tap the next slot while the other
  // was still changing.
  bool BackInStore() {
    return Until([&] { return Shell().m_CurrentSection == SECTIONS::STORE && Section() == nullptr; });
  }

  // The draw list's line of the object at `path` (the end of its path);
  // empty when none is drawn.
  std::string DumpLine(const std::string& path) {
    // The space added to the path ends the match at the object's full name, so a longer path that
    // begins the same is not taken. The result runs from the match to the line's end. Without a
    // newline after it, find gives npos, and npos - at is still large enough for substr to take
    // the rest.
    const std::string dump = harness_->Facility<engine::UiScreen>().Dump();
    const std::size_t at = dump.find(path + " ");
    return at == std::string::npos ? std::string() : dump.substr(at, dump.find('\n', at) - at);
  }

  // It is built from the base fixture's backend, which exists by then, and before SetUp runs, so
  // its routes are there when the menus start. Purchases lists what reached the backend, which
  // lets tests tell a refused click from a request that was sent.
  local_backend::ShopRoutes shop_{backend_};
};

// The bundle has the offers type, yet it stands on the featured tab because of its m_FeaturedSize;
// the offers tab is left with the two daily deals. The same rule decides which tab runs empty in
// the next two tests.
TEST_F(ShopScreen, TheTabsAreBuiltSortedAndFilteredFromTheSessionsList) {
  ASSERT_TRUE(OpenStore());
  EXPECT_EQ(View().GetCurrentTab(), ShopSection::FEATURED);
  EXPECT_EQ(SlotNames(ShopSection::FEATURED), std::vector<std::string>{"Slot bundle"});
  EXPECT_EQ(SlotNames(ShopSection::OFFERS), (std::vector<std::string>{"Slot daily_0", "Slot daily_1"}));
  EXPECT_EQ(SlotNames(ShopSection::CHESTS),
            (std::vector<std::string>{"Slot chest20", "Slot chest_locked", "Slot chest50"}))
      << "cheaper first, equal prices by id; the locked chest shows because it is priced in runestones";
  // Cheapest first: the gift at 0, then 5, then 1250. The failed purchase test takes the last slot
  // of this tab and counts on it being runes_exact.
  EXPECT_EQ(SlotNames(ShopSection::RUNESTONES),
            (std::vector<std::string>{"Slot gift", "Slot once", "Slot runes_exact"}));
  EXPECT_EQ(SlotNames(ShopSection::ELEMENTAL_CRYSTALS), std::vector<std::string>{"Slot crystals_dear"})
      << "real-money items stay off the screen while fiat purchases are off";
  EXPECT_EQ(SlotNames(ShopSection::SKINS), std::vector<std::string>{"Slot skin_tolk"});
  // The filter works on the slots and leaves the session's list whole: the real-money item has no
  // slot but is still among the ten.
  EXPECT_EQ(engine::testing::The(net::CurrentServerDataManager()).m_ShopItemsResponse->m_ShopItems->size(), 10u);

  // The grid tabs' widths follow their slot counts; the chests' one row.
  EXPECT_FLOAT_EQ(Tab(ShopSection::CHESTS).m_TabWidth, 20.0f + 20.0f - 20.0f + 3 * (300.0f + 20.0f));
  EXPECT_FLOAT_EQ(Tab(ShopSection::OFFERS).m_TabWidth, 20.0f + 20.0f - 20.0f + 1 * (300.0f + 20.0f));

  // Prices, locks and badges as the player sees them.
  EXPECT_EQ(driver_.Text(Slot("chest20", C::kPrice)), "<sprite name=currency_soft> 20");
  // The unlock text takes the place of the price, so the 20 runestones are not shown while the
  // chest is locked.
  EXPECT_EQ(driver_.Text(Slot("chest_locked", C::kPrice)),
            GameUtils::GetTranslation("MAIN_MENU/TID_UNLOCKS_AT") + " 500 <sprite name=trophy_icon>");
  EXPECT_TRUE(driver_.Shown(Slot("chest_locked", C::kLock)));
  EXPECT_EQ(driver_.Text(Slot("gift", C::kPrice)), GameUtils::GetTranslation("MISC/TID_FREE"));
  // A new bundle on the featured tab shows its badge and is not counted.
  EXPECT_TRUE(driver_.Shown(Slot("bundle", C::kToDo) + "/Body"));
  EXPECT_EQ(Shop().m_ToDoAmount, 0);

  // The draw list: each tab's title, then its slots in order with their
  // prices (a sprite tag draws as its sprite) and badges.
  const std::string dump = harness_->Facility<engine::UiScreen>().Dump();
  // DumpLine records the screen again at each call, whereas dump above is one fixed text. The
  // order checks below need that one text, because they compare two positions inside it.
  const auto lineOf = [&](const std::string& path) { return DumpLine(path); };
  EXPECT_NE(lineOf("Tab FEATURED/TabTitle").find("\"Featured\""), std::string::npos);
  EXPECT_NE(lineOf("Slot bundle/SlotPrice").find(" 30\" size=28 sprites=currency_hard"), std::string::npos)
      << lineOf("Slot bundle/SlotPrice");
  EXPECT_NE(lineOf("Slot bundle/SlotToDo/Body/Text").find("\"!\""), std::string::npos);
  EXPECT_NE(lineOf("Slot chest_locked/SlotPrice").find("Unlocks at 500"), std::string::npos);
  // A lower position in the dump means drawn earlier, so these two lines check that the slots are
  // drawn in the order of the stock: chest20, then chest_locked, then chest50.
  EXPECT_LT(dump.find("Slot chest20/"), dump.find("Slot chest_locked/"));
  EXPECT_LT(dump.find("Slot chest_locked/"), dump.find("Slot chest50/"));
  driver_.Snapshot("shop_featured");
}

TEST_F(ShopScreen, WithoutAFeaturedItemTheShopOpensOnTheDailyDealsAndAnEmptyTabSaysSo) {
  // The session's list is changed in place and before OpenStore, since the tabs are built from it
  // when the shop opens. The reference leads to the live response, not to a copy.
  auto& response = *engine::testing::The(net::CurrentServerDataManager()).m_ShopItemsResponse;
  // With no featured size left the bundle is an ordinary offer, and the featured tab has nothing
  // to show: its button goes dead and the shop starts one tab further on. Removing the skins
  // afterwards gives a tab that is empty, with the chests as the counterexample that must not show
  // the empty notice.
  for (auto& item : *response.m_ShopItems) item.m_FeaturedSize = Model::ShopItemInstanceData::ShopItemSize::UNDEFINED;
  std::erase_if(*response.m_ShopItems,
                [](const auto& item) { return item.m_Type == Model::ShopItemInstanceData::ShopItemType::SKINS; });
  ASSERT_TRUE(OpenStore());
  EXPECT_EQ(View().GetCurrentTab(), ShopSection::OFFERS);
  EXPECT_FALSE(driver_.Interactable(C::kFeaturedTab));
  EXPECT_TRUE(driver_.Interactable(C::kOffersTab));
  EXPECT_FLOAT_EQ(Tab(ShopSection::SKINS).m_TabWidth, TabShopHandler::kEmptyTabWidth);
  EXPECT_TRUE(driver_.Shown(ShopTabName("SKINS") + "/" + C::kNoOffers));
  EXPECT_FALSE(driver_.Shown(ShopTabName("CHESTS") + "/" + C::kNoOffers));
}

TEST_F(ShopScreen, AnEmptyFeaturedRowIsAsWideAsAnyEmptyTabAndKeepsItsTitleOnOneLine) {
  auto& response = *engine::testing::The(net::CurrentServerDataManager()).m_ShopItemsResponse;
  // The bundle is the one item of the offers type here, so this empties the featured row. The
  // daily deals come from a list of their own and are untouched.
  std::erase_if(*response.m_ShopItems,
                [](const auto& item) { return item.m_Type == Model::ShopItemInstanceData::ShopItemType::OFFERS; });
  ASSERT_TRUE(OpenStore());
  EXPECT_FLOAT_EQ(Tab(ShopSection::FEATURED).m_TabWidth, TabShopHandler::kEmptyTabWidth);
  EXPECT_TRUE(driver_.Shown(ShopTabName("FEATURED") + "/" + C::kNoOffers));
  const engine::Label& title = engine::testing::The(Tab(ShopSection::FEATURED).m_TabName.Get());
  EXPECT_EQ(title.Text(), GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_FEATURED"));
  // The laid-out lines are counted, not the text, because the string would be the same if the
  // narrow empty tab had wrapped its title.
  EXPECT_EQ(title.Layout().lines.size(), 1u);
  driver_.Snapshot("shop_without_featured");
}

TEST_F(ShopScreen, ALockedSlotRefusesAndAFreeGiftShowsBothBadgesUntilOpened) {
  const std::string player = Player().GetPlayerId();
  engine::Prefs& prefs = harness_->GetPrefs();
  // The first log-in of a day shows the gift even after a visit.
  prefs.SetInt(std::string(ShopManager::kHasLoggedKey) + player, 0);
  // Visited at 1 would by itself keep the gift's badge away. The logged flag at 0 makes this the
  // day's first log-in, which sets visited back to 0 and logged to 1; both are read back after the
  // store opens. The keys end in the player's id, so they hold for this player alone.
  prefs.SetInt(std::string(ShopManager::kVisitedDailyOfferKey) + player, 1);
  ASSERT_TRUE(OpenStore());
  EXPECT_TRUE(Shop().m_FreeToDo);
  EXPECT_TRUE(driver_.Shown(Slot("gift", C::kSlotFreeToDo) + "/Body"));
  // The default of -1 is neither of the two values the shop stores, so a key that was never
  // written cannot pass for 0 or 1.
  EXPECT_EQ(prefs.GetInt(std::string(ShopManager::kVisitedDailyOfferKey) + player, -1), 0);
  EXPECT_EQ(prefs.GetInt(std::string(ShopManager::kHasLoggedKey) + player, -1), 1);
  View().RunesTab();
  // RunesTab starts a scroll that runs over several frames; the picture waits for its end so that
  // it shows the tab at rest.
  ASSERT_TRUE(Until([&] { return !View().m_IsAutoScrolling; }));
  driver_.Snapshot("shop_free_gift");

  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(Slot("chest_locked", C::kSlotButton)));
  const std::vector<std::string> banner = driver_.Lines("ui.banner");
  ASSERT_FALSE(banner.empty());
  EXPECT_NE(banner.back().find(GameUtils::GetTranslation("SHOP/TID_DEAL_LOCKED_ALERT")), std::string::npos);
  EXPECT_EQ(Section(), nullptr);

  // Opening the gift marks it visited: its badges go at the next count.
  ASSERT_TRUE(OpenItem("Slot gift"));
  EXPECT_EQ(prefs.GetInt(std::string(ShopManager::kVisitedDailyOfferKey) + player, -1), 1);
  // Opening the gift records the visit but leaves the badges as they were. They follow from a
  // count, so the test asks for that count itself instead of waiting for the shop to make one.
  Shop().SetToDoBubbles();
  EXPECT_FALSE(Shop().m_FreeToDo);
  EXPECT_FALSE(driver_.Shown(Slot("gift", C::kSlotFreeToDo) + "/Body"));
}

TEST_F(ShopScreen, TheFreeBadgesFitTheirWordOnOneLineWithinTheirButtonOrTile) {
  ASSERT_TRUE(OpenStore());
  const ToDoHandler& shopBadge = engine::testing::The(View().m_FreeToDo.Get());
  const ToDoHandler& tileBadge = engine::testing::The(Tile("gift").m_FreeToDo.Get());
  // Both lambdas work on screen rectangles, so a badge can be compared with a button or tile from
  // another branch of the object tree. In inside the edges count as within: a badge flush with its
  // tile's border passes.
  const auto rectOf = [](const engine::Object& object) {
    return engine::testing::The(object.Get<engine::RectNode>()).ScreenRect();
  };
  const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
  };
  // The tab buttons are taken by position: 1 is the daily deals' button, which carries the badge,
  // and 2 the skins' button after it. A new order of the row has to be carried over to these
  // indexes.
  const engine::Button& offers = engine::testing::The(View().m_TabButtons[1].Get());
  const engine::Button& skins = engine::testing::The(View().m_TabButtons[2].Get());
  struct Case {
    const char* name;
    const ToDoHandler* badge;
    engine::Rect within;
  };
  const Case cases[] = {
      {"the daily deals' button", &shopBadge, rectOf(offers.GetObject())},
      {"the gift's tile", &tileBadge, rectOf(Tile("gift").GetObject())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToDoHandler& badge = *c.badge;
    const engine::Label& text = engine::testing::The(badge.m_ToDoText.Get());
    ASSERT_EQ(text.Text(), GameUtils::GetTranslation("MISC/TID_FREE"));
    // The two checks belong together. As the label does not wrap, its preferred width is that of
    // the whole word on one line, so a width no larger than the box means that the word fits
    // without breaking or running over.
    EXPECT_FALSE(text.Wrapping());
    const engine::Rect box = rectOf(text.GetObject());
    EXPECT_LE(text.PreferredSize().x, box.width) << "the word fits its badge";
    EXPECT_TRUE(inside(rectOf(badge.GetObject()), c.within));
  }
  EXPECT_FALSE(rectOf(shopBadge.GetObject()).Overlaps(rectOf(skins.GetObject())));
}

// Where a label's text lies on the screen: its lines' boxes, placed in the
// label's drawn rectangle by its vertical alignment.
engine::Rect TextBox(const engine::DrawItem& item, const engine::Label& label) {
  // Screen y grows upward, so the top edge is Max().y and the variable below is the gap between it
  // and the text. In a box of height 100 at y 0, a text 40 high and centred has 60 spare and a gap
  // of 30: it spans 30 to 70. A text 120 high has -20 spare and spans -10 to 110, so overflow
  // stays visible to the callers.
  const engine::TextLayout& layout = label.Layout();
  const float spare = item.screen.height - layout.height;
  const float below = label.GetVerticalAlign() == engine::VerticalAlign::Top      ? 0.0f
                      : label.GetVerticalAlign() == engine::VerticalAlign::Middle ? spare / 2.0f
                                                                                  : spare;
  // Left starts at the right edge and right at the left edge, so that the first line of text moves
  // both inward and later lines can only widen the span. A line's x counts from the rectangle's
  // left, hence the added screen.x.
  float left = item.screen.Max().x, right = item.screen.x;
  for (const engine::TextLine& line : layout.lines) {
    left = std::min(left, item.screen.x + line.x);
    right = std::max(right, item.screen.x + line.x + line.width);
  }
  const float top = item.screen.Max().y - below;
  return {left, top - layout.height, right - left, layout.height};
}

// The longest titles ("Elemental crystals") wrap onto a second line that
// must still lie within their button, in the store's tab row and in the
// purchase section's top row; the daily deals' title leaves its free-gift
// badge clear.
TEST_F(ShopScreen, EveryTabAndBalanceButtonsCaptionFitsItsButton) {
  ASSERT_TRUE(OpenStore());
  const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
  };
  // The caption's text box, when it lies within its button.
  const auto fits = [&](const char* id) -> std::optional<engine::Rect> {
    // A caption that is not drawn is reported with ADD_FAILURE and an empty result, because an
    // ASSERT macro returns nothing and cannot be used in a lambda that returns a value. The loop
    // therefore goes on to the other buttons. The rectangle is returned by value and stays valid
    // after the next recording.
    SCOPED_TRACE(id);
    const engine::DrawList& list = harness_->Facility<engine::UiScreen>().Record();
    const engine::DrawItem* button = list.First(id);
    const engine::DrawItem* caption = list.First(std::string(id) + "/Caption");
    if (button == nullptr || caption == nullptr) {
      ADD_FAILURE() << "not drawn";
      return std::nullopt;
    }
    const engine::Label& label = engine::testing::The(engine::testing::The(caption->object.Get()).Get<engine::Label>());
    EXPECT_FALSE(label.Text().empty());
    const engine::Rect text = TextBox(*caption, label);
    EXPECT_TRUE(inside(text, button->screen)) << label.Text() << ": " << text.width << "x" << text.height;
    return text;
  };
  for (const char* id : {C::kFeaturedTab, C::kSkinsTab, C::kChestsTab, C::kRunesTab, C::kCrystalsTab}) fits(id);
  const std::optional<engine::Rect> offers = fits(C::kOffersTab);
  // The offers caption is measured last, so the last draw list is the one its rectangle came from.
  // The badge is taken from the same frame, and the comparison is not disturbed by a newer
  // recording.
  const engine::DrawItem* badge =
      harness_->Facility<engine::UiScreen>().LastDrawList().First(std::string(C::kFreeToDo) + "/Body/Background");
  ASSERT_TRUE(offers.has_value() && badge != nullptr);
  EXPECT_FALSE(offers->Overlaps(badge->screen)) << "the title clears the free-gift badge";
  ASSERT_TRUE(OpenItem("Slot runes_exact"));
  // The same check runs on the purchase section's top row, where the two balance buttons carry the
  // long currency names.
  for (const char* id : {P::kBack, P::kHome, P::kRunes, P::kCrystals}) fits(id);
}

TEST_F(ShopScreen, ABalanceEqualToThePriceBuysSpendsOnceAndReturnsToTheStore) {
  ASSERT_TRUE(OpenStore());
  ASSERT_TRUE(OpenItem("Slot runes_exact"));
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::SHOP_ITEM);
  EXPECT_EQ(driver_.Text(P::kPrimaryPay), "<sprite name=currency_soft> 1 250");
  driver_.Snapshot("shop_purchase_section");
  // The price and the balance are both 1250, so this is the edge at which a purchase must still be
  // allowed. Paying leaves 0 and the pack adds 10. A result of 20 would mean contents claimed
  // twice, and 1260 a price never taken.
  const int soft = Player().m_SoftCurrency;
  ASSERT_EQ(soft, 1250);
  driver_.Mark();
  ASSERT_TRUE(Pay());
  ASSERT_TRUE(BackInStore());
  EXPECT_EQ(Player().m_SoftCurrency, 10) << "the price once, the contents once";
  const std::vector<local_backend::ShopRoutes::Bought> bought = shop_.Purchases();
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].route, local_backend::ShopRoutes::kItemRoute);
  EXPECT_EQ(bought[0].shopItemId, "runes_exact");
  const std::vector<std::string> lines = driver_.Lines("menus.shop");
  ASSERT_GE(lines.size(), 2u);
  // The order is part of the check: the purchase is logged first, then the claim. In the expected
  // text below, the escape takes exactly four hex digits and gives the multiplication sign, so the
  // digits after it are the amount: ×10.
  EXPECT_NE(lines[0].find("bought runes_exact currency=SOFT price=1250"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("claim runes_exact items=SOFT_CURRENCY:\u00d710"), std::string::npos) << lines[1];
}

TEST_F(ShopScreen, AShortBalanceShowsRedClickableAndOpensTheBalancePopupWithoutARequest) {
  ASSERT_TRUE(OpenStore());
  ASSERT_TRUE(OpenItem("Slot crystals_dear"));
  const std::string price = driver_.Text(P::kPrimaryPay);
  // The price is 41 against a balance of 40, one short, so the smallest shortage already turns the
  // text red.
  EXPECT_EQ(price, "<color=#FF0000><sprite name=currency_hard> 41</color>");
  EXPECT_TRUE(driver_.Interactable(P::kPrimaryPay));
  const PopupPurchaseShopItemHandler& section = engine::testing::The(Section());
  const auto& visuals =
      engine::testing::The(engine::testing::The(section.m_PrimaryPayButton.Get()).GetObject().Get<ui::ButtonVisuals>());
  // The look and the behaviour are kept apart. The button is drawn as disabled, but it must go on
  // taking clicks, since the click is what opens the balance popup; a button that was really
  // switched off would leave the player without that way to more crystals.
  EXPECT_TRUE(visuals.m_ForceNonInteractable) << "the disabled look";
  driver_.Mark();
  ASSERT_TRUE(Pay());
  const std::vector<std::string> shown = driver_.PopupsShown();
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back().find("CONFIRMATION"), std::string::npos);
  EXPECT_TRUE(shop_.Purchases().empty()) << "nothing is sent";
  // Back closes the balance popup only.
  Shell().OnGoBack();
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::SHOP_ITEM);
  EXPECT_NE(Section(), nullptr);
}

TEST_F(ShopScreen, APurchaseNotificationOfAListedItemClaimsItAndRefreshesItsSlots) {
  ASSERT_TRUE(OpenStore());
  SlotShopItemHandler& tile = Tile("crystals_dear");
  // Turned off by hand so that the refresh has something to undo. Without this the flag would be
  // true before and after, and the last check would say nothing about the notification.
  tile.m_EnableButton = false;
  const int hard = Player().m_HardCurrency;
  Model::PlayerNotificationInstanceData::Notification note;
  note.m_Timestamp = 1;
  note.m_Type = Model::NotificationType::PURCHASE;
  note.m_Id = "crystals_dear";
  // The payload grants 30 crystals, while the listed item with the same id grants 100. A gain of
  // 30 therefore shows that the lines sent by the backend are claimed and not those of the shop's
  // own entry, and that they are claimed once.
  note.m_Payload = R"({"m_Items":[{"m_ItemAmount":30,"m_ItemType":2}]})";
  driver_.Mark();
  // Handed to the reactions directly, so the effect on the player and on the tiles can be checked
  // on the next lines without waiting for a delivery.
  net::NotificationReactions::ProcessNotification(note);
  EXPECT_EQ(Player().m_HardCurrency, hard + 30) << "the backend's lines, once";
  const std::vector<std::string> claims = driver_.Lines("menus.shop");
  ASSERT_FALSE(claims.empty());
  EXPECT_NE(claims.front().find("claim crystals_dear items=HARD_CURRENCY:\u00d730"), std::string::npos)
      << claims.front();
  EXPECT_TRUE(tile.m_EnableButton) << "the store refreshed the item's slots";
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::STORE);
}

TEST_F(ShopScreen, ADailyDealGoesToItsOwnRouteAndMarksItsSlot) {
  ASSERT_TRUE(OpenStore());
  ASSERT_TRUE(OpenItem("Slot daily_0"));
  ASSERT_TRUE(Pay());
  ASSERT_TRUE(BackInStore());
  const std::vector<local_backend::ShopRoutes::Bought> bought = shop_.Purchases();
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].route, local_backend::ShopRoutes::kDailyRoute);
  // The deal is known by the list's creation time, 77, and its index, 0, not by an item id. The
  // slot stays on its tab afterwards and changes its price to the already bought label.
  EXPECT_FALSE(Player().CanBuyDailyOfferSlot(77, 0));
  EXPECT_EQ(driver_.Text(Slot("daily_0", C::kPrice)), GameUtils::GetTranslation("MISC/TID_ALREADY_BOUGHT"));
}

TEST_F(ShopScreen, AnOwnedItemSaysSoAndAClickOnlyRemindsThePlayer) {
  struct Case {
    const char* id;
    std::string price;
  };
  // The bundle may be bought again and is owned; the gift is one-time.
  const Case cases[] = {{"bundle", GameUtils::ToUpper(GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_OWNED"))},
                        {"gift", GameUtils::GetTranslation("MISC/TID_ALREADY_BOUGHT")}};
  auto& response = *engine::testing::The(net::CurrentServerDataManager()).m_ShopItemsResponse;
  for (auto& item : *response.m_ShopItems) {
    // The flag is joined with or, so the second case does not clear what the first one set and an
    // item that came in as bought stays so. This runs before OpenStore, because the labels are
    // made with the tiles.
    for (const Case& c : cases) item.m_AlreadyBought = item.m_AlreadyBought || item.m_Id == c.id;
  }
  ASSERT_TRUE(OpenStore());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(driver_.Text(Slot(c.id, C::kPrice)), c.price);
    // Marked anew for each item, so that the single banner line expected below belongs to this tap
    // and not to the item before.
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(Slot(c.id, C::kSlotButton)));
    harness_.Step(2);
    const std::vector<std::string> banner = driver_.Lines("ui.banner");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_NE(
        banner[0].find("ui.banner: show " + GameUtils::GetTranslation("INFO/TID_ALREADY_PURCHASED") + " duration=1"),
        std::string::npos)
        << banner[0];
    EXPECT_EQ(Section(), nullptr);
    EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::STORE);
  }
  EXPECT_TRUE(shop_.Purchases().empty());
}

TEST_F(ShopScreen, AFailedPurchaseShowsTheCodesTextKeepsTheBalanceAndFreesTheSlot) {
  ASSERT_TRUE(OpenStore());
  ASSERT_TRUE(OpenItem("Slot runes_exact"));
  // Scripted once the section is open and before the payment, so that the purchase is the request
  // to receive it. The refusal comes from the backend: the local balance of 1250 covers the price,
  // so the click does send a request.
  shop_.ScriptNext(local_backend::ShopRoutes::kItemRoute,
                   local_backend::ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY));
  driver_.Mark();
  ASSERT_TRUE(Pay());
  ASSERT_TRUE(Until([&] { return !driver_.PopupsShown().empty(); }));
  EXPECT_NE(driver_.PopupsShown().back().find(GameUtils::GetTranslation("ERROR/TID_NOT_ENOUGH_CURRENCY")),
            std::string::npos)
      << driver_.PopupsShown().back();
  EXPECT_EQ(Player().m_SoftCurrency, 1250);
  // The error popup has to be confirmed before the section gives way to the store; the wait for
  // the store would otherwise look at a screen still covered by the popup.
  ASSERT_TRUE(driver_.Tap("Confirm"));
  ASSERT_TRUE(BackInStore());
  // The last slot of this tab is runes_exact, the dearest at 1250. Its button must be on again, or
  // the player could not try the purchase a second time.
  SlotShopItemHandler& slot = engine::testing::The(View().m_TabStock.at(ShopSection::RUNESTONES).back().Get());
  EXPECT_TRUE(slot.m_EnableButton);
}

TEST_F(ShopScreen, BackDuringARequestDoesNothing) {
  ASSERT_TRUE(OpenStore());
  ASSERT_TRUE(OpenItem("Slot runes_exact"));
  local_backend::ScriptedReply slow = local_backend::ScriptedReply::Success(json::object());
  // The delay of 400 ms keeps the request open long enough for Back to arrive in the middle of it.
  // The check of IsTransactionInProgress makes sure that this is the moment being tested.
  slow.delayMs = 400;
  shop_.ScriptNext(local_backend::ShopRoutes::kItemRoute, slow);
  ASSERT_TRUE(Pay());
  ASSERT_TRUE(engine::testing::The(Section()).IsTransactionInProgress());
  Shell().OnGoBack();
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::SHOP_ITEM);
  EXPECT_NE(Section(), nullptr);
  ASSERT_TRUE(BackInStore());
  // The ignored Back has not harmed the purchase either: once the answer comes, the balance is
  // 1250 - 1250 + 10 = 10, as in an undisturbed purchase.
  EXPECT_EQ(Player().m_SoftCurrency, 10);
}

TEST_F(ShopScreen, TheContentsTextShowsUnlessItsLastLineIsOneItCannotDescribe) {
  using Line = Model::ShopItemInstanceData::ShopItem;
  using Type = Raid::ItemType;
  // The fields are given in the order id, amount, type. A currency has no id and passes nullopt;
  // the emote and the chest name their definition.
  const Line soft{std::nullopt, 500, Type::SOFT_CURRENCY};
  const Line emote{std::string("emote_0002"), 1, Type::EMOTE};
  const Line chest{std::string("chest_0002"), 1, Type::CHEST};
  struct Case {
    const char* name;
    std::vector<Line> lines;
    bool shown;
  };
  // A chest line leaves the text as the line before it left it; the cases
  // run in this order on the same section.
  const Case cases[] = {
      {"a currency", {soft}, true},
      {"an emote last", {soft, emote}, false},
      {"a chest after an emote", {emote, chest}, false},
      {"a currency after an emote", {emote, soft}, true},
      {"a chest after a currency", {soft, chest}, true},
  };
  ASSERT_TRUE(OpenStore());
  // The pointer is shared with the tile, so writing through it changes the lines the tile hands
  // over at its next tap, and the store need not be rebuilt. In the third case the emote hides the
  // text and the chest after it keeps it hidden; in the fifth the currency shows it and the chest
  // keeps it shown.
  std::shared_ptr<std::vector<Line>> lines = Tile("bundle").m_ShopItem.m_Items;
  ASSERT_NE(lines, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *lines = c.lines;
    ASSERT_TRUE(OpenItem("Slot bundle"));
    EXPECT_EQ(!DumpLine(P::kContents).empty(), c.shown) << DumpLine(P::kContents);
    Shell().OnGoBack();
    ASSERT_TRUE(BackInStore());
  }
}

TEST_F(ShopScreen, ABoughtBundleOpensInTheTreasureRoomUnderTheDefaultChest) {
  ASSERT_TRUE(OpenStore());
  // Counted before the purchase, so that the check below does not depend on how many chests the
  // test player starts with.
  const std::size_t chests = Player().m_Chests.size();
  ASSERT_TRUE(OpenItem("Slot bundle"));
  driver_.Mark();
  ASSERT_TRUE(Pay());
  shell::TreasureRoomHelperManager& queue = engine::testing::The(
      engine::testing::The(shell::PersistentManagers::Instance()).m_TreasureRoomHelperManager.Get());
  // The loot is worked out before the scene changes, so the wait is for the queue to hold it. The
  // checks on the queue come first and the change of scene last.
  ASSERT_TRUE(Until([&] { return queue.m_PrecalculatedLoot != nullptr; }));
  EXPECT_EQ(queue.m_Status, shell::TreasureRoomMode::SHOP);
  // This is not the bundle's own chest, chest_0002: the bundle is shown under a fixed chest, and
  // chest_0002 is added to the player's chests. That is also why it is missing from the loot,
  // which has two entries for three lines.
  EXPECT_EQ(queue.m_VisualChestDefId, std::optional<std::string>("chest_0036"));
  EXPECT_TRUE(queue.m_PlayerChests.empty());
  ASSERT_TRUE(queue.m_PrecalculatedLoot->m_LootItems.has_value());
  EXPECT_EQ(queue.m_PrecalculatedLoot->m_LootItems->size(), 2u) << "the currency and the skill copies";
  EXPECT_EQ(Player().m_Chests.size(), chests + 1) << "the bundle's one chest, once";
  EXPECT_TRUE(Until([&] { return harness_->GetJournal().Count("scene", "TREASURE_ROOM") > 0; }));
}

TEST_F(ShopScreen, ThePurchaseSectionShowsEachPriceAsItsCurrencyReadsIt) {
  ASSERT_TRUE(OpenStore());
  struct Case {
    const char* slot;
    std::string primary;
    bool usdLine;
  };
  const Case cases[] = {
      {"Slot gift", GameUtils::GetTranslation("MISC/TID_FREE"), false},
      // A game currency beside the token: the game currency pays; the
      // token's button is for web3 builds, its dollar line shows.
      {"Slot skin_tolk", "<sprite name=currency_soft> 300", true},
      {"Slot chest20", "<sprite name=currency_soft> 20", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    ASSERT_TRUE(OpenItem(c.slot));
    EXPECT_EQ(driver_.Text(P::kPrimaryPay), c.primary);
    EXPECT_TRUE(driver_.Shown(P::kPrimaryPay));
    // No second pay button in any of these cases, not even for the skin that also sells for the
    // token, since this session is not a web3 build. TokenShop runs the same skin as a web3 build
    // and expects the button.
    EXPECT_FALSE(driver_.Shown(P::kSecondaryContainer));
    EXPECT_EQ(driver_.Shown(P::kUsdContainer), c.usdLine);
    // Each round goes back to the store before the next tap, so every case starts from a closed
    // section and from tiles that can be tapped again.
    Shell().OnGoBack();
    ASSERT_TRUE(BackInStore());
  }
}

TEST_F(ShopScreen, TheMarketplaceSlotOpensTheTokenShopClearsItsBadgeAndReportsAFailedMark) {
  ASSERT_TRUE(OpenStore());
  // Outside web3 builds the tab places no marketplace slot: this one is
  // made from the tab's own template.
  TabShopHandler& featured = Tab(ShopSection::FEATURED);
  // Instantiated under the featured tab's row, so its path and layout are those of a placed slot.
  // It is then given the usual name, because the driver finds objects by name, and switched on
  // before its badge is set.
  engine::Object& slot = engine::Instantiate(engine::testing::The(featured.m_MarketplaceSlotPrefab.Get()),
                                             featured.m_FeaturedTabContainer.Get());
  slot.SetName(kMarketplaceSlotName);
  slot.SetActive(true);
  auto& marketplace = engine::testing::The(slot.Get<SlotShopMarketplaceHandler>());
  marketplace.SetToDo("!");
  harness_.Step(2);
  EXPECT_TRUE(driver_.Shown(std::string(kMarketplaceSlotName) + "/" + C::kToDo + "/Body"));
  // Closed before the tap, so that the request which marks the token shop as seen has to fail. The
  // page opens, the badge goes and the time seen is set at once, without waiting for that request;
  // its failure shows later as a popup and does not bring the badge back.
  backend_.Close(local_backend::BackendService::Validator);
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(std::string(kMarketplaceSlotName) + "/" + C::kSlotButton));
  EXPECT_EQ(driver_.Lines("browser").size(), 1u) << "the token shop's page";
  EXPECT_FALSE(driver_.Shown(std::string(kMarketplaceSlotName) + "/" + C::kToDo + "/Body"));
  EXPECT_GT(Player().m_LastTolkShopUpdateSeen.UtcUnixMs(), 0);
  ASSERT_TRUE(Until([&] { return !driver_.PopupsShown().empty(); }));
  EXPECT_NE(driver_.PopupsShown().back().find(GameUtils::GetTranslation("ERROR/TID_CONNECTION_ERROR")),
            std::string::npos)
      << driver_.PopupsShown().back();
  EXPECT_FALSE(Shop().m_MarketplaceToDo);
}

TEST_F(ShopScreen, ABoughtItemThatDisappearsHasNoSlotAtTheNextBuild) {
  ASSERT_TRUE(OpenStore());
  ASSERT_TRUE(OpenItem("Slot once"));
  ASSERT_TRUE(Pay());
  ASSERT_TRUE(BackInStore());
  // Going home and coming back makes the shop build its tabs again. That build is where an item
  // bought under m_DisappearOnPurchase is left out; the other two packs keep their slots and their
  // order.
  Shell().SetHomeSection(false);
  ASSERT_TRUE(OpenStore());
  EXPECT_EQ(SlotNames(ShopSection::RUNESTONES), (std::vector<std::string>{"Slot gift", "Slot runes_exact"}));
}

TEST_F(ShopScreen, ABoughtSkillCardStaysWithItsBoughtLabelInsteadOfThePayButton) {
  Model::ShopItemInstanceData card;
  card.m_Id = "card";
  card.m_Type = Model::ShopItemInstanceData::ShopItemType::OFFERS;
  card.m_DisappearOnPurchase = false;
  card.m_Costs.Add("SOFT", 100.0f);
  // The vector is built with its element type spelled out, since make_shared cannot deduce a
  // braced list. The line's fields are id, amount and type: two copies of skill_0010.
  card.m_Items = std::make_shared<std::vector<Model::ShopItemInstanceData::ShopItem>>(
      std::vector<Model::ShopItemInstanceData::ShopItem>{{"skill_0010", 2, Raid::ItemType::SKILL_COPY}});
  engine::testing::The(net::CurrentServerDataManager()).m_ShopItemsResponse->m_ShopItems->push_back(card);
  // Two copies short of the level-3 step of six.
  Player().m_SkillData["skill_0010"] = Model::SkillData(std::make_shared<Raid::SkillInstanceData>(3, 0, "skill_0010"));
  // The player holds 4 copies and the card brings 2, so the purchase lands exactly on the 6 that
  // the step asks for. That is the smallest amount at which the bar must read 6/6 and its effect
  // appear, which is absent at 4/6.
  Player().m_SkillData["skill_0010"].m_Copies = 4;
  ASSERT_TRUE(OpenStore());
  ASSERT_TRUE(OpenItem("Slot card"));
  EXPECT_EQ(driver_.Text(P::kProgressText), "4/6");
  EXPECT_FALSE(driver_.Shown(P::kProgressFx));
  driver_.Snapshot("shop_purchase_skill_card");
  ASSERT_TRUE(Pay());
  // Waits for the label instead of BackInStore: unlike a currency pack, a skill card keeps its
  // section open after the purchase, so that the player sees the bar move. A wait for the store
  // would not end here.
  ASSERT_TRUE(Until([&] { return driver_.Shown(P::kBought); }));
  EXPECT_EQ(driver_.Text(P::kProgressText), "6/6") << "the bar shows the bought copies";
  EXPECT_TRUE(driver_.Shown(P::kProgressFx));
  EXPECT_FALSE(driver_.Shown(P::kPrimaryPay));
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::SHOP_ITEM) << "the card stays shown";
  EXPECT_TRUE(Player().HasSkill("skill_0010")) << "the copies were claimed";
}

TEST_F(ShopScreen, WithoutServerDataTheShopGivesUpWithAWarningAndTakesInputBack) {
  net::ServerDataManager& serverData = engine::testing::The(net::CurrentServerDataManager());
  // Set back to loading by hand, so the shop finds a session that never becomes ready. Two frames
  // later it still holds the input; what ends the wait is the shop's own giving up, after which
  // the player has a warning and no slots.
  serverData.m_CurrentState = net::ServerDataState::LOADING;
  Shell().SetStoreSection(ShopTab::FEATURED);
  harness_.Step(2);
  EXPECT_FALSE(GameUtils::CanProcessInput()) << "the shop waits for the server data";
  ASSERT_TRUE(Until([] { return GameUtils::CanProcessInput(); }));
  EXPECT_EQ(driver_.Text(C::kWarning), GameUtils::GetTranslation("ERROR/TID_INTERNAL_ERROR"));
  EXPECT_TRUE(View().m_ShopStock.empty());
  // The manager belongs to the session and not to this test, so its state is put back before the
  // fixture shuts down.
  serverData.m_CurrentState = net::ServerDataState::READY;
}

TEST_F(ShopScreen, AScrollByHandSelectsTheTabInViewAndTheRightEndTheLast) {
  ASSERT_TRUE(OpenStore());
  engine::ScrollView& scroll = engine::testing::The(View().m_ScrollRect.Get());
  // A hundredth past the chests' start, so the view lies clearly within that tab and not on the
  // border with the one before, where rounding could decide. Setting the position stands for a
  // drag: no tab button is pressed, and the selection has to follow by itself.
  scroll.SetHorizontalNormalizedPosition(Tab(ShopSection::CHESTS).m_TabPosition + 0.01f);
  harness_.Step();
  EXPECT_EQ(View().GetCurrentTab(), ShopSection::CHESTS);
  EXPECT_TRUE(driver_.Shown(std::string(C::kChestsTab) + "/" + C::kTabMark));
  EXPECT_FALSE(driver_.Shown(std::string(C::kFeaturedTab) + "/" + C::kTabMark));
  // Positions run from 0 to 1, so this is as far as the strip goes. The last tab must be selected
  // here, even where its own start cannot be brought to the left edge.
  scroll.SetHorizontalNormalizedPosition(1.0f);
  harness_.Step();
  EXPECT_EQ(View().GetCurrentTab(), ShopSection::ELEMENTAL_CRYSTALS);
}

// The session answers as a web3 build while this lives.
using menus_testing::AsWeb3Build;

// A shop item made in the test and added to the session's list before the
// shop opens.
Model::ShopItemInstanceData Item(const std::string& id, Model::ShopItemInstanceData::ShopItemType type,
                                 const char* currency, float price,
                                 std::vector<Model::ShopItemInstanceData::ShopItem> lines) {
  // Builds the model object directly, not JSON like Offer, so it skips the backend and its
  // parsing. It has exactly one cost; fields it does not set, such as the ELO limit or a custom
  // picture, keep their defaults until the caller changes them.
  Model::ShopItemInstanceData item;
  item.m_Id = id;
  item.m_Type = type;
  item.m_DisappearOnPurchase = false;
  item.m_Costs.Add(currency, price);
  item.m_Items = std::make_shared<std::vector<Model::ShopItemInstanceData::ShopItem>>(std::move(lines));
  return item;
}

// The list stores a copy, so fields such as m_CustomImageId must be set before this call. It needs
// a session that holds a list, and it has to run before OpenStore to have an effect on the tabs.
void AddToSessionList(const Model::ShopItemInstanceData& item) {
  engine::testing::The(net::CurrentServerDataManager()).m_ShopItemsResponse->m_ShopItems->push_back(item);
}

// A featured medium tile takes a larger rectangle than the medium template;
// its parts follow: the frame, background and button fill it, the texts
// span it at its top and bottom, and all of it lies on the screen, under
// its tab's title.
TEST_F(ShopScreen, ATilesPartsFillTheRectangleItsTabGivesIt) {
  using Type = Model::ShopItemInstanceData::ShopItemType;
  // An offer that is not BIG takes a medium tile on the featured tab.
  AddToSessionList(Item("featured_chest", Type::OFFERS, "SOFT", 70.0f, {{"chest_0002", 1, Raid::ItemType::CHEST}}));
  ASSERT_TRUE(OpenStore());
  ASSERT_EQ(SlotNames(ShopSection::FEATURED), (std::vector<std::string>{"Slot bundle", "Slot featured_chest"}));
  harness_.Step(2);
  driver_.Snapshot("shop_featured_medium");
  const engine::DrawList& list = harness_->Facility<engine::UiScreen>().Record();
  // A path that was not drawn gives an empty rectangle, and the size checks below then fail with
  // 0x0 in their message instead of reading a null pointer.
  const auto drawn = [&](const std::string& path) -> engine::Rect {
    const engine::DrawItem* item = list.First(path);
    return item != nullptr ? item->screen : engine::Rect{};
  };
  // Positions are floats that went through layout and scaling, so the checks allow half a unit.
  // The same margin widens the outer rectangle in inside, which keeps a part flush with the tile's
  // edge from failing by rounding.
  const auto near = [](float a, float b) { return std::abs(a - b) < 0.5f; };
  const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.Max().x <= outer.Max().x + 0.5f &&
           inner.Max().y <= outer.Max().y + 0.5f;
  };
  constexpr float kScreenHeight = 1080.0f;  // the strip scrolls sideways, not up or down
  struct Case {
    const char* slot;
    const char* tab;
    engine::Vec2 size;
  };
  const Case cases[] = {
      // 350 × 760 asked, no taller than its row.
      {"Tab FEATURED/TabFeaturedRow/Slot featured_chest", "Tab FEATURED", {350.0f, 640.0f}},
      {"Tab CHESTS/TabMain/TabGrid/Slot chest20", "Tab CHESTS", {300.0f, 620.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    const std::string slot = c.slot;
    const engine::Rect tile = drawn(slot + "/" + C::kFrame);
    EXPECT_TRUE(near(tile.width, c.size.x) && near(tile.height, c.size.y)) << tile.width << "x" << tile.height;
    const engine::Rect button = drawn(slot + "/" + C::kSlotButton);
    EXPECT_TRUE(near(button.x, tile.x) && near(button.y, tile.y) && near(button.width, tile.width) &&
                near(button.height, tile.height));
    // The background leaves the frame a border of 6 on each side: on the 350 × 640 tile it
    // measures 338 × 628.
    const engine::Rect background = drawn(slot + "/SlotBackground");
    EXPECT_TRUE(near(background.width, tile.width - 12.0f) && near(background.height, tile.height - 12.0f));
    const engine::Rect name = drawn(slot + "/" + C::kName);
    const engine::Rect price = drawn(slot + "/" + C::kPrice);
    for (const engine::Rect& text : {name, price}) EXPECT_TRUE(near(text.width, tile.width - 20.0f)) << text.width;
    // With y growing upward, Max().y is the upper edge. The name ends 18 below the tile's top and
    // the price starts 16 above its bottom, so both texts must move when the tile is taller than
    // its template.
    EXPECT_TRUE(near(name.Max().y, tile.Max().y - 18.0f)) << "the name at the tile's top";
    EXPECT_TRUE(near(price.y, tile.y + 16.0f)) << "the price at the tile's bottom";
    for (const engine::DrawItem& item : list.items) {
      // The trailing slash restricts the sweep to the slot's own parts. It covers parts that are
      // not named above, such as badges or pictures, so a part added to the template is checked as
      // well.
      if (item.path.find(slot + "/") == std::string::npos) continue;
      EXPECT_TRUE(inside(item.screen, tile)) << item.path;
    }
    EXPECT_TRUE(tile.y >= 0.0f && tile.Max().y <= kScreenHeight) << "the tile lies on the screen";
    EXPECT_FALSE(tile.Overlaps(drawn(std::string(c.tab) + "/" + C::kTitle))) << "the tile leaves its title clear";
  }
}

TEST_F(ShopScreen, ASingleSkinChestOrCurrencyLineShowsItsModelCameraAndRarityEffectUntilTheSectionCloses) {
  using Type = Model::ShopItemInstanceData::ShopItemType;
  AddToSessionList(
      Item("skin_small", Type::SKINS, "SOFT", 200.0f, {{"hero_0008_variant_02", 1, Raid::ItemType::ASPECT}}));
  ASSERT_TRUE(OpenStore());
  engine::Assets& assets = harness_->Facility<engine::Assets>();
  // The model's name is read from the game data by variant, so the table below follows the data
  // and not a copied asset name.
  const auto modelOf = [](const char* variant) {
    return GameUtils::GameData().GetHeroVariantById(variant).m_PrefabReference;
  };
  struct Case {
    const char* slot;
    std::string model;  // empty: no model
    bool chestCamera;
    float scale;
    const char* effect;  // null: none
  };
  const Case cases[] = {
      {"Slot skin_tolk", modelOf("hero_0003_variant_02"), false, 1.0f, "RarityVFX_Rare"},
      {"Slot skin_small", modelOf("hero_0008_variant_02"), false, 0.7f, "RarityVFX_Rare"},
      {"Slot chest20", "TreasureRoom/model/chest_0002", true, 1.0f, nullptr},
      // The piles of the rarities are sprites here: the plain piles stand in.
      {"Slot runes_exact", "TreasureRoom/SoftCurrencyPile", false, 1.0f, nullptr},
      {"Slot crystals_dear", "TreasureRoom/HardCurrencyPile", false, 1.0f, nullptr},
      {"Slot bundle", "", false, 1.0f, nullptr},
  };
  MenusManager& shell = Shell();
  engine::Object& models = engine::testing::The(shell.m_3DHeroDetailsContainer.Get());
  engine::Object& effects = engine::testing::The(shell.m_3DItemRarityVFX.Get());
  const engine::VirtualCamera& itemCamera = engine::testing::The(shell.m_CameraShopItem.Get());
  const engine::VirtualCamera& chestCamera = engine::testing::The(shell.m_CameraShopChest.Get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    ASSERT_TRUE(OpenItem(c.slot));
    // The section is open before its model is there: the model is loaded on its own, and these
    // frames let it arrive before anything is counted.
    harness_.Step(3);
    if (c.model.empty()) {
      // The container holds kDetailsModelIndex fixed children of its own, and a model is added
      // after them. A count equal to the index therefore means no model, one more means a single
      // model, and the same index finds it.
      EXPECT_EQ(models.ChildCount(), MenusManager::kDetailsModelIndex);
    } else {
      EXPECT_EQ(assets.InstanceCount(c.model), 1);
      ASSERT_EQ(models.ChildCount(), MenusManager::kDetailsModelIndex + 1);
      EXPECT_TRUE(models.ActiveInTree());
      EXPECT_FLOAT_EQ(models.Child(MenusManager::kDetailsModelIndex).GetTransform().LocalScale().x, c.scale);
    }
    // One of the two cameras is raised to 20 and the other stays at 0, so exactly one frames the
    // section. A single chest takes the chest camera; the other cases, the bundle with no model
    // among them, take the item camera. After the close both are at 0 again.
    EXPECT_EQ(chestCamera.priority, c.chestCamera ? 20 : 0);
    EXPECT_EQ(itemCamera.priority, c.chestCamera ? 0 : 20);
    ASSERT_EQ(effects.ChildCount(), c.effect != nullptr ? 1u : 0u);
    if (c.effect != nullptr) {
      // Searching backwards from position 0 can match only at the start, so this is a test for a
      // prefix. The effect's object may carry more text after the rarity's name.
      EXPECT_EQ(effects.Child(0).Name().rfind(c.effect, 0), 0u) << effects.Child(0).Name();
    }
    Shell().OnGoBack();
    ASSERT_TRUE(BackInStore());
    harness_.Step();
    if (!c.model.empty()) {
      // The count drops to 0 before the next case opens, so a model kept too long is reported
      // under the case that left it.
      EXPECT_EQ(assets.InstanceCount(c.model), 0) << "released with the section";
    }
    EXPECT_EQ(models.ChildCount(), MenusManager::kDetailsModelIndex);
    EXPECT_EQ(itemCamera.priority + chestCamera.priority, 0);
    EXPECT_EQ(effects.ChildCount(), 0u);
  }
}

TEST_F(ShopScreen, ATurnableModelGetsTheDragSurfaceAndAModelArrivingAfterTheCloseIsReleased) {
  ASSERT_TRUE(OpenStore());
  ASSERT_TRUE(OpenItem("Slot skin_tolk"));
  harness_.Step(3);
  PopupPurchaseShopItemHandler& section = engine::testing::The(Section());
  const engine::Object& models = engine::testing::The(Shell().m_3DHeroDetailsContainer.Get());
  ASSERT_EQ(models.ChildCount(), MenusManager::kDetailsModelIndex + 1);
  EXPECT_TRUE(driver_.Shown(P::kRotator));
  // The drag surface lies on the section and the model in the shell's container. This checks the
  // link between them: the surface must turn the rotator on this very model.
  EXPECT_EQ(engine::testing::The(section.m_CharacterRotator.Get()).m_CharacterRotator.Get(),
            models.Child(MenusManager::kDetailsModelIndex).Get<CharacterRotator>());
  EXPECT_NE(Shell().m_3DHeroDisplayed, nullptr);
  Shell().OnGoBack();
  ASSERT_TRUE(BackInStore());
  EXPECT_EQ(Shell().m_3DHeroDisplayed, nullptr);

  // Back before the chest's model has come: it is let go on arrival.
  engine::Assets& assets = harness_->Facility<engine::Assets>();
  // Tapped directly and not through OpenItem, which waits for the section and for the input and
  // might let the model arrive first. One frame lets the section start loading, Back closes it,
  // and the four frames after that let the late model come in.
  ASSERT_TRUE(driver_.Tap("Slot chest20/" + std::string(C::kSlotButton)));
  harness_.Step();
  Shell().OnGoBack();
  harness_.Step(4);
  EXPECT_EQ(assets.InstanceCount("TreasureRoom/model/chest_0002"), 0);
  EXPECT_EQ(models.ChildCount(), MenusManager::kDetailsModelIndex);
}

TEST_F(ShopScreen, ASkillCardShowsThePlayersCopiesTowardsItsNextLevel) {
  using Type = Model::ShopItemInstanceData::ShopItemType;
  AddToSessionList(Item("card", Type::OFFERS, "SOFT", 100.0f, {{"skill_0010", 2, Raid::ItemType::SKILL_COPY}}));
  ASSERT_TRUE(OpenStore());
  const std::string extra = GameUtils::GetTranslation("POPUPS/TID_EXTRA_COPIES");
  struct Case {
    const char* name;
    int level;  // 0: the player lacks the card
    int copies;
    const char* text;
    bool reached;
    float fill;
  };
  // The epic card's step from level 3 asks for 6 copies.
  const Case cases[] = {
      {"not owned", 0, 0, "", false, 0.0f},
      {"short of the step", 3, 5, "5/6", false, 5.0f / 6.0f},
      {"the step reached", 3, 6, "6/6", true, 1.0f},
      {"top level", 10, 7, "", false, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared at the start of each round, so the first case truly lacks the card and the later
    // ones do not build on the copies of the round before.
    Player().m_SkillData.Remove("skill_0010");
    if (c.level > 0) {
      Player().m_SkillData["skill_0010"] =
          Model::SkillData(std::make_shared<Raid::SkillInstanceData>(c.level, 0, "skill_0010"));
      Player().m_SkillData["skill_0010"].m_Copies = c.copies;
    }
    ASSERT_TRUE(OpenItem("Slot card"));
    EXPECT_TRUE(driver_.Shown(P::kCard));
    EXPECT_FALSE(driver_.Shown(P::kPicture));
    EXPECT_EQ(driver_.Shown(P::kProgress), c.level > 0);
    if (c.level > 0) {
      PopupPurchaseShopItemHandler& section = engine::testing::The(Section());
      const engine::Image& fill = engine::testing::The(section.m_ImageProgressBar.Get());
      // At the top level there is no next step to count towards, so the text is the number of
      // copies and a caption. The bar is full there, yet it keeps the colour of a bar that falls
      // short and shows no effect: fill and reached are separate answers.
      EXPECT_EQ(driver_.Text(P::kProgressText), c.level == 10 ? std::to_string(c.copies) + " " + extra : c.text);
      EXPECT_FLOAT_EQ(fill.FillAmount(), c.fill);
      EXPECT_EQ(fill.GetColor(),
                c.reached ? PopupPurchaseHandler::kCopiesReachedColor : PopupPurchaseHandler::kCopiesShortColor);
      EXPECT_EQ(driver_.Shown(P::kProgressFx), c.reached);
    }
    Shell().OnGoBack();
    ASSERT_TRUE(BackInStore());
  }
}

TEST_F(ShopScreen, TheBalanceButtonsOpenTheirStoreTabsAndHomeLeavesTheShop) {
  ASSERT_TRUE(OpenStore());
  struct Case {
    const char* name;
    const char* slot;
    // Taps on the way: the balance button, or pay and the balance popup's
    // confirm.
    std::vector<std::string> taps;
    ShopSection tab;
    const char* tabButton;
  };
  const Case cases[] = {
      {"runestones button", "Slot chest20", {P::kRunes}, ShopSection::RUNESTONES, C::kRunesTab},
      {"crystals button", "Slot chest20", {P::kCrystals}, ShopSection::ELEMENTAL_CRYSTALS, C::kCrystalsTab},
      {"short of crystals",
       "Slot crystals_dear",
       {P::kPrimaryPay, "Confirm"},
       ShopSection::ELEMENTAL_CRYSTALS,
       C::kCrystalsTab},
      // From the crystals' tab, so that the tab really changes.
      {"runestones after crystals", "Slot chest20", {P::kRunes}, ShopSection::RUNESTONES, C::kRunesTab},
  };
  engine::ScrollView& strip = engine::testing::The(View().m_ScrollRect.Get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenItem(c.slot));
    for (const std::string& tap : c.taps) {
      // The tap is repeated until it lands, because the popup's confirm button does not take input
      // at the instant the popup is asked for.
      ASSERT_TRUE(Until([&] { return driver_.Tap(tap); })) << tap;
    }
    ASSERT_TRUE(BackInStore());
    // The strip scrolls to the tab, which stays selected.
    const float target = std::clamp(Tab(c.tab).m_TabPosition, 0.0f, 1.0f);
    // The target is clamped since a tab near the end can start further right than the strip is
    // able to scroll. The tolerance is there because the scroll approaches its target in steps.
    EXPECT_TRUE(Until([&] { return std::abs(strip.HorizontalNormalizedPosition() - target) < 1e-3f; }))
        << strip.HorizontalNormalizedPosition() << " for " << target;
    // A few more frames after the scroll has come to rest: the selection also follows the view, so
    // this shows that the chosen tab is not replaced by whichever tab the strip passed or stopped
    // at.
    harness_.Step(3);
    EXPECT_EQ(View().GetCurrentTab(), c.tab);
    EXPECT_TRUE(driver_.Shown(std::string(c.tabButton) + "/" + C::kTabMark));
    EXPECT_FALSE(driver_.Shown(std::string(C::kFeaturedTab) + "/" + C::kTabMark));
  }
  ASSERT_TRUE(OpenItem("Slot chest20"));
  ASSERT_TRUE(driver_.Tap(P::kHome));
  EXPECT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::HOME && Section() == nullptr; }));
}

TEST_F(ShopScreen, ATileLightsUnderThePointerUnlessLockedAndShowsItsOwnPicture) {
  using Type = Model::ShopItemInstanceData::ShopItemType;
  Model::ShopItemInstanceData festival =
      Item("festival", Type::CURRENCY, "SOFT", 40.0f, {{"", 600, Raid::ItemType::SOFT_CURRENCY}});
  festival.m_CustomImageId = "custom_image_0001";
  AddToSessionList(festival);
  ASSERT_TRUE(OpenStore());
  engine::PointerEvent pointer;
  for (const char* id : {"chest20", "chest_locked"}) {
    SCOPED_TRACE(id);
    SlotShopItemHandler& tile = Tile(id);
    const engine::Image& frame = engine::testing::The(tile.m_Frame.Get());
    const engine::Color base = frame.GetColor();
    tile.OnPointerEnter(pointer);
    // The same event is sent to both tiles. chest20 turns white and returns to its colour on exit;
    // chest_locked must not change at all, so that it does not look like something to tap.
    EXPECT_EQ(frame.GetColor(), tile.m_IsLocked ? base : engine::Color::White());
    tile.OnPointerExit(pointer);
    EXPECT_EQ(frame.GetColor(), base);
  }
}

TEST_F(ShopScreen, ATileShowsItsBigOrSmallPictureByItsFirstLine) {
  using Type = Model::ShopItemInstanceData::ShopItemType;
  Model::ShopItemInstanceData festival =
      Item("festival", Type::CURRENCY, "SOFT", 40.0f, {{"", 600, Raid::ItemType::SOFT_CURRENCY}});
  festival.m_CustomImageId = "custom_image_0001";
  AddToSessionList(festival);
  Model::ShopItemInstanceData festivalChest =
      Item("festival_chest", Type::CHESTS, "SOFT", 60.0f, {{"chest_0002", 1, Raid::ItemType::CHEST}});
  festivalChest.m_CustomImageId = "custom_image_0001";
  AddToSessionList(festivalChest);
  AddToSessionList(Item("card", Type::OFFERS, "SOFT", 100.0f, {{"skill_0010", 2, Raid::ItemType::SKILL_COPY}}));
  ASSERT_TRUE(OpenStore());
  harness_.Step(3);
  driver_.Snapshot("shop_tile_pictures");
  struct Case {
    const char* id;
    bool big;
    std::string sprite;
    bool preview;
  };
  const Case cases[] = {
      {"skin_tolk", true, "sprite_hero_0003_variant_02", true},
      {"festival", false, "sprite_festival_primary", false},
      {"festival_chest", true, "sprite_festival_secondary", false},
      {"chest20", false, "sprite_chest_0002", false},
      {"card", true, "sprite_skill_0010_square", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const SlotShopItemHandler& tile = Tile(c.id);
    const std::string slot = "Slot " + std::string(c.id);
    EXPECT_EQ(driver_.Shown(Slot(c.id, C::kPictureBig)), c.big);
    // One picture is on and the other off in every case, so a tile never shows both. The first
    // line's kind is not the only thing that decides: a chest is small by itself and big once it
    // has a picture of its own.
    EXPECT_EQ(driver_.Shown(Slot(c.id, C::kPictureSmall)), !c.big);
    const engine::Image& picture =
        engine::testing::The((c.big ? tile.m_ProductImageBig : tile.m_ProductImageSmall).Get());
    ASSERT_NE(picture.GetSprite(), nullptr);
    // The festival items share one custom picture id but get different sprites: the small picture
    // takes the primary one, the big picture the secondary one. The other three have no custom
    // picture and show the sprite of their own line.
    EXPECT_EQ(picture.GetSprite()->name, c.sprite);
    EXPECT_EQ(driver_.Shown(Slot(c.id, C::kPreview)), c.preview);
  }
}

// The band over a tile's lower part is drawn in the colour its first
// line's kind has in the tile's table, over the kind's background; a kind
// without a colour of its own keeps the neutral band.
TEST_F(ShopScreen, ATilesGradientTakesTheColourOfItsFirstLinesKind) {
  using Type = Model::ShopItemInstanceData::ShopItemType;
  AddToSessionList(Item("festival", Type::CURRENCY, "SOFT", 40.0f, {{"", 600, Raid::ItemType::SOFT_CURRENCY}}));
  AddToSessionList(Item("card", Type::OFFERS, "SOFT", 100.0f, {{"skill_0010", 2, Raid::ItemType::SKILL_COPY}}));
  AddToSessionList(Item("portrait", Type::OFFERS, "SOFT", 50.0f, {{"avatar_0015", 1, Raid::ItemType::AVATAR}}));
  ASSERT_TRUE(OpenStore());
  harness_.Step(3);
  // Returns the colour itself and not a reference, so that the ones collected in seen stay as they
  // were read.
  const auto gradient = [&](const char* id) { return engine::testing::The(Tile(id).m_Gradient.Get()).GetColor(); };
  const struct {
    const char* id;
    Raid::ItemType kind;
  } listed[] = {
      {"festival", Raid::ItemType::SOFT_CURRENCY},
      {"chest20", Raid::ItemType::CHEST},
      {"card", Raid::ItemType::SKILL_COPY},
      {"skin_tolk", Raid::ItemType::ASPECT},
  };
  std::vector<engine::Color> seen;
  for (const auto& c : listed) {
    SCOPED_TRACE(c.id);
    const SlotShopItemHandler& tile = Tile(c.id);
    ASSERT_EQ(tile.m_BackgroundColors.count(c.kind), 1u);
    const SlotShopItemHandler::BackgroundColor& colours = tile.m_BackgroundColors.at(c.kind);
    EXPECT_EQ(gradient(c.id), colours.m_GradientColor);
    EXPECT_EQ(engine::testing::The(tile.m_BackgroundGradient.Get()).GetColor(), colours.m_BaseColor);
    EXPECT_NE(DumpLine(Slot(c.id, C::kGradient)), "") << "the band is drawn";
    // Compared with each colour seen so far, so after the four kinds every pair has been compared.
    // Two kinds given the same band by mistake would be caught here, even though each matches its
    // own table entry.
    for (const engine::Color& other : seen) EXPECT_NE(gradient(c.id), other) << "each kind has its own band";
    seen.push_back(gradient(c.id));
  }
  // An avatar's kind has no colour: its band stays as the template made it.
  const SlotShopItemHandler& portrait = Tile("portrait");
  EXPECT_EQ(portrait.m_BackgroundColors.count(Raid::ItemType::AVATAR), 0u);
  // The expected colour is read from the medium template itself, so the test holds when the
  // neutral band is recoloured. The loop after it makes sure that the neutral colour is not the
  // same as that of any of the four kinds.
  const engine::Object& templ = engine::testing::The(Tab(ShopSection::FEATURED).m_MediumSlotPrefab.Get());
  const SlotShopItemHandler& made = engine::testing::The(templ.Get<SlotShopItemHandler>());
  EXPECT_EQ(gradient("portrait"), engine::testing::The(made.m_Gradient.Get()).GetColor());
  for (const engine::Color& other : seen) EXPECT_NE(gradient("portrait"), other);
  EXPECT_NE(DumpLine(Slot("portrait", C::kGradient)), "");
}

TEST_F(ShopScreen, ASkinTilesPreviewButtonPlaysThePreviewWithoutOpeningThePurchase) {
  ASSERT_TRUE(OpenStore());
  View().SkinsTab();
  ASSERT_TRUE(Until([&] { return !View().m_IsAutoScrolling; }));
  driver_.Snapshot("shop_skins");
  driver_.Mark();
  // A tile without a skin line has nothing to preview.
  Tile("chest20").OnPreviewButtonPressed();
  EXPECT_EQ(harness_->GetJournal().Count("game", "Aspect not found"), 1u);

  ASSERT_TRUE(driver_.Tap(Slot("skin_tolk", C::kPreview)));
  ui::PopupsManager& popups = engine::testing::The(ui::PopupsManager::Find(harness_.GetEngine()));
  ASSERT_TRUE(Until([&] { return popups.IsPopupShown(ui::PopupKind::SHOP_SKIN_PREVIEW); }));
  EXPECT_EQ(Section(), nullptr) << "the purchase does not open";
  EXPECT_TRUE(Tile("skin_tolk").m_EnableButton);
  const std::vector<std::string> cutscenes = driver_.Lines("menus.cutscene");
  ASSERT_FALSE(cutscenes.empty());
  EXPECT_NE(cutscenes.front().find("start SKIN_PREVIEW hero_0003_variant_02"), std::string::npos) << cutscenes.front();
  // The preview's popup is up while the cutscene still plays. The test waits for the cutscene to
  // end before it closes the popup, so that the close is the one a player could make.
  ASSERT_TRUE(Until([&] { return !Shell().m_PlayingHeroUnlockedCutscene; }));
  EXPECT_TRUE(popups.ClosePopup(ui::PopupKind::SHOP_SKIN_PREVIEW));
  ASSERT_TRUE(Until([&] { return !popups.IsPopupShown(ui::PopupKind::SHOP_SKIN_PREVIEW); }));
  harness_.Step(3);
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::STORE);
  EXPECT_EQ(Section(), nullptr) << "no purchase comes back";
  EXPECT_EQ(View().GetCurrentTab(), ShopSection::SKINS);
}

TEST_F(ShopScreen, ABundleWithItsOwnPictureShowsItInThePurchaseSectionFramedByTheItemCamera) {
  using Type = Model::ShopItemInstanceData::ShopItemType;
  Model::ShopItemInstanceData festival =
      Item("festival_chests", Type::CHESTS, "SOFT", 60.0f,
           {{"chest_0002", 1, Raid::ItemType::CHEST}, {"", 50, Raid::ItemType::SOFT_CURRENCY}});
  festival.m_CustomImageId = "custom_image_0001";
  AddToSessionList(festival);
  ASSERT_TRUE(OpenStore());
  ASSERT_TRUE(OpenItem("Slot festival_chests"));
  harness_.Step(3);
  PopupPurchaseShopItemHandler& section = engine::testing::The(Section());
  const engine::Image& picture = engine::testing::The(section.m_ProductImage.Get());
  EXPECT_TRUE(driver_.Shown(P::kPicture));
  ASSERT_NE(picture.GetSprite(), nullptr);
  EXPECT_EQ(picture.GetSprite()->name, "sprite_festival_secondary");
  EXPECT_EQ(engine::testing::The(Shell().m_CameraShopItem.Get()).priority, 20) << "a chest with its own picture";
  EXPECT_EQ(engine::testing::The(Shell().m_CameraShopChest.Get()).priority, 0);
  Shell().OnGoBack();
  ASSERT_TRUE(BackInStore());
  // Read through the reference taken while the section was open, because Section() gives null by
  // now. The section must not hold on to the picture's target after it has closed.
  EXPECT_EQ(section.m_CustomImageTarget.Get(), nullptr) << "let go with the section";
}

TEST_F(ShopScreen, ASkinsPreviewHidesTheSectionUntilThePreviewClosesAndABundleHasNone) {
  ASSERT_TRUE(OpenStore());
  ASSERT_TRUE(OpenItem("Slot bundle"));
  EXPECT_FALSE(driver_.Shown(P::kPreview)) << "no skin line";
  driver_.Mark();
  // The button is hidden for the bundle, so the handler is called directly. It must not hide the
  // section when no preview starts, or the player would be left with neither.
  engine::testing::The(Section()).OnPreviewButtonPressed();
  EXPECT_NE(Section(), nullptr) << "nothing to preview: the section stays";
  EXPECT_EQ(harness_->GetJournal().Count("game", "Aspect not found"), 1u);
  Shell().OnGoBack();
  ASSERT_TRUE(BackInStore());

  ASSERT_TRUE(OpenItem("Slot skin_tolk"));
  // Kept before the tap: while the preview runs, Section() answers null, and IsHiddenForPreview
  // can be asked only through this reference. The same section comes back when the preview closes,
  // with the shell still in the shop item section.
  PopupPurchaseShopItemHandler& section = engine::testing::The(Section());
  ASSERT_TRUE(driver_.Tap(P::kPreview));
  EXPECT_EQ(Section(), nullptr) << "hidden under the preview";
  ui::PopupsManager& popups = engine::testing::The(ui::PopupsManager::Find(harness_.GetEngine()));
  ASSERT_TRUE(Until([&] { return popups.IsPopupShown(ui::PopupKind::SHOP_SKIN_PREVIEW); }));
  ASSERT_TRUE(Until([&] { return !Shell().m_PlayingHeroUnlockedCutscene; }));
  const auto& preview = engine::testing::The(
      engine::testing::The(popups.GetPopupByType(ui::PopupKind::SHOP_SKIN_PREVIEW)).Get<PopupPreviewSkinHandler>());
  EXPECT_TRUE(engine::testing::The(preview.m_ContainerCharacterRotator.Get()).Enabled())
      << "the cutscene handed the hero to the player";
  EXPECT_TRUE(section.IsHiddenForPreview());
  EXPECT_TRUE(popups.ClosePopup(ui::PopupKind::SHOP_SKIN_PREVIEW));
  ASSERT_TRUE(Until([&] { return Section() != nullptr; }));
  EXPECT_FALSE(section.IsHiddenForPreview());
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::SHOP_ITEM);
}

}  // namespace
}  // namespace menus

namespace menus {
namespace {

// A runestone pack sold only for the token, and the token at 0.5 dollars.
class TokenShop : public ShopScreen {
 protected:
  void SetUp() override {
    // A fatal failure inside the base SetUp returns from that function alone. The wrapper notices
    // it and stops here, so the lines below do not run against menus that never started.
    ASSERT_NO_FATAL_FAILURE(ShopScreen::SetUp());
    AddToSessionList(Item("tolk_only", Model::ShopItemInstanceData::ShopItemType::CURRENCY, "TOLK", 5.0f,
                          {{"", 700, Raid::ItemType::SOFT_CURRENCY}}));
    shell::Web3Manager& web3 = engine::testing::The(
        engine::testing::The(shell::PersistentManagers::Instance()).m_Web3Manager.Get(), "the web3 manager");
    // With a token worth half a dollar, the price of 5 dollars is 5 / 0.5 = 10 tokens. The pay
    // button shows the 10.00 and the dollar line the 5.00, so the two numbers cannot be mistaken
    // for each other.
    web3.m_TolkToUSDConversion = 0.5;
    ASSERT_TRUE(
        routes_.SetServerConfigField("m_Urls", json{{"DEFAULT", "https://skarnhold.invalid/"},
                                                    {"TOLK_SHOP_PRODUCT", "https://tolk-shop.invalid/product/{0}"}}));
    // The changed setting reaches the client some time after the backend has it. The wait asks for
    // a product page with the id x and compares the whole address, so it ends only when the new
    // pattern is in use and its placeholder is filled in.
    ASSERT_TRUE(Until([] {
      const net::ServerDataManager* serverData = net::CurrentServerDataManager();
      return serverData != nullptr &&
             serverData->GetURL(net::ServerDataManager::UrlKey::TOLK_SHOP_PRODUCT, {"x"}).value_or("") ==
                 "https://tolk-shop.invalid/product/x";
    }));
  }
  // Answers whether an item has a slot without failing when there is none, which Tile cannot do:
  // here the absence of a slot is a result to check.
  bool HasSlot(const std::string& id) {
    return std::any_of(View().m_ShopStock.begin(), View().m_ShopStock.end(), [&](const auto& slot) {
      const SlotShopItemHandler* tile = slot.Get();
      return tile != nullptr && tile->m_ShopItem.m_Id.value_or("") == id;
    });
  }
};

TEST_F(TokenShop, OutsideWeb3BuildsATokenOnlyItemHasNoSlotAndNoTokenPurchaseStarts) {
  ASSERT_TRUE(OpenStore());
  EXPECT_FALSE(HasSlot("tolk_only"));
  EXPECT_TRUE(HasSlot("skin_tolk")) << "a game currency beside the token sells";
  ASSERT_TRUE(OpenItem("Slot skin_tolk"));
  EXPECT_FALSE(driver_.Shown(P::kSecondaryContainer));
  driver_.Mark();
  // The second pay button is not shown, so its handler is called directly to see that it refuses
  // by itself. Nothing may open, and no transaction may be left running, since that would block
  // the pay button that does work.
  engine::testing::The(Section()).OnBuySecondary();
  harness_.Step(3);
  EXPECT_TRUE(driver_.PopupsShown().empty());
  EXPECT_TRUE(driver_.Lines("browser").empty());
  EXPECT_FALSE(engine::testing::The(Section()).IsTransactionInProgress());
  EXPECT_TRUE(driver_.Interactable(P::kPrimaryPay)) << "the game currency's button still pays";
}

// The marketplace button of web3 builds ends the row of tab buttons: on
// the screen, clear of every tab button and of the tabs' titles below.
TEST_F(TokenShop, InAWeb3BuildTheMarketplaceButtonEndsTheTabRowClearOfTheTabs) {
  // Made before OpenStore, because the build decides which slots and buttons the store creates. It
  // must stay alive to the end of the test: the session goes back to its usual answer when it is
  // destroyed.
  const AsWeb3Build web3(harness_.GetEngine());
  ASSERT_TRUE(OpenStore());
  // Scrolled to the last tab, so that the titles at the right end of the strip come into view,
  // where the end of the button row lies above them.
  View().ElementalCrystalsTab();
  ASSERT_TRUE(Until([&] { return !View().m_IsAutoScrolling; }));
  const engine::DrawList& list = harness_->Facility<engine::UiScreen>().Record();
  const engine::DrawItem* marketplace = list.First(C::kMarketplace);
  ASSERT_NE(marketplace, nullptr) << "shown in web3 builds";
  const engine::Rect button = marketplace->screen;
  EXPECT_TRUE(button.x >= 0.0f && button.Max().x <= 1920.0f) << button.x << " to " << button.Max().x;
  std::vector<std::string> others = {C::kFeaturedTab, C::kOffersTab, C::kSkinsTab,
                                     C::kChestsTab,   C::kRunesTab,  C::kCrystalsTab};
  for (const char* section : {"FEATURED", "OFFERS", "SKINS", "CHESTS", "RUNESTONES", "ELEMENTAL_CRYSTALS"})
    others.push_back(ShopTabName(section) + "/" + C::kTitle);
  for (const std::string& other : others) {
    SCOPED_TRACE(other);
    const engine::DrawItem* item = list.First(other);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(button.Overlaps(item->screen));
  }
}

TEST_F(TokenShop, InAWeb3BuildTheTokenPaysThroughTheTokenShopOrAsksForTheAccountFirst) {
  const AsWeb3Build web3(harness_.GetEngine());
  ASSERT_TRUE(OpenStore());
  EXPECT_TRUE(HasSlot("tolk_only"));

  struct Case {
    const char* slot;
    bool primary;  // shown, with this text
    std::string primaryText;
  };
  const Case cases[] = {
      {"Slot tolk_only", false, ""},
      {"Slot skin_tolk", true, "<sprite name=currency_soft> 300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    ASSERT_TRUE(OpenItem(c.slot));
    // tolk_only has no price in a game currency, so its first pay button is absent and the token's
    // button stands alone. skin_tolk has both costs and shows both buttons; its 5 tokens' worth
    // reads the same as the other item's.
    EXPECT_EQ(driver_.Shown(P::kPrimaryPay), c.primary);
    if (c.primary) {
      EXPECT_EQ(driver_.Text(P::kPrimaryPay), c.primaryText);
    }
    EXPECT_TRUE(driver_.Shown(P::kSecondaryContainer));
    EXPECT_EQ(driver_.Text(P::kSecondaryPay), "<sprite name=currency_tolk> 10.00") << "5 dollars at 0.5";
    EXPECT_TRUE(driver_.Shown(P::kUsdContainer));
    EXPECT_EQ(driver_.Text(P::kUsdCost), "$ 5.00");
    if (c.primary) driver_.Snapshot("shop_purchase_token");
    if (c.primary) {
      // The draw list: both pay buttons with their prices (a sprite tag
      // draws as its sprite) and the dollar line.
      EXPECT_NE(DumpLine("PurchasePrimaryPay/PurchaseCost").find(" 300\" size=40 sprites=currency_soft"),
                std::string::npos)
          << DumpLine("PurchasePrimaryPay/PurchaseCost");
      EXPECT_NE(DumpLine("PurchaseSecondaryPayButton/PurchaseCost").find(" 10.00\" size=40 sprites=currency_tolk"),
                std::string::npos)
          << DumpLine("PurchaseSecondaryPayButton/PurchaseCost");
      EXPECT_NE(DumpLine("PurchaseUsdPrice/PurchaseUsdCost").find("\"$ 5.00\""), std::string::npos);
    }
    Shell().OnGoBack();
    ASSERT_TRUE(BackInStore());
  }

  // No linked account: the prompt, then the account popup; nothing opens.
  Player().m_TolkId = "";
  ASSERT_TRUE(OpenItem("Slot tolk_only"));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(P::kSecondaryPay));
  ASSERT_FALSE(driver_.PopupsShown().empty());
  EXPECT_NE(driver_.PopupsShown().back().find("CONFIRMATION"), std::string::npos);
  EXPECT_FALSE(engine::testing::The(Section()).IsTransactionInProgress());
  // Confirming the prompt leads to the account popup and not to a payment. The tap is repeated
  // until the prompt accepts it, and the account popup is then awaited in the same way.
  ASSERT_TRUE(Until([&] { return driver_.Tap("Confirm"); }));
  ASSERT_TRUE(Until([&] {
    const std::vector<std::string> shown = driver_.PopupsShown();
    return !shown.empty() && shown.back().find("ACCOUNT") != std::string::npos;
  }));
  EXPECT_TRUE(driver_.Lines("browser").empty());
  EXPECT_TRUE(shop_.Purchases().empty());
  ui::PopupsManager& popups = engine::testing::The(ui::PopupsManager::Find(harness_.GetEngine()));
  // The account popup lies over the purchase section, so it is closed first; Back then applies to
  // the section and the next part starts from the store.
  popups.ClosePopup(ui::PopupKind::ACCOUNT);
  Shell().OnGoBack();
  ASSERT_TRUE(BackInStore());

  // A linked account: the token shop's page of the item, and no request.
  Player().m_TolkId = "tolk-7";
  ASSERT_TRUE(OpenItem("Slot tolk_only"));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(P::kSecondaryPay));
  const std::vector<std::string> pages = driver_.Lines("browser");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("tolk-shop.invalid"), std::string::npos) << pages[0];
  EXPECT_TRUE(driver_.PopupsShown().empty());
  // Payment happens on the page, outside the game, so no purchase request is sent from here. The
  // single browser line also shows that one tap opens one page.
  EXPECT_TRUE(shop_.Purchases().empty());
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::SHOP_ITEM) << "the section stays for the player's return";
}

}  // namespace
}  // namespace menus

namespace menus {
namespace {

// A session whose fetch of the shop list failed when it signed in.
class ShopUnreachable : public ShopScreen {
 protected:
  void SetUp() override {
    // The base SetUp is not called, because it would give the route a list that loads. The failing
    // reply has to be in place before the menus start, as the session asks for the list when it
    // signs in.
    backend_.Always("GET", "shop/items", local_backend::ScriptedReply::HttpStatus(500));
    StartOnMenus();
  }
  std::string FailurePart(const char* part) const { return std::string(C::kLoadFailed) + "/" + part; }
};

// The store says its list could not be loaded instead of showing empty
// tabs, and offers to try again: a retry fetches the list anew, says so
// again while the backend still fails, and builds the tabs once it answers.
TEST_F(ShopUnreachable, TheStoreSaysItsListCouldNotBeLoadedUntilARetryFindsTheBackendAnswering) {
  // Null, and not a list without items: this is how a failed fetch differs from a shop that has
  // nothing to sell, and the two look different in the store.
  ASSERT_EQ(engine::testing::The(net::CurrentServerDataManager()).m_ShopItemsResponse, nullptr);
  // The shop becomes ready and gives input back although it has no list, so the player can press
  // retry or leave.
  ASSERT_TRUE(OpenStore());
  EXPECT_TRUE(driver_.Shown(C::kLoadFailed));
  EXPECT_EQ(driver_.Text(FailurePart(LoadFailureControls::kText)),
            GameUtils::GetTranslation("SHOP/TID_SHOP_LOAD_ERROR"));
  EXPECT_FALSE(driver_.Shown(C::kLoading));
  EXPECT_TRUE(View().m_ShopStock.empty());
  EXPECT_EQ(harness_.GetJournal().Count("menus.shop", "the shop list could not be loaded"), 1u);
  harness_.StepFor(1.0f);
  driver_.Snapshot("shop_list_not_loaded");

  struct Retry {
    const char* name;
    local_backend::ScriptedReply reply;
    bool loads;
  };
  const Retry retries[] = {
      {"a refusal", local_backend::ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR), false},
      {"an answer that is no JSON", local_backend::ScriptedReply::NotJson(), false},
      {"the list", local_backend::ScriptedReply::Success(ShopList()), true},
  };
  for (const Retry& retry : retries) {
    SCOPED_TRACE(retry.name);
    backend_.Always("GET", "shop/items", retry.reply);
    // Counted before the tap, so each round can ask for exactly one new request. Being ready and
    // taking input already hold before the tap; the raised count is what keeps the wait from
    // ending before the retry has begun.
    const std::size_t fetches = backend_.RequestsTo("shop/items").size();
    ASSERT_TRUE(driver_.Tap(FailurePart(LoadFailureControls::kRetry)));
    ASSERT_TRUE(Until([&] {
      return backend_.RequestsTo("shop/items").size() == fetches + 1 && GameUtils::CanProcessInput() &&
             Shop().m_CurrentState == ShopManager::ShopState::READY;
    }));
    // The box and the slots exclude each other: after a failed retry the box is back and the stock
    // still empty, after a good one the box is gone and the stock filled.
    EXPECT_EQ(driver_.Shown(C::kLoadFailed), !retry.loads);
    EXPECT_EQ(View().m_ShopStock.empty(), !retry.loads);
  }
  EXPECT_EQ(SlotNames(ShopSection::FEATURED), std::vector<std::string>{"Slot bundle"});
  EXPECT_EQ(SlotNames(ShopSection::CHESTS),
            (std::vector<std::string>{"Slot chest20", "Slot chest_locked", "Slot chest50"}));
  EXPECT_EQ(SlotNames(ShopSection::ELEMENTAL_CRYSTALS), std::vector<std::string>{"Slot crystals_dear"})
      << "the reloaded list is filtered as the session's";
  // The list was fetched again on its own, and the rest of the session's data must still count as
  // ready afterwards.
  EXPECT_EQ(engine::testing::The(net::CurrentServerDataManager()).m_CurrentState, net::ServerDataState::READY);
}

}  // namespace
}  // namespace menus
