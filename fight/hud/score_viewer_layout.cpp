/*
 * Builds the score viewer's object tree and wires each control into the handler's references.
 * BuildScoreViewer makes a new panel and FillScoreViewer works on a given root, so the directly
 * built viewer and the template share one construction path. ScoreViewerWidget wraps that path as
 * a template entry with a place in the in-game score layer.
 */
#include "fight/hud/score_viewer_layout.h"

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "fight/hud/raid_widget_seats.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/hud/score_viewer_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/progress/progress_bar_handler.h"

namespace fight {

namespace {

using C = ScoreViewerControls;

// The tint until the first drop; showing a drop replaces it with the rarity's colour.
constexpr engine::Color kFlashColour{1.0f, 1.0f, 1.0f, 0.85f};

}  // namespace

ScoreViewerHandler& BuildScoreViewer(engine::Object& parent, engine::Vec2 at) {
  return FillScoreViewer(ui::kit::Panel(parent, C::kRoot, at, kScoreViewerSize));
}

ScoreViewerHandler& FillScoreViewer(engine::Object& root) {
  ui::kit::SizeNode(root, kScoreViewerSize);
  ScoreViewerHandler& viewer = root.Add<ScoreViewerHandler>();
  viewer.m_TextRaidGold = &ui::kit::TextLine(root, C::kGold, {-150.0f, 22.0f}, {120.0f, 40.0f}, 26.0f);
  viewer.m_ScoreTextfield = &ui::kit::TextLine(root, C::kScore, {-150.0f, -22.0f}, {120.0f, 40.0f}, 22.0f);

  engine::Slider& slider = ui::kit::Slider(root, C::kBar, {40.0f, 0.0f}, {220.0f, 30.0f});
  slider.SetInteractable(false);
  // A bar, not a control: no handle to drag.
  if (engine::Object* handle = slider.GetObject().FindChild("Handle")) handle->SetActive(false);
  // The bar's handler sits on the slider's own object, and its text is a child of the slider, so
  // both move and hide with it.
  ui::ProgressBarHandler& bar = slider.GetObject().Add<ui::ProgressBarHandler>();
  bar.m_Slider = &slider;
  bar.m_SliderTextfield = &ui::kit::TextLine(slider.GetObject(), C::kBarText, {0.0f, 0.0f}, {220.0f, 30.0f}, 20.0f);
  viewer.m_ProgressBar = &bar;

  viewer.m_Image = &ui::kit::Image(root, C::kChestImage, {180.0f, 0.0f}, {60.0f, 60.0f});
  viewer.m_LevelTextfield = &ui::kit::TextLine(root, C::kLevel, {180.0f, -32.0f}, {60.0f, 24.0f}, 18.0f);
  viewer.m_ChestNumberTextfield = &ui::kit::TextLine(root, C::kChests, {180.0f, 40.0f}, {60.0f, 24.0f}, 20.0f);
  // Shares the chest picture's centre and, at 80 against 60 units, reaches 10 past it on each
  // side. It starts inactive because only a drop should show it.
  engine::Image& flash = ui::kit::Image(root, C::kDropFlash, {180.0f, 0.0f}, {80.0f, 80.0f});
  flash.SetColor(kFlashColour);
  flash.GetObject().SetActive(false);
  viewer.m_ChestDroppedAnim = &flash;
  return viewer;
}

RaidWidget ScoreViewerWidget(const RaidWidgetSeats& /*seats*/) {
  return {RaidWidgetTemplates::kScoreViewer,
          [](engine::Object& root) { FillScoreViewer(root); },
          {{RaidLayer::InGameScore, ScoreViewerControls::kRoot, {0.0f, 0.0f}}}};
}

}  // namespace fight
