/*
 * Turns a tween's time fraction into an eased fraction, and maps eases to and from their names.
 * EaseValue splits the enum value into a curve family and one of three forms, so a family is
 * written once as its "in" curve and Shape mirrors it into the other two. The enum must therefore
 * keep its order: Linear first, then in, out and in-out for each family.
 */
#include "engine/anim/ease.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at height 1: 7.5625 is 2.75 squared, so the first reaches 1 at t =
// 1/2.75. The later ones dip to 0.75, 0.9375 and 0.984375 before rising to 1 again.
float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t, float amplitude) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float period = 0.3f;
  float a = amplitude;
  float s;
  // An amplitude below 1 is raised to 1, because asin(1 / a) has no value there. The shift s makes
  // the curve end at 1: at t = 1 the power is 1 and the sine gives 1 / a.
  if (a < 1.0f) {
    a = 1.0f;
    s = period / 4.0f;
  } else {
    s = period / (2.0f * kPi) * std::asin(1.0f / a);
  }
  t -= 1.0f;
  return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period));
}

struct Named {
  Ease ease;
  std::string_view name;
};

constexpr std::array<Named, 31> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

// In, out and in-out forms of a shape given by its "in" form.
template <class In>
float Shape(int form, float t, In in) {
  switch (form) {
    case 0:
      return in(t);
    case 1:
      return 1.0f - in(1.0f - t);
    default:
      // Each half runs the curve at double speed and half height, the second one mirrored. For x *
      // x, t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
      return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
  }
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (ease == Ease::Linear) return t;
  // OutBack has the value 26, so index 25 gives family 25 / 3 = 8 and form 25 % 3 = 1.
  const int index = static_cast<int>(ease) - 1;
  const int family = index / 3;
  const int form = index % 3;
  switch (family) {
    case 0:
      return Shape(form, t, [](float x) { return 1.0f - std::cos(x * kPi / 2.0f); });
    case 1:
      return Shape(form, t, [](float x) { return x * x; });
    case 2:
      return Shape(form, t, [](float x) { return x * x * x; });
    case 3:
      return Shape(form, t, [](float x) { return x * x * x * x; });
    case 4:
      return Shape(form, t, [](float x) { return x * x * x * x * x; });
    case 5:
      return Shape(form, t, [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); });
    case 6:
      return Shape(form, t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
    case 7:
      return Shape(form, t, [overshoot](float x) { return InElastic(x, overshoot); });
    case 8: {
      // The in-out form overshoots by the usual 1.525 share on each side.
      const float s = form == 2 ? overshoot * 1.525f : overshoot;
      return Shape(form, t, [s](float x) { return x * x * ((s + 1.0f) * x - s); });
    }
    default:
      // The out form mirrors this a second time, which gives OutBounce(t) back.
      return Shape(form, t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
  }
}

std::string_view EaseName(Ease ease) {
  for (const auto& n : kNames) {
    if (n.ease == ease) return n.name;
  }
  return "Linear";
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const auto& n : kNames) {
    if (n.name == name) return n.ease;
  }
  return std::nullopt;
}

}  // namespace engine
