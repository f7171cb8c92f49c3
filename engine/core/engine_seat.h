// `SeatOf<T>(engine)`: the one T that an engine keeps for a part of a later
// layer (the slot of an interface, a table of templates), so that the part
// needs no facility struct of its own. It is value-initialised on first use
// and ended with the engine's facilities. The type is the key: two parts that
// each want their own seat need types of their own, so seat a type that
// names its owner, never a shared one such as a bare std::vector<int>.
#pragma once

#include "engine/core/engine.h"

namespace engine {

namespace seat_detail {

template <class T>
struct Seat {
  explicit Seat(Engine& /*engine*/) {}
  T value{};
};

}  // namespace seat_detail

template <class T>
T& SeatOf(Engine& engine) {
  return engine.Facility<seat_detail::Seat<T>>().value;
}

}  // namespace engine
