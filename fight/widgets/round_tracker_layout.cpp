/*
 * Builds the tracker's widgets under one full-size panel and stores references to them in the
 * RoundTracker added there. Order matters: templates are registered before the ready button is
 * placed from them, and the tracker's sprites are made before BuildMarkers puts the fight sprite
 * on each marker. Later UpdateRounds and the tracker's tasks only change these widgets, so the
 * countdown fill, the timer effect and the waiting text start out unseen.
 */
#include "fight/widgets/round_tracker_layout.h"

#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/hud/button_ready_handler.h"
#include "fight/hud/button_ready_layout.h"
#include "fight/hud/raid_widget_registry.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/widgets/round_tracker.h"
#include "ui/kit/layout_kit.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

namespace {

using C = RoundTrackerControls;

constexpr float kMarkerSide = 44.0f;
constexpr float kMarkerGap = 14.0f;
constexpr float kMarkersY = 500.0f;
constexpr engine::Color kComingMarkerColour{0.62f, 0.66f, 0.74f, 1.0f};
constexpr engine::Color kCurrentRingColour{1.0f, 0.84f, 0.3f, 1.0f};
constexpr engine::Vec2 kReadyAt = kReadyButtonAt;
constexpr float kReadySide = 190.0f;

void BuildMarkers(engine::Object& root, RoundTracker& tracker) {
  // There is one gap fewer than markers: 12 of them, for example, would take 12 * 44 + 11 * 14 =
  // 682.
  const float width = kRoundMarkerCount * kMarkerSide + (kRoundMarkerCount - 1) * kMarkerGap;
  engine::Object& row = ui::kit::Panel(root, C::kMarkers, {0.0f, kMarkersY}, {width, kMarkerSide});
  for (int n = 1; n <= kRoundMarkerCount; ++n) {
    // Centres the row on x = 0: in that example the first marker sits at -341 + 22 = -319 and the
    // last at 319.
    const float x = -width / 2.0f + kMarkerSide / 2.0f + static_cast<float>(n - 1) * (kMarkerSide + kMarkerGap);
    engine::Image& marker = ui::kit::Image(row, C::kMarker + std::to_string(n), {x, 0.0f}, {kMarkerSide, kMarkerSide});
    marker.SetSprite(tracker.m_FightSprite);
    marker.SetColor(kComingMarkerColour);
    // Must be the marker's first child, because the tracker switches child 0 to show the current
    // round.
    engine::Object& current =
        ui::kit::Panel(marker.GetObject(), C::kCurrent, {0.0f, -kMarkerSide * 0.8f}, {kMarkerSide, 8.0f}, false);
    ui::kit::Image(current, "Bar", {0.0f, 0.0f}, {kMarkerSide, 8.0f}).SetColor(kCurrentRingColour);
    // PaintMarkers enables this and gives it a text for special rounds; on a marker without the
    // component it would skip the tooltip.
    ui::InfoTooltipProvider& tooltip = marker.GetObject().Add<ui::InfoTooltipProvider>();
    tooltip.SetEnabled(false);
    // The tracker finds marker n at index n - 1, so they are added from left to right.
    tracker.m_RoundsTypes.emplace_back(&marker);
  }
}

void BuildReadyButton(engine::Object& root, RoundTracker& tracker) {
  PlaceRaidWidgets(root, RaidLayer::InGameRoundTracker);
  // Looks up the button that the placement above puts under the root, so the two calls cannot be
  // swapped. The result is a pointer, and the tracker checks it before use.
  ButtonReadyHandler* ready = FindRaidWidget<ButtonReadyHandler>(root, RaidWidgetTemplates::kReadyButton);
  engine::Image& fill =
      ui::kit::Image(root, C::kLastSecondsFill, {kReadyAt.x, kReadyAt.y + kReadySide + 40.0f}, {110.0f, 110.0f});
  // The countdown drains the image through its fill amount, which needs the filled type.
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Radial360);
  // UpdateTimer takes an active fill for a countdown already on screen, so the fill has to start
  // inactive or none would begin.
  fill.GetObject().SetActive(false);
  engine::Image& effect = ui::kit::Image(root, C::kTimerEffect, {kReadyAt.x, kReadyAt.y}, {kReadySide + 60.0f, 30.0f});
  effect.SetColor(engine::Color::Red().WithAlpha(0.6f));
  // The countdown switches this image with SetEnabled, not through its object, so it is the
  // component that is off here.
  effect.SetEnabled(false);
  // Shares the position and size of the fill, so the number sits inside the ring.
  engine::Label& seconds = ui::kit::TextLine(root, C::kLastSecondsText, {kReadyAt.x, kReadyAt.y + kReadySide + 40.0f},
                                             {110.0f, 110.0f}, 54.0f);

  tracker.m_ButtonReadyHandler = ready;
  tracker.m_LastSecondsFilled = &fill;
  tracker.m_LastSecondsText = &seconds;
  tracker.m_HUDTimerEffectImage = &effect;
}

}  // namespace

RoundTracker& BuildRoundTrackerLayout(engine::Object& parent) {
  RegisterRaidWidgetTemplates(parent.GetEngine());
  engine::Object& root = ui::kit::Panel(parent, C::kRoot, {0.0f, 0.0f}, {1920.0f, 1080.0f});
  RoundTracker& tracker = root.Add<RoundTracker>();
  tracker.m_FightSprite = engine::Sprite::Make("round_fight", kMarkerSide, kMarkerSide);
  tracker.m_PowerSprite = engine::Sprite::Make("round_item", kMarkerSide, kMarkerSide);
  tracker.m_EliteSprite = engine::Sprite::Make("round_elite", kMarkerSide, kMarkerSide);
  tracker.m_BossSprite = engine::Sprite::Make("round_boss", kMarkerSide, kMarkerSide);
  tracker.m_SpritePreparing = engine::Sprite::Make("phase_preparing", 48.0f, 48.0f);
  // PaintMarkers derives both coming and dimmed markers from this colour, which matches the one
  // the markers are built with.
  tracker.m_RoundsTypesColor = kComingMarkerColour;
  BuildMarkers(root, tracker);

  engine::Image& phaseIcon = ui::kit::Image(root, C::kPhaseIcon, {-200.0f, 440.0f}, {48.0f, 48.0f});
  tracker.m_ImagePhase = &phaseIcon;
  tracker.m_TextPhase = &ui::kit::TextLine(root, C::kPhaseText, {0.0f, 440.0f}, {340.0f, 50.0f}, 30.0f);
  tracker.m_TextRound = &ui::kit::TextLine(root, C::kRoundText, {0.0f, 385.0f}, {700.0f, 60.0f}, 40.0f);
  engine::Label& waiting = ui::kit::TextLine(root, C::kWaitingText, {0.0f, 300.0f}, {1200.0f, 60.0f}, 34.0f);
  // Hidden by alpha and not by deactivation, since WaitingText changes only the text and its alpha
  // and starts its pulse from this value.
  waiting.SetAlpha(0.0f);
  tracker.m_WaitingText = &waiting;
  BuildReadyButton(root, tracker);
  return tracker;
}

}  // namespace fight
