// The hero details' skins over the local backend: the skins to get by
// source (shop offers, the progression road, the marketplace), the web
// wallet's switch, the copies count, the mint button and its request, and a
// copy tile's number.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/session_defaults.h"
#include "content/defs/hero_variant_def.h"
#include "content/game_utils/league_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "core/utils/price_text.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/hero_details/carousel_cosmetic_card_handler.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/hero_details/skin_carousel.h"
#include "menus/hero_details/skin_copy_slot.h"
#include "menus/hero_details/skin_selector_slot.h"
#include "menus/testing/hero_details_fixture.h"
#include "model/player/player_data.h"
#include "model/server/server_config_data.h"
#include "model/shop/shop_models.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"

namespace menus {
namespace {
using engine::testing::The;
using local_backend::ScriptedReply;
using Item = Model::ShopItemInstanceData::ShopItem;

constexpr const char* kMintRequest = "http: POST /api/inventory/heroes/";

class CharacterDetailsSkins : public menus_testing::HeroDetailsFixture {
 protected:
  // The sample battle pass gives hero_0007's gilded skin too; these tests
  // are about its other sources, so the pass served here gives no skin.
  CharacterDetailsSkins() {
    nlohmann::json pass = local_backend::SampleBattlePass();
    for (nlohmann::json& rail : pass["m_Rails"]) {
      for (nlohmann::json& slot : rail["m_RailItems"]) {
        if (slot["m_Reward"].is_object() && slot["m_Reward"]["m_Type"] == 1) slot["m_Reward"] = nullptr;
      }
    }
    backend_.Always("GET", "battlepass/current", local_backend::ScriptedReply::Success(pass));
  }

  // The cost of each shown skin tile of a row, "-" when it is hidden.
  static std::vector<std::string> Costs(const engine::Ref<engine::Object>& row) {
    return ReadRow(row, [](const SkinSelectorSlot& slot) {
      const engine::Label& cost = The(slot.m_TextCost);
      return cost.GetObject().ActiveSelf() ? cost.Text() : std::string("-");
    });
  }
  static Model::ShopItemInstanceData Offer(const std::string& id, const std::string& currency, float price, Item item) {
    Model::ShopItemInstanceData offer;
    offer.m_Id = id;
    offer.m_Costs.Add(currency, price);
    offer.m_Items = std::make_shared<std::vector<Item>>(std::vector<Item>{std::move(item)});
    return offer;
  }
  static Item Aspect(const std::string& variant) { return Item{variant, 1, Raid::ItemType::ASPECT}; }
  static Item Chest(const std::string& chest) { return Item{chest, 1, Raid::ItemType::CHEST}; }
  net::ServerDataManager& Server() { return The(net::CurrentServerDataManager(), "the server data"); }
  void SetShop(std::vector<Model::ShopItemInstanceData> offers) {
    Server().m_ShopItemsResponse = std::make_shared<Model::GetShopItemsResponse>();
    Server().m_ShopItemsResponse->m_ShopItems = std::move(offers);
  }
  Model::PlayerData& Player() { return The(GameUtils::GetPlayerData()); }
  void Leave() {
    Shell().OnGoBack();
    ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection != SECTIONS::CHARACTER_DETAILS; }));
  }
  std::size_t MintRequests() const { return Count("http", kMintRequest); }
  // The player of the fixture, its classic copy of hero_0001 owned twice and
  // a plain (not collectible) gilded copy that can be minted.
  static nlohmann::json WithMintableCopy() {
    nlohmann::json player = WithHeroes();
    player["m_TolkId"] = "tolk-7";
    player["m_Heroes"] = {Copy("b-classic", "hero_0001_variant_01", 3), Copy("b-classic-2", "hero_0001_variant_01", 1),
                          Copy("b-gilded", "hero_0001_variant_02", 2), Copy("s-classic", "hero_0002_variant_01", 2)};
    return player;
  }
  // The gilded copy on display, as a press on its tile shows it.
  void ShowGilded(PopupCharacterDetailsHandler& details) {
    for (const engine::Ref<SkinSelectorSlot>& ref : details.m_SkinSelectorSlots) {
      SkinSelectorSlot* tile = ref.Get();
      if (tile != nullptr && tile->m_HeroId && tile->m_HeroId->m_Id == "b-gilded") tile->Activate();
    }
    harness_.Step(2);
    ASSERT_EQ(details.m_CurrentHero.value_or(Model::HeroId()).m_Id, "b-gilded");
  }
};

