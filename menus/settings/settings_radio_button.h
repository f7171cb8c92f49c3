// `SettingsRadioButton`: a setting shown as a group of radio buttons, in
// one of two modes: an on/off pair (button 0 on, button 1 off) for a
// boolean setting, or one button per quality level for QUALITY, where the
// levels above the device's tier are greyed and refuse to be chosen. It
// reads the stored value every time it is enabled.
#pragma once

#include <vector>

#include "engine/core/tracked.h"
#include "menus/settings/radio_button_handler.h"
#include "menus/settings/settings_value_setter.h"

namespace menus {

class SettingsRadioButton : public SettingsValueSetter {
 public:
  static inline const engine::Color kDisabledImage{85.0f / 255.0f, 85.0f / 255.0f, 85.0f / 255.0f, 1.0f};
  static inline const engine::Color kDisabledCaption{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f};

  using SettingsValueSetter::SettingsValueSetter;
  SettingsRadioButton() = default;
  SettingsRadioButton(const SettingsRadioButton&) = default;

  // In value order: button i stands for value i.
  std::vector<engine::Ref<RadioButtonHandler>> m_RadioButtonHandler;
  bool m_IsTwoOptions = false;

  void OnEnabled() override;
  void LoadValue() override;
  void SaveValue() override;
  // Greys the quality buttons above `deviceQuality`; a selected one gives
  // its place to the device's level, which is stored.
  void DisableQualityButtons(int deviceQuality);
  // True (and logged) when no button stands at `index`.
  bool IsIndexOutOfRange(int index) const;

 private:
  RadioButtonHandler* ButtonAt(int index) const;
};

}  // namespace menus
