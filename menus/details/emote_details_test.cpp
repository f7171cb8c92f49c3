// The emote details popup: what an owned, a collectible and an unknown
// emote show, and, on the loaded menus, a shop emote bought over the local
// test backend, or refused.
#include <memory>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/defs/emote_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "menus/details/emote_details_layout.h"
#include "menus/details/popup_emote_details_handler.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/testing/popup_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {

using engine::testing::The;
using local_backend::ScriptedReply;
using EmotePopup = EmoteDetailsControls;

// A common shop emote sold for 500 soft currency.
constexpr const char* kShopEmote = "emote_0002";
// Holds the emote id spelled out, so it has to change together with kShopEmote.
constexpr const char* kPurchaseRoute = "inventory/emotes/emote_0002/purchase";

// The popup on its own (the popup fixture: no start-up, log-in or menus),
// and on the loaded menus for a purchase, whose outcome the menus' banner
// tells.
template <class Fixture>
class EmoteDetailsOn : public Fixture {
 protected:
  // The branch is chosen at compile time from the fixture's base. The popup fixture needs the
  // layout registered before its own SetUp runs, while the menus fixture starts the loaded menus
  // and registers nothing here. Members are reached through this-> because they belong to a base
  // that depends on the template parameter.
  void SetUp() override {
    if constexpr (std::is_base_of_v<menus_testing::PopupFixture, Fixture>) {
      // The engine's seats, empty without the menus.
      PopupEmoteDetailsServices services;
      services.m_Shell = &MenusShellSlot(this->harness_.GetEngine());
      services.m_Heroes = &HeroShellSlot(this->harness_.GetEngine());
      this->AddPopup(ui::PopupKind::EMOTE_DETAILS,
                     [services](engine::Object& root) { BuildEmoteDetailsLayout(root, services); });
      Fixture::SetUp();
    } else {
      this->StartOnMenus();
    }
  }
  Model::PlayerData& Player() { return The(GameUtils::GetPlayerData()); }
  static const EmoteDef& Emote(const std::string& id) { return GameUtils::GameData().GetEmoteById(id); }
  // A null owned opens the emote as one the player holds no copy of. The steps after Show let the
  // popup come up before a test reads its controls.
  void Open(const Raid::EmoteInstanceData* owned, const std::string& id = kShopEmote) {
    this->Popups().template Show<ui::EmoteDetailsSetup>(ui::PopupKind::EMOTE_DETAILS, owned, &Emote(id));
    this->harness_.Step(2);
  }
  // Counts matching lines, not matches: a line that contains part twice still adds one.
  std::size_t Count(const std::string& channel, const std::string& part) const {
    std::size_t n = 0;
    for (const std::string& line : this->driver_.Lines(channel)) n += line.find(part) != std::string::npos ? 1u : 0u;
    return n;
  }
  // A number of 0 gives a plain copy with no collectible data; 7 gives number 7 of a supply of
  // 500, which the popup writes as "#7/500".
  static Raid::EmoteInstanceData Owned(const std::string& id, std::int64_t number = 0) {
    Raid::EmoteInstanceData emote;
    emote.m_DefId = id;
    if (number > 0) {
      auto collectible = std::make_shared<Raid::CollectibleData>();
      collectible->m_Id = "nft-e";
      collectible->m_Number = number;
      collectible->m_Supply = 500;
      emote.m_Collectible = collectible;
    }
    return emote;
  }
};

using EmoteDetails = EmoteDetailsOn<menus_testing::PopupFixture>;
using EmoteDetailsOnTheMenus = EmoteDetailsOn<menus_testing::MenusShellFixture>;

TEST_F(EmoteDetails, ACollectibleCopyShowsItsNumberAndAnUnknownEmoteNone) {
  // A named local, because Open takes its address and the popup is shown from it.
  const Raid::EmoteInstanceData collectible = Owned("emote_0004", 7);
  Open(&collectible, "emote_0004");
  ASSERT_TRUE(Popups().IsPopupShown(ui::PopupKind::EMOTE_DETAILS));
  EXPECT_TRUE(driver_.Shown(EmotePopup::kBadge));
  EXPECT_EQ(driver_.Text(EmotePopup::kBadgeNumber), "#7");
  EXPECT_EQ(driver_.Text(EmotePopup::kSupply), "#7/500");
  EXPECT_EQ(driver_.Text(EmotePopup::kSource), GameUtils::GetTranslation("EMOTE/TID_AVAILABLE_MARKETPLACE"));
  EXPECT_FALSE(driver_.Shown(EmotePopup::kBuy));
  driver_.Snapshot("emote_details_collectible");
  Popups().ClosePopup(ui::PopupKind::EMOTE_DETAILS);
  harness_.Step(2);
  // The same emote again without a copy: badge and supply line must vanish, which shows that they
  // come from the owned copy and not from the emote's definition.
  Open(nullptr, "emote_0004");
  EXPECT_FALSE(driver_.Shown(EmotePopup::kBadge));
  EXPECT_FALSE(driver_.Shown(EmotePopup::kSupply));
}

