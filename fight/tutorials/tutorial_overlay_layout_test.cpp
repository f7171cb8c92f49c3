/*
 * Builds a training match's fight screen with the tutorial overlay on it and checks what is
 * hidden, dimmed, lifted and drawn. The fixture makes the raid screen first, then the tutorial
 * manager, then the overlay that binds its parts to both, and steps once before a test body runs.
 * Tests drive the tutorial through its highlight calls and read the result from the bound handles
 * or from the recorded draw list. The sorting orders carry the meaning: 11 for the dimming, 14 for
 * a lifted element, and more than 14 for the message banner.
 */
#include "fight/tutorials/tutorial_overlay_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "fight/hud/button_ready_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/testing/raid_screen.h"
#include "fight/testing/screen_fixture.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "fight/tutorials/tutorial_hand_layout.h"
#include "fight/tutorials/tutorial_highlight_handler.h"
#include "ui/kit/controls.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace fight {

namespace {

using engine::testing::The;
using Highlight = GameplayTutorialManager::HighlightType;

// The fight screen of a tutorial match with the tutorial's overlay built
// on it, as the gameplay scene builds it.
struct TutorialOverlay : fight_testing::ScreenFixture, ::testing::Test {
  TutorialOverlay() {
    Raid::SimConfig config;
    config.m_SimulationType = Raid::SimulationType::TRAINING;
    config.m_RaidDefId = "raid_0008";
    built = fight_testing::BuildRaidScreen(e, config);
    fight::RaidUIManager& screen = The(built.screen, "the fight screen");
    tutorial = &built.game->GetObject().Add<GameplayTutorialManager>(
        fight::FindGameplayTutorialServices(built.game->GetObject().GetEngine()));
    built.game->m_TutorialManager = tutorial;
    // Needs the finished screen and the tutorial manager: the overlay goes under the screen's
    // canvas and hands its parts to both.
    fight::BuildTutorialOverlay(The(screen.m_Canvas).GetObject(), screen, *tutorial, FightHandServices(*built.game));
    h.Step();
  }

  // Null both when the kind has no entry and when its entry's handle is empty, so one null check
  // covers the two.
  TutorialHighlightHandler* Element(Highlight kind) {
    const auto found = tutorial->m_HighlightReferences.find(kind);
    return found != tutorial->m_HighlightReferences.end() ? found->second.Get() : nullptr;
  }
  // Dimming counts only when three things hold at once: the canvas is active up to its root, it
  // overrides its parent's sorting, and its order is 11.
  bool Dimmed() const {
    const engine::Canvas& dimming = The(tutorial->m_HighlightBackgroundCanvas);
    return dimming.GetObject().ActiveInTree() && dimming.OverrideSorting() && dimming.SortingOrder() == 11;
  }
  // The sorting order the element's graphics are drawn at.
  static int DrawnAt(const engine::DrawList& list, const engine::Object& element) {
    // Climbs from each drawn item's object towards the root, so a graphic on a child of `element`
    // counts as the element's own. The first match in list order decides the answer.
    for (const engine::DrawItem& item : list.items) {
      for (const engine::Object* at = item.object.Get(); at != nullptr; at = at->Parent())
        if (at == &element) return item.sortingOrder;
    }
    // Nothing under the element was drawn; a test can expect -1 to prove that something is off the
    // screen.
    return -1;
  }

