// The settings popup and its options screen as the player uses them: the
// buttons each scene offers, the categories, and the widgets writing their
// settings as the controls change.
#include "menus/settings/settings_base_handler.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <gtest/gtest.h>

#include "account/session/persistent_auth_manager.h"
#include "core/text/translation.h"
#include "core/utils/geometry.h"
#include "engine/render/device_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_screen.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "menus/credits/credits_layout.h"
#include "menus/settings/button_settings_handler.h"
#include "menus/settings/settings_buttons.h"
#include "menus/settings/settings_controls.h"
#include "menus/settings/settings_manager.h"
#include "menus/settings/settings_radio_button.h"
#include "menus/testing/settings_launch.h"
#include "menus/testing/settings_popup_finder.h"
#include "shell/scenes/game_scene_manager.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/recorded_banner.h"
#include "ui/testing/screen_driver.h"

namespace menus {
namespace {

using C = SettingsControls;
using menus_testing::Desktop;
using menus_testing::Device;
using menus_testing::Phone;

// Drives the popup as a player would. Controls are found by their path below the popup's root,
// taps go through `driver_`, and results are read from the preferences, the journal or the objects
// themselves.
class SettingsPopupTest : public menus_testing::SettingsLaunch {
 protected:
  // Launches and opens the popup through the persistent UI's settings key.
  void Open(const engine::DeviceProfile& device = Phone()) {
    Launch(device);
    ShowPopup();
  }
  void ShowPopup() {
    // This is a toggle, so the popup has to be closed when it is called; tests that show it twice
    // close it in between. The assertions below end this helper alone, not the test that called
    // it.
    engine::testing::The(harness_->FindFirst<ui::PersistentUIManager>()).ToggleSettings();
    ASSERT_NE(Popup(), nullptr);
    ASSERT_TRUE(Popups().IsPopupShown(ui::PopupKind::SETTINGS_BASE));
  }
  ui::PopupsManager& Popups() { return engine::testing::The(ui::PopupsManager::Find(harness_.GetEngine())); }
  SettingsBaseHandler* Popup() { return menus_testing::FindSettingsPopup(harness_.GetEngine()); }
  engine::Object& At(const std::string& path) {
    return engine::testing::The(engine::testing::The(Popup()).GetObject().FindChild(path), path.c_str());
  }
  template <class T>
  T& Control(const std::string& path) {
    // The component must sit on the object at `path` itself; its children are not searched.
    return engine::testing::The(At(path).Get<T>(), path.c_str());
  }
  static std::string Options(const std::string& rest) { return std::string(C::kOptionsTab) + "/" + rest; }
  // Reads the button's own switch, whatever the state of the views above it.
  bool SessionButton(const char* id) { return At(std::string(C::kBase) + "/" + id).ActiveSelf(); }
  // The warnings shown since the driver's mark (the fight's own error
  // popups aside).
  std::vector<std::string> Questions() {
    std::vector<std::string> questions;
    // Popups show their title in capitals, so the translated word is raised before the search: a
    // translation "Warning" would be looked for as "title=WARNING". The cast to unsigned char is
    // needed because `toupper` is undefined for negative values, which the bytes of accented
    // letters may be.
    std::string warning = GameUtils::GetTranslation("POPUPS/TID_TEXT_WARNING");
    std::transform(warning.begin(), warning.end(), warning.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string title = "title=" + warning;
    for (const std::string& line : driver_.PopupsShown()) {
      if (line.find(title) != std::string::npos) questions.push_back(line);
    }
    return questions;
  }
  // Signed in, in a fight scene whose controller is held before its set-up
  // (the match it would load is the test's own).
  fight_testing::GameplayScene HeldFight(const engine::DeviceProfile& device = Phone()) {
    Launch(device);
    // Set by hand, without a sign-in, and before the scene is built.
    engine::testing::The(account::PersistentAuthManager::Current()).m_UserAuthenticated = true;
    fight_testing::GameplayScene scene = fight_testing::BuildGameplayScene(harness_.GetEngine());
    scene.game->SetEnabled(false);
    return scene;
  }
  std::vector<std::string> Writes(std::size_t from) {
    std::vector<std::string> writes;
    for (const std::string& line : Lines(SettingsManager::kChannel, from)) {
      // Keeps the write lines and cuts off the four characters of "set ", so "set Music=51"
      // becomes "Music=51". Lines that announce a change are skipped.
      if (line.rfind("set ", 0) == 0) writes.push_back(line.substr(4));
    }
    return writes;
  }

  ui_testing::ScreenDriver driver_{harness_};
};

TEST_F(SettingsPopupTest, SignedOutTheLogInSceneOffersNeitherLogOutNorSurrender) {
  Open();
  EXPECT_FALSE(SessionButton(C::kLogout));
  EXPECT_FALSE(SessionButton(C::kSurrender));
  EXPECT_TRUE(SessionButton(C::kQuit));
  EXPECT_EQ(engine::testing::The(harness_->FindFirst<ui::PersistentUIManager>()).m_SettingsBase.Get(), Popup());
  harness_.Step();
  driver_.Snapshot("settings_popup_login");
}

TEST_F(SettingsPopupTest, ARunningFightOffersSurrenderAndAnEndedOneNeither) {
  const fight_testing::GameplayScene scene = HeldFight();
  ShowPopup();
  EXPECT_FALSE(SessionButton(C::kLogout));
  EXPECT_TRUE(SessionButton(C::kSurrender));
  harness_.Step();
  driver_.Snapshot("settings_popup_fight");
  engine::testing::The(Popup()).ForceCompleteClose();
  // Shown in the frame the simulation ends, before the fight leaves.
  scene.game->m_Simulator->m_State = Raid::SimulatorState::SIMULATION_COMPLETE;
  // The session buttons are chosen when the popup is shown, so the ended fight needs a new showing
  // to take effect. A popup already open keeps its surrender button, as a later test relies on.
  ShowPopup();
  EXPECT_FALSE(SessionButton(C::kLogout));
  EXPECT_FALSE(SessionButton(C::kSurrender));
}

TEST_F(SettingsPopupTest, AQuestionRaisedFromThePopupOpensAboveItAndTakesTaps) {
  Open();
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kQuit));
  ASSERT_TRUE(Popups().IsPopupShown(ui::PopupKind::CONFIRMATION));
  harness_.Step();
  driver_.Snapshot("settings_popup_question");
  // The cancel must close the question and nothing else: the settings popup below stays open.
  ASSERT_TRUE(driver_.Tap("Cancel"));
  harness_.Step();
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::CONFIRMATION));
  EXPECT_TRUE(Popups().IsPopupShown(ui::PopupKind::SETTINGS_BASE));
  // The journal tells how the question ended, which its mere absence from the screen does not.
  const std::vector<std::string> lines = driver_.Lines("ui.popups");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.ends_with("close CONFIRMATION answer=cancel");
  })) << ::testing::PrintToString(lines);
}

