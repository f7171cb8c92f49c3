/*
 * Turns device state into action events. InputActions::Update hands each frame's state through the
 * maps to the actions; an enabled action reads its bindings, shapes their values and emits
 * Started, Performed or Canceled to its subscribers. Bindings with a press point of their own emit
 * for themselves, the strongest of the others drives a Button or Value action, and a PassThrough
 * action reports each change. Handlers run inside the update and may disable the action, which
 * Emit reports so that the update stops.
 */
#include "engine/input/input_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_actions_source.h"

namespace engine {

namespace {

using input::SameName;

// Empty parts are dropped: ";Pad;;Touch" gives Pad and Touch. The views point into the argument,
// whose text must outlive the result.
std::vector<std::string_view> SplitGroups(std::string_view groups) {
  std::vector<std::string_view> names;
  std::size_t start = 0;
  while (start <= groups.size()) {
    std::size_t end = groups.find(';', start);
    if (end == std::string_view::npos) end = groups.size();
    if (end > start) names.push_back(groups.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// The values a binding takes this frame: one, or two when a button went
// down and up since the last frame (pressed, then the current value).
struct Reading {
  std::array<Vec2, 2> values{};
  std::size_t count = 1;
  bool scalar = true;

  // A reading with one value repeats it for later steps, so a steady binding keeps its value while
  // another plays a press and release.
  Vec2 At(std::size_t step) const { return values[std::min(step, count - 1)]; }
};

}  // namespace

// ---- masks and errors ----

BindingMask BindingMask::ByGroup(std::string group) {
  BindingMask mask;
  mask.groups = std::move(group);
  return mask;
}

// Empty fields do not restrict, so a mask with no field set matches every binding; the set ones
// must all match. For groups one common name is enough: "Pad;Touch" matches a binding in
// "Touch;Pen".
bool BindingMask::Matches(const InputBinding& binding) const {
  if (!groups.empty()) {
    const auto wanted = SplitGroups(groups);
    const auto have = SplitGroups(binding.groups);
    const bool shared = std::any_of(wanted.begin(), wanted.end(), [&have](std::string_view group) {
      return std::any_of(have.begin(), have.end(), [group](std::string_view other) { return SameName(group, other); });
    });
    if (!shared) return false;
  }
  if (!path.empty() && !SameName(path, binding.path)) return false;
  if (!action.empty() && !SameName(action, binding.action)) return false;
  if (!name.empty() && !SameName(name, binding.name)) return false;
  return true;
}

InputActionNotFound::InputActionNotFound(const std::string& name)
    : std::runtime_error("input action not found: " + name), name_(name) {}

// ---- context ----

float InputContext::ReadValue() const { return action_->vectorValued() ? value_.Length() : value_.x; }

bool InputContext::ReadButton() const { return ReadValue() >= action_->pressPoint(); }

// ---- action ----

InputAction::InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type)
    : map_(&map), name_(std::move(name)), id_(std::move(id)), type_(type) {}

InputAction::~InputAction() = default;

// A vector action gives its length, which has no sign; other actions give x with its sign.
float InputAction::ReadValue() const { return vectorValued_ ? value_.Length() : value_.x; }

bool InputAction::IsPressed() const { return ReadValue() >= pressPoint(); }

int InputAction::Subscribe(InputHandler handler) {
  // The number, not the position in the list, identifies a handler, so removing one leaves the
  // other numbers valid.
  const int subscription = nextSubscription_++;
  handlers_.emplace_back(subscription, std::move(handler));
  return subscription;
}

void InputAction::Unsubscribe(int subscription) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [subscription](const auto& entry) { return entry.first == subscription; }),
                  handlers_.end());
}

void InputAction::Enable() {
  // A repeated call must not ask for a new baseline, as the next Update could then swallow a real
  // change.
  if (enabled_) return;
  enabled_ = true;
  baselinePending_ = true;
  phase_ = InputPhase::Waiting;
}

void InputAction::Disable() {
  if (!enabled_) return;
  // Sent while the action is still enabled, with -1 because no binding caused it. A handler that
  // calls Disable again meets the phase Canceled, so the event is not sent twice.
  if (phase_ == InputPhase::Started || phase_ == InputPhase::Performed) Emit(InputPhase::Canceled, {}, -1);
  enabled_ = false;
  phase_ = InputPhase::Disabled;
  value_ = {};
  defaultActive_ = false;
  defaultValue_ = {};
  drivingBinding_ = -1;
  // Forgets what was held, so that enabling again does not start from stale presses.
  for (auto& source : sources_) {
    source->last = {};
    source->pressed = false;
    source->ignored = false;
  }
}

