/*
 * Builds the end-of-match overlay in code and binds its parts to a VictoryDefeatController.
 * BuildVictoryDefeatOverlay prepares the canvas if needed, then adds the shade, the texts and a
 * row of skulls per side. Row creates the skulls and Reveal gives each its three animations. The
 * overlay starts inactive, so whoever shows the result must activate it.
 */
#include "fight/scene/victory_defeat_layout.h"

#include <string>
#include <vector>

#include "engine/anim/sequencer.h"
#include "engine/core/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/scene/skulls_handler.h"
#include "fight/scene/victory_defeat_controller.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using C = VictoryDefeatControls;

// Serves both as the scaler's reference resolution and as the size of the overlay and its shade,
// so these stay in step.
constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr int kOverlaySortingOrder = 5;
constexpr float kSkullSide = 110.0f;
// The distance between skull centres, not the empty space: 130 - 110 leaves 20 between neighbours.
constexpr float kSkullGap = 130.0f;
constexpr float kRowY = -120.0f;
constexpr float kRowX = 480.0f;
constexpr float kRevealSeconds = 0.35f;
constexpr engine::Vec2 kNameSize{760.0f, 70.0f};
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kPlayerColour = ui::kit::palette::kPlayerSide;
constexpr engine::Color kEnemyColour = ui::kit::palette::kEnemySide;
constexpr engine::Color kSkullColour{0.92f, 0.9f, 0.84f, 1.0f};
constexpr engine::Color kResultColour{1.0f, 0.85f, 0.3f, 1.0f};

// Reveals the skull's picture, then punches it by `punch`: the three
// animations differ in their strength only.
ui::UIAnimationHandler& Reveal(engine::Object& holder, SkullsHandler& skull, engine::Object& picture, float punch) {
  engine::SequencerStep show;
  show.kind = engine::SequencerStep::Kind::Callback;
  // The callback runs long after this function returns, so it holds a tracked handle and does
  // nothing if the skull is gone by then.
  engine::Ref<SkullsHandler> shown(&skull);
  show.callback = [shown] {
    if (SkullsHandler* s = shown.Get()) s->ShowSkull();
  };
  engine::SequencerStep grow;
  grow.kind = engine::SequencerStep::Kind::PunchScale;
  grow.object = &picture;
  grow.vector = {punch, punch, 0.0f};
  grow.duration = kRevealSeconds;
  return ui::AddAnimationOnRequest(holder, {show, grow});
}

// Returns the row's panel and fills `skulls` from left to right. The controller uses this order as
// the order of appearance, and the index decides which skulls it must activate.
engine::Object& Row(engine::Object& overlay, const char* id, float x, engine::Color side,
                    std::vector<engine::Ref<SkullsHandler>>& skulls) {
  const float width = kSkullGap * static_cast<float>(kOverlaySkullsPerRow);
  engine::Object& row = ui::kit::Panel(overlay, id, {x, kRowY}, {width, kSkullSide + 20.0f});
  ui::kit::Image(row, "Plate", {0.0f, 0.0f}, {width, kSkullSide + 20.0f}).SetColor(side.WithAlpha(0.35f));
  for (int i = 0; i < kOverlaySkullsPerRow; ++i) {
    // Centres the row on its panel: six skulls would stand at -325, -195, -65, 65, 195 and 325.
    const float at = (static_cast<float>(i) - static_cast<float>(kOverlaySkullsPerRow - 1) / 2.0f) * kSkullGap;
    // The first three stand in the row; the others only once used.
    engine::Object& object =
        ui::kit::Panel(row, C::kSkull + std::to_string(i), {at, 0.0f}, {kSkullSide, kSkullSide}, i < 3);
    SkullsHandler& skull = object.Add<SkullsHandler>();
    engine::Image& picture = ui::kit::Image(object, C::kSkullImage, {0.0f, 0.0f}, {kSkullSide, kSkullSide});
    picture.SetColor(kSkullColour);
    // The picture is hidden separately from the skull's object, so even the three active skulls
    // show only the plate until they are revealed.
    picture.GetObject().SetActive(false);
    skull.m_BaseImage = &picture;
    // Each animation sits on a holder of its own, while all three act on the same picture.
    skull.m_BaseAnimation =
        &Reveal(ui::kit::Panel(object, "BaseAnimation", {0, 0}, {1, 1}), skull, picture.GetObject(), 0.2f);
    skull.m_EpicAnimation =
        &Reveal(ui::kit::Panel(object, "EpicAnimation", {0, 0}, {1, 1}), skull, picture.GetObject(), 0.6f);
    skull.m_LastAnimation =
        &Reveal(ui::kit::Panel(object, "LastAnimation", {0, 0}, {1, 1}), skull, picture.GetObject(), 0.4f);
    skulls.emplace_back(&skull);
  }
  return row;
}

}  // namespace

VictoryDefeatController& BuildVictoryDefeatOverlay(engine::Object& canvas, const char* name) {
  // An existing canvas keeps its sorting order and scaler, so a second overlay can be built on the
  // same one.
  if (canvas.Get<engine::Canvas>() == nullptr) {
    // Over the fight screen, under the popups that follow the result;
    // scaled by the height as the fight screen is.
    canvas.Add<engine::Canvas>().SetSortingOrder(kOverlaySortingOrder);
    engine::UiScaler& scaler = canvas.Add<engine::UiScaler>();
    scaler.SetReferenceResolution(kScreen);
    scaler.SetMatchWidthOrHeight(1.0f);
  }
  engine::Object& overlay = ui::kit::Panel(canvas, name, {0.0f, 0.0f}, kScreen, false);
  VictoryDefeatController& controller = overlay.Add<VictoryDefeatController>();
  ui::kit::Image(overlay, "Shade", {0.0f, 0.0f}, kScreen).SetColor(kShade);
  engine::Label& result = ui::kit::TextLine(overlay, C::kResult, {0.0f, 220.0f}, {1400.0f, 180.0f}, 140.0f);
  result.SetColor(kResultColour);
  controller.m_TextVictoryDefeat = &result;
  // The names stand at y = -120 + 170 = 50, above their rows. Their centres are 960 apart and each
  // is 760 wide, so they can't overlap.
  controller.m_TextPlayerName = &ui::kit::TextLine(overlay, C::kPlayerName, {-kRowX, kRowY + 170.0f}, kNameSize, 48.0f);
  controller.m_TextEnemyName = &ui::kit::TextLine(overlay, C::kEnemyName, {kRowX, kRowY + 170.0f}, kNameSize, 48.0f);
  controller.m_ContainerSkullsPlayer =
      &Row(overlay, C::kSkullsPlayer, -kRowX, kPlayerColour, controller.m_SkullsPlayer);
  controller.m_ContainerSkullsEnemy = &Row(overlay, C::kSkullsEnemy, kRowX, kEnemyColour, controller.m_SkullsEnemy);
  return controller;
}

}  // namespace fight
