// `FlyingItemSpawner`: where the icons of one reward kind appear (it is
// moved to each request's start position) and how they fly.
#pragma once

#include <optional>

#include "engine/anim/curve.h"
#include "engine/anim/ease.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace ui {

// The handles of `FlyingItemSpawner` its layout binds, in one value the
// compiler copies.
struct FlyingItemSpawnerRefs : ui::kit::Refs<FlyingItemSpawnerRefs> {
  engine::Ref<engine::Label> m_AmountLabel;
  engine::Ref<UIAnimationHandler> m_AmountLabelIntro;
  engine::Ref<engine::Object> m_CurrencyToSpawn;
};

class FlyingItemSpawner : public engine::Component, public FlyingItemSpawnerRefs {
 public:
  float m_OriginRadius = 0.0f;
  float m_SpawnRate = 0.125f;
  float m_GotoTargetRate = 0.125f;  // kept for the scene
  float m_GotoTargetTime = 0.5f;
  float m_IdleTime = 0.5f;
  engine::Ease m_CoinEase = engine::Ease::InExpo;
  float m_Overshoot = 0.1f;
  engine::Curve m_LateralOffsetAnimationCurve = engine::Curve::Linear(0, 0, 1, 1);
  float m_LateralOffsetAmplitude = 0.0f;

  // The amount label sits this far below the spawner.
  static constexpr float kLabelDrop = 25.0f;

  void StartSpawning(int amount);
  void SetPosition(engine::Vec3 position);
};

}  // namespace ui
