#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/journal.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "menus/testing/character_details_stand_in.h"
#include "menus/testing/chest_room_stand_ins.h"
#include "menus/testing/menus_tutorial_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"

namespace {

using Panel = tutorials::CharacterDetailsTutorialView::MessagePanel;
using Part = tutorials::CharacterDetailsTutorialView::Part;

// Holds the popup and the hand as raw pointers into objects created in the fixture's engine, so
// they are good for the length of one test.
class HeroDetailsTour : public menus_testing::MenusTutorialFixture {
 protected:
  HeroDetailsTour() {
    engine::Object& popup = h->CreateObject("PopupCharacterDetails", canvasObject_);
    view_ = &popup.Add<menus_testing::StandInCharacterDetails>();
    // The controls have different x values, so ArrowAt().x alone tells which one is pointed at:
    // 800 is the deck button, 900 the perk button, 1800 the close button.
    view_->editDeck = &menus_testing::AddControl(h.GetEngine(), &popup, "EditDeck", {800.0f, 200.0f, 0.0f});
    view_->editPerk = &menus_testing::AddControl(h.GetEngine(), &popup, "EditPerk", {900.0f, 200.0f, 0.0f});
    view_->closeBook = &menus_testing::AddControl(h.GetEngine(), &popup, "CloseBook", {1800.0f, 1000.0f, 0.0f});
    view_->levelUp = &menus_testing::AddControl(h.GetEngine(), &popup, "LevelUp", {300.0f, 150.0f, 0.0f});
    view_->levelUpPanelButton =
        &menus_testing::AddControl(h.GetEngine(), &popup, "LevelUpConfirm", {960.0f, 400.0f, 0.0f});
    engine::Object& handObject = h->CreateObject("Hand", canvasObject_);
    hand_ = &handObject.Add<fight::TutorialHandHandler>();
    engine::Object& handImage = h->CreateObject("HandImage", &handObject);
    hand_->m_Container = &handImage;
    // Starts hidden, so that HandShown turns true only through the tour's own EnableContainer.
    handImage.SetActive(false);
    tutorial_->m_TutorialHandHandler = hand_;
    tutorial_->m_CharacterDetails.Fill(*view_);
    // One entry in each dialogue, so a single tap gets past it.
    tutorial_->m_DialogueHeroTutorial = Dialogue(1);
    tutorial_->m_DialogueHeroTutorialEnd = Dialogue(1);
    h->GetPrefs().SetInt(TutorialMenusManager::kHeroesTutorialMadePref, 0);
    // At 0.05 s a frame, StepFor(3.2f) is about 64 frames, a few more than the 60 of a 3 s drag.
    h.SetFrameTime(0.05f);
  }

  bool HandShown() {
    const engine::Object* image = hand_->m_Container.Get();
    return image != nullptr && image->ActiveSelf();
  }
  // The "to" of the last hand demonstration.
  std::string LastDragTarget() {
    // Reads the journal, not the hand, so the target can still be checked after the demonstration
    // has stopped. Without a drag, or without a "to" field, the result is empty.
    const std::vector<engine::JournalEntry> drags = h.GetJournal().Find("tutorial.ui", "hand drag");
    if (drags.empty()) return {};
    for (const engine::JournalField& field : drags.back().fields)
      if (field.key == "to") return field.value;
    return {};
  }

