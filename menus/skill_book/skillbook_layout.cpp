/*
 * Builds the skill book's panel in code and wires its controls to the handler. The card templates
 * are registered first, since both the loadout slots and the grid's card template instantiate a
 * face from them. The handler is added next, because the buttons, slots and card template made
 * after it refer to it. Each part is then stored in the handler's refs, through which the book
 * fills and shows it later. The grid starts without cards: just the template they are made from is
 * built here.
 */
#include "menus/skill_book/skillbook_layout.h"

#include <cstddef>
#include <string>

#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/hero_details/skill_selector_slot.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "menus/skill_book/rune_slot_handler.h"
#include "menus/skill_book/rune_slot_layout.h"
#include "menus/skill_book/skillbook_slot.h"
#include "menus/skill_book/skillbook_slot_drag.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/layout/scroll_rect_snap_controller.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = SkillbookControls;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
// Eight columns of 180 with seven gaps of 14 take 1538 units, which fits the grid's 1560. Check
// this sum again when changing the cell, the spacing or the column count.
constexpr engine::Vec2 kCell{180.0f, 250.0f};
constexpr engine::Vec2 kGrid{1560.0f, 560.0f};
constexpr int kRuneSlots = 3;
constexpr engine::Vec2 kButton{200.0f, 56.0f};
constexpr int kLoadoutSlots = 6;
constexpr int kColumns = 8;
constexpr float kCardScale = 0.95f;
constexpr engine::Color kBackground{0.06f, 0.07f, 0.1f, 0.96f};
constexpr engine::Color kToDoColour{1.0f, 0.5f, 0.1f, 1.0f};

// A flat coloured picture that takes no pointer hits, so a mark laid over a card or slot does not
// swallow the press meant for what is under it.
engine::Object& Mark(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size, engine::Color colour) {
  engine::Object& mark = kit::Panel(parent, id, at, size, false);
  engine::Image& image = mark.Add<engine::Image>();
  image.SetColor(colour);
  image.SetRaycastTarget(false);
  return mark;
}

// Restyles a kit button and returns it, so the call can wrap the button's creation. A button
// lacking the background or the caption is passed through without that part of the styling.
engine::Button& Coloured(engine::Button& button) {
  if (auto* background = button.GetObject().Get<engine::Image>()) background->SetColor(kit::palette::kButton);
  if (auto* caption = button.GetObject().GetInChildren<engine::Label>(true)) caption->SetFontSize(24.0f);
  return button;
}

// A loadout slot: the small card face, a blank picture and a selected frame.
SkillSelectorSlot& LoadoutSlot(engine::Object& parent, const std::string& id, engine::Vec2 at, bool dragCopy,
                               const HeroDetailsTileServices& services) {
  engine::Engine& engine = parent.GetEngine();
  engine::Object& holder = kit::Panel(parent, id, at, {124.0f, 172.0f});
  auto& slot = holder.Add<SkillSelectorSlot>(services);
  engine::Image& back = holder.Add<engine::Image>();
  back.SetColor(kit::palette::kSkillSlotBack);
  slot.m_Blank = &kit::Panel(holder, "Blank", {0.0f, 0.0f}, {120.0f, 168.0f}, false);
  slot.m_SelectedFrame = &Mark(holder, "Selected", {0.0f, -92.0f}, {124.0f, 6.0f}, kit::palette::kHighlight);
  slot.m_UpgradeMark = &Mark(holder, "Upgradeable", {50.0f, 74.0f}, {18.0f, 18.0f}, kit::palette::kUpgradeMark);
  // Without a registered face the slot is still built, with its blank and marks, but m_Card stays
  // unset.
  if (const engine::Object* face = engine.GetTemplates().Get(fight::CardTemplates::kSkillSlotCard)) {
    engine::Object& card = engine::Instantiate(*face, &holder);
    card.SetName("Card");
    card.GetTransform().SetLocalScale({0.66f, 0.66f, 1.0f});
    // With the face's own details button dropped and its click turned off below, a press on the
    // card is left for the slot to handle.
    DropFaceDetailsButton(card);
    if (auto* visuals = card.Get<fight::SkillVisualsHandler>()) {
      visuals->m_ClickToOpenDetails = false;
      slot.m_Card = visuals;
    }
  }
  if (dragCopy) {
    // The copy under the finger takes no pointer hits: the slot below it does.
    holder.Add<engine::UiGroup>().SetBlocksHits(false);
    back.SetRaycastTarget(false);
    // Starts hidden, as there is nothing to show until a card is dragged.
    holder.SetActive(false);
  }
  return slot;
}

