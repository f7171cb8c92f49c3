/*
 * Builds one skull on a given root and offers the same builder as a template entry, so each copy
 * starts with its handler and animations wired.
 */
#include "fight/hud/skulls_layout.h"

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "fight/hud/raid_widget_seats.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/scene/skulls_handler.h"
#include "ui/kit/animation_kit.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

constexpr engine::Color kSkullColour{0.85f, 0.85f, 0.8f, 1.0f};
constexpr float kPunchSeconds = 0.4f;

}  // namespace

SkullsHandler& FillSkull(engine::Object& root) {
  ui::kit::SizeNode(root, {kSkullSide, kSkullSide});
  // The zero scale on the root also covers the picture and the punch points below it, so nothing
  // shows until the root is scaled up. Depth stays at 1.
  root.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
  SkullsHandler& skull = root.Add<SkullsHandler>();
  engine::Image& image = ui::kit::Image(root, "Image", {0.0f, 0.0f}, {kSkullSide, kSkullSide});
  image.SetColor(kSkullColour);
  skull.m_BaseImage = &image;
  const auto punch = [&root](const char* name, engine::Vec3 by) -> ui::UIAnimationHandler& {
    engine::Object& point = ui::kit::Panel(root, name, {0.0f, 0.0f}, {1.0f, 1.0f});
    return ui::kit::PunchAnimation(point, point, by, kPunchSeconds);
  };
  // The three differ in strength alone: 0.3 for the base, 0.5 for the last and 0.8 for the epic
  // one, all over 0.4 s.
  skull.m_BaseAnimation = &punch("BaseAnimation", {0.3f, 0.3f, 0.0f});
  skull.m_EpicAnimation = &punch("EpicAnimation", {0.8f, 0.8f, 0.0f});
  skull.m_LastAnimation = &punch("LastAnimation", {0.5f, 0.5f, 0.0f});
  return skull;
}

RaidWidget SkullWidget(const RaidWidgetSeats& /*seats*/) {
  return {RaidWidgetTemplates::kSkull, [](engine::Object& root) { FillSkull(root); }};
}

}  // namespace fight
