// Building blocks of the log-in screens' layouts: a placed node, a button
// with its caption, a text field with its background image, text label and
// placeholder, a dropdown with its caption, and a label.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Button;
class Dropdown;
class Label;
class Object;
class TextInput;
}  // namespace engine

namespace account::layout {

engine::Object& Node(engine::Object& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at);
// A button with a background image and the translation of `term` as its
// caption.
engine::Button& LabelledButton(engine::Object& parent, const std::string& name, const std::string& term,
                               engine::Vec2 at, engine::Vec2 size = {600.0f, 110.0f});
// A field whose placeholder shows the translation of `term`.
engine::TextInput& Field(engine::Object& parent, const std::string& name, const std::string& term, engine::Vec2 at,
                         engine::Vec2 size = {600.0f, 80.0f});
engine::Dropdown& Choice(engine::Object& parent, const std::string& name, engine::Vec2 at,
                         engine::Vec2 size = {190.0f, 80.0f});
engine::Label& Text(engine::Object& parent, const std::string& name, engine::Vec2 at,
                    engine::Vec2 size = {1400.0f, 80.0f});

}  // namespace account::layout
