/*
 * Fills the asker's services with a pointer to the engine's own input slot rather than a separate
 * one.
 */
#include "account/input_text/register_input_asker.h"

#include "account/input_text/popup_ask_input_text_handler.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"

namespace account {

PopupAskInputTextServices InputAskerServices(engine::Engine& engine) {
  PopupAskInputTextServices services;
  services.m_Input = &SlotsOf(engine).input;
  return services;
}

}  // namespace account
