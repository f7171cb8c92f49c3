// Where the fight widgets' services are found: the engine's seats they are
// handed, once per registration.
#include "core/slots/engine_slot.h"
#include "engine/core/engine.h"
#include "fight/hud/raid_widget_links.h"
#include "fight/hud/raid_widget_seats.h"
#include "fight/hud/soul_drop_target.h"
#include "fight/links/hud_screen_links.h"
#include "fight/links/match_side_links.h"
#include "shell/root/persistent_managers.h"

namespace fight {

RaidWidgetSeats FindRaidWidgetSeats(engine::Engine& engine) {
  RaidWidgetSeats seats;
  // Assigns only the `FightSeats` base part; the fields this struct adds are set one by one below.
  static_cast<FightSeats&>(seats) = FindFightSeats(engine);
  seats.m_Fight = &RaidWidgetSlot(engine);
  seats.m_HudScreen = &EngineSlot<HudScreenLinks>(engine);
  // Looks the root up at each call, so the answer follows it as it changes. Null comes back
  // without a root, without a match manager, or when the manager is not a `MatchSideLinks`.
  seats.m_MatchSide = []() -> MatchSideLinks* {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    return root != nullptr ? dynamic_cast<MatchSideLinks*>(root->m_MatchManager.Get()) : nullptr;
  };
  // Holds the engine by reference, so no copy of this source may be called after the engine is
  // gone.
  seats.m_DropTarget = [&engine] { return engine.FindFirst<SoulDropTarget>(); };
  return seats;
}

}  // namespace fight
