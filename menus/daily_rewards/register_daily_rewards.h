// The daily rewards popup's registration, and the services it hands the
// popup and its days.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PopupDailyRewardsServices;

// What the popup uses, as the client's persistent root `root` holds it.
PopupDailyRewardsServices DailyRewardsServices(engine::Object& root);

void RegisterDailyRewardsPopup(engine::Object& root);

}  // namespace menus
