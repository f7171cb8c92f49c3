/*
 * Registers the maintenance countdown's template, whose factory puts a single recording component
 * on the root.
 */
#include "ui/popups/maintenance_countdown_stand_in.h"

#include "engine/core/object.h"
#include "engine/core/templates.h"

void RegisterMaintenanceStandIn(engine::Templates& templates) {
  templates.Register(kMaintenanceTemplateName, [](engine::Object& root) { root.Add<MaintenanceCountdownStandIn>(); });
}
