/*
 * Turns the JSON text of an input asset into maps, actions, bindings and the per-frame sources
 * that evaluation reads. Control runs from Parse into a Reader, which walks the maps in order and,
 * inside a map, reads all actions before any binding, because a binding finds its action by name.
 * Faults that leave the structure unusable throw InputActionsError; lesser ones become entries in
 * the asset's problem list and the faulty piece is dropped or given a default. A composite binding
 * and its parts are separate entries in the list, so the Reader remembers the open composite from
 * one binding to the next.
 */
#include <charconv>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/journal.h"
#include "engine/input/input_actions.h"
#include "engine/input/input_actions_source.h"

namespace engine {

namespace {

using input::SameName;
using nlohmann::json;

// One entry of a processor or interaction list: "Press(pressPoint=0.5)".
struct Call {
  std::string name;
  // A std::map, so parameters are visited in key order rather than in the order written.
  std::map<std::string, std::string> parameters;
};

// Splits "A,B(x=1,y=2);C" at top-level commas and semicolons.
std::optional<std::vector<Call>> ParseCalls(std::string_view text) {
  std::vector<Call> calls;
  std::size_t pos = 0;
  auto trim = [](std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
  };
  // With "A,B(x=1,y=2);C" the items end at offsets 1, 12 and 14: the comma at 7 sits at depth 1
  // and does not split. An empty text never enters the loop and gives an empty list, which callers
  // must tell apart from nullopt, the sign of a malformed one.
  while (pos < text.size()) {
    std::size_t end = pos;
    int depth = 0;
    while (end < text.size() && (depth > 0 || (text[end] != ',' && text[end] != ';'))) {
      if (text[end] == '(') ++depth;
      // A closing bracket without an opening one makes the whole text unreadable, not just this
      // item.
      if (text[end] == ')' && --depth < 0) return std::nullopt;
      ++end;
    }
    if (depth != 0) return std::nullopt;
    const std::string_view item = trim(text.substr(pos, end - pos));
    // After the last item this is one past text.size(); the loop condition stops before it is used
    // as an offset.
    pos = end + 1;
    // Doubled or trailing separators are tolerated: "A,,B;" gives two calls.
    if (item.empty()) continue;
    Call call;
    const std::size_t open = item.find('(');
    // Without a bracket, open is npos and substr takes the whole item as the name.
    call.name = std::string(trim(item.substr(0, open)));
    if (call.name.empty()) return std::nullopt;
    if (open != std::string_view::npos) {
      // Text after the closing bracket, as in "Press(x=1)y", is rejected here.
      if (item.back() != ')') return std::nullopt;
      // Drops the name and both brackets: "Press(pressPoint=0.5)" has 21 characters and open is 5,
      // so 14 remain, "pressPoint=0.5".
      std::string_view parameters = item.substr(open + 1, item.size() - open - 2);
      while (!parameters.empty()) {
        const std::size_t comma = parameters.find(',');
        const std::string_view parameter = parameters.substr(0, comma);
        const std::size_t equals = parameter.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        // A key given twice keeps its last value.
        call.parameters[std::string(trim(parameter.substr(0, equals)))] =
            std::string(trim(parameter.substr(equals + 1)));
        parameters = comma == std::string_view::npos ? std::string_view() : parameters.substr(comma + 1);
      }
    }
    calls.push_back(std::move(call));
  }
  return calls;
}

bool ParseFloat(const std::string& text, float& value) {
  // from_chars ignores the locale, so the decimal mark is a point on any machine. It may stop
  // early, hence the check that it reached the end: "0.5f" fails. It also accepts "nan" and "inf",
  // so callers must check the range themselves.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

}  // namespace

// Fills one asset and is then discarded. It holds a reference, so the asset must outlive it, and a
// throw leaves that asset partly filled; Parse relies on its unique_ptr to destroy it.
class InputActions::Reader {
 public:
  explicit Reader(InputActions& asset) : asset_(asset) {}

  void Read(std::string_view text) {
    json document;
    try {
      document = json::parse(text.begin(), text.end());
    } catch (const json::exception& error) {
      // Not only parse_error: a number too large for a double is out_of_range.
      throw InputActionsError(std::string("input actions: not valid JSON: ") + error.what());
    }
    if (!document.is_object()) throw InputActionsError("input actions: the asset is not a JSON object");
    asset_.name_ = Text(document, "name", "the asset");
    const auto maps = document.find("maps");
    if (maps == document.end() || !maps->is_array()) throw InputActionsError("input actions: no \"maps\" list");
    for (const json& map : *maps) ReadMap(map);
    if (const auto schemes = document.find("controlSchemes"); schemes != document.end() && schemes->is_array()) {
      for (const json& scheme : *schemes) {
        // Pushes one name per entry whatever its form, an empty one for anything but an object or
        // a string, so positions match the JSON list.
        asset_.controlSchemes_.push_back(scheme.is_object()   ? Text(scheme, "name", "a control scheme")
                                         : scheme.is_string() ? scheme.get<std::string>()
                                                              : "");
      }
    }
  }

 private:
  void Problem(std::string message) { asset_.problems_.push_back(std::move(message)); }

