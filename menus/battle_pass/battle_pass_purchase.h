// The purchase of a battle pass offer through the root's purchase manager:
// `onComplete` runs once the offer is bought and claimed; a failure shows
// its text.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace menus {

void BuyBattlePassOffer(engine::Engine& engine, const std::string& shopItemId, std::function<void()> onComplete);

}  // namespace menus
