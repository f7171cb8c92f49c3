/*
 * Builds the section's object tree under one root and records in the `CollectionHandler` the
 * handles it works with. The handler is added before any panel, because the builders that follow
 * read their services from it and write their results into its `CollectionRefs` fields. The tab
 * bar comes first, then the panels with their scrolling grids, then the tile templates. Object ids
 * are joined into the paths of `CollectionControls`, so an id changed in one place must be changed
 * in the other. Visibility set here is the starting state: the heroes panel is shown, while the
 * items panel, the emotes panel and the templates are hidden.
 */
#include "menus/collection/collection_layout.h"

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
#include "menus/badges/todo_handler.h"
#include "menus/badges/todo_layout.h"
#include "menus/collection/collection_emote_slot.h"
#include "menus/collection/collection_handler.h"
#include "menus/collection/emote_handler.h"
#include "menus/collection/hero_collection_slot.h"
#include "menus/hero_cheats/debug_hero_cheats_panel.h"
#include "menus/progression/widgets/item_collection_slot.h"
#include "menus/progression/widgets/item_collection_slot_layout.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = CollectionControls;

// The heights are matched by hand to the offsets used below. The tab bar is 80 high at y 380, so
// it spans 340 to 420 and fits in half of 860. A panel is 700 high at y -60, so it spans -410 to
// 290, which leaves 50 between the two.
constexpr engine::Vec2 kSection{1920.0f, 860.0f};
constexpr engine::Vec2 kPanel{1800.0f, 700.0f};
constexpr engine::Vec2 kGridSize{1760.0f, 580.0f};
constexpr engine::Vec2 kHeroTile{190.0f, 250.0f};
// Taken from the item tile's own layout, so that the grid's cells follow when that tile is
// resized.
constexpr engine::Vec2 kItemTile = kItemCollectionSlotSize;
constexpr engine::Color kTabColour{0.16f, 0.2f, 0.3f, 1.0f};
constexpr engine::Color kTabSelected{0.32f, 0.42f, 0.62f, 1.0f};
constexpr engine::Color kTileColour{0.1f, 0.11f, 0.16f, 1.0f};
constexpr engine::Vec2 kBubble{130.0f, 120.0f};
constexpr engine::Vec2 kEmoteTile{150.0f, 160.0f};
constexpr engine::Color kFoilColour{0.85f, 0.75f, 1.0f, 1.0f};
constexpr engine::Color kCheckColour{0.35f, 0.85f, 0.4f, 1.0f};

engine::Label& Line(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size, float font) {
  return kit::TextLine(parent, id, at, size, font);
}

// Makes one tab's button, whose press calls the handler's method named by `call`. The handler
// keeps the returned visuals, not the button, since switching tabs recolours the background. At
// 300 wide and 320 apart, the three tabs have 20 between them.
ui::ButtonVisuals& TabButton(engine::Object& tabs, const char* id, const char* textId, float x,
                             CollectionHandler& collection, const char* call) {
  engine::Button& button = kit::Button(tabs, id, textId, {x, 0.0f}, {300.0f, 70.0f}, collection, call);
  engine::Image* background = button.GetObject().Get<engine::Image>();
  if (background != nullptr) background->SetColor(kTabColour);
  auto& visuals = button.GetObject().Add<ui::ButtonVisuals>();
  visuals.m_Button = &button;
  visuals.m_ButtonBackground = background;
  visuals.m_ChangeBaseColor = true;
  // The resting colour repeats the one put on the image above; the two must agree, or the tab
  // would change shade once the visuals apply their own.
  visuals.m_BaseColorBackground = kTabColour;
  visuals.m_ClickedColorBackground = kTabSelected;
  visuals.m_ManageClickByCode = true;
  return visuals;
}

// A scrolling grid under `panel`: its "Grid" viewport and "Content".
engine::Object& Grid(engine::Object& panel, engine::Vec2 cell, float y, engine::Vec2 size = kGridSize) {
  engine::Object& viewport = kit::Panel(panel, "Grid", {0.0f, y}, size);
  // The viewport clips, scrolls and holds the content, so one object carries all three parts and
  // the scroll view can find its rectangle on itself.
  viewport.Add<engine::RectClip>();
  auto& scroll = viewport.Add<engine::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  scroll.SetViewport(viewport.Get<engine::RectNode>());
  engine::Object& content = kit::Panel(viewport, "Content", {0.0f, 0.0f}, size);
  auto& grid = content.Add<engine::GridLayout>();
  grid.SetCellSize(cell);
  grid.SetSpacing({14.0f, 14.0f});
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
  // The column count is rounded down from the width over a cell and its gap. A hero tile gives
  // 1760 / (190 + 14) = 8.6, so 8 columns; an emote tile gives 1760 / (150 + 14) = 10.7, so 10.
  // The 14 must stay equal to the spacing set above, and a cell plus its gap must not be wider
  // than `size.x`, or the count becomes 0.
  grid.SetConstraintCount(static_cast<int>(size.x / (cell.x + 14.0f)));
  scroll.SetContent(content.Get<engine::RectNode>());
  // The content is returned, not the viewport, because tiles are parented to it. A caller that
  // needs the scroll view has to look up the "Grid" child.
  return content;
}

