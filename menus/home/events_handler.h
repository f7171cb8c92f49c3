// `EventsHandler`: the events section: the weekly raid's slot and the
// tournament's slot, set up each time the section opens.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace menus {

class PlaymodeSlot;

class EventsHandler : public engine::Component {
 public:
  engine::Ref<PlaymodeSlot> m_RaidSlot;
  engine::Ref<PlaymodeSlot> m_TournamentSlot;

  void Setup();
};

}  // namespace menus
