/*
 * Builds the marketplace banner as one hidden strip and binds its controls to the
 * PopupMarketplaceNotifications component on the same object. The skill and hero pictures share
 * one place, and the component shows one of them for each message. Opening and closing are two
 * separate fades of the background, which the component's show task plays.
 */
#include "menus/wallet/marketplace_banner_layout.h"

#include "engine/anim/sequencer.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/wallet/popup_marketplace_notifications.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = MarketplaceBannerControls;

constexpr engine::Vec2 kStrip{1100.0f, 160.0f};
constexpr engine::Vec2 kPicture{120.0f, 120.0f};
constexpr engine::Color kBackground{0.1f, 0.08f, 0.16f, 0.95f};

// An animation played on request: the strip's background fades to
// `alpha` in `seconds` (in when a message opens, out when it closes).
ui::UIAnimationHandler& Fade(engine::Object& root, engine::Image& background, float alpha, float seconds) {
  // Each call adds a sequencer and a handler of its own, so the root ends up with two of each. The
  // handler is tied to its sequencer by pointer, and the returned reference is what tells the
  // opening pair from the closing one.
  engine::Sequencer& sequencer = root.Add<engine::Sequencer>();
  engine::SequencerStep step;
  step.kind = engine::SequencerStep::Kind::Fade;
  step.component = &background;
  step.value = alpha;
  step.duration = seconds;
  sequencer.steps.push_back(step);
  ui::UIAnimationHandler& handler = root.Add<ui::UIAnimationHandler>();
  handler.m_PlayMode = ui::UIAnimationHandler::PlayMode::NOTHING;
  handler.m_AlwaysGenerateSequence = true;
  handler.m_AmimatorSequencerController = &sequencer;
  return handler;
}

}  // namespace

void BuildMarketplaceBannerLayout(engine::Object& root, const PopupMarketplaceNotificationsServices& services) {
  auto& h = root.Add<PopupMarketplaceNotifications>(services);
  h.m_PopupType = ui::PopupKind::MARKET_NOTIFICATION;
  // The banner starts hidden; ShowNotification activates it when a show begins.
  root.SetActive(false);
  auto& rect = root.Add<engine::RectNode>();
  rect.SetSizeDelta(kStrip);
  // Below the menus' header and tabs.
  rect.SetAnchoredPosition({0.0f, 260.0f});
  engine::Image& background = root.Add<engine::Image>();
  background.SetColor(kBackground);

  engine::Object& spell = kit::Panel(root, C::kSpellContainer, {-440.0f, 0.0f}, kPicture);
  // Frame and picture have the same position, so the frame's 132 units against the picture's 120
  // leave a border of 6 on each side.
  h.m_SpellFrame = kit::Image(spell, C::kSpellFrame, {0.0f, 0.0f}, {132.0f, 132.0f});
  h.m_SpellImage = kit::Image(spell, C::kSpellImage, {0.0f, 0.0f}, kPicture);
  h.m_SpellImageContainer = spell;
  engine::Object& hero = kit::Panel(root, C::kHeroContainer, {-440.0f, 0.0f}, kPicture, false);
  h.m_HeroImage = kit::Image(hero, C::kHeroImage, {0.0f, 0.0f}, kPicture);
  h.m_HeroImageContainer = hero;
  h.m_Text = kit::TextLine(root, C::kText, {80.0f, 0.0f}, {860.0f, 120.0f}, 34.0f, engine::TextAlign::Left);

  // Opening ends at the background's own alpha of 0.95, not at full opacity. Closing lasts
  // kClosingSeconds, the same 1.1 s the show task waits before it goes on, so a change to that
  // constant keeps fade and wait in step.
  h.m_OpenAnimation = Fade(root, background, kBackground.a, 0.3f);
  h.m_CloseAnimation = Fade(root, background, 0.0f, PopupMarketplaceNotifications::kClosingSeconds);
}

}  // namespace menus
