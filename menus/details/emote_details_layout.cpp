/*
 * Builds the object tree of the emote details popup and binds its controls to the handler placed
 * on the same root. The handler is added first because the header, labels and buttons are stored
 * in it as they are created, and both buttons call it by method name. Texts that depend on the
 * emote are not set here; only the close button gets its caption.
 */
#include "menus/details/emote_details_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/details/popup_emote_details_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/popups/popup_kind.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = EmoteDetailsControls;

constexpr engine::Vec2 kWindow{900.0f, 860.0f};
constexpr engine::Color kBadgeColour{0.85f, 0.7f, 0.25f, 1.0f};

}  // namespace

void BuildEmoteDetailsLayout(engine::Object& root) {
  auto& h = root.Add<PopupEmoteDetailsHandler>();
  h.m_PopupType = ui::PopupKind::EMOTE_DETAILS;
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kWindow);
  root.Add<engine::Image>().SetColor(kit::palette::kDetailsWindow);
  h.m_Header = BuildRarityHeader(root, kWindow);
  engine::Image* band = h.m_Header.m_HeaderBackground.Get();
  // Without a header background the badge hangs directly on the root, so m_HeaderCollectible and
  // its number are bound either way.
  engine::Object& header = band != nullptr ? band->GetObject() : root;
  engine::Object& badge = kit::Panel(header, C::kBadge, {360.0f, 0.0f}, {120.0f, 60.0f}, false);
  badge.Add<engine::Image>().SetColor(kBadgeColour);
  // The child name matters: with the badge's own name it forms the path in
  // EmoteDetailsControls::kBadgeNumber.
  h.m_HeaderCollectibleNumberText = &kit::TextLine(badge, "Number", {0.0f, 0.0f}, {120.0f, 60.0f}, 26.0f);
  h.m_HeaderCollectible = badge;
  h.m_EmoteImage = &kit::Image(root, "Emote", {0.0f, 170.0f}, {220.0f, 220.0f});
  h.m_CollectibleNumberText = &kit::TextLine(root, C::kSupply, {0.0f, 40.0f}, {700.0f, 36.0f}, 24.0f);
  h.m_TitleText = &kit::TextLine(root, C::kTitle, {0.0f, -10.0f}, {800.0f, 44.0f}, 30.0f);
  h.m_DescriptionText = &kit::TextLine(root, C::kDescription, {0.0f, -100.0f}, {800.0f, 130.0f}, 24.0f);
  h.m_SourceText = &kit::TextLine(root, C::kSource, {0.0f, -210.0f}, {800.0f, 40.0f}, 24.0f);
  // The caption stays empty because the price goes into a separate label, made below at the
  // button's full size.
  engine::Button& buy = kit::Button(root, C::kBuy, "", {0.0f, -300.0f}, {280.0f, 70.0f}, h, "OnBuyClicked");
  if (auto* image = buy.GetObject().Get<engine::Image>()) image->SetColor(kit::palette::kButton);
  h.m_BuyButtonText = &kit::TextLine(buy.GetObject(), "Price", {0.0f, 0.0f}, {280.0f, 70.0f}, 28.0f);
  // Prices carry a currency icon as a tag, as in "500 <sprite name=currency_soft>", which plain
  // text would show literally.
  h.m_BuyButtonText.Get()->SetRichText(true);
  h.m_BuyButton = &buy;
  engine::Button& close =
      kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {0.0f, -385.0f}, {220.0f, 56.0f}, h, "Close");
  if (auto* image = close.GetObject().Get<engine::Image>()) image->SetColor(kit::palette::kButton);
}

}  // namespace menus
