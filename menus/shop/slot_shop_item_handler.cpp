// One shop tile: what it shows of its item, its click and its purchase.
#include "menus/shop/slot_shop_item_handler.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "content/defs/chest_def.h"
#include "content/defs/custom_image_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/describe/description_text_builder.h"
#include "content/lookup/game_data_lookup.h"
#include "core/base/sprite_asset_handler.h"
#include "core/log/game_log.h"
#include "core/text/number_text.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/price_text.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_sprites.h"
#include "menus/badges/todo_handler.h"
#include "menus/battle_pass/battle_pass_upgrade_handler.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/shop_shell_links.h"
#include "menus/shop/purchase_manager.h"
#include "menus/shop/purchase_section.h"
#include "menus/shop/shop_catalogue.h"
#include "menus/shop/shop_definitions.h"
#include "menus/shop/shop_manager.h"
#include "menus/shop/shop_preview.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using Type = Raid::ItemType;

constexpr float kMessageSeconds = 1.0f;

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

void ShowMessage(MenusShellLinks* shell, const std::string& textId) {
  if (shell != nullptr) shell->ShowRefusal(textId, kMessageSeconds);
}

// Does nothing outside the menus scene. OnBought and Refresh use it because they can run as the
// result of a purchase rather than of a click on this tile.
void RefreshShopBadge() {
  if (GameUtils::IsMenusSceneLoaded()) ToDoHandler::Refresh(ToDoType::SHOP);
}

}  // namespace

// The strings are the names these two methods are called by. They don't follow a rename of the C++
// method, so the callers' text and these strings must change together.
SlotShopItemHandler::SlotShopItemHandler(const SlotShopItemServices& services) : SlotShopItemServices(services) {
  RegisterCall("OpenShopItem", &SlotShopItemHandler::OpenShopItem);
  RegisterCall("OnPreviewButtonPressed", &SlotShopItemHandler::OnPreviewButtonPressed);
}

void SlotShopItemHandler::OnStart() {
  if (const engine::Image* frame = m_Frame.Get()) m_BaseFrameColor = frame->GetColor();
}

// OpenShopItem clears this flag before the purchase section opens; enabling the tile again makes
// it clickable once more.
void SlotShopItemHandler::OnEnabled() { m_EnableButton = true; }

// A missing or empty list gives UNDEFINED, so a caller that gets a real kind such as ASPECT may
// read m_Items->front() without a further check.
Raid::ItemType SlotShopItemHandler::FirstLineType() const {
  return m_ShopItem.m_Items != nullptr && !m_ShopItem.m_Items->empty() ? m_ShopItem.m_Items->front().m_ItemType
                                                                       : Type::UNDEFINED;
}

