// The running client's wiring of the menus layer: the start-up with every
// layer registered as the program registers them. The slots the layer owns
// for the engine's life are filled from the start-up; those of the loaded
// menus once the menus scene is there; and log-out reaches the real
// engine-wide skull count and trophy snapshot.
#include "menus/register_managers.h"

#include <gtest/gtest.h>

#include "fight/widgets/emote_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "account/account_popup/home_reset.h"
#include "core/slots/manager_slots.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "menus/frame/menus_manager.h"
#include "menus/header/header_layout.h"
#include "menus/home/home_progress.h"
#include "menus/notifications/ui_notification_manager.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/player_data.h"
#include "net/session/menus_receiver.h"
#include "net/session/session_access.h"
#include "net/session/session_slots.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/ui_notifications.h"
#include "shell/scenes/menus_scene.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/currency/currency_text_handler.h"
#include "ui/toolkit/toolkit_slots.h"

namespace menus {
namespace {

class MenusWiring : public menus_testing::MenusShellFixture {};

TEST_F(MenusWiring, TheEngineWideSlotsAreFilledFromTheStartUp) {
  // A fatal failure inside a helper returns from the helper alone, so the wrapper is what ends the
  // test here instead of letting it run on with a client that never started.
  ASSERT_NO_FATAL_FAILURE(StartClient());
  engine::Engine& engine = harness_.GetEngine();
  ui::MenusController* menus = engine.Facility<ui::ToolkitSlots>().menus.Get();
  ASSERT_NE(menus, nullptr);
  ASSERT_NE(menus->HomeManager(), nullptr);
  EXPECT_NE(menus->HomeManager()->SkullBarHandler(), nullptr);
  EXPECT_NE(net::SessionSlotsOf(engine).badges.Get(), nullptr);
  EXPECT_NE(net::MenusReceiverSlot(engine).Get(), nullptr);
  EXPECT_NE(engine.Facility<fight::FightScreenSlots>().emoteViews.Get(), nullptr) << "the fight's emote bubbles";
  // Registered means the scene can be loaded, not that it is: the two slots checked below are
  // still empty at this point.
  EXPECT_TRUE(engine.GetScenes().IsRegistered("Menus"));
  // Nothing of the loaded menus yet.
  EXPECT_EQ(SlotsOf(engine).menus.Get(), nullptr);
  EXPECT_EQ(shell::MenusSceneSlot(engine).Get(), nullptr);
}

TEST_F(MenusWiring, TheLoadedShellFillsTheSlotsOfTheMenus) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  engine::Engine& engine = harness_.GetEngine();
  MenusManager& shell = Shell();
  // Compares addresses rather than testing for null, so a second shell, or a slot still pointing
  // at another one, fails as well. The scene slot, the popups and the persistent UI below must all
  // hold this same object.
  EXPECT_EQ(SlotsOf(engine).menus.Get(), &shell);
  EXPECT_EQ(shell::MenusSceneSlot(engine).Get(), &shell);
  EXPECT_EQ(Popups().m_Menus.Get(), &shell);
  auto* persistentUi = engine.FindFirst<ui::PersistentUIManager>();
  ASSERT_NE(persistentUi, nullptr);
  EXPECT_EQ(persistentUi->m_Menus.Get(), &shell);
  EXPECT_NE(shell.HeaderManager(), nullptr);
  EXPECT_NE(shell.ProgressionButton(), nullptr);
  EXPECT_NE(shell.Canvas(), nullptr);
}

TEST_F(MenusWiring, TheNotificationManagerIsSetUpAfterLogInBetweenTheTooltipsAndTheTreasureRoom) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_NO_FATAL_FAILURE(LoadPlayer(Completed()));
  shell::PersistentManagers& root = engine::testing::The(shell::PersistentManagers::Instance());
  const auto* notifications = dynamic_cast<const UINotificationManager*>(root.m_UINotificationManager.Get());
  ASSERT_NE(notifications, nullptr) << "the root's place holds it";
  // Cleared before the post-login set-up starts, so that the count awaited below and the positions
  // compared after it come from this run and not from the start-up.
  harness_.GetJournal().Clear();
  engine::StartTask(root, root.SetupPostLogin());
  ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("startup", "AllManagersInitializedPost") == 1; }));
  EXPECT_TRUE(notifications->m_IsLoaded);
  // The journal's order: the tooltips' set-up (which tracks itself), this
  // manager's start, the treasure room's start.
  const std::vector<engine::JournalEntry> entries = harness_.GetJournal().Entries();
  // Gives the position of the first entry with this text. A missing text gives entries.size():
  // with 40 entries, position 40, which is what end holds.
  const auto first = [&](const char* text) {
    return std::find_if(entries.begin(), entries.end(), [&](const engine::JournalEntry& e) { return e.text == text; }) -
           entries.begin();
  };
  const auto end = static_cast<std::ptrdiff_t>(entries.size());
  // Proves the tooltip line was found before its position is compared. The same check follows for
  // this manager's start, since a missing line would otherwise count as lying after everything
  // else.
  ASSERT_LT(first("15_TooltipManager"), end);
  ASSERT_LT(first("16_UINotificationManager start"), end);
  EXPECT_LT(first("15_TooltipManager"), first("16_UINotificationManager start"));
  EXPECT_LT(first("16_UINotificationManager start"), first("16_UINotificationManager end"));
  EXPECT_LT(first("16_UINotificationManager end"), first("18_TreasureRoomHelperManager start"));
  // A floating text asked for through the root shows on this manager's labels.
  ASSERT_EQ(shell::FindUiNotifications(harness_.GetEngine()), notifications);
  shell::FindUiNotifications(harness_.GetEngine())->ShowNotificationCenterOfScreen("Copied");
  // Which label takes the text is left open: one that is active and reads "Copied" is enough. An
  // empty reference in m_Text is skipped.
  EXPECT_TRUE(std::any_of(notifications->m_Text.begin(), notifications->m_Text.end(), [](const auto& ref) {
    const engine::Label* label = ref.Get();
    return label != nullptr && label->GetObject().ActiveSelf() && label->Text() == "Copied";
  }));
}

