/*
 * Builds the purchase popup's tree of controls under a given root and leaves the handler holding
 * the ones it drives later. The handler is added first, because each button is bound to it by the
 * name of the call it makes. BuildSkillPreview adds the skill card and its copies bar, and
 * PayButton makes both pay buttons alike and hands back their price labels. No item data is read
 * here: texts, prices and pictures start empty, and the root is left inactive.
 */
#include "menus/shop/purchase_layout.h"

#include "core/scene/character_rotator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/particle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_graphic.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/shop/popup_purchase_shop_item_handler.h"
#include "menus/shop/shop_web3.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = PurchaseControls;

// Size of the root. The positions below stay within half of it either way: x runs from -780 to 830
// against 960, y from -440 to 440 against 540.
constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
// Shared by both pay buttons, their price labels, the secondary container and the claim effect, so
// a change here moves them together.
constexpr engine::Vec2 kPayButton{420.0f, 110.0f};
constexpr float kTopCaptionFont = 30.0f;
constexpr engine::Vec2 kCopiesBar{360.0f, 44.0f};
constexpr engine::Color kBackground{0.07f, 0.08f, 0.14f, 0.98f};

// A pay button with its price line over it and its looks.
engine::Button& PayButton(engine::Object& parent, const char* id, engine::Vec2 at, PopupPurchaseShopItemHandler& h,
                          const char* call, engine::Ref<engine::Label>& cost) {
  // The caption is empty because the price label below takes its place.
  engine::Button& button = kit::Button(parent, id, "", at, kPayButton, h, call);
  // Both pay buttons have a child of this name, so a search for it must start at the button, not
  // at the root.
  engine::Label& text = kit::TextLine(button.GetObject(), C::kCost, {0.0f, 0.0f}, kPayButton, 40.0f);
  // The label covers the whole button; taking raycasts, it would catch the presses meant for the
  // button.
  text.SetRaycastTarget(false);
  cost = &text;
  auto& visuals = button.GetObject().Add<ui::ButtonVisuals>();
  visuals.m_Button = &button;
  visuals.m_GrowWhileHovered = false;
  return button;
}

// The skill card of a skill copy and, under it, the bar of the player's
// copies towards the card's next level.
void BuildSkillPreview(engine::Object& root, PopupPurchaseShopItemHandler& h) {
  engine::Engine& engine = root.GetEngine();
  // The menu card's template is looked up just below, so registration has to come first.
  fight::RegisterCardTemplates(engine);
  engine::Object& holder = kit::Panel(root, "PurchaseSkillCardHolder", {-420.0f, 60.0f}, {300.0f, 420.0f});
  // Without the template the holder stays empty and m_ContainerSkill is not set here.
  if (const engine::Object* face = engine.GetTemplates().Get(fight::CardTemplates::kMenuCard)) {
    engine::Object& card = engine::Instantiate(*face, &holder);
    card.SetName(C::kCard);
    card.SetActive(false);
    h.m_ContainerSkill = card.Get<fight::SkillVisualsHandler>();
  }
  // Hung on the root and not on the card's holder, so card and bar can be shown apart.
  engine::Object& bar = kit::Panel(root, C::kProgress, {-420.0f, -220.0f}, kCopiesBar, false);
  kit::Image(bar, "Back", {0.0f, 0.0f}, kCopiesBar).SetColor(kit::palette::kDetailsBarBack);
  engine::Image& fill = kit::Image(bar, C::kProgressFill, {0.0f, 0.0f}, kCopiesBar);
  // A filled image shows part of itself instead of being resized: a fill of 0.25 shows 90 of the
  // bar's 360 units, growing sideways.
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  h.m_ImageProgressBar = &fill;
  h.m_TextProgressBar = kit::TextLine(bar, C::kProgressText, {0.0f, 0.0f}, kCopiesBar, 28.0f);
  engine::Object& fx = kit::Panel(bar, C::kProgressFx, {0.0f, 0.0f}, kCopiesBar, false);
  fx.Add<engine::ParticleSystem>().loop = true;
  h.m_FXProgressBar = fx;
  h.m_ContainerProgressBar = bar;
}

}  // namespace

