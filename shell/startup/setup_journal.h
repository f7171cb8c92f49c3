// The start and end of a manager's set-up, journalled on channel "startup"
// under the manager's tracking name ("05_InputManager"), so a stalled
// start-up shows which manager it waits for.
#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace shell {

void JournalSetupStart(engine::Engine& engine, std::string_view trackingName);
void JournalSetupEnd(engine::Engine& engine, std::string_view trackingName);

}  // namespace shell