// The card template: the face, the marks and the phone's two buttons.
engine::Object& CardTemplate(engine::Object& panel, PopupSkillbookHandler& book) {
  // The template hangs under the panel and not under the grid's container, so the grid layout
  // never gives it a cell.
  engine::Engine& engine = panel.GetEngine();
  engine::Object& card = kit::Panel(panel, "CardTemplate", {0.0f, 0.0f}, kCell, false);
  auto& slot = card.Add<SkillbookSlot>(book.m_Cards);
  // Phones scroll the book by flat gestures and lift cards by steep ones.
  SkillbookSlotDrag& drag = GameUtils::IsMobile() ? static_cast<SkillbookSlotDrag&>(card.Add<SkillbookSlotDragMobile>())
                                                  : card.Add<SkillbookSlotDragDesktop>();
  drag.m_SkillbookSlot = &slot;
  // Ties the card to its book, so the handler must already exist when the template is made.
  slot.m_PopupHandler = &book;
  slot.m_SlotCanvasGroup = &card.Add<engine::UiGroup>();
  // The whole cell takes the pointer: clicks and drags reach the slot.
  engine::Image& hit = card.Add<engine::Image>();
  // Invisible but still hit by the pointer: unlike the marks, this image keeps its raycast target
  // on.
  hit.SetColor(engine::Color::Clear());
  if (const engine::Object* face = engine.GetTemplates().Get(fight::CardTemplates::kSkillSlotCard)) {
    engine::Object& made = engine::Instantiate(*face, &card);
    made.SetName("Card");
    made.GetTransform().SetLocalScale({kCardScale, kCardScale, 1.0f});
    DropFaceDetailsButton(made);
    if (auto* visuals = made.Get<fight::SkillVisualsHandler>()) {
      visuals->m_ClickToOpenDetails = false;
      slot.m_Visuals = visuals;
      // The art belongs to the face's visuals, so without a face both this and m_Visuals stay
      // unset.
      slot.m_ArtImage = visuals->m_SkillImage;
    }
  }
  slot.m_ContainerEquipped = &Mark(card, C::kEquipped, {0.0f, -118.0f}, {170.0f, 10.0f}, kit::palette::kHighlight);
  slot.m_ContainerNewFlag = &Mark(card, C::kNew, {-70.0f, 110.0f}, {36.0f, 20.0f}, kit::palette::kNewBadge);
  slot.m_ContainerUpgradeable =
      &Mark(card, C::kUpgradeable, {70.0f, 110.0f}, {20.0f, 20.0f}, kit::palette::kUpgradeMark);
  slot.m_ToDoBubble = &Mark(card, C::kToDo, {80.0f, 80.0f}, {20.0f, 20.0f}, kToDoColour);
  engine::Object& mobile = kit::Panel(card, "MobileButtons", {0.0f, -60.0f}, {170.0f, 110.0f}, false);
  // The call names on both buttons are looked up on the slot, not on the book: each card answers
  // for its own buttons. At 28 above and below the centre and 48 high, they leave a gap of 8.
  Coloured(kit::Button(mobile, "Equip", "MAIN_MENU/TID_BUTTON_EQUIP", {0.0f, 28.0f}, {160.0f, 48.0f}, slot,
                       "OnClickMobileButtonEquip"));
  Coloured(
      kit::Button(mobile, "Open", "MISC/TID_VIEW", {0.0f, -28.0f}, {160.0f, 48.0f}, slot, "OnClickMobileButtonOpen"));
  slot.m_ContainerMobileButtons = mobile;
  return card;
}

}  // namespace

