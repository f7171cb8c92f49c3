/*
 * Builds the panel's object tree from fixed sizes and hands the handler its two references, the
 * row template and the container that Show fills. Nothing is filled in here: the name and count
 * labels start empty, and the panel ends inactive until Show is called.
 */
#include "menus/hero_details/panel_tracking_layout.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "menus/hero_details/panel_tracking_handler.h"
#include "menus/hero_details/tracking_stat_entry_handler.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = PanelTrackingControls;

constexpr engine::Vec2 kPanel{620.0f, 760.0f};
constexpr engine::Vec2 kRow{580.0f, 48.0f};

}  // namespace

PanelTrackingHandler& BuildPanelTracking(engine::Object& parent, const std::string& id, engine::Vec2 at) {
  engine::Object& panel = kit::Panel(parent, id, at, kPanel);
  auto& h = panel.Add<PanelTrackingHandler>();
  kit::Image(panel, "Background", {0.0f, 0.0f}, kPanel);
  kit::Label(panel, "Title", "HERO/TID_TRACKING_TITLE", {0.0f, kPanel.y / 2.0f - 40.0f}, {kRow.x, 60.0f});

  // The template hangs on the panel and not on the rows container, so a hide, which destroys the
  // container's children, leaves it for the next show.
  engine::Object& row = kit::Panel(panel, C::kTemplate, {0.0f, 0.0f}, kRow, false);
  auto& entry = row.Add<TrackingStatEntryHandler>();
  entry.m_ImageStat = &kit::Image(row, "Picture", {-kRow.x / 2.0f + 24.0f, 0.0f}, {40.0f, 40.0f});
  entry.m_TextStatName = &kit::Label(row, C::kName, "", {-40.0f, 0.0f}, {400.0f, 44.0f});
  entry.m_TextStatValue = &kit::Label(row, C::kValue, "", {kRow.x / 2.0f - 70.0f, 0.0f}, {130.0f, 44.0f});
  h.m_PrefabDataSlot = row;

  // The box is 660 high and centred at -40, so it reaches up to 290, while the title, 60 high at
  // 340, ends at 310.
  engine::Object& rows = kit::Panel(panel, C::kRows, {0.0f, -40.0f}, {kRow.x, kPanel.y - 100.0f});
  auto& column = rows.Add<engine::GridLayout>();
  column.SetCellSize(kRow);
  column.SetConstraint(engine::GridConstraint::FixedColumnCount);
  column.SetConstraintCount(1);
  h.m_ContainerDataSlots = rows;
  panel.SetActive(false);
  return h;
}

}  // namespace menus
