/*
 * Runs one shop offer through its two states, buyable and sold, told apart by m_Sold. Setup binds
 * the shop and perk and resets the look; OnBuyClicked switches to the sold look and then reports
 * the purchase. The gold is read from the shop at each check and not stored, so SetupBuyButton has
 * to be called again whenever it changes.
 */
#include "fight/hud/perk_offer_raid_shop.h"

#include "content/defs/perk_def.h"
#include "core/audio/sound_id.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/utils/sound.h"
#include "fight/cards/perk_views.h"
#include "fight/hud/perk_shop_looks.h"
#include "fight/hud/raid_gold_text.h"
#include "fight/hud/raid_shop_handler.h"
#include "ui/kit/controls.h"

namespace fight {

PerkOfferRaidShop::PerkOfferRaidShop() { RegisterCall(kBuyCall, &PerkOfferRaidShop::OnBuyClicked); }

void PerkOfferRaidShop::Setup(RaidShopHandler& shop, const PerkDef& perk) {
  m_ShopHandler = &shop;
  m_PerkDef = &perk;
  MakeBuyable();
  if (engine::Object* holder = m_PerkEntry.Get()) {
    if (fight::PerkEntryView* card =
            fight::PerkWidgetIn<fight::PerkEntryView>(*holder, fight::PerkTemplates::kPerkEntry))
      card->SetupRaidShop(perk);
  }
  ui::kit::SetText(m_TextCost, fight::RaidGoldText(perk.GetRaidShopCost()));
  fight::ShowPerkRarity(perk, m_Rarity, m_ImageCost);
  // Comes last because it reads the shop, the perk and m_Sold, all set above.
  SetupBuyButton();
}

void PerkOfferRaidShop::SetupBuyButton() {
  const RaidShopHandler* shop = m_ShopHandler.Get();
  if (m_PerkDef == nullptr || shop == nullptr) return;
  // Exact gold is enough: at a price of 50, holding 50 enables the button and 49 disables it.
  ui::kit::SetInteractable(m_ButtonBuy, !m_Sold && shop->Gold() >= m_PerkDef->GetRaidShopCost());
}

void PerkOfferRaidShop::MakeBuyable() {
  m_Sold = false;
  ui::kit::SetText(m_TextBuy, GameUtils::ToUpper(GameUtils::GetTranslation("POPUPS/TID_TEXT_BUY")));
  ui::kit::SetShown(m_ContainerSold, false);
  ui::kit::SetShown(m_ClaimVFX, false);
  // The overlay returns to full size, whatever scale an earlier sold animation left it at.
  if (engine::Object* sold = m_ContainerSold.Get()) sold->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  ColourCard(m_TitleDefaultColor, m_DefaultColor);
}

void PerkOfferRaidShop::OnBuyClicked() {
  RaidShopHandler* shop = m_ShopHandler.Get();
  // Repeats the button's conditions, since its state is only as fresh as the last SetupBuyButton.
  if (m_Sold || m_PerkDef == nullptr || shop == nullptr || shop->Gold() < m_PerkDef->GetRaidShopCost()) return;
  // Set before the shop is told, so a refresh made during OnPerkBought already sees the offer as
  // sold.
  m_Sold = true;
  ui::kit::SetText(m_TextBuy, GameUtils::ToUpper(GameUtils::GetTranslation("WEB3/TID_SOLD")));
  ui::kit::SetShown(m_ContainerSold, true);
  if (ui::UIAnimationHandler* animation = m_SoldAnimationHandler.Get()) animation->PlaySequence();
  GameUtils::PlaySound(SoundId::RAID_PERK_BOUGHT);
  ui::kit::SetShown(m_ClaimVFX, true);
  ColourCard(m_TitleSoldColor, m_SoldColor);
  shop->OnPerkBought(*m_PerkDef);
}

void PerkOfferRaidShop::ColourCard(engine::Color name, engine::Color description) {
  engine::Object* holder = m_PerkEntry.Get();
  fight::PerkEntryView* card = holder != nullptr ? holder->GetInChildren<fight::PerkEntryView>(true) : nullptr;
  if (card != nullptr) card->ChangeTextsColor(name, description);
}

}  // namespace fight