TEST_F(SettingsPopupTest, TheSurrenderQuestionFollowsTheModeAndTheRound) {
  struct Case {
    Raid::SimulationType type;
    int round;
    const char* textId;
  };
  // In PVP the text changes between rounds 4 and 5, so both sides of that step are tried. A
  // tournament also goes from the warning to the confirmation as the rounds go by. Training and
  // raids use a third text, and are tried at rounds 1 and 7.
  const Case cases[] = {
      {Raid::SimulationType::PVP, 4, "POPUPS/TID_SURRENDER_WARNING"},
      {Raid::SimulationType::PVP, 5, "POPUPS/TID_SURRENDER_CONFIRMATION"},
      {Raid::SimulationType::TOURNAMENT, 1, "POPUPS/TID_SURRENDER_WARNING"},
      {Raid::SimulationType::TOURNAMENT, 9, "POPUPS/TID_SURRENDER_CONFIRMATION"},
      {Raid::SimulationType::TRAINING, 1, "POPUPS/TID_SURRENDER_CONFIRMATION_2"},
      {Raid::SimulationType::RAID_PVE, 7, "POPUPS/TID_SURRENDER_CONFIRMATION_2"},
  };
  const fight_testing::GameplayScene scene = HeldFight();
  fight::MatchManager& match = engine::testing::The(fight::CurrentMatchManager(), "the match manager");
  // The fight is held before its set-up, so the test supplies the board that carries the round
  // number.
  scene.game->m_Simulator->m_SimBoard = std::make_shared<Raid::SimBoard>();
  for (const Case& c : cases) {
    SCOPED_TRACE(GameUtils::GetTranslation(c.textId) + " at round " + std::to_string(c.round));
    auto data = std::make_shared<Raid::MatchData>();
    // The configuration is optional and starts empty; it has to be created before the next line
    // writes through it.
    data->m_SimConfig.emplace();
    data->m_SimConfig->m_SimulationType = c.type;
    match.m_MatchData = data;
    scene.game->m_Simulator->m_SimBoard->m_CurrentRound = c.round;
    ShowPopup();
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(C::kSurrender));
    const std::vector<std::string> questions = Questions();
    ASSERT_EQ(questions.size(), 1u);
    // The trailing space marks where the text ends in the journal line, so a text that runs on
    // into a longer word doesn't match.
    EXPECT_NE(questions[0].find("text=" + GameUtils::GetTranslation(c.textId) + " "), std::string::npos)
        << questions[0];
    ASSERT_TRUE(driver_.Tap("Cancel"));
    EXPECT_FALSE(scene.game->m_Surrender) << "a cancelled question surrenders nothing";
    // Closes the popup without the player's steps, so that the toggle in the next round opens it
    // again.
    engine::testing::The(Popup()).ForceCompleteClose();
  }
  // The data of the last case still stands, so this is a raid at round 7. Confirming it is what
  // sets the surrender flag, and it takes the settings popup away as well.
  ShowPopup();
  ASSERT_TRUE(driver_.Tap(C::kSurrender));
  ASSERT_TRUE(driver_.Tap("Confirm"));
  EXPECT_TRUE(scene.game->m_Surrender);
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::SETTINGS_BASE));
}

