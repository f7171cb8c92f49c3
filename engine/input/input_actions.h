// Input actions read from the engine's input-actions JSON (the "Controls"
// asset): maps of actions with bindings to device controls, evaluated against
// each frame's device state into started, performed and canceled callbacks.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_devices.h"

namespace engine {

class Journal;

enum class InputActionType { Button, Value, PassThrough };
enum class InputPhase { Disabled, Waiting, Started, Performed, Canceled };

// A button counts as pressed from this actuation on, and released again below
// kReleaseFraction of it.
inline constexpr float kDefaultPressPoint = 0.5F;
inline constexpr float kReleaseFraction = 0.75F;

// A binding as the asset holds it.
struct InputBinding {
  std::string id;
  std::string name;  // a composite's name, or a part's ("up")
  std::string path;  // "<Keyboard>/escape", or the composite's kind ("2DVector")
  std::string interactions;
  std::string processors;
  std::string groups;  // ";"-separated labels ("Keyboard&Mouse;Gamepad")
  std::string action;  // the action's name
  bool isComposite = false;
  bool isPartOfComposite = false;
};

// Selects bindings: each non-empty field must match (groups: at least one
// label in common; names compare case-insensitively).
struct BindingMask {
  std::string groups;
  std::string path;
  std::string action;
  std::string name;

  static BindingMask ByGroup(std::string group);
  bool Matches(const InputBinding& binding) const;
};

// A missing map or action; what() names it.
class InputActionNotFound : public std::runtime_error {
 public:
  explicit InputActionNotFound(const std::string& name);
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

// An asset text that cannot be read as input actions at all.
class InputActionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InputAction;
class InputActionMap;
class InputActions;

// What a callback receives.
class InputContext {
 public:
  InputContext(const InputAction& action, InputPhase phase, Vec2 value, int binding)
      : action_(&action), phase_(phase), value_(value), binding_(binding) {}

  InputPhase phase() const { return phase_; }
  const InputAction& action() const { return *action_; }
  // The index in InputActions::Bindings() of the binding that caused it; -1
  // when the action was disabled.
  int bindingIndex() const { return binding_; }

  Vec2 ReadVector2() const { return value_; }
  // A scalar action's value; a 2D action's magnitude.
  float ReadValue() const;
  bool ReadButton() const;

 private:
  const InputAction* action_;
  InputPhase phase_;
  Vec2 value_;
  int binding_;
};

using InputHandler = std::function<void(const InputContext&)>;

class InputAction {
 public:
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;
  ~InputAction();

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionType type() const { return type_; }
  const std::string& expectedControlType() const { return expectedControlType_; }
  const std::string& processors() const { return processors_; }
  const std::string& interactions() const { return interactions_; }
  bool initialStateCheck() const { return initialStateCheck_; }
  // Whether values are 2D (expected control type Vector2 and the like).
  bool vectorValued() const { return vectorValued_; }
  // Where a button counts as pressed: the action's Press interaction, or the
  // default.
  float pressPoint() const { return pressPoint_.value_or(kDefaultPressPoint); }
  InputActionMap& map() const { return *map_; }
  // Indexes into InputActions::Bindings().
  const std::vector<std::size_t>& bindingIndices() const { return bindingIndices_; }

  bool enabled() const { return enabled_; }
  // Enabling starts from the controls' state at the next update: an action
  // with the initial state check reacts to controls already actuated, others
  // wait for the next change.
  void Enable();
  // Disabling an action in progress cancels it.
  void Disable();

  InputPhase phase() const { return phase_; }
  Vec2 ReadVector2() const { return value_; }
  float ReadValue() const;
  bool IsPressed() const;

  // Handlers get every phase, in the order they were added; one added or
  // removed during a callback takes effect from the next callback on.
  int Subscribe(InputHandler handler);
  void Unsubscribe(int subscription);

 private:
  friend class InputActions;
  friend class InputActionMap;
  struct Source;

  InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type);
  void Update(const DeviceState& state);
  bool Emit(InputPhase phase, Vec2 value, int binding);
  Vec2 Shape(Vec2 value, bool scalar) const;

  InputActionMap* map_;
  std::string name_;
  std::string id_;
  InputActionType type_;
  std::string expectedControlType_;
  std::string processors_;
  std::string interactions_;
  bool initialStateCheck_ = false;
  bool vectorValued_ = false;
  bool normalize_ = false;           // the action's NormalizeVector2
  std::optional<float> pressPoint_;  // the action's Press interaction
  std::vector<std::size_t> bindingIndices_;
  std::vector<std::unique_ptr<Source>> sources_;

