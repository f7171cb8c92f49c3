/*
 * Drives `TutorialMenusManager` frame by frame through a fixture and checks what a player or the
 * event log would see: the stage a launch picks, the arrow, the home buttons and the logged steps.
 * A test sets player flags and dialogues first, then calls `LaunchTutorial`, because the launch
 * reads the flags to choose its stage. From there the stage's coroutine advances with `h.Step`,
 * while taps, `ProgressTutorial` and the Play click act as the player. The second fixture adds a
 * hero picker, a hero slot and a banner for the longest stage, which is followed from its first
 * dialogue to the end of its banner.
 */
#include "menus/tutorials/tutorial_menus_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "fight/matchmaking/match_launch.h"
#include "fight/testing/recording_hero_picker.h"
#include "menus/links/menus_shell_links.h"
#include "menus/testing/chest_room_stand_ins.h"
#include "menus/testing/menus_tutorial_fixture.h"
#include "menus/tutorials/waiting_point_wait.h"

namespace {

using Manager = TutorialMenusManager;
using Player = Model::PlayerData;

class MenusTutorial : public menus_testing::MenusTutorialFixture {
 protected:
  // Gives false both for a disabled button and for a reference with no object or no `Button`
  // behind it, so an expected false alone does not prove that the button exists.
  static bool Interactable(const engine::Ref<engine::Object>& object) {
    const engine::Object* found = object.Get();
    const engine::Button* button = found != nullptr ? found->Get<engine::Button>() : nullptr;
    return button != nullptr && button->Interactable();
  }
};

// Runs the table on one component. Cases with two flags set fix the priority: with the upgrade and
// before-frenzy flags both pending, the upgrade stage starts and the other flag stays for a later
// launch.
TEST_F(MenusTutorial, TheFirstPendingFlagInOrderDecidesTheStage) {
  const struct {
    const char* name;
    std::vector<bool Player::*> flags;
    int heroesTutorialMade;
    const char* stage;
    // Equals the value before the launch in each row: starting the tour does not by itself mark it
    // as made.
    int heroesTutorialMadeAfter;
    // The flags still set after the launch.
    std::vector<bool Player::*> after;
    bool waitsForPlay;
  } cases[] = {
      {"upgrade",
       {&Player::m_ShowMenusUpgradeTutorial, &Player::m_ShowMenusDialogueBeforeFrenzy},
       1,
       "PlayNextMatchStage",
       1,
       {&Player::m_ShowMenusDialogueBeforeFrenzy},
       true},
      {"before frenzy",
       {&Player::m_ShowMenusDialogueBeforeFrenzy, &Player::m_ShowMenusArenaTutorial},
       1,
       "BeforeFrenzyStage",
       1,
       {&Player::m_ShowMenusArenaTutorial},
       false},
      {"before boss keeps its flag and the arena waits behind it",
       {&Player::m_ShowMenusDialogueBeforeBoss, &Player::m_ShowMenusArenaTutorial},
       1,
       "BeforeBossStage",
       1,
       {&Player::m_ShowMenusDialogueBeforeBoss, &Player::m_ShowMenusArenaTutorial},
       true},
      {"arena",
       {&Player::m_ShowMenusArenaTutorial, &Player::m_ShowMenusSelectHeroTutorial},
       1,
       "EnterArenaStage",
       1,
       {&Player::m_ShowMenusSelectHeroTutorial},
       false},
      {"select hero", {&Player::m_ShowMenusSelectHeroTutorial}, 1, "SelectHeroStage", 1, {}, false},
      {"remember chests is only cleared", {&Player::m_ShowMenusRememberChestsTutorial}, 0, "", 0, {}, false},
      // Without the hero details open the tour is not spent.
      {"the chest flag alone starts the tour",
       {&Player::m_ShowMenusChestTutorial},
       0,
       "CharacterDetailsScreenTutorial",
       0,
       {&Player::m_ShowMenusChestTutorial},
       false},
      {"the chest flag after the tour starts nothing",
       {&Player::m_ShowMenusChestTutorial},
       1,
       "",
       1,
       {&Player::m_ShowMenusChestTutorial},
       false},
  };
  // Holds every flag the table uses, so that each case starts from all cleared and a launch that
  // touches a flag outside its own row is noticed.
  const std::vector<bool Player::*> all = {
      &Player::m_ShowMenusUpgradeTutorial,    &Player::m_ShowMenusDialogueBeforeFrenzy,
      &Player::m_ShowMenusDialogueBeforeBoss, &Player::m_ShowMenusArenaTutorial,
      &Player::m_ShowMenusSelectHeroTutorial, &Player::m_ShowMenusRememberChestsTutorial,
      &Player::m_ShowMenusChestTutorial};
  for (const auto& c : cases) {
    for (bool Player::*flag : all) Player().*flag = false;
    for (bool Player::*flag : c.flags) Player().*flag = true;
    h->GetPrefs().SetInt(Manager::kHeroesTutorialMadePref, c.heroesTutorialMade);
    // The component is shared by the cases, so a wait left by the row before must not count as
    // this launch's result.
    tutorial_->m_WaitForClickingPlay = false;
    tutorial_->LaunchTutorial();
    // An empty name is also expected right after a row that did start a stage, so a launch that
    // starts nothing has to clear the name of the one before.
    EXPECT_EQ(tutorial_->StartedStage(), c.stage) << c.name;
    EXPECT_EQ(tutorial_->m_WaitForClickingPlay, c.waitsForPlay) << c.name;
    for (bool Player::*flag : all) {
      const bool expected = std::find(c.after.begin(), c.after.end(), flag) != c.after.end();
      EXPECT_EQ(Player().*flag, expected) << c.name;
    }
    EXPECT_EQ(h->GetPrefs().GetInt(Manager::kHeroesTutorialMadePref, 0), c.heroesTutorialMadeAfter) << c.name;
    // Ends the stage, then drops whatever coroutine is still suspended; otherwise it would run on
    // beside the next row's stage.
    tutorial_->ForceEndTutorial();
    engine::StopAllTasks(*tutorial_);
  }
}

// Starting from 8, "Nine" logs 09 and "Ten" logs 10. "TutorialEnded" prints 99 but still takes
// number 11, so the next step is 12. The dialogue entry counts when shown (13), and its tap
// repeats 13 with the other suffix.
TEST_F(MenusTutorial, StepNumbersHaveTwoDigitsAndTheEndIsNinetyNineButCounts) {
  tutorial_->m_TutorialIndex = 2;
  tutorial_->m_TrackedStepCount = 8;
  tutorial_->TrackTutorialStep("Nine", false, true);
  tutorial_->TrackTutorialStep("Ten", false, true);
  tutorial_->TrackTutorialStep("TutorialEnded", false, true);
  tutorial_->TrackTutorialStep("Twelve", false, true);
  tutorial_->TrackTutorialStep("Dialogue_0", true, true);
  tutorial_->TrackTutorialStep("Dialogue_0", true, false);
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"2M_09_09_Nine", "2M_10_10_Ten", "2M_99_99_TutorialEnded", "2M_12_12_Twelve",
                                      "2M_13_13_Dialogue_0_1Pre", "2M_13_13_Dialogue_0_2Post"}));
}

