// The purchase section of one shop item: its set-up, the purchase flows and
// the way back to the shop.
#include "menus/shop/popup_purchase_shop_item_handler.h"

#include <algorithm>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/describe/description_text_builder.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/text/text_id.h"
#include "core/text/translation.h"
#include "core/utils/navigation.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/while_alive.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_node.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/shop_shell_links.h"
#include "menus/shop/purchase_manager.h"
#include "menus/shop/shop_definitions.h"
#include "menus/shop/shop_preview.h"
#include "menus/shop/shop_web3.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "platform/web/browser.h"
#include "shell/achievements/achievement_ids.h"
#include "shell/achievements/achievements_manager.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using Type = Raid::ItemType;

}  // namespace

// Each handler is registered under a string name, so a call by name works only while the string
// and the method stay paired. The two buy names meet in OnBuy, with 0 for the primary button and 1
// for the token button.
PopupPurchaseShopItemHandler::PopupPurchaseShopItemHandler(const PopupPurchaseShopItemServices& services)
    : PopupPurchaseHandler(services.m_Purchase), PopupPurchaseShopItemServices(services) {
  RegisterCall("OnBuyPrimary", &PopupPurchaseShopItemHandler::OnBuyPrimary);
  RegisterCall("OnBuySecondary", &PopupPurchaseShopItemHandler::OnBuySecondary);
  RegisterCall("OnBack", &PopupPurchaseShopItemHandler::OnBack);
  RegisterCall("OnHomeButtonClicked", &PopupPurchaseShopItemHandler::OnHomeButtonClicked);
  RegisterCall("OnECButtonClicked", &PopupPurchaseShopItemHandler::OnECButtonClicked);
  RegisterCall("OnRunesButtonClicked", &PopupPurchaseShopItemHandler::OnRunesButtonClicked);
  RegisterCall("OnTolkCurrencyButtonClicked", &PopupPurchaseShopItemHandler::OnTolkCurrencyButtonClicked);
  RegisterCall("OnPreviewButtonPressed", &PopupPurchaseShopItemHandler::OnPreviewButtonPressed);
}

// The short line under the item's name. A definition that isn't found, a rarity without a text and
// the item types not listed here all give an empty tag.
std::string PopupPurchaseShopItemHandler::GetItemTag(const Model::ShopItemInstanceData::ShopItem& line) {
  switch (line.m_ItemType) {
    case Type::ASPECT:
      if (const auto* variant = FindHeroVariant(line.m_ItemId)) {
        return DescriptionTextBuilder::GetSkinRarityText(variant->m_Rarity).value_or("");
      }
      return "";
    case Type::CHEST: {
      const Model::PlayerData* player = GameUtils::GetPlayerData();
      const std::string elo = std::to_string(player != nullptr ? player->m_MaxELO : 0);
      std::string tag;
      // Each '0' in the translated text is a placeholder for the whole rating, not a digit of it:
      // with a rating of 1200, "0+" becomes "1200+". The result is built in a separate string, so
      // zeros inside the inserted rating aren't replaced again.
      for (char c : GameUtils::GetTranslation("MISC/TID_NUMBER_RATING")) {
        if (c == '0') {
          tag += elo;
        } else {
          tag += c;
        }
      }
      return tag;
    }
    case Type::SKILL_COPY:
      if (const auto* skill = FindSkill(line.m_ItemId)) {
        return DescriptionTextBuilder::GetSkillRarityText(skill->m_Rarity).value_or("");
      }
      return "";
    default:
      return "";
  }
}

void PopupPurchaseShopItemHandler::Setup(const ShopItemPurchase& purchase) {
  // The opener's callbacks are stored before SetupShown, because that call already starts the
  // rarity effect for the new item.
  m_Return = purchase.back;
  rarityEffect_ = purchase.rarityEffect;
  onShopShown_ = purchase.onShopShown;
  SetupShown(purchase.sprite, purchase.customImage, purchase.item, purchase.name, purchase.skill);
}

