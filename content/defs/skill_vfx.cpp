/*
 * Lists the JSON names of a visual effect's members so the record macros can read effects from the
 * catalogue. There are two lists, one for a single spawned effect and one for the whole recipe,
 * and the recipe's caster and target lists hold elements of the first kind.
 */
#include "content/defs/skill_vfx.h"

namespace {

// The record type is a template parameter, so the same list can bind to a const or a mutable
// record.
template <class V, class R>
void VisualEffectConfigFields(V& visit, R& r) {
  visit("m_Vfx", r.m_Vfx);
  visit("m_SpawnPoint", r.m_SpawnPoint);
  visit("m_AttachToBone", r.m_AttachToBone);
  visit("m_IgnoreBoneInitialRotation", r.m_IgnoreBoneInitialRotation);
  visit("m_FollowCharacter", r.m_FollowCharacter);
  visit("m_FixedY", r.m_FixedY);
  visit("m_RepeatForEachTarget", r.m_RepeatForEachTarget);
}

// A member left out of the JSON keeps the default from its declaration: a record without
// m_VisualEffectsDuration still lasts 4 seconds. A new member needs a line here as well as its
// declaration, or its JSON value has nowhere to go.
template <class V, class R>
void SkillVFXFields(V& visit, R& r) {
  visit("m_VfxType", r.m_VfxType);
  visit("m_VisualEffectsDuration", r.m_VisualEffectsDuration);
  visit("m_VisualEffectsCaster", r.m_VisualEffectsCaster);
  visit("m_VisualEffectsTarget", r.m_VisualEffectsTarget);
  visit("m_MovingVFXSpeed", r.m_MovingVFXSpeed);
  visit("m_AOEOffset", r.m_AOEOffset);
  visit("m_FlashAndHitDuration", r.m_FlashAndHitDuration);
  visit("m_ProjectileSpawnPoint", r.m_ProjectileSpawnPoint);
  visit("m_ProjectileTargetPoint", r.m_ProjectileTargetPoint);
  visit("m_ProjectileSpawnPointOffset", r.m_ProjectileSpawnPointOffset);
  visit("m_ProjectileTargetPointOffset", r.m_ProjectileTargetPointOffset);
  visit("m_ProjectileFX", r.m_ProjectileFX);
  visit("m_FlashFX", r.m_FlashFX);
  visit("m_HitFX", r.m_HitFX);
  visit("m_DontMoveUntilEvent", r.m_DontMoveUntilEvent);
  visit("m_AttachProjectileToBone", r.m_AttachProjectileToBone);
  visit("m_ProjectileDuration", r.m_ProjectileDuration);
  visit("m_HasXAxisMovement", r.m_HasXAxisMovement);
  visit("m_WidthCurve", r.m_WidthCurve);
  visit("m_KeyFrameX", r.m_KeyFrameX);
  visit("m_HasYAxisMovement", r.m_HasYAxisMovement);
  visit("m_HeightCurve", r.m_HeightCurve);
  visit("m_KeyFrameY", r.m_KeyFrameY);
  visit("m_ProjectilesToResolve", r.m_ProjectilesToResolve);
  visit("m_HasProjectiles", r.m_HasProjectiles);
}

}  // namespace

CONTENT_JSON_RECORD(VisualEffectConfig, VisualEffectConfigFields)
CONTENT_JSON_RECORD(SkillVFX, SkillVFXFields)
