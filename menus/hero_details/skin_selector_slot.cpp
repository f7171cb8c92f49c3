/*
 * Fills a skin tile, either for a copy the player owns or for a skin still to get, and hands a
 * press on to the details popup. Setup serves owned copies; the four setups for skins to get go
 * through LockedSetup, which reuses Setup without a hero id, greys the picture and notes the kind
 * of slot, and then they set the cost line. Pointer presses and OnSelected both end in Activate,
 * which passes the skin, the hero id and the slot kind to the details.
 */
#include "menus/hero_details/skin_selector_slot.h"

#include <string>

#include "content/defs/hero_variant_def.h"
#include "content/defs/rarity_def.h"
#include "content/shop/shop_item_instance_data.h"
#include "core/log/game_log.h"
#include "core/text/number_text.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/price_text.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/links/menus_shell_links.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

constexpr engine::Color kSingleCopyFrame{0.55f, 0.55f, 0.6f, 1.0f};
constexpr engine::Color kMultipleCopiesFrame{0.95f, 0.78f, 0.3f, 1.0f};

}  // namespace

// Leaves m_SlotKind as it stands, so a tile filled by Setup alone carries the default PROGRESSION,
// but with a hero id that locked tiles lack.
void SkinSelectorSlot::Setup(const std::optional<Model::HeroId>& heroId, const HeroVariantDef* variant, bool selected,
                             bool /*chosen*/, bool notification) {
  FillSkin(heroId, variant);
  SetSelected(selected);
  ui::kit::SetShown(m_Notification, notification);
}

void SkinSelectorSlot::FillSkin(const std::optional<Model::HeroId>& heroId, const HeroVariantDef* variant) {
  m_SkinDef = variant;
  m_HeroId = heroId;
  // The fields above are already set, so after a null variant m_SkinDef is null too and the
  // visuals keep what they had.
  if (variant == nullptr) {
    GameUtils::GameLog::LogError("variantDef is null", true);
    return;
  }
  std::string name = GetObject().Name();
  // Puts the variant's name in place of the 7 characters of "(Clone)": "Tile(Clone)" with a
  // variant named "Red" becomes "TileRed". A name without the marker is kept.
  if (const auto at = name.find("(Clone)"); at != std::string::npos) {
    name = name.substr(0, at).append(variant->Name).append(name.substr(at + 7));
  }
  GetObject().SetName(name);
  ui::kit::SetText(m_SkinName, GameUtils::GetTranslation(variant->m_NameTID));
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  m_CopiesOwned = player != nullptr ? static_cast<int>(player->GetHeroInstancesOfVariant(variant->m_Id).size()) : 0;
  if (m_CopiesOwned >= 2) SetCopiesAmount(m_CopiesOwned);
  // The badge needs an owned copy that is a collectible; a tile without a hero id never has it.
  ui::kit::SetShown(m_NFTIcon, heroId.has_value() && heroId->m_Collectible);
  if (engine::Image* image = m_SkinImage.Get()) {
    image->SetSprite(variant->m_Image);
    // Clears any grey, which is why LockedSetup sets its material only after Setup.
    image->SetMaterial(nullptr);
  }
  // A skin without a copy shows the level its rarity starts at, an owned copy its own level. The 0
  // stays when the rarity, the player data or the copy is not found.
  int level = 0;
  if (!heroId) {
    const RarityDef* rarity = variant->GetRarityDef();
    level = rarity != nullptr ? rarity->m_InitialLevel : 0;
  } else if (const Raid::SkinInstanceData* copy = player != nullptr ? player->GetHeroInstance(heroId) : nullptr) {
    level = copy->m_Level;
  }
  ui::kit::SetText(m_TextLevel, std::to_string(level));
}

// Two or more copies turn the frame to the multiple colour and show the count, so 3 reads "x3". A
// lower count sets the single colour and does not touch the label.
void SkinSelectorSlot::SetCopiesAmount(int count) {
  if (engine::Image* frame = m_Frame.Get()) frame->SetColor(count >= 2 ? kMultipleCopiesFrame : kSingleCopyFrame);
  m_MultipleCopiesFrame = count >= 2;
  if (count < 2) return;
  if (engine::Label* amount = m_CopiesOwnedAmount.Get()) {
    amount->GetObject().SetActive(true);
    amount->SetEnabled(true);
    std::string text = "x";
    text.append(std::to_string(count));
    amount->SetText(text);
  }
}

void SkinSelectorSlot::LockedSetup(const HeroVariantDef* variant, SlotKind kind) {
  Setup(std::nullopt, variant, false, false, false);
  // Has to follow Setup, which resets the picture's material.
  if (engine::Image* image = m_SkinImage.Get()) image->SetMaterial(GameUtils::GetDesaturateMaterial());
  m_SlotKind = kind;
}

void SkinSelectorSlot::SetupEloSlot(const HeroVariantDef* variant, int elo) {
  LockedSetup(variant, SlotKind::PROGRESSION);
  // Shown explicitly, because the battle pass and marketplace setups hide the same label.
  ui::kit::SetShown(m_TextCost, true);
  std::string cost = "<sprite name=trophy_icon> ";
  cost.append(std::to_string(elo));
  ui::kit::SetText(m_TextCost, cost);
}

void SkinSelectorSlot::SetupShopSlot(const HeroVariantDef* variant, const Model::ShopItemInstanceData& item,
                                     double tolkToUsd) {
  LockedSetup(variant, SlotKind::SHOP);
  // Filled in by GetPriceCurrency together with the currency it returns, so the call has to come
  // before the amount is formatted.
  float amount = 0.0f;
  const Raid::CurrencyType currency = item.GetPriceCurrency(amount, tolkToUsd);
  // Money keeps two decimals, as in 4.99; other currencies are shown as whole numbers.
  const char* format = currency == Raid::CurrencyType::MONEY ? "N2" : "N0";
  ui::kit::SetShown(m_TextCost, true);
  ui::kit::SetText(m_TextCost, GameUtils::GetCurrencySpriteTag(currency) + " " +
                                   GameUtils::FormatNumber(format, static_cast<double>(amount)));
}

void SkinSelectorSlot::SetupBattlePass(const HeroVariantDef* variant) {
  LockedSetup(variant, SlotKind::BATTLEPASS);
  ui::kit::SetShown(m_TextCost, false);
}

void SkinSelectorSlot::SetupMarketplaceSlot(const HeroVariantDef* variant) {
  LockedSetup(variant, SlotKind::MARKET);
  ui::kit::SetShown(m_TextCost, false);
}

void SkinSelectorSlot::SetSelected(bool selected) {
  ui::kit::SetShown(m_SelectedFrame, selected);
  m_Selected = selected;
}

void SkinSelectorSlot::Activate() {
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  // A tile already selected ignores the press, so a pointer press and OnSelected arriving together
  // switch the skin once.
  if (!GameUtils::CanProcessInput() || m_Selected) return;
  if (shell != nullptr && shell->IsTutorialRunning()) return;
  PopupCharacterDetailsHandler* details = HeroDetailsOf(m_Heroes);
  if (details == nullptr) return;
  details->SetDisplayedVariant(m_SkinDef, m_HeroId);
  // The kind travels as a plain number, so the values of SlotKind have to agree with what
  // SetTextButtonShop expects.
  details->SetTextButtonShop(m_SkinDef, m_HeroId, static_cast<int>(m_SlotKind));
  // Marked last, so the frame and flag hold whatever the details calls did to this tile before.
  SetSelected(true);
}

void SkinSelectorSlot::OnPointerClick(engine::PointerEvent& /*event*/) { Activate(); }

}  // namespace menus