// Fills the tile in a fixed order: the item is stored first because the helpers read m_ShopItem
// rather than the parameter, then the state flags, then the pictures and texts that depend on
// them. m_TolkToUsd and m_Web3Purchases must be set before this call, since the frame and the
// price are worked out from them here.
void SlotShopItemHandler::SetShopItem(const Model::ShopItemInstanceData& item, ShopItemSize size, bool isFeatured) {
  m_ShopItem = item;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Without player data the rating counts as 0, so an item with a positive m_MinElo is locked.
  // With m_MinElo 300, a best rating of 299 locks the tile and 300 opens it.
  const int maxElo = player != nullptr ? player->m_MaxELO : 0;
  m_IsLocked = maxElo < item.m_MinElo;
  // Needs a player to say so: without player data a daily deal isn't treated as gone.
  const bool dailyGone = item.IsDailyDeal() && player != nullptr &&
                         !player->CanBuyDailyOfferSlot(item.m_CreationTime, item.m_DailyDealSlot);
  // True only when the item can't be bought again. An owned item that is neither one-time nor a
  // gone daily deal leaves this false, so its frame still reacts to the pointer although a click
  // is refused.
  m_IsBought = (item.m_AlreadyBought && item.m_OneTime) || dailyGone;
  // A gone daily deal counts as bought too; an item the player owns but may
  // buy again keeps its flag, so the tile says "owned" and refuses.
  m_ShopItem.m_AlreadyBought = item.m_AlreadyBought || m_IsBought;
  // One line with a visual chest is a bundle too. The name and rarity code tests for more than one
  // line instead, so such an item is a bundle for its picture and visited flag but is named like a
  // single item.
  m_IsBundle = (item.m_Items != nullptr && item.m_Items->size() >= 2) ||
               (item.m_VisualChest.has_value() && !item.m_VisualChest->empty());
  m_IsFeatured = isFeatured;
  // Must come before the frame colour is read below; otherwise the pointer leaving a token-only
  // tile would bring back the colour from before m_TolkFrameColor was applied.
  SetFrameAndBanner();
  // The frame the pointer's leave goes back to, also for a tile whose tab
  // has not started yet.
  if (const engine::Image* frame = m_Frame.Get()) m_BaseFrameColor = frame->GetColor();

  const bool custom = item.m_CustomImageId.has_value() && !item.m_CustomImageId->empty();
  const std::optional<std::string> firstId =
      item.m_Items != nullptr && !item.m_Items->empty() ? item.m_Items->front().m_ItemId : std::nullopt;
  engine::Image* big = m_ProductImageBig.Get();
  engine::Image* small = m_ProductImageSmall.Get();
  // Set when a skill's art has been requested but may not be there yet, so the picture isn't
  // hidden below for having no sprite.
  bool awaitingCard = false;
  // A null sprite is skipped, which leaves the picture with the sprite it already has.
  const auto show = [](engine::Image* picture, const engine::SpritePtr& sprite) {
    if (picture != nullptr && sprite != nullptr) picture->SetSprite(sprite);
  };
  switch (FirstLineType()) {
    case Type::ASPECT:
      ShowBigImage(true);
      if (const HeroVariantDef* variant = FindHeroVariant(firstId)) {
        kit::SetText(m_GeneralName, GameUtils::GetTranslation(variant->m_NameTID));
        if (custom) {
          AssignCustomSprite(big, true);
        } else {
          show(big, variant->m_Image);
        }
      }
      break;
    case Type::HARD_CURRENCY:
    case Type::SOFT_CURRENCY:
      ShowBigImage(false);
      AssignCustomSprite(small, true);
      kit::SetShown(m_RarityContainer, false);
      break;
    case Type::CHEST:
      if (custom) {
        ShowBigImage(true);
        kit::SetText(m_GeneralName, GameUtils::GetTranslation(item.m_Name.value_or("")));
        // Custom chest art comes from the definition's secondary image, while skins and currencies
        // use the primary one.
        AssignCustomSprite(big, false);
      } else if (const ChestDef* chest = FindChest(firstId)) {
        ShowBigImage(false);
        // Only a free chest of type OFFERS goes unnamed. At price 0 an OFFERS chest gets an empty
        // name, while a chest of another type with the same price keeps its translated one.
        const bool named =
            ShopPrice(item, 0.0) != 0.0f || item.m_Type != Model::ShopItemInstanceData::ShopItemType::OFFERS;
        kit::SetText(m_GeneralName, named ? GameUtils::GetTranslation(chest->m_NameTID) : std::string());
        show(small, chest->m_Image);
        kit::SetShown(m_RarityContainer, false);
      }
      break;
    case Type::SKILL_COPY:
      ShowBigImage(true);
      if (const SkillDef* skill = FindSkill(firstId)) {
        kit::SetText(m_GeneralName, GameUtils::GetTranslation(skill->m_NameTID));
        // The square art loads by address and comes when loaded.
        if (big != nullptr) fight::SetCardSprite(*big, skill->m_SquaredImage);
        awaitingCard = !skill->m_SquaredImage.empty();
        // Kept for the rarity tag, SectionName and the purchase, so it has to be set before
        // RefreshSlotInformation runs at the end.
        m_SkillDef = skill;
      }
      break;
    default:
      break;
  }
  // A tile without a picture shows none rather than an empty frame; one
  // that waits for its own sprite shows it when it comes.
  if (engine::Image* picture = ShownPicture()) {
    picture->GetObject().SetActive(picture->GetSprite() != nullptr || m_CustomImageTarget.Get() == picture ||
                                   awaitingCard);
  }
  kit::SetShown(m_PreviewButton, HasSkinLine(item));
  SetBackground();
  // Comes last because it overrides names set above: a locked tile ends with an empty name, and an
  // item of several lines takes the item's own name.
  RefreshSlotInformation(size);
}

