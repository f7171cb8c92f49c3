// The developer panel of the hero cheats on the collection screen (a
// developer build's collection layout places it): hidden until F9 (as F8 shows the frame-rate
// read-out), its three buttons are the cheats' hero fragments, unlock chain
// and save of the player data.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace engine {
class Object;
}

namespace menus {

struct DebugHeroCheatsServices;

struct HeroCheatsPanelControls {
  static constexpr const char* kPanel = "HeroCheats";
  static constexpr const char* kFragments = "HeroCheats/Fragments";
  static constexpr const char* kUnlock = "HeroCheats/Unlock";
  static constexpr const char* kSave = "HeroCheats/Save";
};

// Shows or hides the panel at each F9.
class HeroCheatsPanelToggle : public engine::Component {
 public:
  engine::Ref<engine::Object> m_Panel;
  void OnUpdate() override;
};

// The panel, hidden, on the collection screen `root`, its cheats handed
// their services.
void BuildHeroCheatsPanel(engine::Object& root, const DebugHeroCheatsServices& services);

}  // namespace menus
