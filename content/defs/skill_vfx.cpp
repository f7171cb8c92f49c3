#include "content/defs/skill_vfx.h"

#include <memory>
#include <string>

namespace {

template <class V, class R>
void VisualEffectFields(V& visit, R& r) {
  visit("m_Vfx", r.m_Vfx);
  visit("m_SpawnPoint", r.m_SpawnPoint);
  visit("m_AttachToBone", r.m_AttachToBone);
  visit("m_IgnoreBoneInitialRotation", r.m_IgnoreBoneInitialRotation);
  visit("m_FollowCharacter", r.m_FollowCharacter);
  visit("m_FixedY", r.m_FixedY);
  visit("m_RepeatForEachTarget", r.m_RepeatForEachTarget);
}

template <class V, class R>
void SkillVfxFields(V& visit, R& r) {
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

template <class V, class R>
void CurveKeyFields(V& visit, R& r) {
  visit("time", r.time);
  visit("value", r.value);
  visit("inTangent", r.inTangent);
  visit("outTangent", r.outTangent);
}

std::shared_ptr<const SkillVFX> ReadSkillVfx(const engine::CatalogueEntry& entry, std::string& error) {
  const std::shared_ptr<const SkillVFX> read = DefReading::ReadRecord<SkillVFX>(entry, error);
  if (read == nullptr) return nullptr;
  auto vfx = std::make_shared<SkillVFX>(*read);
  vfx->name = entry.address;
  return vfx;
}

}  // namespace

CONTENT_JSON_RECORD(VisualEffectConfig, VisualEffectFields)
CONTENT_JSON_RECORD(SkillVFX, SkillVfxFields)

namespace engine {
// Keys are read only as parts of a curve.
void FromJson(const Raid::Json::Value& json, CurveKey& out);
void ToJson(Raid::Json::Writer& writer, const CurveKey& in);

void FromJson(const Raid::Json::Value& json, CurveKey& out) {
  Raid::Json::ReadObject(json, out, [](auto& visit, auto& key) { CurveKeyFields(visit, key); });
}
void ToJson(Raid::Json::Writer& writer, const CurveKey& in) {
  Raid::Json::WriteObject(writer, in, [](auto& visit, auto& key) { CurveKeyFields(visit, key); });
}

void Read(const Raid::Json::Value& json, Curve& out) {
  std::vector<CurveKey> keys;
  Raid::Json::Read(json, keys);
  out = Curve(std::move(keys));
}

void Write(Raid::Json::Writer& writer, const Curve& in) { Raid::Json::Write(writer, in.Keys()); }
}  // namespace engine

void RegisterSkillVfxReader(engine::Assets& assets) { assets.RegisterReader<SkillVFX>("SkillVFX", &ReadSkillVfx); }