// Makes the hidden template of a hero's tile. Children are drawn in the order they are made, so
// the picture lies over the background and the button covers the rest.
void BuildHeroTile(engine::Object& root, CollectionHandler& collection) {
  engine::Object& tile = kit::Panel(root, C::kHeroTile, {0.0f, -900.0f}, kHeroTile, false);
  auto& slot = tile.Add<HeroCollectionSlot>(collection.m_HeroTiles);
  slot.m_ImageFrame = &kit::Image(tile, "Frame", {0.0f, 0.0f}, kHeroTile);
  // The background is 8 smaller than the frame both ways, which leaves a border of 4 of the frame
  // visible on each side.
  kit::Image(tile, "Background", {0.0f, 0.0f}, {kHeroTile.x - 8.0f, kHeroTile.y - 8.0f}).SetColor(kTileColour);
  slot.m_HeroImage = &kit::Image(tile, "Picture", {0.0f, 24.0f}, {170.0f, 170.0f});
  // The material is handed to the slot and not put on the picture, so the template itself keeps
  // its normal colours.
  slot.m_LockedMaterial = GameUtils::GetDesaturateMaterial();
  slot.m_HeroName = &Line(tile, "Name", {0.0f, -96.0f}, {180.0f, 36.0f}, 22.0f);
  engine::Label& unlock = Line(tile, "Unlock", {0.0f, 24.0f}, {170.0f, 80.0f}, 20.0f);
  // The unlock text carries a sprite tag for the trophy icon, which would be printed as plain
  // characters without rich text.
  unlock.SetRichText(true);
  slot.m_UnlockText = &unlock;
  engine::Object& highlight = kit::Panel(tile, "Highlight", {0.0f, 0.0f}, kHeroTile, false);
  slot.m_HighlightAsset = highlight;
  slot.m_ToDo = &BuildToDo(tile, ToDoType::NONE, {80.0f, 110.0f});
  // The button is the last child, so that it lies over the pictures and takes the press anywhere
  // on the tile. Its image is made clear to let the tile show through while still being there to
  // be hit.
  kit::Button(tile, "Press", "", {0.0f, 0.0f}, kHeroTile, slot, "OnClick")
      .GetObject()
      .Get<engine::Image>()
      ->SetColor(engine::Color::Clear());
  collection.m_HeroSlotPrefab = tile;
}

void BuildItemTile(engine::Object& root, CollectionHandler& collection) {
  engine::Object& tile =
      BuildItemCollectionSlot(root, C::kItemTile, {0.0f, -900.0f}, false, collection.m_ItemTiles).GetObject();
  // Both handles point to the same template, so a change to one tile's look reaches both uses.
  collection.m_ItemSlotPrefab = tile;
  collection.m_ItemSlotPrefab_Mobile = tile;
}

void BuildHeroesPanel(engine::Object& root, CollectionHandler& collection) {
  engine::Object& panel = kit::Panel(root, C::kHeroesPanel, {0.0f, -60.0f}, kPanel);
  collection.m_HeroesCollectionPanel = panel;
  engine::Object& filters = kit::Panel(panel, "Filters", {0.0f, 310.0f}, {900.0f, 70.0f});
  // One row per filter, with the handler's field it fills given as a pointer to member. The text
  // ids are written out because their numbers (0000, 0003, 0001) don't follow the order of the
  // filter values.
  const struct {
    const char* id;
    const char* textId;
    int filter;
    engine::Ref<engine::Object> CollectionRefs::*field;
  } buttons[] = {
      {"All", "HERO/TID_PERK_FILTER_ALL", CollectionHandler::kFilterAll, &CollectionHandler::m_FilterButtonAll},
      {"Fire", "SKILLS/TID_ELEMENT_0000_NAME", CollectionHandler::kFilterFire, &CollectionHandler::m_FilterButtonFire},
      {"Water", "SKILLS/TID_ELEMENT_0003_NAME", CollectionHandler::kFilterWater,
       &CollectionHandler::m_FilterButtonWater},
      {"Nature", "SKILLS/TID_ELEMENT_0001_NAME", CollectionHandler::kFilterNature,
       &CollectionHandler::m_FilterButtonNature},
  };
  for (const auto& entry : buttons) {
    // The filter's value places its button: 0 to 3 give x -330, -110, 110 and 330. With a width of
    // 200 that leaves gaps of 20, and the row stays centred only while there are four filters.
    const float x = (static_cast<float>(entry.filter) - 1.5f) * 220.0f;
    engine::Button& button = kit::Button(filters, entry.id, entry.textId, {x, 0.0f}, {200.0f, 60.0f});
    // The value travels as a float and `FilterPressed` casts it back to an int, which is exact for
    // these small whole numbers.
    kit::OnClick(button, collection, "Filter", static_cast<float>(entry.filter));
    collection.*entry.field = button.GetObject();
  }
  collection.m_HeroesContentContainer = Grid(panel, kHeroTile, -40.0f);
}

