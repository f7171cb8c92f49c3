// The purchase popups' shared part: the prices and pay buttons, the
// contents text and the end of a purchase.
#include "menus/shop/popup_purchase_handler.h"

#include "content/convert/sim_data_converter.h"
#include "content/defs/chest_def.h"
#include "content/defs/custom_image_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/describe/description_colors.h"
#include "content/describe/description_text_builder.h"
#include "content/game_utils/loot_texts.h"
#include "content/lookup/game_data_lookup.h"
#include "core/base/sprite_asset_handler.h"
#include "core/log/game_log.h"
#include "core/text/number_text.h"
#include "core/text/text_id.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/shop_shell_links.h"
#include "menus/shop/shop_definitions.h"
#include "model/player/player_data.h"
#include "model/player/skill_data.h"
#include "net/session/session_access.h"
#include "shell/services/web3_manager.h"
#include "sim/combat/skill.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using Type = Raid::ItemType;

// Returns just the opening tag, so the caller must add "</color>" where the coloured part ends. A
// rarity without a definition falls back to white.
std::string ColorTag(Raid::RarityType rarity) {
  const RarityDef* def = GameUtils::GameData().GetRarityById(rarity);
  const engine::Color color = def != nullptr ? def->m_UICosmeticsData.m_TextsColor : engine::Color::White();
  return "<color=#" + DescriptionColors::HexOf(engine::Color32::From(color)) + ">";
}

std::string N0(double value) { return GameUtils::FormatNumber("N0", value); }
std::string N2(double value) { return GameUtils::FormatNumber("N2", value); }

// Gives UNDEFINED for a missing or empty item list, so callers can compare the type without
// checking the list first.
Type FirstLineType(const Model::ShopItemInstanceData& item) {
  return item.m_Items != nullptr && !item.m_Items->empty() ? item.m_Items->front().m_ItemType : Type::UNDEFINED;
}

// Tries the player's skill instance first, then the level stored in the player's skill data, and
// last the level a newly made instance starts with.
int OwnedLevel(Model::PlayerData& player, const SkillDef& skill) {
  if (const std::optional<SkillInstance> owned = player.GetSkillInstance(skill.m_Id)) return owned->m_Level;
  const Model::SkillData* held = player.m_SkillData.Find(skill.m_Id);
  if (held != nullptr && held->m_Base != nullptr) return held->m_Base->m_Level;
  return SkillInstance(skill).m_Level;
}

// The last level whose next step asks for copies; above it a card is at
// its top level and its copies are extras.
constexpr int kLastLevelWithCopiesStep = 9;

// Null when the button is gone or its object carries no ButtonVisuals, so callers must check
// before using it.
ui::ButtonVisuals* VisualsOf(const engine::Ref<engine::Button>& button) {
  engine::Button* held = button.Get();
  return held != nullptr ? held->GetObject().Get<ui::ButtonVisuals>() : nullptr;
}

// The line kinds the contents text has words for.
bool Describes(Raid::ItemType type) {
  switch (type) {
    case Raid::ItemType::ASPECT:
    case Raid::ItemType::HARD_CURRENCY:
    case Raid::ItemType::SOFT_CURRENCY:
    case Raid::ItemType::HERO_FRAGMENTS:
    case Raid::ItemType::SKILL_COPY:
      return true;
    default:
      return false;
  }
}

}  // namespace

// UpdatePayButtonState recognises a price that is already red by this exact opening tag, so the
// two have to change together.
std::string PopupPurchaseHandler::Red(const std::string& text) { return "<color=#FF0000>" + text + "</color>"; }

// The rate is dollars per token, and 0 stands for "no rate", which UpdatePurchaseCurrency turns
// into an error text instead of dividing by it.
double PopupPurchaseHandler::TolkRate() const {
  const shell::Web3Manager* web3 = m_Web3;
  return web3 != nullptr ? web3->m_TolkToUSDConversion : 0.0;
}

void PopupPurchaseHandler::ReturnBought() const {
  if (m_Return.onBought) m_Return.onBought();
}

void PopupPurchaseHandler::ReturnReleased() const {
  if (m_Return.onReleased) m_Return.onReleased();
}

