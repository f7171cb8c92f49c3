// The team selection's visors in the client's own menus: a press on a
// visor edits its hero, whose visor then offers its skills' edit button
// beside the skill pictures; and the last menus tutorial stage points below
// the middle of the third pedestal's capsule, at the third visor, whose
// press moves the stage on.
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "account/session/persistent_auth_manager.h"
#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "fight/hero_picker/character_selection_visor_handler.h"
#include "fight/tutorials/dialogue_manager.h"
#include "fight/tutorials/highlight_arrow_handler.h"
#include "menus/frame/character_visor.h"
#include "menus/frame/menus_manager.h"
#include "menus/home/home_handler.h"
#include "menus/team_selection/character_selection_layout.h"
#include "menus/team_selection/container_character_visor_skills.h"
#include "menus/team_selection/popup_character_selection_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/root/persistent_managers.h"

namespace menus {
namespace {

using C = CharacterSelectionControls;
using engine::testing::The;

class TeamVisors : public menus_testing::MenusShellFixture {
 protected:
  static std::string Visor(int place) { return std::string(C::kVisor) + std::to_string(place); }
  static std::string In(int place, const char* control) { return Visor(place) + "/" + control; }
  // On the menus as `player`, signed in as after the log-in.
  void SignedInOnMenus(nlohmann::json player = Completed()) {
    ASSERT_NO_FATAL_FAILURE(StartOnMenus(std::move(player)));
    The(account::PersistentAuthManager::Current()).m_UserAuthenticated = true;
  }
  PopupCharacterSelectionHandler& Selection() { return The(TeamSelectionOf(Shell())); }
  // A press on the visor of `place` clear of its controls, once its
  // pedestal's hero stands there.
  bool PressVisor(int place) {
    const CharacterVisorHandler& pedestal = The(Shell().GetCharacterVisors(place));
    if (!Until([&] { return The(pedestal.m_HeroContainer.Get()).ChildCount() > 0; })) return false;
    const engine::Rect rect = The(VisorObject(place).Get<engine::RectNode>()).ScreenRect();
    harness_.Tap(engine::Vec2{rect.x + 30.0f, rect.y + 30.0f});
    return true;
  }
  engine::Object& VisorObject(int place) {
    return The(Selection().m_Visors[static_cast<std::size_t>(place)].Get()).GetObject();
  }
};

TEST_F(TeamVisors, APressOnAVisorEditsItsHeroWhoseSkillsOfferTheirEditButton) {
  ASSERT_NO_FATAL_FAILURE(SignedInOnMenus());
  Shell().SetCharacterSelectionSection(PlayMode::ARENA);
  harness_.Step();
  for (int place = 0; place < C::kTeamPlaces; ++place) EXPECT_FALSE(driver_.Shown(In(place, C::kEditSkills)));
  const HeroDef& hero = The(Selection().m_TeamHeroes[1]);
  const auto* deck = The(VisorObject(1).FindChild(C::kDeck)).Get<ContainerCharacterVisorSkills>();
  ASSERT_NE(deck, nullptr);
  EXPECT_EQ(deck->m_SkillsImages.size(), static_cast<std::size_t>(C::kDeckPlaces));

  ASSERT_TRUE(PressVisor(1));
  EXPECT_EQ(Selection().m_SelectedHeroId, hero.m_Id);
  EXPECT_TRUE(driver_.Shown(In(1, C::kEditSkills)));
  EXPECT_FALSE(driver_.Shown(In(0, C::kEditSkills)));
  ASSERT_TRUE(driver_.Tap(In(1, C::kEditSkills)));
  EXPECT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::CHARACTER_DETAILS; }));
}

TEST_F(TeamVisors, TheLastTutorialStagePointsAtTheThirdPedestalWhoseVisorTakesThePress) {
  // The fifth tutorial match just won: its hero joins and the stage waits.
  nlohmann::json player = Completed();
  player["m_HeroTeam"] = {"hero_0001", "hero_0005", "hero_0004"};
  ASSERT_NO_FATAL_FAILURE(SignedInOnMenus(player));
  TutorialMenusManager& tutorial = The(Shell().m_TutorialManager.Get());
  DialogueManager& dialogue = The(harness_->FindFirst<DialogueManager>());
  GameUtils::GetPlayerData()->m_ShowMenusSelectHeroTutorial = true;
  tutorial.LaunchTutorial();
  ASSERT_TRUE(Until([&] {
    if (dialogue.CurrentStep() != nullptr) harness_.Tap(engine::Vec2{960.0f, 540.0f});
    return tutorial.GetTutorialStage() == 1 && dialogue.CurrentStep() == nullptr;
  }));
  // Beside the arrow, which covers the button's middle.
  const engine::Rect play =
      The(The(Shell().m_HomeManager.Get()).m_PlayButton.Get()).Get<engine::RectNode>()->ScreenRect();
  harness_.Tap(engine::Vec2{play.x + 20.0f, play.y + 20.0f});
  const bool reached = Until([&] { return tutorial.GetTutorialStage() == 2; });
  if (!reached) harness_.GetJournal().Print(std::cerr);
  ASSERT_TRUE(reached) << tutorial.GetTutorialStage();
  harness_.Step(2);
  driver_.Snapshot("tutorial_third_pedestal");
  const HighlightArrowHandler& arrow = The(dialogue.m_HighlightArrow.Get());
  ASSERT_TRUE(arrow.IsShown());
  const engine::Vec3 at = The(arrow.m_HighlightArrow.Get()).GetObject().GetTransform().Position();
  const engine::Rect third = The(VisorObject(2).Get<engine::RectNode>()).ScreenRect();
  EXPECT_TRUE(third.Contains({at.x, at.y})) << at.x << "," << at.y;
  ASSERT_TRUE(PressVisor(2));
  EXPECT_EQ(tutorial.GetTutorialStage(), 3);
  EXPECT_EQ(Selection().m_SelectedHeroId, "hero_0004");
}

}  // namespace
}  // namespace menus