// An emote bubble: the plain bubble, the foil one, the picture and the
// collectible's banner.
EmoteHandler& BuildBubble(engine::Object& parent, const std::string& id, engine::Vec2 at,
                          const EmoteHandlerServices& services) {
  engine::Object& object = kit::Panel(parent, id, at, kBubble);
  auto& bubble = object.Add<EmoteHandler>(services);
  bubble.m_BubbleImage = &kit::Image(object, "Bubble", {0.0f, 0.0f}, kBubble);
  // The foil is made between the bubble and the picture, so that once shown it covers the plain
  // bubble but not the emote. It starts hidden, as does the banner below.
  engine::Object& foil = kit::Panel(object, "Foil", {0.0f, 0.0f}, kBubble, false);
  kit::Image(foil, "Shine", {0.0f, 0.0f}, kBubble).SetColor(kFoilColour);
  bubble.m_BubbleFoilContainer = foil;
  bubble.m_ContentImage = &kit::Image(object, "Picture", {0.0f, 6.0f}, {96.0f, 96.0f});
  engine::Object& banner = kit::Panel(object, "Banner", {0.0f, -56.0f}, {110.0f, 28.0f}, false);
  bubble.m_CollectibleNumberText = &Line(banner, "Number", {0.0f, 0.0f}, {110.0f, 28.0f}, 18.0f);
  bubble.m_CollectibleBanner = banner;
  return bubble;
}

void BuildEmotesPanel(engine::Object& root, CollectionHandler& collection) {
  engine::Object& emotes = kit::Panel(root, C::kEmotesPanel, {0.0f, -60.0f}, kPanel, false);
  collection.m_EmotesCollectionPanel = emotes;
  engine::Object& equipped = kit::Panel(emotes, "Equipped", {0.0f, 280.0f}, {800.0f, 140.0f});
  for (int i = 0; i < C::kEquippedEmotes; ++i) {
    // Slots 0 to 3 land at x -255, -85, 85 and 255. The 1.5 is half of the last index, so it has
    // to change together with `kEquippedEmotes`.
    const float x = (static_cast<float>(i) - 1.5f) * 170.0f;
    // The slots are appended from left to right, so an index in the list is also the number in the
    // object's name.
    collection.m_EmotesSetupList.emplace_back(
        &BuildBubble(equipped, "Slot" + std::to_string(i), {x, 0.0f}, collection.m_Bubbles));
  }
  // The button gets no text id, since its caption changes with the sort order; the handler writes
  // into the label made on the next line.
  engine::Button& sort =
      kit::Button(emotes, "Sort", "", {720.0f, 280.0f}, {260.0f, 60.0f}, collection, "OnEmotesFilterClicked");
  collection.m_EmotesFilterButtonTextContent = &Line(sort.GetObject(), "Label", {0.0f, 0.0f}, {260.0f, 60.0f}, 24.0f);
  engine::Object& all = kit::Panel(emotes, "AllEmotes", {0.0f, -90.0f}, {kPanel.x, 500.0f});
  collection.m_AllEmotesPanel = all;
  collection.m_AllEmotesCollectionContent = Grid(all, kEmoteTile, 0.0f, {kGridSize.x, 480.0f});
  // `Grid` returns only the content, so the scroll view is fetched through the viewport's name.
  // The result is used without a check, which makes the name "Grid" a fixed part of that
  // function's contract.
  collection.m_EmotesScrollRect = all.FindChild("Grid")->Get<engine::ScrollView>();
  // Lies exactly where the full list lies, but hidden: the two are alternate views, and one has to
  // be hidden when the other is shown.
  engine::Object& group = kit::Panel(emotes, "EmoteGroup", {0.0f, -90.0f}, {kPanel.x, 500.0f}, false);
  collection.m_EmoteGroupPanel = group;
  collection.m_EmotesGroupCollectionContent = Grid(group, kEmoteTile, 0.0f, {kGridSize.x, 480.0f});
  // The copy that follows the pointer; it catches no ray, so that a drop
  // finds the equipped slot under it.
  EmoteHandler& copy = BuildBubble(emotes, "DragCopy", {0.0f, 0.0f}, collection.m_Bubbles);
  // The argument `true` takes in inactive children as well. The foil and the banner are hidden at
  // this point, and would otherwise catch the pointer once a foil or numbered copy is dragged.
  for (engine::Graphic* graphic : copy.GetObject().GetAllInChildren<engine::Graphic>(true)) {
    graphic->SetRaycastTarget(false);
  }
  copy.GetObject().SetActive(false);
  collection.m_CollectionEmoteDragSlot = &copy;
}