// The phase, value and binding are stored before the handlers run, so a handler that asks the
// action sees the new state. The result is false when a handler has disabled the action, and the
// caller must then stop.
bool InputAction::Emit(InputPhase phase, Vec2 value, int binding) {
  phase_ = phase;
  value_ = value;
  drivingBinding_ = binding;
  const InputContext context(*this, phase, value, binding);
  // Handlers may subscribe or unsubscribe during the calls, which would disturb a loop over the
  // list itself. A handler added now waits for the next event, and the check below skips one
  // removed in the meantime.
  const auto handlers = handlers_;
  for (const auto& [subscription, handler] : handlers) {
    const bool subscribed = std::any_of(handlers_.begin(), handlers_.end(),
                                        [id = subscription](const auto& entry) { return entry.first == id; });
    if (subscribed && handler) handler(context);
  }
  // Canceled lasts only while it is being reported. The enabled test keeps the Disabled phase when
  // a handler has switched the action off.
  if (phase == InputPhase::Canceled && enabled_) phase_ = InputPhase::Waiting;
  return enabled_;
}

// Fits a value to the action: a vector action puts a scalar on x, and any other action takes a
// vector's length, so (0.6, 0.8) becomes 1.
Vec2 InputAction::Shape(Vec2 value, bool scalar) const {
  if (vectorValued_) {
    const Vec2 v = scalar ? Vec2{value.x, 0.0F} : value;
    return normalize_ ? v.Normalized() : v;
  }
  return Vec2{scalar ? value.x : value.Length(), 0.0F};
}

namespace {

bool BindingActive(const InputActions& asset, std::size_t binding) {
  return !asset.bindingMask() || asset.bindingMask()->Matches(asset.Bindings()[binding]);
}

bool DeviceActive(const InputActions& asset, input::Device device) {
  // No device list allows every device, while a list that is present but empty allows none.
  if (!asset.devices()) return true;
  const auto& devices = *asset.devices();
  return std::any_of(devices.begin(), devices.end(),
                     [device](const std::string& name) { return SameName(name, input::DeviceName(device)); });
}

}  // namespace

