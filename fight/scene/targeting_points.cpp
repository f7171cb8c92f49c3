#include "fight/scene/targeting_points.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "fight/scene/selector_template.h"
#include "fight/scene/selector_vfx_animators.h"
#include "fight/scene/spawn_point_handler.h"
#include "ui/kit/layout_kit.h"

namespace fight {

SpawnPointHandler& BuildTargetingSpawnPoint(engine::Object& point) {
  engine::Engine& engine = point.GetEngine();
  SpawnPointHandler& handler = point.Add<SpawnPointHandler>();
  handler.m_Visuals = &engine.CreateObject("Marker", &point);
  RegisterSelectorTemplate(engine);
  handler.m_Animator =
      ui::kit::Place<SelectorVFXAnimators>(point, SelectorControls::kTemplate, "Selectors", {0.0f, 0.0f});
  engine::Object& collider = engine.CreateObject("Targeting", &point);
  collider.SetLayer(kTargetingLayer);
  // Upright, from the ground to over the head: a pointer on the feet, the
  // chest or the head of the character standing there hits it.
  engine::CapsuleCollider& capsule = collider.Add<engine::CapsuleCollider>();
  capsule.center = {0.0f, kTargetingHeight, 0.0f};
  capsule.radius = kTargetingRadius;
  capsule.height = 2.0f * kTargetingHeight;
  return handler;
}

void BuildTargetingArea(engine::Object& zone, bool allies, engine::Vec3 size) {
  zone.SetLayer(allies ? kAlliesAreaLayer : kEnemiesAreaLayer);
  zone.Add<engine::BoxCollider>().size = size;
}

}  // namespace fight
