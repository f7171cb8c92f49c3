// `SectionScreen`: the screen on a section's scene object as the menu shell
// drives it: its set-up when the section opens and its close operation,
// which answers false while the screen keeps itself open (an inner panel
// closes first).
#pragma once

#include "engine/core/component.h"

namespace menus {

class SectionScreen : public engine::Component {
 public:
  virtual void Setup() = 0;
  virtual bool Close() = 0;
};

}  // namespace menus
