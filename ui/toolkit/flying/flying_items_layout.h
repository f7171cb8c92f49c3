// The persistent layer reward icons fly on: a canvas above the menus with
// the balance panel (one counter per currency and the experience bar), one
// spawner per reward kind with its icon template and amount label, all
// given to the flying items manager; each counter is handed the manager's
// part for counters. The battle-pass counter is the home screen's, handed
// over when it is shown.
#pragma once

namespace engine {
class Object;
}

namespace ui {

class AnimatedFlyingItemsManager;

void BuildFlyingItemsLayout(engine::Object& persistentRoot, AnimatedFlyingItemsManager& manager);

}  // namespace ui
