/*
 * Builds the whole fight screen on a test engine, drives it with keys, taps and direct calls,
 * steps frames, and checks what is shown, heard and written to the journal. Most tests share a
 * fixture whose Build must run before Screen() is used; the table tests that need a fresh engine
 * per row make their own fixture inside the loop. Tests of the playback queue a state snapshot,
 * start the queue and step until the screen has caught up. Effects that take time are checked by
 * frame counts, with sixty frames to the second.
 */
#include "fight/screen/raid_ui_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/button_ready_layout.h"
#include "fight/hud/drop_soul_controller.h"
#include "fight/hud/raid_modifier_icon_handler.h"
#include "fight/hud/raid_widget_seats.h"
#include "fight/hud/score_viewer_handler.h"
#include "fight/hud/tab_summary_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_view_template.h"
#include "fight/screen/raid_screen_layout.h"
#include "fight/testing/raid_screen.h"
#include "fight/testing/screen_fixture.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/gameplay_alteration.h"
#include "sim/records/match_data.h"
#include "ui/testing/screen_driver.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace {

using engine::testing::The;
using Type = Raid::SimulationType;
using Sounds = std::vector<std::string>;
using C = fight::RaidScreenControls;

// The stage list is set only for a positive count: 6 gives a config with six default stages, while
// the default 0 leaves it unset, as in the endless and two-player cases.
Raid::SimConfig Config(Type type, const std::string& raid = "raid_0001", int stages = 0) {
  Raid::SimConfig config;
  config.m_SimulationType = type;
  config.m_RaidDefId = raid;
  config.m_MaxRounds = 10;
  if (stages > 0) {
    Raid::SimConfig::RaidPVEConfig pve;
    pve.m_Stages.resize(static_cast<std::size_t>(stages));
    config.m_RaidPVEConfig = pve;
  }
  return config;
}

// Shared by the tests that need one screen. Build fills the built member, so Screen() and anything
// read from it are valid only afterwards.
struct RaidScreenTest : fight_testing::ScreenFixture, ::testing::Test {
  fight_testing::RaidScreen& Build(const Raid::SimConfig& config) {
    built = fight_testing::BuildRaidScreen(e, config);
    h.Step();
    // Drops the sounds made while the screen came up, so a test hears only those its own actions
    // cause.
    TakeSounds();
    return built;
  }
  fight::RaidUIManager& Screen() { return The(built.screen, "the fight screen"); }

  fight_testing::RaidScreen built;
  ui_testing::ScreenDriver driver_{h};
};

TEST_F(RaidScreenTest, TabTogglesTheSummaryOnlyOnceNoLongerIgnored) {
  Build(Config(Type::PVP));
  // Press and release each get a frame of their own, so that three calls in a row count as three
  // separate presses and not as one held key.
  const auto pressTab = [&] {
    h.KeyDown(engine::Key::Tab);
    h.Step();
    h.KeyUp(engine::Key::Tab);
    h.Step();
  };
  // A new two-player screen still ignores the key: the first press must neither open the summary
  // nor make a sound.
  pressTab();
  EXPECT_FALSE(driver_.Shown(C::kTabSummary));
  EXPECT_EQ(TakeSounds(), Sounds{});

  Screen().IgnoreTab(false);
  pressTab();
  EXPECT_TRUE(driver_.Shown(C::kTabSummary));
  EXPECT_EQ(TakeSounds(), Sounds{"OPEN_TAB_SUMMARY"});
  pressTab();
  EXPECT_FALSE(driver_.Shown(C::kTabSummary));
  EXPECT_EQ(TakeSounds(), Sounds{"EXIT_POPUP"});
}

// IgnoreTab(false) is not called here, although the key needed it in the test above; the button
// opens the summary without it.
TEST_F(RaidScreenTest, TheTabButtonOpensTheSummary) {
  Build(Config(Type::TRAINING, "raid_0005"));
  ASSERT_TRUE(driver_.Shown(C::kTabButton));
  driver_.Tap(C::kTabButton);
  EXPECT_TRUE(driver_.Shown(C::kTabSummary));
}

