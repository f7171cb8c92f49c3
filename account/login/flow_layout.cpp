#include "account/login/flow_layout.h"

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text_input.h"
#include "ui/toolkit/layout/layout_nodes.h"

namespace account::layout {

engine::Object& Node(engine::Object& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at) {
  return AddLayoutNode(parent, name, size, at);
}

engine::Button& LabelledButton(engine::Object& parent, const std::string& name, const std::string& term,
                               engine::Vec2 at, engine::Vec2 size) {
  engine::Object& object = Node(parent, name, size, at);
  object.Add<engine::Image>();
  engine::Button& button = object.Add<engine::Button>();
  Node(object, "Caption", size, {0.0f, 0.0f}).Add<engine::Label>().SetText(GameUtils::GetTranslation(term));
  return button;
}

engine::TextInput& Field(engine::Object& parent, const std::string& name, const std::string& term, engine::Vec2 at,
                         engine::Vec2 size) {
  engine::Object& object = Node(parent, name, size, at);
  object.Add<engine::Image>().SetColor({0.2f, 0.22f, 0.3f, 1.0f});
  engine::TextInput& field = object.Add<engine::TextInput>();
  engine::Label& placeholder = Node(object, "Placeholder", size, {0.0f, 0.0f}).Add<engine::Label>();
  placeholder.SetText(GameUtils::GetTranslation(term));
  field.SetPlaceholder(&placeholder);
  field.SetTextComponent(&Node(object, "Text", size, {0.0f, 0.0f}).Add<engine::Label>());
  return field;
}

engine::Dropdown& Choice(engine::Object& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
  engine::Object& object = Node(parent, name, size, at);
  object.Add<engine::Image>().SetColor({0.2f, 0.22f, 0.3f, 1.0f});
  engine::Dropdown& dropdown = object.Add<engine::Dropdown>();
  dropdown.SetCaptionText(&Node(object, "Label", size, {0.0f, 0.0f}).Add<engine::Label>());
  return dropdown;
}

engine::Label& Text(engine::Object& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size) {
  return Node(parent, name, size, at).Add<engine::Label>();
}

}  // namespace account::layout
