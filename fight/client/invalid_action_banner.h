// The fight's refusals: a translated text on the persistent UI's
// invalid-action banner for a while, and its text id on "fight.screen".
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace fight {

void ShowInvalidActionBanner(engine::Engine& engine, const std::string& textId, float seconds);

}  // namespace fight
