/*
 * Runs the persistent UI with the popups fixture's manager and fake screens, and checks which
 * screen a key press reaches and which popups stay open. LayerFixture wires the pieces together by
 * filling the slots with the fakes. A test then arranges the state, calls the layer, and compares
 * the recorded calls and the shown popups. A table drives the back key, with a new fixture for
 * every row, and the tests after it take the other duties one by one.
 */
#include "ui/popups/persistent_ui_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "ui/loading/maintenance_handler.h"
#include "ui/testing/popups_fixture.h"
#include "ui/testing/recorded_banner.h"

namespace ui {

namespace {

using popups_testing::PopupsFixture;

// Every fake writes its calls into one list.
struct Calls {
  // Entries keep their order across fakes, so one comparison shows both who was called and when.
  std::vector<std::string> list;
};

// Starts in the menus with the scene loaded, the state that a row without arrangement begins from.
class FakeScenes : public SceneStateSlot {
 public:
  explicit FakeScenes(Calls& c) : calls(c) {}
  Calls& calls;
  PopupScene scene = PopupScene::MENUS;
  PopupScene CurrentScene() const override { return scene; }
  bool IsCurrentSceneFullyLoaded() const override { return true; }
  bool IsMemoryLoading() const override { return false; }
  void QuitApplication() override { calls.list.emplace_back("quit"); }
  void LoadMenusScene() override { calls.list.emplace_back("load menus"); }
};

class FakeFight : public FightUiSlot {
 public:
  explicit FakeFight(Calls& c) : calls(c) {}
  Calls& calls;
  bool summary = false;
  bool dragging = false;
  bool IsSummaryTabShown() const override { return summary; }
  void HideSummaryTab() override { calls.list.emplace_back("hide summary"); }
  bool IsDraggingSkill() const override { return dragging; }
};

// BackToMenu records its own text, so a test would notice if the layer left through the room
// instead of through LoadMenusScene.
class FakeRoom : public TreasureRoomSlot {
 public:
  explicit FakeRoom(Calls& c) : calls(c) {}
  Calls& calls;
  bool blocked = false;
  void BackToMenu() override { calls.list.emplace_back("room back"); }
  bool IsBackBlocked() const override { return blocked; }
};

class FakeLogin : public LoginControllerSlot {
 public:
  explicit FakeLogin(Calls& c) : calls(c) {}
  Calls& calls;
  void OnBack() override { calls.list.emplace_back("login back"); }
  void OnEnter() override { calls.list.emplace_back("login enter"); }
};

class FakeAccount : public AccountPopupSlot {
 public:
  explicit FakeAccount(Calls& c) : calls(c) {}
  Calls& calls;
  void OnEnter() override { calls.list.emplace_back("account enter"); }
  void OnEscape() override { calls.list.emplace_back("account escape"); }
  void SetPanelRegister() override { calls.list.emplace_back("account register"); }
};

// Starts in the home section with the panel closed and no tutorial. The overrides with empty
// bodies leave no entry, so a call to one of them goes unseen.
class FakeMenus : public MenusUiSlot {
 public:
  explicit FakeMenus(Calls& c) : calls(c) {}
  Calls& calls;
  bool home = true;
  bool optionsOpen = false;
  bool tutorial = false;
  bool IsHomeSection() const override { return home; }
  void GoBack() override { calls.list.emplace_back("go back"); }
  bool IsOptionsPanelOpen() const override { return optionsOpen; }
  void ToggleOptionsPanel() override { calls.list.emplace_back("toggle options"); }
  void CloseOptionsPanel() override { calls.list.emplace_back("close options"); }
  bool IsTutorialRunning() const override { return tutorial; }
  void Refresh3DHero(bool, bool) override {}
  void RefreshHeader() override {}
  void AfterBattlepassShown() override {}
  bool IsShowingProgression() const override { return false; }
  void SetSeason(std::int32_t) override {}
};

struct LayerFixture {
  // The popup kinds are configured before SetUp, and the slots are filled once the layer has been
  // added. The layer's m_InputAsker is left empty, so OnSubmit skips its input asker branch in
  // these tests.
  LayerFixture() {
    f.ConfigureConfirmation();
    f.ConfigureBare({PopupKind::INFO});
    f.ConfigureBare({PopupKind::ACCOUNT});
    f.ConfigureBare({PopupKind::SETTINGS_BASE});
    f.ConfigureBare({PopupKind::LOOT_ITEM_DETAILS});
    f.SetUp();
    ui = &f.managerObject->Add<PersistentUIManager>();
    ui->m_PopupsManager = f.manager;
    ui->m_SceneState.Fill(scenes);
    ui->m_Fight.Fill(fight);
    ui->m_TreasureRoom.Fill(room);
    ui->m_LoginController.Fill(login);
    ui->m_AccountPopup.Fill(account);
    ui->m_Menus.Fill(menus);
    ui->m_InvalidActionMessage.Fill(banner);
    // The popups manager has a scene slot of its own; both get the same fake so that they agree on
    // the current scene.
    f.manager->m_SceneState.Fill(scenes);
  }
  std::vector<PopupKind> Shown() { return f.Shown(); }

