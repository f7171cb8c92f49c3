// `ArenaPopupConnection`: plugs the arena-unlocked popup into the popups
// layer: its layout for the ARENA_UNLOCKED kind and the two set-ups the
// popup queue calls when it shows the popup (which mode to set up, and how
// many arenas the road has). It sits on the persistent root; the connection
// is made at once when the popups manager is there, else when the root
// starts.
#pragma once

#include "engine/core/component.h"

class PopupsManager;

namespace engine {
class Object;
}

namespace account {

// The popup's layout (also used by tests).
void BuildArenaUnlockedLayout(engine::Object& root);
// Gives the popups layer the layout, before the popup layouts are
// registered.
void RegisterArenaUnlockedLayout();
// Fills the popups manager's arena-unlocked set-ups.
void ConnectArenaUnlockedPopup(PopupsManager& popups);

class ArenaPopupConnection : public engine::Component {
 public:
  void ConnectFound();
  void OnStart() override { ConnectFound(); }
};

}  // namespace account
