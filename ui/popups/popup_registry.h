// `ui::RegisterPopup`: one registration for the popup of a kind, from the
// folder that builds it, in any layer. It gives the kind its layout (the
// template "Popups/<KIND>" that the popups manager loads) and, as options,
// the scene whose popup set it joins, its four flags and what connects each
// loaded instance to the persistent root's managers (the persistent UI's
// keys, for one). A registration replaces the kind's earlier one, whether
// the popups manager registered its own layouts before or after.
//
// A kind is configured in one place: a registration that names a scene
// configures its kind, stacked above the configuration asset's kinds of the
// same set; a kind registered without one keeps the asset's entry (the
// asset holds the hand-set stacking of the older kinds). A kind configured
// in both stops the popups manager's set-up as a twice-listed kind does.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/slots/slot.h"
#include "engine/core/object.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_kind.h"

namespace engine {
class Engine;
}  // namespace engine

namespace ui {

class PopupsManager;

// What a loaded popup is connected to.
struct PopupLinks {
  engine::Object& popup;
  PopupsManager& popups;
  // The persistent UI layer beside the popups manager; null where the
  // manager stands alone (small tests).
  PersistentUIManager* persistentUi;
};

using PopupLayout = std::function<void(engine::Object& root)>;
using PopupConnect = std::function<void(const PopupLinks& links)>;

// How a registered kind is loaded and shown; the defaults are those of an
// ordinary popup that the configuration asset configures.
struct PopupOptions {
  // The scene whose popup set the kind belongs to (`PERSISTENT_SCENE`:
  // loaded at start-up and kept); `UNDEFINED` leaves the kind's
  // configuration to the asset.
  PopupScene scene = PopupScene::UNDEFINED;
  bool ignoreBackground = false;
  bool cameraSpace = false;
  bool priority = false;
  bool onDemand = false;
  PopupConnect connect = {};
};

struct PopupRegistration {
  PopupLayout layout;
  PopupOptions options;
};

// `root` is the persistent root that holds the popups manager.
void RegisterPopup(engine::Object& root, PopupKind kind, PopupLayout layout, PopupOptions options = {});

// Every registered kind with its registration, in kind order.
const std::map<PopupKind, PopupRegistration>& RegisteredPopups(engine::Engine& engine);

// Runs the kind's connection on a loaded instance, when it has one.
void ConnectPopup(PopupKind kind, const PopupLinks& links);

// A connection that plugs the loaded popup's handler, as the slot's
// interface, into a slot of the persistent UI layer (its keys reach the
// popup that way); the slot empties itself when the popup is released. The
// slot may stand in a base of the persistent UI (its Refs).
template <class I, class Owner>
PopupConnect FillPersistentUiSlot(Slot<I> Owner::*slot) {
  return [slot](const PopupLinks& links) {
    I* handler = links.popup.Get<I>();
    if (links.persistentUi != nullptr && handler != nullptr) (links.persistentUi->*slot).Fill(*handler);
  };
}

// The template address of a kind's layout.
std::string PopupAddress(PopupKind kind);

}  // namespace ui
