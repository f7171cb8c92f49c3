#include "core/utils/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"

namespace {

class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() { stand_ins.FillAll(h.GetEngine()); }

  engine::Harness h;
  core_testing::RecordingSlots stand_ins;
};

TEST_F(NavigationTest, StoresOpenOnlyAfterTheTutorial) {
  stand_ins.player.tutorialCompleted = false;
  GameUtils::OpenRuneStore();
  GameUtils::OpenECStore();
  EXPECT_TRUE(stand_ins.menus.calls.empty());

  stand_ins.player.tutorialCompleted = true;
  GameUtils::OpenRuneStore();
  stand_ins.menus.section = MenusNavigation::kBattlePassSection;
  GameUtils::OpenECStore();
  EXPECT_EQ(stand_ins.menus.calls, (std::vector<std::string>{"SetRuneStore", "LeaveBattlePassSection", "SetECStore"}));
}

TEST_F(NavigationTest, TolkIdPortalOpensThePageOrOffersTheAccount) {
  // The key is spelled out, so a changed kTolkIdLoginUrlKey makes this test fail.
  stand_ins.serverData.urls["TolkIdLogin"] = "https://id.example.org/login";
  stand_ins.player.tolkAccount = true;
  GameUtils::OpenTolkIdPortal();
  EXPECT_EQ(stand_ins.browser.opened, std::vector<std::string>{"https://id.example.org/login"});

  stand_ins.player.tolkAccount = false;
  GameUtils::OpenTolkIdPortal();
  // Stops the test on a mismatch, because the lines below call into the recorded popup and index
  // the log.
  ASSERT_EQ(stand_ins.popups.calls,
            std::vector<std::string>{"ShowPopupConfirmation POPUPS/TID_TEXT_ERROR WEB3/TID_TOLK_ACCOUNT_REQUIRED "
                                     "POPUPS/TID_BUTTON_ACCEPT MISC/TID_BUTTON_CANCEL"});
  stand_ins.popups.lastConfirmation.onAccept();
  stand_ins.popups.lastConfirmation.onCancel();
  EXPECT_EQ(stand_ins.popups.calls.back(), "CloseLastPopup");
  // Entry 0 is the confirmation itself, so accept lands at 1 and cancel at 2.
  EXPECT_EQ(stand_ins.popups.calls[1], "OpenAccountPopup");
}

TEST_F(NavigationTest, MarketplaceLinksNeedAWeb3Build) {
  GameUtils::OpenMarketplaceUrl("https://market.example.org");
  GameUtils::OpenMintUrl("https://market.example.org/mint");
  EXPECT_TRUE(stand_ins.browser.opened.empty());
  EXPECT_EQ(stand_ins.popups.calls,
            (std::vector<std::string>{
                "ShowPopupInformation POPUPS/TID_INFORMATION WEB3/TID_GO_TO_MARKETPLACE MISC/TID_OK",
                "ShowPopupInformation POPUPS/TID_INFORMATION WEB3/TID_VISIT_MARKET_TO_MINT MISC/TID_OK"}));

  stand_ins.authentication.web3Build = true;
  GameUtils::OpenMintUrl("https://market.example.org/mint");
  EXPECT_EQ(stand_ins.browser.opened, std::vector<std::string>{"https://market.example.org/mint"});
}

}  // namespace
