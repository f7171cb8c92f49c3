// The arena-unlocked popup's layout: the arena section (background,
// diorama, title), the Quillmar road section and the close button.
#pragma once

namespace engine {
class Object;
}  // namespace engine

struct PopupArenaUnlockedServices;

namespace account {

void BuildArenaUnlockedLayout(engine::Object& root, const PopupArenaUnlockedServices& services);

}  // namespace account