  bool enabled_ = false;
  bool baselinePending_ = false;
  InputPhase phase_ = InputPhase::Disabled;
  Vec2 value_;
  // Button and Value actions: whether the strongest binding without an
  // interaction has started the action, and its value.
  bool defaultActive_ = false;
  Vec2 defaultValue_;
  int drivingBinding_ = -1;  // the binding of the last callback
  std::vector<std::pair<int, InputHandler>> handlers_;
  int nextSubscription_ = 1;
};

// A listener of a whole map: one handler per action, by action name, each
// subscribed to all three phases of its action.
class InputMapListener {
 public:
  void Set(std::string action, InputHandler handler) { handlers_.emplace_back(std::move(action), std::move(handler)); }
  const InputHandler* HandlerFor(std::string_view action) const;

 private:
  std::vector<std::pair<std::string, InputHandler>> handlers_;
};

class InputActionMap {
 public:
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActions& asset() const { return *asset_; }
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

  // By name, case-insensitively; throws InputActionNotFound naming
  // "Map/Action".
  InputAction& FindAction(std::string_view name) const;
  InputAction* TryFindAction(std::string_view name) const;

  void Enable();
  void Disable();
  bool enabled() const;  // every action enabled

  // Records the listener and subscribes its handlers; false (and nothing
  // done) for a null listener or one already recorded. The listener must stay
  // alive until removed or the asset is gone.
  bool AddListener(const InputMapListener* listener);
  bool RemoveListener(const InputMapListener* listener);

 private:
  friend class InputActions;

  InputActionMap(InputActions& asset, std::string name, std::string id)
      : asset_(&asset), name_(std::move(name)), id_(std::move(id)) {}

  struct Listening {
    const InputMapListener* listener;
    std::vector<std::pair<InputAction*, int>> subscriptions;
  };

  InputActions* asset_;
  std::string name_;
  std::string id_;
  std::vector<std::unique_ptr<InputAction>> actions_;
  std::vector<Listening> listeners_;
};

class InputActions {
 public:
  // Reads an input-actions asset. Throws InputActionsError when the text is
  // not such an asset (bad JSON, no map list, a nameless or repeated map or
  // action). Lesser faults (an unknown control path, processor or
  // interaction, a binding of an unknown action) leave that part inert and
  // are listed in Problems(), and written to the journal as warnings
  // (channel "input") when one is given. Every action starts disabled.
  static std::unique_ptr<InputActions> Parse(std::string_view json, Journal* journal = nullptr);

  InputActions(const InputActions&) = delete;
  InputActions& operator=(const InputActions&) = delete;
  ~InputActions();

  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }
  const std::vector<std::string>& controlSchemes() const { return controlSchemes_; }
  const std::vector<InputBinding>& Bindings() const { return bindings_; }
  const std::vector<std::string>& Problems() const { return problems_; }

  // Throw InputActionNotFound with the missing name.
  InputActionMap& FindMap(std::string_view name) const;
  // "Action" in any map, or "Map/Action".
  InputAction& FindAction(std::string_view name) const;
  InputAction* TryFindAction(std::string_view name) const;
  bool Contains(const InputAction& action) const;
  std::vector<InputAction*> Actions() const;
  // The first binding the mask matches: its index and its action (null for a
  // binding of an unknown action).
  std::optional<std::pair<std::size_t, InputAction*>> FindBinding(const BindingMask& mask) const;

  void Enable();
  void Disable();

  // Only bindings the mask matches act; none for all.
  void SetBindingMask(std::optional<BindingMask> mask) { bindingMask_ = std::move(mask); }
  const std::optional<BindingMask>& bindingMask() const { return bindingMask_; }
  // Only controls of these devices ("Keyboard", "Gamepad") act; none for all.
  void SetDevices(std::optional<std::vector<std::string>> devices) { devices_ = std::move(devices); }
  const std::optional<std::vector<std::string>>& devices() const { return devices_; }

  // The frame's input-action step: every enabled action, in asset order,
  // reads its bindings and raises its callbacks.
  void Update(const DeviceState& state);

 private:
  friend class InputAction;
  class Reader;

  InputActions() = default;

  std::string name_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  std::vector<std::string> controlSchemes_;
  std::vector<InputBinding> bindings_;
  std::vector<InputAction*> bindingOwners_;  // by binding index
  std::vector<std::string> problems_;
  std::optional<BindingMask> bindingMask_;
  std::optional<std::vector<std::string>> devices_;
};

}  // namespace engine
