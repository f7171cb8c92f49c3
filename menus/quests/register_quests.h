// The quests popup, and the quest row the end-of-match popups place.
#pragma once

namespace engine {
class Object;
}

namespace menus {

void RegisterQuests(engine::Object& root);

}  // namespace menus
