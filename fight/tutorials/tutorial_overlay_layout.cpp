#include "fight/tutorials/tutorial_overlay_layout.h"

#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/hud/button_ready_handler.h"
#include "fight/hud/card_played_handler.h"
#include "fight/hud/mana_bar_handler.h"
#include "fight/hud/priority_token_handler.h"
#include "fight/hud/score_viewer_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "fight/tutorials/tutorial_hand_layout.h"
#include "fight/tutorials/tutorial_highlight_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/tooltips/invalid_action_banner_layout.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace fight {

namespace {

namespace kit = ui::kit;
using HighlightType = GameplayTutorialManager::HighlightType;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.65f};
constexpr engine::Color kPanelColor{0.08f, 0.1f, 0.16f, 0.95f};
constexpr engine::Color kFrameColor{1.0f, 0.82f, 0.3f, 0.55f};
constexpr engine::Vec2 kWelcomeSize{900.0f, 360.0f};
constexpr engine::Vec2 kHandSize{90.0f, 110.0f};
// How far a highlight frame reaches past its element on each side.
constexpr float kFrameMargin = 12.0f;

// Where each message position shows its banner, from the screen's centre
// (left, centre, right, beside the mana, small centre, top right corner);
// a banner is 1200 wide, so each stays wholly on the screen.
constexpr std::array<engine::Vec2, 6> kMessagePlaces{{
    {-340.0f, 180.0f},
    {0.0f, 180.0f},
    {340.0f, 180.0f},
    {0.0f, -260.0f},
    {0.0f, -60.0f},
    {340.0f, 420.0f},
}};
constexpr std::size_t kCenterMessage = 1;

// Makes `element` one the tutorial can highlight: a frame around it that
// shows while highlighted and, unless it must stay in its place in the
// screen's order, a canvas of its own that the highlight lifts above the
// dimming. An element the screen lacks is left out.
void Highlightable(GameplayTutorialManager& tutorial, const TutorialHighlightServices& services, HighlightType kind,
                   engine::Object* element, bool lifted) {
  if (element == nullptr) return;
  const engine::RectNode* rect = element->Get<engine::RectNode>();
  const engine::Vec2 size = rect != nullptr ? rect->SizeDelta() : engine::Vec2{0.0f, 0.0f};
  engine::Image& frame =
      kit::Image(*element, "TutorialFrame", {0.0f, 0.0f}, {size.x + 2.0f * kFrameMargin, size.y + 2.0f * kFrameMargin});
  frame.SetColor(kFrameColor);
  frame.SetRaycastTarget(false);
  frame.GetObject().SetActive(false);
  TutorialHighlightHandler& highlight = element->Add<TutorialHighlightHandler>(services);
  highlight.m_Highlights.emplace_back(&frame.GetObject());
  if (lifted) {
    engine::Canvas* own = element->Get<engine::Canvas>();
    highlight.m_Canvas = own != nullptr ? own : &element->Add<engine::Canvas>();
  }
  tutorial.m_HighlightReferences[kind] = &highlight;
}

engine::Object* ObjectOf(const engine::Component* found) { return found != nullptr ? &found->GetObject() : nullptr; }

template <typename Handler>
engine::Object* ObjectOf(const engine::Ref<Handler>& handler) {
  return ObjectOf(handler.Get());
}

