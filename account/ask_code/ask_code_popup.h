// The code-entry popup's layout (title, message, the cell row built from a
// hidden cell template, the ghost input, the status line and the accept,
// cancel and resend buttons) and its place in the popups manager: the
// layout replaces the kind's bare one, and `ShowPopupEnterCode` sets the
// popup up with the caller's arguments.
#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

class PopupsManager;

namespace account {

void BuildAskCodeLayout(engine::Object& root);
void RegisterAskCodePopup(engine::Engine& engine, PopupsManager& popups);

}  // namespace account