TEST_F(SettingsPopupTest, ATutorialSkipLeavesForTheMenusWithoutAQuestion) {
  const fight_testing::GameplayScene scene = HeldFight();
  ShowPopup();
  // Set after the popup is on the screen, which works because the handler reads the flag when the
  // button is pressed.
  Control<SurrenderButtonHandler>(std::string(C::kBase) + "/" + C::kSurrender).m_IsTutorialSkip = true;
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kSurrender));
  EXPECT_TRUE(Questions().empty());
  const std::vector<std::string> scenes = driver_.Lines("scene");
  EXPECT_TRUE(std::any_of(scenes.begin(), scenes.end(), [](const std::string& line) {
    return line.ends_with("load MENUS");
  })) << ::testing::PrintToString(scenes);
  // Leaving for the menus must not count as giving up the fight.
  EXPECT_FALSE(scene.game->m_Surrender);
}

TEST_F(SettingsPopupTest, SurrenderAfterTheFightEndedOnlyClosesThePopup) {
  const fight_testing::GameplayScene scene = HeldFight();
  ShowPopup();
  // The fight ends while the popup is open on its surrender button.
  scene.game->m_Simulator->m_State = Raid::SimulatorState::SIMULATION_COMPLETE;
  driver_.Mark();
  // The handler looks at the fight's state again when pressed. The button was right when the popup
  // opened, but the simulation has since completed, so the press asks nothing, surrenders nothing
  // and closes the popup.
  ASSERT_TRUE(driver_.Tap(C::kSurrender));
  EXPECT_TRUE(Questions().empty());
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::SETTINGS_BASE));
  EXPECT_FALSE(scene.game->m_Surrender);
}

TEST_F(SettingsPopupTest, ASceneLoadClosesThePopupFromEitherView) {
  Open();
  // The options tab is the harder starting point: an ordinary close there goes back to the base
  // view first, while a scene load has to take the whole popup away at once.
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  ASSERT_TRUE(At(C::kOptionsTab).ActiveSelf());
  engine::testing::The(harness_->FindFirst<ui::PersistentUIManager>()).ForceCompleteCloseSettings();
  harness_.Step(2);
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::SETTINGS_BASE));
}

