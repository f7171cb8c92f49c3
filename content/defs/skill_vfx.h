// `SkillVFX`: a visual-effect recipe the fight playback plays (effects on
// the caster and targets, projectiles with their flight curves, moving
// area effects). It is an asset of its own ("SkillVFX" records), not a
// definition; scene objects are named by their addresses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/defs/body_point.h"
#include "content/defs/def_reader.h"
#include "engine/anim/curve.h"
#include "engine/core/vector_math.h"

// One effect to spawn on a character.
struct VisualEffectConfig {
  std::string m_Vfx;
  BodyPoint m_SpawnPoint = BodyPoint::DEFAULT;
  bool m_AttachToBone = false;
  bool m_IgnoreBoneInitialRotation = false;
  bool m_FollowCharacter = false;
  bool m_FixedY = false;
  bool m_RepeatForEachTarget = false;
};

class SkillVFX {
 public:
  enum class VFX_TYPE : int32_t {
    BASIC = 0,
    PROJECTILE = 1,
    MOVING_AOE = 2,
    FULL_PARTY_AOE = 3,
  };

  SkillVFX() = default;

  VFX_TYPE m_VfxType = VFX_TYPE::BASIC;
  // Seconds the spawned effects live; also a moving area effect's duration.
  float m_VisualEffectsDuration = 4.0f;
  std::vector<VisualEffectConfig> m_VisualEffectsCaster;
  std::vector<VisualEffectConfig> m_VisualEffectsTarget;
  float m_MovingVFXSpeed = 0.0f;
  engine::Vec3 m_AOEOffset;
  float m_FlashAndHitDuration = 4.0f;
  BodyPoint m_ProjectileSpawnPoint = BodyPoint::DEFAULT;
  BodyPoint m_ProjectileTargetPoint = BodyPoint::DEFAULT;
  engine::Vec3 m_ProjectileSpawnPointOffset;
  engine::Vec3 m_ProjectileTargetPointOffset;
  std::string m_ProjectileFX;
  std::string m_FlashFX;
  std::string m_HitFX;
  bool m_DontMoveUntilEvent = false;
  bool m_AttachProjectileToBone = false;
  float m_ProjectileDuration = 1.0f;
  bool m_HasXAxisMovement = false;
  engine::Curve m_WidthCurve;
  std::vector<engine::Vec2> m_KeyFrameX = std::vector<engine::Vec2>(1);
  bool m_HasYAxisMovement = false;
  engine::Curve m_HeightCurve;
  std::vector<engine::Vec2> m_KeyFrameY = std::vector<engine::Vec2>(1);
  // Stored; the playback keeps its own count.
  int32_t m_ProjectilesToResolve = 0;
  // Stored; nothing reads it.
  bool m_HasProjectiles = false;
};

CONTENT_JSON_DECLARE(VisualEffectConfig)
CONTENT_JSON_DECLARE(SkillVFX)
