// `DropSoulController`: the soul of a chest dropped in a fight. Once set up
// it flies at a constant speed along the straight line to its target,
// lifted along its own up axis by its curve, lands exactly on the target
// when its time runs out, reports the chest's rarity to the fight's drop
// target and destroys itself.
#pragma once

#include "engine/anim/curve.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "sim/records/enums.h"
#include "ui/kit/services.h"

namespace fight {

class SoulDropTarget;

// What the soul uses of the fight, handed in by its template's registration.
struct DropSoulServices : ui::kit::Services<DropSoulServices> {
  // The fight's drop target (the fight screen), when the soul is given none.
  ui::kit::Source<SoulDropTarget> m_Target;
};

class DropSoulController : public engine::Component, public DropSoulServices {
 public:
  explicit DropSoulController(const DropSoulServices& services = {}) : DropSoulServices(services) {}
  DropSoulController(const DropSoulController&) = default;

  engine::Curve m_MovementCurve;
  float m_Duration = 1.0f;
  engine::Vec3 m_TargetPosition{};
  engine::Vec3 m_BasePosition{};
  Raid::RarityType m_Rarity = Raid::RarityType::STARTER;
  float m_TimeLeft = 0.0f;
  bool m_IsFlying = false;
  // The drop target; on arrival the handed-in one when none is given.
  engine::Ref<engine::Component> m_RaidUIManager;

  void SetUp(engine::Vec3 target, Raid::RarityType rarity);
  void OnUpdate() override;

 private:
  void Arrive();
};

}  // namespace fight