  PopupsFixture f;
  Calls calls;
  FakeScenes scenes{calls};
  FakeFight fight{calls};
  FakeRoom room{calls};
  FakeLogin login{calls};
  FakeAccount account{calls};
  FakeMenus menus{calls};
  RecordedBanner banner;
  PersistentUIManager* ui = nullptr;
};

using Kinds = std::vector<PopupKind>;

// Calls OnBack directly, so the phase and scene-loading checks of OnBackClicked stay outside this
// table.
TEST(PersistentUIManagerTest, TheBackKeyDecidesInOrder) {
  struct Case {
    const char* state;
    std::function<void(LayerFixture&)> arrange;
    std::vector<std::string> calls;
    Kinds shownAfter;
  };
  // Each row departs from one starting state: phone, menus, home section, no popup. Rows that
  // expect no calls and no popups cover both a key that is dropped and a popup that is closed,
  // since closing leaves no entry in the list.
  const std::vector<Case> cases = {
      {"input blocked", [](LayerFixture& l) { l.f.slots.input.canProcess = false; }, {}, {}},
      {"popups not set up", [](LayerFixture& l) { l.f.manager->m_IsLoaded = false; }, {}, {}},
      {"fight with the summary tab",
       [](LayerFixture& l) {
         l.scenes.scene = PopupScene::GAMEPLAY;
         l.fight.summary = true;
       },
       {"hide summary"},
       {}},
      {"treasure room", [](LayerFixture& l) { l.scenes.scene = PopupScene::TREASURE_ROOM; }, {"load menus"}, {}},
      {"treasure room, leaving blocked",
       [](LayerFixture& l) {
         l.scenes.scene = PopupScene::TREASURE_ROOM;
         l.room.blocked = true;
       },
       {},
       {}},
      {"treasure room with the loot details",
       [](LayerFixture& l) {
         // The loot details bypass TreasureRoomOnBack, so the key closes them and the player stays
         // in the room, with no menus load recorded.
         l.scenes.scene = PopupScene::TREASURE_ROOM;
         l.f.manager->ShowPopup(PopupKind::LOOT_ITEM_DETAILS);
       },
       {},
       {}},
      {"log-in without a popup", [](LayerFixture& l) { l.scenes.scene = PopupScene::LOGIN_SCENE; }, {"login back"}, {}},
      {"log-in with a popup",
       [](LayerFixture& l) {
         l.scenes.scene = PopupScene::LOGIN_SCENE;
         l.f.manager->ShowPopup(PopupKind::INFO);
       },
       {},
       {}},
      {"account shown",
       [](LayerFixture& l) { l.f.manager->ShowPopup(PopupKind::ACCOUNT); },
       {"account escape"},
       {PopupKind::ACCOUNT}},
      {"menus with a popup", [](LayerFixture& l) { l.f.manager->ShowPopup(PopupKind::INFO); }, {}, {}},
      {"menus off home", [](LayerFixture& l) { l.menus.home = false; }, {"go back"}, {}},
      {"fight without a drag",
       [](LayerFixture& l) { l.scenes.scene = PopupScene::GAMEPLAY; },
       {},
       {PopupKind::SETTINGS_BASE}},
      {"fight with the settings shown",
       [](LayerFixture& l) {
         // The settings are a shown popup, so DefaultOnBack closes them and SettingsBaseOnBack is
         // never reached.
         l.scenes.scene = PopupScene::GAMEPLAY;
         l.f.manager->ShowPopup(PopupKind::SETTINGS_BASE);
       },
       {},
       {}},
      {"fight during a drag",
       [](LayerFixture& l) {
         // The drag skips the settings branch and the key ends at the check for the menus, so
         // nothing opens.
         l.scenes.scene = PopupScene::GAMEPLAY;
         l.fight.dragging = true;
       },
       {},
       {}},
      {"desktop home", [](LayerFixture& l) { l.f.slots.orientation.mobile = false; }, {"toggle options"}, {}},
      {"phone home, options open", [](LayerFixture& l) { l.menus.optionsOpen = true; }, {"close options"}, {}},
      {"phone home, options closed", [](LayerFixture&) {}, {}, {PopupKind::CONFIRMATION}},
      {"home while the tutorial runs", [](LayerFixture& l) { l.menus.tutorial = true; }, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    LayerFixture l;
    c.arrange(l);
    l.ui->OnBack();
    EXPECT_EQ(l.calls.list, c.calls);
    EXPECT_EQ(l.Shown(), c.shownAfter);
  }
}

// The untouched fixture is a phone at home with the panel closed, where OnBack goes all the way
// down to AskToQuit. The scene slot is filled, so confirming reaches the fake's QuitApplication
// and not the engine's Quit.
TEST(PersistentUIManagerTest, TheQuitQuestionQuitsOrCloses) {
  for (bool confirm : {true, false}) {
    SCOPED_TRACE(confirm);
    LayerFixture l;
    l.ui->OnBack();
    PopupConfirmationHandler& question = l.f.Confirmation();
    EXPECT_EQ(popups_testing::TextOf(question.m_Title), "WARNING");
    if (confirm)
      question.ClickConfirm();
    else
      question.ClickCancel();
    EXPECT_EQ(l.calls.list, confirm ? std::vector<std::string>{"quit"} : std::vector<std::string>{});
    EXPECT_TRUE(l.Shown().empty());
  }
}

TEST(PersistentUIManagerTest, ToggleSettingsDuringTheTutorialShowsTheBanner) {
  LayerFixture l;
  l.menus.tutorial = true;
  l.ui->ToggleSettings();
  ASSERT_EQ(l.banner.shown.size(), 1u);
  // 2.5 is exactly representable as a float, so plain equality is enough.
  EXPECT_EQ(l.banner.shown[0].seconds, 2.5f);
  EXPECT_TRUE(l.Shown().empty());
}

TEST(PersistentUIManagerTest, SubmitGoesToTheConfirmationThenTheLogInThenTheAccount) {
  LayerFixture l;
  int confirmed = 0;
  // The account popup opens before the question, so the submits find one taker after another: the
  // question, the log-in, then the account.
  l.f.manager->ShowPopup(PopupKind::ACCOUNT);
  l.f.manager->ShowPopupConfirmation({.title = "T",
                                      .text = "B",
                                      .confirmText = "OK",
                                      .onConfirm = [&confirmed] { ++confirmed; },
                                      .hideConfirm = true});
  l.ui->OnSubmit();
  EXPECT_EQ(confirmed, 1) << "even with the confirm button hidden";
  // The question is gone after its confirm, so this submit falls through to the log-in slot, which
  // takes it although the scene is the menus.
  l.ui->OnSubmit();
  EXPECT_EQ(l.calls.list, (std::vector<std::string>{"login enter"})) << "the log-in controller before the account";
  l.ui->m_LoginController.Clear();
  l.ui->OnSubmit();
  EXPECT_EQ(l.calls.list, (std::vector<std::string>{"login enter", "account enter"}));
}

TEST(PersistentUIManagerTest, TheHighlightArrowGoesAboveOrBelowTheTarget) {
  struct Case {
    engine::Vec3 target;
    engine::Vec3 arrow;
    float rotation;
  };
  // On the reference screen s is 1, and a centred pivot leaves the centre at the target's
  // position. The distance is 20 + 50 / 2 = 45, so a target at 300 puts the arrow at 345, and one
  // at 800, past the middle at 540, puts it at 755 turned by 180 degrees.
  const Case cases[] = {{{960, 300, 0}, {960, 345, 0}, 0.0f}, {{960, 800, 0}, {960, 755, 0}, 180.0f}};
  for (const Case& c : cases) {
    const HighlightArrowPlacement place = PlaceHighlightArrow({1920, 1080}, {0.5f, 0.5f}, {100, 50}, c.target);
    EXPECT_FLOAT_EQ(place.position.x, c.arrow.x);
    EXPECT_FLOAT_EQ(place.position.y, c.arrow.y);
    EXPECT_EQ(place.rotationDegrees, c.rotation);
  }
}

TEST(PersistentUIManagerTest, ScreenSizeTabAndCloseErrors) {
  LayerFixture l;
  int raised = 0;
  l.ui->OnScreenSizeChangeEvent.Add(&raised, [&raised](engine::Vec2) { ++raised; });
  l.f.h.Step();
  l.f.h.SetScreen(1280, 720);
  // Three frames but one event: the first stores the new size, and the next two compare equal to
  // it.
  l.f.h.Step(3);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(l.f.h.GetJournal().Count("game", "Resolution changed: "), 1u);

  l.ui->SetLastStoreTab(3);
  EXPECT_EQ(l.ui->GetLastStoreTab(), 3);
  EXPECT_EQ(l.ui->GetLastStoreTab(), static_cast<int>(PersistentUIManager::StoreTab::FEATURED));

  // With no popup shown there is nothing to close, which CloseLastShownPopup logs as an error.
  l.ui->CloseLastShownPopup();
  EXPECT_EQ(l.f.Errors("Error trying to close last shown popup."), 1u);
}

}  // namespace

namespace {

TEST(PersistentUIManagerTest, TheMaintenanceBannerIsMadeOnceAndWithdrawn) {
  LayerFixture l;
  // The name equals the default of m_MaintenanceTemplate, and the template has to be there before
  // the first start looks it up.
  l.f.e.GetTemplates().Register("MaintenanceCountdown", [](engine::Object& root) { root.Add<MaintenanceHandler>(); });
  engine::Object& common = l.f.e.CreateObject("CanvasCommon");
  l.ui->m_CanvasCommon = &common;
  l.ui->StartMaintenanceCountdown();
  engine::Object* banner = l.ui->m_MaintenanceCountdown.Get();
  ASSERT_NE(banner, nullptr);
  EXPECT_NE(banner->Get<MaintenanceHandler>(), nullptr) << "the banner is the maintenance screen's own";
  l.ui->StartMaintenanceCountdown();
  EXPECT_EQ(l.ui->m_MaintenanceCountdown.Get(), banner) << "a second start re-reads the time of the same banner";
  EXPECT_EQ(common.ChildCount(), 1u);
  l.ui->CloseMaintenanceCountdown();
  l.f.h.Step();
  EXPECT_EQ(l.ui->m_MaintenanceCountdown.Get(), nullptr);
  EXPECT_EQ(common.ChildCount(), 0u);
}

}  // namespace

namespace {

engine::SpritePtr NamedSprite(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

TEST(PersistentUIManagerTest, TheCameraBackgroundFallsBackToTheDefaultPicture) {
  LayerFixture l;
  engine::Image& picture = l.f.e.CreateObject("CameraBackground").Add<engine::Image>();
  l.ui->m_CameraBackgroundImage = &picture;
  l.ui->SetCameraBackgroundImage(NamedSprite("arena"));
  EXPECT_EQ(picture.GetSprite(), nullptr) << "nothing without a default picture";
  l.ui->m_DefaultBackgroundSprite = NamedSprite("default");
  l.ui->m_ShopBackgroundSprite = NamedSprite("shop");
  std::vector<std::string> shown;
  // Reads the picture at call time, so each push_back records what the step before it left on
  // show.
  const auto name = [&picture] { return picture.GetSprite() != nullptr ? picture.GetSprite()->name : "none"; };
  l.ui->SetCameraBackgroundImage(NamedSprite("arena"));
  shown.push_back(name());
  l.ui->SetCameraBackgroundImage(nullptr);
  shown.push_back(name());
  l.ui->SetShopCameraBackgroundImage();
  shown.push_back(name());
  EXPECT_EQ(shown, (std::vector<std::string>{"arena", "default", "shop"}));
}

TEST(PersistentUIManagerTest, TheHighlightArrowIsPlacedAndHidden) {
  LayerFixture l;
  engine::RectNode& arrow = engine::testing::MakeNode(l.f.persistent->GetObject(), "Arrow", {40, 40});
  engine::RectNode& target = engine::testing::MakeNode(l.f.persistent->GetObject(), "Target", {100, 50});
  // Same target as the second row of the arrow test, so 800 - 45 = 755. The result depends on the
  // fixture's screen being 1080 high, as ShowHighlightArrow reads the size from the engine.
  target.GetObject().GetTransform().SetPosition({960, 800, 0});
  l.ui->m_HighlightArrow = &arrow;
  l.ui->ShowHighlightArrow(true, &target);
  EXPECT_TRUE(arrow.GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(arrow.GetObject().GetTransform().Position().y, 755.0f);
  EXPECT_NEAR(arrow.GetObject().GetTransform().EulerAngles().z, 180.0f, 0.01f);
  // Hiding returns before the target is looked at, so a null target is enough here.
  l.ui->ShowHighlightArrow(false, nullptr);
  EXPECT_FALSE(arrow.GetObject().ActiveSelf());
}

}  // namespace

}  // namespace ui