void BuildPurchaseShopItemLayout(engine::Object& root, const PopupPurchaseShopItemServices& services) {
  // The calls below write into this handler and bind buttons to it, so it must exist before any
  // control does.
  auto& h = root.Add<PopupPurchaseShopItemHandler>(services);
  h.m_PopupType = ui::PopupKind::PURCHASE_SHOP_ITEM;
  // Nothing below turns the root on again; whoever opens the popup has to.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kScreen);
  root.Add<engine::Image>().SetColor(kBackground);
  h.m_ItemNameTxt = kit::TextLine(root, C::kName, {0.0f, 440.0f}, {900.0f, 80.0f}, 56.0f);
  h.m_Rating = kit::TextLine(root, C::kRating, {0.0f, 370.0f}, {1400.0f, 50.0f}, 32.0f);
  h.m_ProductImage = kit::Image(root, C::kPicture, {-420.0f, 20.0f}, {520.0f, 520.0f});
  // The drag surface over the 3D model, shown once a model arrives.
  engine::Object& rotator = kit::Panel(root, C::kRotator, {-420.0f, 20.0f}, {520.0f, 620.0f}, false);
  // This field is the drag surface, not the CharacterRotator that turns the model; the handler
  // links the two when a model has loaded.
  h.m_CharacterRotator = &rotator.Add<ContainerCharacterRotator>();
  BuildSkillPreview(root, h);
  h.m_TextAmountToBuy = kit::Label(root, C::kContents, "", {380.0f, 60.0f}, {860.0f, 520.0f});
  h.m_Discount = kit::Panel(root, C::kDiscount, {-620.0f, 260.0f}, {160.0f, 60.0f}, false);
  h.m_PrimaryPayButton =
      &PayButton(root, C::kPrimaryPay, {-240.0f, -360.0f}, h, "OnBuyPrimary", h.m_PrimaryItemCostTextfield);
  // The button sits at zero inside its container, so hiding the container hides button and price
  // together. The dollar line is a separate panel on the root and must be hidden by itself.
  engine::Object& secondary = kit::Panel(root, C::kSecondaryContainer, {240.0f, -360.0f}, kPayButton, false);
  h.m_SecondaryPayContainer = secondary;
  h.m_SecondaryPayButton =
      &PayButton(secondary, C::kSecondaryPay, {0.0f, 0.0f}, h, "OnBuySecondary", h.m_SecondaryItemCostTextfield);
  // With positions as centres it touches the button above: the button ends at -360 - 55 = -415,
  // and this line starts at -440 + 25 = -415.
  engine::Object& usd = kit::Panel(root, C::kUsdContainer, {240.0f, -440.0f}, {420.0f, 50.0f}, false);
  h.m_USDPriceContianer = usd;
  h.m_ItemUSDCostTextfield = kit::TextLine(usd, C::kUsdCost, {0.0f, 0.0f}, {420.0f, 50.0f}, 30.0f);
  // Placed exactly where the primary pay button is, to stand in for it, so the two should not show
  // at once.
  engine::Object& bought =
      kit::Label(root, C::kBought, "MISC/TID_ALREADY_BOUGHT", {-240.0f, -360.0f}, {420.0f, 80.0f}).GetObject();
  bought.SetActive(false);
  h.m_LabelItemBought = bought;
  // The row of buttons at the top; their captions small enough for the
  // longest on two lines within its button.
  struct TopButton {
    const char* id;
    const char* textId;
    engine::Vec2 at;
    engine::Vec2 size;
    const char* call;
  };
  // Neighbours in the top row are 260 apart and 240 wide, which leaves a gap of 20. The Tolk
  // button sits 100 lower, under the crystals.
  const TopButton topButtons[] = {
      {C::kBack, "HERO/TID_BUTTON_BACK", {-780.0f, 440.0f}, {240.0f, 80.0f}, "OnBack"},
      {C::kHome, "MAIN_MENU/TID_BUTTON_HOME", {-520.0f, 440.0f}, {240.0f, 80.0f}, "OnHomeButtonClicked"},
      {C::kRunes, "MAIN_MENU/TID_TEXT_RUNE_STONES", {570.0f, 440.0f}, {240.0f, 80.0f}, "OnRunesButtonClicked"},
      {C::kCrystals, "MISC/TID_ELEMENTAL_CRYSTALS", {830.0f, 440.0f}, {240.0f, 80.0f}, "OnECButtonClicked"},
      {C::kTolk, "PROFILE/TID_BUTTON_TOLK_ID", {830.0f, 340.0f}, {200.0f, 80.0f}, "OnTolkCurrencyButtonClicked"},
  };
  for (const TopButton& top : topButtons) {
    kit::CentreCaption(kit::Button(root, top.id, top.textId, top.at, top.size, h, top.call), kTopCaptionFont);
  }
  // Found by name because the loop keeps no pointers; it shows only where IsWeb3Build holds.
  if (engine::Object* tolk = root.FindChild(C::kTolk)) tolk->SetActive(IsWeb3Build(services.m_Authentication));
  engine::Object& preview = kit::Button(root, C::kPreview, "POPUPS/TID_SKIN_PREVIEW", {-420.0f, -250.0f},
                                        {300.0f, 70.0f}, h, "OnPreviewButtonPressed")
                                .GetObject();
  preview.SetActive(false);
  h.m_PreviewButton = preview;
  engine::Object& claim = kit::Panel(root, C::kClaimVfx, {-240.0f, -360.0f}, kPayButton, false);
  claim.Add<engine::ParticleSystem>().loop = true;
  h.m_ClaimVFX = claim;
}

}  // namespace menus
