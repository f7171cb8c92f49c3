/*
 * Builds the shop section's object tree in code and hands its parts to the components that drive
 * it. BuildShopSection puts ShopManager and UIShopManager on the root, then adds the tab buttons,
 * the scrolling strip, the loading and failure displays and a holder for the templates.
 * TabTemplate fills that holder with one tab and the tiles a tab can show. The two managers have
 * to exist first, because the later steps store pointers to them or write into the view's fields.
 */
#include "menus/shop/shop_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_graphic.h"
#include "menus/badges/todo_handler.h"
#include "menus/badges/todo_layout.h"
#include "menus/links/load_failure_box.h"
#include "menus/shop/shop_item_effects.h"
#include "menus/shop/shop_manager.h"
#include "menus/shop/shop_section.h"
#include "menus/shop/slot_shop_item_handler.h"
#include "menus/shop/slot_shop_marketplace_handler.h"
#include "menus/shop/tab_shop_handler.h"
#include "menus/shop/ui_shop_manager.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = ShopControls;

// Positions count from the centre, so the section reaches 430 up and down. The strip, 720 high at
// -40, spans -400 to 320, and the 80 high button row at 380 spans 340 to 420, which leaves 20
// between them.
constexpr engine::Vec2 kSection{1920.0f, 860.0f};
constexpr engine::Vec2 kStripSize{1920.0f, 720.0f};
constexpr engine::Vec2 kTabButton{250.0f, 70.0f};
constexpr float kTabCaptionFont = 28.0f;
// The marketplace button (web3 builds) ends the row of tab buttons.
constexpr engine::Vec2 kMarketplaceButton{220.0f, 70.0f};
// The last of the six tab buttons is centred at -795 + 5 * 270 = 555 and ends at 680. This button
// starts at 810 - 110 = 700, the same gap of 20 as between the tabs, and ends at 920, level with
// the row's left margin.
constexpr float kMarketplaceX = 810.0f;
constexpr float kCategoriesY = 380.0f;
// Two small tiles and the spacing make 300 + 20 + 300 = 620, the height of the medium and big
// tiles. A change to one of these sizes or to kSpacing has to keep that sum.
constexpr engine::Vec2 kSmall{300.0f, 300.0f};
constexpr engine::Vec2 kMedium{300.0f, 620.0f};
constexpr engine::Vec2 kBig{700.0f, 620.0f};
constexpr engine::Color kFrameColor{0.78f, 0.66f, 0.38f, 1.0f};
constexpr engine::Color kSlotColor{0.12f, 0.14f, 0.22f, 1.0f};
constexpr engine::Color kMarkColor{1.0f, 0.82f, 0.3f, 1.0f};
constexpr engine::Color kTolkFrameColor{0.55f, 0.35f, 0.95f, 1.0f};
constexpr engine::Color kTolkHoverFrameColor{0.8f, 0.65f, 1.0f, 1.0f};
constexpr engine::Color kOfferFrameColor{0.95f, 0.45f, 0.2f, 1.0f};
constexpr engine::Color kOfferBannerColor{0.85f, 0.2f, 0.2f, 1.0f};
constexpr engine::Color kLockColor{0.1f, 0.1f, 0.1f, 0.85f};
constexpr engine::Color kSoftBackground{0.16f, 0.2f, 0.3f, 1.0f};
constexpr engine::Color kHardBackground{0.2f, 0.14f, 0.3f, 1.0f};
// The gradient band of a tile, by the kind of its first line; the neutral
// one for the kinds without a colour of their own.
constexpr engine::Color kNeutralGradient{0.32f, 0.34f, 0.46f, 0.5f};
constexpr engine::Color kSoftGradient{0.3f, 0.5f, 0.85f, 0.5f};
constexpr engine::Color kHardGradient{0.65f, 0.35f, 0.9f, 0.5f};
constexpr engine::Color kChestGradient{0.85f, 0.62f, 0.25f, 0.5f};
constexpr engine::Color kSkinGradient{0.25f, 0.7f, 0.65f, 0.5f};
constexpr engine::Color kSkillGradient{0.35f, 0.72f, 0.35f, 0.5f};
// The share of the tile's height the band covers, from its bottom.
constexpr float kGradientShare = 0.45f;
constexpr engine::Vec2 kFreeBadge{84.0f, 30.0f};
constexpr float kFreeBadgeFont = 22.0f;
// The same padding and spacing serve the grid and the featured row. Five small tiles in two rows
// need three columns, so 2 * 20 + 3 * 300 + 2 * 20 = 980 in width.
constexpr int kPadding = 20;
constexpr float kSpacing = 20.0f;

