// The code-entry popup's layout (title, message, the cell row built from a
// hidden cell template, the ghost input, the status line and the accept,
// cancel and resend buttons) and its set-up behind the popups manager's
// `ShowPopupEnterCode`, which hands on the caller's arguments.
#pragma once

namespace engine {
class Object;
}  // namespace engine

class PopupsManager;

namespace account {

void BuildAskCodeLayout(engine::Object& root);
void ConnectAskCodePopup(PopupsManager& popups);

}  // namespace account
