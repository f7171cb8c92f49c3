// The menu shell's set-up after the menus scene loads, over the whole
// client start-up: the sections it instantiates, the team on the
// pedestals, the section it opens and the lines it journals.
#include "menus/shell/menus_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "menus/shell/character_visor.h"
#include "menus/shell/menus_content.h"
#include "menus/testing/menus_shell_fixture.h"

namespace menus {
namespace {

using Fixture = menus_testing::MenusShellFixture;

class MenusSetup : public Fixture {};

// Checks the set-up order first, then the order after a reload: the team 1, 2, 3 stands as 3, 2, 1
// at first and as 1, 2, 3 once ReloadHeroes has run.
TEST_F(MenusSetup, ACompletedPlayerEndsOnHomeWithTheTeamReversedOnThePedestals) {
  StartOnMenus();
  // A fatal assertion inside a helper returns from that helper alone, so the test has to stop
  // itself here.
  if (HasFatalFailure()) return;
  MenusManager& shell = Shell();
  EXPECT_TRUE(shell.m_IsLoaded);
  EXPECT_EQ(shell.m_CurrentSection, SECTIONS::HOME);
  EXPECT_EQ(shell.VisorVariantIds(),
            (std::vector<std::string>{"hero_0003_variant_01", "hero_0002_variant_01", "hero_0001_variant_01"}));
  shell.ReloadHeroes(false);
  // The reload finishes over later frames, so the ids are compared once the first visor has
  // stopped loading.
  EXPECT_TRUE(Until([&] {
    const CharacterVisorHandler* first = shell.m_CharacterVisorHandlers[0].Get();
    return first != nullptr && !first->m_LoadingHero;
  }));
  EXPECT_EQ(shell.VisorVariantIds(),
            (std::vector<std::string>{"hero_0001_variant_01", "hero_0002_variant_01", "hero_0003_variant_01"}));
  // Exactly one entry each: the reload must not open or load the section again.
  EXPECT_EQ(harness_.GetJournal().Count("menus", "section HOME"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("menus", "loaded section=HOME"), 1u);
}

// The reversed team fills the pedestals from the last one backwards, so with two heroes the gap,
// shown as "-", falls on the first.
TEST_F(MenusSetup, ATeamOfTwoLeavesTheFirstPedestalEmpty) {
  nlohmann::json player = Completed();
  player["m_HeroTeam"] = {kTeam[0], kTeam[1]};
  StartOnMenus(player);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Shell().VisorVariantIds(), (std::vector<std::string>{"-", "hero_0002_variant_01", "hero_0001_variant_01"}));
}

TEST_F(MenusSetup, ASectionThatFailsToLoadIsNamedAndTheSetUpStillEndsOnHome) {
  StartClient();
  if (HasFatalFailure()) return;
  // Both the mobile and the other address are scripted, so the guild section fails whichever
  // layout the client loads.
  for (bool mobile : {false, true}) {
    harness_->Facility<engine::Assets>().Script(SectionAddress(SECTIONS::GUILD, mobile), {1, true});
  }
  LoadPlayer(Completed());
  if (HasFatalFailure()) return;
  ASSERT_TRUE(OpenMenus());
  MenusManager& shell = Shell();
  EXPECT_EQ(shell.m_CurrentSection, SECTIONS::HOME);
  EXPECT_EQ(harness_.GetJournal().Count("menus", "section GUILD failed to load"), 1u);
  // Its opener stays where it is.
  shell.SetGuildSection();
  EXPECT_EQ(shell.m_CurrentSection, SECTIONS::HOME);
}

}  // namespace
}  // namespace menus