  fight_testing::RaidScreen built;
  // Points at the component added to the game's object in the constructor; the fixture does not
  // own it.
  GameplayTutorialManager* tutorial = nullptr;
};

TEST_F(TutorialOverlay, EveryPartStartsHiddenAndTheScreenHoldsItsPointers) {
  fight::RaidUIManager& screen = *built.screen;
  // An ASSERT, because the loop below would pass without checking anything if the list were empty.
  ASSERT_EQ(screen.m_TutorialMessages.size(), 6u);
  for (const auto& banner : screen.m_TutorialMessages) {
    EXPECT_FALSE(The(banner).GetObject().ActiveInTree());
    // Wholly on the screen wherever its position puts it.
    const engine::Rect at = The(banner).GetObject().Get<engine::RectNode>()->ScreenRect();
    EXPECT_GE(at.x, 0.0f);
    EXPECT_GE(at.y, 0.0f);
    EXPECT_LE(at.x + at.width, 1920.0f);
    EXPECT_LE(at.y + at.height, 1080.0f);
  }
  EXPECT_FALSE(The(screen.m_ContainerHandTutorial).ActiveInTree());
  // The handler is bound even though the hand's container is hidden.
  EXPECT_NE(screen.m_TutorialHandHandler.Get(), nullptr);
  EXPECT_FALSE(The(tutorial->m_ContainerRanWelcome).ActiveInTree());
  EXPECT_FALSE(The(tutorial->m_ClickToContinue).ActiveInTree());
  EXPECT_FALSE(Dimmed());
  // The fight's first tutorial plays a card that interrupts the fight and
  // points the clicking hand at the card just played.
  EXPECT_NE(Element(Highlight::CARD_PLAYED), nullptr);
}

TEST_F(TutorialOverlay, AHighlightDimsTheScreenAndLiftsItsElementByKind) {
  // Most kinds dim the screen and lift their element. The timeline gets only its frame, and the
  // centre message dims without lifting and is the one kind that shows the tap-to-continue line.
  const struct {
    Highlight kind;
    bool dimmed;
    bool lifted;
    bool tapToContinue;
  } cases[] = {
      {Highlight::READY, true, true, false},       {Highlight::MANA, true, true, false},
      {Highlight::KILL_COUNT, true, true, false},  {Highlight::PREDICTION, true, true, false},
      {Highlight::CARD_PLAYED, true, true, false}, {Highlight::PRIORITY_COIN, true, true, false},
      {Highlight::TIMELINE, false, false, false},  {Highlight::CENTER_MESSAGE, true, false, true},
  };
  for (const auto& c : cases) {
    TutorialHighlightHandler& element = The(Element(c.kind), "the highlighted element");
    tutorial->HighlightFightElement(c.kind);
    EXPECT_TRUE(element.m_IsHighlighted) << static_cast<int>(c.kind);
    // Reads the frame's own switch, not its state in the tree, so the check holds even for an
    // element whose parents are hidden at this point of the fight.
    EXPECT_TRUE(The(element.m_Highlights.front()).ActiveSelf()) << static_cast<int>(c.kind);
    EXPECT_EQ(Dimmed(), c.dimmed) << static_cast<int>(c.kind);
    const engine::Canvas* own = element.m_Canvas.Get();
    // A kind that is not lifted may have no canvas or one that does not override sorting; both
    // make the left side false, as for TIMELINE.
    EXPECT_EQ(own != nullptr && own->OverrideSorting() && own->SortingOrder() == 14, c.lifted)
        << static_cast<int>(c.kind);
    EXPECT_EQ(The(tutorial->m_ClickToContinue).ActiveInTree(), c.tapToContinue) << static_cast<int>(c.kind);
    // Clears the highlight before the next row, so a row cannot pass on dimming left over from the
    // one before.
    tutorial->UnhighlightAllFightElements();
    EXPECT_FALSE(Dimmed()) << static_cast<int>(c.kind);
    EXPECT_FALSE(The(element.m_Highlights.front()).ActiveSelf()) << static_cast<int>(c.kind);
    EXPECT_TRUE(own == nullptr || !own->OverrideSorting()) << static_cast<int>(c.kind);
  }
}

TEST_F(TutorialOverlay, TheDrawnScreenShowsTheDimmingAt11AndTheLiftedReadyButtonAbove) {
  fight::RaidUIManager& screen = *built.screen;
  engine::Object& ready = The(screen.m_ButtonReadyHandler).GetObject();
  // The button is shown by hand because a hidden one would leave no item in the draw list and
  // DrawnAt would give -1, not 14.
  ui::kit::SetShown(screen.m_ButtonReadyHandler, true);
  tutorial->HighlightFightElement(Highlight::READY);
  screen.ShowTutorialMessage(true, "Press ready when your cards are set", 1);
  h.Step();
  const engine::DrawList& list = e.Facility<engine::UiScreen>().Record();
  EXPECT_EQ(DrawnAt(list, The(tutorial->m_HighlightBackground)), 11);
  EXPECT_EQ(DrawnAt(list, ready), 14);
  // The message was shown at position 1, so banner 1 is the one looked up; it must stay readable
  // above both the dimming and the lifted button.
  EXPECT_GT(DrawnAt(list, The(screen.m_TutorialMessages[1]).GetObject()), 14);
  Snapshot("ready");

  tutorial->UnhighlightAllFightElements();
  screen.ShowTutorialMessage(false, "", 0);
  h.Step();
  const engine::DrawList& after = e.Facility<engine::UiScreen>().Record();
  EXPECT_EQ(DrawnAt(after, The(tutorial->m_HighlightBackground)), -1);
  // With the override gone the button no longer sorts at 14 and drops below the dimming's order.
  EXPECT_LT(DrawnAt(after, ready), 11);
}

}  // namespace

}  // namespace fight
