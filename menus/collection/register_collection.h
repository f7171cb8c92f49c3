// The hero screens' popups registered with the popups manager.
#pragma once

namespace engine {
class Object;
}

namespace menus {

// `root` is the persistent root holding the popups manager.
void RegisterCollectionPopups(engine::Object& root);

}  // namespace menus
