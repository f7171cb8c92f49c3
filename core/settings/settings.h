// `Settings`: what every reader and writer of the player's settings goes
// through. The settings manager of a later layer implements it and fills the
// settings slot (ManagerSlots::settings) at start-up; nothing here stores a
// setting. The change event is raised inside SetSettings, after the
// implementation has stored, applied and saved, so every implementation
// announces changes the same way.
#pragma once

#include <functional>
#include <optional>

#include "core/settings/setting_id.h"
#include "engine/core/event.h"

namespace engine {
class Component;
}

class Settings {
 public:
  using Listener = std::function<void(SettingId, const SettingValue&)>;

  virtual ~Settings() = default;

  // The stored value, or the setting's default while none is stored; no
  // value (and an error log) for NONE, COUNT or a number outside 1 to 25.
  virtual std::optional<SettingValue> GetSettings(SettingId id) const = 0;

  // Stores and applies the value (ApplySetting), then raises the change
  // event with the id and the value as passed. `handler` is the widget that
  // made the change, or null; `silent` marks a change the system makes
  // itself. A value of the wrong kind ends the call: nothing is announced.
  void SetSettings(SettingId id, const SettingValue& value, const engine::Component* handler, bool silent);

  // Listeners are called once per change, in the order added, inside
  // SetSettings; `owner` is what RemoveListener removes by.
  void AddListener(const void* owner, Listener listener);
  void RemoveListener(const void* owner);

 protected:
  // Stores, applies and saves; false when the value is not of the
  // setting's kind (nothing stored or saved then). An invalid id is logged
  // and stored nowhere, but still announced.
  virtual bool ApplySetting(SettingId id, const SettingValue& value, const engine::Component* handler, bool silent) = 0;

 private:
  engine::Event<SettingId, SettingValue> changed_;
};