// Reads all sources first, then plays the readings as one or two steps. A button tapped between
// two frames reads 1 and then 0, so the first step emits Started and Performed and the second
// Canceled, though the button is already up.
void InputAction::Update(const DeviceState& state) {
  if (!enabled_) return;
  const InputActions& asset = map_->asset();
  // Tested at each update, so a changed mask or device list counts from the next one. A held
  // source whose controls all become unusable reads zero and is released.
  auto usable = [&asset](const Source::BoundControl& bound) {
    return BindingActive(asset, bound.binding) && DeviceActive(asset, bound.control.device);
  };

  // Read every binding.
  std::vector<Reading> readings(sources_.size());
  std::size_t steps = 1;
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    const Source& source = *sources_[i];
    Reading& reading = readings[i];
    bool pulse = false;
    if (source.composite) {
      std::array<float, 4> held{};
      std::array<float, 4> first{};
      for (std::size_t d = 0; d < 4; ++d) {
        for (const auto& bound : source.parts[d]) {
          if (!usable(bound)) continue;
          const input::Sample sample = input::Read(bound.control, state);
          const bool down = (sample.scalar ? std::fabs(sample.value.x) : sample.value.Length()) >= kDefaultPressPoint;
          // A part is either fully down or up, however far its control is pushed; several controls
          // on one part do not add up.
          held[d] = std::max(held[d], down ? 1.0F : 0.0F);
          first[d] = std::max(first[d], down || sample.pulse ? 1.0F : 0.0F);
          pulse = pulse || sample.pulse;
        }
      }
      auto vector = [](const std::array<float, 4>& parts) {
        // Opposite parts cancel out, and diagonals are brought to length 1: Up with Right gives
        // about (0.71, 0.71).
        return Vec2{parts[Source::Right] - parts[Source::Left], parts[Source::Up] - parts[Source::Down]}.Normalized();
      };
      reading.scalar = false;
      reading.values = {vector(first), vector(held)};
    } else {
      // Below any length, so that the first usable control is taken even at rest, along with its
      // scalar flag.
      float bestFirst = -1.0F;
      float bestNow = -1.0F;
      for (const auto& bound : source.controls) {
        if (!usable(bound)) continue;
        const input::Sample sample = input::Read(bound.control, state);
        // A pulse counts as a full press, even when the control now reads zero.
        const Vec2 firstValue = sample.pulse ? Vec2{1.0F, 0.0F} : sample.value;
        if (firstValue.Length() > bestFirst) {
          bestFirst = firstValue.Length();
          reading.values[0] = firstValue;
        }
        if (sample.value.Length() > bestNow) {
          bestNow = sample.value.Length();
          reading.values[1] = sample.value;
          reading.scalar = sample.scalar;
        }
        pulse = pulse || sample.pulse;
      }
    }
    // A single-step reading is taken from the first slot, so the current value has to be there.
    if (!pulse) reading.values[0] = reading.values[1];
    reading.count = pulse ? 2 : 1;
    for (Vec2& value : reading.values) {
      if (source.normalize && !reading.scalar) value = value.Normalized();
      value = Shape(value, reading.scalar);
    }
    steps = std::max(steps, reading.count);
  }

  if (baselinePending_) {
    baselinePending_ = false;
    if (!initialStateCheck_) {
      // Controls already actuated wait for their next change.
      for (std::size_t i = 0; i < sources_.size(); ++i) {
        // No reading has more than this many values, so At falls back to the latest one of each
        // source.
        sources_[i]->last = readings[i].At(steps);
        sources_[i]->ignored = sources_[i]->last.Length() > 0.0F;
      }
      return;
    }
  }

  const float pressPoint = kDefaultPressPoint;
  for (std::size_t step = 0; step < steps; ++step) {
    // The strongest binding without an interaction drives Button and Value
    // actions.
    Vec2 strongest;
    int strongestBinding = -1;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
      Source& source = *sources_[i];
      const int binding = static_cast<int>(source.binding);
      Vec2 value = readings[i].At(step);
      // Compared with the previous step, not the previous frame, so both halves of a quick tap
      // count as changes.
      const bool changed = !(value == source.last);
      source.last = value;
      if (source.ignored && changed) source.ignored = false;
      if (source.ignored) continue;

      if (source.pressPoint) {
        // Press and release are tracked per source here. Release waits until the value drops below
        // the press point times kReleaseFraction; anything between the two thresholds emits
        // nothing.
        const float m = value.Length();
        if (!source.pressed && m >= *source.pressPoint) {
          source.pressed = true;
          // On false a handler has disabled the action and Disable has reset the sources, so going
          // on would write old readings into them.
          if (!Emit(InputPhase::Started, value, binding) || !Emit(InputPhase::Performed, value, binding)) return;
        } else if (source.pressed && m < *source.pressPoint * kReleaseFraction) {
          source.pressed = false;
          if (!Emit(InputPhase::Canceled, value, binding)) return;
        }
        continue;
      }
      if (type_ == InputActionType::PassThrough) {
        // A return to zero is also reported as Performed; this kind of action sends no Canceled
        // from here.
        if (changed && !Emit(InputPhase::Performed, value, binding)) return;
        continue;
      }
      // Ties keep the binding that drives the action, so its release cancels
      // in its own name.
      const float m = value.Length();
      if (strongestBinding < 0 || m > strongest.Length() || (m == strongest.Length() && binding == drivingBinding_)) {
        strongest = value;
        strongestBinding = binding;
      }
    }
    // Without a candidate, when sources are ignored or have their own press points, the driving
    // state stays as it was.
    if (strongestBinding < 0 || type_ == InputActionType::PassThrough) continue;

    const float m = strongest.Length();
    const bool wasActive = defaultActive_;
    // Kept because the stored value is replaced before the emits; the last branch needs the old
    // one to tell a change.
    const Vec2 previous = defaultValue_;
    defaultValue_ = strongest;
    bool ok = true;
    if (type_ == InputActionType::Button) {
      if (!wasActive && m >= pressPoint) {
        // Set before emitting: if a handler disables the action, Disable clears the flag, and
        // setting it afterwards would undo that.
        defaultActive_ = true;
        ok = Emit(InputPhase::Started, strongest, strongestBinding) &&
             Emit(InputPhase::Performed, strongest, strongestBinding);
      } else if (wasActive && m < pressPoint * kReleaseFraction) {
        defaultActive_ = false;
        ok = Emit(InputPhase::Canceled, strongest, strongestBinding);
      }
    } else if (!wasActive && m > 0.0F) {
      // A Value action starts at anything above zero and ends at exactly zero. Lengths 0.3, 0.6,
      // 0.6 and 0 on an unchanged axis give Started with Performed, Performed, nothing, then
      // Canceled.
      defaultActive_ = true;
      ok = Emit(InputPhase::Started, strongest, strongestBinding) &&
           Emit(InputPhase::Performed, strongest, strongestBinding);
    } else if (wasActive && m == 0.0F) {
      defaultActive_ = false;
      ok = Emit(InputPhase::Canceled, strongest, strongestBinding);
    } else if (wasActive && !(strongest == previous)) {
      ok = Emit(InputPhase::Performed, strongest, strongestBinding);
    }
    if (!ok) return;
  }
}

}  // namespace engine

