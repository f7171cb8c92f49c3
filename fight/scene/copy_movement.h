// `CopyMovement`: makes its object follow a reference object at the offset
// it had when set up; with a fixed height it follows only across the
// ground. Moves smaller than `m_MinDistance` are ignored.
#pragma once

#include "core/scene/character_view_links.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"

namespace fight {

class CopyMovement : public engine::Component, public MovementFollower {
 public:
  static constexpr float kMinDistance = 0.0005f;

  CopyMovement() = default;
  CopyMovement(const CopyMovement&) = default;

  engine::Ref<engine::Object> m_ReferenceObject;
  bool m_FixedY = false;
  float m_MinDistance = 0.0f;
  engine::Vec3 m_Offset{};
  bool m_IsSetUp = false;

  void Setup(engine::Object* reference, bool fixedY);
  // The reference's position; with a fixed height, at this object's height.
  engine::Vec3 GetReferencePosition() const;

  void SetReferenceObject(engine::Object* reference) override { Setup(reference, m_FixedY); }

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace fight
