/*
 * Fills the entry of an owned perk and turns its two clicks into requests to the shop. Setup has
 * to come first: until it has stored m_PerkDef, both click receivers return at once. The flag
 * m_RecentlyBought, also stored there, picks the label and amount on the sell button and decides
 * whether a sale asks first. Neither gold nor the list of perks changes here; the shop handler is
 * told through OnPerkSold and ShowEquipPerkPanel.
 */
#include "fight/hud/perk_entry_raid_shop.h"

#include <algorithm>
#include <optional>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "fight/cards/card_sprites.h"
#include "fight/cards/perk_views.h"
#include "fight/hud/perk_shop_looks.h"
#include "fight/hud/raid_gold_text.h"
#include "fight/hud/raid_shop_handler.h"
#include "model/server/placeholder_format.h"
#include "shell/root/ui_notifications.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

constexpr engine::Color kEquippedColour{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

PerkEntryRaidShop::PerkEntryRaidShop(const PerkEntryRaidShopServices& services) : PerkEntryRaidShopServices(services) {
  RegisterCall(kSellCall, &PerkEntryRaidShop::OnSellClicked);
  RegisterCall(kHeroCall, &PerkEntryRaidShop::OnHeroClicked);
}

void PerkEntryRaidShop::Setup(RaidShopHandler& shop, const PerkDef& perk, const std::vector<const HeroDef*>& heroes,
                              bool recentlyBought) {
  m_ShopHandler = &shop;
  // Kept as a plain pointer, so the definition has to outlive the entry's use of it.
  m_PerkDef = &perk;
  if (engine::Object* holder = m_PerkSlot.Get()) {
    if (fight::PerkSlotView* slot = fight::PerkWidgetIn<fight::PerkSlotView>(*holder, fight::PerkTemplates::kPerkSlot))
      slot->Setup(perk, std::nullopt, Raid::RarityType::COUNT);
  }
  // Starts from the bound hero, which is null for anything but a rune perk. A target chosen
  // earlier has to be put back by a later SetupHero call.
  SetupHero(fight::PerkBoundHero(perk), heroes);
  m_RecentlyBought = recentlyBought;
  ui::kit::SetText(m_TextSell, GameUtils::GetTranslation(recentlyBought ? "RAIDS/TID_REFUND" : "RAIDS/TID_SELL"));
  ui::kit::SetText(m_TextCost,
                   fight::RaidGoldText(recentlyBought ? perk.GetRaidShopCost() : perk.GetRaidShopSellValue()));
  fight::ShowPerkRarity(perk, m_TextRarity, m_ImageRarity);
}

void PerkEntryRaidShop::SetupHero(const HeroDef* hero, const std::vector<const HeroDef*>& heroes) {
  engine::Image* portrait = m_ImageEquippedHero.Get();
  engine::Label* caption = m_TextEquipped.Get();
  // A reused entry starts from the plain portrait and an active button.
  if (portrait != nullptr) portrait->SetMaterial(nullptr);
  ui::kit::SetInteractable(m_HeroButton, true);
  // Without a target the button stays active, so that one can be picked.
  if (hero == nullptr) {
    if (portrait != nullptr) portrait->SetSprite(m_SpriteUnequipped);
    if (caption != nullptr) {
      caption->SetText(GameUtils::GetTranslation("MISC/TID_EQUIP"));
      caption->SetColor(engine::Color::White());
    }
    m_EquippedHeroVariantId.reset();
    return;
  }
  // Compares ids, not addresses, and skips null places: a line-up of A, null, B contains B. An
  // empty line-up contains nobody, which greys the hero and locks the button.
  const bool inLineUp = std::any_of(heroes.begin(), heroes.end(),
                                    [hero](const HeroDef* h) { return h != nullptr && h->m_Id == hero->m_Id; });
  if (portrait != nullptr) {
    const HeroVariantDef* variant = hero->m_DefaultVariant.Get();
    fight::SetCardSprite(*portrait, variant != nullptr ? variant->m_Cosmetics.m_ImageRound : std::string());
    if (!inLineUp) portrait->SetMaterial(GameUtils::GetDesaturateMaterial());
  }
  if (caption != nullptr) {
    caption->SetText(inLineUp ? GameUtils::GetTranslation("POPUPS/TID_EQUIPPED") : std::string());
    caption->SetColor(inLineUp ? kEquippedColour : engine::Color::White());
  }
  // Holds the hero's own id, not a variant's, whatever the field's name suggests.
  m_EquippedHeroVariantId = hero->m_Id;
  ui::kit::SetInteractable(m_HeroButton, inLineUp);
}

// A perk bought during this visit is refunded at once; an older one goes through the confirmation.
// Without a popups manager the older one is not sold at all.
void PerkEntryRaidShop::OnSellClicked() {
  if (m_PerkDef == nullptr) return;
  if (m_RecentlyBought) {
    SellPerk();
    return;
  }
  ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  if (popups == nullptr) return;
  // The answer may come when the entry is gone or already sold, hence the WhileAlive wrapper and
  // the second check in SellPerk. Cancelling does nothing.
  popups->ShowPopupConfirmation(
      {.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_WARNING"),
       .text = Model::FormatPlaceholders(GameUtils::GetTranslation("RAIDS/TID_SELL_PERK_CONFIRMATION"),
                                         {std::to_string(m_PerkDef->GetRaidShopSellValue())}),
       .confirmText = GameUtils::GetTranslation("MISC/TID_BUTTON_CONFIRM"),
       .onConfirm = engine::WhileAlive(*this, &PerkEntryRaidShop::SellPerk),
       .cancelText = GameUtils::GetTranslation("MISC/TID_BUTTON_CANCEL"),
       .onCancel = [] {}});
}

void PerkEntryRaidShop::OnHeroClicked() {
  if (m_PerkDef == nullptr) return;
  // A rune's target is fixed by its skill's hero, so the click only explains this and never opens
  // the equip panel.
  if (m_PerkDef->m_Type == Raid::PerkType::RUNE) {
    if (shell::UiNotifications* notifications = ui::kit::Seated(m_Notifications))
      notifications->ShowNotification(GameUtils::GetTranslation("RAIDS/TID_CANNOT_CHANGE_TARGET"));
    return;
  }
  if (RaidShopHandler* shop = m_ShopHandler.Get()) shop->ShowEquipPerkPanel(*this);
}

// An inactive object stands for a sold perk. Nothing here switches it off, so the guard relies on
// the shop doing that during the sale.
void PerkEntryRaidShop::SellPerk() {
  // Selling twice (a confirmation answered after a refund) gives nothing.
  if (!GetObject().ActiveSelf()) return;
  if (RaidShopHandler* shop = m_ShopHandler.Get()) shop->OnPerkSold(*this);
}

}  // namespace fight
