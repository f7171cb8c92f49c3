// The purchase popups' shared part: the prices and pay buttons, the
// contents text and the end of a purchase.
#include "menus/shop/popup_purchase_handler.h"

#include "content/defs/chest_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/describe/description_colors.h"
#include "content/describe/description_text_builder.h"
#include "content/game_utils/loot_texts.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/text/number_text.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/shell/menus_manager.h"
#include "menus/shop/shop_definitions.h"
#include "menus/shop/shop_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/root/persistent_managers.h"
#include "shell/services/web3_manager.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using Type = Raid::ItemType;

std::string ColorTag(Raid::RarityType rarity) {
  const RarityDef* def = GameUtils::GameData().GetRarityById(rarity);
  const engine::Color color = def != nullptr ? def->m_UICosmeticsData.m_TextsColor : engine::Color::White();
  return "<color=#" + DescriptionColors::HexOf(engine::Color32::From(color)) + ">";
}

std::string N0(double value) { return GameUtils::FormatNumber("N0", value); }
std::string N2(double value) { return GameUtils::FormatNumber("N2", value); }

ui::ButtonVisuals* VisualsOf(const engine::Ref<engine::Button>& button) {
  engine::Button* held = button.Get();
  return held != nullptr ? held->GetObject().Get<ui::ButtonVisuals>() : nullptr;
}

}  // namespace

std::string PopupPurchaseHandler::Red(const std::string& text) { return "<color=#FF0000>" + text + "</color>"; }

double PopupPurchaseHandler::TolkRate() {
  const shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  const shell::Web3Manager* web3 = root != nullptr ? root->m_Web3Manager.Get() : nullptr;
  return web3 != nullptr ? web3->m_TolkToUSDConversion : 0.0;
}

void PopupPurchaseHandler::SetupPurchase(const engine::SpritePtr& sprite, const std::string& name,
                                         const Model::ShopItemInstanceData& item, float price,
                                         Raid::CurrencyType currency, const SkillDef* skill) {
  m_ItemName = name;
  kit::SetText(m_ItemNameTxt, name);
  m_SkillDef = skill;
  kit::SetShown(m_PrimaryPayButton, true);
  kit::SetShown(m_LabelItemBought, false);
  // A single currency, skin or chest line shows its model; the others their
  // picture.
  const std::size_t lines = item.m_Items != nullptr ? item.m_Items->size() : 0;
  const Type first = lines > 0 ? item.m_Items->front().m_ItemType : Type::UNDEFINED;
  const bool modelShown = lines == 1 && (first == Type::ASPECT || first == Type::HARD_CURRENCY ||
                                         first == Type::SOFT_CURRENCY || first == Type::CHEST);
  kit::SetShown(m_ProductImage, !modelShown || skill != nullptr);
  if (engine::Image* image = m_ProductImage.Get(); image != nullptr && sprite != nullptr) image->SetSprite(sprite);
  UpdatePurchaseCurrency(price, currency, m_PrimaryPayButton, m_PrimaryItemCostTextfield);
  UpdatePayButtonState(price, currency, m_PrimaryPayButton);
  SetupContentsText(item.m_Items != nullptr ? *item.m_Items : std::vector<Model::ShopItemInstanceData::ShopItem>{});
}

