// `SkillVFX`: a visual-effect recipe the fight playback plays: what spawns
// on the caster and on each target, and how a projectile or a moving area
// effect travels. It is an asset of its own (catalogue type "SkillVFX"),
// named by address from status effects, skill animations and skills played
// without an animation, and loaded on demand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/defs/def_reader.h"
#include "engine/anim/curve.h"
#include "engine/core/vector_math.h"

namespace engine {
class Assets;
}

// AnimationController.BODY_POINT: where on a character's model an effect
// sits.
enum class BodyPoint : int32_t {
  DEFAULT = 0,
  HEAD = 1,
  RIGHT_HAND = 2,
  LEFT_HAND = 3,
  RIGHT_FOOT = 4,
  LEFT_FOOT = 5,
  WEAPON = 6,
  THROWABLE = 7,
  WAIST = 8,
};

// One effect to spawn.
struct VisualEffectConfig {
  // Address of the scene object spawned.
  std::string m_Vfx;
  BodyPoint m_SpawnPoint = BodyPoint::DEFAULT;
  bool m_AttachToBone = false;
  bool m_IgnoreBoneInitialRotation = false;
  bool m_FollowCharacter = false;
  bool m_FixedY = false;
  bool m_RepeatForEachTarget = false;
};
CONTENT_JSON_DECLARE(VisualEffectConfig)

class SkillVFX {
 public:
  enum class VFX_TYPE : int32_t {
    BASIC = 0,
    PROJECTILE = 1,
    MOVING_AOE = 2,
    FULL_PARTY_AOE = 3,
  };

  // The address it was read from.
  std::string name;

  VFX_TYPE m_VfxType = VFX_TYPE::BASIC;
  // Seconds the spawned effects live; also how long a moving area effect
  // moves.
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
  // Addresses of scene objects: one projectile per target, the flash at
  // launch, the effect on impact.
  std::string m_ProjectileFX;
  std::string m_FlashFX;
  std::string m_HitFX;
  bool m_DontMoveUntilEvent = false;
  bool m_AttachProjectileToBone = false;
  float m_ProjectileDuration = 1.0f;
  bool m_HasXAxisMovement = false;
  engine::Curve m_WidthCurve;
  std::vector<engine::Vec2> m_KeyFrameX{engine::Vec2{}};
  bool m_HasYAxisMovement = false;
  engine::Curve m_HeightCurve;
  std::vector<engine::Vec2> m_KeyFrameY{engine::Vec2{}};
  int32_t m_ProjectilesToResolve = 0;
  bool m_HasProjectiles = false;
};
CONTENT_JSON_DECLARE(SkillVFX)

// Curves are arrays of keys {"time", "value", "inTangent", "outTangent"}.
namespace engine {
void Read(const Raid::Json::Value& json, Curve& out);
void Write(Raid::Json::Writer& writer, const Curve& in);
}  // namespace engine

// Registers the "SkillVFX" reader.
void RegisterSkillVfxReader(engine::Assets& assets);