// Dereferences without a check, so the object must already have its RectNode.
engine::RectNode& Rect(engine::Object& object) { return *object.Get<engine::RectNode>(); }

// Anchored at its parent's left edge, growing to the right.
void HangLeft(engine::Object& object) {
  engine::RectNode& rect = Rect(object);
  rect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  // With the pivot on the left edge, a change of width moves the right edge alone.
  rect.SetPivot({0.0f, 0.5f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
}

// Covers the lower `share` of its parent's height and its whole width, less
// `inset` at the sides and the bottom.
void Bottom(engine::Object& object, float share, float inset) {
  engine::RectNode& rect = Rect(object);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, share});
  // The height loses one inset and the centre moves up by half of it, so the top edge stays at the
  // share. On a tile 300 high, a share of 0.45 and an inset of 6 give a band from 6 to 135.
  rect.SetSizeDelta({-2.0f * inset, -inset});
  rect.SetAnchoredPosition({0.0f, inset / 2.0f});
}

// Fills its parent, less `inset` on every side.
void Stretch(engine::Object& object, float inset = 0.0f) {
  engine::RectNode& rect = Rect(object);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // Between stretched anchors the size delta is added to the parent's size, so a negative one
  // shrinks the object: an inset of 6 in a 300 wide tile leaves 288.
  rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
  rect.SetAnchoredPosition({0.0f, 0.0f});
}

// A band across its parent's width less `inset` on each side, its centre
// `y` from the parent's top (edge 1), bottom (edge 0) or middle (0.5).
void Band(engine::Object& object, float edge, float y, float inset, float height) {
  engine::RectNode& rect = Rect(object);
  // The anchors are apart in x and equal in y, so the width follows the parent while the height
  // stays as given.
  rect.SetAnchors({0.0f, edge}, {1.0f, edge});
  rect.SetSizeDelta({-2.0f * inset, height});
  rect.SetAnchoredPosition({0.0f, y});
}

// Keeps its size, its centre at `at` from the parent's point `anchor`
// (fractions of the parent's size: {1, 1} the upper right corner).
void Pin(engine::Object& object, engine::Vec2 anchor, engine::Vec2 at) {
  engine::RectNode& rect = Rect(object);
  // Read before the anchors change, because the size delta means something else under the old
  // ones. Once both anchors are one point, the delta is the size itself.
  const engine::Vec2 size = rect.Size();
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
}

// The object and everything under it let clicks through to what lies below.
void PassClicksThrough(engine::Object& object) {
  // An object without a graphic is skipped, but its children are still visited, since a plain
  // panel can hold images and texts.
  if (auto* graphic = object.Get<engine::Graphic>()) graphic->SetRaycastTarget(false);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) PassClicksThrough(object.Child(i));
}

ToDoHandler& Badge(engine::Object& parent, const char* name, engine::Vec2 at) {
  ToDoHandler& badge = BuildToDo(parent, ToDoType::NONE, at);
  // Replaces the name the builder gave, so that the badges within one parent can be told apart.
  badge.GetObject().SetName(name);
  return badge;
}

