/*
 * Builds the versus intro as a tree of objects and hands its controls to the handlers that use
 * them. FillMatchVersus does the work on a given root: it makes both panels through one helper,
 * then the title and a three-step sequence. BuildMatchVersus and MatchVersusWidget differ in where
 * that root comes from, the first creating it at once and the second leaving it to a template. The
 * handlers hold handles into this tree, so a control added or dropped here has to match a field
 * there.
 */
#include "fight/hud/match_versus_layout.h"

#include <string>

#include "engine/anim/sequencer.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/hud/match_versus_handler.h"
#include "fight/hud/raid_widget_seats.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/hud/versus_panel_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using C = MatchVersusControls;
using Step = engine::SequencerStep;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr engine::Vec2 kPanelSize{760.0f, 620.0f};
// Used as minus and plus from the middle: each panel, 760 wide, reaches from 80 to 840 on its
// side, within the 960 of half the screen.
constexpr float kPanelX = 460.0f;
constexpr float kHeroSide = 200.0f;
constexpr float kIntroSeconds = 1.2f;
constexpr float kShownSeconds = 1.6f;
constexpr engine::Color kBackdrop{0.02f, 0.03f, 0.06f, 0.92f};
constexpr engine::Color kPlayerTint{0.43f, 0.68f, 1.0f, 0.35f};
constexpr engine::Color kEnemyTint{1.0f, 0.37f, 0.37f, 0.35f};
constexpr engine::Color kMintedColour{0.95f, 0.8f, 0.3f, 1.0f};

// Fills the three slot lists in one pass, so index i means the same hero slot in each of them.
VersusPanelHandler& Panel(engine::Object& root, const char* id, float x, engine::Color tint,
                          const VersusPanelServices& services) {
  engine::Object& object = ui::kit::Panel(root, id, {x, 0.0f}, kPanelSize);
  ui::kit::Image(object, "Background", {0.0f, 0.0f}, kPanelSize).SetColor(tint);
  VersusPanelHandler& panel = object.Add<VersusPanelHandler>(services);
  panel.m_PlayerAvatar = &ui::kit::Image(object, C::kAvatar, {0.0f, 200.0f}, {150.0f, 150.0f});
  panel.m_PlayerName = &ui::kit::TextLine(object, C::kName, {0.0f, 90.0f}, {700.0f, 60.0f}, 44.0f);
  panel.m_PlayerElo = &ui::kit::TextLine(object, C::kElo, {0.0f, 30.0f}, {700.0f, 50.0f}, 32.0f);
  for (int i = 0; i < kVersusHeroSlots; ++i) {
    const std::string n = std::to_string(i);
    // Slots 0, 1 and 2 land at x = -230, 0 and 230, which leaves 30 between images 200 wide.
    // Subtracting 1 centres three slots; another slot count needs another offset.
    const engine::Vec2 at{(static_cast<float>(i) - 1.0f) * (kHeroSide + 30.0f), -170.0f};
    panel.m_HeroLineupImages.emplace_back(&ui::kit::Image(object, C::kHero + n, at, {kHeroSide, kHeroSide * 1.3f}));
    // Built inactive. The badge and the number are its children, so switching this one object
    // shows or hides both.
    engine::Object& minted = ui::kit::Panel(object, C::kMinted + n, {at.x, at.y - 150.0f}, {90.0f, 36.0f}, false);
    ui::kit::Image(minted, "Badge", {0.0f, 0.0f}, {90.0f, 36.0f}).SetColor(kMintedColour);
    panel.m_MintedContainers.emplace_back(&minted);
    panel.m_CollectibleTexts.emplace_back(
        &ui::kit::TextLine(minted, C::kCollectible, {0.0f, 0.0f}, {90.0f, 36.0f}, 24.0f));
  }
  return panel;
}

}  // namespace

void FillMatchVersus(engine::Object& root, const VersusPanelServices& services) {
  ui::kit::SizeNode(root, kScreen);
  ui::kit::Image(root, "Backdrop", {0.0f, 0.0f}, kScreen).SetColor(kBackdrop);
  MatchVersusHandler& versus = root.Add<MatchVersusHandler>();
  VersusPanelHandler& player = Panel(root, C::kPlayerPanel, -kPanelX, kPlayerTint, services);
  VersusPanelHandler& enemy = Panel(root, C::kEnemyPanel, kPanelX, kEnemyTint, services);
  versus.m_PlayerPanel = &player;
  versus.m_EnemyPanel = &enemy;
  engine::Label& vs = ui::kit::Label(root, "Versus", "GAMEPLAY/TID_VERSUS", {0.0f, 0.0f}, {200.0f, 120.0f});
  vs.SetAlignment(engine::TextAlign::Center);
  vs.SetFontSize(90.0f);

  // The "VS" punches in, the panels hold, and the exit sound plays as the
  // intro ends.
  engine::Sequencer& intro = root.Add<engine::Sequencer>();
  // Steps run in the order they are pushed, so the callback comes after 1.2 + 1.6 = 2.8 seconds.
  Step punch;
  punch.kind = Step::Kind::PunchScale;
  punch.object = &vs.GetObject();
  punch.vector = {0.4f, 0.4f, 0.0f};
  punch.duration = kIntroSeconds;
  intro.steps.push_back(punch);
  Step hold;
  hold.kind = Step::Kind::Interval;
  hold.duration = kShownSeconds;
  intro.steps.push_back(hold);
  Step exit;
  exit.kind = Step::Kind::Callback;
  exit.component = &versus;
  // The receiver is looked up by this name, so renaming the handler's call means changing the
  // string as well.
  exit.call = "PlayExitSound";
  intro.steps.push_back(exit);
  ui::UIAnimationHandler& animation = root.Add<ui::UIAnimationHandler>();
  animation.m_PlayMode = ui::UIAnimationHandler::PlayMode::NOTHING;
  animation.m_AmimatorSequencerController = &intro;
  // The versus handler reaches the sequence through the animation handler, which holds it.
  versus.m_AnimationHandler = &animation;
}

MatchVersusHandler& BuildMatchVersus(engine::Object& parent, const VersusPanelServices& services) {
  engine::Object& root = ui::kit::Panel(parent, C::kRoot, {0.0f, 0.0f}, kScreen, false);
  FillMatchVersus(root, services);
  // Never null here: FillMatchVersus has just added the handler to this root.
  return *root.Get<MatchVersusHandler>();
}

RaidWidget MatchVersusWidget(const RaidWidgetSeats& seats) {
  VersusPanelServices services;
  services.m_Fight = seats.m_Fight;
  return {RaidWidgetTemplates::kMatchVersus,
          [services](engine::Object& root) { FillMatchVersus(root, services); },
          {{RaidLayer::Main, MatchVersusControls::kRoot, {0.0f, 0.0f}, false}}};
}

}  // namespace fight
