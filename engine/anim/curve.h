// `Curve`: a value over time made of keys joined by cubic Hermite segments
// (the designers' animation curves: easing of tweens, the hit-flash strength),
// and `Gradient`: a colour over 0..1 from colour and alpha keys.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes (value per second) entering and leaving the key.
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class Curve {
 public:
  Curve() = default;
  // Keys are kept sorted by time (equal times in the given order).
  explicit Curve(std::vector<CurveKey> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static Curve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: starts and ends slowly.
  static Curve EaseInOut(float t0, float v0, float t1, float v1);

  void AddKey(CurveKey key);
  const std::vector<CurveKey>& Keys() const { return keys_; }
  std::size_t KeyCount() const { return keys_.size(); }
  bool Empty() const { return keys_.empty(); }
  // The time of the last key; 0 for an empty curve.
  float LastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // 0 for an empty curve; the first or last key's value outside the keys.
  float Evaluate(float time) const;

 private:
  std::vector<CurveKey> keys_;
};

struct GradientColorKey {
  Color color;
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

  const std::vector<GradientColorKey>& ColorKeys() const { return colors_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphas_; }
  // Linear between keys; white and opaque where a list is empty.
  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colors_;
  std::vector<GradientAlphaKey> alphas_;
};

}  // namespace engine
