// The menus' RAID_ENTRY section: the weekly raid's entry screen, which the
// shell sets up when the section opens and asks before leaving it, as it
// does its other sections' screens.
#pragma once

#include "engine/core/tracked.h"
#include "menus/links/section_screen.h"

namespace fight {
class PopupRaidEntryHandler;
struct PopupRaidEntryServices;
}  // namespace fight

namespace engine {
class Object;
}

namespace menus {

class RaidEntrySection : public SectionScreen {
 public:
  engine::Ref<fight::PopupRaidEntryHandler> m_RaidEntryManager;

  void Setup() override;
  // False while the screen only closed its first-visit overlay.
  bool Close() override;
};

void BuildRaidEntrySection(engine::Object& root, const fight::PopupRaidEntryServices& services);

}  // namespace menus
