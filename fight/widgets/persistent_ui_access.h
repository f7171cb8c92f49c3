// The persistent UI manager as the fight reaches it: through the slot the
// UI layer fills at start-up, so that a call made every round searches no
// scene.
#pragma once

namespace engine {
class Engine;
}

namespace ui {
class PersistentUIManager;
}

namespace fight {

// The manager in the slot; where no one filled the slot with it (a test's
// own scene), the first one the scenes hold; null when there is none.
ui::PersistentUIManager* FindPersistentUi(engine::Engine& engine);

}  // namespace fight