TEST_F(CharacterDetailsSkins, ASkinToGetHasOneTileFromTheFirstSourceNamingIt) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  const std::string money = GameUtils::GetCurrencySpriteTag(Raid::CurrencyType::MONEY);
  const std::string hard = GameUtils::GetCurrencySpriteTag(Raid::CurrencyType::HARD);
  const std::string trophy = "<sprite name=trophy_icon> ";
  struct Case {
    const char* name;
    std::vector<Model::ShopItemInstanceData> offers;
    bool webWallet;
    std::vector<std::string> locked;
  };
  // hero_0007's gilded skin is also the custom loot of chest_0004.
  const Case cases[] = {
      {"a chest offer in money, then the skin itself in hard currency",
       {Offer("chest", "MONEY", 4.5f, Chest("chest_0004")),
        Offer("skin", "HARD", 120.0f, Aspect("hero_0007_variant_02"))},
       true,
       {money + " 4.50"}},
      {"the skin in hard currency first, with no decimals",
       {Offer("skin", "HARD", 120.0f, Aspect("hero_0007_variant_02")),
        Offer("chest", "MONEY", 4.5f, Chest("chest_0004"))},
       true,
       {hard + " 120"}},
      {"a bought one-time offer is skipped",
       {[] {
         Model::ShopItemInstanceData bought = Offer("skin", "HARD", 120.0f, Aspect("hero_0007_variant_02"));
         bought.m_AlreadyBought = true;
         bought.m_OneTime = true;
         return bought;
       }()},
       false,
       {}},
      {"no offer: the marketplace, with no cost", {}, true, {"-"}},
      {"no offer and the web wallet hidden: nothing", {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetShop(c.offers);
    PopupCharacterDetailsHandler& details = Open("hero_0007");
    details.m_ShowWebWallet = c.webWallet;
    details.SetupSkinSlots();
    harness_.Step();
    if (&c == &cases[0]) driver_.Snapshot("hero_details_not_owned");
    EXPECT_EQ(Costs(details.m_LockedContainerSkinSlots), c.locked);
    // The hero is not owned: its default skin at the hero's unlock ELO,
    // and no collectible copy, so the collectibles' row leads to the
    // marketplace when the wallet shows.
    EXPECT_EQ(Costs(details.m_UnlockedContainerSkinSlots), (std::vector<std::string>{trophy + "300"}));
    EXPECT_EQ(Costs(details.m_OwnedContainerSkinSlots),
              c.webWallet ? std::vector<std::string>{"MarketplaceTile(Clone)"} : std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(Leave());
  }
}

TEST_F(CharacterDetailsSkins, TheLastArenasSkinsWaitForTheGoldLeague) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  SetShop({});
  Model::ProgressionRoadReward reward;
  reward.m_ELO = 2000;
  reward.m_ItemType = Raid::ItemType::ASPECT;
  reward.m_Id = "hero_0007_variant_02";
  Server().m_SeasonalRewards = {reward};
  const int gold = GameUtils::GetGoldLeagueElo();
  ASSERT_GT(gold, 0);
  struct Case {
    const char* name;
    int maxTrophies;
    int lastReward;
    std::vector<std::string> locked;
  };
  const Case cases[] = {
      {"one trophy short of the gold league", gold - 1, 0, {}},
      {"in the gold league", gold, 0, {"<sprite name=trophy_icon> 2000"}},
      {"the reward already claimed", gold, 2000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().m_StatsSeason.m_PVPMaxTrophies = c.maxTrophies;
    Player().m_LastProgressionReward = c.lastReward;
    PopupCharacterDetailsHandler& details = Open("hero_0007");
    details.m_ShowWebWallet = false;
    details.SetupSkinSlots();
    EXPECT_EQ(Costs(details.m_LockedContainerSkinSlots), c.locked);
    ASSERT_NO_FATAL_FAILURE(Leave());
  }
}

TEST_F(CharacterDetailsSkins, CopiesCountAndTheMarketplaceTileFollowTheOwnedCopies) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithMintableCopy()));
  SetShop({});
  PopupCharacterDetailsHandler& details = Open("hero_0001");
  // No collectible copy: the collectibles' row leads to the marketplace.
  const engine::Object& owned = The(details.m_OwnedContainerSkinSlots.Get());
  ASSERT_EQ(owned.ChildCount(), 1u);
  EXPECT_EQ(owned.Child(0).Get<SkinSelectorSlot>(), nullptr);
  std::vector<std::string> copies;
  for (const engine::Ref<SkinSelectorSlot>& ref : details.m_SkinSelectorSlots) {
    const SkinSelectorSlot& tile = The(ref.Get());
    const engine::Label& amount = The(tile.m_CopiesOwnedAmount);
    copies.push_back(tile.m_HeroId.value_or(Model::HeroId()).m_Id.value_or("-") + " " +
                     (amount.GetObject().ActiveSelf() ? amount.Text() : "-"));
  }
  // Higher level first; each tile of the variant owned twice counts both.
  EXPECT_EQ(copies, (std::vector<std::string>{"b-classic x2", "b-gilded -", "b-classic-2 x2"}));
  driver_.Snapshot("hero_details_copies");

  details.m_ShowWebWallet = false;
  details.SetupSkinSlots();
  harness_.Step();
  EXPECT_EQ(owned.ChildCount(), 0u);
}

