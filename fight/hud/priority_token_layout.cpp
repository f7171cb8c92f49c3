/*
 * Builds the priority token's object tree on a root and wires the parts into its handler. Siblings
 * are created from back to front: backdrop, glows, then coin. The motion is data: small helpers
 * each make one sequencer step, two lambdas string these into a spawn and a flip, and each is
 * built once per side by swapping the faces. The sequences reach back into the handler through
 * callback steps that name its methods, so the handler must exist before they are made.
 */
#include "fight/hud/priority_token_layout.h"

#include <string>
#include <utility>

#include "engine/anim/sequencer.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"
#include "fight/hud/priority_token_handler.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using C = PriorityTokenControls;
using Anim = PriorityTokenHandler::CoinAnim;
using Step = engine::SequencerStep;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr float kCoinSide = 90.0f;
// The glow rings the coin.
constexpr float kGlowSide = 132.0f;
constexpr float kGlowAlpha = 0.6f;
constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.7f};
// Side 1 is the local player's and side 2 the opponent's. The tints match the tooltip colours of
// RaidModifierIconHandler: 6D is 109, and 109 / 255 is about 0.43.
constexpr engine::Color kSide1{0.43f, 0.68f, 1.0f, 1.0f};
constexpr engine::Color kSide2{1.0f, 0.37f, 0.37f, 1.0f};

// The receiver is found by its text, so renaming a handler's call without changing the string here
// goes unnoticed by the compiler.
Step Call(PriorityTokenHandler& token, const char* receiver) {
  Step step;
  step.kind = Step::Kind::Callback;
  step.component = &token;
  step.call = receiver;
  return step;
}

Step Fade(engine::Image& face, float alpha, float seconds, Step::Placement placement) {
  Step step;
  step.kind = Step::Kind::Fade;
  step.component = &face;
  step.value = alpha;
  step.duration = seconds;
  step.placement = placement;
  return step;
}

// Scales width and height alike and keeps depth at 1. With zero seconds the size is set at once.
Step Scale(engine::Object& coin, float scale, float seconds) {
  Step step;
  step.kind = Step::Kind::Scale;
  step.object = &coin;
  step.vector = {scale, scale, 1.0f};
  step.duration = seconds;
  return step;
}

Step Interval(float seconds) {
  Step step;
  step.kind = Step::Kind::Interval;
  step.duration = seconds;
  return step;
}

// The faces: `shown` comes up, the other goes.
void Faces(std::vector<Step>& steps, engine::Image& shown, engine::Image& hidden, float seconds) {
  steps.push_back(Fade(shown, 1.0f, seconds, Step::Placement::Append));
  // Join starts this fade together with the one appended just before it, so the order of the two
  // pushes matters. Appended instead, it would wait for the first fade and double the time.
  steps.push_back(Fade(hidden, 0.0f, seconds, Step::Placement::Join));
}

// Each sequence sits on a child object of its own, named after its animation, such as
// "Anim_SPAWN_1".
engine::Sequencer& Sequence(engine::Object& token, Anim anim, std::vector<Step> steps) {
  engine::Object& holder = token.GetEngine().CreateObject(std::string("Anim_") + ToString(anim), &token);
  engine::Sequencer& sequencer = holder.Add<engine::Sequencer>();
  sequencer.steps = std::move(steps);
  return sequencer;
}

}  // namespace

PriorityTokenHandler& BuildPriorityToken(engine::Object& parent, engine::Vec2 at) {
  return FillPriorityToken(ui::kit::Panel(parent, C::kRoot, {0.0f, 0.0f}, kScreen), at);
}

