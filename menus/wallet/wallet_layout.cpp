/*
 * Builds the wallet popup's tree of controls and binds the handles its two handlers work through.
 * The popup handler is added first because the buttons name it as their target, and the line
 * template comes last, since it is stored in that handler. Child order carries meaning in two
 * places: the header must be the first child of the content, and the button the first child of a
 * line.
 */
#include "menus/wallet/wallet_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_graphic.h"
#include "menus/wallet/popup_wallet_handler.h"
#include "menus/wallet/slot_wallet_asset_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = WalletControls;

constexpr engine::Vec2 kWindow{1400.0f, 920.0f};
// Room for the header and six lines; the list scrolls for more.
constexpr engine::Vec2 kViewport{1300.0f, 680.0f};
// Used for the line, its button, its gradient and the grid's cell, so a change here resizes them
// together. Positions in a line count from its centre: the frame ends at -560 + 46 = -514, the
// name runs from -480 to 360 and the ADDED or SOLD label from 410 to 630, so none overlap.
constexpr engine::Vec2 kLine{1280.0f, 100.0f};
constexpr engine::Vec2 kHeaderLine{1280.0f, 24.0f};
// The frame is 92 wide, which leaves a border of (92 - 84) / 2 = 4 round the picture.
constexpr engine::Vec2 kPicture{84.0f, 84.0f};
// A line's look for an asset added and one removed, and its frame.
constexpr engine::Color kAddedBackground{0.12f, 0.32f, 0.22f, 1.0f};
constexpr engine::Color kRemovedBackground{0.36f, 0.14f, 0.14f, 1.0f};
constexpr engine::Color kAddedText{0.55f, 1.0f, 0.6f, 1.0f};
constexpr engine::Color kRemovedText{1.0f, 0.5f, 0.45f, 1.0f};
constexpr engine::Color kFrameColour{0.85f, 0.78f, 0.55f, 1.0f};

void BuildSlotTemplate(engine::Object& root, PopupWalletHandler& wallet, const SlotWalletAssetServices& services) {
  engine::Object& line = kit::Panel(root, C::kSlotTemplate, {0.0f, 0.0f}, kLine, false);
  // The services are given to the template, and the lines made from it take them over by the
  // handler's copy constructor.
  auto& slot = line.Add<SlotWalletAssetHandler>(services);
  slot.m_GuildImageAsset = engine::Sprite::Make("sprite_wallet_guild", kPicture.x, kPicture.y);
  slot.m_BackgroundAddedColor = kAddedBackground;
  slot.m_BackgroundRemovedColor = kRemovedBackground;
  slot.m_TextAddedColor = kAddedText;
  slot.m_TextRemovedColor = kRemovedText;
  slot.m_FrameDefaultColor = kFrameColour;
  // The whole line is its button; the texts and pictures lie over it.
  slot.m_SlotButton = kit::Button(line, C::kSlotButton, "", {0.0f, 0.0f}, kLine, slot, "OnSlotClicked");
  slot.m_BackgroundGradientImage = kit::Image(line, C::kGradient, {0.0f, 0.0f}, kLine);
  slot.m_FrameImage = kit::Image(line, C::kFrame, {-560.0f, 0.0f}, {92.0f, 92.0f});
  slot.m_SkillAssetImage = kit::Image(line, C::kSkillImage, {-560.0f, 0.0f}, kPicture);
  slot.m_HeroAssetImage = kit::Image(line, C::kHeroImage, {-560.0f, 0.0f}, kPicture);
  slot.m_AssetName =
      kit::TextLine(line, C::kAssetName, {-60.0f, 18.0f}, {840.0f, 46.0f}, 32.0f, engine::TextAlign::Left);
  slot.m_NotificationDate =
      kit::TextLine(line, C::kDate, {-60.0f, -26.0f}, {840.0f, 36.0f}, 24.0f, engine::TextAlign::Left);
  slot.m_AddedSoldText = kit::TextLine(line, C::kAddedSold, {520.0f, 0.0f}, {220.0f, 60.0f}, 32.0f);
  // Clicks anywhere on the line reach its button, under the other parts.
  for (std::size_t i = 1; i < line.ChildCount(); ++i) {
    // The loop starts at 1 because child 0 is the button. A part created before the button would
    // take that place, and the button itself would stop receiving clicks.
    if (auto* graphic = line.Child(i).Get<engine::Graphic>()) graphic->SetRaycastTarget(false);
  }
  wallet.m_SlotAssetPrefab = line;
}

}  // namespace

std::string WalletSlotName(int index) { return "WalletSlot" + std::to_string(index); }

void BuildWalletPopupLayout(engine::Object& root, const SlotWalletAssetServices& lines) {
  auto& h = root.Add<PopupWalletHandler>();
  h.m_PopupType = ui::PopupKind::WALLET;
  // Hidden before any control exists or handle is bound, so the popup is not shown half built.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kWindow);
  root.Add<engine::Image>().SetColor(kit::palette::kWindow);
  kit::Label(root, C::kTitle, "SETTINGS/TID_WALLET", {0.0f, 400.0f}, {900.0f, 80.0f});
  h.m_BackButton = kit::Button(root, C::kBack, "MISC/TID_BUTTON_CLOSE", {560.0f, 400.0f}, {240.0f, 80.0f}, h, "Close");
  kit::Button(root, C::kMarketplace, "HERO/TID_BUTTON_MARKETPLACE", {-420.0f, -390.0f}, {420.0f, 90.0f}, h,
              "OpenMarketplace");
  // The clear button fills this panel and is its child, so hiding the panel hides the button with
  // it.
  engine::Object& trash = kit::Panel(root, C::kTrash, {420.0f, -390.0f}, {420.0f, 90.0f});
  h.m_TrashButton = trash;
  h.m_ClearButton = kit::Button(trash, C::kClear, "WEB3/TID_CLEAR_ALL", {0.0f, 0.0f}, {420.0f, 90.0f}, h,
                                "OnClearNotificationsButtonClicked");
  h.m_TextNoNotifications = kit::Label(root, C::kEmpty, "WEB3/TID_NO_NOTIFICATIONS", {0.0f, 0.0f}).GetObject();

  engine::Object& viewport = kit::Panel(root, C::kList, {0.0f, 80.0f}, kViewport);
  auto& scroll = viewport.Add<engine::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  scroll.SetViewport(viewport.Get<engine::RectNode>());
  // Hung from the viewport's top: the lines grow downwards.
  engine::Object& content = kit::Panel(viewport, C::kContent, {0.0f, 0.0f}, kViewport);
  auto& contentRect = *content.Get<engine::RectNode>();
  // With anchor and pivot both at the top centre, the top edge stays put when the content gets
  // taller.
  contentRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  contentRect.SetPivot({0.5f, 1.0f});
  contentRect.SetAnchoredPosition({0.0f, 0.0f});
  auto& grid = content.Add<engine::GridLayout>();
  grid.SetCellSize(kLine);
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
  grid.SetConstraintCount(1);
  // With a cell height of 100, each line starts 110 below the one before it.
  grid.SetSpacing({0.0f, 10.0f});
  scroll.SetContent(content.Get<engine::RectNode>());
  // The list's fixed first element: a thin header above the lines.
  kit::Panel(content, C::kHeader, {0.0f, 0.0f}, kHeaderLine);
  h.m_Content = content;
  // The template hangs under the popup's root and not under the content, so emptying the list does
  // not remove it.
  BuildSlotTemplate(root, h, lines);
}

}  // namespace menus