TEST_F(MenusWiring, LogOutForgetsTheRealSkullCountAndTrophySnapshot) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  HomeProgress& progress = HomeProgress::Of(harness_.GetEngine());
  // Both values must be there before the log-out, or the checks after it would pass without
  // anything having been forgotten. A skull count of -1 stands for none remembered.
  ASSERT_TRUE(progress.HasPlayerELO());
  ASSERT_NE(progress.m_PlayerSkulls, -1);
  // The reset goes in through the toolkit's slot while the result is read from HomeProgress
  // directly, so this also shows that the slot leads to the engine's own HomeProgress.
  account::ForgetHomeProgress(harness_->Facility<ui::ToolkitSlots>().menus.Get());
  EXPECT_EQ(progress.m_PlayerSkulls, -1);
  EXPECT_FALSE(progress.HasPlayerELO());
}

TEST_F(MenusWiring, TheProfileOpensAndClosesThroughTheRealShell) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  MenusNavigation& navigation = engine::testing::The(SlotsOf(harness_.GetEngine()).menus.Get());
  navigation.SetProfileSection();
  // The section change is waited for, as it need not be finished when SetProfileSection returns.
  // The way back is checked at once, so OnGoBack has to set HOME before it returns.
  ASSERT_TRUE(Until([&] { return navigation.GetCurrentSection() == MenusNavigation::kProfileSection; }));
  ASSERT_NE(navigation.ProfileManager(), nullptr);
  EXPECT_NE(navigation.ProfileManager()->GetProfileOverview(), nullptr);
  navigation.OnGoBack();
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
}

TEST_F(MenusWiring, WithoutLoadedMenusTheNotificationScreensAnswerNoneAndServicesDoNothing) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  // A player is loaded although the menus are not, because the currency change below needs player
  // data to work on.
  ASSERT_NO_FATAL_FAILURE(LoadPlayer(Completed()));
  engine::Engine& engine = harness_.GetEngine();
  // The slot is filled from the start-up, so the reactions can be asked at any time. With no
  // loaded shell to reach they answer false or no value.
  net::NotificationScreens& screens = engine::testing::The(net::SessionSlotsOf(engine).notificationScreens.Get());
  EXPECT_FALSE(screens.IsMenusSceneLoaded());
  EXPECT_FALSE(screens.IsHeroDetailsOpen());
  EXPECT_FALSE(screens.HasShopScreen());
  EXPECT_FALSE(screens.IsBattlepassPurchaseScreenOpen());
  EXPECT_FALSE(screens.ShownHeroInstanceId().has_value());
  EXPECT_FALSE(screens.ShownSkillDetailsCollectibleId().has_value());
  // Marked right before the change, so that the lines read at the end are those the change and the
  // following step caused.
  driver_.Mark();
  GameUtils::GetPlayerData()->AddCurrency(10.0f, Raid::CurrencyType::SOFT);
  harness_.Step();
  EXPECT_TRUE(driver_.Lines("menus").empty());
}

