/*
 * Checks the dialogue panel on its real layout: which portraits, boxes, names and backgrounds a
 * call turns on, and which it must leave off. The fixture puts the manager on a canvas, binds it
 * with BuildDialoguePanel and hands it the engine's audio slot, so that played sounds can be
 * collected. Tests then call the manager and read the bound controls directly. Collecting the
 * sounds also empties the list, so each check covers what was played since the one before.
 */
#include "fight/tutorials/dialogue_manager.h"

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "fight/testing/screen_fixture.h"

namespace fight {

namespace {

using engine::testing::The;
using Step = DialogueData::DialogueStep;

// The panel's services: the fixture's audio.
DialogueManagerServices AudioOf(engine::Engine& engine) {
  DialogueManagerServices services;
  services.m_Audio = &SlotsOf(engine).audio;
  return services;
}

// The manager is added first because the layout writes its handles into it. One frame then runs
// and the sounds so far are thrown away, so a test sees only those it causes.
struct DialogueManagerTest : fight_testing::ScreenFixture, ::testing::Test {
  DialogueManagerTest() : dialogue(canvasObject->Add<DialogueManager>(AudioOf(canvasObject->GetEngine()))) {
    BuildDialoguePanel(*canvasObject, dialogue);
    h.Step();
    TakeSounds();
  }

  // Reads the object's own flag, whatever its parents' state, so a box left on inside a hidden
  // panel would still be noticed.
  bool Shown(const engine::Ref<engine::Object>& object) { return The(object).ActiveSelf(); }
  std::string Text(const engine::Ref<engine::Label>& label) { return The(label).Text(); }

