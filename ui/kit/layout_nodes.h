// The two primitives of the layouts built in code: a child with its
// rectangle (size and anchored position) and a label on such a child.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace ui {

engine::Object& AddLayoutNode(engine::Object& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at);
engine::Label& AddLayoutLabel(engine::Object& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at);

}  // namespace ui