TEST_F(MenusTutorial, ItHoldsTheShellItWasLaunchedInWhileThatShellLives) {
  engine::Object& root = h->CreateObject("MenusManager", canvasObject_);
  menus::MenusManager& shell = root.Add<menus::MenusManager>();
  tutorial_->LaunchTutorial();
  EXPECT_EQ(tutorial_->m_MenusShell.Get(), &shell);
  // The slot is checked after one more frame, once the destruction has been carried out.
  h->Destroy(root);
  h.Step();
  EXPECT_EQ(tutorial_->m_MenusShell.Get(), nullptr) << "a gone shell is let go";
}

TEST_F(MenusTutorial, ProgressAndForceEndDoNothingWhileNoStageRuns) {
  tutorial_->ProgressTutorial();
  tutorial_->ForceEndTutorial();
  EXPECT_EQ(tutorial_->GetTutorialStage(), 0);
  EXPECT_FALSE(tutorial_->TutorialInProgress());
  // No end event may be sent for a stage that never started, since the backend would then see an
  // end without its start.
  EXPECT_TRUE(Tracked("TUTORIAL_END_MENUS").empty());
}

TEST_F(MenusTutorial, BeforeFrenzyReadsItsDialogueThenLeadsToTheFirstReward) {
  WithHome();
  tutorial_->m_DialogueBeforeFrenzy = Dialogue(2);
  Player().m_ShowMenusDialogueBeforeFrenzy = true;
  tutorial_->LaunchTutorial();
  h.Step();
  EXPECT_EQ(Tracked("TUTORIAL_START_MENUS"), (std::vector<std::string>{"TUTO_02"}));
  EXPECT_TRUE(DialogueShown());
  EXPECT_FALSE(engine::testing::The(home_->m_ProgressionButton).ActiveSelf()) << "hidden during the dialogue";
  TapThroughDialogue(4);
  h.Step(2);
  EXPECT_FALSE(DialogueShown());
  ASSERT_TRUE(ArrowShown());
  const engine::Vec3 progression = engine::testing::The(home_->m_ProgressionButton).GetTransform().Position();
  // The arrow sits 25 units above the button's position, not on it.
  EXPECT_FLOAT_EQ(ArrowAt().y, progression.y + 25.0f);
  EXPECT_TRUE(Interactable(home_->m_ProgressionButton));
  EXPECT_FALSE(Interactable(home_->m_PlayButton));
  EXPECT_TRUE(engine::testing::The(home_->m_TutorialForeground2).ActiveSelf());
  Snapshot("_progression");

  // The progression screen loads, then the reward is claimed.
  engine::Object& screen = h->CreateObject("Progression", canvasObject_);
  // A minimal progression screen. `buttons` starts as true so that finding it false later proves
  // the stage switched the screen's buttons off.
  struct Progression : engine::Component, tutorials::ProgressionTutorialView {
    void EnableProgressionButtons(bool enabled) override { buttons = enabled; }
    const engine::RectNode* FirstRewardRect() const override { return reward.Get(); }
    bool buttons = true;
    engine::Ref<engine::RectNode> reward;
  };
  Progression& progressionScreen = screen.Add<Progression>();
  progressionScreen.reward = &menus_testing::AddControl(h.GetEngine(), &screen, "FirstReward", {400.0f, 500.0f, 0.0f});
  // The slot is filled before the counter moves, so the stage finds the screen and its reward when
  // it looks for its next target.
  tutorial_->m_Progression.Fill(progressionScreen);
  tutorial_->ProgressTutorial();
  h.Step(3);
  EXPECT_FALSE(progressionScreen.buttons);
  ASSERT_TRUE(ArrowShown());
  EXPECT_FLOAT_EQ(ArrowAt().x, 400.0f) << "on the first reward";
  // Takes the place of the reward's claim, the last thing this stage waits for.
  tutorial_->ProgressTutorial();
  h.Step(3);

  EXPECT_FALSE(tutorial_->TutorialInProgress());
  EXPECT_FALSE(ArrowShown());
  // Two dialogue entries take numbers 1 and 2, each logged twice, and the two waiting points take
  // 3 and 4. The end prints 99 whatever the count.
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"2M_01_01_Dialogue_0_1Pre", "2M_01_01_Dialogue_0_2Post",
                                      "2M_02_02_Dialogue_1_1Pre", "2M_02_02_Dialogue_1_2Post",
                                      "2M_03_03_OpenProgression", "2M_04_04_OpenChest", "2M_99_99_TutorialEnded"}));
  EXPECT_EQ(Tracked("TUTORIAL_END_MENUS"), (std::vector<std::string>{"TUTO_02"}));
  EXPECT_EQ(tutorial_->m_TrackedStepCount, 0);
  EXPECT_TRUE(Interactable(home_->m_PlayButton)) << "the home buttons are given back";
}

