/*
 * Checks how the manager keeps its shown popups in order, places the background and camera, and
 * loads, releases and closes popups. A test first describes its kinds to the fixture, then runs
 * the set-up, then drives the manager and reads the shown list, the scene objects or the journal.
 * The configuration has to come first, because the set-up is what loads the popups. Loads and
 * delayed closes run as engine tasks, so such tests step the engine before they look at the
 * result. Some tests also reach into the manager's fields to add broken configurations or read its
 * load state.
 */
#include "ui/popups/popups_manager.h"

#include <cstddef>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "sim/records/character_stats.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/testing/popups_fixture.h"

namespace ui {

namespace {

using popups_testing::PopupsFixture;
using Kinds = std::vector<PopupKind>;

class PopupsManagerTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new test object for each test, so popups, journal and configuration do not
  // carry over from one to the next.
  PopupsFixture f;
};

TEST_F(PopupsManagerTest, ShowingAShownKindKeepsTheOrderAndRefreshesBackgroundAndDepth) {
  f.ConfigureBare({PopupKind::INFO});
  f.ConfigureBare({PopupKind::NEWS});
  f.SetUp();
  f.manager->ShowPopup(PopupKind::INFO);
  f.manager->ShowPopup(PopupKind::NEWS);
  // The background and the depth are spoiled by hand, so that the second show of INFO has to put
  // them right. Otherwise the checks would pass on values left by the first show.
  f.background->GetObject().SetActive(false);
  f.camera->depth = 3.0f;
  f.manager->ShowPopup(PopupKind::INFO);
  EXPECT_EQ(f.Shown(), (Kinds{PopupKind::INFO, PopupKind::NEWS}));
  EXPECT_TRUE(f.background->GetObject().ActiveSelf());
  EXPECT_EQ(f.camera->depth, 10.0f);
  const engine::Object* news = f.manager->GetPopupByType(PopupKind::NEWS);
  // NEWS is still the top popup although INFO was shown last, so the background's sibling index is
  // one below that of NEWS.
  EXPECT_EQ(f.background->GetObject().SiblingIndex() + 1, news->SiblingIndex()) << "directly under the top popup";
}

TEST_F(PopupsManagerTest, ACameraSpacePopupHidesThePersistentCanvasWhileOnTop) {
  // The values are given by position: kind, scene, ignore-background and camera-space. Here only
  // the last one is set.
  f.ConfigureBare({PopupKind::RAID_INFO, PopupScene::PERSISTENT_SCENE, false, true});
  // Also a camera-space popup, but with the InPlace form, for which ShowWith calls ShowWithoutStep
  // instead of ShowStep. This is why the canvas is expected to stay on.
  f.ConfigureBare({.kind = PopupKind::GENERIC_INFO, .cameraSpace = true, .form = PopupShowForm::InPlace});
  f.SetUp();
  f.manager->ShowPopup(PopupKind::RAID_INFO);
  EXPECT_FALSE(f.persistent->GetObject().ActiveSelf());
  // The depth drops from 10 to -1 while the camera-space popup is on top, and closing it must
  // bring back both the depth and the canvas.
  EXPECT_EQ(f.camera->depth, -1.0f);
  EXPECT_TRUE(f.manager->ClosePopup(PopupKind::RAID_INFO));
  EXPECT_TRUE(f.persistent->GetObject().ActiveSelf());
  EXPECT_EQ(f.camera->depth, 10.0f);

  f.manager->Show<PopupGenericInfoHandler>(PopupKind::GENERIC_INFO, "Title", "Text");
  EXPECT_TRUE(f.persistent->GetObject().ActiveSelf()) << "the generic information popup leaves the canvas shown";
}

TEST_F(PopupsManagerTest, AnIgnoreBackgroundPopupKeepsTheBackgroundUnderTheNormalOne) {
  f.ConfigureBare({PopupKind::INFO});
  // The third value makes NEWS ignore the background.
  f.ConfigureBare({PopupKind::NEWS, PopupScene::PERSISTENT_SCENE, true});
  f.SetUp();
  engine::Object* info = f.manager->ShowPopup(PopupKind::INFO);
  f.manager->ShowPopup(PopupKind::NEWS);
  EXPECT_TRUE(f.background->GetObject().ActiveSelf());
  // NEWS is on top, yet the background stays directly under INFO, the highest popup that uses it.
  EXPECT_EQ(f.background->GetObject().SiblingIndex() + 1, info->SiblingIndex());
  // Closed by object, because INFO is not the top popup. What remains is NEWS alone, which needs
  // no background.
  f.manager->ClosePopup(info);
  EXPECT_FALSE(f.background->GetObject().ActiveSelf());
}

TEST_F(PopupsManagerTest, ClosingNothingOrAnObjectNotShownReportsClosed) {
  f.ConfigureConfirmation();
  f.SetUp();
  EXPECT_TRUE(f.manager->CloseLastShownPopup());
  // The confirmation is loaded but was not shown, so there is a real object to pass to ClosePopup.
  engine::Object* popup = f.manager->GetPopupByType(PopupKind::CONFIRMATION);
  EXPECT_TRUE(f.manager->ClosePopup(popup));
  EXPECT_EQ(f.h.GetJournal().Count("ui.popups", "close"), 0u) << "its close did not run";
  // The two overloads differ for a popup that is not shown: by object the answer is true, by kind
  // it is false.
  EXPECT_FALSE(f.manager->ClosePopup(PopupKind::CONFIRMATION));
}

TEST_F(PopupsManagerTest, OnDemandKindsAreNotReportedShown) {
  // The sixth value marks the kind as loaded on demand, so the set-up leaves it out.
  f.ConfigureBare({PopupKind::BATTLEPASS, PopupScene::PERSISTENT_SCENE, false, false, false, true});
  f.SetUp();
  EXPECT_EQ(f.manager->GetPopupByType(PopupKind::BATTLEPASS), nullptr) << "not loaded with the scene";
  engine::StartTask(*f.manager, f.manager->LoadOnDemandPopup(PopupKind::BATTLEPASS));
  // The load runs as a task, so the engine is stepped until the popup exists, within a limit of
  // 10. ASSERT ends the test here if it does not arrive.
  ASSERT_TRUE(f.h.StepUntil([&] { return f.manager->GetPopupByType(PopupKind::BATTLEPASS) != nullptr; }, 10));
  EXPECT_NE(f.manager->ShowPopup(PopupKind::BATTLEPASS), nullptr);
  EXPECT_TRUE(f.manager->IsAnyPopupShown());
  // Pins a difference callers must know: a shown on-demand popup counts for IsAnyPopupShown, but
  // asking for its kind answers false.
  EXPECT_FALSE(f.manager->IsPopupShown(PopupKind::BATTLEPASS));
}

TEST_F(PopupsManagerTest, AReleasedOnDemandPopupStillShownDoesNotStopCloseAll) {
  f.ConfigureBare({PopupKind::BATTLEPASS, PopupScene::PERSISTENT_SCENE, false, false, false, true});
  f.ConfigureBare({PopupKind::INFO});
  f.SetUp();
  engine::StartTask(*f.manager, f.manager->LoadOnDemandPopup(PopupKind::BATTLEPASS));
  ASSERT_TRUE(f.h.StepUntil([&] { return f.manager->GetPopupByType(PopupKind::BATTLEPASS) != nullptr; }, 10));
  f.manager->ShowPopup(PopupKind::INFO);
  f.manager->ShowPopup(PopupKind::BATTLEPASS);
  // BATTLEPASS lies above INFO in the shown list when its object is released. CloseAllPopups must
  // get past that dead entry and still close INFO beneath it.
  f.manager->DestroyBattlepassPopup();
  f.h.Step();
  f.manager->CloseAllPopups();
  f.h.Step();
  EXPECT_TRUE(f.Shown().empty());
}

TEST_F(PopupsManagerTest, ScenePopupsAreReleasedAtTheNextSceneLoad) {
  f.ConfigureBare({PopupKind::NEWS, PopupScene::MENUS});
  f.SetUp();
  engine::StartTask(*f.manager, f.manager->LoadScenePopups(PopupScene::MENUS, true));
  ASSERT_TRUE(f.h.StepUntil([&] { return f.manager->GetPopupByType(PopupKind::NEWS) != nullptr; }, 10));
  f.manager->ShowPopup(PopupKind::NEWS);
  // No kind is configured for GAMEPLAY, so the task is done without a single step. The clear flag
  // still releases the popups of MENUS, even though NEWS is shown at that moment.
  engine::TaskHandle load = engine::StartTask(*f.manager, f.manager->LoadScenePopups(PopupScene::GAMEPLAY, true));
  EXPECT_TRUE(load.IsDone()) << "a scene without popups finishes at once";
  EXPECT_EQ(f.manager->GetPopupByType(PopupKind::NEWS), nullptr);
  EXPECT_FALSE(f.manager->IsAnyPopupShown());
}

TEST_F(PopupsManagerTest, CloseAllWaitsWhileTheBlockerIsShown) {
  f.ConfigureBare({PopupKind::INFO});
  f.ConfigureBare({PopupKind::BLOCKER});
  f.SetUp();
  f.manager->ShowPopup(PopupKind::INFO);
  engine::Object* blocker = f.manager->ShowPopup(PopupKind::BLOCKER);
  // The request is made once. Three steps later both popups are still listed, because the blocker
  // holds it back.
  f.manager->CloseAllPopups();
  f.h.Step(3);
  EXPECT_EQ(f.Shown(), (Kinds{PopupKind::INFO, PopupKind::BLOCKER}));
  ASSERT_NE(blocker, nullptr);
  PopupHandler* handler = blocker->Get<PopupHandler>();
  ASSERT_NE(handler, nullptr);
  // Closing the blocker lets the earlier request go on, so INFO closes too without a second
  // CloseAllPopups.
  handler->Close();
  f.h.Step(2);
  EXPECT_TRUE(f.Shown().empty());
}

TEST_F(PopupsManagerTest, LayoutFaultsAreLoggedAndSetUpStillFinishes) {
  // Four faults in one set-up: INFO has no handler, NEWS carries a handler of another kind,
  // PROFILE has no asset reference, and WALLET fails while it is instantiated.
  f.Configure({PopupKind::INFO}, [](engine::Object&) {});
  f.Configure({PopupKind::NEWS},
              [](engine::Object& root) { root.Add<PopupHandler>().m_PopupType = PopupKind::RATE_US; });
  PopupsManager::PopupConfig missing;
  missing.m_Scene = PopupScene::PERSISTENT_SCENE;
  f.manager->m_EditorPopupConfig.push_back({PopupKind::PROFILE, missing});
  PopupsManager::PopupConfig failing;
  failing.m_DesktopAssetReference = failing.m_MobileAssetReference = "Popup_Failing";
  failing.m_Scene = PopupScene::PERSISTENT_SCENE;
  f.e.Facility<engine::Assets>().RegisterTemplate("Popup_Failing", {}, [](engine::Object&) {});
  // The template is registered first, so the error comes from the scripted load and not from an
  // unknown name.
  f.e.Facility<engine::Assets>().Script("Popup_Failing", {1, true, false});
  f.manager->m_EditorPopupConfig.push_back({PopupKind::WALLET, failing});
  f.SetUp();
  EXPECT_EQ(f.Errors("Popup INFO has no PopupHandler script"), 1u);
  EXPECT_EQ(f.Errors("Popup NEWS has a PopupHandler of kind RATE_US"), 1u);
  EXPECT_EQ(f.Errors("Trying to load popup PROFILE"), 1u);
  EXPECT_EQ(f.Errors("Error when instantiating Popup_Failing"), 1u);
  // A popup with a missing or wrong handler is reported but kept, while one that failed to
  // instantiate gives null.
  EXPECT_NE(f.manager->GetPopupByType(PopupKind::INFO), nullptr) << "stays loaded";
  EXPECT_NE(f.manager->GetPopupByType(PopupKind::NEWS), nullptr);
  EXPECT_EQ(f.manager->GetPopupByType(PopupKind::WALLET), nullptr);
  // The failed load must be counted down as well; a counter left above zero would mean a load
  // still pending.
  EXPECT_EQ(f.manager->m_PendingPopupLoads, 0);
  EXPECT_EQ(f.manager->ShowPopup(PopupKind::PROFILE), nullptr);
  EXPECT_EQ(f.Errors("popup PROFILE is not loaded"), 1u);
}

TEST_F(PopupsManagerTest, ADuplicateKindStopsTheSetUp) {
  f.ConfigureBare({PopupKind::INFO});
  f.ConfigureBare({PopupKind::INFO});
  // Setup is started directly and given a fixed number of steps, since it is expected to stop at
  // the second INFO and never set m_IsLoaded.
  engine::StartTask(*f.manager, f.manager->Setup());
  f.h.Step(5);
  EXPECT_FALSE(f.manager->m_IsLoaded);
  EXPECT_EQ(f.Errors("Key: INFO"), 1u);
}

TEST_F(PopupsManagerTest, AKindShownAHundredTimesIsInstantiatedOnce) {
  f.ConfigureBare({PopupKind::INFO});
  f.SetUp();
  // Closing hides the popup without destroying it: a hundred rounds leave the instance count at 1.
  for (int i = 0; i < 100; ++i) {
    f.manager->ShowPopup(PopupKind::INFO);
    f.manager->CloseLastShownPopup();
  }
  EXPECT_EQ(f.e.Facility<engine::Assets>().InstanceCount("Popup_INFO"), 1);
}

TEST_F(PopupsManagerTest, TheErrorPopupConfirmedQuits) {
  f.ConfigureConfirmation();
  f.SetUp();
  f.manager->ShowErrorPopupAndClose("Broken");
  // Runs the onConfirm action of ShowErrorPopupAndClose, so the quit comes from the button and not
  // from the show.
  f.Confirmation().ClickConfirm();
  EXPECT_TRUE(f.e.QuitRequested());
}

TEST_F(PopupsManagerTest, TheJournalTellsShowsAndCloses) {
  f.ConfigureConfirmation();
  f.SetUp();
  // Constant and used for two shows. Each call works on its own copy, so "Quit?" is turned into
  // "QUIT?" twice from the same source.
  const PopupConfirmationOptions quit{.title = "Quit?",
                                      .text = "Leave the game",
                                      .confirmText = "Yes",
                                      .onConfirm = [] {},
                                      .cancelText = "No",
                                      .onCancel = [] {}};
  f.manager->ShowPopupConfirmation(quit);
  f.Confirmation().ClickCancel();
  f.manager->ShowPopupConfirmation(quit);
  // Makes the handler refuse the manager's close. The manager must then answer false and journal
  // "close refused" instead of an answer.
  f.Confirmation().IgnoreManagerClose();
  EXPECT_FALSE(f.manager->CloseLastShownPopup());
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{
                           "show CONFIRMATION title=QUIT? text=Leave the game buttons=Yes,No",
                           "close CONFIRMATION answer=cancel",
                           "show CONFIRMATION title=QUIT? text=Leave the game buttons=Yes,No",
                           "close refused CONFIRMATION",
                       }));
}

