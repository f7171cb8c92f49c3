/*
 * Drives the raid screen's tutorial hand and message banners through the screen's own calls, in a
 * training fight. The fixture binds a hand, its container, a centre anchor and six banners to the
 * screen. Tests then step the clock past the hand's delay and look at the container, the banners
 * and the "hand drag" lines of the journal. The hand has no animator here, so its moves are judged
 * by those lines and not by poses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/screen_fixture.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "sim/combat/skill.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace {

using engine::testing::The;

struct RaidScreenPointersTest : fight_testing::ScreenFixture, ::testing::Test {
  RaidScreenPointersTest() : scene(fight_testing::BuildGameplayScene(e, Raid::SimulationType::TRAINING)) {
    fight::RaidUIManager& screen = *scene.raidUi;
    engine::Object& container = e.CreateObject("HandContainer", canvasObject);
    // Starts hidden, so a test that finds it active knows the tutorial code has shown it.
    container.SetActive(false);
    screen.m_ContainerHandTutorial = &container;
    engine::Object& handObject = e.CreateObject("TutorialHand", &container);
    hand = &handObject.Add<fight::TutorialHandHandler>();
    // The hand moves its own object, while the screen shows and hides the parent container;
    // HandShown() looks at the parent.
    hand->m_Container = &handObject;
    screen.m_TutorialHandHandler = hand;
    engine::Object& centre = e.CreateObject("Centre");
    centre.GetTransform().SetPosition({960.0f, 540.0f, 0.0f});
    screen.m_CenterAnchor = &centre;
    for (int i = 0; i < 6; ++i) {
      engine::Object& banner = e.CreateObject("Message" + std::to_string(i), canvasObject);
      banner.SetActive(false);
      banners.push_back(&banner.Add<ui::InvalidActionMessageHandler>());
      screen.m_TutorialMessages.push_back(banners.back());
    }
    h.Step();
  }

  // From this call on the screen finds the card by its skill id, so a test can let a card appear
  // while a task is already waiting for it.
  fight::SkillChosenHandler& Chosen(const char* skillId, float x) {
    engine::Object& object = e.CreateObject(std::string("Chosen_") + skillId, canvasObject);
    object.GetTransform().SetPosition({x, 100.0f, 0.0f});
    auto& card = object.Add<fight::SkillChosenHandler>();
    card.m_InUse = true;
    card.m_PlayedSkill = std::make_shared<Raid::Skill>();
    card.m_PlayedSkill->m_SkillDefId = skillId;
    scene.raidUi->m_ChosenCards.push_back(&card);
    return card;
  }

  // The "hand drag" lines of the journal since the last call.
  std::vector<std::string> Drags() {
    std::vector<std::string> drags;
    for (const engine::JournalEntry& entry : e.GetJournal().Entries()) {
      if (entry.channel != "tutorial.ui" || entry.text != "hand drag") continue;
      std::string line;
      // Each field ends with a space, which is why the expected strings do too.
      for (const engine::JournalField& field : entry.fields) line += field.key + "=" + field.value + " ";
      drags.push_back(line);
    }
    // Clearing here keeps the lines of an earlier demonstration out of the next call's result.
    e.GetJournal().Clear();
    return drags;
  }

  bool HandShown() { return The(scene.raidUi->m_ContainerHandTutorial).ActiveSelf(); }

  fight_testing::GameplayScene scene;
  fight::TutorialHandHandler* hand = nullptr;
  std::vector<ui::InvalidActionMessageHandler*> banners;
};

TEST_F(RaidScreenPointersTest, ACardWithoutTargetIsDraggedTowardsTheScreenCentre) {
  engine::Object& object = e.CreateObject("HandCard", canvasObject);
  object.GetTransform().SetPosition({300.0f, 80.0f, 0.0f});
  const auto& card = object.Add<fight::SkillHandler>();
  // The empty target id selects the centre anchor at 960,540. The card was given no skill, so its
  // id is empty and the journal says "none".
  scene.raidUi->ShowTutorialHandTargeting(true, &card, "");
  EXPECT_FALSE(HandShown());
  h.StepFor(0.6f);
  EXPECT_TRUE(HandShown());
  EXPECT_EQ(Drags(), std::vector<std::string>{"from=300,80 to=960,540 skill=none "});
  scene.raidUi->ShowTutorialHandTargeting(false, nullptr, "");
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(scene.raidUi->IsTutorialHandTaskRunning());
}

TEST_F(RaidScreenPointersTest, ASwapDemonstrationReplacesARunningOneAndShowsHalfASecondLater) {
  Chosen("skill_0001", 200.0f);
  Chosen("skill_0002", 400.0f);
  scene.raidUi->ShowTutorialHandRemove(true, "skill_0001");
  h.StepFor(0.6f);
  // The hand drags 200 to the left along the card's right axis: from x 200 to x 0, with y
  // unchanged.
  EXPECT_EQ(Drags(), std::vector<std::string>{"from=200,100 to=0,100 skill=skill_0001 "});
  scene.raidUi->ShowTutorialHandSwap(true, "skill_0001", "skill_0002");
  // At 0.4 seconds the new task is still in its delay, and a line here would mean the replaced one
  // went on. The next 0.2 seconds take it past the half second.
  h.StepFor(0.4f);
  EXPECT_TRUE(Drags().empty());
  h.StepFor(0.2f);
  EXPECT_EQ(Drags(), std::vector<std::string>{"from=200,100 to=400,100 skill=skill_0001 "});
}

TEST_F(RaidScreenPointersTest, ThePlayersDragEndsTheTimedRemoveDemonstrationAndItsOwnEndThenDoesNothing) {
  scene.raidUi->ShowTutorialHandRemoveCoroutineHelper("skill_0003");
  h.StepFor(1.0f);  // no such card yet: nothing shows
  // The flag is raised when the card is found, so it is still down while the task waits for one.
  EXPECT_FALSE(scene.raidUi->m_HideRemoveSpellHand);
  Chosen("skill_0003", 500.0f);
  h.StepFor(1.1f);  // the demonstration's delay, then the hand's
  EXPECT_TRUE(HandShown());
  scene.raidUi->ShowTutorialMessage(true, "Take it back", 2);
  EXPECT_TRUE(banners[2]->IsShown());

  scene.raidUi->HideTutorialHandRemove();  // what a drag of the card calls
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(banners[2]->IsShown());
  scene.raidUi->ShowTutorialMessage(true, "Next step", 1);
  // The player's drag cleared the flag, so the late HideTutorialHandRemove returns before it
  // reaches the banners. Without that check it would take down "Next step", which belongs to a
  // later step.
  h.StepFor(6.0f);  // the task's own end finds the flag cleared
  EXPECT_TRUE(banners[1]->IsShown());
}

TEST_F(RaidScreenPointersTest, OneMessageBannerShowsAtATimeAndHidingHidesThemAll) {
  scene.raidUi->ShowTutorialMessage(true, "Left", 0);
  scene.raidUi->ShowTutorialMessage(true, "Corner", 5);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(banners[static_cast<std::size_t>(i)]->IsShown(), i == 5) << i;
  // The fixture binds no text to the banners, so showing one has to work without it.
  EXPECT_EQ(banners[5]->m_Message.Get(), nullptr);
  scene.raidUi->ShowTutorialMessage(false, "", 5);
  scene.raidUi->ShowTutorialMessage(true, "Centre", 1);
  // Hiding ignores the position: banner 1 goes although 3 is named.
  scene.raidUi->ShowTutorialMessage(false, "", 3);
  for (auto* banner : banners) EXPECT_FALSE(banner->IsShown());
}

TEST_F(RaidScreenPointersTest, TheClickingHandLeavesADragRunningAndHidingItStopsIt) {
  Chosen("skill_0001", 200.0f);
  scene.raidUi->ShowTutorialHandRemove(true, "skill_0001");
  scene.raidUi->ShowHandClickingTarget(true, {10.0f, 10.0f, 0.0f});
  EXPECT_TRUE(scene.raidUi->IsTutorialHandTaskRunning());
  // No frame has passed, so the drag task is still in its delay and it is the clicking call that
  // has shown the container.
  EXPECT_TRUE(HandShown());
  scene.raidUi->ShowHandClickingTarget(false, {});
  EXPECT_FALSE(scene.raidUi->IsTutorialHandTaskRunning());
  EXPECT_FALSE(HandShown());
}

}  // namespace
