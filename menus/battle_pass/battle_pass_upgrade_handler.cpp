/*
 * Fills the popup from the battle pass data and turns its buy clicks into purchases. Setup writes
 * the labels and prices, then picks the visible offers from the tier stored in the player's state.
 * A buy click checks that tier again and goes through BuyBattlePassTier, which records the wanted
 * tier in the static m_PendingTier before the purchase starts. OnServerPurchaseSuccessful takes no
 * argument and reads that tier back, so the order matters. It then raises the state, closes the
 * popup and runs Setup again on the changed state.
 */
#include "menus/battle_pass/battle_pass_upgrade_handler.h"

#include <optional>

#include "content/defs/custom_image_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/slots/store_currency.h"
#include "core/text/composite_format.h"
#include "core/text/number_text.h"
#include "core/text/translation.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/image.h"
#include "menus/badges/todo_handler.h"
#include "menus/battle_pass/battle_pass_purchase.h"
#include "menus/battle_pass/battle_pass_reward_summary_handler.h"
#include "menus/links/battle_pass_screen_links.h"
#include "menus/links/battle_pass_shell_links.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/player/player_data.h"
#include "model/shop/shop_models.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

// Being static, it is one value for all handlers, so a handler built later can still complete a
// purchase that an earlier one started.
Raid::BattlePassTier BattlePassUpgradeHandler::m_PendingTier = Raid::BattlePassTier::FREE;

namespace {

// Null without a player, or when the player has no current state; the callers test for it.
const Model::QXBattlePassState* CurrentState() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->GetCurrentBattlePassState() : nullptr;
}

// The tier of the player's current state; none without one.
std::optional<Raid::BattlePassTier> PlayerTier() {
  // An empty result compares unequal to every tier, so the tier tests in Setup and in the buy
  // clicks all fail without a state, and need no separate null check.
  const Model::QXBattlePassState* state = CurrentState();
  if (state == nullptr) return std::nullopt;
  return static_cast<Raid::BattlePassTier>(state->m_Tier);
}

const Model::QXBattlePassData* CurrentPass() { return GameUtils::GetBattlePassData(); }

}  // namespace

BattlePassUpgradeHandler::BattlePassUpgradeHandler(const BattlePassUpgradeServices& services)
    : BattlePassUpgradeServices(services) {
  m_PopupType = ui::PopupKind::PURCHASE_BATTLEPASS;
  // The names are matched as strings: the layout hands the same six to its buttons, so renaming
  // one here without the other compiles but leaves the button without its call.
  RegisterCall("Close", &BattlePassUpgradeHandler::Close);
  RegisterCall("OpenSummary", &BattlePassUpgradeHandler::OpenSummary);
  RegisterCall("CloseSummary", &BattlePassUpgradeHandler::CloseSummary);
  RegisterCall("OnBuyPremiumClicked", &BattlePassUpgradeHandler::OnBuyPremiumClicked);
  RegisterCall("OnBuyVipClicked", &BattlePassUpgradeHandler::OnBuyVipClicked);
  RegisterCall("OnBuyUpgradeClicked", &BattlePassUpgradeHandler::OnBuyUpgradeClicked);
}

// Searches the session's shop list from the front, so the first item wins if an id occurs twice.
// The result points into that list and must be used before the list is changed or replaced. A
// missing id, server, response or list gives null, just as an unknown id does.
const Model::ShopItemInstanceData* BattlePassUpgradeHandler::ShopItem(const std::optional<std::string>& id) const {
  const net::ServerDataManager* server = m_ServerData;
  if (!id || server == nullptr || !server->m_ShopItemsResponse || !server->m_ShopItemsResponse->m_ShopItems) {
    return nullptr;
  }
  for (const Model::ShopItemInstanceData& item : *server->m_ShopItemsResponse->m_ShopItems) {
    if (item.m_Id == *id) return &item;
  }
  return nullptr;
}

