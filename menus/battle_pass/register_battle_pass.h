// The battle pass screen and its upgrade popup, registered with the popups.
#pragma once

namespace engine {
class Object;
}

namespace menus {

void RegisterBattlePass(engine::Object& root);

}  // namespace menus