// The stage markers have no column of their own, because they must appear exactly where the
// container for raids against the game does. The tab button is listed apart, since one training
// raid goes without it.
TEST(RaidScreen, ContainersFollowTheMatchType) {
  const struct {
    const char* name;
    Raid::SimConfig config;
    bool pve;
    bool tabButton;
  } cases[] = {
      {"a raid against the game", Config(Type::RAID_PVE, "raid_0001", 6), true, true},
      {"an endless raid", Config(Type::ENDLESS_PVE), true, true},
      {"a training match", Config(Type::TRAINING, "raid_0005"), false, true},
      {"the training match without a summary", Config(Type::TRAINING, fight::RaidUIManager::kRaidWithoutTab), false,
       false},
      {"two players", Config(Type::PVP), false, true},
  };
  for (const auto& c : cases) {
    // A new engine for each row, so nothing shown by the previous match type can leak into the
    // next check.
    fight_testing::ScreenFixture f;
    fight_testing::BuildRaidScreen(f.e, c.config);
    f.h.Step();
    ui_testing::ScreenDriver driver(f.h);
    EXPECT_EQ(driver.Shown(C::kPve), c.pve) << c.name;
    EXPECT_EQ(driver.Shown(C::kStageMarkers), c.pve) << c.name;
    EXPECT_EQ(driver.Shown(C::kTabButton), c.tabButton) << c.name;
  }
}

TEST_F(RaidScreenTest, ATwoPlayerMatchStartsItsMarkersAfresh) {
  // Built with false as the last argument, and the two setup calls are then made by hand below.
  // That leaves room to spoil the tracker first.
  fight_testing::RaidScreen screen = fight_testing::BuildRaidScreen(e, Config(Type::PVP), false);
  fight::RoundTracker& tracker = The(screen.screen->m_RoundTracker);
  // Both values are set to something a fresh tracker would not have, a count of 5 and a black
  // third marker, so the checks pass only if the setup really resets them.
  tracker.m_RoundTracker = 5;
  The(tracker.m_RoundsTypes.at(2)).SetColor(engine::Color::Black());
  screen.screen->Setup();
  screen.screen->SetupAfterLoadingMemory();
  EXPECT_EQ(tracker.m_RoundTracker, 0);
  EXPECT_EQ(The(tracker.m_RoundsTypes.at(2)).GetColor(), tracker.m_RoundsTypesColor);
  EXPECT_TRUE(screen.screen->m_MemoryLoaded);
}

// In training matches a request to show the button is refused, while a request to hide it holds
// for each type. Both directions are checked a frame after the call.
TEST(RaidScreen, ThePredictionButtonStaysHiddenInTrainingMatches) {
  const struct {
    Type type;
    bool shown;
  } cases[] = {{Type::PVP, true}, {Type::RAID_PVE, true}, {Type::TRAINING, false}, {Type::TRAINING_ARENA, false}};
  for (const auto& c : cases) {
    fight_testing::ScreenFixture f;
    fight::RaidUIManager& screen = The(fight_testing::BuildRaidScreen(f.e, Config(c.type)).screen);
    screen.ShowPredictionButton(true);
    f.h.Step();
    // The type is printed as its number when a check fails, since the table has no names.
    EXPECT_EQ(ui_testing::ScreenDriver(f.h).Shown(C::kPredictionButton), c.shown) << static_cast<int>(c.type);
    screen.ShowPredictionButton(false);
    f.h.Step();
    EXPECT_FALSE(ui_testing::ScreenDriver(f.h).Shown(C::kPredictionButton)) << static_cast<int>(c.type);
  }
}

