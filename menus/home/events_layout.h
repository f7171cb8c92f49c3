// The events section's layout: the weekly raid's slot and the tournament's
// slot side by side.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PlaymodeSlotServices;

struct EventsControls {
  static constexpr const char* kRaidSlot = "Raid";
  static constexpr const char* kTournamentSlot = "Tournament";
};

void BuildEventsLayout(engine::Object& root, const PlaymodeSlotServices& slots);

}  // namespace menus