namespace engine {

// ---- listeners and maps ----

const InputHandler* InputMapListener::HandlerFor(std::string_view action) const {
  for (const auto& [name, handler] : handlers_) {
    if (SameName(name, action)) return &handler;
  }
  return nullptr;
}

InputAction* InputActionMap::TryFindAction(std::string_view name) const {
  for (const auto& action : actions_) {
    if (SameName(action->name(), name)) return action.get();
  }
  return nullptr;
}

InputAction& InputActionMap::FindAction(std::string_view name) const {
  if (InputAction* action = TryFindAction(name)) return *action;
  throw InputActionNotFound(name_ + "/" + std::string(name));
}

void InputActionMap::Enable() {
  for (const auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
  for (const auto& action : actions_) action->Disable();
}

bool InputActionMap::enabled() const {
  // all_of is true for an empty list, so without the size test a map with no actions would count
  // as enabled.
  return !actions_.empty() &&
         std::all_of(actions_.begin(), actions_.end(), [](const auto& action) { return action->enabled(); });
}

// Listeners are told apart by address; null or one already added changes nothing and gives false.
bool InputActionMap::AddListener(const InputMapListener* listener) {
  if (!listener) return false;
  const bool known = std::any_of(listeners_.begin(), listeners_.end(),
                                 [listener](const Listening& entry) { return entry.listener == listener; });
  if (known) return false;
  Listening listening{listener, {}};
  for (const auto& action : actions_) {
    // The handler is looked up at each event, so the listener's table may change after this call.
    // The raw pointer is captured, so the listener must stay alive until RemoveListener.
    const int subscription = action->Subscribe([listener, name = action->name()](const InputContext& context) {
      if (const InputHandler* handler = listener->HandlerFor(name); handler && *handler) (*handler)(context);
    });
    // Each number means something only to its own action, so RemoveListener needs the pair.
    listening.subscriptions.emplace_back(action.get(), subscription);
  }
  listeners_.push_back(std::move(listening));
  return true;
}

bool InputActionMap::RemoveListener(const InputMapListener* listener) {
  const auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                  [listener](const Listening& entry) { return entry.listener == listener; });
  if (found == listeners_.end()) return false;
  for (const auto& [action, subscription] : found->subscriptions) action->Unsubscribe(subscription);
  listeners_.erase(found);
  return true;
}

// ---- the asset ----

InputActions::~InputActions() = default;

InputActionMap& InputActions::FindMap(std::string_view name) const {
  for (const auto& map : maps_) {
    if (SameName(map->name(), name)) return *map;
  }
  throw InputActionNotFound(std::string(name));
}

InputAction* InputActions::TryFindAction(std::string_view name) const {
  // "Map/Action" looks only in the first map of that name and gives null if the action is not
  // there. A plain name takes the first match in map order.
  const std::size_t slash = name.find('/');
  if (slash != std::string_view::npos) {
    for (const auto& map : maps_) {
      if (SameName(map->name(), name.substr(0, slash))) return map->TryFindAction(name.substr(slash + 1));
    }
    return nullptr;
  }
  for (const auto& map : maps_) {
    if (InputAction* action = map->TryFindAction(name)) return action;
  }
  return nullptr;
}

InputAction& InputActions::FindAction(std::string_view name) const {
  if (InputAction* action = TryFindAction(name)) return *action;
  throw InputActionNotFound(std::string(name));
}

bool InputActions::Contains(const InputAction& action) const { return &action.map().asset() == this; }

std::vector<InputAction*> InputActions::Actions() const {
  std::vector<InputAction*> actions;
  for (const auto& map : maps_) {
    for (const auto& action : map->actions()) actions.push_back(action.get());
  }
  return actions;
}

std::optional<std::pair<std::size_t, InputAction*>> InputActions::FindBinding(const BindingMask& mask) const {
  for (std::size_t index = 0; index < bindings_.size(); ++index) {
    // Both lists share one index, so the owner at a position must belong to the binding there. The
    // first match wins.
    if (mask.Matches(bindings_[index])) return std::make_pair(index, bindingOwners_[index]);
  }
  return std::nullopt;
}

void InputActions::Enable() {
  for (const auto& map : maps_) map->Enable();
}

void InputActions::Disable() {
  for (const auto& map : maps_) map->Disable();
}

void InputActions::Update(const DeviceState& state) {
  for (const auto& map : maps_) {
    // Handlers run during this walk, so an action that an earlier one's handler disables is
    // already skipped in the same frame.
    for (const auto& action : map->actions()) action->Update(state);
  }
}

}  // namespace engine