// The free-gift badge: wide enough for its word on one line.
ToDoHandler& FreeBadge(engine::Object& parent, const char* name, engine::Vec2 at) {
  ToDoHandler& badge = BuildWordToDo(parent, ToDoType::NONE, at, kFreeBadge, kFreeBadgeFont);
  badge.GetObject().SetName(name);
  return badge;
}

// A tile template's size and its pictures' sides (square) and height.
struct SlotLook {
  engine::Vec2 size;
  float bigPicture = 0.0f;
  float smallPicture = 0.0f;
  float pictureY = 0.0f;
};
constexpr SlotLook kSmallLook{kSmall, 130.0f, 120.0f, 10.0f};
constexpr SlotLook kMediumLook{kMedium, 260.0f, 140.0f, 20.0f};
constexpr SlotLook kBigLook{kBig, 360.0f, 200.0f, 40.0f};
// Placed 8 below the big picture. On the medium tile the picture ends at 20 - 130 = -110, so the
// button's centre is at -110 - 8 - 20 = -138.
constexpr engine::Vec2 kPreviewButton{170.0f, 40.0f};

// The tile's parts are held against its edges: a tab can give the tile
// another size than its template's (the featured row's medium tiles), and
// the frame, texts, badges and buttons then follow the tile's rectangle.
engine::Object& ItemSlot(engine::Object& templates, const char* name, const SlotLook& look, ShopManager& shop,
                         const SlotShopItemServices& services) {
  constexpr float kTop = 1.0f, kBottom = 0.0f;
  const engine::Vec2 size = look.size;
  engine::Object& root = kit::Panel(templates, name, {0.0f, 0.0f}, size, false);
  auto& slot = root.Add<SlotShopItemHandler>(services);
  slot.m_Shop = &shop;
  // Has to stay the first child. The loop near the end switches off clicks from the second child
  // on, and anything added before the button would take its place as the one that keeps them.
  engine::Button& button = kit::Button(root, C::kSlotButton, "", {0.0f, 0.0f}, size, slot, "OpenShopItem");
  Stretch(button.GetObject());
  slot.m_Button = button;
  engine::Image& frame = kit::Image(root, C::kFrame, {0.0f, 0.0f}, size);
  Stretch(frame.GetObject());
  frame.SetColor(kFrameColor);
  slot.m_Frame = &frame;
  engine::Image& background = kit::Image(root, "SlotBackground", {0.0f, 0.0f}, size);
  // The inset of 6 leaves a rim of the frame image uncovered, and that rim is the tile's visible
  // border.
  Stretch(background.GetObject(), 6.0f);
  background.SetColor(kSlotColor);
  slot.m_BackgroundGradient = &background;
  engine::Image& gradient = kit::Image(root, C::kGradient, {0.0f, 0.0f}, size);
  // Uses the background's inset, so the band does not run over the border.
  Bottom(gradient.GetObject(), kGradientShare, 6.0f);
  gradient.SetColor(kNeutralGradient);
  slot.m_Gradient = &gradient;
  // The first colour of each pair is the background and the second the gradient band. Chests,
  // skins and skills keep the plain slot background and differ in the band alone.
  slot.m_BackgroundColors = {{Raid::ItemType::SOFT_CURRENCY, {kSoftBackground, kSoftGradient}},
                             {Raid::ItemType::HARD_CURRENCY, {kHardBackground, kHardGradient}},
                             {Raid::ItemType::CHEST, {kSlotColor, kChestGradient}},
                             {Raid::ItemType::ASPECT, {kSlotColor, kSkinGradient}},
                             {Raid::ItemType::SKILL_COPY, {kSlotColor, kSkillGradient}}};
  slot.m_TolkFrameColor = kTolkFrameColor;
  slot.m_TolkHoverFrameColor = kTolkHoverFrameColor;
  slot.m_OfferFrameColor = kOfferFrameColor;
  slot.m_DiscountColor = kOfferBannerColor;
  slot.m_DiscountTextColor = engine::Color::White();
  slot.m_ProductImageBig = kit::Image(root, C::kPictureBig, {0.0f, look.pictureY}, {look.bigPicture, look.bigPicture});
  engine::Image& small =
      kit::Image(root, C::kPictureSmall, {0.0f, look.pictureY}, {look.smallPicture, look.smallPicture});
  // Shares its centre with the big picture, so it starts hidden to keep the two from overlapping.
  small.GetObject().SetActive(false);
  slot.m_ProductImageSmall = &small;
  engine::Label& generalName = kit::TextLine(root, C::kName, {}, size, 28.0f);
  // The bands below the top edge are set by centre and height: the name covers 40 - 22 = 18 to 62,
  // and the amount, centred at 80 and 36 high, carries on from 62 to 98.
  Band(generalName.GetObject(), kTop, -40.0f, 10.0f, 44.0f);
  slot.m_GeneralName = &generalName;
  engine::Label& amount = kit::TextLine(root, C::kAmount, {}, size, 24.0f);
  Band(amount.GetObject(), kTop, -80.0f, 10.0f, 36.0f);
  slot.m_CurrencyAmountText = &amount;
  engine::Label& noDiscount = kit::TextLine(root, C::kNoDiscount, {}, size, 22.0f);
  Band(noDiscount.GetObject(), kTop, -110.0f, 10.0f, 30.0f);
  noDiscount.GetObject().SetActive(false);
  slot.m_ItemAmountNoDiscountText = &noDiscount;
  engine::Object& rarity = kit::Panel(root, "SlotRarityContainer", {}, size);
  // From the bottom edge this covers 82 to 118, clear of the price, which covers 16 to 64.
  Band(rarity, kBottom, 100.0f, 10.0f, 36.0f);
  slot.m_RarityContainer = rarity;
  engine::Label& rarityTag = kit::TextLine(rarity, C::kRarity, {}, size, 22.0f);
  // The text fills its container, so hiding the container takes the text with it.
  Stretch(rarityTag.GetObject());
  slot.m_RarityTag = &rarityTag;
  engine::Object& lock = kit::Panel(root, C::kLock, {0.0f, 20.0f}, {80.0f, 80.0f}, false);
  kit::Image(lock, "Icon", {0.0f, 0.0f}, {80.0f, 80.0f}).SetColor(kLockColor);
  slot.m_LockImage = lock;
  engine::Label& price = kit::TextLine(root, C::kPrice, {}, size, 28.0f);
  Band(price.GetObject(), kBottom, 40.0f, 10.0f, 48.0f);
  slot.m_PriceText = &price;
  engine::Object& tolkFlag = kit::Panel(root, C::kTolkFlag, {}, {80.0f, 40.0f}, false);
  // Centred 50 in and 90 up with a size of 80 by 40, so it starts 10 from the left edge and, at
  // 70, just above the price.
  Pin(tolkFlag, {0.0f, kBottom}, {50.0f, 90.0f});
  slot.m_TolkFlag = tolkFlag;
  engine::Image& banner = kit::Image(root, C::kOfferBanner, {}, size);
  // Covers 95 to 165 below the top, which includes the place of the amount without discount. Both
  // parts start hidden.
  Band(banner.GetObject(), kTop, -130.0f, 20.0f, 70.0f);
  banner.GetObject().SetActive(false);
  slot.m_OfferBanner = &banner;
  engine::Label& offerValue = kit::TextLine(banner.GetObject(), "SlotOfferValue", {}, size, 26.0f);
  Stretch(offerValue.GetObject());
  slot.m_OfferValueText = &offerValue;
  ToDoHandler& toDo = Badge(root, C::kToDo, {});
  // Pinned to the corner instead of placed from the centre, so it stays there when a tab resizes
  // the tile.
  Pin(toDo.GetObject(), {1.0f, kTop}, {-30.0f, -30.0f});
  slot.m_ToDo = &toDo;
  ToDoHandler& freeToDo = FreeBadge(root, C::kSlotFreeToDo, {});
  // Half the badge's width is added because the position is that of its centre: 12 + 42 = 54 puts
  // its left edge 12 from the tile's.
  Pin(freeToDo.GetObject(), {0.0f, kTop}, {12.0f + kFreeBadge.x / 2.0f, -28.0f});
  slot.m_FreeToDo = &freeToDo;
  // Clicks anywhere on the tile reach its button, under the other parts.
  for (std::size_t i = 1; i < root.ChildCount(); ++i) PassClicksThrough(root.Child(i));
  // The preview button, under the big picture, takes its own clicks.
  engine::Button& preview = kit::Button(root, C::kPreview, "POPUPS/TID_SKIN_PREVIEW",
                                        {0.0f, look.pictureY - look.bigPicture / 2.0f - kPreviewButton.y / 2.0f - 8.0f},
                                        kPreviewButton, slot, "OnPreviewButtonPressed");
  kit::CentreCaption(preview, 20.0f);
  // Added after the click loop, which would otherwise have switched off this button's clicks too,
  // and hidden until it is wanted.
  preview.GetObject().SetActive(false);
  slot.m_PreviewButton = preview.GetObject();
  return root;
}