// Fills the popup for one item, and may run again on the same popup for the next one. The order
// matters for the price: the currency text is written first, then the button state is worked out
// from it.
void PopupPurchaseHandler::SetupPurchase(const engine::SpritePtr& sprite, const CustomImageDef* customImage,
                                         const std::string& name, const Model::ShopItemInstanceData& item, float price,
                                         Raid::CurrencyType currency, const SkillDef* skill) {
  m_ItemName = name;
  kit::SetText(m_ItemNameTxt, name);
  m_SkillDef = skill;
  // Undoes what DisableButton left behind after an earlier skill purchase: the pay button hidden
  // and the bought label shown.
  kit::SetShown(m_PrimaryPayButton, true);
  kit::SetShown(m_LabelItemBought, false);
  // A chest without its own picture is framed by the chest camera, every
  // other item by the item camera.
  if (const ShopShellLinks* shell = ui::kit::Seated(m_ShopShell)) {
    const bool chest = FirstLineType(item) == Type::CHEST && customImage == nullptr;
    if (engine::VirtualCamera* camera = chest ? shell->ShopChestCamera() : shell->ShopItemCamera())
      camera->priority = kShownCameraPriority;
  }
  SetupPicture(sprite, customImage, item, skill);
  UpdatePurchaseCurrency(price, currency, m_PrimaryPayButton, m_PrimaryItemCostTextfield);
  // UpdatePurchaseCurrency has already set the button state, but before it wrote the price. This
  // second call lets a hard currency price the player cannot afford turn red on the new text.
  UpdatePayButtonState(price, currency, m_PrimaryPayButton);
  SetupContentsText(item.m_Items != nullptr ? *item.m_Items : std::vector<Model::ShopItemInstanceData::ShopItem>{});
}

// Decides between the skill card, the item's 3D model and a flat picture. A skill wins over
// everything; a single skin or currency line leaves the picture to the model; a single chest
// depends on whether it is an offer; bundles and other lines use the picture.
void PopupPurchaseHandler::SetupPicture(const engine::SpritePtr& sprite, const CustomImageDef* customImage,
                                        const Model::ShopItemInstanceData& item, const SkillDef* skill) {
  // Comes before every early return, so the previous item's custom picture is released even when
  // the new item shows none.
  ReleaseCustomImage();
  engine::Image* image = m_ProductImage.Get();
  const auto assignCustom = [&] {
    if (image == nullptr || customImage == nullptr) return;
    // A pointer into the definition is kept, together with the image it was assigned to, so that
    // ReleaseCustomImage can later take the sprite off that same image. The definition must live
    // until then.
    m_CustomImageHandler = &customImage->m_Secondary;
    m_CustomImageHandler->AssignSprite(*image);
    m_CustomImageTarget = image;
  };
  const std::size_t lines = item.m_Items != nullptr ? item.m_Items->size() : 0;
  const Type first = FirstLineType(item);
  const bool offer = item.m_Type == Model::ShopItemInstanceData::ShopItemType::OFFERS;
  if (skill != nullptr) {
    kit::SetShown(m_ProductImage, false);
    kit::SetShown(m_ContainerSkill, true);
    SetupSkillPreview(*skill);
    return;
  }
  kit::SetShown(m_ContainerSkill, false);
  // The line count is part of the test: a bundle of a skin and some currency has two lines, so it
  // goes on to the picture below.
  if (lines == 1 && (first == Type::ASPECT || first == Type::HARD_CURRENCY || first == Type::SOFT_CURRENCY)) {
    // The item's 3D model shows it.
    kit::SetShown(m_ProductImage, false);
    return;
  }
  if (lines == 1 && first == Type::CHEST) {
    // A chest offer shows its own picture; other chests their model.
    kit::SetShown(m_ProductImage, offer && customImage != nullptr);
    if (customImage != nullptr) {
      if (offer) assignCustom();
    } else if (offer && image != nullptr && sprite != nullptr) {
      image->SetSprite(sprite);
    }
    return;
  }
  kit::SetShown(m_ProductImage, true);
  // An offer keeps the picture its image already has.
  if (offer) return;
  if (customImage != nullptr) {
    assignCustom();
  } else if (image != nullptr && sprite != nullptr) {
    image->SetSprite(sprite);
  }
}

// Does nothing to the image when no custom picture is assigned, and clears both fields afterwards,
// so a repeated call removes nothing twice.
void PopupPurchaseHandler::ReleaseCustomImage() {
  engine::Image* target = m_CustomImageTarget.Get();
  if (target != nullptr && m_CustomImageHandler != nullptr) m_CustomImageHandler->RemoveImage(*target);
  m_CustomImageTarget = {};
  m_CustomImageHandler = nullptr;
}