TEST_F(RaidScreenTest, HidingTheBackgroundDuringItsFadeEndsTheFadeAtOnce) {
  Build(Config(Type::PVP));
  engine::UiGroup& background = The(Screen().m_ImageBackground);
  Screen().ShowBackground(true);
  // Five frames land in the middle of the fade, which the alpha strictly between 0 and 1 confirms.
  // Without that the test would not show that a running fade is cut short.
  h.Step(5);
  ASSERT_TRUE(Screen().IsBackgroundFading());
  EXPECT_GT(background.GetAlpha(), 0.0f);
  EXPECT_LT(background.GetAlpha(), 1.0f);

  Screen().ShowBackground(false);
  EXPECT_FALSE(Screen().IsBackgroundFading());
  EXPECT_FALSE(background.GetObject().ActiveSelf());
  EXPECT_EQ(background.GetAlpha(), 0.0f);
  // A fade that was still running would raise the alpha again during these frames.
  h.Step(40);
  EXPECT_EQ(background.GetAlpha(), 0.0f);

  // A full second is enough for an undisturbed fade to finish, which also shows that the cut-off
  // one does not hinder the next.
  Screen().ShowBackground(true);
  h.Step(60);
  EXPECT_FALSE(Screen().IsBackgroundFading());
  EXPECT_EQ(background.GetAlpha(), 1.0f);
}

// When the screen's object is inactive, hiding the background neither starts a fade nor finishes
// one: the background stays active with the alpha it had reached.
TEST_F(RaidScreenTest, AnInactiveScreenStartsNoBackgroundFade) {
  Build(Config(Type::PVP));
  engine::UiGroup& background = The(Screen().m_ImageBackground);
  Screen().ShowBackground(true);
  h.Step(3);
  // Taken before the screen is switched off, so the later comparison can ask for exactly this
  // value.
  const float alpha = background.GetAlpha();
  Screen().GetObject().SetActive(false);
  Screen().ShowBackground(false);
  EXPECT_FALSE(Screen().IsBackgroundFading());
  EXPECT_TRUE(background.GetObject().ActiveSelf());
  EXPECT_EQ(background.GetAlpha(), alpha);
}

// Three ways of hiding are told apart. ShowUI affects the interface, the 3D container and the
// priority token together; HideInGameUI works through alpha and hit blocking;
// HideMainGameplayCanvas switches the object itself off.
TEST_F(RaidScreenTest, LayersHideByAlphaAndStopBlockingInput) {
  Build(Config(Type::PVP));
  ASSERT_TRUE(Screen().IsUIActive());
  Screen().ShowUI(false);
  EXPECT_FALSE(Screen().IsUIActive());
  EXPECT_FALSE(The(Screen().m_UICanvas).BlocksHits());
  EXPECT_FALSE(The(Screen().m_Container3DUI).ActiveSelf());
  EXPECT_FALSE(The(Screen().PriorityToken()).IgnoresParentGroups()) << "the token follows the hidden interface";
  Screen().ShowUI(true);
  EXPECT_TRUE(Screen().IsUIActive());

  Screen().HideInGameUI(true);
  EXPECT_EQ(The(Screen().m_CanvasInGame).GetAlpha(), 0.0f);
  EXPECT_EQ(The(Screen().m_CanvasGroupHands).GetAlpha(), 0.0f);
  EXPECT_FALSE(The(Screen().m_CanvasGroupHands).BlocksHits());
  Screen().HideInGameUI(false);
  EXPECT_EQ(The(Screen().m_CanvasInGame).GetAlpha(), 1.0f);
  EXPECT_TRUE(The(Screen().m_CanvasGroupHands).BlocksHits());

  Screen().HideMainGameplayCanvas(true);
  EXPECT_FALSE(The(Screen().m_CanvasGameplayMain).ActiveSelf());
}

