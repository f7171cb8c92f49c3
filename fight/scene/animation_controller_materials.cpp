// The model's material effects: the dissolve in and out ("Progress_"), the
// hit flash ("HitIntensity_" over the view's hit curve), the debuff tint
// ("_HitColor"), a skill's material swap and, on phones, the switch between
// the opaque and the transparent shader.
#include <algorithm>

#include "core/utils/manager_access.h"
#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/animation_curve_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/float_text.h"
#include "fight/scene/scene_speed.h"

namespace fight {

namespace {

// ReceiveDebuffEffect writes this before the flash and the white below after it. The white is a
// fixed value, not the colour that the material had before.
const engine::Color kDebuffHitColor{0.3529412f, 0.0f, 0.65882355f, 0.0f};
const engine::Color kNormalHitColor{1.0f, 1.0f, 1.0f, 0.0f};

// Null covers two cases, an object that the reference no longer gives and one without a renderer,
// so callers need a single check.
engine::Renderer* RendererOf(const engine::Ref<engine::Object>& ref) {
  engine::Object* object = ref.Get();
  if (object == nullptr) return nullptr;
  return object->Get<engine::Renderer>();
}

// Goes depth first, each parent ahead of its children, and also looks below objects that have no
// renderer. The object passed in is not collected itself.
void CollectBelow(engine::Object& object, std::vector<engine::Ref<engine::Object>>& out) {
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    engine::Object& child = object.Child(i);
    if (child.Get<engine::Renderer>() != nullptr) out.emplace_back(&child);
    CollectBelow(child, out);
  }
}

}  // namespace

// Fills two lists that belong together by index, which is why a missing renderer still adds a null
// material. This has to run before any ChangeMaterial, or the swapped material would be stored as
// the initial one.
void AnimationController::CollectRenderers() {
  m_RendererObjects.clear();
  CollectBelow(GetObject(), m_RendererObjects);
  m_InitialMaterials.clear();
  for (const engine::Ref<engine::Object>& object : m_RendererObjects) {
    engine::Renderer* renderer = RendererOf(object);
    m_InitialMaterials.push_back(renderer != nullptr ? renderer->GetMaterial() : nullptr);
  }
}

namespace {

// Finds the renderer afresh on each pass, so objects gone since the collection are skipped. A
// material shared by several renderers is visited once for each of them, so fn must bear being
// repeated.
template <class Fn>
void ForEachMaterial(const std::vector<engine::Ref<engine::Object>>& objects, Fn fn) {
  for (const engine::Ref<engine::Object>& object : objects) {
    engine::Renderer* renderer = RendererOf(object);
    if (renderer == nullptr) continue;
    if (const engine::MaterialRef& material = renderer->GetMaterial()) fn(*material);
  }
}

}  // namespace

// All renderers get the same material object, so one later write shows on the whole model. The
// flag holds back the hit flash and the tint; a dissolve does not ask it and writes to the swapped
// material.
void AnimationController::ChangeMaterial(const engine::MaterialRef& material) {
  for (const engine::Ref<engine::Object>& object : m_RendererObjects) {
    engine::Renderer* renderer = RendererOf(object);
    if (renderer != nullptr) renderer->SetMaterial(material);
  }
  m_MaterialReplaced = true;
}

void AnimationController::RestoreMaterial() {
  for (std::size_t i = 0; i < m_RendererObjects.size(); ++i) {
    engine::Renderer* renderer = RendererOf(m_RendererObjects[i]);
    if (renderer == nullptr || i >= m_InitialMaterials.size()) continue;
    renderer->SetMaterial(m_InitialMaterials[i]);
    // A flash that ends during the swap skips its closing zero. If it stood at 0.6 when the swap
    // came, the initial material would come back still lit at 0.6 without this line.
    if (const engine::MaterialRef& material = renderer->GetMaterial()) material->SetFloat("HitIntensity_", 0.0f);
  }
  m_MaterialReplaced = false;
}

void AnimationController::SetShaderColor(const std::string& property, const engine::Color& color) {
  ForEachMaterial(m_RendererObjects, [&](engine::Material& material) { material.SetColor(property, color); });
}

void AnimationController::ChangeShader(const engine::ShaderRef& from, const engine::ShaderRef& to) {
  ForEachMaterial(m_RendererObjects, [&](engine::Material& material) {
    // Materials on some other shader stay as they are, and a shared one no longer matches on its
    // second visit.
    if (material.GetShader() == from) material.SetShader(to);
  });
}

