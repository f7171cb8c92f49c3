/*
 * Builds the template of a death's hit, a translucent burst with a one-shot particle spray, under
 * a holder inside the container, and returns the hit itself for the handler to copy.
 */
#include "fight/playback/death_hit_layout.h"

#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"
#include "engine/ui/image.h"
#include "fight/playback/death_anim_ui_handler.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using C = DeathHitControls;

// Wider than a kill counter, so that the burst rings it.
constexpr engine::Vec2 kBurst{190.0f, 130.0f};
constexpr engine::Color kBlood{0.86f, 0.08f, 0.1f, 0.55f};

}  // namespace

engine::Object& BuildDeathHit(engine::Object& container) {
  engine::Object& holder = ui::kit::Panel(container, C::kTemplates, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
  engine::Object& hit = ui::kit::Panel(holder, C::kHit, {0.0f, 0.0f}, kBurst);
  engine::Image& burst = ui::kit::Image(hit, C::kBurst, {0.0f, 0.0f}, kBurst);
  burst.SetSprite(engine::Sprite::Make("death_hit", kBurst.x, kBurst.y));
  burst.SetColor(kBlood);
  // The burst reaches beyond the counter it rings, so it must not take clicks meant for what lies
  // there.
  burst.SetRaycastTarget(false);
  engine::ParticleSystem& spray = container.GetEngine().CreateObject(C::kSpray, &hit).Add<engine::ParticleSystem>();
  spray.loop = false;
  // Shares the handler's constant, so the spray's duration matches the 0.75 s after which the copy
  // is destroyed.
  spray.duration = DeathAnimUIHandler::kSkullCounterSeconds;
  spray.startColor = kBlood.WithAlpha(1.0f);
  return hit;
}

}  // namespace fight
