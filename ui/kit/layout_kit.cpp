/*
 * Builds widgets in code: each builder adds a layout node under the parent, puts the engine
 * component on it and adds the child labels and images the component needs. Translated texts go
 * through Label, which attaches a Caption that can write the text again later. Clicks are wired by
 * call name through OnClick, which first checks that the handler knows the call and reports a
 * missing one with both objects' paths.
 */
#include "ui/kit/layout_kit.h"

#include <utility>

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "ui/kit/layout_nodes.h"

namespace ui::kit {

namespace {

constexpr engine::Color kFieldBackground{0.2f, 0.22f, 0.3f, 1.0f};
constexpr engine::Color kMarkColour{0.55f, 0.85f, 0.95f, 1.0f};

}  // namespace

void Caption::Translate() {
  engine::Label* label = GetObject().Get<engine::Label>();
  if (label == nullptr || m_TextId.empty()) return;
  // Remembered so that OnEnabled can tell the caption's own text from one written by other code.
  written_ = GameUtils::GetTranslation(m_TextId);
  label->SetText(written_);
}

void Caption::OnEnabled() {
  const engine::Label* label = GetObject().Get<engine::Label>();
  // Translates again only while the label still shows what the caption wrote. If a screen has
  // replaced "Play" with "Wait", "Wait" survives the object being switched off and on.
  if (label != nullptr && label->Text() == written_) Translate();
}

engine::Object& Panel(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size, bool shown) {
  engine::Object& panel = AddLayoutNode(parent, id, size, at);
  if (!shown) panel.SetActive(false);
  return panel;
}

engine::Image& Image(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size) {
  return AddLayoutNode(parent, id, size, at).Add<engine::Image>();
}

engine::Label& Label(engine::Object& parent, const std::string& id, const std::string& textId, engine::Vec2 at,
                     engine::Vec2 size) {
  engine::Label& label = AddLayoutLabel(parent, id, size, at);
  // An empty text id gives a plain label without a Caption, whose text is left to the caller.
  if (!textId.empty()) {
    auto& caption = label.GetObject().Add<Caption>();
    caption.m_TextId = textId;
    // Called by hand because the id is set only after Add; a Caption enabled before that has no id
    // and writes nothing.
    caption.Translate();
  }
  return label;
}

engine::Label& TextLine(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size,
                        float fontSize, engine::TextAlign align) {
  engine::Label& label = AddLayoutLabel(parent, id, size, at);
  label.SetFontSize(fontSize);
  label.SetAlignment(align);
  label.SetVerticalAlign(engine::VerticalAlign::Middle);
  label.SetWrapping(false);
  return label;
}

engine::Label& CentredLabel(engine::Object& parent, const std::string& id, const std::string& textId, engine::Vec2 at,
                            engine::Vec2 size, float fontSize) {
  engine::Label& label = Label(parent, id, textId, at, size);
  label.SetAlignment(engine::TextAlign::Center);
  label.SetVerticalAlign(engine::VerticalAlign::Middle);
  label.SetFontSize(fontSize);
  return label;
}

engine::Object& SizeNode(engine::Object& node, engine::Vec2 size) {
  engine::RectNode* rect = node.Get<engine::RectNode>();
  // An existing rect node is resized, not joined by a second one.
  if (rect == nullptr) rect = &node.Add<engine::RectNode>();
  rect->SetSizeDelta(size);
  return node;
}

engine::Object* Place(engine::Object& parent, std::string_view address, const std::string& id, engine::Vec2 at,
                      bool shown) {
  engine::Engine& engine = parent.GetEngine();
  const engine::Object* original = engine.GetTemplates().Get(address);
  // Unlike the builders that return references, this one can fail: without a template at the
  // address nothing is made, and callers must allow for null.
  if (original == nullptr) return nullptr;
  engine::Object& copy = engine.Instantiate(*original, &parent);
  // The copy takes the given id as its name, so that paths and lookups by name find it under that
  // id.
  copy.SetName(id);
  if (engine::RectNode* node = copy.Get<engine::RectNode>()) node->SetAnchoredPosition(at);
  copy.SetActive(shown);
  return &copy;
}

engine::Button& Button(engine::Object& parent, const std::string& id, const std::string& textId, engine::Vec2 at,
                       engine::Vec2 size) {
  engine::Object& object = AddLayoutNode(parent, id, size, at);
  object.Add<engine::Image>();
  engine::Button& button = object.Add<engine::Button>();
  // CentreCaption finds this label by the name "Caption", so the two must stay in step.
  if (!textId.empty()) Label(object, "Caption", textId, {0.0f, 0.0f}, size);
  return button;
}

engine::Button& Button(engine::Object& parent, const std::string& id, const std::string& textId, engine::Vec2 at,
                       engine::Vec2 size, engine::Component& handler, std::string_view call) {
  engine::Button& button = Button(parent, id, textId, at, size);
  // The result is not passed on: if the handler lacks the call, the button is still returned,
  // without a click action, and the journal holds the error.
  OnClick(button, handler, call);
  return button;
}

engine::Label* CentreCaption(engine::Button& button, float fontSize, engine::VerticalAlign vertical) {
  engine::Object* caption = button.GetObject().FindChild("Caption");
  engine::Label* label = caption != nullptr ? caption->Get<engine::Label>() : nullptr;
  // This is the case for a button made with an empty text id, which has no such child.
  if (label == nullptr) return nullptr;
  label->SetFontSize(fontSize);
  label->SetAlignment(engine::TextAlign::Center);
  label->SetVerticalAlign(vertical);
  return label;
}

engine::TextInput& Field(engine::Object& parent, const std::string& id, const std::string& placeholderTextId,
                         engine::Vec2 at, engine::Vec2 size) {
  engine::Object& object = AddLayoutNode(parent, id, size, at);
  object.Add<engine::Image>().SetColor(kFieldBackground);
  engine::TextInput& field = object.Add<engine::TextInput>();
  // The field has two labels of its full size, one for the translated hint and one for what is
  // typed, and must be told which is which.
  field.SetPlaceholder(&Label(object, "Placeholder", placeholderTextId, {0.0f, 0.0f}, size));
  field.SetTextComponent(&AddLayoutLabel(object, "Text", size, {0.0f, 0.0f}));
  return field;
}

engine::Dropdown& Choice(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size) {
  engine::Object& object = AddLayoutNode(parent, id, size, at);
  object.Add<engine::Image>().SetColor(kFieldBackground);
  engine::Dropdown& dropdown = object.Add<engine::Dropdown>();
  // Only the label for the current choice is made here; the options are left to the caller.
  dropdown.SetCaptionText(&AddLayoutLabel(object, "Label", size, {0.0f, 0.0f}));
  return dropdown;
}

engine::Toggle& Switch(engine::Object& parent, const std::string& id, const std::string& textId, engine::Vec2 at,
                       engine::Vec2 size) {
  engine::Object& object = AddLayoutNode(parent, id, size, at);
  // Clear, but it takes the taps of the whole row.
  object.Add<engine::Image>().SetColor(engine::Color::Clear());
  engine::Toggle& toggle = object.Add<engine::Toggle>();
  // For a row of 300 by 40 the box is 28 wide and centred at -150 + 14 = -136, so it sits flush
  // with the left edge; the mark inside is 16.8 wide.
  const float side = size.y * 0.7f;
  engine::Image& box = Image(object, "Box", {-size.x / 2.0f + side / 2.0f, 0.0f}, {side, side});
  box.SetColor(kFieldBackground);
  engine::Image& mark = Image(box.GetObject(), "Checkmark", {0.0f, 0.0f}, {side * 0.6f, side * 0.6f});
  mark.SetColor(kMarkColour);
  toggle.SetCheckGraphic(&mark);
  // In the same row the caption is 300 - 56 = 244 wide and centred at 28, so it runs from -94 to
  // the right edge at 150. That leaves a gap of one box width after the box, which ends at -122.
  Label(object, "Caption", textId, {side, 0.0f}, {size.x - side * 2.0f, size.y});
  return toggle;
}

engine::Slider& Slider(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size) {
  engine::Object& object = AddLayoutNode(parent, id, size, at);
  object.Add<engine::Image>().SetColor(kFieldBackground);
  engine::Slider& slider = object.Add<engine::Slider>();
  engine::Object& fill = AddLayoutNode(object, "Fill", size, {0.0f, 0.0f});
  fill.Add<engine::Image>().SetColor(kMarkColour);
  engine::RectNode::Of(fill).Stretch();
  slider.SetFillRect(&engine::RectNode::Of(fill));
  // The handle is as wide as the bar is high and 1.4 times as high: on a bar 20 high it measures
  // 20 by 28 and stands out by 4 above and below.
  engine::Object& handle = AddLayoutNode(object, "Handle", {size.y, size.y * 1.4f}, {0.0f, 0.0f});
  handle.Add<engine::Image>();
  slider.SetHandleRect(&engine::RectNode::Of(handle));
  return slider;
}

bool OnClick(engine::Button& button, engine::Component& handler, std::string_view call) {
  return OnClick(button, handler, call, engine::CallArg{});
}

bool OnClick(engine::Button& button, engine::Component& handler, std::string_view call, engine::CallArg arg) {
  // Calls are bound by name, which the compiler cannot check, so a wrong name is caught when the
  // button is wired and not at its first press. Nothing is added in that case.
  if (!HandlerHasCall(button.GetObject(), handler, call)) return false;
  button.OnClick().AddCall(handler, std::string(call), std::move(arg));
  return true;
}

bool HandlerHasCall(const engine::Object& caller, engine::Component& handler, std::string_view call) {
  if (handler.HasCall(call)) return true;
  handler.GetEngine().GetJournal().Error(
      "ui.kit", PathOf(caller) + " calls '" + std::string(call) + "', which " + PathOf(handler.GetObject()) + " lacks");
  return false;
}

std::string PathOf(const engine::Object& object) {
  std::string path = object.Name();
  // Each round puts one more ancestor in front: "Button", "Panel/Button", "Canvas/Panel/Button".
  // The root's name is included, and PathEndsWith relies on the slash between names.
  for (const engine::Object* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
    path = parent->Name() + "/" + path;
  }
  return path;
}

}  // namespace ui::kit
