/*
 * Builds the popup's object tree in code and binds its parts to the handler. The handler is added
 * first, because the buttons take it as the target of their calls and its handles are filled in as
 * the parts are made. Offer builds the three alike boxes, and the rewards summary is a panel of
 * its own inside the popup. Texts, prices and visible offers are left to the handler's Setup.
 */
#include "menus/battle_pass/battle_pass_upgrade_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/battle_pass/battle_pass_reward_summary_handler.h"
#include "menus/battle_pass/battle_pass_upgrade_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = BattlePassUpgradeControls;

constexpr engine::Vec2 kWindow{1500.0f, 900.0f};
constexpr engine::Vec2 kOffer{420.0f, 300.0f};
constexpr engine::Color kBackground{0.10f, 0.10f, 0.18f, 0.98f};
constexpr engine::Color kOfferColour{0.18f, 0.16f, 0.28f, 1.0f};
constexpr engine::Color kPictureTint{1.0f, 1.0f, 1.0f, 0.12f};
constexpr engine::Color kSummaryColour{0.06f, 0.06f, 0.12f, 1.0f};

// Recolours the image on the button's own object, if it has one, and returns the same button so
// that the call can wrap its creation.
engine::Button& Coloured(engine::Button& button) {
  if (auto* background = button.GetObject().Get<engine::Image>()) background->SetColor(kit::palette::kConfirmButton);
  return button;
}

// An offer: its tier's caption, its price and its buy button.
engine::Object& Offer(engine::Object& root, const char* id, const char* captionId, engine::Vec2 at,
                      BattlePassUpgradeHandler& h, const char* call, engine::Ref<engine::Label>& price) {
  engine::Object& offer = kit::Panel(root, id, at, kOffer);
  offer.Add<engine::Image>().SetColor(kOfferColour);
  kit::Label(offer, "Tier", captionId, {0.0f, 100.0f}, {400.0f, 70.0f});
  engine::Label& cost = kit::TextLine(offer, C::kPrice, {0.0f, 10.0f}, {400.0f, 60.0f}, 36.0f);
  // Fills the handler's price handle through the reference, so Setup can write the price later.
  // The box itself is returned for the container handle, which shows or hides the offer as a
  // whole.
  price = &cost;
  Coloured(kit::Button(offer, C::kBuy, "BATTLEPASS/TID_BUY", {0.0f, -90.0f}, {320.0f, 90.0f}, h, call));
  return offer;
}

}  // namespace

void BuildBattlePassUpgradeLayout(engine::Object& root, const BattlePassUpgradeServices& services) {
  auto& h = root.Add<BattlePassUpgradeHandler>(services);
  // The popup starts hidden and is shown through the popups manager.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kWindow);
  root.Add<engine::Image>().SetColor(kBackground);
  // Covers the whole window at an opacity of 0.12, so the background colour shows through the
  // pass's picture.
  engine::Image& picture = kit::Image(root, "Picture", {0.0f, 0.0f}, kWindow);
  picture.SetColor(kPictureTint);
  // The picture is as large as the window, so it must not catch the pointer meant for the
  // controls.
  picture.SetRaycastTarget(false);
  h.m_BackgroundImage = &picture;
  h.m_UpgradePanelBPTitle = &kit::TextLine(root, C::kTitle, {0.0f, 380.0f}, {1100.0f, 70.0f}, 48.0f);
  h.m_TextBattlepassDescription = &kit::TextLine(root, C::kSeason, {0.0f, 320.0f}, {1100.0f, 40.0f}, 28.0f);
  // The boxes stand 460 apart and are 420 wide, which leaves a gap of 40 between neighbours. Wider
  // boxes need new positions too.
  h.m_ContainerBuyPremium =
      Offer(root, C::kPremium, "POPUPS/TID_PREMIUM", {-460.0f, 20.0f}, h, "OnBuyPremiumClicked", h.m_TextPremiumCost);
  h.m_ContainerBuyVip = Offer(root, C::kVip, "POPUPS/TID_VIP", {0.0f, 20.0f}, h, "OnBuyVipClicked", h.m_TextVipCost);
  // Carries the VIP caption like the box before it, since both purchases end in the VIP tier. They
  // are never shown together: Setup shows one to a free player and the other to a premium one.
  h.m_ContainerBuyVipUpgrade =
      Offer(root, C::kUpgrade, "POPUPS/TID_VIP", {460.0f, 20.0f}, h, "OnBuyUpgradeClicked", h.m_TextVipUpgradeCost);
  engine::Object& closing = kit::Panel(root, C::kCloseContainer, {0.0f, -330.0f}, {360.0f, 100.0f}, false);
  Coloured(kit::Button(closing, C::kClose, "MISC/TID_BUTTON_CLOSE", {0.0f, 0.0f}, {320.0f, 90.0f}, h, "Close"));
  h.m_ContainerCloseUpgradePanel = closing;
  Coloured(kit::Button(root, C::kOpenSummary, "BATTLEPASS/TID_REWARDS_SUMMARY", {560.0f, 380.0f}, {300.0f, 80.0f}, h,
                       "OpenSummary"));

  engine::Object& summary = kit::Panel(root, C::kSummary, {0.0f, 0.0f}, {1300.0f, 780.0f}, false);
  summary.Add<engine::Image>().SetColor(kSummaryColour);
  auto& panel = summary.Add<BattlePassRewardSummaryHandler>();
  kit::Label(summary, "PremiumTitle", "POPUPS/TID_PREMIUM", {-320.0f, 320.0f}, {600.0f, 60.0f});
  kit::Label(summary, "VipTitle", "POPUPS/TID_VIP", {320.0f, 320.0f}, {600.0f, 60.0f});
  // Both columns are created without a caption and get their text from the summary handler,
  // through the two handles set below.
  engine::Label& premium = kit::Label(summary, C::kPremiumSummary, "", {-320.0f, -20.0f}, {600.0f, 600.0f});
  engine::Label& vip = kit::Label(summary, C::kVipSummary, "", {320.0f, -20.0f}, {600.0f, 600.0f});
  for (engine::Label* text : {&premium, &vip}) {
    // Lets the summary's text carry markup.
    text->SetRichText(true);
    text->SetFontSize(26.0f);
  }
  panel.m_PremiumSummaryText = &premium;
  panel.m_VIPSummaryText = &vip;
  // The call goes to the popup's handler, not to the summary's, since that is where CloseSummary
  // is registered.
  Coloured(kit::Button(summary, C::kCloseSummary, "MISC/TID_BUTTON_CLOSE", {0.0f, -340.0f}, {300.0f, 80.0f}, h,
                       "CloseSummary"));
  // Needed by the handler to show the panel, to fill it in Setup and to notice in ClosePopup that
  // it is open.
  h.m_BattlePassRewardSummary = &panel;
}

}  // namespace menus