  DialogueManager& dialogue;
};

TEST_F(DialogueManagerTest, AStepShowsWhatItNamesAndNothingElse) {
  Step rightPortraitOnly;
  rightPortraitOnly.m_ImageRight = "Portraits/hero_0003";
  rightPortraitOnly.m_TextRightName = "TUTORIALS/TID_CANT_DO_YET";
  Step leftRaised;
  leftRaised.m_TextLeft = "TUTORIALS/TID_COLLEC_TOUR_002";
  leftRaised.m_TextLeftName = "Brom";
  leftRaised.m_UpLeft = true;
  Step rightNormal;
  rightNormal.m_TextRight = "TUTORIALS/TID_COLLEC_TOUR_003";
  rightNormal.m_TextRightName = "Sela";
  // Each case lists the expected state of both portraits and all four boxes, so a control that is
  // wrongly on fails as well as one that is missing.
  const struct {
    const char* name;
    Step step;
    bool leftImage, rightImage, leftBox, leftUpBox, rightBox, rightUpBox;
    const char* leftName;
    const char* rightName;
  } cases[] = {
      {"a right portrait without text still names its speaker", rightPortraitOnly, false, true, false, false, false,
       false, "", "You can't do that yet."},
      {"a raised left text", leftRaised, false, false, false, true, false, false, "Brom", ""},
      {"a normal right text", rightNormal, false, false, false, false, true, false, "", "Sela"},
      {"neither portrait nor text: the empty panel", Step{}, false, false, false, false, false, false, "", ""},
  };
  for (const auto& c : cases) {
    // A step without text on a side can leave that name label alone. Without this reset, "Brom"
    // from the second case would still stand in the third, which expects an empty left name.
    The(dialogue.m_DialogueNameLeft).SetText("");
    The(dialogue.m_DialogueNameRight).SetText("");
    dialogue.SetupDialogueStep(&c.step);
    EXPECT_TRUE(Shown(dialogue.m_ContainerTutorialDialogue)) << c.name;
    // Exactly one sound per step, the empty step included.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"DIALOGUE"}) << c.name;
    EXPECT_EQ(The(dialogue.m_DialogueLeftImage).Enabled(), c.leftImage) << c.name;
    EXPECT_EQ(The(dialogue.m_DialogueRightImage).Enabled(), c.rightImage) << c.name;
    EXPECT_EQ(Shown(dialogue.m_DialogueLeftContainer), c.leftBox) << c.name;
    EXPECT_EQ(Shown(dialogue.m_DialogueLeftUpContainer), c.leftUpBox) << c.name;
    EXPECT_EQ(Shown(dialogue.m_DialogueRightContainer), c.rightBox) << c.name;
    EXPECT_EQ(Shown(dialogue.m_DialogueRightUpContainer), c.rightUpBox) << c.name;
    EXPECT_EQ(Text(dialogue.m_DialogueNameLeft), c.leftName) << c.name;
    EXPECT_EQ(Text(dialogue.m_DialogueNameRight), c.rightName) << c.name;
  }
  // The right text was written by the third case. The fourth has no text, so it hides the box but
  // does not clear the label, and the translated sentence is still there to read.
  EXPECT_EQ(Text(dialogue.m_DialogueRightText), "Tap a hero to see their skills and perks.");
}

TEST_F(DialogueManagerTest, ADarkenedPortraitIsGreyAndALitOneWhite) {
  Step step;
  step.m_ImageLeft = "Portraits/hero_0001";
  step.m_DarkenLeft = true;
  step.m_ImageRight = "Portraits/hero_0003";
  dialogue.SetupDialogueStep(&step);
  // 118 / 255 is 0.4627451. The colour is set before the sprite loads, so no frame has to pass
  // before reading it.
  const engine::Color grey = The(dialogue.m_DialogueLeftImage).GetColor();
  EXPECT_NEAR(grey.r, 0.4627451f, 1e-6f);
  EXPECT_NEAR(grey.g, 0.4627451f, 1e-6f);
  EXPECT_NEAR(grey.b, 0.4627451f, 1e-6f);
  EXPECT_EQ(grey.a, 1.0f);
  EXPECT_EQ(The(dialogue.m_DialogueRightImage).GetColor().r, 1.0f);
}

TEST_F(DialogueManagerTest, NullHidesPortraitsBoxesAndPanelAtOnce) {
  Step step;
  step.m_ImageLeft = "Portraits/hero_0001";
  step.m_TextLeft = "TUTORIALS/TID_COLLEC_TOUR_002";
  dialogue.SetupDialogueStep(&step);
  // Stops the test if the step was never taken, since the null check after hiding would then prove
  // nothing.
  ASSERT_NE(dialogue.CurrentStep(), nullptr);
  dialogue.SetupDialogueStep(nullptr);
  EXPECT_EQ(dialogue.CurrentStep(), nullptr);
  EXPECT_FALSE(Shown(dialogue.m_ContainerTutorialDialogue));
  EXPECT_FALSE(Shown(dialogue.m_DialogueLeftContainer));
  EXPECT_FALSE(The(dialogue.m_DialogueLeftImage).Enabled());
  // No sounds were collected between the two calls, so this list covers both of them.
  EXPECT_TRUE(TakeSounds() == std::vector<std::string>{"DIALOGUE"}) << "only the shown step plays the sound";
}

TEST_F(DialogueManagerTest, ABackgroundKindShowsExactlyItsBackground) {
  using Kind = DialogueManager::BackgroundType;
  // `shown` points at the one handle expected to be on, and null means none of the five. The cases
  // run on the same panel without a reset, so each also proves that the background before it went
  // off.
  const struct {
    Kind kind;
    bool hideDefault;
    const engine::Ref<engine::Object>* shown;
  } cases[] = {
      {Kind::NONE, false, nullptr},
      {Kind::FULLSCREEN, true, &dialogue.m_BackgroundFull},
      {Kind::MENUS, false, &dialogue.m_BackgroundMenus},
      {Kind::LEFT_ALPHA, false, &dialogue.m_BackgroundLeft},
      {Kind::RIGHT_ALPHA, true, &dialogue.m_BackgroundRight},
      {Kind::TOP_ALPHA, false, &dialogue.m_BackgroundTop},
  };
  for (const auto& c : cases) {
    dialogue.SetupBackground(c.kind, c.hideDefault);
    EXPECT_TRUE(Shown(dialogue.m_ContainerDialogueBackgrounds));
    EXPECT_EQ(Shown(dialogue.m_BackgroundDialogueDefault), !c.hideDefault);
    for (const auto* each : {&dialogue.m_BackgroundFull, &dialogue.m_BackgroundMenus, &dialogue.m_BackgroundLeft,
                             &dialogue.m_BackgroundRight, &dialogue.m_BackgroundTop}) {
      // Compares the addresses of the manager's handles, so it holds for at most one of the five.
      EXPECT_EQ(Shown(*each), each == c.shown) << static_cast<int>(c.kind);
    }
  }
}

TEST_F(DialogueManagerTest, ThePanelWithTheArrowAndTheHint) {
  // Step, background, hint and arrow have separate switches, so all are turned on here to stand
  // together in one picture. NONE with `hideDefault` false contributes the bottom strip.
  Step step;
  step.m_ImageLeft = "Portraits/hero_0001";
  step.m_TextLeft = "TUTORIALS/TID_COLLEC_TOUR_002";
  step.m_TextLeftName = "Brom";
  dialogue.SetupDialogueStep(&step);
  dialogue.SetupBackground(DialogueManager::BackgroundType::NONE, false);
  dialogue.ShowClickText(true);
  dialogue.ShowHighlightArrow(true, engine::Vec3{960.0f, 700.0f, 0.0f}, true);
  EXPECT_TRUE(Shown(dialogue.m_ClickAnywhereAsset));
  EXPECT_TRUE(The(dialogue.m_HighlightArrow).IsShown());
  Snapshot();
}

}  // namespace

}  // namespace fight
