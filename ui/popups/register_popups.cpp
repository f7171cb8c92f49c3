#include "ui/popups/register_popups.h"

#include "core/slots/manager_slots.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

void FillPopupSlots(engine::Engine& engine, PopupsManager& popups, PersistentUIManager& persistentUi) {
  ManagerSlots& slots = SlotsOf(engine);
  slots.popups.Fill(popups);
  slots.persistentUi.Fill(persistentUi);
  persistentUi.m_PopupsManager = &popups;
}