TEST_F(RaidScreenTest, ShowingAShownCombatLogChangesNothing) {
  Build(Config(Type::PVP));
  engine::Object& log = The(The(Screen().m_CombatLogManager).m_ContainerCombatLog);
  engine::UiGroup& hands = The(Screen().m_CanvasGroupHands);
  Screen().ShowCombatLog(true);
  EXPECT_TRUE(log.ActiveSelf());
  EXPECT_FALSE(hands.BlocksHits());

  // Used as a marker: the first show turned hit blocking off, so turning it on by hand reveals
  // whether the second show does its work again. It must stay on.
  hands.SetBlocksHits(true);
  Screen().ShowCombatLog(true);
  EXPECT_TRUE(hands.BlocksHits());

  Screen().ShowCombatLog(false);
  EXPECT_FALSE(log.ActiveSelf());
  EXPECT_TRUE(hands.BlocksHits());
}

TEST_F(RaidScreenTest, CardPlayedViewsRotateAndTheLastSetUpVanishes) {
  Build(Config(Type::PVP));
  ASSERT_EQ(Screen().m_LastCardPlayed.size(), static_cast<std::size_t>(fight::kCardPlayedViews));
  const Raid::SimulatorStateSnapshot snapshot;
  // Walks through each view once in list order. After as many steps as there are views, the
  // current one must be the first again.
  for (int k = 0; k < fight::kCardPlayedViews; ++k) {
    EXPECT_EQ(Screen().GetCurrentLastCardPlayed(), Screen().m_LastCardPlayed.at(static_cast<std::size_t>(k)).Get());
    Screen().IncreaseLastCardPlayed();
  }
  EXPECT_EQ(Screen().GetCurrentLastCardPlayed(), Screen().m_LastCardPlayed.at(0).Get()) << "wraps to the first";

  Screen().SetupLastCardPlayedCustom(fight::CustomLogKind::BOMB, snapshot);
  // Held before the step below, because the current view is a different one afterwards. Starting
  // from view 0, the step makes view 1 current, and cancelling the previous must then make view 0
  // vanish and leave view 1 alone.
  fight::CardPlayedHandler& setUp = The(Screen().GetCurrentLastCardPlayed(), "the current view");
  Screen().IncreaseLastCardPlayed();
  Screen().CancelPreviousLastCardPlayed();
  EXPECT_TRUE(setUp.m_Vanishing);
  EXPECT_FALSE(The(Screen().GetCurrentLastCardPlayed(), "the next view").m_Vanishing);
}

TEST_F(RaidScreenTest, TheSpeedTokenSoundsOnlyWhenItChangesOrIsForced) {
  Build(Config(Type::PVP));
  // The rows run in order on one screen, so each starts from the state the row before left. The
  // token begins as not first, which makes row one silent; row two changes it and sounds, row
  // three repeats it in silence, row four is forced to sound, and row five changes it back.
  const struct {
    bool first;
    bool force;
    Sounds sounds;
  } steps[] = {
      {false, false, {}},
      {true, false, {"TURN_ORDER_ICON"}},
      {true, false, {}},
      {true, true, {"TURN_ORDER_ICON"}},
      {false, false, {"TURN_ORDER_ICON"}},
  };
  for (const auto& step : steps) {
    Screen().UpdateSpeedToken(step.first, step.force);
    EXPECT_EQ(TakeSounds(), step.sounds) << step.first << step.force;
    EXPECT_EQ(Screen().m_PriorityTokenIsFirst, step.first);
  }
}

