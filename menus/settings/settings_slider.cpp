/*
 * The slider's range is set up once at start, and the stored float is then moved into the control
 * or the control's value back into the setting. Each of these paths ends by refreshing the label
 * from the slider, so the text shows what the slider holds, not what is stored.
 */
#include "menus/settings/settings_slider.h"

#include <cstdio>

#include "engine/core/object.h"

namespace menus {

std::string PercentText(float value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%g%%", static_cast<double>(value));
  return text;
}

void SettingsSlider::OnStart() {
  engine::Slider* slider = m_Slider.Get();
  if (slider == nullptr) return;
  // The maximum goes in before the value, since the slider limits a value to its current range.
  slider->SetMaxValue(static_cast<float>(m_MaxValue));
  slider->SetWholeNumbers(true);
  const std::optional<float> value = ValueAs<float>();
  if (!value.has_value()) return;
  // The slider keeps the value in its range; the stored one stays.
  slider->SetValueWithoutNotify(*value);
  ShowValue();
}

void SettingsSlider::LoadValue() {
  engine::Slider* slider = m_Slider.Get();
  if (slider == nullptr) return;
  const std::optional<float> value = ValueAs<float>();
  if (!value.has_value()) return;
  slider->SetValue(*value);
  ShowValue();
}

void SettingsSlider::SaveValue() {
  const engine::Slider* slider = m_Slider.Get();
  if (slider == nullptr) return;
  m_Value = slider->Value();
  ShowValue();
  SetValue();
}

void SettingsSlider::ShowValue() {
  const engine::Slider* slider = m_Slider.Get();
  if (engine::Label* label = m_Text.Get(); label != nullptr && slider != nullptr) {
    label->SetText(PercentText(slider->Value()));
  }
}

}  // namespace menus