void PopupPurchaseShopItemHandler::SetupShown(const engine::SpritePtr& sprite, const CustomImageDef* customImage,
                                              const Model::ShopItemInstanceData& item, const std::string& itemName,
                                              const SkillDef* skill) {
  // The section keeps its own copy of the item, which later presses, price updates and the preview
  // read. The state of an earlier showing is reset with it; clearing the confirmation handle only
  // forgets that popup, it doesn't close it.
  m_ShopItem = item;
  m_TransactionInProgress = false;
  m_ConfirmationPopup = {};
  kit::SetShown(m_Discount, false);
  const bool tolk = item.HasCost(Raid::CurrencyType::TOLK);
  kit::SetShown(m_ItemUSDCostTextfield, tolk);
  ShowRarityVFX(item);
  // Token-only means that TOLK is the single cost. Costs of {TOLK} count 1 and give true; {HARD,
  // TOLK} count 2 and give false, so the primary button keeps its own look and price.
  SetupPayButtonLooks(tolk, tolk && item.m_Costs.Count() < 2);
  // A missing list counts as zero lines. A tag and a 3D model belong to exactly one line, so an
  // empty item or a bundle of three shows neither.
  const std::size_t lines = item.m_Items != nullptr ? item.m_Items->size() : 0;
  hiddenForPreview_ = false;
  kit::SetShown(m_PreviewButton, HasSkinLine(item));
  if (lines == 1) {
    const Model::ShopItemInstanceData::ShopItem& line = item.m_Items->front();
    std::string tag = GetItemTag(line);
    // For skill copies the rarity text from GetItemTag is replaced by the name of the card's hero,
    // or by nothing when the card or its hero isn't found.
    if (line.m_ItemType == Type::SKILL_COPY) {
      const auto* card = FindSkill(line.m_ItemId);
      const HeroDef* hero = card != nullptr ? card->m_ParentHero.Get() : nullptr;
      tag = hero != nullptr ? GameUtils::GetTranslation(hero->m_NameTID) : std::string();
    }
    kit::SetText(m_Rating, tag);
    ShowItemModel(line, item.m_CustomImageId.has_value() && !item.m_CustomImageId->empty());
  } else {
    kit::SetText(m_Rating, "");
  }
  // GetPriceCurrency fills `price` and returns the currency it chose, so it has to run before
  // SetupPurchase reads both. The currency is also kept for UpdateCurrencies.
  float price = 0.0f;
  const Raid::CurrencyType currency = item.GetPriceCurrency(price, TolkRate());
  m_PurchaseCurrency = currency;
  SetupPurchase(sprite, customImage, itemName, item, price, currency, skill);
  // Which pay parts show depends on the costs and the build. {HARD, TOLK} shows the primary
  // button, plus the secondary container on a web3 build. {TOLK} hides the primary button on
  // either build, and the secondary container shows on web3 only.
  const bool web3 = IsWeb3Build(m_Authentication);
  kit::SetShown(m_SecondaryPayContainer, tolk && web3);
  kit::SetShown(m_USDPriceContianer, tolk);
  kit::SetShown(m_PrimaryPayButton, !(tolk && item.m_Costs.Count() < 2));
  if (tolk && web3) UpdateSecondaryPurchaseCurrency(item.GetCost(Raid::CurrencyType::TOLK), Raid::CurrencyType::TOLK);
}

void PopupPurchaseShopItemHandler::SetupPayButtonLooks(bool tolk, bool tolkOnly) {
  // Base and hovered state get the same sprite, and the state is set back to DEFAULT after both
  // have been replaced. A button that is missing or has no ButtonVisuals is left as it is.
  const auto look = [](const engine::Ref<engine::Button>& button, const engine::SpritePtr& sprite) {
    engine::Button* held = button.Get();
    ui::ButtonVisuals* visuals = held != nullptr ? held->GetObject().Get<ui::ButtonVisuals>() : nullptr;
    if (visuals == nullptr) return;
    visuals->m_BaseSprite = sprite;
    visuals->m_HoveredSprite = sprite;
    visuals->ChangeSelectedState(ui::ButtonVisualState::DEFAULT);
  };
  // A token-only item hides the primary button, so its look is left alone.
  if (!tolkOnly) look(m_PrimaryPayButton, m_DefaultButtonVisual);
  look(m_SecondaryPayButton, tolk ? m_TolkButtonVisual : m_DefaultButtonVisual);
}

void PopupPurchaseShopItemHandler::OnBuyButtonClicked(int buttonIndex) { OnBuy(buttonIndex); }