// Shows the card at the player's level with its copies, or as a new card without a progress bar
// when there is no player or the skill is not owned. OnPurchaseSuccessfulOK runs it again to show
// the new copy count.
void PopupPurchaseHandler::SetupSkillPreview(const SkillDef& skill) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  Raid::SkillPtr card;
  if (player == nullptr || !player->HasSkill(skill.m_Id)) {
    kit::SetShown(m_ContainerProgressBar, false);
    card = SkillInstance(skill).ToSimSkill();
  } else {
    kit::SetShown(m_ContainerProgressBar, true);
    // The card at the player's level, without its rune; a card whose hero
    // is not selected reads the level off the player's record.
    card = SimDataConverter::CreateSkillAtLevel(skill, OwnedLevel(*player, skill));
    // Extra levels are taken off because the copies needed depend on the card's own level: a card
    // at 7 with 2 extra levels asks for the step from 5.
    const int level = card != nullptr ? card->m_Level - card->m_ExtraLevels : 0;
    const int copies = player->GetSkillCopies(skill.m_Id);
    // The value -1 marks a card with no further step, either past the last level with copies or
    // without level progression.
    const int needed =
        level <= kLastLevelWithCopiesStep && skill.m_HasLevelProgression ? skill.GetCopiesForLevel(level) : -1;
    engine::Image* fill = m_ImageProgressBar.Get();
    if (needed != -1) {
      const bool reached = copies >= needed;
      kit::SetText(m_TextProgressBar, std::to_string(copies) + "/" + std::to_string(needed));
      if (fill != nullptr) {
        // With 3 copies of 4 needed the bar reads "3/4" and fills to 0.75. A step that needs 0
        // copies shows a full bar, which also avoids dividing by zero.
        fill->SetFillAmount(needed > 0 ? static_cast<float>(copies) / static_cast<float>(needed) : 1.0f);
        fill->SetColor(reached ? kCopiesReachedColor : kCopiesShortColor);
      }
      kit::SetShown(m_FXProgressBar, reached);
    } else {
      kit::SetText(m_TextProgressBar, N0(copies) + " " + GameUtils::GetTranslation("POPUPS/TID_EXTRA_COPIES"));
      if (fill != nullptr) {
        fill->SetFillAmount(1.0f);
        fill->SetColor(kCopiesShortColor);
      }
      kit::SetShown(m_FXProgressBar, false);
    }
  }
  // The progress bar is already up to date at this point; without a card face or a simulated card,
  // just the card's picture and numbers are left as they were.
  fight::SkillVisualsHandler* face = m_ContainerSkill.Get();
  if (face == nullptr || card == nullptr) return;
  const HeroDef* hero = skill.m_ParentHero.Get();
  // The card's numbers are worked out for its hero at the player's level, or level 1 without a
  // player. A skill with no parent hero uses default stats.
  const Raid::CharacterStats caster =
      hero != nullptr ? hero->GetStatsAtLevel(player != nullptr ? player->m_Level : 1) : Raid::CharacterStats();
  face->SetupVisuals(*card, false, false, false);
  face->SetupGameplay(card, caster, Raid::CharacterStats(), -1);
}

