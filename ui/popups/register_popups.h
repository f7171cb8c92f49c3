// Puts the popups manager on the persistent root and plugs it and the
// persistent UI layer into core's slots (the popups and the persistent UI),
// so that the lower layers that open popups reach the real managers.
// Called at start-up by the UI layer's manager registration.
#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace ui {

class PopupsManager;
class PersistentUIManager;

// Adds the popups manager to `root` with its three canvases (overlay,
// camera space, settings) and their shared backgrounds, and registers the
// popup layouts (each kind's configuration comes from its registration).
PopupsManager& AddPopupsManager(engine::Object& root);

// Gives the persistent UI layer its canvases: the persistent root's own
// canvas (the common one, where the maintenance banner goes), a
// camera-space canvas of its own, the camera background, and the top
// canvas with the invalid-action banner, the highlight arrow and the
// on-screen debug text, the last two hidden.
void PlacePersistentUi(engine::Object& root, PersistentUIManager& persistentUi);

void FillPopupSlots(engine::Engine& engine, PopupsManager& popups, PersistentUIManager& persistentUi);

}  // namespace ui