void PopupPurchaseShopItemHandler::OnBuy(int buttonIndex) {
  // A second press while a purchase is running is dropped here, so it can't send another request.
  if (m_TransactionInProgress) return;
  // Token purchases belong to web3 builds: elsewhere their button never
  // shows, and a press that reaches here anyway starts nothing.
  float listed = 0.0f;
  // The primary button can also stand for a token price, so its currency is resolved before the
  // build test. `listed` only receives the price that GetPriceCurrency writes and isn't read.
  const bool tolk = buttonIndex == 1 || m_ShopItem.GetPriceCurrency(listed, TolkRate()) == Raid::CurrencyType::TOLK;
  if (tolk && !IsWeb3Build(m_Authentication)) return;
  // The button is disabled before any outcome is known. CloseConfirmationPopup, CloseShopItem and
  // the token route below enable it again.
  kit::SetInteractable(m_PrimaryPayButton, false);
  const Model::ShopItemInstanceData copy = m_ShopItem;
  m_TransactionInProgress = true;
  float price = 0.0f;
  // The currency is resolved again at the press with the current rate, not taken over from
  // SetupShown. UpdateCurrencies then follows this choice.
  m_PurchaseCurrency = buttonIndex == 1 ? Raid::CurrencyType::TOLK : copy.GetPriceCurrency(price, TolkRate());
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  ui::PopupsManager* popups = m_Popups;
  // A cost equal to the balance is enough: 100 against 100 goes through, 101 against 100 is short.
  // Without player data the balance counts as 0, so any price above zero is short. Tokens aren't
  // tested here.
  const auto shortOf = [&](Raid::CurrencyType currency, int balance) {
    return m_PurchaseCurrency == currency && copy.GetCost(currency) > static_cast<float>(balance);
  };
  if (shortOf(Raid::CurrencyType::HARD, player != nullptr ? player->m_HardCurrency : 0) ||
      shortOf(Raid::CurrencyType::SOFT, player != nullptr ? player->m_SoftCurrency : 0)) {
    // No request was sent, so the running flag is dropped again. The primary button stays disabled
    // until the confirmation is closed.
    m_TransactionInProgress = false;
    const bool hard = m_PurchaseCurrency == Raid::CurrencyType::HARD;
    ui::PopupConfirmationOptions options;
    options.title = GameUtils::TextId{hard ? "POPUPS/TID_NOT_ENOUGH_CRYSTALS" : "POPUPS/TID_TEXT_CANT_BUY"};
    options.text = GameUtils::TextId{hard ? "MISC/TID_MISSING_EC_VISIT_SHOP" : "POPUPS/TID_GO_VISIT_SHOP"};
    options.confirmText = GameUtils::TextId{"GAMEPLAY/TID_BUTTON_SHOP"};
    options.onConfirm =
        hard ? std::function<void()>(GameUtils::OpenECStore) : std::function<void()>(GameUtils::OpenRuneStore);
    options.cancelText = GameUtils::TextId{"MISC/TID_BUTTON_CANCEL"};
    // Cancelling calls back into this section, so it is bound through WhileAlive. Confirming calls
    // store functions that don't need this object.
    options.onCancel = engine::WhileAlive(*this, &PopupPurchaseShopItemHandler::CloseConfirmationPopup);
    if (popups != nullptr)
      m_ConfirmationPopup = engine::Ref<engine::Object>(popups->ShowPopupConfirmation(std::move(options)));
    return;
  }
  if (m_PurchaseCurrency != Raid::CurrencyType::TOLK) {
    PurchaseManager* purchases = m_Purchases;
    // A missing purchase manager takes the same failure route as an error from the backend.
    if (purchases == nullptr) {
      OnBuyFailed(BackendResponseCode::INTERNAL_ERROR);
      return;
    }
    kit::SetShown(m_ClaimVFX, true);
    // The running flag stays set past this point, which makes CloseShopItem refuse to close while
    // the answer is awaited.
    engine::StartTask(*this, Buy(purchases->Purchase(copy, m_PurchaseCurrency)));
    return;
  }
  // A token purchase continues in the browser and no result is awaited here, so the flag is
  // dropped at once and the section can be closed.
  m_TransactionInProgress = false;
  // The web shop opens only for a player whose IsTolk holds. Anyone else, including a missing
  // player, is asked to set up the account first.
  if (player != nullptr && player->IsTolk()) {
    OpenTolkShopProduct(copy);
    kit::SetInteractable(m_PrimaryPayButton, true);
    return;
  }
  if (popups == nullptr) return;
  ui::PopupConfirmationOptions options;
  options.title = GameUtils::TextId{"POPUPS/TID_FIRST_THINGS_FIRST"};
  options.text = GameUtils::TextId{"POPUPS/TID_NEED_TOLK_ID_PURCHASE"};
  options.confirmText = GameUtils::TextId{"MISC/TID_BUTTON_LETSGO"};
  options.onConfirm = engine::WhileAlive(*this, [](PopupPurchaseShopItemHandler& popup) {
    kit::SetInteractable(popup.m_PrimaryPayButton, true);
    if (ui::PopupsManager* shown = popup.m_Popups) shown->ShowPopup(ui::PopupKind::ACCOUNT);
  });
  popups->ShowPopupConfirmation(std::move(options));
}