void PopupPurchaseHandler::UpdatePurchaseCurrency(float price, Raid::CurrencyType currency,
                                                  const engine::Ref<engine::Button>& button,
                                                  const engine::Ref<engine::Label>& priceText) {
  UpdatePayButtonState(price, currency, button);
  // A price of zero reads as free in any currency. The button state has been set just above, and a
  // zero price never exceeds the balance.
  if (price == 0.0f) {
    kit::SetText(priceText, GameUtils::GetTranslation("MISC/TID_FREE"));
    return;
  }
  switch (currency) {
    case Raid::CurrencyType::SOFT:
      kit::SetText(priceText, "<sprite name=currency_soft> " + N0(static_cast<double>(price)));
      break;
    case Raid::CurrencyType::HARD:
      kit::SetText(priceText, "<sprite name=currency_hard> " + N0(static_cast<double>(price)));
      break;
    case Raid::CurrencyType::TOLK: {
      const double rate = TolkRate();
      // The price is in dollars and the token amount is derived from it: a price of 5 at a rate of
      // 0.05 shows 100 tokens, with $ 5 beside it.
      if (rate > 0.0) {
        kit::SetShown(m_ItemUSDCostTextfield, true);
        kit::SetText(priceText, "<sprite name=currency_tolk> " + N2(static_cast<double>(price) / rate));
        kit::SetText(m_ItemUSDCostTextfield, "$ " + N2(static_cast<double>(price)));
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

// Compares the price with the player's balance, where a missing player counts as having nothing. A
// soft or hard price above the balance makes the button look disabled yet leaves it interactable,
// so a press still reaches it.
void PopupPurchaseHandler::UpdatePayButtonState(float price, Raid::CurrencyType currency,
                                                const engine::Ref<engine::Button>& button) {
  ui::ButtonVisuals* visuals = VisualsOf(button);
  // Cleared first because the token and unsupported currencies below never set it, and a dimmed
  // look from an earlier price would otherwise remain.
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
          // This method can run several times on the same text, so one that already starts with
          // the red tag is not wrapped again.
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
      // These currencies have no payment through this button, so it takes no presses.
      kit::SetInteractable(button, false);
      break;
    default:
      break;
  }
}

// Builds one text from all lines and writes it once at the end. The label's enabled state is set
// along the way, so the last line that is not a chest decides it: a skin followed by a chest
// leaves it on, and chests alone leave it unchanged.
void PopupPurchaseHandler::SetupContentsText(const std::vector<Model::ShopItemInstanceData::ShopItem>& items) {
  std::string text;
  const std::string common = ColorTag(Raid::RarityType::COMMON);
  engine::Label* contents = m_TextAmountToBuy.Get();
  for (const Model::ShopItemInstanceData::ShopItem& line : items) {
    // A line the text describes shows it, one it cannot hides it; a chest
    // keeps what the line before it chose.
    if (contents != nullptr && line.m_ItemType != Type::CHEST) contents->SetEnabled(Describes(line.m_ItemType));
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
          // A chest's name is written just when it shares the text with other lines; the loot text
          // is told about it through the same flag.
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

// Ends a transaction with the result of the purchase. On success the text is not shown; on failure
// it goes into an error popup, and OnPurchaseFailedOK runs when the player confirms.
void PopupPurchaseHandler::ShowPurchaseResult(const std::string& text, bool success) {
  // Cleared before anything else because ClosePurchase and ClosePopup refuse to act while it is
  // set.
  m_TransactionInProgress = false;
  // Text containing "TID" is taken as a translation key; anything else is shown as it came.
  const std::string shown = text.find("TID") != std::string::npos ? GameUtils::GetTranslation(text) : text;
  if (success) {
    OnPurchaseSuccessfulOK();
    return;
  }
  ui::PopupsManager* popups = m_Popups;
  if (popups == nullptr) return;
  ui::PopupConfirmationOptions options;
  options.title = GameUtils::TextId{"POPUPS/TID_TEXT_ERROR"};
  options.text = shown;
  options.confirmText = GameUtils::TextId{"POPUPS/TID_BUTTON_ACCEPT"};
  // The confirmation outlives this call, so its callback is bound to this handler's lifetime
  // rather than to a bare pointer.
  options.onConfirm = engine::WhileAlive(*this, &PopupPurchaseHandler::OnPurchaseFailedOK);
  popups->ShowPopupConfirmation(std::move(options));
}

// Reports the purchase first, then either closes, for an item without a skill card, or stays open
// with the card refreshed.
void PopupPurchaseHandler::OnPurchaseSuccessfulOK() {
  ReturnBought();
  if (m_SkillDef == nullptr) {
    ClosePurchase();
    return;
  }
  // A skill card stays shown with its new copies; its pay button gives way
  // to the bought label.
  SetupSkillPreview(*m_SkillDef);
  engine::StartTask(*this, DisableButton());
}

engine::Task PopupPurchaseHandler::DisableButton() {
  co_await engine::Seconds(kBoughtLabelDelaySeconds);
  // The button is left interactable before it is hidden, so it is ready to use when SetupPurchase
  // shows it again.
  kit::SetInteractable(m_PrimaryPayButton, true);
  kit::SetShown(m_PrimaryPayButton, false);
  kit::SetShown(m_LabelItemBought, true);
}

void PopupPurchaseHandler::OnPurchaseFailedOK() {
  m_TransactionInProgress = false;
  kit::SetInteractable(m_PrimaryPayButton, true);
  ClosePurchase();
  ReturnReleased();
}

// Returns the player to the store's featured tab and releases the caller. It does nothing during a
// transaction, so the result handlers clear the flag before calling it.
void PopupPurchaseHandler::ClosePurchase() {
  if (m_TransactionInProgress) return;
  kit::SetInteractable(m_PrimaryPayButton, true);
  ReturnReleased();
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->SetStoreSection(ShopTab::FEATURED);
}

bool PopupPurchaseHandler::ClosePopup(bool byManager, bool runDefault) {
  // Answering false keeps the popup open, so neither the player nor the popups manager can close
  // it while a payment is pending.
  if (m_TransactionInProgress) return false;
  kit::SetInteractable(m_PrimaryPayButton, true);
  ReturnReleased();
  return ui::PopupHandler::ClosePopup(byManager, runDefault);
}

}  // namespace menus