PriorityTokenHandler& FillPriorityToken(engine::Object& root, engine::Vec2 at) {
  ui::kit::SizeNode(root, kScreen);
  root.Add<engine::UiGroup>();
  PriorityTokenHandler& token = root.Add<PriorityTokenHandler>();

  engine::Image& backdrop = ui::kit::Image(root, C::kBackground, {0.0f, 0.0f}, kScreen);
  backdrop.SetColor(kBackdrop);
  backdrop.GetObject().SetActive(false);
  token.m_Background = &backdrop.GetObject();
  // A child of the backdrop, so hiding the backdrop hides the caption too.
  engine::Label& caption = ui::kit::Label(backdrop.GetObject(), C::kCaption, "", {0.0f, -140.0f}, {900.0f, 70.0f});
  caption.SetAlignment(engine::TextAlign::Center);
  caption.SetFontSize(48.0f);
  token.m_TextPlayFirst = &caption;

  // Behind the coin, the glow of each side, hidden until a side is shown.
  for (const auto& [id, colour] : {std::pair{C::kGlow1, kSide1}, std::pair{C::kGlow2, kSide2}}) {
    // 132 wide around a coin of 90 on the same centre, so a rim of 21 shows on every side.
    engine::Image& glow = ui::kit::Image(root, id, at, {kGlowSide, kGlowSide});
    glow.SetColor(colour.WithAlpha(kGlowAlpha));
    glow.SetRaycastTarget(false);
    glow.GetObject().SetActive(false);
    // Filled in side order: index 0 is side 1, index 1 is side 2.
    token.m_Glows.emplace_back(&glow.GetObject());
  }
  engine::Object& coin = ui::kit::Panel(root, C::kCoin, at, {kCoinSide, kCoinSide});
  token.m_CoinMesh = &coin;
  engine::Image& side1 = ui::kit::Image(coin, C::kFace1, {0.0f, 0.0f}, {kCoinSide, kCoinSide});
  side1.SetSprite(engine::Sprite::Make("priority_coin_1", kCoinSide, kCoinSide));
  side1.SetColor(kSide1);
  engine::Image& side2 = ui::kit::Image(coin, C::kFace2, {0.0f, 0.0f}, {kCoinSide, kCoinSide});
  side2.SetSprite(engine::Sprite::Make("priority_coin_2", kCoinSide, kCoinSide));
  // Both faces stay stacked and active, and only their alpha changes. The coin therefore shows
  // side 1 until a sequence runs.
  side2.SetColor(kSide2.WithAlpha(0.0f));
  token.m_FinalPosition = &coin;

  // The coin appears at once at 2.5 times its size, 225 units, holds for 0.8 s, then shrinks to 90
  // over the other 0.8 s. The zero-length scale and fades come before the wait, so a coin left on
  // the other face never shows it during the toss. EndOfAnimation stays last because it marks the
  // toss as finished.
  const auto spawn = [&](engine::Image& shown, engine::Image& hidden) {
    std::vector<Step> steps;
    steps.push_back(Call(token, "PlayCoinSound1st"));
    steps.push_back(Scale(coin, 2.5f, 0.0f));
    Faces(steps, shown, hidden, 0.0f);
    steps.push_back(Call(token, "PlayCoinflipSound"));
    steps.push_back(Interval(kCoinSpawnSeconds * 0.5f));
    steps.push_back(Call(token, "AnimationEventMoveCoinToReady"));
    steps.push_back(Scale(coin, 1.0f, kCoinSpawnSeconds * 0.5f));
    steps.push_back(Call(token, "PlayCoinSound2st"));
    steps.push_back(Call(token, "EndOfAnimation"));
    return steps;
  };
  // Crossfades the faces in 0.4 s without touching the scale, and has no EndOfAnimation call,
  // since a flip ends no toss.
  const auto flip = [&](engine::Image& shown, engine::Image& hidden) {
    std::vector<Step> steps;
    steps.push_back(Call(token, "PlayCoinflipSound"));
    Faces(steps, shown, hidden, kCoinFlipSeconds);
    return steps;
  };
  // The face to show is passed first; swapping the two gives the other side's sequence.
  token.m_CoinAnims[Anim::SPAWN_1] = &Sequence(root, Anim::SPAWN_1, spawn(side1, side2));
  token.m_CoinAnims[Anim::SPAWN_2] = &Sequence(root, Anim::SPAWN_2, spawn(side2, side1));
  token.m_CoinAnims[Anim::FLIP_TO_1] = &Sequence(root, Anim::FLIP_TO_1, flip(side1, side2));
  token.m_CoinAnims[Anim::FLIP_TO_2] = &Sequence(root, Anim::FLIP_TO_2, flip(side2, side1));
  return token;
}

}  // namespace fight