// The pending result is taken by value so that it lives in the coroutine's frame; OnBuy, which
// created it, returns while this is still waiting.
engine::Task PopupPurchaseShopItemHandler::Buy(engine::AsyncResult<BackendResponseCode> purchase) {
  const BackendResponseCode code = co_await Bought(std::move(purchase));
  if (code != BackendResponseCode::SUCCESS) {
    OnBuyFailed(code);
    co_return;
  }
  // The opener keeps its tab and lets a bought currency fly when it shows
  // the item bought (m_Return).
  OnBuySuccessful();
}

// Nothing opens when the server data, the browser or the address is missing.
void PopupPurchaseShopItemHandler::OpenTolkShopProduct(const Model::ShopItemInstanceData& item) {
  const net::ServerDataManager* serverData = m_ServerData;
  platform::Browser* browser = ui::kit::Seated(m_Browser);
  if (serverData == nullptr || browser == nullptr) return;
  if (const auto url = serverData->GetURL(net::ServerDataManager::UrlKey::TOLK_SHOP_PRODUCT, {item.m_Id.value_or("")}))
    browser->OpenUrl(*url);
}

// The sound and the achievement come before ShowPurchaseResult, because a success closes the
// section.
void PopupPurchaseShopItemHandler::OnBuySuccessful() {
  GameUtils::PlaySound(SoundId::BUY_ITEM);
  if (m_ShopItem.IsDailyDeal()) {
    if (shell::AchievementsManager* achievements = m_Achievements)
      achievements->EarnAchievement(shell::AchievementId::BUY_SHOP_OFFER);
  }
  ShowPurchaseResult(GameUtils::GetTranslation("POPUPS/TID_TEXT_BOUGHT_SUCCESSFUL"), true);
}

void PopupPurchaseShopItemHandler::OnBuyFailed(BackendResponseCode code) {
  ShowPurchaseResult(GameUtils::GetErrorText(code), false);
}

// Closing goes in steps: with a balance popup open, the first call closes just that popup and
// returns false, and the next one closes the section.
bool PopupPurchaseShopItemHandler::CloseShopItem() {
  if (engine::Object* confirmation = m_ConfirmationPopup.Get(); confirmation != nullptr && confirmation->ActiveSelf()) {
    CloseConfirmationPopup();
    return false;
  }
  // This test comes before anything is released, so a refused close leaves the model, the effects
  // and the opener untouched.
  if (m_TransactionInProgress) return false;
  ReleaseVisuals();
  kit::SetInteractable(m_PrimaryPayButton, true);
  ReturnReleased();
  if (onShopShown_) onShopShown_();
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) {
    if (MainMenuHeaderManager* header = shell->HeaderBar()) {
      kit::SetShown(header->m_HomeBar, true);
      header->SetHeaderButtonSelected(MainMenuHeaderManager::HeaderButton::STORE, true);
    }
  }
  ReleaseCustomImage();
  // The qualified call goes straight to the popup base. A plain ClosePopup would enter this
  // class's override and release everything a second time.
  if (GetObject().ActiveSelf()) ui::PopupHandler::ClosePopup(false, false);
  return true;
}

// The base's part runs whatever CloseShopItem returned.
void PopupPurchaseShopItemHandler::ClosePurchase() {
  CloseShopItem();
  PopupPurchaseHandler::ClosePurchase();
}

