// Leaving the hero details over the local backend: one inner panel per
// back action, leaving at once without changes, the save behind the
// blocker, the refused saves and the menus tutorial's hold.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "menus/hero_details/panel_hero_level_up_handler.h"
#include "menus/hero_details/panel_tracking_handler.h"
#include "menus/hero_details/skin_selector_slot.h"
#include "menus/perks/panel_perks_handler.h"
#include "menus/testing/hero_details_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/popups/popup_blocker_handler.h"

namespace menus {
namespace {

using engine::testing::The;
using local_backend::ScriptedReply;

// The text `Saves()` looks for in the "http" lines. It holds both the verb and the path, so
// reading the selection or writing elsewhere is not counted as a save.
constexpr const char* kSaveLine = "http: PUT /api/players/self/selection";

class CharacterDetailsClosing : public menus_testing::HeroDetailsFixture {
 protected:
  // Counts the logged lines that contain the save request. The tests call `driver_.Mark()` right
  // before the back action, and the refusal test expects exactly one save in each round, so the
  // count has to start at the latest mark.
  std::size_t Saves() const {
    std::size_t n = 0;
    for (const std::string& line : driver_.Lines("http")) n += line.find(kSaveLine) != std::string::npos ? 1u : 0u;
    return n;
  }
  // Null both when there is no blocker popup and when its object exists but is switched off, so a
  // hidden blocker reads as no blocker.
  ui::PopupBlockerHandler* Blocker() {
    engine::Object* popup = Popups().GetPopupByType(ui::PopupKind::BLOCKER);
    return popup != nullptr && popup->ActiveSelf() ? popup->Get<ui::PopupBlockerHandler>() : nullptr;
  }
  // The gilded copy shown and chosen as hero_0001's skin: a pending change.
  void ChooseGilded(PopupCharacterDetailsHandler& details) {
    // The choice goes through the tile's own activation, the way a player makes it. If no tile
    // carries the id, the loop does nothing and the assertion after it fails.
    for (const engine::Ref<SkinSelectorSlot>& ref : details.m_SkinSelectorSlots) {
      SkinSelectorSlot* tile = ref.Get();
      if (tile != nullptr && tile->m_HeroId && tile->m_HeroId->m_Id == "b-gilded") tile->Activate();
    }
    // With nothing selected, `value_or` gives an empty id, which fails the comparison instead of
    // throwing.
    ASSERT_EQ(details.m_SelectedSkin.value_or(Model::HeroId()).m_Id, "b-gilded");
  }
  void Back() {
    Shell().OnGoBack();
    harness_.Step(2);
  }
  bool OnDetails() { return Shell().m_CurrentSection == SECTIONS::CHARACTER_DETAILS; }
  // True means that the running action has ended or that the blocker has gone. A caller that needs
  // the blocker's buttons must still check `Blocker()`, as the refusal test does.
  bool WaitForBlockerAnswer() {
    return Until([&] {
      const ui::PopupBlockerHandler* blocker = Blocker();
      return blocker == nullptr || !blocker->m_ActionRunning;
    });
  }
  Model::PlayerData& Player() { return The(GameUtils::GetPlayerData()); }
  TutorialMenusManager& Tutorial() { return The(Shell().m_TutorialManager.Get()); }
};

TEST_F(CharacterDetailsClosing, BackClosesOneInnerPanelAtATimeThenLeavesWithoutARequest) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  PopupCharacterDetailsHandler& details = Open("hero_0001");
  engine::Object& lore = The(details.m_ContainerLorePanel.Get());
  engine::Object& info = The(details.m_ContainerPanelHeroInfo.Get());
  engine::Object& perks = The(details.m_PanelPerks.Get()).GetObject();
  engine::Object& tracking = The(details.m_PanelTracking.Get()).GetObject();
  engine::Object& levelUp = The(details.m_PanelHeroLevelUp.Get()).GetObject();
  // The array order is the expected closing order: lore first, level-up last. The loop below
  // relies on it.
  engine::Object* panels[] = {&lore, &info, &perks, &tracking, &levelUp};
  // All five panels are opened together, so each back action has to pick one by priority.
  for (engine::Object* panel : panels) panel->SetActive(true);
  driver_.Mark();
  for (std::size_t closed = 0; closed < std::size(panels); ++closed) {
    SCOPED_TRACE("back " + std::to_string(closed + 1));
    Back();
    EXPECT_TRUE(OnDetails());
    // After each back action, the panels up to index `closed` are shut and the later ones are
    // still open. With `closed` = 1, the second back, lore and info are off while perks, tracking
    // and level-up stay on.
    for (std::size_t i = 0; i < std::size(panels); ++i) EXPECT_EQ(panels[i]->ActiveSelf(), i > closed) << i;
  }
  // The sixth back action finds no inner panel open. With no pending change there is nothing to
  // save, so the section changes within `Back()`'s two steps.
  Back();
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::COLLECTION);
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::CHARACTER_DETAILS));
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::BLOCKER));
  EXPECT_EQ(Saves(), 0u);
}

