// The menus' options menu and the settings popup on the menus, for a
// signed-in player: the mode lock at 300 ELO, the exit button by platform,
// and what the popup offers there.
#include "menus/header/menus_options_handler.h"

#include <gtest/gtest.h>

#include "account/session/persistent_auth_manager.h"
#include "core/text/translation.h"
#include "menus/header/header_layout.h"
#include "menus/header/menus_options_layout.h"
#include "menus/settings/settings_base_handler.h"
#include "menus/settings/settings_controls.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/testing/settings_popup_finder.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/records/enums.h"
#include "ui/popups/persistent_ui_manager.h"

namespace menus {
namespace {

using O = MenusOptionsControls;

class MenusOptionsTest : public menus_testing::MenusShellFixture {
 protected:
  // The header's button toggles the menu, so this expects a closed one. A failed `ASSERT_TRUE` in
  // a helper returns from the helper only; the test itself runs on.
  void OpenOptionsMenu() { ASSERT_TRUE(driver_.Tap(HeaderControls::kOptions)); }
};

TEST_F(MenusOptionsTest, TheModesOpenFrom300EloAndAnswerTheUnlockMessageBelow) {
  struct Case {
    int elo;
    const char* button;
    bool opens;
  };
  // Both sides of the bound for both modes, so an off-by-one in the comparison fails on either
  // button.
  const Case cases[] = {{299, O::kSandbox, false},
                        {299, O::kVersusFriends, false},
                        {300, O::kSandbox, true},
                        {300, O::kVersusFriends, true}};
  // A fatal failure inside `StartOnMenus` would only leave that function; the wrapper ends the
  // test too.
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.elo) + " " + c.button);
    // Written into the live player data before the menu opens, because the lock look is set on
    // opening and the lock is read again on the tap.
    engine::testing::The(GameUtils::GetPlayerData()).m_ELO = c.elo;
    // An earlier case may have ended in the character selection. Going home first keeps the
    // section checks below from passing or failing on its leftovers.
    Shell().SetHomeSection(false);
    harness_.Step(2);
    OpenOptionsMenu();
    // Set after the menu is open and just before the tap, so the lines read below belong to this
    // case's tap and not to an earlier refusal.
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(c.button));
    const std::vector<std::string> banners = driver_.Lines("ui.banner");
    if (c.opens) {
      EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::CHARACTER_SELECTION);
      EXPECT_TRUE(banners.empty());
      EXPECT_FALSE(driver_.Shown(HeaderControls::kOptionsPanel));
    } else {
      // A refusal shows in three ways: the section is not the character selection, exactly one
      // banner appears, and the menu stays open. The last holds because the lock is checked before
      // the menu is hidden.
      EXPECT_NE(Shell().m_CurrentSection, SECTIONS::CHARACTER_SELECTION);
      ASSERT_EQ(banners.size(), 1u);
      // The level replaces every "???" of the text.
      EXPECT_NE(banners[0].find("show Unlocks at 300 duration=2.5"), std::string::npos) << banners[0];
      EXPECT_NE(banners[0].find("duration=2.5"), std::string::npos) << banners[0];
      EXPECT_TRUE(driver_.Shown(HeaderControls::kOptionsPanel));
      ASSERT_TRUE(driver_.Tap(HeaderControls::kOptions));  // closes it again
    }
  }
}

TEST_F(MenusOptionsTest, APhoneHasNoExitButton) {
  StartOnMenus();
  OpenOptionsMenu();
  driver_.Snapshot("menus_options_phone");
  // Proves that the menu is open; without it the missing exit button could simply mean that
  // nothing is shown.
  EXPECT_TRUE(driver_.Shown(O::kSettings));
  EXPECT_FALSE(driver_.Shown(O::kExit));
}

TEST_F(MenusOptionsTest, OnTheMenusThePopupOffersLogOutAndClosesAtOnce) {
  StartOnMenus();
  // As the log-in's end marks it.
  engine::testing::The(account::PersistentAuthManager::Current()).m_UserAuthenticated = true;
  OpenOptionsMenu();
  ASSERT_TRUE(driver_.Tap(O::kSettings));
  SettingsBaseHandler& popup = engine::testing::The(menus_testing::FindSettingsPopup(harness_.GetEngine()));
  // The settings button does more than open the popup: the handler also switches it to the options
  // tab, which this flag and the visible tab confirm.
  EXPECT_TRUE(popup.m_ShowingOptions);
  EXPECT_TRUE(driver_.Shown(SettingsControls::kOptionsTab));
  driver_.Snapshot("settings_options_menus");
  engine::Object& base = engine::testing::The(popup.m_SettingsBase);

  // Both buttons exist in the popup, so the test compares their active state. On the menus there
  // is no fight to surrender, and only log out is offered.
  EXPECT_TRUE(engine::testing::The(base.FindChild(SettingsControls::kLogout)).ActiveSelf());
  EXPECT_FALSE(engine::testing::The(base.FindChild(SettingsControls::kSurrender)).ActiveSelf());
  ASSERT_TRUE(driver_.Tap(SettingsControls::kClose));
  // Checked straight after the tap with no `Step` of its own in between, which is the "at once" of
  // the test's name.
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::SETTINGS_BASE));
}

TEST_F(MenusOptionsTest, ThePopupsVersusFriendsButtonOpensTheFriendlyTeamSelectionWithoutALock) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  // As the log-in's end marks it: the button is for a signed-in player.
  engine::testing::The(account::PersistentAuthManager::Current()).m_UserAuthenticated = true;
  // Far below the 300 the options menu asks for: this button goes straight to the team selection,
  // and the empty banner list below shows that no refusal was given.
  engine::testing::The(GameUtils::GetPlayerData()).m_ELO = 0;
  engine::testing::The(harness_->FindFirst<ui::PersistentUIManager>()).ToggleSettings();
  harness_.Step();
  ASSERT_TRUE(Popups().IsPopupShown(ui::PopupKind::SETTINGS_BASE));
  driver_.Snapshot("settings_popup_menus");
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(SettingsControls::kVersusFriends));
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::SETTINGS_BASE));
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::CHARACTER_SELECTION);
  EXPECT_TRUE(driver_.Lines("ui.banner").empty());
  const std::vector<std::string> tracking = driver_.Lines("tracking");
  // One tap must report the mode once; a second event from another layer would fail here.
  ASSERT_EQ(tracking.size(), 1u);
  // The expected number is taken from the enum, so renumbering the simulation types doesn't break
  // the test.
  const std::string mode = std::to_string(static_cast<int>(Raid::SimulationType::FRIENDLY_PVP));
  EXPECT_NE(tracking[0].find("SCREEN_GAMEMODE detail=" + mode), std::string::npos) << tracking[0];
}

}  // namespace
}  // namespace menus
