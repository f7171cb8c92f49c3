// `EngineSlot<I>(engine)` and `CurrentOf<I>()`: the one `Slot<I>` an engine
// holds for the interface I, and what fills it in the current engine (null
// without a current engine or while the slot is empty). The interface is the
// key, so each interface has exactly one such slot per engine; an interface
// that needs a second one keeps it in a struct of its own (as `ManagerSlots`
// does).
#pragma once

#include "core/slots/slot.h"
#include "engine/core/engine.h"
#include "engine/core/engine_seat.h"

template <class I>
Slot<I>& EngineSlot(engine::Engine& engine) {
  return engine::SeatOf<Slot<I>>(engine);
}

template <class I>
I* CurrentOf() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? EngineSlot<I>(*engine).Get() : nullptr;
}
