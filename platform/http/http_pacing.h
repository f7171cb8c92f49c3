// How network answers reach one engine's frames. By default they arrive in
// whatever frame they come back in. In lock step (a run on a fixed clock
// that must repeat line for line) every exchange a frame starts is waited
// for within that frame's pass and timed on the engine's clock, and every
// name look-up completes in the frame after it was asked, so two runs with
// the same frames see each answer in the same frame.
#pragma once

namespace engine {
class Engine;
}

namespace platform {

struct HttpPacing {
  explicit HttpPacing(engine::Engine& /*engine*/) {}
  bool lockStep = false;
};

}  // namespace platform
