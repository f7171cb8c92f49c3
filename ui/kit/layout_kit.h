// The layout kit: the controls a screen's layout is built from, each a child
// `id` of `parent` at `at` (its anchored position) with its rectangle. A
// caption or placeholder is always a text id, translated through the
// localisation tables (the `Caption` on the label keeps the id); "" leaves
// the text empty. `OnClick` binds a button to a call its handler registered
// and reports a call the handler lacks when the layout is built.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/call_arg.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/vector_math.h"
#include "engine/text/rich_text.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class Label;
class Slider;
class TextInput;
class Toggle;
}  // namespace engine

namespace ui::kit {

inline constexpr engine::Vec2 kButtonSize{600.0f, 110.0f};
inline constexpr engine::Vec2 kFieldSize{600.0f, 80.0f};
inline constexpr engine::Vec2 kChoiceSize{190.0f, 80.0f};
inline constexpr engine::Vec2 kLabelSize{1400.0f, 80.0f};
inline constexpr engine::Vec2 kSwitchSize{600.0f, 70.0f};
inline constexpr engine::Vec2 kSliderSize{420.0f, 40.0f};

// The text id a label shows. Its translation is written when the layout is
// built and again each time the label is enabled, unless code has written
// another text since (then the code's text stays).
class Caption : public engine::Component {
 public:
  std::string m_TextId;

  // Writes the translation into the label on this object.
  void Translate();
  void OnEnabled() override;

 private:
  std::string written_;
};

// A plain node, shown or hidden.
engine::Object& Panel(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size,
                      bool shown = true);
engine::Image& Image(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size);
engine::Label& Label(engine::Object& parent, const std::string& id, const std::string& textId, engine::Vec2 at,
                     engine::Vec2 size = kLabelSize);
// A label of one line, written by code: no wrapping, centred vertically,
// at `fontSize`, aligned `align` in its rectangle.
engine::Label& TextLine(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size,
                        float fontSize, engine::TextAlign align = engine::TextAlign::Center);
// A label showing the text id ("" for a text code writes), centred both
// ways in its rectangle at `fontSize`; long texts wrap.
engine::Label& CentredLabel(engine::Object& parent, const std::string& id, const std::string& textId, engine::Vec2 at,
                            engine::Vec2 size, float fontSize);
// Gives `node` its rectangle of `size`, adding the rectangle a template's
// bare root lacks (the widgets under it are placed against its size).
engine::Object& SizeNode(engine::Object& node, engine::Vec2 size);
// A copy of the template registered at `address`, placed under `parent` as
// the child `id` (a copy's root is otherwise named after the address), at
// the anchored position `at` when its root is a rectangle (a scene object
// keeps its template's pose), shown or hidden; null, with the templates'
// error line, when no such template is registered.
engine::Object* Place(engine::Object& parent, std::string_view address, const std::string& id, engine::Vec2 at,
                      bool shown = true);
// The component `H` on such a copy's root; null without the template or H.
template <class H>
H* Place(engine::Object& parent, std::string_view address, const std::string& id, engine::Vec2 at, bool shown = true) {
  engine::Object* copy = Place(parent, address, id, at, shown);
  return copy != nullptr ? copy->Get<H>() : nullptr;
}
// A button with a background image and, for a text id, a "Caption" label.
engine::Button& Button(engine::Object& parent, const std::string& id, const std::string& textId, engine::Vec2 at,
                       engine::Vec2 size = kButtonSize);
// The same button, its click bound to `call` on `handler` (`OnClick`).
engine::Button& Button(engine::Object& parent, const std::string& id, const std::string& textId, engine::Vec2 at,
                       engine::Vec2 size, engine::Component& handler, std::string_view call);
// Sets the caption of such a button at `fontSize`, centred across the
// button and placed `vertical` in it (a long caption wraps onto a second
// line); null when the button has none.
engine::Label* CentreCaption(engine::Button& button, float fontSize,
                             engine::VerticalAlign vertical = engine::VerticalAlign::Middle);
// A text field with its background, a "Placeholder" showing the text id and
// a "Text" label for what is typed.
engine::TextInput& Field(engine::Object& parent, const std::string& id, const std::string& placeholderTextId,
                         engine::Vec2 at, engine::Vec2 size = kFieldSize);
// A dropdown with its background and a "Label" caption for the chosen option.
engine::Dropdown& Choice(engine::Object& parent, const std::string& id, engine::Vec2 at,
                         engine::Vec2 size = kChoiceSize);

// An on/off toggle: a "Box" at its left with a "Checkmark" shown while on,
// and a "Caption" label with the text id beside it; a tap anywhere on it
// switches it.
engine::Toggle& Switch(engine::Object& parent, const std::string& id, const std::string& textId, engine::Vec2 at,
                       engine::Vec2 size = kSwitchSize);
// A horizontal slider from 0 to 1 (callers set the range) with its
// background, a "Fill" that grows with the value and a "Handle".
engine::Slider& Slider(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size = kSliderSize);

// A click of `button` calls `call` on `handler` (a call the handler
// registered, kept through an instantiation's copy). When the handler has
// no such call, the journal gets the error line
//   ui.kit: <button path> calls 'Name', which <handler path> lacks
// and the function returns false: the fault shows when the layout is built.
bool OnClick(engine::Button& button, engine::Component& handler, std::string_view call);
// The same with the argument the call receives (a slot's index, say).
bool OnClick(engine::Button& button, engine::Component& handler, std::string_view call, engine::CallArg arg);

// Whether `handler` registered `call`; when not, the journal gets the error
// line above for `caller` (the object whose event would call it).
bool HandlerHasCall(const engine::Object& caller, engine::Component& handler, std::string_view call);

// A change of `widget`'s value (a toggle, slider, dropdown or scroll view)
// calls `call` on `handler` with the value, checked as a click's call is:
// a call the handler lacks is the same error line, and nothing is bound.
template <class Widget>
bool OnValueChanged(Widget& widget, engine::Component& handler, std::string_view call) {
  if (!HandlerHasCall(widget.GetObject(), handler, call)) return false;
  widget.OnValueChanged().AddCall(handler, std::string(call));
  return true;
}

// "Canvas/Panel/Button" of an object.
std::string PathOf(const engine::Object& object);

}  // namespace ui::kit