  // A missing key and a null both mean an empty text and are not reported; a value of another type
  // is reported and then treated the same way.
  std::string Text(const json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    if (!found->is_string()) {
      Problem(where + ": \"" + key + "\" is not a text");
      return {};
    }
    return found->get<std::string>();
  }

  bool Flag(const json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return false;
    if (!found->is_boolean()) {
      Problem(where + ": \"" + key + "\" is not true or false");
      return false;
    }
    return found->get<bool>();
  }

  void ReadMap(const json& entry) {
    if (!entry.is_object()) throw InputActionsError("input actions: a map is not an object");
    const std::string name = Text(entry, "name", "a map");
    if (name.empty()) throw InputActionsError("input actions: a map has no name");
    // The comparison ignores case, so "A" and "a" are the same map and the second one throws.
    for (const auto& known : asset_.maps_) {
      if (SameName(known->name(), name)) throw InputActionsError("input actions: map " + Quoted(name) + " twice");
    }
    auto map = std::unique_ptr<InputActionMap>(new InputActionMap(asset_, name, Text(entry, "id", name)));
    if (const auto actions = entry.find("actions"); actions != entry.end() && actions->is_array()) {
      for (const json& action : *actions) ReadAction(*map, action);
    }
    // Taken before the move. Moving the unique_ptr leaves the map object where it is, so the
    // reference stays valid.
    InputActionMap& added = *map;
    asset_.maps_.push_back(std::move(map));
    if (const auto bindings = entry.find("bindings"); bindings != entry.end() && bindings->is_array()) {
      // Keeps a composite at the end of one map from claiming parts at the start of the next.
      composite_ = nullptr;
      for (const json& binding : *bindings) ReadBinding(added, binding);
    }
  }

  void ReadAction(InputActionMap& map, const json& entry) {
    if (!entry.is_object())
      throw InputActionsError("input actions: an action of map " + Quoted(map.name()) + " is not an object");
    const std::string name = Text(entry, "name", "an action of " + Quoted(map.name()));
    if (name.empty()) throw InputActionsError("input actions: an action of map " + Quoted(map.name()) + " has no name");
    if (map.TryFindAction(name))
      throw InputActionsError("input actions: action " + Quoted(map.name() + "/" + name) + " twice");
    const std::string where = "action " + Quoted(map.name() + "/" + name);

    const std::string type = Text(entry, "type", where);
    InputActionType kind = InputActionType::Value;
    if (SameName(type, "Button")) {
      kind = InputActionType::Button;
    } else if (SameName(type, "PassThrough")) {
      kind = InputActionType::PassThrough;
    } else if (!SameName(type, "Value")) {
      Problem(where + ": unknown type " + Quoted(type) + ", read as Value");
    }
    auto action = std::unique_ptr<InputAction>(new InputAction(map, name, Text(entry, "id", where), kind));
    action->expectedControlType_ = Text(entry, "expectedControlType", where);
    // Decides whether the action counts as a 2D value or a scalar; an expected type outside this
    // list leaves it scalar.
    for (const char* vector : {"Vector2", "Vector3", "Quaternion", "Dpad", "Stick"}) {
      if (SameName(action->expectedControlType_, vector)) action->vectorValued_ = true;
    }
    action->processors_ = Text(entry, "processors", where);
    action->interactions_ = Text(entry, "interactions", where);
    action->initialStateCheck_ = Flag(entry, "initialStateCheck", where);
    action->normalize_ = Processors(action->processors_, where);
    action->pressPoint_ = Interactions(action->interactions_, where);
    map.actions_.push_back(std::move(action));
  }

  // Returns whether the list normalises vectors.
  bool Processors(const std::string& text, const std::string& where) {
    // An empty text yields no calls and so false without a problem. Unknown names are skipped one
    // by one: "Invert,NormalizeVector2" reports Invert and still returns true.
    const auto calls = ParseCalls(text);
    if (!calls) {
      Problem(where + ": processors " + Quoted(text) + " cannot be read");
      return false;
    }
    bool normalize = false;
    for (const Call& call : *calls) {
      if (SameName(call.name, "NormalizeVector2")) {
        normalize = true;
      } else {
        Problem(where + ": unknown processor " + Quoted(call.name) + " ignored");
      }
    }
    return normalize;
  }

  // Returns the press point of a Press interaction.
  std::optional<float> Interactions(const std::string& text, const std::string& where) {
    // nullopt means that no Press applies, which differs from a Press without parameters: that one
    // returns kDefaultPressPoint.
    const auto calls = ParseCalls(text);
    if (!calls) {
      Problem(where + ": interactions " + Quoted(text) + " cannot be read");
      return std::nullopt;
    }
    std::optional<float> pressPoint;
    for (const Call& call : *calls) {
      if (!SameName(call.name, "Press")) {
        Problem(where + ": unknown interaction " + Quoted(call.name) + " ignored");
        continue;
      }
      float point = kDefaultPressPoint;
      for (const auto& [key, value] : call.parameters) {
        float number = 0.0F;
        // The accepted range is above 0 up to and including 1. NaN fails both comparisons, and a
        // refused value leaves the default in place.
        if (SameName(key, "pressPoint") && ParseFloat(value, number) && number > 0.0F && number <= 1.0F) {
          point = number;
        } else if (SameName(key, "behavior") && value == "0") {
          // Press only: the default.
        } else {
          Problem(where + ": Press parameter " + key + "=" + value + " ignored");
        }
      }
      // If the list names Press more than once, the last one wins.
      pressPoint = point;
    }
    return pressPoint;
  }