engine::Object& MarketplaceSlot(engine::Object& templates, ShopManager& shop,
                                const SlotShopMarketplaceServices& services) {
  // Parts here have fixed sizes and positions, so unlike the item tiles this one does not adapt if
  // a tab gives it another size.
  engine::Object& root = kit::Panel(templates, "MarketplaceSlotTemplate", {0.0f, 0.0f}, kBig, false);
  auto& slot = root.Add<SlotShopMarketplaceHandler>(services);
  slot.m_Shop = &shop;
  kit::Button(root, C::kSlotButton, "HERO/TID_BUTTON_MARKETPLACE", {0.0f, 0.0f}, kBig, slot, "OnClick");
  engine::Image& frame = kit::Image(root, C::kFrame, {0.0f, 0.0f}, kBig);
  // The frame lies over the whole button and would take its clicks.
  frame.SetRaycastTarget(false);
  slot.m_Frame = &frame;
  slot.m_BaseColor = kFrameColor;
  slot.m_HoveredColor = engine::Color::White();
  ToDoHandler& badge = Badge(root, C::kToDo, {kBig.x / 2.0f - 30.0f, kBig.y / 2.0f - 30.0f});
  PassClicksThrough(badge.GetObject());
  slot.m_ToDoHandler = &badge;
  return root;
}