void PopupPurchaseHandler::UpdatePurchaseCurrency(float price, Raid::CurrencyType currency,
                                                  const engine::Ref<engine::Button>& button,
                                                  const engine::Ref<engine::Label>& priceText) {
  UpdatePayButtonState(price, currency, button);
  if (price == 0.0f) {
    kit::SetText(priceText, GameUtils::GetTranslation("MISC/TID_FREE"));
    return;
  }
  switch (currency) {
    case Raid::CurrencyType::SOFT:
      kit::SetText(priceText, "<sprite name=currency_soft> " + N0(price));
      break;
    case Raid::CurrencyType::HARD:
      kit::SetText(priceText, "<sprite name=currency_hard> " + N0(price));
      break;
    case Raid::CurrencyType::TOLK: {
      const double rate = TolkRate();
      if (rate > 0.0) {
        kit::SetShown(m_ItemUSDCostTextfield, true);
        kit::SetText(priceText, "<sprite name=currency_tolk> " + N2(static_cast<double>(price) / rate));
        kit::SetText(m_ItemUSDCostTextfield, "$ " + N2(price));
      } else {
        kit::SetShown(m_ItemUSDCostTextfield, false);
        kit::SetText(priceText, GameUtils::GetTranslation("WEB3/TID_TOLK_PRICE_ERROR"));
      }
      break;
    }
    default:
      break;
  }
}

void PopupPurchaseHandler::UpdateSecondaryPurchaseCurrency(float price, Raid::CurrencyType currency) {
  UpdatePurchaseCurrency(price, currency, m_SecondaryPayButton, m_SecondaryItemCostTextfield);
}

void PopupPurchaseHandler::UpdatePayButtonState(float price, Raid::CurrencyType currency,
                                                const engine::Ref<engine::Button>& button) {
  ui::ButtonVisuals* visuals = VisualsOf(button);
  if (visuals != nullptr) visuals->ForceNonInteractableVisuals(false);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const float soft = player != nullptr ? static_cast<float>(player->m_SoftCurrency) : 0.0f;
  const float hard = player != nullptr ? static_cast<float>(player->m_HardCurrency) : 0.0f;
  switch (currency) {
    case Raid::CurrencyType::SOFT:
      if (visuals != nullptr) visuals->ForceNonInteractableVisuals(soft < price);
      if (soft < price) kit::SetInteractable(button, true);
      break;
    case Raid::CurrencyType::HARD:
      if (visuals != nullptr) visuals->ForceNonInteractableVisuals(hard < price);
      if (price > hard) {
        if (const engine::Label* cost = m_PrimaryItemCostTextfield.Get()) {
          if (cost->Text().rfind("<color=#FF0000>", 0) != 0)
            kit::SetText(m_PrimaryItemCostTextfield, Red(cost->Text()));
        }
      }
      kit::SetInteractable(button, true);
      break;
    case Raid::CurrencyType::TOLK:
      kit::SetInteractable(button, true);
      break;
    case Raid::CurrencyType::UNDEFINED:
    case Raid::CurrencyType::ARENA_TICKET:
    case Raid::CurrencyType::HERO_FRAGMENT:
      kit::SetInteractable(button, false);
      break;
    default:
      break;
  }
}

void PopupPurchaseHandler::SetupContentsText(const std::vector<Model::ShopItemInstanceData::ShopItem>& items) {
  std::string text;
  const std::string common = ColorTag(Raid::RarityType::COMMON);
  for (const Model::ShopItemInstanceData::ShopItem& line : items) {
    switch (line.m_ItemType) {
      case Type::ASPECT:
        if (const auto* variant = FindHeroVariant(line.m_ItemId)) {
          const HeroDef* hero = variant->m_ParentHero.Get();
          text += ColorTag(variant->m_Rarity) + "<sprite name=skin_rarity> " + N0(line.m_ItemAmount) + "  " +
                  DescriptionTextBuilder::GetSkinRarityText(variant->m_Rarity).value_or("") + "</color> " +
                  GameUtils::GetTranslation(variant->m_NameTID) + " " +
                  (hero != nullptr ? GameUtils::GetTranslation(hero->m_NameTID) : std::string());
        }
        break;
      case Type::HARD_CURRENCY:
        text += common + "<sprite name=currency_hard> " + N0(line.m_ItemAmount) + " </color> " +
                GameUtils::GetTranslation("MISC/TID_ELEMENTAL_CRYSTALS");
        break;
      case Type::SOFT_CURRENCY:
        text += common + "<sprite name=currency_soft> " + N0(line.m_ItemAmount) + " </color> " +
                GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_RUNE_STONES");
        break;
      case Type::HERO_FRAGMENTS:
        text += common + "<sprite name=currency_vanity> " + N0(line.m_ItemAmount) + " </color> " +
                GameUtils::GetTranslation("HERO/TID_HERO_ORBS");
        break;
      case Type::SKILL_COPY:
        if (const auto* skill = FindSkill(line.m_ItemId)) {
          text += ColorTag(skill->m_Rarity) + "<sprite name=fragment_icon> " + N0(line.m_ItemAmount) + "x </color> " +
                  DescriptionTextBuilder::GetSkillRarityText(skill->m_Rarity).value_or("");
        }
        break;
      case Type::CHEST:
        if (const auto* chest = FindChest(line.m_ItemId)) {
          const bool header = items.size() > 1;
          if (header) {
            text += common + "<sprite name=chest> " + GameUtils::GetTranslation(chest->m_NameTID) + "</color>:\n";
          }
          text += GameUtils::GetChestLootText(*chest, header);
        }
        break;
      default:
        break;
    }
    text += "\n\n";
  }
  kit::SetText(m_TextAmountToBuy, text);
}

