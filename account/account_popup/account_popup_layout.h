// The account popup's layout: the player's card above four panels (logged
// in as a guest, logged in with Tolk, log in or link, register), each with
// its buttons.
#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace account {

void BuildAccountPopupLayout(engine::Object& root);

}  // namespace account
