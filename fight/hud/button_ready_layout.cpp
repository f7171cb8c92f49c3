/*
 * Builds the ready button's objects in code and binds the handles that `ButtonReadyHandler` works
 * through. `FillReadyButton` turns a given root into a button, and `BuildReadyButton` first makes
 * that root under a parent. The sprites set here are the base ones, matching the handler's initial
 * state, because no look is applied during the build.
 */
#include "fight/hud/button_ready_layout.h"

#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/hud/button_ready_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/buttons/button_handler.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace fight {

namespace {

using C = ReadyButtonControls;

constexpr engine::Vec2 kSize = kReadyButtonSize;
// 16 larger each way, so a centred glow stands out 8 beyond every edge of the button.
constexpr engine::Vec2 kGlowSize{kSize.x + 16.0f, kSize.y + 16.0f};
constexpr engine::Color kGlowColour{1.0f, 0.9f, 0.4f, 0.9f};
constexpr engine::Color kFillColour{0.3f, 0.85f, 0.95f, 0.55f};
constexpr engine::Color kRound6Colour{1.0f, 0.62f, 0.2f, 0.8f};
constexpr engine::Color kSuddenDeathColour{0.9f, 0.15f, 0.15f, 0.8f};

// Part "frame" gives "ready_frame_base" and so on. The returned list fills the struct by position,
// so its order must stay that of the fields: base, blocked, round 6, sudden death.
ButtonReadyHandler::ButtonReadySprites Sprites(const std::string& part, engine::Vec2 size) {
  const auto make = [&](const char* look) {
    return engine::Sprite::Make("ready_" + part + "_" + look, size.x, size.y);
  };
  return {make("base"), make("blocked"), make("round6"), make("sudden_death")};
}

// The coloured image is a child of the returned object, so the handler switches the whole
// highlight by showing or hiding that one object.
engine::Object& Highlight(engine::Object& root, const char* id, engine::Color colour) {
  engine::Object& highlight = ui::kit::Panel(root, id, {0.0f, 0.0f}, kGlowSize, false);
  ui::kit::Image(highlight, "Image", {0.0f, 0.0f}, kGlowSize).SetColor(colour);
  return highlight;
}

}  // namespace

void FillReadyButton(engine::Object& root, const ButtonReadyServices& services) {
  ui::kit::SizeNode(root, kSize);
  ButtonReadyHandler& ready = root.Add<ButtonReadyHandler>(services);
  ready.m_ButtonSprites = Sprites("button", kSize);
  ready.m_FrameSprites = Sprites("frame", kSize);
  ready.m_FillSprites = Sprites("fill", kSize);

  // The glow sits behind the button's face.
  engine::Image& glow = ui::kit::Image(root, C::kGlow, {0.0f, 0.0f}, kGlowSize);
  glow.SetColor(kGlowColour);
  // The handler takes an active glow to mean done, so the button has to start with it off.
  glow.GetObject().SetActive(false);

  engine::Button& button = ui::kit::Button(root, "Button", "", {0.0f, 0.0f}, kSize);
  engine::Object& face = button.GetObject();
  engine::Image* background = face.Get<engine::Image>();
  if (background != nullptr) background->SetSprite(ready.m_ButtonSprites.m_BaseSprite);
  ui::ButtonHandler& handler = face.Add<ui::ButtonHandler>();
  handler.m_GlowImage = &glow;
  // The handler reaches the background, the button and the glow only through this component;
  // without these links it would count as neither clickable nor done.
  ui::ButtonVisuals& visuals = face.Add<ui::ButtonVisuals>();
  visuals.m_ButtonBackground = background;
  visuals.m_Button = &button;
  visuals.m_ButtonHandler = &handler;
  ready.m_ButtonVisuals = &visuals;

  engine::Object& mask = ui::kit::Panel(face, C::kMask, {0.0f, 0.0f}, kSize);
  // The clip and the rectangle bound next belong to the same node, because the timer's padding is
  // computed from the width of the node it clips.
  ready.m_Mask = &mask.Add<engine::RectClip>();
  ready.m_RectTransform = mask.Get<engine::RectNode>();
  // A child of the mask, so the timer cuts it; the frame hangs on the face and stays whole.
  engine::Image& fill = ui::kit::Image(mask, C::kFill, {0.0f, 0.0f}, kSize);
  fill.SetColor(kFillColour);
  fill.SetSprite(ready.m_FillSprites.m_BaseSprite);
  ready.m_Fill = &fill;
  engine::Image& frame = ui::kit::Image(face, C::kFrame, {0.0f, 0.0f}, kSize);
  frame.SetSprite(ready.m_FrameSprites.m_BaseSprite);
  ready.m_Frame = &frame;
  ready.m_HighlightRound6 = &Highlight(face, C::kHighlightRound6, kRound6Colour);
  ready.m_HighlightSuddenDeath = &Highlight(face, C::kHighlightSuddenDeath, kSuddenDeathColour);

  engine::Label& title = ui::kit::TextLine(face, C::kTitle, {0.0f, 0.0f}, kSize, 36.0f);
  title.SetStyles(engine::FontStyles::Bold);
  ready.m_ReadyButtonTitle = &title;
  // Attached to the root and not to the face, outside the button's own area.
  ready.m_ReadyButtonSubtitle = &ui::kit::TextLine(root, C::kSubtitle, {0.0f, 145.0f}, {420.0f, 50.0f}, 28.0f);
}

ButtonReadyHandler& BuildReadyButton(engine::Object& parent, engine::Vec2 at, const ButtonReadyServices& services) {
  engine::Object& root = ui::kit::Panel(parent, C::kRoot, at, kSize);
  // Has to run before the lookup below, which finds the handler this call adds to the root.
  FillReadyButton(root, services);
  return *root.Get<ButtonReadyHandler>();
}

}  // namespace fight