TEST_F(SettingsPopupTest, OutsideTheMenusACloseOnTheOptionsTabStepsBackFirst) {
  Open();
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  ASSERT_TRUE(driver_.Tap(C::kClose));
  EXPECT_TRUE(At(C::kBase).ActiveSelf());
  EXPECT_FALSE(At(C::kOptionsTab).ActiveSelf());
  EXPECT_TRUE(Popups().IsPopupShown(ui::PopupKind::SETTINGS_BASE));
  // The second press finds the base view showing, so this time the popup itself closes.
  ASSERT_TRUE(driver_.Tap(C::kClose));
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::SETTINGS_BASE));
}

TEST_F(SettingsPopupTest, ASecondOpeningReturnsToTheDefaultCategory) {
  Open(Desktop());
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  EXPECT_EQ(driver_.Text(C::kTitle), GameUtils::GetTranslation("SETTINGS/TID_CATEGORY_GENERAL"));
  ASSERT_TRUE(driver_.Tap(C::kSound));
  EXPECT_EQ(driver_.Text(C::kTitle), GameUtils::GetTranslation("SETTINGS/TID_CATEGORY_SOUND"));
  EXPECT_TRUE(At(Options(C::kSoundPanel)).ActiveSelf());
  // Closes the popup while the sound category is still open, so that there is a choice to forget.
  engine::testing::The(Popup()).ForceCompleteClose();
  harness_.Step(2);
  ShowPopup();
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  EXPECT_FALSE(At(Options(C::kSoundPanel)).ActiveSelf());
  EXPECT_TRUE(At(Options(C::kGeneralPanel)).ActiveSelf());
  EXPECT_EQ(driver_.Text(C::kTitle), GameUtils::GetTranslation("SETTINGS/TID_CATEGORY_GENERAL"));
  // The category buttons have to be reset along with the panels; otherwise the general panel would
  // show beside a sound button that still looks chosen.
  EXPECT_EQ(Control<engine::Label>(Options(std::string(C::kSound) + "/Caption")).GetColor(),
            SettingsCategorySelector::kUnselectedCaption);
}

TEST_F(SettingsPopupTest, TheDisplayCategoryIsForDesktopsOnly) {
  Open(Phone());
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  EXPECT_FALSE(driver_.Shown(C::kDisplay));
  // Shows that the options screen is up, so the missing display category above is not just a
  // screen that failed to open.
  EXPECT_TRUE(driver_.Shown(C::kSound));
  driver_.Snapshot("settings_options_phone");
}

TEST_F(SettingsPopupTest, WidgetsShowTheStoredValuesWithoutWritingAndWriteEachChangeAtOnce) {
  Open(Desktop());
  // Written straight to the preferences, past the manager, so these leave no journal lines. It has
  // to happen before the options open, since the widgets take their values from there.
  Prefs().SetFloat("Music", 50.0f);
  Prefs().SetFloat("Voices", 150.0f);
  const std::size_t from = Count(SettingsManager::kChannel);
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  ASSERT_TRUE(driver_.Tap(C::kDisplay));
  ASSERT_TRUE(driver_.Tap(C::kSound));
  ASSERT_TRUE(driver_.Tap(C::kCombat));
  // Visiting the categories fills every widget in them. Filling a widget must not count as the
  // player changing it, or opening the options would write each setting back.
  EXPECT_TRUE(Lines(SettingsManager::kChannel, from).empty());
  driver_.Snapshot("settings_options_combat");

  // The shake was on, so one tap turns it off; it is stored as 0 and announced as false.
  ASSERT_TRUE(driver_.Tap(C::kCameraShake));
  EXPECT_EQ(Prefs().GetInt("Camera_Shake", -1), 0);
  EXPECT_EQ(Changes(from), std::vector<std::string>{"CAMERA_SHAKE=false"});

  ASSERT_TRUE(driver_.Tap(C::kSound));
  driver_.Snapshot("settings_options_sound");
  EXPECT_EQ(driver_.Text(std::string(C::kMusic) + "Value"), "50%");
  auto& music = Control<engine::Slider>(Options(std::string(C::kSoundPanel) + "/" + C::kMusic));
  EXPECT_FLOAT_EQ(music.Value(), 50.0f);
  // Above the slider's maximum: shown at the maximum, the stored value kept.
  EXPECT_FLOAT_EQ(Control<engine::Slider>(Options(std::string(C::kSoundPanel) + "/" + C::kVoices)).Value(), 100.0f);
  // The slider can't show 150, and its clamped 100 must not be written back over the stored value.
  EXPECT_FLOAT_EQ(Prefs().GetFloat("Voices", -1.0f), 150.0f);
  const std::size_t drag = Count(SettingsManager::kChannel);
  // Each step is a write of its own: three values give three writes, with no waiting for the drag
  // to end.
  for (float value : {51.0f, 52.0f, 53.0f}) music.SetValue(value);  // the steps of a drag
  EXPECT_EQ(Writes(drag), (std::vector<std::string>{"Music=51", "Music=52", "Music=53"}));
  EXPECT_EQ(driver_.Text(std::string(C::kMusic) + "Value"), "53%");
}

