/*
 * Builds the ball as one panel with a background, a label and a punch animation, and hands them to
 * a ManaBallHandler on the same object. The `mobile` flag changes only position and side length,
 * and the parts take their sizes from that side.
 */
#include "fight/widgets/mana_ball_layout.h"

#include "engine/core/color.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/widgets/mana_ball_handler.h"
#include "ui/kit/animation_kit.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

constexpr engine::Vec2 kDesktopAt{-760.0f, -330.0f};
constexpr engine::Vec2 kMobileAt{-720.0f, -250.0f};
constexpr float kDesktopSize = 150.0f;
constexpr float kMobileSize = 190.0f;
constexpr engine::Color kBallColour{0.16f, 0.42f, 0.86f, 1.0f};
constexpr float kBlinkSeconds = 0.3f;
constexpr engine::Vec3 kBlinkPunch{0.25f, 0.25f, 0.0f};

}  // namespace

ManaBallHandler& BuildManaBallLayout(engine::Object& parent, bool mobile) {
  using C = ManaBallControls;
  const float side = mobile ? kMobileSize : kDesktopSize;
  engine::Object& ball = ui::kit::Panel(parent, C::kBall, mobile ? kMobileAt : kDesktopAt, {side, side});
  ui::kit::Image(ball, "Background", {0.0f, 0.0f}, {side, side}).SetColor(kBallColour);
  // For the desktop side of 150 the label is 75 high with a font of 48; for the phone's 190 it is
  // 95 and 60.8.
  engine::Label& text = ui::kit::CentredLabel(ball, C::kText, "", {0.0f, 0.0f}, {side, side * 0.5f}, side * 0.32f);
  ui::UIAnimationHandler& blink = ui::kit::PunchAnimation(ball, ball, kBlinkPunch, kBlinkSeconds);

  ManaBallHandler& handler = ball.Add<ManaBallHandler>();
  handler.m_ManaText = &text;
  handler.m_ManaBall = &ball;
  handler.m_BlinkAnimation = &blink;
  // The label is created empty, and this first write shows the starting amount without waiting for
  // a blink.
  handler.UpdateManaText();
  return handler;
}

}  // namespace fight
