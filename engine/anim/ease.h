// Easing functions of tweens, chosen by name in scene data ("OutBack",
// "InExpo"). Each maps the fraction 0..1 of a tween's duration to the fraction
// of the way to its end value; the back eases overshoot by `overshoot`, the
// elastic ones take it as their amplitude.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction at `t` (0..1); exact 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

std::string_view EaseName(Ease ease);
// Absent for a name that is not one of the eases (compared exactly).
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
