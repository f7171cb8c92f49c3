/*
 * Finds the panel by interface, inactive objects included, and pairs it with its component, whose
 * handle tells when it dies.
 */
#include "fight/controller/combat_results_panel.h"

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace fight {

FoundCombatResultsPanel FindCombatResultsPanel(const engine::Object& screen) {
  CombatResultsPanel* panel = screen.GetInChildren<CombatResultsPanel>(true);
  auto* component = dynamic_cast<engine::Component*>(panel);
  if (component == nullptr) return {};
  return {panel, component};
}

}  // namespace fight