TEST_F(CharacterDetailsClosing, AChangeIsSavedBehindTheBlockerAndTheScreenLeavesAfterTheSuccess) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  PopupCharacterDetailsHandler& details = Open("hero_0001");
  ChooseGilded(details);
  driver_.Mark();
  Back();
  // Leaving waits for the save's answer, so the test polls here instead of counting steps.
  ASSERT_TRUE(Until([&] { return !OnDetails(); }));
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::COLLECTION);
  EXPECT_EQ(Saves(), 1u);
  EXPECT_EQ(Popups().IsPopupShown(ui::PopupKind::BLOCKER), false);
  // By now the blocker has closed again, so its appearance is read from the popup journal. If
  // several "show BLOCKER" lines exist, the last one decides.
  bool journalledBlocker = false;
  for (const std::string& line : driver_.Lines("ui.popups")) {
    if (line.find("show BLOCKER") != std::string::npos) {
      // The blocker shows the translated message, never its text id.
      journalledBlocker = line.find(GameUtils::GetTranslation("MISC/TID_SAVING_CHANGES")) != std::string::npos &&
                          line.find("MISC/TID_SAVING_CHANGES") == std::string::npos;
    }
  }
  EXPECT_TRUE(journalledBlocker);
  const std::optional<Model::HeroId> selected = Player().GetSelectedHeroId("hero_0001");
  EXPECT_EQ(selected.value_or(Model::HeroId()).m_Id, "b-gilded");
  // A successful save does two things: the gilded copy becomes the player's selection, and nothing
  // is left pending that a later back action would send again.
  EXPECT_FALSE(Player().HasPendingSelectionChanges());
}

TEST_F(CharacterDetailsClosing, ARefusedSaveKeepsOrDropsTheChangesByItsAnswer) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    const char* button;  // none: the 108 answer resets by itself
    bool staysOnDetails;
    bool changesKept;
    bool gildedOwned;
  };
  // The selection error goes last: it takes the gilded copy away.
  const Case cases[] = {
      {"another code with OK keeps the changes and the screen", ScriptedReply::Code(BackendResponseCode::BAD_REQUEST),
       "MISC/TID_OK", true, true, true},
      {"another code with close anyway leaves without saving", ScriptedReply::Code(BackendResponseCode::BAD_REQUEST),
       "MISC/TID_CLOSE_ANYWAY", false, false, true},
      {"a selection error prunes the collectible and resets",
       ScriptedReply::SelectionError(
           R"({"notOwnedCollectibles":{"HEROES":[{"m_DefId":"hero_0001_variant_02","m_CollectibleId":"17"}]}})"),
       "MISC/TID_OK", true, false, false},
  };
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  // All cases run in one session, so each must end off the details and without a pending change
  // before the next one opens the hero again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PopupCharacterDetailsHandler& details = Open("hero_0001");
    ChooseGilded(details);
    backend_.Once("PUT", "players/self/selection", c.reply);
    driver_.Mark();
    Back();
    ASSERT_TRUE(WaitForBlockerAnswer());
    EXPECT_EQ(Saves(), 1u);
    ASSERT_NE(Blocker(), nullptr);
    // The button is found by its translated caption, so the case table stores text ids rather than
    // visible words.
    EXPECT_TRUE(driver_.Tap(GameUtils::GetTranslation(c.button)));
    harness_.Step(3);
    EXPECT_EQ(OnDetails(), c.staysOnDetails);
    EXPECT_EQ(Player().HasPendingSelectionChanges(), c.changesKept);
    EXPECT_EQ(Player().OwnsHeroVariant("hero_0001_variant_02"), c.gildedOwned);
    // The confirmed skin stays the classic copy.
    EXPECT_EQ(The(Player().GetSelectedHeroInstance("hero_0001")).m_Id, "b-classic");
    // Only "close anyway" has left the screen by now. The two OK cases are still on the details
    // and need the clean-up below.
    if (!OnDetails()) continue;
    // Left without the change for the next case.
    Player().ResetSelectionRequest();
    // The screen's own choice is put back along with the player's request. Otherwise the gilded
    // copy would still differ from the confirmed skin when the next back action compares them.
    details.m_SelectedSkin = Player().GetSelectedHeroId("hero_0001");
    Back();
    ASSERT_FALSE(OnDetails());
  }
}

TEST_F(CharacterDetailsClosing, AMenusTutorialHoldsTheScreenExceptAtItsFifthStep) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  Open("hero_0001");
  for (int step : {1, 3, 4, 6}) {
    SCOPED_TRACE(step);
    // The stage is set directly on the manager while the same details screen stays open, so only
    // the stage differs between the back actions.
    Tutorial().m_TutorialStage = step;
    Back();
    EXPECT_TRUE(OnDetails());
  }
  Tutorial().m_TutorialStage = 5;
  Back();
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::COLLECTION);
  Tutorial().m_TutorialStage = 0;
}

}  // namespace
}  // namespace menus