// The skill details take the skill and both statistics records by
// reference: a show without one of them does not compile, so its callers
// check first.
static_assert(!std::is_invocable_v<decltype(&SkillDetailsSetup::Setup), SkillDetailsSetup&, std::nullptr_t,
                                   const Raid::CharacterStats&, const Raid::CharacterStats&, const SkillInstance*, bool,
                                   bool, bool>);
// Here null stands for the second statistics record. If that parameter became a pointer, the call
// would be valid and the build would stop at this line.
static_assert(
    !std::is_invocable_v<decltype(&SkillDetailsSetup::Setup), SkillDetailsSetup&, const Raid::Skill&,
                         const Raid::CharacterStats&, std::nullptr_t, const SkillInstance*, bool, bool, bool>);

TEST_F(PopupsManagerTest, LaterPopupsShowThroughTheirSetUpSlots) {
  f.ConfigureBare({PopupKind::SKILL_DETAILS});
  f.ConfigureBare({PopupKind::GAMEPLAY_SERVER_ERROR});
  f.SetUp();

  // A bare popup has no GameplayServerErrorSetup, so the manager writes the journal line itself:
  // an empty title, and Retry as the button because an action is given.
  f.manager->ShowPopupGameplayServerError("Server lost", [] {});
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{"show GAMEPLAY_SERVER_ERROR title= text=Server lost buttons=Retry"}));
  // The same lack of a set-up sends the forced close to the ordinary ClosePopup.
  f.manager->ForceCloseGameplayServerError();
  EXPECT_FALSE(f.manager->IsAnyPopupShown());
}

}  // namespace

}  // namespace ui