// This stage begins at the entry with index 1, so a dialogue of one entry leaves nothing to show.
// The start and end are still reported, and no dialogue step is logged between them.
TEST_F(MenusTutorial, AnEnterArenaDialogueOfOneEntryShowsNothingAndEnds) {
  tutorial_->m_DialogueEnterArena = Dialogue(1);
  Player().m_ShowMenusArenaTutorial = true;
  tutorial_->LaunchTutorial();
  h.Step(3);
  EXPECT_FALSE(DialogueShown());
  EXPECT_FALSE(tutorial_->TutorialInProgress());
  EXPECT_EQ(Tracked("TUTORIAL_START_MENUS"), (std::vector<std::string>{"TUTO_04"}));
  EXPECT_EQ(Events(), (std::vector<std::string>{"4M_99_99_TutorialEnded"}));
}

// Entries are named by their index and steps by what was shown: the first visible entry is
// "Dialogue_1" but step 01.
TEST_F(MenusTutorial, EnterArenaSkipsTheFirstEntryAndKeepsPlayQuietMeanwhile) {
  tutorial_->m_DialogueEnterArena = Dialogue(3);
  Player().m_ShowMenusArenaTutorial = true;
  tutorial_->LaunchTutorial();
  h.Step();
  EXPECT_EQ(tutorial_->GetTutorialStage(), 2);
  TapThroughDialogue(5);
  h.Step(2);
  EXPECT_EQ(Events(), (std::vector<std::string>{"4M_01_01_Dialogue_1_1Pre", "4M_01_01_Dialogue_1_2Post",
                                                "4M_02_02_Dialogue_2_1Pre", "4M_02_02_Dialogue_2_2Post",
                                                "4M_99_99_TutorialEnded"}));
}

