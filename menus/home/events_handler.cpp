/*
 * Sets up the raid and tournament slots, skipping one whose reference is empty.
 */
#include "menus/home/events_handler.h"

#include "menus/playmodes/playmode_slot.h"

namespace menus {

void EventsHandler::Setup() {
  if (PlaymodeSlot* raid = m_RaidSlot.Get()) raid->Setup();
  if (PlaymodeSlot* tournament = m_TournamentSlot.Get()) tournament->Setup();
}

}  // namespace menus
