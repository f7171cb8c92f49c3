/*
 * Resolves the persistent UI manager, slot first and scene search second.
 */
#include "fight/widgets/persistent_ui_access.h"

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "ui/popups/persistent_ui_manager.h"

namespace fight {

ui::PersistentUIManager* FindPersistentUi(engine::Engine& engine) {
  // The cast gives null both for an empty slot and for an object of another type.
  if (auto* filled = dynamic_cast<ui::PersistentUIManager*>(SlotsOf(engine).persistentUi.Get())) return filled;
  return engine.FindFirst<ui::PersistentUIManager>();
}

}  // namespace fight
