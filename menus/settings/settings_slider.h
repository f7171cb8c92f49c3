// `SettingsSlider` shows a volume (a float setting) as a whole-number
// slider with a percentage label and writes every change of the slider at
// once, also while it is dragged.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "menus/settings/settings_value_setter.h"
#include "ui/kit/refs.h"

namespace menus {

// "75%": the value in its shortest number form, then "%".
std::string PercentText(float value);

// The handles of `SettingsSlider` its layout binds, in one value the
// compiler copies.
struct SettingsSliderRefs : ui::kit::Refs<SettingsSliderRefs> {
  engine::Ref<engine::Slider> m_Slider;
  engine::Ref<engine::Label> m_Text;
};

class SettingsSlider : public SettingsValueSetter, public SettingsSliderRefs {
 public:
  using SettingsValueSetter::SettingsValueSetter;
  SettingsSlider() = default;
  SettingsSlider(const SettingsSlider&) = default;

  int m_MaxValue = 100;

  void OnStart() override;
  void LoadValue() override;
  void SaveValue() override;

 private:
  void ShowValue();
};

}  // namespace menus
