/*
 * Builds the object tree of the ultimate banner and wires each part into the
 * UltimateVisualizationHandler on its root, which later drives them. Tint, banner and interrupt
 * marker are siblings under that root, so each can be shown or hidden without the others. Creation
 * order is drawing order: the tint comes before the banner, and the border before the face. Both
 * groups start at alpha 0, and the banner and the marker start inactive, so nothing is seen until
 * the handler plays.
 */
#include "fight/playback/ultimate_played_layout.h"

#include "engine/anim/sequencer.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_group.h"
#include "fight/playback/ultimate_visualization_handler.h"
#include "ui/kit/animation_kit.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using C = UltimatePlayedControls;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr engine::Vec2 kBand{1920.0f, 300.0f};
constexpr engine::Vec2 kFace{260.0f, 260.0f};
// The intro starts together with the handler's 0.2 s fade and 1.5 s hold, so its 0.4 s are over
// long before the handler switches its object off at about 1.7 s.
constexpr float kIntroSeconds = 0.4f;
constexpr float kOutroSeconds = 0.3f;
constexpr engine::Color kBandColour{0.12f, 0.08f, 0.2f, 0.92f};
constexpr engine::Color kBorderColour{0.95f, 0.8f, 0.3f, 1.0f};
constexpr engine::Color kEffectColour{1.0f, 0.9f, 0.45f, 0.35f};
// The group's alpha multiplies this one, so a tint faded in to 1 still covers the board at only
// 0.18.
constexpr engine::Color kTintColour{1.0f, 0.85f, 0.2f, 0.18f};

// A sequence on `holder` that only holds for `seconds`, and its handler.
ui::UIAnimationHandler& Hold(engine::Object& holder, float seconds) {
  engine::Sequencer& sequence = holder.Add<engine::Sequencer>();
  engine::SequencerStep hold;
  // An interval changes nothing on screen. It only keeps the sequence playing for its duration,
  // which is what the handler waits on through IsOutroPlaying().
  hold.kind = engine::SequencerStep::Kind::Interval;
  hold.duration = seconds;
  sequence.steps.push_back(hold);
  ui::UIAnimationHandler& animation = holder.Add<ui::UIAnimationHandler>();
  animation.m_PlayMode = ui::UIAnimationHandler::PlayMode::NOTHING;
  animation.m_AmimatorSequencerController = &sequence;
  return animation;
}

}  // namespace

UltimateVisualizationHandler& BuildUltimatePlayed(engine::Object& parent) {
  engine::Object& root = ui::kit::Panel(parent, C::kRoot, {0.0f, 0.0f}, kScreen);
  UltimateVisualizationHandler& handler = root.Add<UltimateVisualizationHandler>();

  // The tint lies under the banner and stays once the banner's outro is
  // done, until the ultimate has played.
  engine::Object& tint = ui::kit::Panel(root, C::kTint, {0.0f, 0.0f}, kScreen);
  engine::Image& colour = ui::kit::Image(tint, "Colour", {0.0f, 0.0f}, kScreen);
  colour.SetColor(kTintColour);
  engine::UiGroup& tintGroup = tint.Add<engine::UiGroup>();
  // The tint's object stays active and is hidden by alpha alone. The handler fades this group but
  // does not activate its object, so an inactive tint would not appear.
  tintGroup.SetAlpha(0.0f);
  handler.m_YellowEffect = &tintGroup;

  engine::Object& banner = ui::kit::Panel(root, C::kBanner, {0.0f, 0.0f}, kScreen, false);
  engine::UiGroup& bannerGroup = banner.Add<engine::UiGroup>();
  bannerGroup.SetAlpha(0.0f);
  handler.m_ContainerUltimatePlayed = &banner;
  handler.m_CanvasGroupUltimate = &bannerGroup;
  engine::Image& background = ui::kit::Image(banner, C::kBackground, {0.0f, 0.0f}, kBand);
  background.SetColor(kBandColour);
  handler.m_BackgroundUltimatePlayed = &background;
  // The frame is 260 + 24 = 284 units a side, which leaves a rim of 12 around the face. It must be
  // added before the face, or it would cover it.
  engine::Image& border = ui::kit::Image(banner, C::kBorder, {0.0f, 0.0f}, {kFace.x + 24.0f, kFace.y + 24.0f});
  border.SetColor(kBorderColour);
  handler.m_BorderUltimatePlayed = &border;
  engine::Image& effect = ui::kit::Image(banner, C::kEffect, {0.0f, 0.0f}, {kBand.x, 60.0f});
  effect.SetColor(kEffectColour);
  handler.m_VFXUltimatePlayed = &effect;
  engine::Image& face = ui::kit::Image(banner, C::kHeroFace, {0.0f, 0.0f}, kFace);
  handler.m_HeroFaceUltimatePlayed = &face;

  // The face punches in as the banner shows; the outro only holds a moment
  // before the tint takes over.
  engine::Object& intro = ui::kit::Panel(banner, C::kIntro, {0.0f, 0.0f}, kFace, false);
  // The sequence sits on its own panel but moves the face, so the handler can deactivate the intro
  // when it is over without hiding the face.
  handler.m_UltiPlayedIntroAnim = &ui::kit::PunchAnimation(intro, face.GetObject(), {0.3f, 0.3f, 0.0f}, kIntroSeconds);
  engine::Object& outro = ui::kit::Panel(banner, C::kOutro, {0.0f, 0.0f}, kFace, false);
  handler.m_UltiPlayedOutroAnim = &Hold(outro, kOutroSeconds);

  handler.m_ContainerUltimatePlayInterrupt = &ui::kit::Panel(root, C::kInterrupt, {0.0f, 0.0f}, kScreen, false);
  // Shown or not, the banner never takes a press meant for the screen
  // under it.
  for (engine::Image* image : {&colour, &background, &border, &effect, &face}) image->SetRaycastTarget(false);
  return handler;
}

}  // namespace fight