bool SlotShopItemHandler::IsTolkOnlyOffer() const {
  return m_ShopItem.HasCost(Raid::CurrencyType::TOLK) && m_ShopItem.m_Costs.Count() == 1 && m_Web3Purchases;
}

// The token test wins: a battle pass offer sold only for the token gets the token frame and flag,
// not the value banner. Tiles that match neither branch are left untouched.
void SlotShopItemHandler::SetFrameAndBanner() {
  engine::Image* frame = m_Frame.Get();
  if (IsTolkOnlyOffer()) {
    if (frame != nullptr) frame->SetColor(m_TolkFrameColor);
    kit::SetShown(m_TolkFlag, true);
  } else if (FirstLineType() == Type::BATTLEPASS_PREMIUM) {
    if (frame != nullptr) frame->SetColor(m_OfferFrameColor);
    kit::SetShown(m_OfferBanner, true);
    ui::kit::SetColour(m_OfferBanner, m_DiscountColor);
    ui::kit::SetColour(m_OfferValueText, m_DiscountTextColor);
    kit::SetText(m_OfferValueText, "<size=50%>" + GameUtils::GetTranslation("SHOP/TID_VALUE") + "</size>\nx12");
  }
}

// A kind without an entry in m_BackgroundColors keeps its present background and band. For the
// others the background's sprite is removed, so the base colour isn't mixed with a picture.
void SlotShopItemHandler::SetBackground() {
  const auto entry = m_BackgroundColors.find(FirstLineType());
  if (entry == m_BackgroundColors.end()) return;
  if (engine::Image* background = m_BackgroundGradient.Get()) {
    background->SetSprite(nullptr);
    background->SetColor(entry->second.m_BaseColor);
  }
  ui::kit::SetColour(m_Gradient, entry->second.m_GradientColor);
}

void SlotShopItemHandler::ShowBigImage(bool big) {
  kit::SetShown(m_ProductImageBig, big);
  kit::SetShown(m_ProductImageSmall, !big);
}

// Goes by the small picture's own active flag, so ShowBigImage has to run first. The big picture
// is returned even when it is inactive, and the result is null when it isn't bound.
engine::Image* SlotShopItemHandler::ShownPicture() const {
  engine::Image* small = m_ProductImageSmall.Get();
  if (small != nullptr && small->GetObject().ActiveSelf()) return small;
  return m_ProductImageBig.Get();
}

void SlotShopItemHandler::AssignCustomSprite(engine::Image* picture, bool primary) {
  const CustomImageDef* image = FindCustomImage(m_ShopItem.m_CustomImageId);
  if (picture == nullptr || image == nullptr) return;
  // Leaves the previous loader before joining the next, because the tile remembers only one target
  // and one loader; an earlier registration could not be undone later.
  UnsucribeImage();
  // Points at a loader held inside the image definition. The tile borrows it and must not delete
  // it.
  m_CustomImageHandler = primary ? &image->m_Primary : &image->m_Secondary;
  m_CustomImageHandler->AssignSprite(*picture);
  // SetShopItem compares against this target to keep the picture active while its sprite is still
  // loading.
  m_CustomImageTarget = picture;
}

// Both fields are cleared whether or not a loader was set, so a second call does nothing. A
// picture that is already gone gives a null target and the loader isn't called.
void SlotShopItemHandler::UnsucribeImage() {
  engine::Image* target = m_CustomImageTarget.Get();
  if (target != nullptr && m_CustomImageHandler != nullptr) m_CustomImageHandler->RemoveImage(*target);
  m_CustomImageTarget = {};
  m_CustomImageHandler = nullptr;
}

