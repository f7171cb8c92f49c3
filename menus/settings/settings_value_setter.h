// `SettingsValueSetter`: the base of every setting widget. A widget sits on
// a control of the options screen and binds it to one setting: it shows
// the stored value when it starts and writes the control's value through
// the settings slot the moment the player changes it (the control's change
// event calls "SaveValue"). It does not follow later changes of the setting.
#pragma once

#include <optional>
#include <string>

#include "core/settings/settings.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "ui/kit/services.h"

namespace menus {

// What a setting widget uses of the rest of the game, handed in by the
// options screen's layout.
struct SettingsValueSetterServices : ui::kit::Services<SettingsValueSetterServices> {
  // The engine's seat of the player's settings, read and written on each
  // use (the settings manager fills it while it lives).
  Slot<Settings>* m_Settings = nullptr;
};

class SettingsValueSetter : public engine::Component, public SettingsValueSetterServices {
 public:
  explicit SettingsValueSetter(const SettingsValueSetterServices& services = {});
  SettingsValueSetter(const SettingsValueSetter&) = default;

  SettingId m_SettingID = SettingId::NONE;
  // The value last taken from the control.
  SettingValue m_Value{false};

  // Puts the stored value into the control; the base only reports misuse.
  virtual void LoadValue();
  // Takes the control's value into m_Value and writes it; the base only
  // reports misuse.
  virtual void SaveValue();

  // The stored value of m_SettingID; none without settings or for an id
  // that is no setting.
  std::optional<SettingValue> GetValue() const;
  // Writes m_Value for m_SettingID with this widget as the sender.
  void SetValue();

 protected:
  // The stored value when it is of kind T. A setting of another kind is an
  // error of the screen's set-up: it is logged and none is returned, so the
  // caller stops and the control keeps its state.
  template <class T>
  std::optional<T> ValueAs() const {
    const std::optional<SettingValue> value = GetValue();
    if (value.has_value()) {
      if (const T* typed = std::get_if<T>(&*value)) return *typed;
    }
    ReportWrongKind();
    return std::nullopt;
  }

  // The error line of a widget bound to a setting it cannot show.
  void ReportWrongKind() const;
};

}  // namespace menus
