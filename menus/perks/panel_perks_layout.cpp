/*
 * Builds the perks panel's object tree in code and binds its parts to the fields PanelPerksHandler
 * works with. The slots are created first and then linked to one another, followed by the filter
 * row, the scrolling list, the hidden entry template and the drag copy. Sibling order matters, as
 * later objects draw over earlier ones. Object names form the paths in PanelPerksControls, so the
 * two have to change together.
 */
#include "menus/perks/panel_perks_layout.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/perks/equipable_perk_slot_handler.h"
#include "menus/perks/panel_perks_handler.h"
#include "menus/perks/perk_entry_handler.h"
#include "menus/perks/perk_filter_handler.h"
#include "menus/perks/perk_slot_layout.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace menus {

namespace kit = ui::kit;

namespace {

constexpr engine::Color kPanelColour{0.08f, 0.09f, 0.12f, 0.96f};

// Buttons start at -275 and advance by 104 + 6 = 110, ending at 275, so the row is symmetric. Six
// buttons and five gaps take 654 of the 660 units; a seventh would need narrower buttons.
void FilterRow(engine::Object& root) {
  using F = PerkFilterHandler::PerkFilter;
  struct Button {
    // Also the object's name, and so the last part of the path that begins with kFilter.
    const char* name;
    const char* textId;
    F filter;
  };
  const Button buttons[] = {
      {"Uncommon", "SKILLS/TID_TEXT_RARITY_0002", F::UNCOMMON},
      {"Rare", "SKILLS/TID_TEXT_RARITY_0003", F::RARE},
      {"Epic", "SKILLS/TID_TEXT_RARITY_0004", F::EPIC},
      {"Legendary", "SKILLS/TID_TEXT_RARITY_0005", F::LEGENDARY},
      {"Unlockable", "HERO/TID_PERK_FILTER_UNLOCKABLE", F::UNLOCKABLE},
      {"All", "HERO/TID_PERK_FILTER_ALL", F::ALL},
  };
  constexpr engine::Vec2 kButton{104.0f, 44.0f};
  engine::Object& row = kit::Panel(root, PanelPerksControls::kFilters, {0.0f, 185.0f}, {660.0f, 50.0f});
  float x = -275.0f;
  for (const Button& b : buttons) {
    engine::Object& button = kit::Panel(row, b.name, {x, 0.0f}, kButton);
    kit::Image(button, "Background", {0.0f, 0.0f}, kButton).SetColor(kit::palette::kButton);
    kit::Label(button, "Caption", b.textId, {0.0f, 0.0f}, kButton).SetFontSize(17.0f);
    button.Add<PerkFilterHandler>().m_Filter = b.filter;
    x += kButton.x + 6.0f;
  }
}

}  // namespace

PanelPerksHandler& BuildPanelPerks(engine::Object& parent, const char* id, engine::Vec2 at) {
  using C = PanelPerksControls;
  constexpr engine::Vec2 kSize{700.0f, 900.0f};
  engine::Object& root = kit::Panel(parent, id, at, kSize, false);
  kit::Image(root, "Background", {0.0f, 0.0f}, kSize).SetColor(kPanelColour);
  kit::Label(root, "Title", "HERO/TID_BUTTON_PERKS", {0.0f, 400.0f}, {600.0f, 60.0f});
  auto& panel = root.Add<PanelPerksHandler>();

  engine::Object& slots = kit::Panel(root, C::kSlots, {0.0f, 290.0f}, {660.0f, 140.0f});
  panel.m_ContainerSlots = slots;
  // All slots are collected before any linking, because the first one must refer to slots that are
  // created after it.
  std::vector<EquipablePerkSlotHandler*> equip;
  for (int i = 0; i < 3; ++i) {
    // Centres fall at -220, -90 and 40, which leaves 30 units between slots 100 wide and keeps the
    // right side for the clear button.
    engine::Object& slot = kit::Panel(slots, "Slot" + std::to_string(i),
                                      {-220.0f + 130.0f * static_cast<float>(i), 0.0f}, {100.0f, 100.0f});
    // Goes before the equip handler is added, which looks for its PerkSlotHandler on this same
    // object when enabled.
    BuildPerkSlot(slot, 100.0f);
    equip.push_back(&slot.Add<EquipablePerkSlotHandler>());
  }
  // Each slot knows the two others, for the refusals and the stats.
  for (EquipablePerkSlotHandler* slot : equip) {
    // Added in creation order, so the position in m_PerkSlots equals the slot index that Setup and
    // SavePerkSelection rely on.
    panel.m_PerkSlots.emplace_back(slot);
    for (EquipablePerkSlotHandler* other : equip) {
      if (other != slot) slot->m_OtherPerks.emplace_back(other);
    }
  }
  // The last argument is the name PanelPerksHandler registers in its constructor. As a child of
  // the slots' container, the button also disappears whenever that container is hidden.
  panel.m_ClearButton = kit::Button(slots, "Clear", "HERO/TID_BUTTON_CLEAR_PERKS", {230.0f, 0.0f}, {180.0f, 70.0f},
                                    panel, "ClearPerkSelection")
                            .GetObject();

  FilterRow(root);

  engine::Object& viewport = kit::Panel(root, C::kList, {0.0f, -175.0f}, {660.0f, 540.0f});
  // Cuts off the entries that are scrolled beyond the list's area.
  viewport.Add<engine::RectClip>();
  auto& scroll = viewport.Add<engine::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  scroll.SetViewport(viewport.Get<engine::RectNode>());
  engine::Object& entries = kit::Panel(viewport, "Entries", {0.0f, 0.0f}, {660.0f, 540.0f});
  auto& column = entries.Add<engine::VerticalLayout>();
  column.SetSpacing(8.0f);
  scroll.SetContent(entries.Get<engine::RectNode>());
  // BuildList destroys every child of this container, so nothing permanent may be placed in it.
  panel.m_ContainerPerkEntries = entries;
  panel.m_PerksScrollRect = scroll;

  // The entry template, kept hidden beside the list.
  engine::Object& entry = root.GetEngine().CreateObject("PerkEntry", &root);
  BuildPerkEntry(entry, true);
  // Inactive, the template itself is not seen; BuildList activates each copy it makes.
  entry.SetActive(false);
  panel.m_PrefabPerkEntry = entry;

  // The drag copy, last so that it draws over the list and the slots; it
  // never takes a hit, so the pointer still finds the slot beneath it.
  engine::Object& copy = kit::Panel(root, C::kDragCopy, {0.0f, 0.0f}, {420.0f, 110.0f});
  BuildPerkEntry(copy);
  auto& group = copy.Add<engine::UiGroup>();
  // Starts out invisible through its alpha, while the object itself is not deactivated here.
  group.SetAlpha(0.0f);
  group.SetBlocksHits(false);
  // BuildList hands this one copy to every entry, so they all share it for dragging.
  panel.m_DraggablePerk = copy.Get<PerkEntryHandler>();
  return panel;
}

}  // namespace menus
