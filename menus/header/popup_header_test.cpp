// The menus header inside a popup (the settings, raid lore and skin preview
// popups carry one): each loaded copy's header reaches its own popup, shows
// the popup's title, and follows the header's label rules and the player's
// balances.
#include "menus/header/popup_header.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "fight/modes/mode_popups.h"
#include "fight/modes/popup_raid_lore_handler.h"
#include "fight/modes/weekly_raid.h"
#include "menus/header/menus_header_manager.h"
#include "menus/settings/settings_base_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/testing/settings_popup_finder.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/currency/currency_text_handler.h"

namespace menus {
namespace {
using engine::testing::The;

class PopupHeader : public menus_testing::MenusShellFixture {
 protected:
  // Toggles, so it opens the popup only when that is closed; the step lets the showing finish
  // before the search. `The` turns a missing popup into a test failure that names it.
  SettingsBaseHandler& ShowSettings() {
    The(harness_->FindFirst<ui::PersistentUIManager>()).ToggleSettings();
    harness_.Step();
    return The(menus_testing::FindSettingsPopup(harness_.GetEngine()), "the settings popup");
  }
  // A header part of `popup`'s own header (other popups carry one too).
  std::string Part(const ui::PopupHandler& popup, const char* part) const {
    // The part names alone are the same in every popup with a header. The popup's own path in
    // front picks out one copy, and not another popup's strip.
    return ui::kit::PathOf(popup.GetObject()) + "/" + part;
  }
  // Formats the expected balance with the same call options each time, so the checks are about
  // which amount is shown and not about how the number is written.
  static std::string Amount(float value, ui::Currency currency) {
    return ui::CurrencyTextHandler::FormatAmount(value, currency, false, true);
  }
};

TEST_F(PopupHeader, TheSettingsPopupShowsItsTitleAndTheBalancesInItsOwnHeader) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  SettingsBaseHandler& popup = ShowSettings();
  ui::PopupHeader* header = popup.m_HeaderManager.Get();
  // Has to stop the test on null, because the next check dereferences the header.
  ASSERT_NE(header, nullptr);
  // The copy's own header, not the layout's.
  EXPECT_EQ(&dynamic_cast<MenusHeaderManager&>(*header).GetObject(),
            popup.GetObject().FindChild(PopupHeaderControls::kHeader));
  EXPECT_EQ(driver_.Text(Part(popup, PopupHeaderControls::kTitle)),
            GameUtils::ToUpper(GameUtils::GetTranslation("INFO/TID_SETTINGS")));
  // The balances the fixture's player starts with: 1250 soft and 40 hard. They differ, so swapped
  // counters would be noticed.
  EXPECT_EQ(driver_.Text(Part(popup, PopupHeaderControls::kSoft)), Amount(1250.0f, ui::Currency::SOFT));
  EXPECT_EQ(driver_.Text(Part(popup, PopupHeaderControls::kHard)), Amount(40.0f, ui::Currency::HARD));

  struct Case {
    const char* name;
    const char* label;
    const char* subLabel;
    const char* title;
    const char* subTitle;
  };
  // The cases run in order on one popup and build on each other: the second expects "OPTIONS" only
  // because the first set it. The third starts from the sub-title "DISPLAY" and must end with
  // none, so reordering them breaks the checks.
  const Case cases[] = {
      {"both given", "Options", "Sound", "OPTIONS", "SOUND"},
      {"no label keeps the title", "", "Display", "OPTIONS", "DISPLAY"},
      {"no sub-label clears the sub-title", "Account", "", "ACCOUNT", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popup.SetupHeader(c.label, c.subLabel);
    EXPECT_EQ(driver_.Text(Part(popup, PopupHeaderControls::kTitle)), c.title);
    EXPECT_EQ(driver_.Text(Part(popup, PopupHeaderControls::kSubTitle)), c.subTitle);
  }

  Model::PlayerData& player = The(GameUtils::GetPlayerData());
  // Changing the player data alone is not enough for the check: the header reads it anew in
  // `RefreshHeader`, after which the counter must go from 40 to 95.
  player.m_HardCurrency = 95;
  popup.RefreshHeader();
  EXPECT_EQ(driver_.Text(Part(popup, PopupHeaderControls::kHard)), Amount(95.0f, ui::Currency::HARD));
}

TEST_F(PopupHeader, TheRaidLoreAndSkinPreviewPopupsShowTheirTitlesInTheMenusHeader) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  const struct {
    const char* name;
    // Held as a function so that each popup opens in its own turn of the loop and not while the
    // table is being built. The two are shown by different calls but both come back as a
    // `PopupHandler`.
    std::function<ui::PopupHandler*()> show;
    std::string title;
    std::string subTitle;
  } cases[] = {
      {"raid lore",
       [&]() -> ui::PopupHandler* {
         return fight::ShowPopupRaidInfo(ui::PopupsManager::Find(harness_.GetEngine()),
                                         fight::WeeklyRaid(net::CurrentServerDataManager()));
       },
       GameUtils::ToUpper(GameUtils::GetTranslation("MISC/TID_TEXT_RAIDS")),
       GameUtils::ToUpper(GameUtils::GetTranslation("POPUPS/TID_INFORMATION"))},
      {"skin preview",
       [&]() -> ui::PopupHandler* {
         // `ShowPopup` gives an object that may be null, so the lambda passes null on and leaves
         // it to `The` in the loop to fail the test.
         engine::Object* shown = Popups().ShowPopup(ui::PopupKind::SHOP_SKIN_PREVIEW, true);
         return shown != nullptr ? shown->Get<ui::PopupHandler>() : nullptr;
       },
       GameUtils::ToUpper(GameUtils::GetTranslation("POPUPS/TID_SKIN_PREVIEW")), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::PopupHandler& popup = The(c.show());
    // The step comes before the texts are read, so the popup has a frame to set itself up.
    harness_.Step();
    driver_.Snapshot(std::string("popup_header_") + c.name);
    ASSERT_NE(popup.m_HeaderManager.Get(), nullptr);
    EXPECT_EQ(driver_.Text(Part(popup, PopupHeaderControls::kTitle)), c.title);
    // For the skin preview the expected sub-title is empty, which also checks that the label holds
    // no leftover text.
    EXPECT_EQ(driver_.Text(Part(popup, PopupHeaderControls::kSubTitle)), c.subTitle);
    EXPECT_EQ(driver_.Text(Part(popup, PopupHeaderControls::kSoft)), Amount(1250.0f, ui::Currency::SOFT));
    // Clears the screen for the next case; the step after it lets the closing take effect before
    // another popup is shown.
    Popups().CloseAllPopups();
    harness_.Step();
  }
}

}  // namespace
}  // namespace menus
