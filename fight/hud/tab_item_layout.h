// The layout of one item slot (`TabItemHandler`): a square button of `side`
// whose picture sits `inset` inside its frame, with the frames of the three
// modification kinds, the unused picture and the card tooltip of the item.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

class TabItemHandler;

TabItemHandler& BuildTabItemSlot(engine::Object& parent, const std::string& id, engine::Vec2 at, float side,
                                 float inset);

}  // namespace fight
