/*
 * Builds the node tree of one character's HUD under a given root and stores the created nodes in
 * the fields of the handlers added to it. The short BuildCharacterHud looks up the raid seats,
 * turns them into services and passes them to the full overload, which does the building. Creation
 * order matters: later siblings are drawn over earlier ones, and the ultimate ring must exist
 * before the feedback, which borrows its flash layer. Optional parts such as shield, ultimate row,
 * markers and status icons start hidden, and bars start with an empty fill.
 */
#include "fight/hud/character_hud_layout.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/hud_templates.h"
#include "fight/hud/raid_widget_seats.h"
#include "fight/hud/status_effect_handler.h"
#include "fight/hud/tab_item_handler.h"
#include "fight/hud/tab_item_layout.h"
#include "fight/hud/ultimate_feedback_handler.h"
#include "fight/hud/ultimate_progress_bar_handler.h"
#include "ui/kit/animation_kit.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using C = CharacterHudControls;

constexpr engine::Color kBackground{0.1f, 0.12f, 0.18f, 0.85f};
constexpr engine::Color kTrack{0.05f, 0.05f, 0.08f, 1.0f};
constexpr engine::Color kRedBar{0.85f, 0.1f, 0.1f, 1.0f};
// This colour and kGlow come from the shared palette, so a change there reaches this HUD; the
// other colours are local to it.
constexpr engine::Color kShieldBar = ui::kit::palette::kShieldBar;
constexpr engine::Color kUltimateBar{0.75f, 0.45f, 1.0f, 1.0f};
// Translucent, so a preview lets what lies under it show through. Callers lower the alpha further
// where it covers the whole panel.
constexpr engine::Color kPrediction{1.0f, 1.0f, 1.0f, 0.55f};
constexpr engine::Color kGlow = ui::kit::palette::kHighlight;
constexpr engine::Color kMarker{1.0f, 0.3f, 0.2f, 1.0f};
constexpr engine::Color kDeathSkull{0.85f, 0.85f, 0.8f, 1.0f};
constexpr float kBarHeight = 14.0f;
// Height of the shield and ultimate bars. The panel's extra sizes are derived from it too, so
// changing it also changes those.
constexpr float kThinBarHeight = 8.0f;
constexpr float kFeedbackSeconds = 1.0f;
constexpr float kRingSide = 40.0f;
constexpr float kRingTextSize = 12.0f;

// Makes a bar that is drawn by fill amount, not by width: its rect stays fixed and SetFillAmount
// decides how much of it shows. It starts at 0, so an active bar is still invisible until a fill
// is set.
engine::Image& Bar(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size, engine::Color colour) {
  engine::Image& bar = ui::kit::Image(parent, id, at, size);
  bar.SetType(engine::ImageType::Filled);
  bar.SetFillMethod(engine::FillMethod::Horizontal);
  bar.SetFillOrigin(0);
  bar.SetColor(colour);
  bar.SetFillAmount(0.0f);
  return bar;
}

// Wraps the image in a panel that starts hidden. The returned object is the wrapper, so activating
// it shows the whole marker, and position or scale can change without touching the image's own
// settings.
engine::Object& Marker(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size, const char* sprite,
                       engine::Color colour) {
  engine::Object& object = ui::kit::Panel(parent, id, at, size, false);
  engine::Image& image = ui::kit::Image(object, "Image", {0.0f, 0.0f}, size);
  image.SetSprite(engine::Sprite::Make(sprite, size.x, size.y));
  image.SetColor(colour);
  // A marker only shows a state: drawn over the panel, it leaves the pointer
  // to the item slot and the panel under it.
  image.SetRaycastTarget(false);
  return object;
}

