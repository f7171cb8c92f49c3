/*
 * Checks the two ways a tutorial lifts an element: TutorialHighlightHandler raises a canvas it is
 * given, and TutorialHighlightComponentHandler adds one when the element has none. The tests call
 * the components directly and read the result off the canvases, groups and frame objects. No test
 * steps a frame, so a lift that ends and starts again does so within one frame.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_group.h"
#include "fight/testing/screen_fixture.h"
#include "fight/tutorials/tutorial_highlight_component_handler.h"
#include "fight/tutorials/tutorial_highlight_handler.h"

namespace fight {

namespace {

using engine::testing::The;

struct TutorialHighlightTest : fight_testing::ScreenFixture, ::testing::Test {
  engine::Object& Element(const char* name) { return e.CreateObject(name, canvasObject); }

  // A highlighted element with one frame and its own canvas at order 3.
  TutorialHighlightHandler& Highlighted(bool withCanvas) {
    engine::Object& element = Element("Ready");
    engine::Object& frame = e.CreateObject("Frame", &element);
    // Starts hidden, so a frame that shows can only have been shown by the highlight.
    frame.SetActive(false);
    auto& highlight = element.Add<TutorialHighlightHandler>();
    highlight.m_Highlights.push_back(&frame);
    if (withCanvas) {
      own = &element.Add<engine::Canvas>();
      // Differs from the highlight's 14, so a lifted order and a restored one can be told apart.
      own->SetSortingOrder(3);
      // The handler does not search for a canvas; it lifts only the one set here.
      highlight.m_Canvas = own;
    }
    frameObject = &frame;
    return highlight;
  }

  // Both belong to the element that Highlighted built last; `own` is set only when a canvas was
  // asked for.
  engine::Object* frameObject = nullptr;
  engine::Canvas* own = nullptr;
};

TEST_F(TutorialHighlightTest, TheOverlayLiftsTheCanvasOnceAndRestoresIt) {
  // The first three values are the arguments of ShowHighlight, the last two what must hold after
  // that call.
  struct Step {
    bool show;
    bool keepSorting;
    bool keepObjects;
    bool frameShown;
    bool lifted;
  };
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"on twice changes the canvas once", {{true, false, false, true, true}, {true, false, false, true, true}}},
      {"on then off restores it", {{true, false, false, true, true}, {false, false, false, false, false}}},
      {"off keeping the sorting stays lifted", {{true, false, false, true, true}, {false, true, false, false, true}}},
      {"off without on only hides the objects", {{false, false, false, false, false}}},
      {"keep objects leaves the frame", {{true, false, true, false, true}}},
      {"on keeping the sorting does not lift", {{true, true, false, true, false}}},
  };
  for (const auto& c : cases) {
    // A new element for each case, so no saved order or highlighted state carries over from the
    // case before.
    TutorialHighlightHandler& highlight = Highlighted(true);
    for (const Step& step : c.steps) {
      highlight.ShowHighlight(step.show, step.keepSorting, step.keepObjects);
      EXPECT_EQ(frameObject->ActiveSelf(), step.frameShown) << c.name;
      EXPECT_EQ(own->OverrideSorting(), step.lifted) << c.name;
      // An "off" that keeps the sorting must still read 14 here, since only the frame was hidden.
      EXPECT_EQ(own->OwnSortingOrder(), step.lifted ? 14 : 3) << c.name;
    }
  }
}

TEST_F(TutorialHighlightTest, TurningOnTwiceSavesTheCanvasOfTheFirstTime) {
  TutorialHighlightHandler& highlight = Highlighted(true);
  highlight.ShowHighlight(true, false, false);
  // Hidden by hand, so the second "on" has something to show although the highlight is already on.
  frameObject->SetActive(false);
  highlight.ShowHighlight(true, false, false);  // the objects are set again, the saved order is kept
  EXPECT_TRUE(frameObject->ActiveSelf());
  highlight.ShowHighlight(false, false, false);
  // Had the second "on" saved again, this would be 14.
  EXPECT_EQ(own->OwnSortingOrder(), 3);
  EXPECT_FALSE(own->OverrideSorting());
}

TEST_F(TutorialHighlightTest, WithoutACanvasOnlyTheObjectsChange) {
  TutorialHighlightHandler& highlight = Highlighted(false);
  highlight.ShowHighlight(true, false, false);
  EXPECT_TRUE(highlight.m_IsHighlighted);
  EXPECT_TRUE(frameObject->ActiveSelf());
  // The handler goes on without a canvas and does not add one itself.
  EXPECT_EQ(highlight.GetObject().Get<engine::Canvas>(), nullptr);
}

TEST_F(TutorialHighlightTest, AnAddedCanvasLiftsTheElementAndGoesAgain) {
  engine::Object& element = Element("Mana");
  auto& lift = element.Add<TutorialHighlightComponentHandler>();
  lift.m_SortingOrder = 12;
  lift.AddHighlight();
  engine::Canvas* added = element.Get<engine::Canvas>();
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->Enabled());
  EXPECT_TRUE(added->OverrideSorting());
  EXPECT_EQ(added->OwnSortingOrder(), 12);
  // Not interactable: presses go through the element to the dimming.
  EXPECT_FALSE(The(element.Get<engine::UiGroup>()).BlocksHits());

  lift.RemoveHighlight();
  // The canvas is switched off, not removed, which is why `added` can still be read here and is
  // used again by the next lift.
  EXPECT_FALSE(added->Enabled());
  lift.AddHighlight();  // again in the same frame: the element is lifted, not taken as having its own canvas
  EXPECT_TRUE(added->Enabled());
  EXPECT_FALSE(lift.HadOwnCanvas());
}

TEST_F(TutorialHighlightTest, AnInteractableElementKeepsTakingPresses) {
  engine::Object& element = Element("Button");
  auto& lift = element.Add<TutorialHighlightComponentHandler>();
  lift.m_Interactable = true;
  lift.AddHighlight();
  EXPECT_NE(element.Get<engine::Canvas>(), nullptr);
  // The group exists only to let presses through, so an interactable element gets the canvas
  // alone.
  EXPECT_EQ(element.Get<engine::UiGroup>(), nullptr);
}

TEST_F(TutorialHighlightTest, RemovingKeepsACanvasTheElementHadBefore) {
  engine::Object& element = Element("Coin");
  auto& before = element.Add<engine::Canvas>();
  before.SetSortingOrder(5);
  auto& lift = element.Add<TutorialHighlightComponentHandler>();
  lift.m_SortingOrder = 20;
  // Finds a canvas it did not add and returns before writing to it, so the order stays 5 and does
  // not become 20.
  lift.AddHighlight();
  EXPECT_TRUE(lift.HadOwnCanvas());
  EXPECT_EQ(before.OwnSortingOrder(), 5);
  // Does nothing, because the lift remembers that the canvas was the element's own.
  lift.RemoveHighlight();
  EXPECT_TRUE(before.Enabled());
  EXPECT_EQ(element.Get<engine::Canvas>(), &before);
}

}  // namespace

}  // namespace fight
