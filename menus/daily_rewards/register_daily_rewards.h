// The daily rewards popup's registration.
#pragma once

namespace engine {
class Object;
}

namespace menus {

void RegisterDailyRewardsPopup(engine::Object& root);

}  // namespace menus
