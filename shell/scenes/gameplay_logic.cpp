#include "shell/scenes/gameplay_logic.h"

#include "engine/core/engine.h"

namespace shell {

namespace {

struct GameplayLogicHolder {
  explicit GameplayLogicHolder(engine::Engine& /*engine*/) {}
  Slot<GameplayLogic> slot;
};

}  // namespace

Slot<GameplayLogic>& GameplayLogicSlot(engine::Engine& engine) { return engine.Facility<GameplayLogicHolder>().slot; }

}  // namespace shell
