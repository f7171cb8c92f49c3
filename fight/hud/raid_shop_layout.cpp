/*
 * Builds the shop's objects and stores pointers to them in the fields of RaidShopHandler and its
 * slot components, which do the work afterwards. BuildRaidShop makes a hidden root and passes it
 * to FillRaidShop, which adds the handler, the offers, the owned-perks row and last the two panels
 * that cover them. Owned entries are not created here; their template is registered and handed to
 * the handler. A component has to exist before a button can name it as its click target, so the
 * order of creation matters.
 */
#include "fight/hud/raid_shop_layout.h"

#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/assets/assets.h"
#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/hud/choose_perk_target_slot.h"
#include "fight/hud/perk_entry_raid_shop.h"
#include "fight/hud/perk_offer_raid_shop.h"
#include "fight/hud/raid_shop_handler.h"
#include "ui/kit/animation_kit.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using C = RaidShopControls;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
// Positions are offsets from the parent's centre with y pointing up, so this panel reaches from
// -750 to 750 and from -440 to 440.
constexpr engine::Vec2 kPanelSize{1500.0f, 880.0f};
constexpr engine::Vec2 kOfferSize{420.0f, 430.0f};
constexpr engine::Vec2 kEntrySize{330.0f, 150.0f};
constexpr engine::Vec2 kTargetSize{200.0f, 200.0f};
// Distance between offer centres: a 420 wide offer leaves a gap of 50, and three of them take 2 *
// 470 + 420 = 1360 of the panel's 1500.
constexpr float kOfferStep = 470.0f;
constexpr float kOfferY = 150.0f;
// Offers end at 150 - 215 = -65 and entries begin at -250 + 75 = -175; the owned perks' title at
// -120 sits between them. Changing one of these heights means checking the others.
constexpr float kInventoryY = -250.0f;
// Leaves 60 between two target buttons, or 44 between their highlights, which are 16 wider.
constexpr float kTargetStep = 260.0f;
constexpr engine::Color kPanelColour{0.06f, 0.08f, 0.13f, 0.97f};
constexpr engine::Color kCardColour{0.12f, 0.15f, 0.22f, 1.0f};
// The last component is the opacity; at 0.75 what lies behind stays faintly visible.
constexpr engine::Color kDimColour{0.0f, 0.0f, 0.0f, 0.75f};
constexpr engine::Color kSoldColour{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Color kClaimColour{1.0f, 0.85f, 0.35f, 0.35f};
constexpr engine::Color kHighlightColour{1.0f, 0.9f, 0.4f, 0.45f};

// A button's centred caption, dark on the button's light face; code may
// write over the text id's translation.
engine::Label& ButtonText(engine::Button& button, const std::string& textId, engine::Vec2 size, float font) {
  engine::Label& label = ui::kit::CentredLabel(button.GetObject(), "Text", textId, {0.0f, 0.0f}, size, font);
  label.SetColor(ui::kit::palette::kDarkText);
  return label;
}

// Builds one offer and returns its component for the handler's list. Counting from index 1 as the
// middle puts offers 0, 1 and 2 at x = -470, 0 and 470, so the centring holds for three offers.
PerkOfferRaidShop& Offer(engine::Object& parent, int index) {
  const float x = kOfferStep * static_cast<float>(index - 1);
  engine::Object& root = ui::kit::Panel(parent, C::kOffer + std::to_string(index), {x, kOfferY}, kOfferSize);
  ui::kit::Image(root, "Background", {0.0f, 0.0f}, kOfferSize).SetColor(kCardColour);
  // Added before the buy button, which takes this component as the receiver of its click.
  PerkOfferRaidShop& offer = root.Add<PerkOfferRaidShop>();
  offer.m_PerkEntry = &ui::kit::Panel(root, C::kOfferCard, {0.0f, 70.0f}, {380.0f, 260.0f});
  offer.m_Rarity = &ui::kit::CentredLabel(root, "Rarity", "", {0.0f, -88.0f}, {380.0f, 34.0f}, 24.0f);
  engine::Image& cost = ui::kit::Image(root, "CostBackground", {0.0f, -130.0f}, {200.0f, 44.0f});
  offer.m_ImageCost = &cost;
  // A child of the cost image, so the price moves and hides together with its background.
  offer.m_TextCost = &ui::kit::CentredLabel(cost.GetObject(), "Cost", "", {0.0f, 0.0f}, {190.0f, 40.0f}, 24.0f);
  engine::Button& buy =
      ui::kit::Button(root, C::kBuyButton, "", {0.0f, -182.0f}, {220.0f, 52.0f}, offer, PerkOfferRaidShop::kBuyCall);
  offer.m_ButtonBuy = &buy;
  // The caption starts empty because code writes it, for instance "SOLD" after a purchase.
  offer.m_TextBuy = &ButtonText(buy, "", {210.0f, 48.0f}, 26.0f);

  // Bought: the card dims under the sold overlay, which punches in, and a
  // glow stands for the claim particle.
  engine::Object& claim = ui::kit::Panel(root, "Claim", {0.0f, 70.0f}, {400.0f, 280.0f}, false);
  ui::kit::Image(claim, "Glow", {0.0f, 0.0f}, {400.0f, 280.0f}).SetColor(kClaimColour);
  offer.m_ClaimVFX = &claim;
  engine::Object& sold = ui::kit::Panel(root, C::kSold, {0.0f, 70.0f}, {380.0f, 260.0f}, false);
  ui::kit::Image(sold, "Overlay", {0.0f, 0.0f}, {380.0f, 260.0f}).SetColor(kSoldColour);
  ui::kit::CentredLabel(sold, "Text", "WEB3/TID_SOLD", {0.0f, 0.0f}, {360.0f, 80.0f}, 52.0f)
      .SetColor(ui::kit::palette::kTitleGold);
  offer.m_ContainerSold = &sold;
  offer.m_SoldAnimationHandler = &ui::kit::PunchAnimation(root, sold, {0.25f, 0.25f, 0.0f}, 0.4f);
  return offer;
}

// Fills one owned-perk entry in three columns at x = -110, 0 and 110: the perk with its rarity,
// the hero with the equip caption, and the sell button with the amount.
void FillEntry(engine::Object& root) {
  engine::Image& background = ui::kit::Image(root, "Rarity", {0.0f, 0.0f}, kEntrySize);
  PerkEntryRaidShop& entry = root.Add<PerkEntryRaidShop>();
  entry.m_ImageRarity = &background;
  // Eight units smaller than the rarity image behind it, so a frame 4 units wide in the rarity's
  // colour stays visible on every side.
  ui::kit::Image(root, "Inner", {0.0f, 0.0f}, {kEntrySize.x - 8.0f, kEntrySize.y - 8.0f}).SetColor(kCardColour);
  entry.m_PerkSlot = &ui::kit::Panel(root, "Slot", {-110.0f, 22.0f}, {84.0f, 84.0f});
  entry.m_TextRarity = &ui::kit::CentredLabel(root, "RarityName", "", {-110.0f, -50.0f}, {110.0f, 30.0f}, 18.0f);
  engine::Button& hero =
      ui::kit::Button(root, C::kHeroButton, "", {0.0f, 22.0f}, {84.0f, 84.0f}, entry, PerkEntryRaidShop::kHeroCall);
  entry.m_HeroButton = &hero;
  entry.m_ImageEquippedHero = &ui::kit::Image(hero.GetObject(), "Portrait", {0.0f, 0.0f}, {76.0f, 76.0f});
  entry.m_TextEquipped = &ui::kit::CentredLabel(root, "Equipped", "", {0.0f, -50.0f}, {110.0f, 30.0f}, 18.0f);
  engine::Button& sell =
      ui::kit::Button(root, C::kSellButton, "", {110.0f, 22.0f}, {100.0f, 48.0f}, entry, PerkEntryRaidShop::kSellCall);
  entry.m_TextSell = &ButtonText(sell, "", {96.0f, 44.0f}, 20.0f);
  entry.m_TextCost = &ui::kit::CentredLabel(root, "Cost", "", {110.0f, -40.0f}, {110.0f, 30.0f}, 18.0f);
  // The portrait for a perk without a target, made in the portrait's own size of 76 by 76.
  entry.m_SpriteUnequipped = engine::Sprite::Make("perk_unequipped", 76.0f, 76.0f);
}

// Builds one hero choice; indices 0, 1 and 2 land at x = -260, 0 and 260.
ChoosePerkTargetSlot& Target(engine::Object& parent, RaidShopHandler& shop, int index) {
  const float x = kTargetStep * static_cast<float>(index - 1);
  // Created without a click target, because the slot component lives on the button's own object
  // and can be added only once that exists. OnClick connects the two afterwards.
  engine::Button& button = ui::kit::Button(parent, C::kTarget + std::to_string(index), "", {x, -90.0f}, kTargetSize);
  engine::Object& root = button.GetObject();
  ChoosePerkTargetSlot& slot = root.Add<ChoosePerkTargetSlot>();
  ui::kit::OnClick(button, slot, ChoosePerkTargetSlot::kClickCall);
  slot.m_ShopHandler = &shop;
  // Tells the handler which hero of the line-up was pressed, so it must match the order in which
  // the heroes are handed to the shop.
  slot.m_Index = index;
  // Added before the portrait so that it lies behind it: 216 wide against 184, it shows as a rim
  // of 16 around the picture.
  engine::Image& highlight =
      ui::kit::Image(root, C::kHighlight, {0.0f, 0.0f}, kTargetSize + engine::Vec2{16.0f, 16.0f});
  highlight.SetColor(kHighlightColour);
  highlight.GetObject().SetActive(false);
  slot.m_Highlight = &highlight.GetObject();
  slot.m_HeroImage = &ui::kit::Image(root, "Portrait", {0.0f, 0.0f}, kTargetSize - engine::Vec2{16.0f, 16.0f});
  return slot;
}

// Covers the whole shop panel and starts hidden; the handler shows it while a target is being
// chosen.
void BuildEquipPanel(engine::Object& panel, RaidShopHandler& shop) {
  engine::Object& equip = ui::kit::Panel(panel, C::kEquipPanel, {0.0f, 0.0f}, kPanelSize, false);
  ui::kit::Image(equip, "Dim", {0.0f, 0.0f}, kPanelSize).SetColor(kDimColour);
  ui::kit::CentredLabel(equip, "Title", "RAIDS/TID_CHOOSE_PERK_TARGET", {0.0f, 250.0f}, {900.0f, 60.0f}, 34.0f);
  shop.m_EquipPerkSlot = &ui::kit::Panel(equip, C::kEquipPerk, {0.0f, 130.0f}, {110.0f, 110.0f});
  // Slots are appended in index order, so a slot's place in the list equals its m_Index.
  for (int k = 0; k < kRaidShopTargets; ++k) shop.m_EquipPerkTargetSlots.emplace_back(&Target(equip, shop, k));
  shop.m_ContainerEquipPerkPanel = &equip;
}

void BuildInfoPanel(engine::Object& panel, RaidShopHandler& shop) {
  engine::Object& info = ui::kit::Panel(panel, C::kInfoPanel, {0.0f, 0.0f}, {900.0f, 360.0f}, false);
  ui::kit::Image(info, "Background", {0.0f, 0.0f}, {900.0f, 360.0f}).SetColor(kCardColour);
  ui::kit::CentredLabel(info, "Text", "RAIDS/TID_PERK_SHOP_INFO", {0.0f, 0.0f}, {840.0f, 320.0f}, 28.0f);
  shop.m_ContainerInfoPanel = &info;
}

}  // namespace

