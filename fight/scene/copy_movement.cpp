/*
 * Keeps an object at a constant offset from a reference, computing the target position afresh on
 * each update instead of adding up steps.
 */
#include "fight/scene/copy_movement.h"

#include "engine/core/object.h"

namespace fight {

void CopyMovement::Setup(engine::Object* reference, bool fixedY) {
  m_IsSetUp = true;
  m_ReferenceObject = reference;
  m_MinDistance = kMinDistance;
  m_FixedY = fixedY;
  // Needs the reference and the fixed-height flag set above. With a fixed height both heights are
  // this object's own, so the vertical offset is 0.
  m_Offset = GetObject().GetTransform().Position() - GetReferencePosition();
}

engine::Vec3 CopyMovement::GetReferencePosition() const {
  const engine::Object* reference = m_ReferenceObject.Get();
  if (reference == nullptr) return GetObject().GetTransform().Position();
  engine::Vec3 position = reference->GetTransform().Position();
  if (m_FixedY) position.y = GetObject().GetTransform().Position().y;
  return position;
}

void CopyMovement::OnStart() {
  // Covers a reference assigned straight to the field; an earlier set-up keeps its offset.
  if (m_ReferenceObject.Get() != nullptr && !m_IsSetUp) Setup(m_ReferenceObject.Get(), m_FixedY);
}

void CopyMovement::OnUpdate() {
  if (m_ReferenceObject.Get() == nullptr) return;
  const engine::Vec3 target = GetReferencePosition() + m_Offset;
  engine::Transform& own = GetObject().GetTransform();
  // Skipped small moves are not lost: they add up in the target until the distance passes the
  // limit.
  if (engine::Vec3::Distance(own.Position(), target) > m_MinDistance) own.SetPosition(target);
}

}  // namespace fight
