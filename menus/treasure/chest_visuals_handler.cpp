/*
 * Switches a chest model's parts, animation, hover glow and named effects. The glows run as tasks
 * that write a curve's value into the objects' materials once a frame, and m_Hover decides which
 * of the two hover tasks may go on. Clip events enter through the listener at the end, which
 * forwards effect names and the end of the fall to the handler and plays sounds itself.
 */
#include "menus/treasure/chest_visuals_handler.h"

#include <utility>

#include "core/audio/sound_id.h"
#include "core/log/game_log.h"
#include "core/utils/sound.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace menus {

namespace {

constexpr float kCrossFadeSeconds = 0.2f;

// Objects that are gone or have no renderer are left out. The glow tasks call this anew each
// frame, so they hold no raw renderer pointer across a wait.
std::vector<engine::Renderer*> RenderersOf(const std::vector<engine::Ref<engine::Object>>& objects) {
  std::vector<engine::Renderer*> renderers;
  for (const engine::Ref<engine::Object>& object : objects) {
    if (engine::Object* o = object.Get()) {
      if (auto* renderer = o->Get<engine::Renderer>()) renderers.push_back(renderer);
    }
  }
  return renderers;
}

void SetProgress(engine::Renderer& renderer, float value) {
  if (const engine::MaterialRef& material = renderer.GetMaterial())
    material->SetFloat(ChestVisualsHandler::kProgressProperty, value);
}

}  // namespace

void ChestVisualsHandler::ActivateCollider(bool enable) {
  if (engine::Collider* collider = m_Collider.Get()) collider->SetEnabled(enable);
}

void ChestVisualsHandler::ShowChest(bool show) {
  for (const engine::Ref<engine::Object>& part : m_ObjectsToDeactivate) {
    if (engine::Object* o = part.Get()) o->SetActive(show);
  }
  // Showing the chest again does not bring the smoke back; only hiding a tutorial chest touches
  // it.
  if (show || !m_Tutorial) return;
  // The smoke is made beside the chest's parts, so hiding them leaves it.
  for (const EffectsStruct& effect : m_FXEffects) {
    if (effect.m_Id != kSmokeImpact) continue;
    if (engine::Object* smoke = m_SmokeImpactInstance.Get()) smoke->SetActive(false);
    return;
  }
}

void ChestVisualsHandler::Hover(bool hover) {
  // Repeated calls with the same state stop here, so the sound loop and the glow task start once
  // per change.
  if (hover == m_Hover) return;
  if (hover)
    GameUtils::PlaySoundLoop(SoundId::CHEST_HOVER);
  else
    GameUtils::StopSoundLoop(SoundId::CHEST_HOVER);
  // Must be set before the glow task starts: both hover loops test it and would end at once on the
  // old value.
  m_Hover = hover;
  if (engine::Animator* animator = m_Animator.Get()) animator->SetBool("hover", hover);
  engine::StartTask(*this, hover ? PlayHoverInEffect() : PlayHoverOutEffect());
}

void ChestVisualsHandler::PlayAnimation(const std::string& state) {
  if (engine::Animator* animator = m_Animator.Get()) animator->CrossFadeFixed(state, kCrossFadeSeconds);
}

// Uses the first entry with this name. Templates are instantiated, other objects have their glow
// driven by the curve, and an unknown name does nothing.
void ChestVisualsHandler::ActivateFXEffect(const std::string& id) {
  for (const EffectsStruct& effect : m_FXEffects) {
    if (effect.m_Id != id) continue;
    if (!effect.m_Effects) {
      GameUtils::GameLog::Log("Error: no effects found for " + id);
      return;
    }
    if (effect.m_Prefabs) {
      for (const engine::Ref<engine::Object>& original : *effect.m_Effects) {
        const engine::Object* o = original.Get();
        if (o == nullptr) continue;
        engine::Object& instance = GetEngine().Instantiate(*o, &GetObject());
        instance.SetActive(true);
        // Kept so that ShowChest can hide it later; if the entry has several templates, the last
        // instance is the one remembered.
        if (m_Tutorial && id == kSmokeImpact) m_SmokeImpactInstance = &instance;
      }
    } else if (effect.m_Curve) {
      engine::StartTask(*this, ApplyAnimationCurve(*effect.m_Effects, *effect.m_Curve));
    } else {
      GameUtils::GameLog::Log("Error: no curve found for " + id);
    }
    return;
  }
}

// The list and curve are taken by value because the task outlives the call and needs its own
// copies after each wait.
engine::Task ChestVisualsHandler::ApplyAnimationCurve(std::vector<engine::Ref<engine::Object>> objects,
                                                      engine::Curve curve) {
  for (const engine::Ref<engine::Object>& object : objects) {
    if (engine::Object* o = object.Get()) o->SetActive(true);
  }
  const float duration = curve.LastKeyTime();
  float t = 0.0f;
  // With a last key at 0.5 s and frames of 0.2 s, the curve is sampled at 0, 0.2 and 0.4, and the
  // loop ends at 0.6.
  while (t < duration) {
    for (engine::Renderer* renderer : RenderersOf(objects)) SetProgress(*renderer, curve.Evaluate(t));
    co_await engine::NextFrame();
    t += GetEngine().GetTime().Delta();
  }
}

engine::Task ChestVisualsHandler::PlayHoverInEffect() {
  if (m_FXHover.empty()) co_return;
  for (const engine::Ref<engine::Object>& object : m_FXHover) {
    if (engine::Object* o = object.Get()) o->SetActive(true);
  }
  const float duration = m_InHoverEffect.LastKeyTime();
  float t = 0.0f;
  // Leaving the chest ends this loop, so it does not go on writing to the same materials as the
  // hover-out task.
  while (t < duration && m_Hover) {
    for (engine::Renderer* renderer : RenderersOf(m_FXHover)) SetProgress(*renderer, m_InHoverEffect.Evaluate(t));
    co_await engine::NextFrame();
    t += GetEngine().GetTime().Delta();
  }
}

// Lowers the glow value only; the objects stay active afterwards. It gives way as soon as the
// chest is hovered again.
engine::Task ChestVisualsHandler::PlayHoverOutEffect() {
  if (m_FXHover.empty()) co_return;
  const float duration = m_OutHoverEffect.LastKeyTime();
  float t = 0.0f;
  while (t < duration && !m_Hover) {
    for (engine::Renderer* renderer : RenderersOf(m_FXHover)) SetProgress(*renderer, m_OutHoverEffect.Evaluate(t));
    co_await engine::NextFrame();
    t += GetEngine().GetTime().Delta();
  }
}

ChestEventListener::ChestEventListener() {
  // The clips' events find these methods by name, so the strings must match the ones in the clips.
  RegisterCall("End", &ChestEventListener::End);
  RegisterCall("ActivateFX", &ChestEventListener::ActivateFX);
  RegisterCall("PlaySound", &ChestEventListener::PlaySound);
}

void ChestEventListener::End() {
  if (ChestVisualsHandler* handler = m_ChestHandler.Get()) handler->FallEnd();
}

void ChestEventListener::ActivateFX(const std::string& id) {
  if (ChestVisualsHandler* handler = m_ChestHandler.Get()) handler->ActivateFXEffect(id);
}

void ChestEventListener::PlaySound(const std::string& clip) {
  // The first sound with this name is played; a name that is not listed stays silent.
  for (const auto& [name, sound] : m_Sounds) {
    if (name == clip) {
      GameUtils::PlaySound(sound);
      return;
    }
  }
}

}  // namespace menus
