#include "fight/hud/death_hit_layout.h"

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using C = DeathHitControls;

// Wider than a kill counter, so that the burst rings it.
constexpr engine::Vec2 kBurst{190.0f, 130.0f};
constexpr engine::Color kBlood{0.9f, 0.1f, 0.12f, 0.5f};
constexpr int kHitSortingOrder = 20;
// As long as the counter waits for the hit.
constexpr float kSpraySeconds = 0.75f;

}  // namespace

engine::Object& BuildDeathHit(engine::Object& container) {
  engine::Object& holder = ui::kit::Panel(container, C::kTemplates, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
  engine::Object& hit = ui::kit::Panel(holder, C::kHit, {0.0f, 0.0f}, kBurst);
  // Over the counter and whatever covers it while the fight plays.
  engine::Canvas& canvas = hit.Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kHitSortingOrder);
  engine::Image& burst = ui::kit::Image(hit, C::kBurst, {0.0f, 0.0f}, kBurst);
  burst.SetColor(kBlood);
  burst.SetRaycastTarget(false);
  engine::ParticleSystem& spray = container.GetEngine().CreateObject(C::kSpray, &hit).Add<engine::ParticleSystem>();
  spray.loop = false;
  spray.duration = kSpraySeconds;
  spray.startColor = kBlood.WithAlpha(1.0f);
  return hit;
}

}  // namespace fight