// Builds the tab and, beside it in the same holder, the tile templates it refers to; the tiles are
// not children of the tab. The view's slot and marketplace services must be set before this runs,
// since they are passed to the tiles here.
void TabTemplate(engine::Object& templates, ShopManager& shop, UIShopManager& view) {
  engine::Object& root =
      kit::Panel(templates, "ShopTabTemplate", {0.0f, 0.0f}, {TabShopHandler::kEmptyTabWidth, 700.0f}, false);
  auto& tab = root.Add<TabShopHandler>();
  // The featured tab keeps this title; the others write their own.
  engine::Label& title = kit::Label(root, C::kTitle, "MAIN_MENU/TID_TEXT_FEATURED", {0.0f, 320.0f}, {300.0f, 50.0f});
  engine::RectNode& titleRect = Rect(title.GetObject());
  // Tied to the top edge and the full width, because a tab's width depends on its tiles. At 50
  // high and centred 30 down, the title covers 5 to 55.
  titleRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  titleRect.SetSizeDelta({0.0f, 50.0f});
  titleRect.SetAnchoredPosition({0.0f, -30.0f});
  tab.m_TabName = &title;
  engine::Object& main = kit::Panel(root, C::kMainTab, {0.0f, -30.0f}, {TabShopHandler::kEmptyTabWidth, 640.0f});
  Stretch(main);
  // Keeps the top 60 free for the title. A tab 700 high then leaves 640, enough for the 620 of a
  // full column.
  Rect(main).SetOffsetMax({0.0f, -60.0f});
  engine::Object& grid = kit::Panel(main, C::kGrid, {0.0f, 0.0f}, {TabShopHandler::kEmptyTabWidth, 640.0f});
  Stretch(grid);
  auto& cells = grid.Add<engine::GridLayout>();
  cells.SetConstraint(engine::GridConstraint::FixedRowCount);
  cells.SetConstraintCount(2);
  // Fills a column from top to bottom before starting the next, so a tab grows to the right as
  // tiles are added.
  cells.SetStartAxis(engine::Axis::Vertical);
  cells.SetPadding({kPadding, kPadding, 0, 0});
  cells.SetSpacing({kSpacing, kSpacing});
  cells.SetChildAlignment(engine::Alignment::MiddleLeft);
  tab.m_MainTabContainer = main;
  tab.m_TabContent = grid;
  engine::Object& row = kit::Panel(root, C::kFeaturedRow, {0.0f, -30.0f}, {TabShopHandler::kEmptyTabWidth, 640.0f});
  // Takes the same area as the main container; the two are alternatives, one for the grid and one
  // for the featured row.
  Stretch(row);
  Rect(row).SetOffsetMax({0.0f, -60.0f});
  auto& line = row.Add<engine::HorizontalLayout>();
  line.SetPadding({kPadding, kPadding, 0, 0});
  line.SetSpacing(kSpacing);
  line.SetChildAlignment(engine::Alignment::MiddleLeft);
  // With control and expansion off, the row places the tiles but leaves their sizes alone, so
  // tiles of different widths can stand side by side.
  line.SetChildControlWidth(false);
  line.SetChildControlHeight(false);
  line.SetChildForceExpandWidth(false);
  line.SetChildForceExpandHeight(false);
  tab.m_FeaturedTabContainer = row;
  engine::Object& noOffers =
      kit::Label(root, C::kNoOffers, "SHOP/TID_NO_OFFERS", {0.0f, 0.0f}, {900.0f, 80.0f}).GetObject();
  // Starts hidden, as it would lie across the tiles.
  noOffers.SetActive(false);
  tab.m_TextNoOffers = noOffers;
  // A reference to the view's own services, shared by the five item tile templates below.
  const SlotShopItemServices& slots = view.m_Slots;
  tab.m_SmallSlotPrefab = ItemSlot(templates, "SmallSlot", kSmallLook, shop, slots);
  tab.m_MediumSlotPrefab = ItemSlot(templates, "MediumSlot", kMediumLook, shop, slots);
  tab.m_BigSlotPrefab = ItemSlot(templates, "BigSlot", kBigLook, shop, slots);
  // Has the same look as the big tile, but is a template of its own, as is the battle pass tile,
  // so either can be changed without the others.
  tab.m_LegendaryBigSlotPrefab = ItemSlot(templates, "LegendarySlot", kBigLook, shop, slots);
  tab.m_BattlePassSlotPrefab = ItemSlot(templates, "BattlePassSlot", kBigLook, shop, slots);
  tab.m_MarketplaceSlotPrefab = MarketplaceSlot(templates, shop, view.m_Marketplace);
  view.m_TabPrefab = root;
}