PopupSkillbookHandler& BuildSkillbookPanel(engine::Object& parent, const PopupSkillbookServices& services) {
  // Must come before any slot or card is built: both look the face up at once and would go without
  // it.
  fight::RegisterCardTemplates(parent.GetEngine());
  engine::Object& panel = kit::Panel(parent, C::kPanel, {0.0f, 0.0f}, kScreen, false);
  panel.Add<engine::Image>().SetColor(kBackground);
  auto& book = panel.Add<PopupSkillbookHandler>(services);
  kit::Label(panel, "Title", "HERO/TID_BUTTON_SKILLS", {0.0f, 480.0f}, {600.0f, 60.0f}).SetFontSize(40.0f);

  engine::Object& loadout = kit::Panel(panel, "Loadout", {0.0f, 300.0f}, {880.0f, 190.0f});
  // Centres run from -330 to 330 in steps of 132, so slots 124 wide stand 8 apart. They are stored
  // from left to right, which makes a slot's index in the vector its place in the row.
  for (int i = 0; i < kLoadoutSlots; ++i) {
    SkillSelectorSlot& slot = LoadoutSlot(loadout, "Slot" + std::to_string(i),
                                          {-330.0f + 132.0f * static_cast<float>(i), 0.0f}, false, services.m_Loadout);
    // Set for the row's slots alone; the drag copy made at the end gets no link to the book.
    slot.m_Skillbook = &book;
    book.m_SkillSelectorSlots.emplace_back(&slot);
  }
  kit::Label(panel, "AverageCostCaption", "HERO/TID_AVERAGE_COST", {600.0f, 330.0f}, {300.0f, 40.0f});
  book.m_AverageCost = &kit::TextLine(panel, "AverageCost", {600.0f, 285.0f}, {300.0f, 44.0f}, 32.0f);
  book.m_TextSkillsFound = &kit::TextLine(panel, "Found", {-640.0f, 160.0f}, {360.0f, 40.0f}, 26.0f);
  // Left of the loadout: the runes the hero's skills can carry.
  engine::Object& runes = kit::Panel(panel, "RuneStrip", {-700.0f, 300.0f}, {400.0f, 200.0f});
  kit::Label(runes, "Caption", "HERO/TID_RUNES", {0.0f, 85.0f}, {400.0f, 30.0f});
  book.m_RunesStrip = runes;
  for (int i = 0; i < kRuneSlots; ++i) {
    // Centres at -130, 0 and 130 leave 10 between slots 120 wide. That width is set in the rune
    // slot's layout, so a wider slot there needs a wider step here.
    const engine::Vec2 at{-130.0f + 130.0f * static_cast<float>(i), -18.0f};
    book.m_RuneSlots.emplace_back(
        &BuildRuneSlot(runes, SkillbookControls::kRuneSlot + std::to_string(i), at, book.m_Runes));
  }
  engine::Button& sort =
      Coloured(kit::Button(panel, "Sort", "", {660.0f, 160.0f}, kButton, book, "OnSortButtonPressed"));
  // The button is made with an empty caption and gets a text line of its own, kept in the refs so
  // that the book can rewrite it when the sort type changes.
  book.m_TextSortButton = &kit::TextLine(sort.GetObject(), "Caption", {0.0f, 0.0f}, kButton, 24.0f);
  Coloured(kit::Button(panel, "FilterAll", "MISC/TID_ALL", {0.0f, 160.0f}, kButton, book, "ShowAll"));
  Coloured(kit::Button(panel, "FilterBasic", "MISC/TID_BASIC", {220.0f, 160.0f}, kButton, book, "ShowBasic"));
  Coloured(kit::Button(panel, "FilterNft", "WEB3/TID_COLLECTIBLES", {440.0f, 160.0f}, kButton, book, "ShowNft"));
  book.m_CloseButton =
      Coloured(kit::Button(panel, "Back", "MISC/TID_BUTTON_BACK", {-820.0f, 480.0f}, kButton, book, "OnCloseClicked"))
          .GetObject()
          .Get<engine::RectNode>();

  engine::Object& viewport = kit::Panel(panel, "Grid", {0.0f, -170.0f}, kGrid);
  // Cuts off the rows that scroll beyond the grid's area, which would otherwise draw over the
  // filter buttons and the rest of the panel.
  viewport.Add<engine::RectClip>();
  auto& scroll = viewport.Add<engine::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  // The same object is both the scroll view and its viewport; just the cards container below
  // moves.
  scroll.SetViewport(viewport.Get<engine::RectNode>());
  // Each card takes it at its set-up, to bring the book to a position.
  viewport.Add<ui::ScrollRectSnapController>();
  engine::Object& cards = kit::Panel(viewport, "Cards", {0.0f, 0.0f}, kGrid);
  auto& cardsRect = *cards.Get<engine::RectNode>();
  // Anchor and pivot both lie on the top edge, so the container grows downwards as rows are added
  // and the first row starts at the top of the viewport. With a centred pivot, a taller container
  // would push its first rows out above.
  cardsRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  cardsRect.SetPivot({0.5f, 1.0f});
  cardsRect.SetAnchoredPosition({0.0f, 0.0f});
  auto& grid = cards.Add<engine::GridLayout>();
  grid.SetCellSize(kCell);
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
  // A fixed column count sends the ninth card to the second row, whatever the container's width.
  grid.SetConstraintCount(kColumns);
  grid.SetSpacing({14.0f, 14.0f});
  scroll.SetContent(&cardsRect);
  book.m_SkillbookContentContainer = cards;
  book.m_SkillbookScrollRect = &scroll;
  // Centred on the grid but parented to the panel, so it neither takes a cell nor scrolls with the
  // cards.
  book.m_NoNftSign =
      kit::Label(panel, "NoNft", "WEB3/TID_NO_COLLECTIBLES", {0.0f, -170.0f}, {800.0f, 60.0f}).GetObject();
  book.m_NoNftSign.Get()->SetActive(false);
  book.m_SkillbookSlotTemplate = CardTemplate(panel, book);

  // Equipping mode dims all but the loadout row.
  book.m_BlackScreenMain = Mark(panel, "DimGrid", {0.0f, -170.0f}, kGrid, kit::palette::kDim);
  book.m_BlackScreenLeft = Mark(panel, "DimSide", {-820.0f, 300.0f}, {280.0f, 190.0f}, kit::palette::kDim);
  book.m_BlackScreenEquipText =
      &kit::TextLine(*book.m_BlackScreenMain.Get(), "EquipText", {0.0f, 0.0f}, {900.0f, 60.0f}, 30.0f);
  // Behind a card's open buttons: a tap anywhere else closes them.
  engine::Button& background =
      kit::Button(panel, "MobileBackground", "", {0.0f, 0.0f}, kScreen, book, "OnBackgroundClickedMobile");
  // Cleared, not removed: the image still gives the full-screen button something to be hit on
  // without hiding the book.
  if (auto* image = background.GetObject().Get<engine::Image>()) image->SetColor(engine::Color::Clear());
  background.GetObject().SetActive(false);
  book.m_BackgroundMobileButtons = background.GetObject();
  // Added last, so the dragged card draws above the grid, the loadout and the dimming.
  book.m_DragSkillslot = &LoadoutSlot(panel, "DragCopy", {0.0f, 0.0f}, true, services.m_Loadout);
  return book;
}

}  // namespace menus