TEST_F(SettingsPopupTest, TheFrameRateDropDownOffersTheTableAndStoresTheIndex) {
  Open(Desktop());
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  ASSERT_TRUE(driver_.Tap(C::kDisplay));
  driver_.Snapshot("settings_options_display");
  const auto& frameRate = Control<engine::Dropdown>(Options(std::string(C::kDisplayPanel) + "/" + C::kFrameRate));
  std::vector<std::string> names;
  for (const auto& option : frameRate.Options()) names.push_back(option.text);
  // The order matters, because the position in this list is what gets stored. The last entry is
  // the one that needs translating.
  EXPECT_EQ(names, (std::vector<std::string>{"30", "60", "90", "120", "150", "180", "210",
                                             GameUtils::GetTranslation("SETTINGS/TID_UNLIMITED")}));
  // Nothing is stored for the frame rate on a desktop's first launch, so the drop-down shows the
  // default, index 1, which is 60.
  EXPECT_EQ(frameRate.Value(), 1);
  ASSERT_TRUE(driver_.Choose(C::kFrameRate, "90"));
  // "90" is the third entry, so 2 is stored, while the engine is given the rate itself.
  EXPECT_EQ(Prefs().GetInt("FPS_Max", -1), 2);
  EXPECT_EQ(harness_->Facility<engine::DeviceSettings>().TargetFrameRate(), 90);
}

TEST_F(SettingsPopupTest, RevertingAResolutionPutsTheDropDownBackWithoutASecondWrite) {
  Open(Desktop());
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  ASSERT_TRUE(driver_.Tap(C::kDisplay));
  // The launch stored index 1, the 1366-wide entry. This is what the revert has to come back to.
  EXPECT_EQ(Prefs().GetInt("Resolution", -1), 1);
  const std::size_t from = Count(SettingsManager::kChannel);
  ASSERT_TRUE(driver_.Choose(C::kResolution, "2560x1440"));
  EXPECT_EQ(Prefs().GetInt("Resolution", -1), 3);
  EXPECT_EQ(harness_->GetScreen().width, 2560);
  // Asked while the drop-down's list was open, the question is above the
  // settings popup and its dimming background.
  ASSERT_TRUE(driver_.Tap("Revert"));
  // The revert has to undo three things: the stored index, the screen's size and the drop-down's
  // own value.
  EXPECT_EQ(Prefs().GetInt("Resolution", -1), 1);
  EXPECT_EQ(harness_->GetScreen().width, 1366);
  EXPECT_EQ(Control<engine::Dropdown>(Options(std::string(C::kDisplayPanel) + "/" + C::kResolution)).Value(), 1);
  // The way back is not announced: the list still holds just the change to 3. Moving the drop-down
  // back must not set off its write either, or a second change and a second question would follow.
  EXPECT_EQ(Changes(from), std::vector<std::string>{"RESOLUTION=3"});
}

