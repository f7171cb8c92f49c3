/*
 * Runs a frame-by-frame task at each enabling that scales a node from zero up to the scale it had.
 * Disabling writes that scale back, so the next growth again reads the full scale as its target
 * and not a half-grown one.
 */
#include "core/scene/grow_on_enable.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/rect_node.h"

namespace {

engine::Transform* NodeTransform(const engine::Ref<engine::RectNode>& node) {
  engine::RectNode* rect = node.Get();
  return rect != nullptr ? &rect->GetObject().GetTransform() : nullptr;
}

}  // namespace

void GrowOnEnable::OnEnabled() { engine::StartTask(*this, Grow()); }

void GrowOnEnable::OnDisabled() {
  if (engine::Transform* transform = NodeTransform(m_RectTransform)) transform->SetLocalScale(m_TargetScale);
}

engine::Task GrowOnEnable::Grow() {
  engine::Transform* transform = NodeTransform(m_RectTransform);
  if (transform == nullptr) co_return;
  // Must be read before the loop sets the scale to zero.
  m_TargetScale = transform->LocalScale();
  float t = 0.0f;
  while (t < m_Timer) {
    // Looked up again after each wait, as the node may have gone in between.
    transform = NodeTransform(m_RectTransform);
    if (transform == nullptr) co_return;
    transform->SetLocalScale(
        engine::Vec3::Lerp(engine::Vec3::Zero(), m_TargetScale, std::clamp(t / m_Timer, 0.0f, 1.0f)));
    co_await engine::NextFrame();
    t += GetEngine().GetTime().Delta();
  }
  // The loop ends before writing the full scale; a timer of zero or less comes straight here.
  if ((transform = NodeTransform(m_RectTransform)) != nullptr) transform->SetLocalScale(m_TargetScale);
}