void BuildHighlights(fight::RaidUIManager& screen, GameplayTutorialManager& tutorial) {
  TutorialHighlightServices highlights;
  highlights.m_Screen = &screen;
  Highlightable(tutorial, highlights, HighlightType::READY, ObjectOf(screen.m_ButtonReadyHandler), true);
  Highlightable(tutorial, highlights, HighlightType::MANA, ObjectOf(screen.ManaBar()), true);
  Highlightable(tutorial, highlights, HighlightType::PRIORITY_COIN, ObjectOf(screen.PriorityToken()), true);
  Highlightable(tutorial, highlights, HighlightType::KILL_COUNT, ObjectOf(screen.ScoreViewer()), true);
  Highlightable(tutorial, highlights, HighlightType::PREDICTION, screen.m_PredictionButton.Get(), true);
  // The timeline keeps its place in the screen's order when highlighted.
  engine::RectNode* timeline = screen.m_ContainerUIChosenCards.Get();
  Highlightable(tutorial, highlights, HighlightType::TIMELINE, timeline != nullptr ? &timeline->GetObject() : nullptr,
                false);
  if (!screen.m_LastCardPlayed.empty())
    Highlightable(tutorial, highlights, HighlightType::CARD_PLAYED, ObjectOf(screen.m_LastCardPlayed.front()), true);
  // The centre banner is already above the dimming.
  if (screen.m_TutorialMessages.size() > kCenterMessage)
    Highlightable(tutorial, highlights, HighlightType::CENTER_MESSAGE,
                  ObjectOf(screen.m_TutorialMessages[kCenterMessage]), false);
}

}  // namespace

void BuildTutorialOverlay(engine::Object& canvas, fight::RaidUIManager& screen, GameplayTutorialManager& tutorial,
                          const TutorialHandServices& hand) {
  // The dimming's canvas lifts it above the screen only while it shows. It
  // takes no presses: the fight itself refuses what a step does not allow.
  engine::Object& dimming = kit::Panel(canvas, "TutorialDimming", {0.0f, 0.0f}, kScreen, false);
  tutorial.m_HighlightBackgroundCanvas = &dimming.Add<engine::Canvas>();
  engine::Image& background = kit::Image(dimming, "Background", {0.0f, 0.0f}, kScreen);
  background.SetColor(kDimColor);
  background.SetRaycastTarget(false);
  background.GetObject().SetActive(false);
  tutorial.m_HighlightBackground = &background.GetObject();

  engine::Object& welcome = kit::Panel(canvas, "TutorialWelcome", {0.0f, 0.0f}, kWelcomeSize, false);
  kit::Image(welcome, "Background", {0.0f, 0.0f}, kWelcomeSize).SetColor(kPanelColor);
  tutorial.m_TextRanWelcome =
      &kit::Label(welcome, "Text", "", {0.0f, 0.0f}, {kWelcomeSize.x - 80.0f, kWelcomeSize.y - 80.0f});
  tutorial.m_ContainerRanWelcome = &welcome;

  // The messages, the tap-to-continue line and the hand stay above the
  // dimming and above a lifted element.
  engine::Object& messages = kit::Panel(canvas, "TutorialMessages", {0.0f, 0.0f}, kScreen);
  engine::Canvas& top = messages.Add<engine::Canvas>();
  top.SetOverrideSorting(true);
  top.SetSortingOrder(TutorialHighlightHandler::kDefaultHighlightValue + 1);
  screen.m_TutorialMessages.clear();
  for (const engine::Vec2 at : kMessagePlaces) {
    ui::InvalidActionMessageHandler& banner = ui::BuildInvalidActionBanner(messages, at);
    banner.GetObject().SetActive(false);
    screen.m_TutorialMessages.emplace_back(&banner);
  }
  engine::Label& tapToContinue =
      kit::Label(messages, "TapToContinue", "TUTORIALS/TID_CLICK_ANYWHERE", {0.0f, -420.0f}, {800.0f, 60.0f});
  tapToContinue.GetObject().SetActive(false);
  tutorial.m_ClickToContinue = &tapToContinue.GetObject();

  engine::Object& handContainer = kit::Panel(messages, "TutorialHandContainer", {0.0f, 0.0f}, kScreen, false);
  screen.m_ContainerHandTutorial = &handContainer;
  screen.m_TutorialHandHandler = &BuildTutorialHand(handContainer, kHandSize, true, hand);

  BuildHighlights(screen, tutorial);
}

}  // namespace fight