// Where the tab button of the section at `index` sits in its row.
engine::Vec2 TabButtonAt(std::size_t index) { return {-795.0f + 270.0f * static_cast<float>(index), 0.0f}; }

// A badge in the upper right corner of a button of the row centred at `x`.
engine::Vec2 CornerBadgeAt(float x, float width) { return {x + width / 2.0f - 5.0f, 30.0f}; }

// Fills the view's button and mark arrays by entry index, so both need room for the six entries.
void TabButtons(engine::Object& root, UIShopManager& view) {
  struct Entry {
    const char* id;
    const char* textId;
    const char* call;
  };
  // The order has to follow the values of ShopSection, because the free-gift badge below finds its
  // button through ShopSection::OFFERS. Moving an entry without the enum would leave that badge on
  // another tab's button.
  const Entry entries[] = {
      {C::kFeaturedTab, "MAIN_MENU/TID_TEXT_FEATURED", "FeaturedTab"},
      {C::kOffersTab, "MAIN_MENU/TID_TEXT_DAILY_DEALS", "OffersTab"},
      {C::kSkinsTab, "MAIN_MENU/TID_TEXT_SKINS", "SkinsTab"},
      {C::kChestsTab, "MAIN_MENU/TID_TEXT_CHESTS", "ChestsTab"},
      {C::kRunesTab, "MAIN_MENU/TID_TEXT_RUNE_STONES", "RunesTab"},
      {C::kCrystalsTab, "MISC/TID_ELEMENTAL_CRYSTALS", "ElementalCrystalsTab"},
  };
  engine::Object& row = kit::Panel(root, "ShopCategories", {0.0f, kCategoriesY}, {kSection.x, 80.0f});
  view.m_ContainerCategories = row;
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const engine::Vec2 at = TabButtonAt(i);
    engine::Button& button = kit::Button(row, entries[i].id, entries[i].textId, at, kTabButton, view, entries[i].call);
    // Small enough for the longest title on two lines within the button,
    // at its top: the lower right corner holds the free-gift badge.
    kit::CentreCaption(button, kTabCaptionFont, engine::VerticalAlign::Top);
    view.m_TabButtons[i] = &button;
    // Centred 40 below the button's centre and 8 high, it starts at 36, just under the button's
    // lower edge at 35.
    engine::Object& mark = kit::Panel(button.GetObject(), C::kTabMark, {0.0f, -40.0f}, {kTabButton.x, 8.0f}, false);
    kit::Image(mark, "Line", {0.0f, 0.0f}, {kTabButton.x, 8.0f}).SetColor(kMarkColor);
    view.m_TabMarks[i] = mark;
  }
  engine::Button& marketplace = kit::Button(row, C::kMarketplace, "HERO/TID_BUTTON_MARKETPLACE", {kMarketplaceX, 0.0f},
                                            kMarketplaceButton, view, "OnMarketplaceButtonClicked");
  kit::CentreCaption(marketplace, kTabCaptionFont, engine::VerticalAlign::Top);
  // Hidden at first, so a build without the marketplace needs no step to remove it.
  marketplace.GetObject().SetActive(false);
  view.m_MarketplaceButton = marketplace.GetObject();
  // Belongs to the row and not to the button, so its position is in row coordinates: -795 + 125 -
  // 5 = -675, near the right end of the first tab's button.
  view.m_ToDo = &Badge(row, C::kShopToDo, CornerBadgeAt(TabButtonAt(0).x, kTabButton.x));
  // In the lower right corner of the daily deals' button, under its title
  // and clear of the next button.
  const engine::Vec2 offers = TabButtonAt(static_cast<std::size_t>(ShopSection::OFFERS));
  // Relative to the button's centre the badge sits 83 - 4 = 79 to the right and 20 - 2 = 18 down.
  // That keeps it 4 inside the right edge and 2 inside the lower one.
  view.m_FreeToDo = &FreeBadge(
      row, C::kFreeToDo,
      {offers.x + (kTabButton.x - kFreeBadge.x) / 2.0f - 4.0f, offers.y - (kTabButton.y - kFreeBadge.y) / 2.0f + 2.0f});
  // Also a child of the row, so hiding the marketplace button does not hide this badge with it;
  // the two have to be switched separately.
  view.m_MarketplaceToDo = &Badge(row, C::kMarketplaceToDo, CornerBadgeAt(kMarketplaceX, kMarketplaceButton.x));
}

}  // namespace