// Built on a Marker, so the node starts hidden and ignores the pointer. The same object is passed
// for both node arguments of the punch animation, and the handler is returned for the caller to
// keep.
ui::UIAnimationHandler& Animation(engine::Object& parent, const char* id, engine::Vec2 size, const char* sprite) {
  engine::Object& object = Marker(parent, id, {0.0f, 0.0f}, size, sprite, kGlow);
  return ui::kit::PunchAnimation(object, object, {0.4f, 0.4f, 0.0f}, kFeedbackSeconds);
}

// A layer of the ultimate ring, filled clockwise from the top.
engine::Image& RingLayer(engine::Object& parent, const char* id, engine::Color colour) {
  engine::Image& layer = ui::kit::Image(parent, id, {0.0f, 0.0f}, {kRingSide, kRingSide});
  layer.SetType(engine::ImageType::Filled);
  layer.SetFillMethod(engine::FillMethod::Radial360);
  layer.SetFillOrigin(static_cast<int>(engine::FillOrigin::Top));
  layer.SetFillClockwise(true);
  layer.SetColor(colour);
  layer.SetFillAmount(0.0f);
  return layer;
}

// The ultimate's radial ring: its track, the planned charges under the
// charges, the flash layer over them, a mark every segment and the charge's
// share in its middle; the mark's template waits in a hidden holder, its
// copies stand on the ring.
UltimateProgressBarHandler& BuildUltimateRing(engine::Object& parent, engine::Vec2 at) {
  engine::Object& object = ui::kit::Panel(parent, C::kUltimateRing, at, {kRingSide, kRingSide});
  UltimateProgressBarHandler& ring = object.Add<UltimateProgressBarHandler>();
  ui::kit::Image(object, "Track", {0.0f, 0.0f}, {kRingSide, kRingSide}).SetColor(kTrack);
  engine::Image& prediction = RingLayer(object, "Prediction", kPrediction);
  // Only this layer is switched off as an object; the charge and flash layers stay active and are
  // invisible through their fill or alpha.
  prediction.GetObject().SetActive(false);
  ring.m_PredictionProgressBar = &prediction;
  ring.m_ProgressBar = &RingLayer(object, "Charge", kUltimateBar);
  // Invisible twice over at first: alpha 0 and fill 0. Both have to be raised before a flash can
  // be seen.
  ring.m_FlashProgressBar = &RingLayer(object, "Flash", engine::Color::White().WithAlpha(0.0f));
  ring.m_ContainerSeparators = &ui::kit::Panel(object, "Separators", {0.0f, 0.0f}, {kRingSide, kRingSide});
  engine::Object& templates = ui::kit::Panel(object, "Templates", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
  engine::Image& mark = ui::kit::Image(templates, "Separator", {0.0f, 0.0f}, {2.0f, 6.0f});
  mark.SetColor(engine::Color::White());
  ring.m_Separator = &mark.GetObject();
  // With a side of 40 this is 20 - 3 = 17. The 3 is half the mark's height of 6, so a mark centred
  // at this radius and pointing outward reaches from 14 to 20, ending at the ring's edge.
  ring.m_Radius = kRingSide * 0.5f - 3.0f;
  engine::Label& progress = ui::kit::TextLine(object, C::kUltimateProgress, {0.0f, 0.0f}, {kRingSide, kRingSide},
                                              kRingTextSize, engine::TextAlign::Center);
  progress.SetStyles(engine::FontStyles::Bold);
  progress.SetOutline(engine::Color::Black(), 0.2f);
  progress.SetRaycastTarget(false);
  // Matches the empty fill of the layers until the first real value arrives.
  progress.SetText("0%");
  ring.m_TextUltimateProgress = &progress;
  return ring;
}

// 0 at both ends, 1 halfway.
engine::Curve FlashCurve() {
  // The last two numbers of each key are its slopes: rising at 2, flat at the peak, falling at 2.
  // The flat middle key rounds the top, and the mirrored slopes make the rise and the fall alike.
  return engine::Curve({{0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -2.0f, -2.0f}});
}

}  // namespace