void SlotShopItemHandler::MakeSelected() {
  engine::Image* frame = m_Frame.Get();
  if (frame != nullptr) frame->SetColor(IsTolkOnlyOffer() ? m_TolkHoverFrameColor : engine::Color::White());
}

void SlotShopItemHandler::MakeUnselected() { ui::kit::SetColour(m_Frame, m_BaseFrameColor); }

void SlotShopItemHandler::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (!m_IsLocked && !m_IsBought) MakeSelected();
}

void SlotShopItemHandler::OnPointerExit(engine::PointerEvent& /*event*/) {
  if (!m_IsLocked && !m_IsBought) MakeUnselected();
}

// Later blocks overwrite earlier ones, so their order sets the priority. The price label is first
// written for a locked, free or priced tile, and then replaced if the item is bought or owned.
void SlotShopItemHandler::RefreshSlotInformation(ShopItemSize size) {
  const Type first = FirstLineType();
  const std::size_t lines = m_ShopItem.m_Items != nullptr ? m_ShopItem.m_Items->size() : 0;
  if (m_IsLocked) {
    kit::SetText(m_GeneralName, "");
    kit::SetShown(m_ItemAmountNoDiscountText, false);
    kit::SetShown(m_LockImage, true);
  } else {
    kit::SetShown(m_LockImage, false);
    // Only an item of several lines takes its own name here; a single line keeps the name
    // SetShopItem gave it.
    if (lines > 1) kit::SetText(m_GeneralName, GameUtils::GetTranslation(m_ShopItem.m_Name.value_or("")));
  }

  // Rarity: the marker on small skin and skill tiles, the tag on the others.
  if (first == Type::SKILL_COPY || size != ShopItemSize::SMALL || first == Type::ASPECT) {
    kit::SetShown(m_RarityContainer, !m_IsLocked);
    std::optional<std::string> tag;
    // Tested before the kinds, so a bundle whose first line is a skin shows the bundle's rarity
    // instead of the skin's.
    if (lines > 1) {
      tag = DescriptionTextBuilder::GetRarityName(m_ShopItem.m_Rarity).value_or("") + " " +
            GameUtils::GetTranslation("MISC/TID_BUNDLE");
    } else if (first == Type::SKILL_COPY && m_SkillDef != nullptr) {
      tag = DescriptionTextBuilder::GetSkillRarityText(m_SkillDef->m_Rarity);
    } else if (first == Type::ASPECT) {
      // The dereference relies on FirstLineType returning ASPECT only for a list that exists and
      // isn't empty.
      const auto& items = *m_ShopItem.m_Items;
      if (const HeroVariantDef* variant = FindHeroVariant(items.front().m_ItemId))
        tag = DescriptionTextBuilder::GetSkinRarityText(variant->m_Rarity);
    }
    kit::SetText(m_RarityTag, tag.value_or(""));
  }

  if (m_ShopItem.HasDiscount()) {
    kit::SetShown(m_ItemAmountNoDiscountText, !m_IsLocked);
    kit::SetText(m_ItemAmountNoDiscountText,
                 GameUtils::FormatNumber("N0", static_cast<double>(*m_ShopItem.m_Discount)));
  }

  if (!m_IsLocked && lines > 0) {
    const int amount = m_ShopItem.m_Items->front().m_ItemAmount;
    // Currencies show the amount as their name. Skill copies hide the name and put the amount in
    // its own label, so an amount of 5 reads "x5".
    switch (first) {
      case Type::HARD_CURRENCY:
      case Type::SOFT_CURRENCY:
        kit::SetText(m_GeneralName, GameUtils::FormatNumber("N0", amount));
        break;
      case Type::ASPECT:
        kit::SetText(m_CurrencyAmountText, "");
        break;
      case Type::SKILL_COPY:
        kit::SetShown(m_GeneralName, false);
        kit::SetText(m_CurrencyAmountText, std::string("x").append(GameUtils::FormatNumber("N0", amount)));
        break;
      default:
        kit::SetShown(m_CurrencyAmountText, false);
        break;
    }
  }

  float price = 0.0f;
  // Fills price through its reference parameter, so it has to run before the branches below
  // compare the price.
  const Raid::CurrencyType currency = m_ShopItem.GetPriceCurrency(price, m_TolkToUsd);
  if (m_IsLocked) {
    kit::SetText(m_PriceText, GameUtils::GetTranslation("MAIN_MENU/TID_UNLOCKS_AT") + " " +
                                  std::to_string(m_ShopItem.m_MinElo) + " <sprite name=trophy_icon>");
    kit::SetShown(m_RarityContainer, false);
  } else if (price <= 0.0f) {
    kit::SetText(m_PriceText, GameUtils::GetTranslation("MISC/TID_FREE"));
    // Both badges show only on a free item that is still available; a bought one clears them.
    // Locked and priced tiles don't touch the badges here.
    SetToDoBubble(!m_IsBought, !m_IsBought);
  } else {
    kit::SetText(m_PriceText, GameUtils::GetCurrencySpriteTag(currency) + " " +
                                  GameUtils::FormatNumber("N0", static_cast<double>(price)));
  }
  // Stands outside the chain above so that it also replaces the unlock text of a tile that is both
  // locked and bought.
  if (m_IsBought) {
    kit::SetText(m_PriceText, GameUtils::GetTranslation("MISC/TID_ALREADY_BOUGHT"));
  } else if (m_ShopItem.m_AlreadyBought) {
    kit::SetText(m_PriceText, Upper(GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_OWNED")));
  }
}

// The bought test comes before the lock test, so an owned item on a locked tile reports the
// purchase rather than the lock. That path returns early and skips the badge refreshes at the end.
void SlotShopItemHandler::OpenShopItem() {
  if (!GameUtils::CanProcessInput()) return;
  if (m_ShopItem.m_AlreadyBought) {
    ShowMessage(ui::kit::Seated(m_Shell), "INFO/TID_ALREADY_PURCHASED");
    return;
  }
  // A second click while the first one's section is still open lands here as well and gets the
  // same message as a locked deal.
  if (!m_EnableButton || m_IsLocked) {
    ShowMessage(ui::kit::Seated(m_Shell), "SHOP/TID_DEAL_LOCKED_ALERT");
  } else {
    // Cleared before opening, because the battle pass path sets it again inside
    // OpenPurchaseSection. On the other paths it stays false until OnEnabled, OnBought or Refresh.
    m_EnableButton = false;
    // Drops the hover colour, since the pointer is normally still over the tile when its section
    // opens.
    ui::kit::SetColour(m_Frame, m_BaseFrameColor);
    OpenPurchaseSection();
  }
  ToDoHandler::Refresh(ToDoType::SHOP);
  ToDoHandler::Refresh(ToDoType::SHOP_FREE_OFFER);
}

// Several lines use the item's own name, a single line the name of what it contains. A missing
// definition or an unlisted kind gives an empty string. The skill case depends on the m_SkillDef
// that SetShopItem stored.
std::string SlotShopItemHandler::SectionName() const {
  const std::size_t lines = m_ShopItem.m_Items != nullptr ? m_ShopItem.m_Items->size() : 0;
  if (lines > 1) return GameUtils::GetTranslation(m_ShopItem.m_Name.value_or(""));
  if (lines == 0) return "";
  const std::optional<std::string>& id = m_ShopItem.m_Items->front().m_ItemId;
  switch (FirstLineType()) {
    case Type::ASPECT:
      if (const HeroVariantDef* variant = FindHeroVariant(id)) return GameUtils::GetTranslation(variant->m_NameTID);
      return "";
    case Type::HARD_CURRENCY:
      return GameUtils::GetTranslation("MISC/TID_ELEMENTAL_CRYSTALS");
    case Type::SOFT_CURRENCY:
      return GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_RUNE_STONES");
    case Type::CHEST:
      if (const ChestDef* chest = FindChest(id)) return GameUtils::GetTranslation(chest->m_NameTID);
      return "";
    case Type::SKILL_COPY:
      if (m_SkillDef != nullptr) return GameUtils::GetTranslation(m_SkillDef->m_NameTID);
      return "";
    default:
      return "";
  }
}

void SlotShopItemHandler::OpenPurchaseSection() {
  if (FirstLineType() == Type::BATTLEPASS_PREMIUM) {
    // The battle pass offer sells through the battle pass's own popup.
    if (ui::PopupsManager* popups = m_Popups)
      popups->Show<BattlePassUpgradeHandler>(ui::PopupKind::PURCHASE_BATTLEPASS, nullptr, false);
    // This path returns before the purchase callbacks are built, so nothing from them would reach
    // the tile; the click is allowed again at once.
    m_EnableButton = true;
    return;
  }
  engine::Prefs& prefs = GetEngine().GetPrefs();
  if (const Model::PlayerData* player = GameUtils::GetPlayerData()) {
    const std::string playerId = player->GetPlayerId();
    float price = 0.0f;
    // Only the price filled in by reference matters here, so the returned currency is ignored.
    m_ShopItem.GetPriceCurrency(price, m_TolkToUsd);
    const bool dailyAvailable =
        m_ShopItem.IsDailyDeal() && player->CanBuyDailyOfferSlot(m_ShopItem.m_CreationTime, m_ShopItem.m_DailyDealSlot);
    if (m_IsBundle) {
      // The flag is kept per item and player: an item id "pack" and a player id "42" give the key
      // "pack_42". Bundles are tested first, so a free bundle sets this flag and not the one for
      // free offers.
      prefs.SetInt(m_ShopItem.m_Id.value_or("") + "_" + playerId, 1);
      ToDoHandler::Refresh(ToDoType::SHOP);
    } else if (price == 0.0f && !m_ShopItem.m_AlreadyBought && (dailyAvailable || m_ShopItem.m_OneTime)) {
      // One key per player covers every free offer that gets here, unlike the key per item used
      // for bundles. It is written before the refresh so that a badge reading it sees the new
      // value.
      prefs.SetInt(ShopManager::kVisitedDailyOfferKey + playerId, 1);
      ToDoHandler::Refresh(ToDoType::SHOP);
    }
  }
  // The shop keeps the tile whose section opened last; the section gets
  // what it shows and its way back to the shop.
  if (ShopManager* shop = m_Shop.Get()) shop->m_CurrentItem = engine::Ref<SlotShopItemHandler>(this);
  // A bundle hands on its own picture, any other tile the sprite it shows.
  const engine::Image* picture = ShownPicture();
  ShopItemPurchase purchase;
  purchase.sprite = picture != nullptr ? picture->GetSprite() : nullptr;
  purchase.customImage = m_IsBundle ? FindCustomImage(m_ShopItem.m_CustomImageId) : nullptr;
  purchase.item = m_ShopItem;
  purchase.name = SectionName();
  purchase.skill = m_SkillDef;
  // The callbacks below hold this handle instead of the tile itself, because they may run after
  // the tile is gone. Each one looks the shop up again and does nothing, or returns an empty
  // string, when it no longer exists.
  const engine::Ref<ShopManager> shop = m_Shop;
  purchase.rarityEffect = [shop](Raid::RarityType rarity) {
    const ShopManager* held = shop.Get();
    return held != nullptr ? held->RarityEffect(rarity) : std::string();
  };
  // The item is copied into the callback at the time of the click, so the shop learns what was
  // actually opened even if the tile is given another item meanwhile.
  purchase.back.onBought = [shop, item = m_ShopItem] {
    if (ShopManager* held = shop.Get()) held->OnPurchaseBought(item);
  };
  purchase.back.onReleased = [shop] {
    if (ShopManager* held = shop.Get()) held->OnPurchaseReleased();
  };
  purchase.onShopShown = [shop] {
    if (ShopManager* held = shop.Get()) held->OnPurchaseSectionLeft();
  };
  SetPurchaseShopItemSection(ui::kit::Seated(m_Shell), ui::kit::Seated(m_ShopShell), m_Popups, purchase);
}

// Updates the tile first and then deals with what was bought: several lines become loot for the
// treasure room's queue, a single skin starts its cutscene, and a single chest is looked up among
// the player's chests. Other single lines need nothing more.
void SlotShopItemHandler::OnBought() {
  m_EnableButton = true;
  using ShopItemType = Model::ShopItemInstanceData::ShopItemType;
  if (m_ShopItem.m_Type == ShopItemType::CURRENCY || m_ShopItem.m_Type == ShopItemType::SKINS) {
    if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->SetStoreSection(ShopTab::FEATURED);
  }
  // An item that can be bought repeatedly skips this block, so its price stays up and it can be
  // clicked again.
  if (m_ShopItem.m_OneTime || m_ShopItem.IsDailyDeal()) {
    m_IsBought = true;
    m_ShopItem.m_AlreadyBought = true;
    kit::SetText(m_PriceText, GameUtils::GetTranslation("MISC/TID_ALREADY_BOUGHT"));
    // With m_IsBought now set, OnPointerExit no longer restores the frame, so a hover colour still
    // showing has to be removed here.
    ui::kit::SetColour(m_Frame, m_BaseFrameColor);
    RefreshShopBadge();
  }
  const std::size_t lines = m_ShopItem.m_Items != nullptr ? m_ShopItem.m_Items->size() : 0;
  shell::TreasureRoomHelperManager* queue = m_TreasureRoom;
  // Leaves exactly one line for the code below, which reads front() unchecked. An empty item or a
  // missing queue ends here.
  if (lines != 1) {
    if (lines == 0 || queue == nullptr) return;
    auto loot = std::make_shared<const Raid::Loot>(
        PurchaseManager::CreateLootFromShopItem(*m_ShopItem.m_Items, m_ShopItem.GetVisualChest()));
    // The pointer is copied, not moved, because the same call also reads m_ChestId through it and
    // the order in which arguments are evaluated isn't fixed.
    queue->SetBoughtChest(loot->m_ChestId, loot);
    return;
  }
  const Model::ShopItemInstanceData::ShopItem& line = m_ShopItem.m_Items->front();
  if (line.m_ItemType == Type::ASPECT) {
    const HeroVariantDef* variant = FindHeroVariant(line.m_ItemId);
    ShopShellLinks* shell = ui::kit::Seated(m_ShopShell);
    if (variant != nullptr && shell != nullptr) shell->StartShopSkinUnlockedCutscene(*variant);
  } else if (line.m_ItemType == Type::CHEST && queue != nullptr) {
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    if (player == nullptr) return;
    // Expects the player data to list the bought chest already. The first chest with the same id
    // is queued and the search stops, so duplicates aren't queued twice; without a match nothing
    // is queued.
    for (const Model::PlayerChest& chest : player->m_Chests) {
      if (chest.m_ChestId == line.m_ItemId) {
        queue->SetBoughtChest(chest);
        return;
      }
    }
  }
}

// Reads m_AlreadyBought from the tile's own copy of the item and doesn't set it, so the caller has
// to do that first. An item that can be bought again only becomes clickable.
void SlotShopItemHandler::Refresh() {
  m_EnableButton = true;
  if ((m_ShopItem.m_OneTime || m_ShopItem.IsDailyDeal()) && m_ShopItem.m_AlreadyBought) {
    m_IsBought = true;
    kit::SetText(m_PriceText, GameUtils::GetTranslation("MISC/TID_ALREADY_BOUGHT"));
    RefreshShopBadge();
  }
}

void SlotShopItemHandler::OnPreviewButtonPressed() { StartShopPreview(ui::kit::Seated(m_ShopShell), m_ShopItem); }

int SlotShopItemHandler::GetCurrencyDiscount() const { return CurrencyDiscount(m_ShopItem); }

// The two badges are independent: one carries "!", the other the translated word for free. Hiding
// is done by passing an empty text, and a badge that isn't bound is skipped.
void SlotShopItemHandler::SetToDoBubble(bool show, bool free) {
  if (ToDoHandler* badge = m_ToDo.Get()) badge->SetUp(show ? std::string("!") : std::string());
  if (ToDoHandler* badge = m_FreeToDo.Get())
    badge->SetUp(free ? GameUtils::GetTranslation("MISC/TID_FREE") : std::string());
}

}  // namespace menus