std::string BattlePassUpgradeHandler::MoneyCost(float cost) const {
  // Zero is tested before the currency is looked up, so a free offer shows no symbol. With the
  // symbol "$", a cost of 5.0 becomes "$ 5.00".
  if (cost == 0.0f) return GameUtils::GetTranslation("MISC/TID_FREE");
  const StoreCurrency* currency = ui::kit::Seated(m_StoreCurrency);
  const std::string symbol = currency != nullptr ? currency->GetStoreCurrencyText() : std::string();
  return symbol + " " + GameUtils::FormatNumber("N2", static_cast<double>(cost));
}

std::string BattlePassUpgradeHandler::SeasonLine() const {
  // Without server data the season number shown is -1.
  return GameUtils::FormatComposite(GameUtils::GetTranslation("POPUPS/TID_SEASON_NUMBER"),
                                    {std::to_string(m_ServerData != nullptr ? m_ServerData->GetCurrentSeason() : -1)});
}

void BattlePassUpgradeHandler::Setup(const Model::QXBattlePassData* pass, bool hidePurchaseButtons) {
  if (hidePurchaseButtons) ShowPanelWithoutButtons();
  const Model::QXBattlePassData* shown = pass != nullptr ? pass : CurrentPass();
  if (shown != nullptr) Setup(*shown);
}

void BattlePassUpgradeHandler::Setup(const Model::QXBattlePassData& pass) {
  ui::kit::SetText(m_UpgradePanelBPTitle, GameUtils::GetTranslation(pass.m_NameTID.value_or("")));
  ui::kit::SetText(m_TextBattlepassDescription, SeasonLine());
  struct Offer {
    // The members are references to the pass's ids and the handler's own label handles, so an
    // Offer must not outlive the loop below.
    const std::optional<std::string>& id;
    const engine::Ref<engine::Label>& price;
  };
  for (const Offer& offer :
       {Offer{pass.m_PremiumShopItemId, m_TextPremiumCost}, Offer{pass.m_VIPShopItemId, m_TextVipCost},
        Offer{pass.m_UpgradeShopItemId, m_TextVipUpgradeCost}}) {
    // An offer missing from the shop list keeps its label.
    if (const Model::ShopItemInstanceData* item = ShopItem(offer.id)) {
      ui::kit::SetText(offer.price, MoneyCost(item->GetCost(Raid::CurrencyType::MONEY)));
    }
  }
  const std::optional<Raid::BattlePassTier> tier = PlayerTier();
  // Both offers to a free player appear together. A premium player gets the upgrade alone, while a
  // VIP or a player without a state matches none of the three tests.
  ui::kit::SetShown(m_ContainerBuyPremium, tier == Raid::BattlePassTier::FREE);
  ui::kit::SetShown(m_ContainerBuyVip, tier == Raid::BattlePassTier::FREE);
  ui::kit::SetShown(m_ContainerBuyVipUpgrade, tier == Raid::BattlePassTier::PREMIUM);
  ui::kit::SetShown(m_ContainerCloseUpgradePanel, false);
  // A pass without a picture id, or with an id that the game data does not know, leaves the
  // background's present sprite in place.
  if (pass.m_CustomImageId) {
    const CustomImageDef* picture = GameUtils::GameData().GetCustomImageById(*pass.m_CustomImageId);
    if (engine::Image* image = m_BackgroundImage.Get(); image != nullptr && picture != nullptr) {
      picture->m_Primary.AssignSprite(*image);
    }
  }
  if (BattlePassRewardSummaryHandler* summary = m_BattlePassRewardSummary.Get()) summary->SetupRewardsSummary(pass);
}

void BattlePassUpgradeHandler::ShowPanelWithoutButtons() {
  ui::kit::SetShown(m_ContainerBuyPremium, false);
  ui::kit::SetShown(m_ContainerBuyVip, false);
  ui::kit::SetShown(m_ContainerBuyVipUpgrade, false);
  ui::kit::SetShown(m_ContainerCloseUpgradePanel, true);
}

void BattlePassUpgradeHandler::ShowRewardsSummary(bool shown) { ui::kit::SetShown(m_BattlePassRewardSummary, shown); }

