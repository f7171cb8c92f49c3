// The code-entry popup's layout: title, message, the cell row built from a
// hidden cell template, the ghost input, the status line and the accept,
// cancel and resend buttons.
#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace account {

void BuildAskCodeLayout(engine::Object& root);

}  // namespace account