TEST_F(RaidScreenTest, EachPowerIsShownOnce) {
  Build(Config(Type::PVP));
  // Powers and targets are parallel lists: the entry at an index in one belongs to the same index
  // in the other, so a power must be added together with its target.
  built.board->m_IdsPowersPlayer1 = {"power_0001", "power_0002"};
  built.board->m_IdsPowerTargetsPlayer1 = {"hero_0001", "hero_0002"};
  built.board->m_IdsPowersPlayer2 = {"power_0003"};
  built.board->m_IdsPowerTargetsPlayer2 = {"hero_0009"};
  // Searches the journal again at each call, so the counts below grow with the updates.
  const auto given = [&] { return h.GetJournal().Find(fight::TabSummaryHandler::kChannel, "summary power"); };
  Screen().UpdatePowers(true);
  Screen().UpdatePowers(true);
  // The second update finds nothing new, so two powers give two entries and not four.
  ASSERT_EQ(given().size(), 2u);
  EXPECT_EQ(given()[1].Field("power"), "power_0002");
  EXPECT_EQ(given()[1].Field("target"), "hero_0002");

  Screen().UpdatePowers(false);
  // Added after the first two were shown. The next update must give just this one, for four
  // entries in all: two of the first side, one of the second, then this.
  built.board->m_IdsPowersPlayer1.push_back("power_0004");
  built.board->m_IdsPowerTargetsPlayer1.push_back("hero_0003");
  Screen().UpdatePowers(true);
  ASSERT_EQ(given().size(), 4u);
  EXPECT_EQ(given()[2].Field("power"), "power_0003");
  EXPECT_EQ(given()[2].Field("own"), "false");
  EXPECT_EQ(given()[3].Field("power"), "power_0004");
  // Counts the player's own powers, three of the four shown.
  EXPECT_EQ(The(Screen().m_GameplayHUDManager).m_PlayerPowerCounter, 3);
}

TEST(RaidScreen, TheAlterationBannerEndsOnAnyInputOrAfterItsTime) {
  enum class Input { KEY, TAP, NONE };
  const struct {
    const char* name;
    bool touch;
    Input input;
  } cases[] = {
      {"a key on a desktop", false, Input::KEY},
      {"a tap on a phone", true, Input::TAP},
      {"nothing pressed", false, Input::NONE},
  };
  for (const auto& c : cases) {
    fight_testing::ScreenFixture f;
    engine::DeviceProfile device = f.e.GetDevice();
    // The device is set before the screen is built, so the prompt and the input it waits for suit
    // touch or keyboard from the beginning.
    device.touch = c.touch;
    f.h.SetDevice(device);
    fight_testing::RaidScreen screen = fight_testing::BuildRaidScreen(f.e, Config(Type::PVP));
    screen.board->m_GameplayAlteration = std::make_shared<Raid::GameplayAlteration>(
        "Heavy rain", "Water skills cost one less.", Raid::GameplayAlterationType::POWER, "power_0001");
    // ShowAlteration is a task that moves on as frames are stepped, so nothing is checked until a
    // few have run.
    engine::StartTask(*screen.screen, screen.screen->ShowAlteration());
    f.h.Step(3);
    ui_testing::ScreenDriver driver(f.h);
    ASSERT_TRUE(driver.Shown(C::kAlteration)) << c.name;
    EXPECT_TRUE(driver.Shown(C::kPressAnyKey)) << c.name;
    EXPECT_EQ(driver.Text(C::kAlterationText), "Alteration: Heavy rain\n<size=75%>Water skills cost one less.");
    switch (c.input) {
      case Input::KEY:
        f.h.KeyDown(engine::Key::Space);
        f.h.Step();
        f.h.KeyUp(engine::Key::Space);
        break;
      case Input::TAP:
        f.h.PointerDown(0, {100.0f, 100.0f});
        f.h.Step();
        f.h.PointerUp(0);
        break;
      case Input::NONE:
        // With no input the banner must outlast 63 frames, counting the first three, and be gone
        // by frame 264, after the 200 here and the one below. The test fixes this span, not the
        // exact time.
        f.h.Step(60);
        EXPECT_TRUE(driver.Shown(C::kAlteration)) << "still up after a second";
        f.h.Step(200);
        break;
    }
    // One more frame in each case, so the banner can react to the input or to its time running out
    // before it is checked.
    f.h.Step();
    EXPECT_FALSE(driver.Shown(C::kAlteration)) << c.name;
    EXPECT_FALSE(driver.Shown(C::kPressAnyKey)) << c.name;
    EXPECT_FALSE(The(screen.screen->m_ImageBackground).GetObject().ActiveSelf()) << c.name;
  }
}

