// `LoadingScreen`: the loading screen as the content layer drives it while
// the definitions load: a real progress bar (text, value, maximum), the
// animated bar once the real work is done, and the GPU-update message that
// the asset set-up cancels. The loading screen fills its slot when it
// exists; until then every call is written to the journal on "loading".
#pragma once

#include <string_view>

#include "core/slots/slot.h"

namespace engine {
class Engine;
}

class LoadingScreen {
 public:
  virtual ~LoadingScreen() = default;

  virtual void SetRealLoading(std::string_view text, float value, float maximum) = 0;
  virtual void SetFakeLoading() = 0;
  virtual void CancelUpdateGPUMsg() = 0;
};

// The slot of an engine.
Slot<LoadingScreen>& LoadingScreenSlot(engine::Engine& engine);

// The screen in the engine's slot, or the journal when the slot is empty.
LoadingScreen& LoadingScreenOf(engine::Engine& engine);
