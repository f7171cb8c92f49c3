// The training grounds for the signed-in player's tutorial step: the nodes'
// states, a locked node's fading message, selection and play.
#include "fight/modes/training_grounds_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/session/persistent_auth_manager.h"
#include "account/testing/menus_fixture.h"
#include "content/defs/mission_def.h"
#include "content/memory/memory_manager.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/input/pointer_button.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/modes/menus_links.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"
#include "sim/records/match_data.h"

namespace fight {

namespace {
using Model::AccountFlag;

// Starts every test at the login, with no player loaded; SignIn does that where a test needs it.
// Show builds the screen from the player's current flags, so flags have to be set before it is
// called.
class TrainingGrounds : public account_testing::MenusFixture {
 protected:
  void SetUp() override { StartToLogin(); }

  // A new screen shown; "o" open, "x" done, "-" locked, "^" the arrow. The
  // nodes keep the looks a showing gave them (the menus build the screen
  // anew after each match), so each showing here builds its own.
  std::string Show() {
    // The old screen is a child of this canvas and goes with it, so a name such as TrainingNode1
    // belongs to a single node again.
    if (canvas_ != nullptr) harness_->Destroy(*canvas_);
    canvas_ = &harness_->CreateObject("Canvas");
    canvas_->Add<engine::Canvas>();
    engine::Object& root = harness_->CreateObject("TrainingGrounds", canvas_);
    // Held inactive while it is built, so that the screen's OnEnabled runs with all its nodes in
    // place.
    root.SetActive(false);
    screen_ = &BuildTrainingGrounds(root, TrainingGroundsServicesOf(harness_.GetEngine()));
    root.SetActive(true);
    harness_.Step();
    std::string looks;
    for (const auto& node : screen_->m_MissionSlots) {
      const MissionSlot& slot = engine::testing::The(node.Get());
      looks += slot.m_IsLocked ? "-" : slot.m_IsCompleted ? "x" : "o";
      // The arrow adds a character of its own after the node's letter, so the string can be longer
      // than the number of nodes.
      if (engine::testing::The(slot.m_HighlightArrow.Get()).ActiveSelf()) looks += "^";
    }
    return looks;
  }
  // Signed in at the step of `flags`, the node chosen and play pressed: the
  // kind of the match the root's match manager started.
  Raid::SimulationType Play(std::int32_t flags, std::size_t node, const std::string& mission) {
    SignIn(flags);
    // The manager has to be in place before play is pressed, because the screen gives up with a
    // warning when it finds none.
    auto& manager = root_->GetObject().Add<MatchManager>(MatchManagerServicesOf(harness_.GetEngine()));
    shell::ReplaceManager(root_->m_MatchManager, manager);
    Show();
    EXPECT_TRUE(driver_.Tap(NodePath(node)));
    EXPECT_NE(screen_->m_SelectedMission, nullptr);
    // The expectation above records a failure but lets the function run on, so this return guards
    // the reads through the pointer. An ASSERT can't be used here, as it needs a function that
    // returns void.
    if (screen_->m_SelectedMission == nullptr) return Raid::SimulationType::UNDEFINED;
    EXPECT_EQ(screen_->m_SelectedMission->m_Id, mission);
    EXPECT_TRUE(driver_.Tap(TrainingGroundsControls::kPlay));
    EXPECT_FALSE(driver_.Interactable(TrainingGroundsControls::kPlay)) << "a second press starts nothing";
    // Match data that was never made is reported as UNDEFINED, which fails the caller's comparison
    // instead of crashing.
    if (!manager.m_MatchData || !manager.m_MatchData->m_SimConfig) return Raid::SimulationType::UNDEFINED;
    return manager.m_MatchData->m_SimConfig->m_SimulationType;
  }
  // The menus tutorial's step after choosing and playing `mission`, from
  // step 6.
  int TutorialStepAfterPlay(std::int32_t flags, std::size_t node, const std::string& mission) {
    struct Steps : MenusTutorialSteps {
      // Step 6 takes clicks and counts as a running tutorial, so both the choice and the play
      // press can move it on.
      int step = 6;
      int StepCounter() const override { return step; }
      void ProgressTutorial() override { ++step; }
    } tutorial;
    MenusTutorialSlot(harness_.GetEngine()).Fill(tutorial);
    EXPECT_EQ(Play(flags, node, mission), Raid::SimulationType::TRAINING) << mission;
    // The tutorial is a local object, so the slot must let go of it before the function returns.
    MenusTutorialSlot(harness_.GetEngine()).Clear();
    return tutorial.step;
  }
  MissionSlot& Node(std::size_t i) { return engine::testing::The(screen_->m_MissionSlots.at(i).Get()); }
  std::string NodePath(std::size_t i) { return std::string(TrainingGroundsControls::kNode) + std::to_string(i); }
  // The player loaded and signed in, at the tutorial step of `flags`.
  void SignIn(std::int32_t flags) {
    LoadPlayer(Returning());
    // The screen asks for both a signed-in user and player data; with either missing it would fall
    // back to step 0 whatever the flags say.
    engine::testing::The(account::PersistentAuthManager::Current()).m_UserAuthenticated = true;
    engine::testing::The(GameUtils::GetPlayerData()).m_AccountFlags = flags;
  }