// The cases sit on the edge of the price of 500: exactly 500 is enough and 499 is not. The third
// has ample currency, so only ownership can disable the button. In all three the button stays
// visible with its price, and only its pressable state differs.
TEST_F(EmoteDetails, AShopEmoteIsOfferedOnlyToAPlayerWhoCanPayAndLacksIt) {
  struct Case {
    const char* name;
    int soft;
    bool owned;
    bool pressable;
  };
  const Case cases[] = {
      {"payable, not owned", 500, false, true},
      {"one short", 499, false, false},
      {"owned already", 5000, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().m_SoftCurrency = c.soft;
    // The player carries over between iterations, so the emotes are emptied to keep one case from
    // leaking into the next.
    Player().m_Emotes = Model::Emotes();
    if (c.owned) Player().m_Emotes.AddEmote(Owned(kShopEmote));
    // Opened only after currency and emotes are set, so the popup starts from this case's state.
    Open(nullptr);
    EXPECT_TRUE(driver_.Shown(EmotePopup::kBuy));
    EXPECT_EQ(driver_.Text(EmotePopup::kBuy), "500 <sprite name=currency_soft>");
    EXPECT_EQ(driver_.Interactable(EmotePopup::kBuy), c.pressable);
    EXPECT_FALSE(driver_.Shown(EmotePopup::kSource));
    Popups().ClosePopup(ui::PopupKind::EMOTE_DETAILS);
    harness_.Step(2);
  }
}

// Only the currency changes between the cases, yet the amount follows it: 500 in soft, 50 in hard.
// For the other two currencies the button is still shown, with an empty text.
TEST_F(EmoteDetails, TheShopPriceNamesSoftOrHardCurrencyAndAnyOtherLeavesItEmpty) {
  struct Case {
    Raid::CurrencyType currency;
    std::string price;
  };
  const Case cases[] = {
      {Raid::CurrencyType::SOFT, "500 <sprite name=currency_soft>"},
      {Raid::CurrencyType::HARD, "50 <sprite name=currency_hard>"},
      {Raid::CurrencyType::HERO_FRAGMENT, ""},
      {Raid::CurrencyType::ARENA_TICKET, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.currency));
    // A copy, so the changed currency never reaches the shared game data. It lives until the end
    // of the iteration, after the popup shown from it has been closed.
    EmoteDef emote = Emote(kShopEmote);
    emote.m_ValidCurrency = c.currency;
    Popups().Show<ui::EmoteDetailsSetup>(ui::PopupKind::EMOTE_DETAILS, nullptr, &emote);
    harness_.Step(2);
    EXPECT_TRUE(driver_.Shown(EmotePopup::kBuy));
    EXPECT_EQ(driver_.Text(EmotePopup::kBuy), c.price);
    Popups().ClosePopup(ui::PopupKind::EMOTE_DETAILS);
    harness_.Step(2);
  }
}

TEST_F(EmoteDetailsOnTheMenus, ABoughtEmoteCostsItsRaritysPriceAndSaysSo) {
  Player().m_SoftCurrency = 1250;
  Open(nullptr);
  // The reply is scripted before the tap, since the tap is what sends the request.
  backend_.Once("PUT", kPurchaseRoute, ScriptedReply::Success({{"m_DefId", kShopEmote}}));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(EmotePopup::kBuy));
  // The purchase finishes only once the reply has been handled, so the test waits for the emote to
  // arrive before it checks currency, banner and button.
  ASSERT_TRUE(Until([&] { return Player().m_Emotes.HasEmote(kShopEmote); }));
  EXPECT_EQ(Player().m_SoftCurrency, 1250 - 500);
  EXPECT_EQ(Count("ui.banner", "show " + GameUtils::GetTranslation("POPUPS/TID_TEXT_BOUGHT_SUCCESSFUL")), 1u);
  EXPECT_EQ(Count("ui.banner", "duration=2.5"), 1u);
  // Exactly one request may go out for one tap; a second would make the count 2.
  EXPECT_EQ(Count("http", "PUT /api/inventory/emotes/emote_0002/purchase status=200 code=0"), 1u);
  // The popup is still open here: owning the emote disables the button without a reopening,
  // although the remaining 750 would pay for another.
  EXPECT_FALSE(driver_.Interactable(EmotePopup::kBuy));
}

// With 1250 against a price of 500 the button is pressable, so the refusal comes from the scripted
// backend code and not from the popup's own check.
TEST_F(EmoteDetailsOnTheMenus, AFailedPurchaseShowsItsCodesTextAndOffersTheButtonAgain) {
  Player().m_SoftCurrency = 1250;
  Open(nullptr);
  backend_.Once("PUT", kPurchaseRoute, ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(EmotePopup::kBuy));
  // A refusal changes neither currency nor emotes, so the banner is the event to wait for.
  ASSERT_TRUE(Until([&] { return !driver_.Lines("ui.banner").empty(); }));
  EXPECT_EQ(Count("ui.banner", GameUtils::GetErrorText(BackendResponseCode::NOT_ENOUGH_CURRENCY)), 1u);
  EXPECT_TRUE(driver_.Interactable(EmotePopup::kBuy));
  // The full 1250 and the missing emote together show that a refused purchase neither charges nor
  // grants anything.
  EXPECT_EQ(Player().m_SoftCurrency, 1250);
  EXPECT_FALSE(Player().m_Emotes.HasEmote(kShopEmote));
}

}  // namespace
}  // namespace menus
