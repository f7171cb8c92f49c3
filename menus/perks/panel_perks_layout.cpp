#include "menus/perks/panel_perks_layout.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "menus/perks/equipable_perk_slot_handler.h"
#include "menus/perks/panel_perks_handler.h"
#include "menus/perks/perk_slot_handler.h"
#include "menus/perks/perk_slot_layout.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace kit = ui::kit;

PanelPerksHandler& BuildPanelPerks(engine::Object& parent, const char* id, engine::Vec2 at) {
  using C = PanelPerksControls;
  constexpr engine::Vec2 kSize{700.0f, 900.0f};
  engine::Object& root = kit::Panel(parent, id, at, kSize, false);
  kit::Image(root, "Background", {0.0f, 0.0f}, kSize).SetColor({0.08f, 0.09f, 0.12f, 0.96f});
  kit::Label(root, "Title", "HERO/TID_BUTTON_PERKS", {0.0f, 400.0f}, {600.0f, 60.0f});
  auto& panel = root.Add<PanelPerksHandler>();

  engine::Object& slots = kit::Panel(root, C::kSlots, {0.0f, 290.0f}, {660.0f, 140.0f});
  panel.m_ContainerSlots = slots;
  std::vector<EquipablePerkSlotHandler*> equip;
  for (int i = 0; i < 3; ++i) {
    engine::Object& slot = kit::Panel(slots, "Slot" + std::to_string(i),
                                      {-220.0f + 130.0f * static_cast<float>(i), 0.0f}, {100.0f, 100.0f});
    BuildPerkSlot(slot, 100.0f);
    equip.push_back(&slot.Add<EquipablePerkSlotHandler>());
  }
  // Each slot knows the two others, for the refusals and the stats.
  for (EquipablePerkSlotHandler* slot : equip) {
    panel.m_PerkSlots.emplace_back(slot);
    for (EquipablePerkSlotHandler* other : equip) {
      if (other != slot) slot->m_OtherPerks.emplace_back(other);
    }
  }
  panel.m_ClearButton = kit::Button(slots, "Clear", "HERO/TID_BUTTON_CLEAR_PERKS", {230.0f, 0.0f}, {180.0f, 70.0f},
                                    panel, "ClearPerkSelection")
                            .GetObject();

  engine::Object& viewport = kit::Panel(root, C::kList, {0.0f, -150.0f}, {660.0f, 700.0f});
  auto& scroll = viewport.Add<engine::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  scroll.SetViewport(viewport.Get<engine::RectNode>());
  engine::Object& entries = kit::Panel(viewport, "Entries", {0.0f, 0.0f}, {660.0f, 700.0f});
  auto& column = entries.Add<engine::VerticalLayout>();
  column.SetSpacing(8.0f);
  scroll.SetContent(entries.Get<engine::RectNode>());
  panel.m_ContainerPerkEntries = entries;
  panel.m_PerksScrollRect = scroll;

  // The entry template, kept hidden beside the list.
  engine::Object& entry = root.GetEngine().CreateObject("PerkEntry", &root);
  BuildPerkEntry(entry);
  entry.SetActive(false);
  panel.m_PrefabPerkEntry = entry;
  return panel;
}

}  // namespace menus
