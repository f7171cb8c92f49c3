// The engine's seats of the pre-match hero selection and of its tutorial
// face, which the menus' hero picker fills.
#include "core/slots/engine_slot.h"
#include "fight/matchmaking/hero_picker_tutorial.h"
#include "fight/matchmaking/match_launch.h"

namespace fight {

Slot<HeroPicker>& HeroPickerSlot(engine::Engine& engine) { return EngineSlot<HeroPicker>(engine); }

Slot<HeroPickerTutorial>& HeroPickerTutorialSlot(engine::Engine& engine) {
  return EngineSlot<HeroPickerTutorial>(engine);
}

}  // namespace fight
