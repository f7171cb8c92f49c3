// The credits' scroll bar. `SliderScrollbar` makes a 0-to-1 slider the
// scroll bar of a vertical scroll view: each follows the other, and the bar
// hides while the content fits the view. `EditableBarNumberValue` shows a
// 0-to-1 slider's value as a percentage.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "ui/kit/refs.h"

namespace menus {

// The handles of `SliderScrollbar` its layout binds, in one value the
// compiler copies.
struct SliderScrollbarRefs : ui::kit::Refs<SliderScrollbarRefs> {
  // The slider on this object, found at the start (or by a handler while
  // still missing).
  engine::Ref<engine::Slider> m_Slider;
  engine::Ref<engine::ScrollView> m_ScrollRect;
  engine::Ref<engine::Image> m_Handle;
  engine::Ref<engine::Object> m_ContainerBackground;

  // Found on its object at the start.
  static constexpr std::array kOptional{std::string_view("m_Slider")};
};

class SliderScrollbar : public engine::Component, public SliderScrollbarRefs {
 public:
  SliderScrollbar();
  SliderScrollbar(const SliderScrollbar&) = default;

  void OnEnabled() override;
  void OnStart() override;
  void OnScrollRectValueChanged();
  void OnSliderValueChanged();
  // Handle and background shown exactly while the content is higher than
  // the viewport.
  void UpdateVisibility();

 private:
  engine::Slider* FindSlider();
  engine::Task RefreshAfterFrame();
};

class EditableBarNumberValue : public engine::Component {
 public:
  EditableBarNumberValue();
  EditableBarNumberValue(const EditableBarNumberValue&) = default;

  engine::Ref<engine::Label> m_Text;

  // The slider on this object times 100, rounded down: 0.456 shows "45%".
  void UpdateTextNumber();
};

}  // namespace menus