TEST_F(MenusTutorial, BeforeBossPointsAtPlayForThreeSecondsAtEveryVisit) {
  WithHome();
  h.SetFrameTime(0.1f);
  // The second round proves that the arrow's time starts afresh with each launch and is not used
  // up by the first visit.
  for (int visit = 0; visit < 2; ++visit) {
    Player().m_ShowMenusDialogueBeforeBoss = true;
    tutorial_->LaunchTutorial();
    // The point waits 3 s before its arrow, then shows it for 3 s.
    h.StepFor(3.5f);
    EXPECT_TRUE(ArrowShown()) << visit;
    // The arrow is due from 3 s to 6 s. The first check falls at about 3.5 s, this one at about
    // 6.5 s, half a second clear of either edge.
    h.StepFor(3.0f);
    EXPECT_FALSE(ArrowShown()) << visit << ": hidden after its three seconds";
    EXPECT_TRUE(tutorial_->TutorialInProgress()) << visit << ": it waits for Play";
    EXPECT_TRUE(Player().m_ShowMenusDialogueBeforeBoss);
    EXPECT_TRUE(Events().empty());
    tutorial_->ForceEndTutorial();
  }
}

TEST_F(MenusTutorial, PlayEndsAStageThatWaitsForIt) {
  WithHome();
  Player().m_ShowMenusUpgradeTutorial = true;
  tutorial_->LaunchTutorial();
  h.Step(2);
  EXPECT_FALSE(Interactable(home_->m_TreasureRoomButton));
  EXPECT_TRUE(Interactable(home_->m_PlayButton));
  EXPECT_TRUE(tutorial_->TutorialInProgress());
  // Goes through the home screen's own click handler instead of calling `ForceEndTutorial`, so the
  // link between Play and the waiting stage is tested too.
  home_->OnPlayButtonClicked();
  h.Step(2);
  EXPECT_FALSE(tutorial_->m_WaitForClickingPlay);
  EXPECT_FALSE(tutorial_->TutorialInProgress());
  EXPECT_FALSE(ArrowShown());
  // Exactly one end entry: the forced end and the coroutine must not both close the stage.
  EXPECT_EQ(h.GetJournal().Count("tutorial", "stage PlayNextMatchStage end"), 1u);
}

}  // namespace

namespace {

// Prepares what the last stage looks up while it runs, so that a test has only to launch it and
// act as the player.
class SelectHeroStage : public menus_testing::MenusTutorialFixture {
 protected:
  SelectHeroStage() {
    WithHome();
    fight::HeroPickerSlot(h.GetEngine()).Fill(picker_);
    // The confirm button at x 1500 and the hero slot at x 300 lie far apart, so the arrow's x
    // alone tells which of them it points at.
    picker_.confirm = &menus_testing::AddControl(h.GetEngine(), canvasObject_, "Confirm", {1500.0f, 150.0f, 0.0f});
    slot_ = &menus_testing::AddControl(h.GetEngine(), canvasObject_, "HeroSlot", {300.0f, 600.0f, 0.0f});
    tutorial_->m_DodevadoSelectHeroButton = slot_;
    banner_ = &h->CreateObject("TutorialCompleted", canvasObject_);
    // Hidden from the start, so a visible banner later can only come from the stage.
    banner_->SetActive(false);
    tutorial_->m_ContainerTutorialCompleted = banner_;
    // The sizes matter for the log: the middle dialogue has three entries, so the closing one is
    // numbered from 3.
    tutorial_->m_DialogueSelectHeroPre = Dialogue(2);
    tutorial_->m_DialogueSelectHeroPost = Dialogue(3);
    tutorial_->m_DialogueEndOfTutorial = Dialogue(2);
    Player().m_ShowMenusSelectHeroTutorial = true;
  }
  // `picker_` is destroyed before the base fixture and its engine, so the engine's slot is emptied
  // while the picker still exists.
  ~SelectHeroStage() override { fight::HeroPickerSlot(h.GetEngine()).Clear(); }