TEST_F(CharacterDetailsSkins, TheMintButtonPostsOnceThenOpensThePendingMintsPage) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithMintableCopy()));
  auto config = std::make_shared<Model::ServerConfigData>(The(Server().GetServerConfigData()));
  config->m_Urls.emplace();
  config->m_Urls->Add("TOLK_MINT", "https://mint.example/{0}");
  Server().m_ServerConfigData = config;
  PopupCharacterDetailsHandler& details = Open("hero_0001");
  // The default skin cannot be minted.
  EXPECT_FALSE(driver_.Shown(CharacterDetailsControls::kMint));
  ASSERT_NO_FATAL_FAILURE(ShowGilded(details));
  ASSERT_TRUE(driver_.Shown(CharacterDetailsControls::kMint));
  EXPECT_EQ(driver_.Text(CharacterDetailsControls::kMintText), GameUtils::GetTranslation("WEB3/TID_MINT"));

  // A refused mint restores the button and records nothing.
  backend_.Once("POST", "inventory/heroes/b-gilded/mint", ScriptedReply::Code(BackendResponseCode::BAD_REQUEST));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(CharacterDetailsControls::kMint));
  ASSERT_TRUE(Until([&] { return Popups().IsPopupShown(ui::PopupKind::CONFIRMATION); }));
  EXPECT_EQ(MintRequests(), 1u);
  EXPECT_TRUE(driver_.Shown(CharacterDetailsControls::kMintText));
  EXPECT_TRUE(driver_.Interactable(CharacterDetailsControls::kMint));
  std::optional<std::string> pending;
  EXPECT_FALSE(Player().m_PendingMints.TryGetMint(Raid::CollectibleKind::HEROES, "b-gilded", pending));
  Popups().ClosePopup(ui::PopupKind::CONFIRMATION);
  harness_.Step(2);

  // An accepted one is pending from then on.
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(CharacterDetailsControls::kMint));
  ASSERT_TRUE(Until([&] {
    return driver_.Text(CharacterDetailsControls::kMintText) == GameUtils::GetTranslation("WEB3/TID_PENDING");
  }));
  EXPECT_EQ(MintRequests(), 1u);
  ASSERT_TRUE(Player().m_PendingMints.TryGetMint(Raid::CollectibleKind::HEROES, "b-gilded", pending));
  EXPECT_EQ(pending.value_or(""), "mint-b-gilded");
  EXPECT_TRUE(driver_.Interactable(CharacterDetailsControls::kMint));
  // The mint page: this build has no browser wallet, so it tells where.
  EXPECT_EQ(Count("ui.popups", GameUtils::GetTranslation("WEB3/TID_VISIT_MARKET_TO_MINT")), 1u);
  Popups().ClosePopup(ui::PopupKind::CONFIRMATION);
  harness_.Step(2);

  // A pending mint's press opens its page and sends nothing.
  details.SetupMintButton();
  EXPECT_EQ(driver_.Text(CharacterDetailsControls::kMintText), GameUtils::GetTranslation("WEB3/TID_PENDING"));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(CharacterDetailsControls::kMint));
  harness_.Step(3);
  EXPECT_EQ(MintRequests(), 0u);
  EXPECT_EQ(Count("ui.popups", GameUtils::GetTranslation("WEB3/TID_VISIT_MARKET_TO_MINT")), 1u)
      << "this build has no browser wallet: it tells where to mint";
  Popups().ClosePopup(ui::PopupKind::CONFIRMATION);
  harness_.Step(2);

  // Without the web wallet there is no mint button.
  details.m_ShowWebWallet = false;
  details.SetupMintButton();
  EXPECT_FALSE(driver_.Shown(CharacterDetailsControls::kMint));
}

