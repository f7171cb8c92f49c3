// What a run was asked to do and did not do (a replay, a picture or a card
// image that could not be written), kept on the engine so that the run
// ends with exit code 1 instead of 0. Each shortfall is also an error line
// on channel "client" naming it, journalled where it happens.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace tools {

struct RunShortfalls {
  explicit RunShortfalls(engine::Engine& /*engine*/) {}

  std::vector<std::string> missed;
};

// Journals "client error: TEXT" and keeps it for the exit code.
void NoteShortfall(engine::Engine& engine, const std::string& text);

}  // namespace tools