TEST_F(SettingsPopupTest, ANewScreenSizeLaysTheFightsHudsOutAgain) {
  const fight_testing::GameplayScene scene = HeldFight(Desktop());
  engine::Object& anchor = harness_->CreateObject("Anchor");
  engine::Object& huds = harness_->CreateObject("Huds");
  auto& hud = huds.Add<fight::CharacterHUDHandler>();
  hud.m_FloatingTextAnchor = anchor;
  auto& manager = huds.Add<fight::GameplayHUDManager>(fight::FindGameplayHUDServices(huds.GetEngine()));
  // One HUD is enough here, so the first place is filled and the others are left as they are.
  manager.m_PlayerHUDs[0] = hud;
  scene.raidUi->m_GameplayHUDManager = manager;
  struct Case {
    SettingId id;
    SettingValue value;
    float x;
  };
  // Two settings can change the screen's size, and each must move the HUDs. The anchor goes to
  // another side for each case, so the place reached in the first can't pass for the second.
  const Case cases[] = {{SettingId::RESOLUTION, std::int32_t{3}, 300.0f}, {SettingId::FULLSCREEN, false, -250.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(SettingIdName(c.id));
    // In front of the camera, so that it has a place on the screen.
    anchor.GetTransform().SetPosition({c.x, 1.0f, 10.0f});
    const float before = hud.GetObject().GetTransform().Position().x;
    const float expected = GameUtils::WorldToUIWorldPoint(anchor.GetTransform().Position()).x;
    // Makes sure the HUD is not already where it should end up; otherwise the check after the
    // write would pass without any new layout.
    ASSERT_GT(std::abs(expected - before), 1.0f);
    // Nothing is stepped between this write and the check, so the HUD has to move within the write
    // itself.
    engine::testing::The(FindSettingsManager(harness_.GetEngine())).SetSettings(c.id, c.value, nullptr, false);
    EXPECT_FLOAT_EQ(hud.GetObject().GetTransform().Position().x, expected);
  }
}

TEST_F(SettingsPopupTest, TheCreditsCategoryListsTheAssetsCredits) {
  Open();
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  ASSERT_TRUE(driver_.Tap(C::kCredits));
  harness_.Step();
  driver_.Snapshot("settings_options_credits");
  const auto drawn = [&](const char* text) {
    // Searches what was last drawn, not the objects, so a frame must have been stepped since the
    // view changed. The text has to match in full.
    const auto& items = harness_->Facility<engine::UiScreen>().LastDrawList().items;
    return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.text == text; });
  };
  for (const char* text : {"Development", "Game director", "Ilsa Varrow"}) EXPECT_TRUE(drawn(text)) << text;
  // The last lines lie below the view until the list is scrolled to them.
  const engine::DrawItem& list = engine::testing::The(harness_->Facility<engine::UiScreen>().LastDrawList().First(
      std::string(C::kCreditsPanel) + "/" + CreditsControls::kView));
  // A negative amount scrolls down, and 1000 is far more than the list is long, so it stops at the
  // end.
  harness_.Scroll(list.screen.Center(), {0.0f, -1000.0f});
  harness_.Step(5);
  for (const char* text : {"Special thanks", "Everyone in the arena"}) EXPECT_TRUE(drawn(text)) << text;
}