// Unlike CloseShopItem, this path doesn't itself select the store in the header or call
// onShopShown_.
bool PopupPurchaseShopItemHandler::ClosePopup(bool byManager, bool runDefault) {
  if (engine::Object* confirmation = m_ConfirmationPopup.Get(); confirmation != nullptr && confirmation->ActiveSelf()) {
    CloseConfirmationPopup();
    return false;
  }
  // Closed from outside (all popups close, or the popups' own back): the
  // item's 3D view goes with it.
  ReleaseVisuals();
  ReleaseCustomImage();
  return PopupPurchaseHandler::ClosePopup(byManager, runDefault);
}

// Both closing paths come through here. The two flags limit the release to models that were asked
// for, and an effects parent without children is left alone.
void PopupPurchaseShopItemHandler::ReleaseVisuals() {
  kit::SetShown(m_ClaimVFX, false);
  if (m_HeroModelShown) ReleaseHeroModel();
  if (m_ItemModelShown) ReleaseItemModels();
  if (const ShopShellLinks* shell = ui::kit::Seated(m_ShopShell)) {
    // Either camera may have framed the item, so both go back to priority 0 from the raised one of
    // the showing.
    for (engine::VirtualCamera* camera : {shell->ShopItemCamera(), shell->ShopChestCamera()}) {
      if (camera != nullptr) camera->priority = 0;
    }
  }
  // The pending load is cancelled before the parent is emptied; otherwise an effect that finished
  // loading later could still be put under it.
  CancelRarityVFX();
  if (engine::Object* effects = m_RarityVFXParent.Get()) {
    // The loop ends on ChildCount, so each effect is detached before it is destroyed. Two children
    // become one, then none, whether or not Destroy removes an object at once.
    while (effects->ChildCount() > 0) {
      engine::Object& effect = effects->Child(effects->ChildCount() - 1);
      effect.SetParent(nullptr);
      GetEngine().Destroy(effect);
    }
  }
}

void PopupPurchaseShopItemHandler::CloseConfirmationPopup() {
  m_TransactionInProgress = false;
  kit::SetInteractable(m_PrimaryPayButton, true);
  engine::Object* confirmation = m_ConfirmationPopup.Get();
  // The handle is cleared before the popup is closed, so code that comes back here during the
  // closing finds no confirmation left to close.
  m_ConfirmationPopup = {};
  if (confirmation != nullptr && confirmation->ActiveSelf()) {
    if (ui::PopupsManager* popups = m_Popups) popups->ClosePopup(confirmation);
  }
}

// Updates the primary button's price in the currency chosen last, by SetupShown or by a press. The
// secondary button isn't touched.
void PopupPurchaseShopItemHandler::UpdateCurrencies() {
  UpdatePurchaseCurrency(m_ShopItem.GetCost(m_PurchaseCurrency), m_PurchaseCurrency, m_PrimaryPayButton,
                         m_PrimaryItemCostTextfield);
}

void PopupPurchaseShopItemHandler::OnHomeButtonClicked() {
  // The popup is closed before the header leaves for the main menu. Without a header, closing it
  // is all that happens.
  if (ui::PopupsManager* popups = m_Popups) popups->CloseLastShownPopup();
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  if (MainMenuHeaderManager* header = shell != nullptr ? shell->HeaderBar() : nullptr) header->ReturnToMainMenu();
}

void PopupPurchaseShopItemHandler::OnECButtonClicked() { GameUtils::OpenECStore(); }
void PopupPurchaseShopItemHandler::OnRunesButtonClicked() { GameUtils::OpenRuneStore(); }
void PopupPurchaseShopItemHandler::OnTolkCurrencyButtonClicked() { GameUtils::OpenTolkIdPortal(); }

void PopupPurchaseShopItemHandler::OnPreviewButtonPressed() {
  // The section hides only when the preview has really started; otherwise it stays on screen as it
  // was.
  if (StartShopPreview(ui::kit::Seated(m_ShopShell), m_ShopItem)) Hide(true);
}

void PopupPurchaseShopItemHandler::Hide(bool hide) {
  // The hidden section is inactive but not closed, and this flag lets others tell the two apart.
  // Hide(false) brings back both the section and the popup background.
  hiddenForPreview_ = hide;
  GetObject().SetActive(!hide);
  if (ui::PopupsManager* popups = m_Popups) popups->SetPopupBackgroundVisibility(!hide, false);
}

void PopupPurchaseShopItemHandler::OnBack() {
  // Closing is left to the menus' own back action, so the button doesn't close the section
  // directly.
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->OnGoBack();
}

}  // namespace menus