void RegisterRaidShopEntryTemplate(engine::Engine& engine) {
  // Several shops may be built in one engine, and the template is shared between them, so later
  // calls return here.
  if (engine.GetTemplates().IsRegistered(C::kEntryTemplate)) return;
  // The lambda captures nothing, so it can run after this function has returned.
  engine.Facility<engine::Assets>().RegisterTemplate(C::kEntryTemplate, {}, [](engine::Object& root) {
    ui::kit::SizeNode(root, kEntrySize);
    FillEntry(root);
  });
}

void FillRaidShop(engine::Object& root) {
  engine::Engine& engine = root.GetEngine();
  // Must come before the template is fetched for m_InventorySlotPrefab further down.
  RegisterRaidShopEntryTemplate(engine);
  ui::kit::SizeNode(root, kScreen);
  ui::kit::Image(root, "Dim", {0.0f, 0.0f}, kScreen).SetColor(kDimColour);
  engine::Object& panel = ui::kit::Panel(root, "Panel", {0.0f, 0.0f}, kPanelSize);
  ui::kit::Image(panel, "Background", {0.0f, 0.0f}, kPanelSize).SetColor(kPanelColour);
  // The information and close buttons and the target slots refer to this handler, so it is added
  // before any of them.
  RaidShopHandler& shop = root.Add<RaidShopHandler>();
  ui::kit::CentredLabel(panel, "Title", "RAIDS/TID_PERK_SHOP", {0.0f, 400.0f}, {600.0f, 60.0f}, 44.0f)
      .SetColor(ui::kit::palette::kTitleGold);
  shop.m_TextGold = &ui::kit::CentredLabel(panel, C::kGold, "", {560.0f, 400.0f}, {300.0f, 60.0f}, 36.0f);
  engine::Button& info =
      ui::kit::Button(panel, C::kInfoButton, "", {-690.0f, 400.0f}, {60.0f, 60.0f}, shop, RaidShopHandler::kInfoCall);
  ButtonText(info, "RAIDS/TID_PERK_SHOP_HELP", {56.0f, 56.0f}, 36.0f);
  for (int k = 0; k < kRaidShopOffers; ++k) shop.m_ShopSlots.emplace_back(&Offer(panel, k));

  ui::kit::CentredLabel(panel, "OwnedTitle", "RAIDS/TID_OWNED_PERKS", {0.0f, -120.0f}, {600.0f, 44.0f}, 30.0f);
  engine::Object& inventory = ui::kit::Panel(panel, C::kInventory, {0.0f, kInventoryY}, {1400.0f, kEntrySize.y});
  engine::HorizontalLayout& row = inventory.Add<engine::HorizontalLayout>();
  row.SetChildAlignment(engine::Alignment::MiddleCenter);
  row.SetSpacing(20.0f);
  // The row places entries but leaves their size alone: with control and expansion off they keep
  // 330 by 150, centred and 20 apart. Four of them take 4 * 330 + 3 * 20 = 1380 of the row's 1400.
  row.SetChildControlWidth(false);
  row.SetChildControlHeight(false);
  row.SetChildForceExpandWidth(false);
  row.SetChildForceExpandHeight(false);
  shop.m_ContainerInventorySlots = &inventory;
  shop.m_InventorySlotPrefab = engine.GetTemplates().Get(C::kEntryTemplate);
  // Shares the row's centre, since it is shown in place of the entries when nothing is owned.
  engine::Label& empty = ui::kit::CentredLabel(panel, C::kEmptyInventory, "RAIDS/TID_NO_OWNED_PERKS",
                                               {0.0f, kInventoryY}, {600.0f, 50.0f}, 28.0f);
  shop.m_EmptyInventoryPerksText = &empty.GetObject();
  engine::Button& close =
      ui::kit::Button(panel, C::kCloseButton, "", {0.0f, -385.0f}, {260.0f, 64.0f}, shop, RaidShopHandler::kCloseCall);
  ButtonText(close, "MISC/TID_BUTTON_CLOSE", {250.0f, 60.0f}, 30.0f);

  // Both panels come last so that they lie over the offers and the owned perks.
  BuildEquipPanel(panel, shop);
  BuildInfoPanel(panel, shop);
}

// The caller gets the handler, while the object tree keeps ownership. The dereference relies on
// FillRaidShop having just added the component to this root.
RaidShopHandler& BuildRaidShop(engine::Object& parent) {
  engine::Object& root = ui::kit::Panel(parent, C::kRoot, {0.0f, 0.0f}, kScreen, false);
  FillRaidShop(root);
  return *root.Get<RaidShopHandler>();
}

}  // namespace fight