TEST_F(MenusWiring, ACurrencyChangeOfThePlayerReachesTheHeaderThroughTheSession) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  EXPECT_TRUE(
      engine::testing::The(net::SessionSlotsOf(harness_.GetEngine()).notificationScreens.Get()).IsMenusSceneLoaded());
  // The player starts with 1250 soft currency: 1250 + 750 gives the 2000 expected below. No step
  // runs in between, so the header must be updated within the call itself.
  GameUtils::GetPlayerData()->AddCurrency(750.0f, Raid::CurrencyType::SOFT);
  EXPECT_EQ(driver_.Text(std::string(HeaderControls::kSoft) + "/Amount"),
            ui::CurrencyTextHandler::FormatAmount(2000.0f, ui::Currency::SOFT, false, true));
}

TEST_F(MenusWiring, TheSkullCountWrittenThroughTheToolkitIsTheOneTheBarShows) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  ui::SkullBar& bar = engine::testing::The(
      engine::testing::The(harness_->Facility<ui::ToolkitSlots>().menus.Get()).HomeManager()->SkullBarHandler());
  bar.SetPlayerSkulls(9);
  // Sets the bar up again from the stored count, so the text shows what was written through the
  // toolkit: 9 of 15.
  bar.SetupBase(false);
  EXPECT_EQ(driver_.Text("SkullBar/Value"), "9 / 15");
}

// A fight's start remembers the skull count through the toolkit's home
// values, which the menus fill for the engine's life: the bar shows it
// when it is set up again after the fight.
TEST_F(MenusWiring, TheSkullCountAFightRemembersIsTheOneTheBarShowsAfterIt) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  // Written through the homeValues slot and read back through the menus slot. RegisterManagers
  // fills both with the same HomeLink, which is why the 7 set here turns up in the bar as "7 /
  // 15".
  ui::HomeValues& remembered = engine::testing::The(harness_->Facility<ui::ToolkitSlots>().homeValues.Get());
  remembered.SetPlayerSkulls(7);
  engine::testing::The(
      engine::testing::The(harness_->Facility<ui::ToolkitSlots>().menus.Get()).HomeManager()->SkullBarHandler())
      .SetupBase(false);
  EXPECT_EQ(driver_.Text("SkullBar/Value"), "7 / 15");
}

// A chest added to the player's data sets the persistent UI's new-chest
// mark (the chest badge's flag), whether the menus are loaded or not.
class NewChestMark : public menus_testing::MenusShellFixture {
 protected:
  void ExpectAChestSetsTheMark() {
    ui::PersistentUIManager& persistent =
        engine::testing::The(harness_->FindFirst<ui::PersistentUIManager>(), "the persistent UI");
    // Cleared first, so that a mark left by an earlier chest cannot make the check pass.
    persistent.m_NewChestRecieved = false;
    Model::PlayerChest chest;
    chest.m_ChestId = "chest_0040";
    // The chest goes in through the player's data and not through the receiver, so the whole way
    // from the account to the mark is covered. Player data must exist by now, which both tests
    // below see to.
    engine::testing::The(GameUtils::GetPlayerData()).AddChest(chest, false);
    EXPECT_TRUE(persistent.m_NewChestRecieved);
  }
};

TEST_F(NewChestMark, IsSetWithTheMenusLoaded) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  ExpectAChestSetsTheMark();
}

TEST_F(NewChestMark, IsSetBeforeTheMenusAreLoaded) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  // Brings in the player data without opening the menus. MarkNewChestReceived reaches the
  // persistent UI directly and does not ask Loaded(), so the mark is set here too.
  ASSERT_NO_FATAL_FAILURE(LoadPlayer(Completed()));
  ExpectAChestSetsTheMark();
}

}  // namespace
}  // namespace menus