std::string ShopTabName(const char* sectionName) { return std::string("Tab ") + sectionName; }
std::string ShopSlotName(const Model::ShopItemInstanceData& item) {
  if (item.m_Id.has_value() && !item.m_Id->empty()) return "Slot " + *item.m_Id;
  // Items without an id are told apart by their daily deal slot, so slot 3 gives "Slot daily_3".
  // Two such items with the same slot would share a name.
  return "Slot daily_" + std::to_string(item.m_DailyDealSlot);
}

void BuildShopSection(engine::Object& root, const ShopServices& services) {
  root.Add<engine::RectNode>().SetSizeDelta(kSection);
  auto& shop = root.Add<ShopManager>(services);
  auto& view = root.Add<UIShopManager>(services.m_View);
  // Connects the two components before the steps below pass them on to buttons and templates.
  shop.m_UIShopManager = &view;
  RegisterShopItemEffects(root.GetEngine());
  // The view receives addresses, not objects, and they match the templates registered just above.
  view.m_UncommonVFX = ShopItemEffects::kUncommon;
  view.m_RareVFX = ShopItemEffects::kRare;
  view.m_EpicVFX = ShopItemEffects::kEpic;
  view.m_LegendaryVFX = ShopItemEffects::kLegendary;
  TabButtons(root, view);

  engine::Object& strip = kit::Panel(root, C::kStrip, {0.0f, -40.0f}, kStripSize);
  auto& scroll = strip.Add<engine::ScrollView>();
  scroll.SetHorizontal(true);
  scroll.SetVertical(false);
  // The strip is its own viewport, so scrolling is measured against its width of 1920.
  scroll.SetViewport(strip.Get<engine::RectNode>());
  engine::Object& content = kit::Panel(strip, C::kContent, {0.0f, 0.0f}, kStripSize);
  // The content becomes wider as tabs are added. Hung from the left edge, it keeps its start in
  // place and grows past the right side of the viewport.
  HangLeft(content);
  auto& tabs = content.Add<engine::HorizontalLayout>();
  // These margins and the spacing below count towards the content's width: tabs of 500 and 2000
  // need 40 + 500 + 60 + 2000 + 40 = 2640. Scroll positions worked out for the tabs have to use
  // the same numbers.
  tabs.SetPadding({40, 40, 0, 0});
  tabs.SetSpacing(60.0f);
  tabs.SetChildAlignment(engine::Alignment::MiddleLeft);
  // The tabs bring their own widths, so the layout must neither set nor stretch them.
  tabs.SetChildControlWidth(false);
  tabs.SetChildControlHeight(false);
  tabs.SetChildForceExpandWidth(false);
  tabs.SetChildForceExpandHeight(false);
  scroll.SetContent(content.Get<engine::RectNode>());
  view.m_ScrollRect = &scroll;
  view.m_Content = content;

  engine::Object& loading = kit::Panel(root, C::kLoading, {0.0f, 0.0f}, {800.0f, 120.0f}, false);
  kit::Label(loading, "ShopLoadingText", "LOGIN/TID_TEXT_LOADING", {0.0f, 0.0f}, {800.0f, 100.0f});
  view.m_Loading = loading;
  view.m_Warning = kit::TextLine(root, C::kWarning, {0.0f, -400.0f}, {1200.0f, 50.0f}, 30.0f);
  // Retrying goes to the shop manager and not to the view, through the call name the manager
  // itself declares.
  view.m_LoadFailure =
      LoadFailureBox(root, C::kLoadFailed, "SHOP/TID_SHOP_LOAD_ERROR", {0.0f, -40.0f}, shop, ShopManager::kRetryCall);

  engine::Object& templates = kit::Panel(root, C::kTemplates, {0.0f, 0.0f}, {10.0f, 10.0f}, false);
  // Comes after the view and the shop are set up, because the templates keep a pointer to the shop
  // and the view is given the finished tab.
  TabTemplate(templates, shop, view);
}

}  // namespace menus
