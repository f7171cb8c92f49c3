// The news and patch-notes popups' layouts, registered for their kinds.
#pragma once

namespace engine {
class Object;
}

namespace menus {

void RegisterNewsPopups(engine::Object& root);

}  // namespace menus
