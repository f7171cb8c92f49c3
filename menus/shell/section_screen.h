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

// STAND-IN for the sections whose screens later work brings (collection,
// guild, battle pass, raid entry): it counts its set-ups and closes unless
// told to keep itself open. The screen that replaces one deletes it from
// the shell's content.
class StandInSectionScreen : public SectionScreen {
 public:
  int m_Setups = 0;
  bool m_Closable = true;

  void Setup() override { ++m_Setups; }
  bool Close() override { return m_Closable; }
};

}  // namespace menus
