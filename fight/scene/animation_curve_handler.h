// `AnimationCurveHandler`: on a character view's root, the curve of the
// hit-flash strength over time that the model's hit reactions play.
#pragma once

#include "engine/anim/curve.h"
#include "engine/core/component.h"

namespace fight {

class AnimationCurveHandler : public engine::Component {
 public:
  AnimationCurveHandler() = default;
  AnimationCurveHandler(const AnimationCurveHandler&) = default;

  engine::Curve m_ReceiveDamageShaderCurve;
};

}  // namespace fight