TEST_F(SettingsPopupTest, TheCreditsScrollWithABarThatFollowsThemAndMovesThem) {
  using K = CreditsControls;
  Open();
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  ASSERT_TRUE(driver_.Tap(C::kCredits));
  harness_.Step(2);
  const std::string bar = Options(std::string(C::kCreditsPanel) + "/" + K::kScrollBar);
  engine::ScrollView& view = Control<engine::ScrollView>(Options(std::string(C::kCreditsPanel) + "/" + K::kView));
  engine::Slider& slider = Control<engine::Slider>(bar + "/" + K::kScroll);
  // The record's three categories and six lines are higher than the view.
  EXPECT_TRUE(At(bar + "/" + K::kScrollBackground).ActiveInTree());
  EXPECT_TRUE(Control<engine::Image>(bar + "/" + K::kScroll + "/" + K::kScrollHandle).Enabled());
  // The bar counts from the bottom: 1 is the top of the list and 0 its end.
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << "at the top";
  driver_.Snapshot("settings_credits_scroll_bar");

  // The wheel scrolls the list; the bar follows without moving it back.
  const engine::DrawItem& list = engine::testing::The(
      harness_->Facility<engine::UiScreen>().LastDrawList().First(std::string(C::kCreditsPanel) + "/" + K::kView));
  harness_.Scroll(list.screen.Center(), {0.0f, -1.0f});
  // A single notch of the wheel, then a few frames for the list to move and the bar to follow.
  harness_.Step(3);
  ASSERT_LT(slider.Value(), 1.0f);
  // Checked after the bar is known to have left 1. If the bar wrote its old value back to the
  // list, the two would agree at the top and the line above would fail.
  EXPECT_FLOAT_EQ(slider.Value(), view.VerticalNormalizedPosition());

  // Pressing the bar's foot takes the list to its end and says so.
  const engine::DrawItem& track = engine::testing::The(
      harness_->Facility<engine::UiScreen>().LastDrawList().First(std::string(K::kScrollBar) + "/" + K::kScroll));
  // Presses one unit inside the track's lower edge, which is the slider's low end. Being slightly
  // off the edge, the value may miss 0 by a little, hence the tolerance below.
  harness_.Tap(engine::Vec2{track.screen.Center().x, track.screen.y + 1.0f});
  harness_.Step(2);
  EXPECT_NEAR(slider.Value(), 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), slider.Value());
  EXPECT_EQ(driver_.Text(K::kScrollValue), "0%");

  // Shown again, the list starts at its top.
  ASSERT_TRUE(driver_.Tap(C::kGeneral));
  ASSERT_TRUE(driver_.Tap(C::kCredits));
  harness_.Step(2);
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

TEST_F(SettingsPopupTest, TheMenuEntriesNeedAnAccountWhereTheirFeatureDoesAndLightTheLastChosen) {
  Open();
  const std::string base = std::string(C::kBase) + "/";
  const std::string social = base + C::kSocial + "/";
  struct Entry {
    std::string path;
    bool signedOut;  // usable while signed out
  };
  // The options, account and quit entries work without an account; the two in the social section
  // don't.
  const Entry entries[] = {{base + C::kOptions, true},
                           {base + C::kAccount, true},
                           {base + C::kQuit, true},
                           {social + C::kVersusFriends, false},
                           {social + C::kCommunity, false}};
  const auto caption = [&](const std::string& path) -> engine::Label& {
    return engine::testing::The(At(path).GetInChildren<engine::Label>(true));
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.path);
    EXPECT_EQ(Control<ButtonSettingsHandler>(e.path).m_IsAvailable, e.signedOut);
    EXPECT_EQ(Control<engine::Button>(e.path).Enabled(), e.signedOut);
    if (e.signedOut) {
      EXPECT_EQ(caption(e.path).GetColor(), ButtonSettingsHandler::kUnselectedCaption);
    } else {
      // For an unusable entry the check is on the caption's fading, not on its whole colour.
      EXPECT_FLOAT_EQ(caption(e.path).GetColor().a, ButtonSettingsHandler::kUnavailableAlpha);
    }
  }
  driver_.Snapshot("settings_menu_signed_out");

  // The options chosen, then back: their entry stays lit, the rest not.
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  // The way back doesn't go through a menu entry, so no entry is told to change and the options
  // entry stays lit.
  ASSERT_TRUE(driver_.Tap(C::kBack));
  ASSERT_TRUE(driver_.Shown(C::kBase));
  EXPECT_EQ(caption(base + C::kOptions).GetColor(), ButtonSettingsHandler::kSelectedCaption);
  EXPECT_EQ(Control<engine::Image>(base + C::kOptions + "/Highlight").GetColor(), engine::Color::White());
  EXPECT_EQ(caption(base + C::kAccount).GetColor(), ButtonSettingsHandler::kUnselectedCaption);

  // Signed in, the next showing offers the friendly match and the codes.
  engine::testing::The(account::PersistentAuthManager::Current()).m_UserAuthenticated = true;
  // The base view is showing, so one press closes the popup. It has to be shown again because the
  // entries don't take up the sign-in while it stays open.
  ASSERT_TRUE(driver_.Tap(C::kClose));
  ShowPopup();
  for (const char* id : {C::kVersusFriends, C::kCommunity}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Control<engine::Button>(social + id).Enabled());
    EXPECT_EQ(caption(social + id).GetColor(), ButtonSettingsHandler::kUnselectedCaption);
  }
}

