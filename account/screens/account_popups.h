// The layouts of the account screens' small popups: the text-input popup
// (a title, the message, the fields made from a hidden field template, an
// error line, confirm and cancel) and the change-nickname popup. Their
// control names, which the layouts, the handlers, the tests and the input
// scripts share, stand beside the handlers.
#pragma once

#include "account/input_text/input_asker_controls.h"
#include "account/nickname/change_nickname_controls.h"

namespace engine {
class Object;
}  // namespace engine

namespace account {

struct PopupChangeNicknameServices;

// The asker on `root`, its handler handed the services its registration
// finds in `root`'s engine (`InputAskerServices`): its one service is the
// engine's input seat, so a test's engine is its fake too.
void BuildInputAskerLayout(engine::Object& root);
// The popup on `root`, its handler handed `services`.
void BuildChangeNicknameLayout(engine::Object& root, const PopupChangeNicknameServices& services);

}  // namespace account