  menus_testing::StandInCharacterDetails* view_ = nullptr;
  fight::TutorialHandHandler* hand_ = nullptr;
};

TEST_F(HeroDetailsTour, TheTourLeadsThroughListDeckBookPerksAndLevelUp) {
  // The first book entry decides the drag's end: "skill_0001" is not in slot 0, so the drag goes
  // there, to "1000,800"; "skill_0005" is, so it goes to slot 1 at "1100,800". The mobile flag
  // picks the waiting point for the close button, seen here by its arrow scale.
  const struct {
    const char* name;
    bool mobile;
    int heroLevel;
    std::string firstBookEntry;
    const char* bookDragTo;
    float closeArrowScale;
  } cases[] = {
      {"desktop, a low hero, a new skill", false, 3, "skill_0001", "1000,800", 1.0f},
      {"phone, a hero at the top level, the equipped skill first", true, 10, "skill_0005", "1100,800", 0.8f},
  };
  for (const auto& c : cases) {
    slots_.orientation.mobile = c.mobile;
    view_->heroLevel = c.heroLevel;
    view_->perkScrolls = 0;
    view_->bookEntries = {c.firstBookEntry, "skill_0002"};
    // Both cases run on one fixture. The first launch leaves this at 1, and without the reset the
    // second case would start no tour. The panel flags need no reset, since each pass leaves them
    // false.
    h->GetPrefs().SetInt(TutorialMenusManager::kHeroesTutorialMadePref, 0);
    h.GetJournal().Clear();
    tutorial_->LaunchTutorial();
    ASSERT_EQ(tutorial_->StartedStage(), "CharacterDetailsScreenTutorial") << c.name;
    h.Step();
    EXPECT_TRUE(view_->heroTutorialInProgress) << c.name;
    // Closes the opening dialogue, after which the hero list step begins.
    TapScreen();
    h.Step(2);

    // The drag over the hero list: taps do nothing meanwhile.
    EXPECT_EQ(view_->Message(Panel::CENTER), "TUTORIALS/TID_COLLEC_TOUR_002") << c.name;
    EXPECT_TRUE(view_->lifts[Part::HEROES_SCROLL]) << c.name;
    EXPECT_TRUE(HandShown()) << c.name;
    TapScreen();
    TapScreen();
    EXPECT_EQ(view_->Message(Panel::CENTER), "TUTORIALS/TID_COLLEC_TOUR_002") << c.name;
    // Runs past the 3 s demonstration, so the message that waits for a click is up.
    h.StepFor(3.2f);

    // Click to continue: on the release, not the press.
    EXPECT_FALSE(HandShown()) << c.name;
    EXPECT_TRUE(view_->clickToContinue) << c.name;
    EXPECT_EQ(view_->Message(Panel::CENTER), "TUTORIALS/TID_COLLEC_TOUR_003") << c.name;
    // The pointer stays down for three frames to show that a press alone does not move the tour
    // on.
    h.PointerDown(0, {960.0f, 540.0f});
    h.Step(3);
    EXPECT_EQ(view_->Message(Panel::CENTER), "TUTORIALS/TID_COLLEC_TOUR_003") << c.name;
    h.PointerUp(0);
    h.Step(3);
    EXPECT_EQ(view_->Message(Panel::CENTER), "TUTORIALS/TID_COLLEC_TOUR_004") << c.name;
    EXPECT_TRUE(view_->lifts[Part::DECK]) << c.name;
    EXPECT_FALSE(view_->lifts[Part::HEROES_SCROLL]) << c.name;
    ASSERT_TRUE(ArrowShown()) << c.name;
    EXPECT_FLOAT_EQ(ArrowAt().x, 800.0f) << c.name;

    // The skill book opens: the drag onto a slot that lacks the skill.
    view_->skillbookOpen = true;
    // Moves the counter off 1, which ends the deck wait. The book is marked open beforehand, since
    // the closing step would be over at once if it found the book closed.
    tutorial_->ProgressTutorial();
    // Covers the 0.1 s pause before the drag. With the 3 s stepped further down, the total of 3.3
    // s is past the 3.1 s at which the drag ends.
    h.StepFor(0.3f);
    EXPECT_EQ(view_->Message(Panel::SKILLBOOK), "TUTORIALS/TID_COLLEC_TOUR_005") << c.name;
    EXPECT_EQ(LastDragTarget(), c.bookDragTo) << c.name;
    EXPECT_TRUE(view_->entryLifts[0]) << c.name;
    h.StepFor(3.0f);
    EXPECT_EQ(view_->Message(Panel::SKILLBOOK), "") << c.name;
    ASSERT_TRUE(ArrowShown()) << c.name;
    EXPECT_FLOAT_EQ(ArrowAt().x, 1800.0f) << c.name << ": the book's close button";
    EXPECT_FLOAT_EQ(ArrowScale(), c.closeArrowScale) << c.name;

    // The perks: a full tap, then their panel.
    view_->skillbookOpen = false;
    // Closing the book is enough here: that wait follows the panel, not the counter, so
    // ProgressTutorial is not called.
    h.Step(2);
    EXPECT_TRUE(view_->clickToContinue) << c.name;
    EXPECT_FALSE(view_->editPerkInteractable) << c.name;
    EXPECT_EQ(view_->Message(Panel::PERK), "TUTORIALS/TID_COLLEC_TOUR_006") << c.name;
    TapScreen();
    h.Step(2);
    EXPECT_EQ(view_->Message(Panel::PERK), "TUTORIALS/TID_COLLEC_TOUR_007") << c.name;
    EXPECT_TRUE(view_->editPerkInteractable) << c.name;
    EXPECT_FLOAT_EQ(ArrowAt().x, 900.0f) << c.name;
    view_->perkPanelOpen = true;
    // Ends the wait on counter value 2; the perk panel's scroll and drag follow.
    tutorial_->ProgressTutorial();
    h.Step(2);
    EXPECT_EQ(view_->Message(Panel::PERK_PANEL), "TUTORIALS/TID_COLLEC_TOUR_009") << c.name;
    EXPECT_EQ(view_->perkScrolls, 1) << c.name;
    EXPECT_EQ(LastDragTarget(), "1400,800") << c.name;
    // Past the 2.5 s of the perk drag, so the arrow is at the close button again.
    h.StepFor(2.7f);
    EXPECT_FLOAT_EQ(ArrowAt().x, 1800.0f) << c.name;
    view_->perkPanelOpen = false;
    h.Step(2);

    if (c.heroLevel < 10) {
      EXPECT_EQ(view_->Message(Panel::HERO_LEVEL_UP), "TUTORIALS/TID_COLLEC_TOUR_010") << c.name;
      EXPECT_TRUE(view_->lifts[Part::LEVEL_UP_BUTTON]) << c.name;
      // The shipped level-up point is a message: the panel's text shows, no arrow.
      EXPECT_FALSE(ArrowShown()) << c.name;
      // Opening the panel ends the first level-up wait, and closing it below ends the second.
      view_->levelUpPanelOpen = true;
      h.Step(2);
      EXPECT_EQ(view_->Message(Panel::HERO_LEVEL_UP_PANEL), "TUTORIALS/TID_COLLEC_TOUR_011") << c.name;
      EXPECT_FALSE(view_->lifts[Part::LEVEL_UP_BUTTON]) << c.name;
      EXPECT_EQ(view_->Message(Panel::HERO_LEVEL_UP), "") << c.name;
      view_->levelUpPanelOpen = false;
      h.Step(2);
    } else {
      EXPECT_EQ(view_->Message(Panel::HERO_LEVEL_UP), "") << c.name << ": no level-up";
    }
    // Past the 0.3 s pause that comes before the last dialogue on both routes.
    h.StepFor(0.4f);
    EXPECT_TRUE(DialogueShown()) << c.name << ": the last dialogue";
    TapScreen();
    h.Step(2);
    EXPECT_FALSE(view_->heroTutorialInProgress) << c.name;
    EXPECT_FALSE(tutorial_->TutorialInProgress()) << c.name;
    EXPECT_TRUE(Events().empty()) << c.name << ": the tour posts no steps";
  }
}

// The preference is 1 right after the launch, before any step is done, so a tour that is forced to
// end still counts as made. An empty stage name means that the second launch started nothing.
TEST_F(HeroDetailsTour, TheTourRunsOncePerDevice) {
  Player().m_ShowMenusChestTutorial = true;
  tutorial_->LaunchTutorial();
  EXPECT_EQ(tutorial_->StartedStage(), "CharacterDetailsScreenTutorial");
  EXPECT_EQ(h->GetPrefs().GetInt(TutorialMenusManager::kHeroesTutorialMadePref, 0), 1);
  tutorial_->ForceEndTutorial();
  tutorial_->LaunchTutorial();
  EXPECT_EQ(tutorial_->StartedStage(), "");
  EXPECT_FALSE(tutorial_->TutorialInProgress());
}

// Goes the same way as the full tour up to the book, but with both lists empty, so each drag is
// replaced by one journal warning.
TEST_F(HeroDetailsTour, ABookOrPerkPanelWithoutEntriesSkipsItsDragAndGoesOn) {
  view_->bookEntries.clear();
  view_->perkEntries = 0;
  tutorial_->LaunchTutorial();
  h.Step();
  TapScreen();
  h.StepFor(3.2f);
  TapScreen();
  h.Step(2);
  view_->skillbookOpen = true;
  tutorial_->ProgressTutorial();
  // Too short for a 3 s drag: the arrow can be at the close button by now only if the drag's pause
  // was left out.
  h.StepFor(0.3f);
  EXPECT_EQ(h.GetJournal().Count("tutorial", "the skill book has no entry"), 1u);
  EXPECT_TRUE(ArrowShown()) << "straight to the book's close button";
  EXPECT_FLOAT_EQ(ArrowAt().x, 1800.0f);
  view_->skillbookOpen = false;
  h.Step(2);
  TapScreen();
  h.Step(2);
  view_->perkPanelOpen = true;
  tutorial_->ProgressTutorial();
  // Two frames are 0.1 s, far less than the 2.5 s perk drag, so this pause was left out too.
  h.Step(2);
  EXPECT_EQ(h.GetJournal().Count("tutorial", "the perk panel has no entry"), 1u);
  EXPECT_FLOAT_EQ(ArrowAt().x, 1800.0f);
}

}  // namespace
