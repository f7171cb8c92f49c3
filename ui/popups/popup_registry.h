// `ui::RegisterPopup`: one registration for the popup of a kind, from the
// folder that builds it, in any layer. It gives the kind its layout (the
// template "Popups/<KIND>" that the popups manager loads) and, as options,
// the scene whose popup set it joins, its place in that set's stack, its
// four flags, the form a show shows it in and what connects each loaded
// instance to the persistent root's managers (the persistent UI's keys,
// for one).
//
// A kind is configured in one place: the registration that names its
// scene. A later registration of the kind replaces its layout and
// connection (a higher layer dressing a lower layer's popup, say) and keeps
// that configuration when it names no scene; a second one that names a
// scene stops the popups manager's set-up as a kind listed twice does.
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

// How a registered kind is loaded and shown; the flags' defaults are those
// of an ordinary popup.
struct PopupOptions {
  // The scene whose popup set the kind belongs to (`PERSISTENT_SCENE`:
  // loaded at start-up and kept); `UNDEFINED` configures nothing and keeps
  // the configuration an earlier registration gave the kind.
  PopupScene scene = PopupScene::UNDEFINED;
  // The kind's place in its scene's stack, counted from the bottom: a popup
  // is drawn above those of a lower place (and loaded after them), whatever
  // the order of the registrations. Kinds of one place stack in kind order.
  // The shipped kinds stand ten apart, so a new kind finds a place between
  // any two; a kind registered after the set-up stacks above its scene's
  // kinds configured before.
  int stacking = 0;
  bool ignoreBackground = false;
  bool cameraSpace = false;
  bool priority = false;
  bool onDemand = false;
  // How `PopupsManager::Show` shows the kind (set up inactive, in place or
  // plainly), so that no caller chooses it.
  PopupShowForm form = PopupShowForm::Plain;
  PopupConnect connect = {};
};

struct PopupRegistration {
  PopupLayout layout;
  PopupOptions options;
  // How many registrations named the kind's scene: more than one is a
  // fault that stops the set-up.
  int configurations = 0;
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