TEST_F(SettingsPopupTest, QualityLevelsAboveTheDeviceAreGreyedAndRefused) {
  Open(Device(Desktop(), 2000, 4, 1024));  // tier 0
  auto& banner = engine::testing::The(harness_->FindFirst<ui::PersistentUIManager>()).m_InvalidActionMessage;
  ui::RecordedBanner recorded;
  // Puts a recorder in the banner's place, so the refusal can be checked by its text and its time
  // on the screen.
  banner.Fill(recorded);
  // A level the device can't run, placed in the preferences past the manager and its cap. Opening
  // the display category has to bring it down to 0, in the buttons and in what is stored.
  Prefs().SetInt("Quality", 2);
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  ASSERT_TRUE(driver_.Tap(C::kDisplay));
  const std::string group = Options(std::string(C::kDisplayPanel) + "/" + C::kQuality + "/" + C::kQuality);
  EXPECT_TRUE(Control<RadioButtonHandler>(group + "0").IsSelected());
  EXPECT_EQ(Prefs().GetInt("Quality", -1), 0);
  for (const char* level : {"1", "2"}) {
    EXPECT_TRUE(Control<RadioButtonHandler>(group + level).m_Disable) << level;
    EXPECT_EQ(Control<engine::Image>(group + level).GetColor(), SettingsRadioButton::kDisabledImage) << level;
  }
  // Counted after the opening, because that correction is a write too and must not be mistaken for
  // one caused by the tap.
  const std::size_t from = Count(SettingsManager::kChannel);
  ASSERT_TRUE(driver_.Tap(std::string(C::kQuality) + "2"));
  ASSERT_EQ(recorded.shown.size(), 1u);
  EXPECT_EQ(recorded.shown[0].text, GameUtils::GetTranslation("SETTINGS/TID_NOT_AVAILABLE_DEVICE"));
  EXPECT_FLOAT_EQ(recorded.shown[0].seconds, 2.5f);
  // The refused tap leaves everything as it was: level 0 stays chosen, and the manager's journal
  // gets no line.
  EXPECT_TRUE(Control<RadioButtonHandler>(group + "0").IsSelected());
  EXPECT_TRUE(Lines(SettingsManager::kChannel, from).empty());
  // `recorded` is local to this test, so it is taken out of the banner's place before it goes
  // away.
  banner.Clear();
}

TEST_F(SettingsPopupTest, AStoredQualityWithoutItsButtonSelectsNothing) {
  Open(Desktop());
  // The buttons run from 0 to 2, so 3 is the first value without one.
  Prefs().SetInt("Quality", 3);
  const std::size_t errors = Count("game");
  ASSERT_TRUE(driver_.Tap(C::kOptions));
  ASSERT_TRUE(driver_.Tap(C::kDisplay));
  const std::vector<std::string> logged = Lines("game", errors);
  EXPECT_NE(std::find(logged.begin(), logged.end(), "RadioButtonHandlerOutOfRange on setting QUALITY with idx 3"),
            logged.end());
  const std::string group = Options(std::string(C::kDisplayPanel) + "/" + C::kQuality + "/" + C::kQuality);
  for (const char* level : {"0", "1", "2"}) EXPECT_FALSE(Control<RadioButtonHandler>(group + level).IsSelected());
  // Finding no button is logged and goes no further: the stored 3 is not replaced by a level that
  // does have one.
  EXPECT_EQ(Prefs().GetInt("Quality", -1), 3);
}

}  // namespace
}  // namespace menus
