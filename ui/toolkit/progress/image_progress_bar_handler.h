// `ImageProgressBarHandler`: the general bar of the menus: a filled image for
// the main value, an optional second one for a secondary (target, preview)
// value and a text. Set at once or animated, optionally ticking, and able to
// switch to the next range in the middle of an animation (a level-up).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"

namespace ui {

// The handles of `ImageProgressBarHandler` its layout binds, in one value the
// compiler copies.
struct ImageProgressBarRefs : ui::kit::Refs<ImageProgressBarRefs> {
  engine::Ref<engine::Image> m_MainProgressImage;
  engine::Ref<engine::Image> m_SecondaryProgressImage;  // optional
  engine::Ref<engine::Label> m_Text;

  // Only a bar that previews a gain has the second fill.
  static constexpr std::array kOptional{std::string_view("m_SecondaryProgressImage")};
};

class ImageProgressBarHandler : public engine::Component, public ImageProgressBarRefs {
 public:
  enum class ProgressTextType { PROGRESS = 0, PROGRESS_AND_MAX = 1, PROGRESS_MIN_AND_MAX = 2, NONE = 3 };

  float m_Value = 0.0f;
  float m_SecondaryValue = 0.0f;
  float m_MaxValue = 0.0f;
  float m_MinValue = 0.0f;
  ProgressTextType m_TextType = ProgressTextType::PROGRESS_AND_MAX;
  std::string m_Prefix;
  std::string m_Suffix = "%";

  // The secondary value is 0.
  void SetValue(float value, float maxValue, ProgressTextType textType = ProgressTextType::PROGRESS_AND_MAX,
                const std::string& prefix = "", const std::string& suffix = "%", float minValue = 0.0f);
  void SetValue(float value, float secondaryValue, float maxValue, ProgressTextType textType, const std::string& prefix,
                const std::string& suffix, float minValue);
  // Stores the values without drawing; the next refresh or animation starts
  // from them.
  void SetValues(float value, float secondaryValue, float maxValue, float minValue);
  void Refresh();
  float GetValue() const { return m_Value; }
  float GetSecondaryValue() const { return m_SecondaryValue; }
  // Full main fill and the given text; the stored values stay.
  void SetFinishedProgression(const std::string& text);

  // Runs the animation without sound as a task of the bar itself.
  void SetAnimatedValue(float finalValue, float finalSecondaryValue, float finalMax, float finalMinValue,
                        float duration);
  // The animation for the caller to run or wait for.
  engine::Task SetAnimatedValueCoroutine(float finalValue, float finalSecondaryValue, float finalMax,
                                         float finalMinValue, float duration, bool sound);

  void UpdateVisuals(float value, float secondaryValue, float maxValue, float minValue);

 private:
  bool CheckFields() const;
};

}  // namespace ui