// The tier is read again at the click, since the containers show what it was at the last Setup. If
// it has changed since, or there is no state, no purchase starts; the to-do badge is refreshed in
// either case.
void BattlePassUpgradeHandler::OnBuyPremiumClicked() {
  const Model::QXBattlePassData* pass = CurrentPass();
  if (PlayerTier() == Raid::BattlePassTier::FREE && pass != nullptr) {
    BuyBattlePassTier(Raid::BattlePassTier::PREMIUM, pass->m_PremiumShopItemId.value_or(""));
  }
  ToDoHandler::Refresh(ToDoType::BATTLEPASS);
}

void BattlePassUpgradeHandler::OnBuyVipClicked() {
  const Model::QXBattlePassData* pass = CurrentPass();
  if (PlayerTier() == Raid::BattlePassTier::FREE && pass != nullptr) {
    BuyBattlePassTier(Raid::BattlePassTier::VIP, pass->m_VIPShopItemId.value_or(""));
  }
  ToDoHandler::Refresh(ToDoType::BATTLEPASS);
}

void BattlePassUpgradeHandler::OnBuyUpgradeClicked() {
  const Model::QXBattlePassData* pass = CurrentPass();
  // The upgrade leads to the same VIP tier as the direct VIP offer, but under its own shop item
  // and from premium alone.
  if (PlayerTier() == Raid::BattlePassTier::PREMIUM && pass != nullptr) {
    BuyBattlePassTier(Raid::BattlePassTier::VIP, pass->m_UpgradeShopItemId.value_or(""));
  }
  ToDoHandler::Refresh(ToDoType::BATTLEPASS);
}

void BattlePassUpgradeHandler::BuyBattlePassTier(Raid::BattlePassTier tier, const std::string& shopItemId) {
  // Set before the purchase starts, because the completion reads it whenever it comes, and the
  // purchase notification runs the same completion.
  m_PendingTier = tier;
  GetEngine().GetJournal().Info("menus.battlepass", "buy " + shopItemId);
  // Returns without waiting for the purchase; the state changes in the callback.
  BuyBattlePassOffer(GetEngine(), ui::kit::Seated(m_Purchases), m_Popups, shopItemId,
                     engine::WhileAlive(*this, &BattlePassUpgradeHandler::OnServerPurchaseSuccessful));
}

void BattlePassUpgradeHandler::OnServerPurchaseSuccessful() {
  GetEngine().GetJournal().Info("menus.battlepass", "Battlepass purchase completed");
  // The bought tier is raised to, never lowered: the grant may have given
  // a higher one already, and a second completion changes nothing.
  Model::PlayerData* player = GameUtils::GetPlayerData();
  Model::QXBattlePassState* state = player != nullptr ? player->GetCurrentBattlePassState() : nullptr;
  const Model::QXBattlePassData* pass = CurrentPass();
  // Must come before Setup, which chooses the offers from the state's tier. With PREMIUM pending
  // and VIP already held, the tier stays VIP.
  if (state != nullptr && pass != nullptr) pass->UpgradeTier(static_cast<int32_t>(m_PendingTier), *state);
  if (m_Popups != nullptr) m_Popups->ClosePopup(ui::PopupKind::PURCHASE_BATTLEPASS);
  if (pass != nullptr) Setup(*pass);
  // The shell and its screen may be absent, for instance when the completion comes after the menus
  // are gone; the tier is raised all the same.
  BattlePassShellLinks* shell = ui::kit::Seated(m_Shell);
  if (BattlePassScreenLinks* screen = shell != nullptr ? shell->BattlePassScreenSeat().Get() : nullptr) {
    screen->UpdateSlotsStatus();
  }
  GameUtils::PlaySound(SoundId::CLAIM_ITEM);
}

bool BattlePassUpgradeHandler::ClosePopup(bool byManager, bool runDefault) {
  // While the summary is active the base class is not called, so the popup stays open. The next
  // call finds the summary inactive and closes the popup itself.
  if (BattlePassRewardSummaryHandler* summary = m_BattlePassRewardSummary.Get();
      summary != nullptr && summary->GetObject().ActiveSelf()) {
    summary->GetObject().SetActive(false);
    return false;
  }
  return PopupHandler::ClosePopup(byManager, runDefault);
}

}  // namespace menus