  engine::Object* canvas_ = nullptr;
  TrainingGroundsHandler* screen_ = nullptr;
};

TEST_F(TrainingGrounds, TheTutorialStepOpensOneNodeAndCompletesTheEarlierOnes) {
  // Compared in full, so it also pins the number of nodes at five: the open one with its arrow and
  // four locked.
  EXPECT_EQ(Show(), "o^----") << "not signed in";
  SignIn(0);
  const struct {
    const char* name;
    std::int32_t flags;
    const char* looks;
  } cases[] = {
      {"the second step", Model::Mask(AccountFlag::TUTO_01), "xo---"},
      {"the third step", Model::Mask(AccountFlag::TUTO_01) | Model::Mask(AccountFlag::TUTO_02), "xxo^--"},
      {"every tutorial done", Model::Mask(AccountFlag::TUTOS_COMPLETED), "xxxxx"},
  };
  for (const auto& c : cases) {
    engine::testing::The(GameUtils::GetPlayerData()).m_AccountFlags = c.flags;
    const std::string looks = Show();
    // Compares just the expected length, so nodes added after the fifth would not break these
    // cases.
    EXPECT_EQ(looks.substr(0, std::string(c.looks).size()), c.looks) << c.name << ": " << looks;
    EXPECT_FALSE(driver_.Interactable(TrainingGroundsControls::kPlay)) << c.name;
  }
}

TEST_F(TrainingGrounds, ALockedNodeSaysSoFadingAndADoneOneCannotBeChosen) {
  engine::testing::The(harness_.GetEngine().FindFirst<MemoryManager>()).m_MenusIsLoaded = true;
  // One finished tutorial means step 1, which offers all three states: node 0 done, node 1 open
  // and node 3 locked.
  SignIn(Model::Mask(AccountFlag::TUTO_01));
  Show();
  ASSERT_TRUE(driver_.Tap(NodePath(3)));
  const engine::UiGroup& bubble = engine::testing::The(Node(3).m_ContainerError.Get());
  EXPECT_EQ(driver_.Text(std::string(TrainingGroundsControls::kNode) + "3/" + TrainingGroundsControls::kError + "/" +
                         TrainingGroundsControls::kErrorText),
            GameUtils::GetTranslation("TUTORIALS/TID_COMPLETE_PREVIOUS_MISSIONS"));
  // Half of the 1.5 second fade. The frame count is rounded down, which the tolerance below allows
  // for.
  harness_.Step(static_cast<int>(0.75f / harness_.FrameTime()));
  EXPECT_NEAR(bubble.GetAlpha(), 0.5f, 0.05f) << "half way through the fade";
  ASSERT_TRUE(driver_.Tap(NodePath(3)));
  harness_.Step();
  // One frame into a new fade the alpha is close to 1; had the first fade simply gone on, it would
  // be just under 0.5.
  EXPECT_GT(bubble.GetAlpha(), 0.95f) << "a second click starts the fade again";
  harness_.Step(static_cast<int>(1.6f / harness_.FrameTime()));
  // An exact comparison works because the fade writes 0 itself at its end instead of arriving
  // there by calculation.
  EXPECT_EQ(bubble.GetAlpha(), 0.0f);
  ASSERT_TRUE(driver_.Tap(NodePath(0)));
  EXPECT_EQ(screen_->m_SelectedMission, nullptr) << "a done mission is not chosen";
  ASSERT_TRUE(driver_.Tap(NodePath(1)));
  ASSERT_NE(screen_->m_SelectedMission, nullptr);
  EXPECT_EQ(screen_->m_SelectedMission->m_Id, "mission_0002");
  EXPECT_TRUE(driver_.Interactable(TrainingGroundsControls::kPlay));
  driver_.Snapshot("training_grounds");
}

TEST_F(TrainingGrounds, OnlyTheOpenNodePulsesGrowingAndShrinkingBack) {
  SignIn(Model::Mask(AccountFlag::TUTO_01));
  Show();
  // Reads the icon panel and not the node, because the pulse scales that panel alone.
  const auto scale = [&](std::size_t i) {
    return engine::testing::The(Node(i).m_ContainerIcon.Get()).GetTransform().LocalScale().x;
  };
  const MissionSlot& open = Node(1);
  const float frames = open.m_TimeToLoop / harness_.FrameTime();
  // Halfway through growing, the scale should be near 1.075. The two checks ask merely that it
  // lies between the resting and the grown size.
  harness_.Step(static_cast<int>(frames * 0.5f));
  EXPECT_GT(scale(1), open.m_BaseScale.x) << "the open node grows";
  EXPECT_LT(scale(1), open.m_GrownScale.x);
  // The extra frame makes up for the fractions lost when the frame counts are cut to whole
  // numbers.
  harness_.Step(static_cast<int>(frames * 0.5f) + 1);
  EXPECT_NEAR(scale(1), open.m_GrownScale.x, 0.02f) << "at the top of its pulse";
  harness_.Step(static_cast<int>(frames) + 1);
  EXPECT_NEAR(scale(1), open.m_BaseScale.x, 0.02f) << "and back at rest";
  for (const std::size_t still : {std::size_t{0}, std::size_t{3}}) {
    // Exact equality is fair here: a done or locked node is set to its base scale on every update
    // and never interpolated.
    EXPECT_EQ(scale(still), Node(still).m_BaseScale.x) << "node " << still << " is done or locked";
  }
}

// The open node names its mission once the menus' assets are in, whether
// they came before the screen or after; done and locked nodes keep their
// state words.
TEST_F(TrainingGrounds, TheOpenNodeNamesItsMissionAndTheOthersKeepTheirState) {
  MemoryManager& memory = engine::testing::The(harness_.GetEngine().FindFirst<MemoryManager>());
  SignIn(Model::Mask(AccountFlag::TUTO_01));
  const auto mode = [&](std::size_t i) { return driver_.Text(NodePath(i) + "/" + TrainingGroundsControls::kMode); };
  // Covers both orders of arrival. With the assets in first, the visuals task has nothing to wait
  // for; otherwise it is still polling when Show returns.
  for (const bool loadedFirst : {true, false}) {
    memory.m_MenusIsLoaded = loadedFirst;
    Show();
    if (!loadedFirst) {
      EXPECT_EQ(mode(1), "") << "nothing before the menus' assets";
      memory.m_MenusIsLoaded = true;
      // One frame is enough, since the waiting task looks at the flag again each frame.
      harness_.Step();
    }
    EXPECT_EQ(mode(0), GameUtils::ToUpper(GameUtils::GetTranslation("MISC/TID_COMPLETED"))) << loadedFirst;
    EXPECT_EQ(mode(1), GameUtils::GetTranslation(Node(1).m_Mission->m_NameTID)) << loadedFirst;
    EXPECT_EQ(mode(3), GameUtils::ToUpper(GameUtils::GetTranslation("MISC/TID_LOCKED"))) << loadedFirst;
  }
}

TEST_F(TrainingGrounds, ASecondaryClickOnTheOpenNodeChoosesNothing) {
  SignIn(Model::Mask(AccountFlag::TUTO_01));
  Show();
  engine::PointerEvent click;
  click.button = engine::PointerButton::Right;
  // Calls the handler directly so that the test can choose the button of the event.
  Node(1).OnPointerClick(click);
  EXPECT_EQ(screen_->m_SelectedMission, nullptr);
  EXPECT_FALSE(driver_.Interactable(TrainingGroundsControls::kPlay));
  // Same event, same node, other button: the choice that follows shows that nothing but the button
  // held it back.
  click.button = engine::PointerButton::Left;
  Node(1).OnPointerClick(click);
  EXPECT_NE(screen_->m_SelectedMission, nullptr) << "the primary button chooses it";
}

TEST_F(TrainingGrounds, DuringTheMenusTutorialOnlySomeStepsTakeAClickAndAChoiceMovesItOn) {
  struct Steps : MenusTutorialSteps {
    // Step 3 is not among the steps that take a click, so the first tap is dropped.
    int step = 3;
    int StepCounter() const override { return step; }
    void ProgressTutorial() override { ++step; }
  } tutorial;
  MenusTutorialSlot(harness_.GetEngine()).Fill(tutorial);
  SignIn(Model::Mask(AccountFlag::TUTO_01));
  Show();
  ASSERT_TRUE(driver_.Tap(NodePath(1)));
  EXPECT_EQ(screen_->m_SelectedMission, nullptr) << "step 3 takes no click";
  tutorial.step = 2;
  ASSERT_TRUE(driver_.Tap(NodePath(1)));
  EXPECT_NE(screen_->m_SelectedMission, nullptr);
  // The choice alone moved the tutorial from 2 to 3; play was never pressed.
  EXPECT_EQ(tutorial.step, 3);
  MenusTutorialSlot(harness_.GetEngine()).Clear();
}

// Play on the node of the step's mission starts its match on the local
// server (whose scene load then takes the screen away: one play a test).
TEST_F(TrainingGrounds, PlayOnTheFirstMissionStartsATrainingMatch) {
  // No flags means step 0, which opens node 0.
  EXPECT_EQ(Play(0, 0, "mission_0001"), Raid::SimulationType::TRAINING);
}

TEST_F(TrainingGrounds, PlayOnTheLastMissionStartsATrainingArenaMatch) {
  // Four finished tutorials give step 4, which opens node 4, the fifth mission and the one that
  // starts an arena match.
  const std::int32_t flags = Model::Mask(AccountFlag::TUTO_01) | Model::Mask(AccountFlag::TUTO_02) |
                             Model::Mask(AccountFlag::TUTO_03) | Model::Mask(AccountFlag::TUTO_04);
  EXPECT_EQ(Play(flags, 4, "mission_0005"), Raid::SimulationType::TRAINING_ARENA);
}

// During the menus tutorial (at a step that takes clicks) the choice moves
// it on once; play moves it on again for every mission but the first.
TEST_F(TrainingGrounds, PlayOnTheFirstMissionLeavesTheMenusTutorialWhereTheChoiceLeftIt) {
  // The choice takes the tutorial from 6 to 7, and playing the first mission leaves it there.
  EXPECT_EQ(TutorialStepAfterPlay(0, 0, "mission_0001"), 7);
}

TEST_F(TrainingGrounds, PlayOnALaterMissionMovesTheMenusTutorialOn) {
  // The choice makes it 7 and the play press 8.
  EXPECT_EQ(TutorialStepAfterPlay(Model::Mask(AccountFlag::TUTO_01), 1, "mission_0002"), 8);
}

TEST_F(TrainingGrounds, EnablingOneModeLeavesOnlyItsNodeClickable) {
  SignIn(Model::Mask(AccountFlag::TUTO_01));
  Show();
  // Passes false on purpose of no effect: the node is picked by its mission id alone, so
  // mission_0003 still becomes the clickable one.
  screen_->EnableSpecificMode(false, "mission_0003");
  std::string clickable;
  for (const auto& node : screen_->m_MissionSlots)
    clickable += engine::testing::The(node.Get()).m_Interactable ? "1" : "0";
  EXPECT_EQ(clickable.substr(0, 5), "00100");
  screen_->EnableAllModes(true);
  EXPECT_TRUE(Node(0).m_Interactable);
}

}  // namespace

}  // namespace fight