void AnimationController::SetMaterialFloat(const std::string& property, float value) {
  if (GameUtils::IsMobile()) {
    // Transparency costs only while an effect shows.
    const CharacterHandler* view = GetCharacterHandler();
    // The flag is one for all properties, and the shader changes just when it flips. Progress_
    // going 0.5, 0.4, 0 causes one swap to transparent, none, then one back.
    if (view != nullptr && value != 0.0f && !m_AlphaShaderActive) {
      ChangeShader(view->m_StandardShader, view->m_AlphaShader);
      m_AlphaShaderActive = true;
    } else if (view != nullptr && value == 0.0f && m_AlphaShaderActive) {
      ChangeShader(view->m_AlphaShader, view->m_StandardShader);
      m_AlphaShaderActive = false;
    }
  }
  ForEachMaterial(m_RendererObjects, [&](engine::Material& material) { material.SetFloat(property, value); });
  // The ends of an effect, not every frame between them.
  if (value != 0.0f && value != 1.0f) return;
  GetEngine().GetJournal().Info(kChannel, "material",
                                {{"id", Id()}, {"property", property}, {"value", fight::ShortFloatText(value)}});
}

void AnimationController::SetHighlightVisuals(bool on) {
  GetEngine().GetJournal().Info(kChannel, "highlight", {{"id", Id()}, {"on", on ? "true" : "false"}});
}

engine::Task AnimationController::PerformSpawnEffect(bool fixedDuration, float duration) {
  // The caller's duration counts only with fixedDuration; otherwise the controller's own setting
  // applies.
  const float d = fixedDuration ? duration : m_SpawnEffectDuration;
  if (d > 0.0f) {
    float v = 1.0f;
    float remaining = d;
    // The value is written before it is worked out anew, so it trails by a frame. With d = 1 and
    // frames of 0.25 s the writes are 1, 1, 0.75, 0.5 and 0.25, and the 0 comes from the line
    // after the loop.
    while (v > 0.0f) {
      SetMaterialFloat("Progress_", v);
      v = std::max(0.0f, remaining / d);
      remaining -= GetEngine().GetTime().Delta();
      co_await engine::NextFrame();
    }
  }
  // Also the whole effect when the duration is not positive, a case that skips the division by d.
  SetMaterialFloat("Progress_", 0.0f);
  if (CharacterHandler* view = GetCharacterHandler()) {
    if (engine::Object* shadow = view->m_ShadowFX.Get()) shadow->SetActive(true);
  }
}

// The spawn effect in reverse, with the same duration setting: d = 1 and frames of 0.25 s write 0,
// 0, 0.25, 0.5, 0.75 and then 1. It leaves the shadow alone.
engine::Task AnimationController::PerformDespawnEffect(bool fixedDuration, float duration) {
  const float d = fixedDuration ? duration : m_SpawnEffectDuration;
  if (d > 0.0f) {
    float v = 0.0f;
    float elapsed = 0.0f;
    while (v < 1.0f) {
      SetMaterialFloat("Progress_", v);
      v = std::min(1.0f, elapsed / d);
      elapsed += GetEngine().GetTime().Delta();
      co_await engine::NextFrame();
    }
  }
  SetMaterialFloat("Progress_", 1.0f);
}

namespace {

bool HasHitCurve(const AnimationCurveHandler* curves) {
  return curves != nullptr && !curves->m_ReceiveDamageShaderCurve.Empty();
}

}  // namespace

engine::Task AnimationController::ReceiveDamageEffect() {
  if (HasHitCurve(m_AnimationCurves.Get())) co_await PlayHitIntensityCurve();
}

engine::Task AnimationController::ReceiveDebuffEffect() {
  // Checked ahead of the tint, so a model without a curve is not coloured for a flash that would
  // not come.
  if (!HasHitCurve(m_AnimationCurves.Get())) co_return;
  if (!m_MaterialReplaced) SetShaderColor("_HitColor", kDebuffHitColor);
  co_await PlayHitIntensityCurve();
  // The flag is asked again because a swap may have begun or ended while the flash ran.
  if (!m_MaterialReplaced) SetShaderColor("_HitColor", kNormalHitColor);
}

engine::Task AnimationController::PlayHitIntensityCurve() {
  const AnimationCurveHandler* curves = m_AnimationCurves.Get();
  if (curves == nullptr) co_return;
  // The curve is copied: the holder may go while the flash runs.
  const engine::Curve curve = curves->m_ReceiveDamageShaderCurve;
  const float total = curve.LastKeyTime();
  float t = 0.0f;
  while (t < total) {
    // The speed is read on each frame, so a change of speed takes hold in the middle of a flash.
    // Time moves before the first write, which therefore is not the curve's value at 0.
    t += GetEngine().GetTime().Delta() * fight::SceneSpeed(GetEngine());
    if (!m_MaterialReplaced) SetMaterialFloat("HitIntensity_", curve.Evaluate(t));
    co_await engine::NextFrame();
  }
  // The flash ends dark whatever the curve's last key holds. During a swap this is left to
  // RestoreMaterial.
  if (!m_MaterialReplaced) SetMaterialFloat("HitIntensity_", 0.0f);
}

}  // namespace fight
