#include "menus/settings/settings_slider.h"

#include <cmath>
#include <cstdio>

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "ui/kit/controls.h"

namespace menus {

std::string PercentText(float value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%g%%", static_cast<double>(value));
  return text;
}

void SettingsSlider::OnStart() {
  engine::Slider* slider = m_Slider.Get();
  if (slider == nullptr) return;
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

SliderScrollbar::SliderScrollbar() {
  RegisterCall("OnScrollRectValueChanged", &SliderScrollbar::OnScrollRectValueChanged);
  RegisterCall("OnSliderValueChanged", &SliderScrollbar::OnSliderValueChanged);
}

void SliderScrollbar::OnEnabled() {
  engine::StartTask(*this, RefreshAfterFrame());
  engine::ScrollView* view = m_ScrollRect.Get();
  if (m_Slider.Get() == nullptr || view == nullptr) return;
  view->SetVerticalNormalizedPosition(1.0f);
  OnScrollRectValueChanged();
}

void SliderScrollbar::OnStart() { m_Slider = engine::Ref<engine::Slider>(GetObject().Get<engine::Slider>()); }

engine::Slider* SliderScrollbar::FindSlider() {
  if (m_Slider.Get() == nullptr) m_Slider = engine::Ref<engine::Slider>(GetObject().Get<engine::Slider>());
  return m_Slider.Get();
}

void SliderScrollbar::OnScrollRectValueChanged() {
  engine::Slider* slider = FindSlider();
  engine::ScrollView* view = m_ScrollRect.Get();
  // Set without the slider's event, so a scroll never echoes into the view.
  if (slider != nullptr && view != nullptr) slider->SetValueWithoutNotify(view->VerticalNormalizedPosition());
  UpdateVisibility();
}

void SliderScrollbar::OnSliderValueChanged() {
  const engine::Slider* slider = FindSlider();
  engine::ScrollView* view = m_ScrollRect.Get();
  if (slider != nullptr && view != nullptr) view->SetVerticalNormalizedPosition(slider->Value());
}

void SliderScrollbar::UpdateVisibility() {
  engine::ScrollView* view = m_ScrollRect.Get();
  if (view == nullptr) return;
  const engine::RectNode* content = view->Content();
  const engine::RectNode* viewport = view->Viewport();
  const bool overflows = content != nullptr && viewport != nullptr && content->Rect().height > viewport->Rect().height;
  if (engine::Image* handle = m_Handle.Get()) handle->SetEnabled(overflows);
  ui::kit::SetShown(m_ContainerBackground, overflows);
}

engine::Task SliderScrollbar::RefreshAfterFrame() {
  UpdateVisibility();
  co_await engine::NextFrame();
  if (engine::ScrollView* view = m_ScrollRect.Get()) view->SetVerticalNormalizedPosition(1.0f);
  if (engine::Slider* slider = FindSlider()) slider->SetValueWithoutNotify(1.0f);
  UpdateVisibility();
}

EditableBarNumberValue::EditableBarNumberValue() {
  RegisterCall("UpdateTextNumber", &EditableBarNumberValue::UpdateTextNumber);
}

void EditableBarNumberValue::UpdateTextNumber() {
  const engine::Slider* slider = GetObject().Get<engine::Slider>();
  engine::Label* label = m_Text.Get();
  if (slider == nullptr || label == nullptr) return;
  // 0.456 * 100 is 45.6 in floats: rounding down gives 45.
  label->SetText(std::to_string(static_cast<long>(std::floor(slider->Value() * 100.0f))) + "%");
}

}  // namespace menus
