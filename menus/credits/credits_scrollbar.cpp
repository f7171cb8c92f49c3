/*
 * Keeps a slider and a vertical scroll view at the same 0-to-1 position, and writes a slider's
 * value as a percentage. A slider change moves the view, and a view change sets the slider without
 * an event, so the exchange ends there instead of circling. Enabling the bar sends the view to the
 * top, and a task repeats that one frame later.
 */
#include "menus/credits/credits_scrollbar.h"

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "ui/kit/controls.h"

namespace menus {

// The layout binds its listeners by these names; renaming one here means renaming it there.
SliderScrollbar::SliderScrollbar() {
  RegisterCall("OnScrollRectValueChanged", &SliderScrollbar::OnScrollRectValueChanged);
  RegisterCall("OnSliderValueChanged", &SliderScrollbar::OnSliderValueChanged);
}

void SliderScrollbar::OnEnabled() {
  engine::StartTask(*this, RefreshAfterFrame());
  engine::ScrollView* view = m_ScrollRect.Get();
  // While `m_Slider` is still unset, the jump to the top is left to the task started above.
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
  // Strictly higher: content of 400 in a viewport of 400 hides the bar, 401 shows it. A missing
  // content or viewport counts as fitting.
  const bool overflows = content != nullptr && viewport != nullptr && content->Rect().height > viewport->Rect().height;
  if (engine::Image* handle = m_Handle.Get()) handle->SetEnabled(overflows);
  ui::kit::SetShown(m_ContainerBackground, overflows);
}

engine::Task SliderScrollbar::RefreshAfterFrame() {
  UpdateVisibility();
  // The sizes may still change during the frame the bar is enabled in, so the position and the
  // visibility are settled again after it.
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
