// The invalid-action banner's layout: a hidden strip with its background and
// one line of text, as the menus and the persistent UI each place one.
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace ui {

class InvalidActionMessageHandler;

// The banner under `parent` at `at`, hidden until a message shows.
InvalidActionMessageHandler& BuildInvalidActionBanner(engine::Object& parent, engine::Vec2 at);

}  // namespace ui
