// The layouts of the account screens' small popups: the text-input popup
// (a title, the message, the fields made from a hidden field template, an
// error line, confirm and cancel) and the change-nickname popup.
#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace account {

void BuildInputAskerLayout(engine::Object& root);
void BuildChangeNicknameLayout(engine::Object& root);

}  // namespace account