TEST_F(CharacterDetailsSkins, ACopyTileNamesItsSkinAndCollectibleNumberAndOnlyAUsableOneIsPicked) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  PopupCharacterDetailsHandler& details = Open("hero_0001");
  const HeroVariantDef& gilded = GameUtils::GameData().GetHeroVariantById("hero_0001_variant_02");
  engine::Object& row = The(details.m_OwnedContainerSkinSlots.Get());
  const auto makeTile = [&](const char* name) -> SkinCopySlot& {
    engine::Object& tile = harness_->CreateObject(name, &row);
    // As the details lay out their tiles: with their tiles' services.
    auto& slot = tile.Add<SkinCopySlot>(details.m_Tiles);
    slot.m_TextName = engine::Ref<engine::Label>(&harness_->CreateObject("Name", &tile).Add<engine::Label>());
    slot.m_SelectedFrame = engine::Ref<engine::Object>(&harness_->CreateObject("Selected", &tile));
    details.m_SkinCopySlots.emplace_back(&slot);
    return slot;
  };
  Raid::SkinInstanceData numbered = The(Player().GetHeroInstance(details.m_CurrentHero));
  Raid::CollectibleData collectible;
  collectible.m_Id = "17";
  numbered.m_Collectible = std::make_shared<const Raid::CollectibleData>(collectible);
  Raid::SkinInstanceData plain = numbered;
  plain.m_Collectible.reset();
  SkinCopySlot& first = makeTile("Numbered");
  SkinCopySlot& second = makeTile("Plain");
  first.Setup(&gilded, numbered, false, true, true);
  EXPECT_EQ(details.m_CurrentSkinInstance.value_or(Model::HeroId()).m_Id, numbered.m_Id);
  // Any tile set up unselected clears the details' current copy.
  second.Setup(&gilded, plain, false, false, true);
  EXPECT_FALSE(details.m_CurrentSkinInstance.has_value());
  const std::string name = GameUtils::GetTranslation(gilded.m_NameTID);
  EXPECT_EQ(The(first.m_TextName).Text(), name + " #17");
  EXPECT_EQ(The(second.m_TextName).Text(), name + " #");
  // Asked to select an unusable copy, the set-up does not.
  EXPECT_TRUE(first.Selected());
  EXPECT_FALSE(second.Selected());

  engine::PointerEvent click;
  second.OnPointerClick(click);
  EXPECT_FALSE(second.Selected()) << "a copy that cannot be picked ignores presses";
  EXPECT_TRUE(first.Selected());
  first.OnPointerClick(click);
  EXPECT_EQ(details.m_CurrentSkinInstance.value_or(Model::HeroId()).m_Id, numbered.m_Id);
  details.UnselectSkinCopies();
  EXPECT_FALSE(first.Selected());
  EXPECT_FALSE(details.m_CurrentSkinInstance.has_value());
  details.m_SkinCopySlots.clear();
}

}  // namespace
}  // namespace menus

namespace menus {
namespace {

// The strip of skin cards under the rows follows the tiles: a card each,
// named as its tile, the worn copy's reading "current", the one after it
// the next.
TEST_F(CharacterDetailsSkins, TheSkinCardsFollowTheTilesWithTheWornCopyCurrent) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithMintableCopy()));
  SetShop({});
  PopupCharacterDetailsHandler& details = Open("hero_0001");
  harness_.Step(2);
  driver_.Snapshot("hero_details_skin_cards");
  const SkinCarousel& carousel = The(details.m_SkinCarousel.Get());
  ASSERT_EQ(carousel.m_Cards.size(), details.m_SkinSelectorSlots.size());
  std::size_t worn = carousel.m_Cards.size();
  for (std::size_t i = 0; i < carousel.m_Cards.size(); ++i) {
    const CarouselCosmeticCardHandler& card = The(carousel.m_Cards[i].Get());
    const SkinSelectorSlot& tile = The(details.m_SkinSelectorSlots[i].Get());
    EXPECT_EQ(The(card.m_TextTier).Text(), The(tile.m_SkinName).Text());
    EXPECT_EQ(card.m_IsCurrent, tile.m_HeroId.has_value() && details.m_SelectedSkin.has_value() &&
                                    tile.m_HeroId->m_Id == details.m_SelectedSkin->m_Id);
    EXPECT_EQ(The(card.m_TextCurrent).GetObject().ActiveSelf(), card.m_IsCurrent);
    if (card.m_IsCurrent) worn = i;
  }
  ASSERT_LT(worn, carousel.m_Cards.size()) << "the worn copy has a card";
  if (worn + 1 < carousel.m_Cards.size()) {
    EXPECT_TRUE(The(carousel.m_Cards[worn + 1].Get()).m_IsNextTier);
  }
  EXPECT_FALSE(The(carousel.m_Cards[0].Get()).m_IsNextTier);
}

}  // namespace
}  // namespace menus
