// `SectionScreen`: the screen on a section's scene object as the menu shell
// drives it: what it does once a copy of the section is made, its set-up
// when the section opens and its close operation, which answers false while
// the screen keeps itself open (an inner panel closes first).
#pragma once

#include "engine/core/component.h"

namespace menus {

class SectionScreen : public engine::Component {
 public:
  // The shell has just made this copy of the section (its widgets are in
  // place); nothing by default.
  virtual void OnSectionLoaded() {}
  virtual void Setup() = 0;
  virtual bool Close() = 0;
};

}  // namespace menus
