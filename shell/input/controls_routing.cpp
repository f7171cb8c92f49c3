/*
 * Ties four named actions to handlers on the persistent root, then enables the asset and hands it
 * to UiInput; the destructor takes back the listener and the UiInput entry. Engine and controls
 * are held by reference and must outlive the routing.
 */
#include "shell/input/controls_routing.h"

#include "engine/core/engine.h"
#include "engine/input/ui_input.h"
#include "shell/input/controls.h"
#include "shell/root/persistent_managers.h"

namespace shell {

ControlsRouting::ControlsRouting(engine::Engine& engine, Controls& controls, PersistentManagers& root)
    : engine_(engine), controls_(controls) {
  // Each callback looks the root up again when it runs and does nothing if the reference yields
  // null.
  engine::Ref<PersistentManagers> target(&root);
  listener_.Set("Back", [target](const engine::InputContext& context) {
    if (PersistentManagers* r = target.Get()) r->OnBackClicked(context);
  });
  listener_.Set("Enter", [target](const engine::InputContext& context) {
    if (PersistentManagers* r = target.Get()) r->OnEnterClicked(context);
  });
  listener_.Set("Navigate", [target](const engine::InputContext& context) {
    if (PersistentManagers* r = target.Get()) r->OnNavigate(context);
  });
  listener_.Set("Scroll", [target](const engine::InputContext& context) {
    if (PersistentManagers* r = target.Get()) r->OnScroll(context);
  });
  controls_.MenuNavigations().map->AddListener(&listener_);
  controls_.Enable();
  engine_.Facility<engine::UiInput>().AddActions(controls_.asset());
}

ControlsRouting::~ControlsRouting() {
  engine_.Facility<engine::UiInput>().RemoveActions(controls_.asset());
  // The map was given the address of listener_, so it must drop it before that member is
  // destroyed.
  controls_.MenuNavigations().map->RemoveListener(&listener_);
}

}  // namespace shell
