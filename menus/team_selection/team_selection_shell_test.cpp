// The team selection handed a fake shell: leaving it brings the menus'
// sections and header back and puts the pedestals out, and the screen seats
// itself as the fight layer's hero picker for its life.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "fight/matchmaking/match_launch.h"
#include "menus/team_selection/popup_character_selection_handler.h"
#include "menus/testing/fake_hero_shell.h"

namespace menus {
namespace {

using Calls = std::vector<std::string>;

class TeamSelectionShell : public ::testing::Test {
 protected:
  PopupCharacterSelectionHandler& Selection() {
    PopupCharacterSelectionServices services;
    services.m_Heroes = shell_.Seat();
    services.m_PickerSeat = &picker_;
    return h->CreateObject("TeamSelection").Add<PopupCharacterSelectionHandler>(services);
  }

  engine::Harness h;
  menus_testing::FakeHeroShell shell_;
  Slot<fight::HeroPicker> picker_;
};

TEST_F(TeamSelectionShell, LeavingBringsTheMenusBackAndPutsThePedestalsOut) {
  PopupCharacterSelectionHandler& selection = Selection();
  EXPECT_TRUE(selection.CloseCharacterSelection());
  EXPECT_EQ(shell_.calls, (Calls{"SetSectionsVisibility true", "SetHeaderVisibility true", "LockAllBasesVisuals false",
                                 "Handle3DHeroesVisualization hide -"}));
}

TEST_F(TeamSelectionShell, TheScreenIsTheHeroPickerForItsLife) {
  PopupCharacterSelectionHandler& selection = Selection();
  h.Step();
  EXPECT_NE(picker_.Get(), nullptr);
  h->Destroy(selection.GetObject());
  h.Step();
  EXPECT_EQ(picker_.Get(), nullptr);
}

TEST(TeamSelectionWithoutShell, LeavingWithNothingHandedInBreaksNothing) {
  engine::Harness h;
  auto& selection = h->CreateObject("TeamSelection").Add<PopupCharacterSelectionHandler>();
  EXPECT_TRUE(selection.CloseCharacterSelection());
}

}  // namespace
}  // namespace menus
