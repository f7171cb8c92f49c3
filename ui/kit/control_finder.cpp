/*
 * Looks up live controls by the end of their path or by their shown text, and turns a match into a
 * screen point, a field or a picked option. Searches take the first match in the engine's own
 * order, so a target that fits several controls needs a longer path to be definite. Inactive or
 * disabled components are passed over.
 */
#include "ui/kit/control_finder.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/pointer_event.h"
#include "engine/input/selection.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text_input.h"
#include "ui/kit/layout_kit.h"

namespace ui::kit {

namespace {

// Only the first label found below the object counts, and its whole text must be equal to the
// target.
bool ShowsText(const engine::Object& object, const std::string& target) {
  const engine::Label* label = object.GetInChildren<engine::Label>(false);
  return label != nullptr && label->VisibleText() == target;
}

engine::Vec2 PressPoint(engine::Engine& engine, const engine::Object& object) {
  // Layouts changed since the last frame are placed first, so that a control
  // built just now is aimed at where it will stand.
  engine.Facility<engine::LayoutRebuilder>().RebuildQueued();
  if (const engine::RectNode* node = object.Get<engine::RectNode>()) return node->ScreenRect().Center();
  // Without a rect node the transform's position is taken as the point, its depth dropped.
  const engine::Vec3 p = object.GetTransform().Position();
  return {p.x, p.y};
}

template <class T>
T* FindActive(engine::Engine& engine, const std::string& target) {
  for (T* candidate : engine.FindAll<T>()) {
    if (candidate->IsActiveAndEnabled() && PathEndsWith(candidate->GetObject(), target)) return candidate;
  }
  return nullptr;
}

}  // namespace

bool PathEndsWith(const engine::Object& object, const std::string& target) {
  const std::string path = PathOf(object);
  // The length is checked first because the sizes are unsigned and the subtraction would wrap for
  // a target longer than the path.
  if (path.size() < target.size() || path.compare(path.size() - target.size(), target.size(), target) != 0) {
    return false;
  }
  // The match must start at a name. For "Canvas/Panel/Button" and "Panel/Button" the character
  // before the match, at 19 - 12 - 1 = 6, is a slash, so it fits; "Button" against "GuestButton"
  // finds a "t" and fails. A match of the full path has no character before it.
  return path.size() == target.size() || path[path.size() - target.size() - 1] == '/';
}

std::optional<engine::Vec2> FindTapPoint(engine::Engine& engine, const std::string& target) {
  for (engine::Focusable* control : engine.FindAll<engine::Focusable>()) {
    if (!control->IsActiveAndEnabled()) continue;
    const engine::Object& object = control->GetObject();
    // Path and text are tried on each control in turn, so an earlier control matching by text wins
    // over a later one matching by path.
    if (PathEndsWith(object, target) || ShowsText(object, target)) return PressPoint(engine, object);
  }
  // Then the components that take clicks without being controls (a tile
  // with its own pointer handling), by path only.
  for (engine::Component* component : engine.FindAll<engine::Component>()) {
    if (dynamic_cast<engine::PointerClickHandler*>(component) == nullptr || !component->IsActiveAndEnabled()) continue;
    if (PathEndsWith(component->GetObject(), target)) return PressPoint(engine, component->GetObject());
  }
  return std::nullopt;
}

engine::TextInput* FindField(engine::Engine& engine, const std::string& target) {
  return FindActive<engine::TextInput>(engine, target);
}

// An empty result means success here; a value is the reason for the failure.
std::optional<std::string> Choose(engine::Engine& engine, const std::string& target, const std::string& option) {
  engine::Dropdown* dropdown = FindActive<engine::Dropdown>(engine, target);
  if (dropdown == nullptr) return "no dropdown is called '" + target + "'";
  if (!dropdown->IsInteractable()) return "the dropdown '" + target + "' is not interactable";
  const auto& options = dropdown->Options();
  for (std::size_t i = 0; i < options.size(); ++i) {
    // The text must match exactly, and of options with the same text the first is picked.
    if (options[i].text != option) continue;
    // Opened, picked, closed: the change event fires as for a player's pick.
    dropdown->Show();
    dropdown->SetValue(static_cast<int>(i));
    dropdown->Hide();
    return std::nullopt;
  }
  return "the dropdown '" + target + "' has no option '" + option + "'";
}

}  // namespace ui::kit
