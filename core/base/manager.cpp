/*
 * Reports a manager's set-up in two places: the journal line is written on every call, while the
 * tracking event goes out only when the engine's tracking slot is filled.
 */
#include "core/base/manager.h"

#include <string>

#include "core/paths/tracking_events.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"

void Manager::TrackSetup(std::string_view event, bool started) {
  engine::Engine& engine = GetEngine();
  engine.GetJournal().Info("tracking", std::string(event),
                           {{"state", started ? "started" : "ended"}, {"category", "Managers"}});
  if (TrackingSink* tracking = SlotsOf(engine).tracking.Get()) {
    tracking->TrackEvent(event, GameUtils::TrackingEvents::Category::Managers, 1);
  }
}
