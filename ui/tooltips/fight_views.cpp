#include "ui/tooltips/fight_views.h"

#include "engine/core/engine.h"

namespace ui {

namespace {
struct GameManagerSeat {
  explicit GameManagerSeat(engine::Engine& /*engine*/) {}
  Slot<GameManagerView> slot;
};
}  // namespace

Slot<GameManagerView>& GameManagerSlot(engine::Engine& engine) { return engine.Facility<GameManagerSeat>().slot; }

}  // namespace ui
