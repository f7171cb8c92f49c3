// The wallet popup and the marketplace banner, registered with the popups.
#pragma once

namespace engine {
class Object;
}

namespace menus {

void RegisterWalletPopups(engine::Object& root);

}  // namespace menus