// Adds the feedback node under parent and ties it to a bar that already exists elsewhere. The bar
// is borrowed, not created, and its colour is overwritten here, so it should be a layer kept for
// flashing. In this HUD it is the ring's flash layer.
UltimateFeedbackHandler& BuildUltimateFeedback(engine::Object& parent, engine::Image& bar) {
  engine::Object& object = ui::kit::Panel(parent, "UltimateFeedback", {0.0f, 0.0f}, {1.0f, 1.0f});
  UltimateFeedbackHandler& feedback = object.Add<UltimateFeedbackHandler>();
  // Hidden as a whole, and each animation inside starts hidden as well, so both the holder and the
  // animation's own node must be active for anything to show.
  engine::Object& vfx = ui::kit::Panel(object, "VFX", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
  feedback.m_ContainerVFX = &vfx;
  feedback.m_AnimationGood = &Animation(vfx, "Good", {90.0f, 40.0f}, "ultimate_nice");
  feedback.m_AnimationExcellent = &Animation(vfx, "Excellent", {110.0f, 48.0f}, "ultimate_great");
  feedback.m_AnimationReady = &Animation(vfx, "Ready", {110.0f, 48.0f}, "ultimate_ready");
  engine::Image& flash = ui::kit::Image(object, "Flash", {0.0f, 0.0f}, {140.0f, 60.0f});
  // Stays active but fully transparent. It sits beside the VFX holder, not in it, so hiding that
  // holder does not hide the flash.
  flash.SetColor(kGlow.WithAlpha(0.0f));
  feedback.m_ImageFlash = &flash;
  bar.SetColor(engine::Color::White().WithAlpha(0.0f));
  feedback.m_ImageFlashBar = &bar;
  feedback.m_AnimationCurveFlash = FlashCurve();
  return feedback;
}

// Copies the shared seats into the set of services a HUD takes. The popups go one level deeper,
// into m_Item, because the item slot is what receives them.
CharacterHUDServices CharacterHudServicesOf(const RaidWidgetSeats& seats) {
  CharacterHUDServices services;
  services.m_Controller = seats.m_Controller;
  services.m_Playback = seats.m_Playback;
  services.m_Settings = seats.m_Settings;
  services.m_HudScreen = seats.m_HudScreen;
  services.m_Prediction = seats.m_Prediction;
  services.m_TutorialRules = seats.m_TutorialRules;
  services.m_Item.m_Popups = seats.m_Popups;
  return services;
}

// Convenience overload for callers that hold no services: it finds the seats through the root's
// engine. Both overloads build the same tree.
CharacterHUDHandler& BuildCharacterHud(engine::Object& root, engine::Vec2 size, engine::Color side) {
  return BuildCharacterHud(root, size, side, CharacterHudServicesOf(FindRaidWidgetSeats(root.GetEngine())));
}

// Positions are offsets from the centre of the root. With size.x = 200, barWidth is 180 and left
// is -100, so bars keep a margin of 10 on each side. A width of 20 or less would leave the bars no
// room.
CharacterHUDHandler& BuildCharacterHud(engine::Object& root, engine::Vec2 size, engine::Color side,
                                       const CharacterHUDServices& services) {
  // The handler is added first and its fields are filled afterwards, so its constructor can use
  // the services but not yet any of the nodes.
  CharacterHUDHandler& hud = root.Add<CharacterHUDHandler>(services);
  const float barWidth = size.x - 20.0f;
  const float left = -size.x * 0.5f;
  engine::Object& panel = ui::kit::Panel(root, "Panel", {0.0f, 0.0f}, size);
  hud.m_Panel = panel.Get<engine::RectNode>();
  // The plain height and the two additions are kept apart: 8 + 4 = 12 for the shield and 8 + 8 =
  // 16 for the ultimate.
  hud.m_PanelSizeBase = size.y;
  hud.m_PanelSizeExtraShield = kThinBarHeight + 4.0f;
  hud.m_PanelSizeExtraUlti = kThinBarHeight + 8.0f;
  ui::kit::Image(panel, "Background", {0.0f, 0.0f}, size).SetColor(kBackground);
  // 6 wide and centred 3 inside the left border, so the strip lies flush with the panel's edge.
  ui::kit::Image(panel, "Edge", {left + 3.0f, 0.0f}, {6.0f, size.y}).SetColor(side);

  // From here on the content hangs from root, not from the panel. It is drawn over the background,
  // and resizing the panel node does not resize these nodes.
  hud.m_Name =
      &ui::kit::TextLine(root, C::kName, {0.0f, size.y * 0.25f}, {barWidth, 30.0f}, 22.0f, engine::TextAlign::Left);
  engine::Object& itemRow = ui::kit::Panel(root, "ItemPVP", {size.x * 0.5f - 20.0f, size.y * 0.25f}, {30.0f, 30.0f});
  hud.m_ItemSlot = &BuildTabItemSlot(itemRow, "Slot", {0.0f, 0.0f}, 30.0f, 3.0f, services.m_Item);
  hud.m_ContainerItemPVP = &itemRow;

  // Health: the red bar behind, the health in front, the previews between.
  const engine::Vec2 healthAt{0.0f, -4.0f};
  const engine::Vec2 healthSize{barWidth, kBarHeight};
  ui::kit::Image(root, "HealthTrack", healthAt, healthSize).SetColor(kTrack);
  // The health bars all share one position and size, so equal fill amounts end at the same point
  // and a difference between two bars shows as a strip.
  hud.m_HealthBarRed = &Bar(root, C::kHealthBarRed, healthAt, healthSize, kRedBar);
  engine::Image& predictedLoss = Bar(root, "PredictionHealthBarRed", healthAt, healthSize, kRedBar.WithAlpha(0.6f));
  engine::Image& predictedHeal = Bar(root, "PredictionHealthBar", healthAt, healthSize, kPrediction);
  predictedLoss.GetObject().SetActive(false);
  predictedHeal.GetObject().SetActive(false);
  hud.m_PredictionHealthBarRed = &predictedLoss;
  hud.m_PredictionHealthBar = &predictedHeal;
  hud.m_PredictionHealthBarImage = &predictedHeal;
  // White tint leaves the sprite's own colours unchanged. Being created after the previews, this
  // bar covers them wherever it is filled.
  engine::Image& health = Bar(root, C::kHealthBar, healthAt, healthSize, engine::Color::White());
  hud.m_HealthBar = &health;
  // Two fields refer to one image, as with the heal preview above; a change through either is seen
  // through both.
  hud.m_HealthBarImage = &health;
  // The three sprites have the bar's exact size, so swapping one for another on the same image
  // needs no new layout.
  hud.m_HealthBarGreenSprite = engine::Sprite::Make("hud_health_green", barWidth, kBarHeight);
  hud.m_HealthBarYellowSprite = engine::Sprite::Make("hud_health_yellow", barWidth, kBarHeight);
  hud.m_HealthBarRedSprite = engine::Sprite::Make("hud_health_red", barWidth, kBarHeight);
  hud.m_HealthValue =
      &ui::kit::TextLine(root, C::kHealthValue, healthAt, {barWidth, 20.0f}, 16.0f, engine::TextAlign::Center);
  hud.m_HealthBarImmune = &Marker(root, "Immune", healthAt, healthSize, "hud_immune", kGlow.WithAlpha(0.7f));

  // Shield, under the health.
  const engine::Vec2 shieldAt{0.0f, -4.0f - kBarHeight};
  // The centre lies at -18. The health bar ends at -4 - 7 = -11 and this one begins at -18 + 4 =
  // -14, which leaves a gap of 3.
  engine::Object& shield = ui::kit::Panel(root, C::kShield, shieldAt, {barWidth, kThinBarHeight}, false);
  hud.m_ContainerHealthBarShield = &shield;
  hud.m_HealthBarShield = &Bar(shield, "HealthBarShield", {0.0f, 0.0f}, {barWidth, kThinBarHeight}, kShieldBar);
  engine::Image& predictedShield =
      Bar(shield, "PredictionHealthBarShield", {0.0f, 0.0f}, {barWidth, kThinBarHeight}, kPrediction);
  predictedShield.GetObject().SetActive(false);
  hud.m_PredictionHealthBarShield = &predictedShield;

  // The ultimate row with its segment marks, glow and feedback.
  const engine::Vec2 ultimateAt{0.0f, -size.y * 0.5f + 2.0f};
  // Centred 2 above the panel's lower border with a height of 8, so the row reaches from 2 below
  // that border to 6 above it. Everything built under it stays unseen until this container is
  // activated.
  engine::Object& ultimate = ui::kit::Panel(root, C::kUltimate, ultimateAt, {barWidth, kThinBarHeight}, false);
  hud.m_ContainerUltimate = &ultimate;
  ui::kit::Image(ultimate, "Track", {0.0f, 0.0f}, {barWidth, kThinBarHeight}).SetColor(kTrack);
  // Created before the charge, so only the part that reaches past the current charge is visible.
  hud.m_UltimatePredictionSlider =
      &Bar(ultimate, "UltimatePrediction", {0.0f, 0.0f}, {barWidth, kThinBarHeight}, kPrediction);
  engine::Image& charge = Bar(ultimate, "UltimateBar", {0.0f, 0.0f}, {barWidth, kThinBarHeight}, kUltimateBar);
  hud.m_UltimateSlider = &charge;
  // The ring at the row's left end; its flash layer is the feedback's.
  UltimateProgressBarHandler& ring = BuildUltimateRing(ultimate, {-barWidth * 0.5f - kRingSide * 0.5f - 6.0f, 0.0f});
  hud.m_UltimateProgressBar = &ring;
  // Dereferenced directly, so BuildUltimateRing must already have set this layer.
  engine::Image& flashBar = *ring.m_FlashProgressBar.Get();
  engine::Object& segments = ui::kit::Panel(ultimate, "Segments", {0.0f, 0.0f}, {barWidth, kThinBarHeight});
  hud.m_ContainerSegments = &segments;
  for (int i = 0; i < kHudUltimateSegments; ++i) {
    // Dividing by the count plus one keeps marks off both ends. For instance, 3 marks on a width
    // of 180 would stand at -45, 0 and 45, cutting the bar into 4 equal parts.
    const float x = -barWidth * 0.5f + barWidth * static_cast<float>(i + 1) / (kHudUltimateSegments + 1);
    engine::Object& mark = ui::kit::Panel(segments, "Segment" + std::to_string(i), {x, 0.0f}, {3.0f, kThinBarHeight});
    ui::kit::Image(mark, "Image", {0.0f, 0.0f}, {3.0f, kThinBarHeight}).SetColor(engine::Color::White());
    hud.m_UltimateSegments.emplace_back(&mark);
  }
  // 8 larger than the row in both directions, so the glow stands out by 4 on every side.
  engine::Image& glow = ui::kit::Image(ultimate, "ReadyGlow", {0.0f, 0.0f}, {barWidth + 8.0f, kThinBarHeight + 8.0f});
  glow.SetColor(kGlow.WithAlpha(0.8f));
  glow.GetObject().SetActive(false);
  hud.m_ImageUltimateReadyGlow = &glow;
  hud.m_ContainerUltimateReadyPrediction = &Marker(ultimate, "ReadyPrediction", {barWidth * 0.5f + 10.0f, 0.0f},
                                                   {14.0f, 14.0f}, "hud_ready_prediction", kGlow);
  hud.m_UltimateFeedbackHandler = &BuildUltimateFeedback(ultimate, flashBar);
  // This glow and the message below hang from root, so they can show even while the ultimate row
  // is hidden.
  hud.m_ContainerUltiReady_Glow = &Marker(root, "UltiReadyGlow", {0.0f, 0.0f}, {size.x + 12.0f, size.y + 12.0f},
                                          "hud_ulti_glow", kGlow.WithAlpha(0.35f));
  hud.m_ContainerUltiReady_Message =
      &Marker(root, "UltiReadyMessage", {0.0f, size.y * 0.5f + 18.0f}, {120.0f, 26.0f}, "hud_ulti_ready", kGlow);

  // Status icons, in a grid under the panel.
  engine::Object& statuses =
      ui::kit::Panel(root, C::kStatuses, {left + kStatusIconSide, -size.y * 0.5f - kStatusIconSide * 0.5f - 10.0f},
                     {kStatusIconSide * 2.0f + 4.0f, kStatusIconSide * 2.0f + 4.0f}, false);
  // The container is two icons plus one gap of 4 wide, which is just what two columns need. The
  // grid places the icons, so they are created at zero offset.
  engine::GridLayout& grid = statuses.Add<engine::GridLayout>();
  grid.SetCellSize({kStatusIconSide, kStatusIconSide});
  grid.SetSpacing({4.0f, 4.0f});
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
  grid.SetConstraintCount(2);
  hud.m_StatusEffectsContainerTransform = &statuses;
  hud.m_StatusLayout = &grid;
  for (int i = 0; i < kHudStatusSlots; ++i) {
    StatusEffectHandler& icon = BuildStatusIcon(statuses, "Status" + std::to_string(i), {0.0f, 0.0f});
    // Every slot is built up front and hidden, so showing a status needs no new node. The list
    // keeps the order of creation.
    icon.GetObject().SetActive(false);
    hud.m_DisplayedStatusEffects.emplace_back(&icon);
  }
  hud.m_ExtraStatusSprite = engine::Sprite::Make("status_extra", kStatusIconSide, kStatusIconSide);

  // The legendary perk's slot, filled from the perk slot template.
  hud.m_LegendaryPerk =
      &ui::kit::Panel(root, "LegendaryPerk", {size.x * 0.5f - 20.0f, -size.y * 0.5f - 24.0f}, {40.0f, 40.0f}, false);

  // Markers and overlays.
  hud.m_ImageVulnerable =
      &Marker(root, "Vulnerable", {size.x * 0.5f + 16.0f, 0.0f}, {26.0f, 26.0f}, "hud_vulnerable", kMarker);
  // Covers the whole panel, hence the low alpha; as a Marker it does not block the pointer.
  hud.m_PredictionVisuals =
      &Marker(root, "PredictionVisuals", {0.0f, 0.0f}, size, "hud_prediction", kPrediction.WithAlpha(0.15f));
  hud.m_PredictionSkull = &Marker(root, "PredictionSkull", {-size.x * 0.5f - 20.0f, 0.0f}, {32.0f, 32.0f},
                                  "hud_prediction_skull", engine::Color::White());
  engine::Object& skull =
      Marker(root, "DeathSkull", {size.x * 0.5f, 0.0f}, {40.0f, 40.0f}, "hud_death_skull", kDeathSkull);
  // The skull is a Marker, so it starts hidden; the field holds its animation handler, not the
  // node itself.
  hud.m_DeathSkull = &ui::kit::PunchAnimation(skull, skull, {0.5f, 0.5f, 0.0f}, 0.4f);

  // Floating texts rise from the character; the container spans the screen.
  engine::Object& texts = ui::kit::Panel(root, C::kFloatingTexts, {0.0f, size.y * 0.5f + 40.0f}, {1.0f, 1.0f});
  hud.m_FloatingCombatTextsContainer = &texts;
  // Fetched once while building, through the engine the root belongs to.
  hud.m_FloatingCombatPrefab = root.GetEngine().GetTemplates().Get(HudTemplates::kFloatingText);
  return hud;
}

}  // namespace fight
