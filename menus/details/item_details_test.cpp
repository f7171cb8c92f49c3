// The item details popup on the loaded menus: the rating line, the modes a
// power can be used in, and the card drawn at the player's level.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "menus/details/item_details_layout.h"
#include "menus/details/popup_item_details_handler.h"
#include "menus/testing/menus_shell_fixture.h"

namespace menus {
namespace {

using C = ItemDetailsControls;
using Mode = Raid::PowerModeFlag;

class ItemDetails : public menus_testing::MenusShellFixture {
 protected:
  void SetUp() override { StartOnMenus(); }
  void Open(const PowerDef& power, bool showElo) {
    Popups().ShowPopupItemDetails(&power, showElo);
    harness_.Step(2);
  }
  void Close() {
    Popups().ClosePopup(ui::PopupKind::ITEM_DETAILS);
    harness_.Step(2);
  }
  static PowerDef Power(const std::string& id) { return GameUtils::GameData().GetPowerById(id); }
};

TEST_F(ItemDetails, TheRatingLineShowsOnlyForARatedPowerOpenedToShowIt) {
  if (HasFatalFailure()) return;
  struct Case {
    const char* power;
    bool showElo;
    bool shown;
  };
  // power_0001 unlocks at 0, power_0005 at 600.
  const Case cases[] = {{"power_0001", true, false}, {"power_0005", false, false}, {"power_0005", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.power) + (c.showElo ? " with the rating" : " without"));
    const PowerDef power = Power(c.power);
    Open(power, c.showElo);
    EXPECT_EQ(driver_.Shown(C::kElo), c.shown);
    if (c.shown) {
      EXPECT_EQ(driver_.Text(C::kElo),
                GameUtils::GetTranslation("MAIN_MENU/TID_UNLOCKS_AT") + " 600<sprite name=trophy_icon>");
    }
    Close();
  }
}

TEST_F(ItemDetails, TheModesLineNamesWhereThePowerCanBeUsed) {
  if (HasFatalFailure()) return;
  struct Case {
    Mode mode;
    std::vector<std::string> raids;
    std::string text;
  };
  const Case cases[] = {
      {Mode::BOTH, {}, GameUtils::GetTranslation("INFO/TID_AVAILABLE_ALL_MODES")},
      {Mode::NONE, {}, GameUtils::GetTranslation("INFO/TID_AVAILABLE_ALL_MODES")},
      {Mode::PVP, {}, GameUtils::GetTranslation("INFO/TID_ONLY_AVAILABLE_PVP")},
      {Mode::PVE, {}, GameUtils::GetTranslation("INFO/TID_ONLY_AVAILABLE_RAIDS")},
      {Mode::ENDLESS_PVE, {}, GameUtils::GetTranslation("INFO/TID_ONLY_ENDLESS_TOWER")},
      {Mode::EXCLUSIVE, {"A", "B"}, "Only available in A, B"},
      {Mode::EXCLUSIVE, {}, "Only available in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PowerDef power = Power("power_0001");
    power.m_PowerModeFlag = c.mode;
    power.m_RaidNames = c.raids;
    Open(power, false);
    EXPECT_EQ(driver_.Text(C::kModes), c.text);
    Close();
  }
}

TEST_F(ItemDetails, OutsideAFightTheMenuPartsShowAndTheShowLineNamesThePower) {
  if (HasFatalFailure()) return;
  const PowerDef power = Power("power_0005");
  driver_.Mark();
  Open(power, true);
  EXPECT_TRUE(driver_.Shown(C::kInfo));
  ASSERT_EQ(driver_.PopupsShown().size(), 1u);
  EXPECT_NE(driver_.PopupsShown()[0].find("show ITEM_DETAILS title=" + GameUtils::GetTranslation(power.m_NameTID)),
            std::string::npos);
  driver_.Snapshot("item_details");
}

}  // namespace
}  // namespace menus
