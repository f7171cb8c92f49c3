/*
 * Registers the recipe for the maintenance banner: a strip, the handler on it and a child label
 * bound to that handler.
 */
#include "ui/loading/maintenance_banner.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "ui/loading/maintenance_handler.h"

namespace ui {

void RegisterMaintenanceBanner(engine::Engine& engine, const MaintenanceServices& services) {
  engine::Templates& templates = engine.GetTemplates();
  // The first registration stays, so a later call changes nothing, even with other services.
  if (templates.IsRegistered(kMaintenanceBanner)) return;
  // `services` is captured by value, because the builder can run after the caller's object is
  // gone.
  templates.Register(kMaintenanceBanner, [services](engine::Object& root) {
    engine::RectNode& strip = root.Add<engine::RectNode>();
    strip.SetSizeDelta({1920.0f, 60.0f});
    strip.SetAnchoredPosition({0.0f, 510.0f});
    auto& handler = root.Add<MaintenanceHandler>(services);
    engine::Object& text = root.GetEngine().CreateObject("Text", &root);
    text.Add<engine::RectNode>().SetSizeDelta({1200.0f, 60.0f});
    handler.m_Text = &text.Add<engine::Label>();
  });
}

}  // namespace ui