// A press on the ready button ends the local side's round through the
// fight controller; in a sandbox it hands the round to the second team.
TEST_F(RaidScreenTest, PressingTheReadyButtonEndsTheRoundThroughTheController) {
  Build(Config(Type::SANDBOX));
  built.board->m_CurrentRound = 2;
  Screen().ShowUI(true);
  Screen().SetReadyButtonClickable(true);
  h.Step();
  // Checked first, so the true below can only come from the press.
  ASSERT_FALSE(built.game->m_ControllingPlayer2);
  // The button itself, under the ready control's root.
  ASSERT_TRUE(driver_.Tap(std::string(fight::ReadyButtonControls::kRoot) + "/Button"));
  EXPECT_TRUE(built.game->m_ControllingPlayer2);
}

TEST_F(RaidScreenTest, TheSpeedAndNoVisualsButtonsFollowThePlayback) {
  Build(Config(Type::RAID_PVE));
  const auto speedText = [&] { return The(Screen().m_SpeedButtonTextfield).Text(); };
  // The starting speed is 1.25, and each tap moves one step on through the cycle, to 2 and then 3.
  EXPECT_EQ(speedText(), "x1.25");
  ASSERT_TRUE(driver_.Tap(C::kSpeedButton));
  EXPECT_EQ(speedText(), "x2");
  ASSERT_TRUE(driver_.Tap(C::kSpeedButton));
  EXPECT_EQ(speedText(), "x3");

  const engine::Image& image = The(Screen().m_DebugNoVisualsImage);
  Screen().OnDebugNoVisualsClicked();
  EXPECT_TRUE(built.playback->m_DebugNoVisuals);
  EXPECT_EQ(image.GetColor(), Screen().m_AutoButtonColor);
  // Repeats the constant from the playback code, which is private to its file; a change there
  // needs the same change here.
  EXPECT_FLOAT_EQ(image.PixelsPerUnitMultiplier(), 0.4f);
  Screen().OnDebugNoVisualsClicked();
  EXPECT_EQ(image.GetColor(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_FLOAT_EQ(image.PixelsPerUnitMultiplier(), 1.0f);

  // The clicks so far switched it on and off again. This third one turns it on, so that the end of
  // the stage has something to undo.
  Screen().OnDebugNoVisualsClicked();
  Screen().OnNextStageFinished();
  EXPECT_FALSE(built.playback->m_DebugNoVisuals);
  EXPECT_EQ(image.GetColor(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  // The speed had been tapped up to x3, so this shows that ending the stage also resets it.
  EXPECT_EQ(speedText(), "x1");
}

TEST_F(RaidScreenTest, ThePlaybackShowsTheRaidGoldAtTheStartAndAtEachStage) {
  Build(Config(Type::RAID_PVE, "raid_0001", 2));
  const auto gold = [&] { return The(The(Screen().ScoreViewer()).m_TextRaidGold).Text(); };
  // The two amounts differ, so the text left by the first state cannot satisfy the check for the
  // second.
  for (const auto& [state, amount] : std::vector<std::pair<Raid::SimulatorState, int>>{
           {Raid::SimulatorState::START_RAID, 40}, {Raid::SimulatorState::NEXT_STAGE, 65}}) {
    Raid::SimulatorStateSnapshot snapshot;
    snapshot.m_State = state;
    snapshot.m_Gold = amount;
    built.playback->VisualizationRequestOnStateChangeCallback(snapshot);
    // A queued request is not played by itself; the queue has to be started again for each state.
    built.playback->StartProcessingVisualizationQueueCoroutine();
    // Each shows once the requests before it have played.
    const std::string shown = std::to_string(amount) + " <sprite name=currency_gold>";
    // Waits for the text instead of a fixed time, for up to 1200 frames, and prints the text last
    // seen if it never matches.
    EXPECT_TRUE(h.StepUntil([&] { return gold() == shown; }, 1200)) << gold();
  }
}

TEST_F(RaidScreenTest, TheMatchStartShowsTheRaidModifiersOnlyInARaidWithAPlayerModifier) {
  const struct {
    const char* name;
    Type type;
    const char* player;
    const char* enemy;
    bool shown;
  } cases[] = {
      {"a raid with both modifiers", Type::RAID_PVE, "power_0001", "power_0002", true},
      {"a raid with the player's only", Type::RAID_PVE, "power_0001", "", true},
      {"a raid without the player's", Type::RAID_PVE, "", "power_0002", false},
      {"a match against a player", Type::PVP, "power_0001", "power_0002", false},
  };
  LoadShippedContent();
  // One raid screen serves all rows. The match type is changed below through the simulator's match
  // data, without building the screen again.
  Build(Config(Type::RAID_PVE, "raid_0001", 1));
  ui::InfoTooltipProvider& player = The(The(Screen().RaidModifier(true)).m_TooltipPlayerModifier);
  ui::InfoTooltipProvider& enemy = The(The(Screen().RaidModifier(false)).m_TooltipPlayerModifier);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    built.board->m_PlayerModifierPowerId = c.player;
    built.board->m_EnemyModifierPowerId = c.enemy;
    auto match = std::make_shared<Raid::MatchData>(*built.game->m_Simulator->m_MatchData);
    match->m_SimConfig->m_SimulationType = c.type;
    match->m_Player1Info.emplace().m_Level = 4;
    built.game->m_Simulator->m_MatchData = match;
    // Starts from the opposite of what is expected, so the check passes only if the match start
    // sets it. The tags are emptied for the same reason: text from an earlier row must not count.
    The(Screen().m_ContainerModifiers).SetActive(!c.shown);
    player.m_TidTag.clear();
    enemy.m_TidTag.clear();
    Raid::SimulatorStateSnapshot snapshot;
    snapshot.m_State = Raid::SimulatorState::START_RAID;
    built.playback->VisualizationRequestOnStateChangeCallback(snapshot);
    built.playback->StartProcessingVisualizationQueueCoroutine();
    h.Step(600);
    EXPECT_EQ(The(Screen().m_ContainerModifiers).ActiveSelf(), c.shown);
    // Each side's icon names its power in the side's colour; one not set up stays empty.
    EXPECT_EQ(player.m_TidTag.rfind("<color=#6DAEFF>", 0) == 0, c.shown) << player.m_TidTag;
    EXPECT_EQ(enemy.m_TidTag.rfind("<color=#FF5F5F>", 0) == 0, c.shown && *c.enemy != '\0') << enemy.m_TidTag;
  }
}

TEST_F(RaidScreenTest, TheSpeechBubbleAndAChestWithoutDefinition) {
  Build(Config(Type::RAID_PVE));
  engine::Object& viewObject = e.CreateObject("Hero");
  viewObject.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
  const fight::CharacterHandler& view =
      viewObject.Add<fight::CharacterHandler>(fight::FindCharacterViewServices(viewObject.GetEngine()).m_Handler);
  Screen().ShowBubbleTextOverCharacter(view, "Onward!");
  h.Step();
  EXPECT_TRUE(driver_.Shown(C::kBubble));
  EXPECT_EQ(driver_.Text(C::kBubble), "Onward!");
  Screen().HideBubbleText();
  h.Step();
  EXPECT_FALSE(driver_.Shown(C::kBubble));

  // Counted before the call and again three frames later, so a soul made late would be noticed
  // too. The unknown chest must leave only its one warning.
  const std::size_t objects = e.FindAll<engine::RectNode>().size();
  Screen().SpawnDrop("chest_none", {0.0f, 0.0f, 0.0f});
  h.Step(3);
  EXPECT_EQ(e.FindAll<engine::RectNode>().size(), objects);
  EXPECT_EQ(h.GetJournal().Count("fight.screen", "no drop"), 1u);
}

TEST_F(RaidScreenTest, AChestsSoulReachingTheScreenIsCountedAndFlashes) {
  Build(Config(Type::RAID_PVE));
  fight::ScoreViewerHandler& viewer = The(Screen().ScoreViewer());
  const struct {
    const char* name;
    bool told;  // the soul was given the screen, else it finds it
    // The count runs on from row to row because both souls reach the same viewer, hence +1 and
    // then +2.
    const char* count;
  } cases[] = {{"given the screen", true, "+1"}, {"finding the screen", false, "+2"}};
  for (const auto& c : cases) {
    engine::Object& soul = e.CreateObject("Soul");
    // Handed the drop target its template's registration hands in.
    fight::DropSoulServices services;
    services.m_Target = fight::FindRaidWidgetSeats(e).m_DropTarget;
    fight::DropSoulController& flight = soul.Add<fight::DropSoulController>(services);
    if (c.told) flight.m_RaidUIManager = &Screen();
    // Shortened before SetUp starts the flight; the 0.4 seconds stepped below are twice that, so
    // the soul has arrived when the count is read.
    flight.m_Duration = 0.2f;
    flight.SetUp({0.0f, 0.0f, 0.0f}, Raid::RarityType::EPIC);
    h.StepFor(0.4f);
    EXPECT_EQ(The(viewer.m_ChestNumberTextfield).Text(), c.count) << c.name;
    EXPECT_TRUE(The(viewer.m_ChestDroppedAnim).GetObject().ActiveSelf()) << c.name;
    h.StepFor(1.0f);  // the flash is over before the next soul
  }
}

TEST_F(RaidScreenTest, MessagesAndTitles) {
  Build(Config(Type::PVP));
  const std::string text = "Choose an item to go on.";
  // The text is passed by pointer so that null can mean keep the last one, as the second call
  // shows. The last argument chooses between the alert colour and the base colour.
  Screen().ShowGenericMessage(true, &text, true);
  EXPECT_TRUE(driver_.Shown(C::kGenericMessage));
  EXPECT_EQ(driver_.Text(C::kGenericMessageText), text);
  EXPECT_EQ(The(Screen().m_GenericMessageBackground).GetColor(), Screen().m_GenericMessageAlertColor);
  Screen().ShowGenericMessage(true, nullptr, false);
  EXPECT_EQ(driver_.Text(C::kGenericMessageText), text) << "no text keeps the last";
  EXPECT_EQ(The(Screen().m_GenericMessageBackground).GetColor(), Screen().m_GenericMessageBaseColor);
  Screen().ShowGenericMessage(false, nullptr, false);
  EXPECT_FALSE(driver_.Shown(C::kGenericMessage));

  engine::StartTask(Screen(), Screen().VisualizeBossTitle("The Drowned King", 1.0f));
  h.Step();
  EXPECT_TRUE(driver_.Shown(C::kBossTitle));
  EXPECT_EQ(driver_.Text(C::kBossTitle), "The Drowned King");
  // With the frame before, 71 frames have passed, a little more than the one second the title was
  // given.
  h.Step(70);
  EXPECT_FALSE(driver_.Shown(C::kBossTitle));
}

// Takes a picture of the screen with rounds and a message up, and makes sure the message is really
// part of the dumped tree.
TEST_F(RaidScreenTest, Picture) {
  Build(Config(Type::PVP));
  Screen().UpdateRounds();
  const std::string text = "Choose an item to go on.";
  Screen().ShowGenericMessage(true, &text, false);
  Snapshot();
  EXPECT_NE(Dump().find("GenericMessageText"), std::string::npos);
}

}  // namespace