  void ReadBinding(InputActionMap& map, const json& entry) {
    // Counts across all maps of the asset, not within this map. It is the position the binding is
    // about to take, so it must be read before the push below. An entry that is not an object
    // takes no position, and the next binding gets the same number.
    const std::size_t index = asset_.bindings_.size();
    const std::string where = "binding " + std::to_string(index) + " of map " + Quoted(map.name());
    if (!entry.is_object()) {
      Problem(where + ": not an object");
      return;
    }
    InputBinding binding;
    binding.id = Text(entry, "id", where);
    binding.name = Text(entry, "name", where);
    binding.path = Text(entry, "path", where);
    binding.interactions = Text(entry, "interactions", where);
    binding.processors = Text(entry, "processors", where);
    binding.groups = Text(entry, "groups", where);
    binding.action = Text(entry, "action", where);
    binding.isComposite = Flag(entry, "isComposite", where);
    binding.isPartOfComposite = Flag(entry, "isPartOfComposite", where);
    InputAction* action = map.TryFindAction(binding.action);
    // Both vectors grow together, so one index serves both. A binding with an unknown action is
    // stored too, with a null owner, which keeps later indices in step with the list.
    asset_.bindings_.push_back(binding);
    asset_.bindingOwners_.push_back(action);
    const std::string full = where + " (" + Quoted(binding.path) + ")";
    if (!action) {
      Problem(full + ": unknown action " + Quoted(binding.action));
      // A plain or composite binding closes the previous composite even when its action is
      // unknown; otherwise the parts after it would join the wrong one.
      if (!binding.isPartOfComposite) composite_ = nullptr;
      return;
    }
    // Parts are listed here as well as their composite, so a four-part composite adds five
    // indices.
    action->bindingIndices_.push_back(index);

    if (binding.isPartOfComposite) {
      // A part belongs to the composite opened before it and must name the same action.
      if (!composite_ || composite_action_ != action) {
        Problem(full + ": a composite part without its composite");
        return;
      }
      int direction = -1;
      // The order must match Source::Direction, because the position found is used as the index
      // into parts.
      constexpr std::string_view kDirections[] = {"up", "down", "left", "right"};
      for (int d = 0; d < 4; ++d) {
        if (SameName(binding.name, kDirections[d])) direction = d;
      }
      if (direction < 0) {
        Problem(full + ": " + Quoted(binding.name) + " is not a part of a 2D vector");
        return;
      }
      for (const input::Control& control : Resolve(binding.path, full)) {
        // Carries the part's own index, while the source carries the composite's, so a binding
        // mask can judge parts one by one.
        composite_->parts[static_cast<std::size_t>(direction)].push_back({control, index});
      }
      return;
    }

    auto source = std::make_unique<InputAction::Source>();
    source->binding = index;
    source->normalize = Processors(binding.processors, full);
    source->pressPoint = Interactions(binding.interactions, full);
    // The binding's own Press takes precedence over the action's.
    if (!source->pressPoint) source->pressPoint = action->pressPoint_;
    composite_ = nullptr;
    if (binding.isComposite) {
      if (!SameName(binding.path, "2DVector")) {
        Problem(full + ": unknown composite; its parts are ignored");
        return;
      }
      source->composite = true;
      // A raw pointer to the heap object; it survives the move of the unique_ptr into sources_
      // below.
      composite_ = source.get();
      composite_action_ = action;
    } else {
      for (const input::Control& control : Resolve(binding.path, full)) source->controls.push_back({control, index});
    }
    action->sources_.push_back(std::move(source));
  }

  std::vector<input::Control> Resolve(const std::string& path, const std::string& where) {
    input::ResolvedPath resolved = input::ResolvePath(path);
    if (!resolved.problem.empty()) Problem(where + ": " + resolved.problem);
    // The explicit move is needed: a member of a local variable is not moved implicitly on return
    // and would be copied.
    return std::move(resolved.controls);
  }

  InputActions& asset_;
  InputAction::Source* composite_ = nullptr;  // the composite whose parts follow
  // Meaningful only while composite_ is not null; the two are set together.
  InputAction* composite_action_ = nullptr;
};

// Throws InputActionsError for an unusable asset. Lesser problems stay in the asset and, if a
// journal is given, are also written there as warnings in the same order.
std::unique_ptr<InputActions> InputActions::Parse(std::string_view json, Journal* journal) {
  auto asset = std::unique_ptr<InputActions>(new InputActions());
  Reader(*asset).Read(json);
  if (journal) {
    for (const std::string& problem : asset->problems_) {
      journal->Warning("input", "Input actions " + Quoted(asset->name_) + ": " + problem);
    }
  }
  return asset;
}

}  // namespace engine