void PopupPurchaseHandler::ShowPurchaseResult(const std::string& text, bool success) {
  m_TransactionInProgress = false;
  const std::string shown = text.find("TID") != std::string::npos ? GameUtils::GetTranslation(text) : text;
  if (success) {
    OnPurchaseSuccessfulOK();
    return;
  }
  ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine());
  if (popups == nullptr) return;
  ui::PopupConfirmationOptions options;
  options.title = "POPUPS/TID_TEXT_ERROR";
  options.text = shown;
  options.confirmText = "POPUPS/TID_BUTTON_ACCEPT";
  const engine::Ref<PopupPurchaseHandler> self(this);
  options.onConfirm = [self] {
    if (PopupPurchaseHandler* popup = self.Get()) popup->OnPurchaseFailedOK();
  };
  popups->ShowPopupConfirmation(std::move(options));
}

void PopupPurchaseHandler::OnPurchaseSuccessfulOK() {
  if (ShopManager* shop = ShopManager::Current()) shop->OnItemBought();
  if (m_SkillDef == nullptr) {
    ClosePurchase();
    return;
  }
  // A skill card stays shown; its pay button gives way to the bought label.
  engine::StartTask(*this, DisableButton());
}

engine::Task PopupPurchaseHandler::DisableButton() {
  co_await engine::Seconds(kBoughtLabelDelaySeconds);
  kit::SetInteractable(m_PrimaryPayButton, true);
  kit::SetShown(m_PrimaryPayButton, false);
  kit::SetShown(m_LabelItemBought, true);
}

void PopupPurchaseHandler::OnPurchaseFailedOK() {
  m_TransactionInProgress = false;
  kit::SetInteractable(m_PrimaryPayButton, true);
  ClosePurchase();
  if (ShopManager* shop = ShopManager::Current()) shop->OnItemBoughtFailed();
}

void PopupPurchaseHandler::ClosePurchase() {
  if (m_TransactionInProgress) return;
  kit::SetInteractable(m_PrimaryPayButton, true);
  if (ShopManager* shop = ShopManager::Current()) {
    shop->OnItemBoughtFailed();
    shop->m_CurrentItem = {};
  }
  if (MenusManager* shell = MenusManager::Current()) shell->SetStoreSection(ShopTab::FEATURED);
}

bool PopupPurchaseHandler::ClosePopup(bool byManager, bool runDefault) {
  if (m_TransactionInProgress) return false;
  kit::SetInteractable(m_PrimaryPayButton, true);
  if (ShopManager* shop = ShopManager::Current()) {
    shop->OnItemBoughtFailed();
    shop->m_CurrentItem = {};
  }
  return ui::PopupHandler::ClosePopup(byManager, runDefault);
}

}  // namespace menus