  fight_testing::RecordingHeroPicker picker_;
  engine::RectNode* slot_ = nullptr;
  engine::Object* banner_ = nullptr;
};

TEST_F(SelectHeroStage, TheStageLeadsToTheNewHerosSlotAndTheConfirmedLineUp) {
  tutorial_->LaunchTutorial();
  h.Step();
  TapThroughDialogue(3);
  h.Step(2);
  // Reading the dialogue does not move the step counter. It goes from 1 to 2 with Play, to 3 with
  // the visor and to 4 with the hero slot, and the stage compares it with these exact values.
  EXPECT_EQ(tutorial_->GetTutorialStage(), 1);
  ASSERT_TRUE(ArrowShown()) << "on Play";
  EXPECT_FLOAT_EQ(ArrowAt().x, engine::testing::The(home_->m_PlayButton).GetTransform().Position().x);

  tutorial_->ProgressTutorial();  // Play opens the character selection
  h.Step(2);
  tutorial_->ProgressTutorial();  // a click on any visor
  h.Step(2);
  const engine::Canvas* lift = slot_->GetObject().Get<engine::Canvas>();
  ASSERT_NE(lift, nullptr) << "the hero slot is lifted above the dimming";
  EXPECT_TRUE(lift->OverrideSorting());
  EXPECT_EQ(lift->OwnSortingOrder(), 100);
  EXPECT_TRUE(engine::testing::The(dialogue_->m_BlackScreen).ActiveSelf());
  EXPECT_FLOAT_EQ(ArrowAt().x, 300.0f) << "on the hero slot";

  // Set before the post-selection dialogue ends: the confirm point waits while the picker is in
  // edit mode, and with it off the stage would run straight past that point.
  picker_.editMode = true;
  tutorial_->ProgressTutorial();  // the slot's click
  h.Step(2);
  // The lift is a canvas added to the slot for this step alone, and it must be gone before the
  // dialogue goes on.
  EXPECT_EQ(slot_->GetObject().Get<engine::Canvas>(), nullptr);
  EXPECT_FALSE(engine::testing::The(dialogue_->m_BlackScreen).ActiveSelf());
  TapThroughDialogue(4);
  h.Step(2);
  EXPECT_FALSE(ArrowShown()) << "the confirm point waits 3 s before its arrow";
  h.StepFor(3.2f);
  ASSERT_TRUE(ArrowShown()) << "on the confirm button";
  EXPECT_FLOAT_EQ(ArrowAt().x, 1500.0f);

  // No `ProgressTutorial` here: the stage polls the picker itself and moves on once edit mode is
  // off, then checks that no blocker popup is shown.
  picker_.CloseCharacterSelection();
  h.Step(2);
  TapThroughDialogue(3);
  h.Step(2);
  // The stage counts as ended before its banner goes up, although its coroutine still runs to hide
  // the banner and release the input.
  EXPECT_FALSE(tutorial_->TutorialInProgress());
  EXPECT_TRUE(banner_->ActiveSelf());
  EXPECT_EQ(slots_.input.blocks, (std::vector<bool>{true}));
  // Fifteen numbered steps plus the end, which counts although it prints 99.
  EXPECT_EQ(tutorial_->m_TrackedStepCount, 16) << "the count runs on through the end until the banner is gone";
  // Just past the banner's 2.5 s, after which the input block is released and the count goes back
  // to 0.
  h.StepFor(2.6f);
  EXPECT_EQ(slots_.input.blocks, (std::vector<bool>{true, false}));
  EXPECT_FALSE(banner_->ActiveSelf());
  EXPECT_EQ(tutorial_->m_TrackedStepCount, 0);

  // "ContinueDialogue" is logged twice, as 7 before the middle dialogue and 13 before the closing
  // one. Closing entries 0 and 1 appear as "Dialogue_3" and "Dialogue_4", their index plus the
  // middle dialogue's three entries.
  const std::vector<std::string> expected = {
      "4M_01_01_ReadDialogue",     "4M_02_02_Dialogue_0_1Pre",        "4M_02_02_Dialogue_0_2Post",
      "4M_03_03_Dialogue_1_1Pre",  "4M_03_03_Dialogue_1_2Post",       "4M_04_04_ClickPlayButton",
      "4M_05_05_ClickOnZazu",      "4M_06_06_ClickOnDodevado",        "4M_07_07_ContinueDialogue",
      "4M_08_08_Dialogue_0_1Pre",  "4M_08_08_Dialogue_0_2Post",       "4M_09_09_Dialogue_1_1Pre",
      "4M_09_09_Dialogue_1_2Post", "4M_10_10_Dialogue_2_1Pre",        "4M_10_10_Dialogue_2_2Post",
      "4M_11_11_SaveTeamChanges",  "4M_12_12_WaitingForServerAnswer", "4M_13_13_ContinueDialogue",
      "4M_14_14_Dialogue_3_1Pre",  "4M_14_14_Dialogue_3_2Post",       "4M_15_15_Dialogue_4_1Pre",
      "4M_15_15_Dialogue_4_2Post", "4M_99_99_TutorialEnded"};
  EXPECT_EQ(Events(), expected);
  EXPECT_EQ(Tracked("TUTORIAL_START_MENUS"), (std::vector<std::string>{"TUTO_04"}));
}

}  // namespace
