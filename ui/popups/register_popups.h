// Puts the popups manager on the persistent root and plugs it and the
// persistent UI layer into core's slots (the popups and the persistent UI),
// so that the lower layers that open popups reach the real managers.
// Called at start-up by the UI layer's manager registration.
#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

class PopupsManager;
class PersistentUIManager;

// Adds the popups manager to `root` with its three canvases (overlay,
// camera space, settings) and their shared backgrounds, registers the
// popup layouts and names the configuration asset it reads at set-up.
PopupsManager& AddPopupsManager(engine::Object& root);

void FillPopupSlots(engine::Engine& engine, PopupsManager& popups, PersistentUIManager& persistentUi);