void BuildEmoteTile(engine::Object& root, CollectionHandler& collection) {
  engine::Object& tile = kit::Panel(root, C::kEmoteTile, {0.0f, -900.0f}, kEmoteTile, false);
  auto& slot = tile.Add<CollectionEmoteSlot>(collection.m_EmoteTiles);
  engine::Image& frame = kit::Image(tile, "Frame", {0.0f, 0.0f}, kEmoteTile);
  frame.GetObject().SetActive(false);
  slot.m_CollectibleFrameImage = &frame;
  // Made before the main bubble and shifted by 8 both ways, so that it shows as an edge behind it.
  engine::Image& stacked = kit::Image(tile, "Stacked", {8.0f, 8.0f}, kBubble);
  stacked.GetObject().SetActive(false);
  slot.m_StackedBubbleImage = &stacked;
  slot.m_BubbleImage = &kit::Image(tile, "Bubble", {0.0f, 0.0f}, kBubble);
  engine::Image& foil = kit::Image(tile, "Foil", {0.0f, 0.0f}, kBubble);
  foil.SetColor(kFoilColour);
  foil.GetObject().SetActive(false);
  slot.m_BubbleFoilImage = &foil;
  slot.m_BubbleFoilEffectImage = &kit::Image(tile, "Shine", {0.0f, 40.0f}, {100.0f, 20.0f});
  slot.m_ContentImage = &kit::Image(tile, "Picture", {0.0f, 6.0f}, {96.0f, 96.0f});
  engine::Image& lock = kit::Image(tile, "Lock", {40.0f, -40.0f}, {36.0f, 36.0f});
  lock.GetObject().SetActive(false);
  slot.m_LockImage = &lock;
  engine::Image& check = kit::Image(tile, "Check", {40.0f, 40.0f}, {36.0f, 36.0f});
  check.SetColor(kCheckColour);
  check.GetObject().SetActive(false);
  slot.m_CheckImage = &check;
  slot.m_GrayMaterial = GameUtils::GetDesaturateMaterial();
  engine::Label& number = Line(tile, "Number", {0.0f, -62.0f}, {140.0f, 26.0f}, 18.0f);
  slot.m_CollectibleNumberText = &number;
  collection.m_CollectionEmoteSlotPrefab = tile;
}

}  // namespace

void BuildCollectionLayout(engine::Object& root, const CollectionServices& services) {
  root.Add<engine::RectNode>().SetSizeDelta(kSection);
  // The services are handed over at construction, so the member groups such as `m_HeroTiles` are
  // already filled when the tile builders pass them on.
  auto& collection = root.Add<CollectionHandler>(services);
  engine::Object& tabs = kit::Panel(root, "Tabs", {0.0f, 380.0f}, {1000.0f, 80.0f});
  collection.m_HeroButton =
      &TabButton(tabs, "Heroes", "GAMEPLAY/TID_BUTTON_COLLECTION", -320.0f, collection, "OnHeroesClicked");
  collection.m_ItemButton = &TabButton(tabs, "Items", "GAMEPLAY/TID_SHOW_ITEMS", 0.0f, collection, "OnItemsClicked");
  collection.m_EmoteButton =
      &TabButton(tabs, "Emotes", "MISC/TID_BUTTON_EMOTES", 320.0f, collection, "OnEmotesClicked");
  BuildHeroesPanel(root, collection);
#ifdef SKARNHOLD_DEVELOPER_BUILD
  BuildHeroCheatsPanel(root, collection.m_Cheats);
#endif
  engine::Object& items = kit::Panel(root, C::kItemsPanel, {0.0f, -60.0f}, kPanel, false);
  collection.m_ItemsCollectionPanel = items;
  collection.m_ItemsContentContainer = Grid(items, kItemTile, 0.0f);
  BuildEmotesPanel(root, collection);
  // The templates are placed at y -900, well below the section's lower edge at -430, besides being
  // hidden.
  BuildHeroTile(root, collection);
  BuildItemTile(root, collection);
  BuildEmoteTile(root, collection);
}

}  // namespace menus
