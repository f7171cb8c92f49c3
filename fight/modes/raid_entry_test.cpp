// The raid entry screen and the raid lore popup for a signed-in player over
// the local backend.
#include "fight/modes/popup_raid_entry_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/testing/menus_fixture.h"
#include "content/defs/power_def.h"
#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/input/device_pointer.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "fight/hud/raid_modifier_icon_handler.h"
#include "fight/modes/menus_links.h"
#include "fight/modes/mode_popups.h"
#include "fight/modes/popup_raid_lore_handler.h"
#include "fight/modes/raid_path_handler.h"
#include "fight/modes/weekly_raid.h"
#include "fight/testing/recording_perk_views.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "model/server/server_config_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

namespace {
// The route on which the first-visit test looks for the account flag's request and counts how
// often it was sent.
constexpr const char* kFlagRoute = "players/self/accountflag";

// Signs in a returning player, waits for the menus and builds the entry screen on a canvas of its
// own. The tests change the player's data through `Player()` and then call `SetUpScreen()`, since
// the screen shows new values only after another `Setup`.
class RaidEntry : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    account::PersistentAuthManager& session = StartToLogin();
    LoadPlayer(Returning());
    // The lore popup loads with the menus scene.
    fight::RegisterModePopups(root_->GetObject());
    engine::StartTask(session, session.LoadPlayerDataAndLogin([](BackendResponseCode, const std::string&) {}));
    // The login's own callback does nothing, so the journal's scene line is what tells that the
    // menus are ready. A failed assertion here ends the set-up and the test's body does not run.
    ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "loaded MENUS") == 1; }));
    fight_testing::RegisterRecordingPerkTemplates(harness_.GetEngine());
    // Puts the recorder in the slot where the fight button looks for the menus' sections, so a tap
    // is noted in `calls` instead of opening a section.
    ModeSectionsSlot(harness_.GetEngine()).Fill(sections_);
    engine::Object& canvas = harness_->CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    screen_ =
        &BuildRaidEntryScreen(harness_->CreateObject("RaidEntry", &canvas), RaidEntryServices(harness_.GetEngine()));
    // Past the first visit unless a test says otherwise.
    Player().SetAccountFlag(Model::AccountFlag::RAIDS, true);
    // The stage test relies on this count: it expects `tickets=3` in the journal.
    Player().m_RaidTickets = 3;
  }
  // The slot refers to `sections_`, a member of this fixture, so it is emptied before the fixture
  // goes away.
  void TearDown() override {
    ModeSectionsSlot(harness_.GetEngine()).Clear();
    MenusFixture::TearDown();
  }
  Model::PlayerData& Player() { return engine::testing::The(GameUtils::GetPlayerData()); }
  // The mark comes before `Setup`, so that the journal lines a test reads afterwards belong to
  // this run of the screen and not to an earlier case.
  void SetUpScreen() {
    driver_.Mark();
    screen_->Setup();
    harness_.Step();
  }
  std::string T(const char* id) { return GameUtils::GetTranslation(id); }

  // The sections asked for, in order.
  struct RecordingSections : ModeSections {
    std::vector<std::string> calls;
    // Notes the play mode as a plain number, which the fight test compares as text.
    void SetCharacterSelectionSection(int playMode) override {
      calls.push_back("SetCharacterSelectionSection " + std::to_string(playMode));
    }
  } sections_;
  PopupRaidEntryHandler* screen_ = nullptr;
};

// The stored stage counts from 0 and the shown one from 1: 13 reads "Stage 14". The expected areas
// fit six stages to an area, as 13 / 6 gives 2 and 41 / 6 gives 6. The division is expected only
// beside gold: bronze has none, and Quillmar shows its name alone even with division III set.
TEST_F(RaidEntry, TheStageAreasAndLeagueOfTheRun) {
  const struct {
    int stage;
    Raid::League league;
    Raid::Division division;
    std::string stageText;
    std::string areas;
    std::string leagueText;
    int cleared;
  } cases[] = {
      {0, Raid::League::BRONZE, Raid::Division::NONE, "Stage 1", "0/7", T("GAMEPLAY/TID_BRONZE"), 0},
      {13, Raid::League::GOLD, Raid::Division::II, "Stage 14", "2/7",
       T("GAMEPLAY/TID_GOLD") + " " + T("GAMEPLAY/TID_DIVISION_II"), 2},
      {41, Raid::League::QUILLMAR, Raid::Division::III, "Stage 42", "6/7", T("GAMEPLAY/TID_QUILLMAR"), 6},
  };
  // All cases run on the same screen, so each `Setup` also has to replace what the case before it
  // left.
  for (const auto& c : cases) {
    Player().m_RaidProgress.m_Stage = c.stage;
    Player().m_LeaguePVE = c.league;
    Player().m_DivisionPVE = c.division;
    SetUpScreen();
    EXPECT_EQ(driver_.Text(RaidEntryControls::kStage), c.stageText) << c.stage;
    EXPECT_EQ(driver_.Text(RaidEntryControls::kAreas), T("RAIDS/TID_AREAS") + " " + c.areas) << c.stage;
    EXPECT_EQ(driver_.Text(RaidEntryControls::kLeague), c.leagueText) << c.stage;
    EXPECT_EQ(engine::testing::The(screen_->m_RaidPathHandler.Get()).ClearedCount(), c.cleared) << c.stage;
    // The bar runs over the raid's stages; a run past its last stage fills it.
    const engine::Slider& bar = engine::testing::The(screen_->m_ProgressBar.Get());
    // One less than the number of stages, because the bar's value is the stage counted from 0 and
    // the last stage has to reach the end.
    EXPECT_FLOAT_EQ(bar.MaxValue(), static_cast<float>(screen_->m_Raid->m_Stages - 1)) << c.stage;
    EXPECT_FLOAT_EQ(bar.Value(), std::min(static_cast<float>(c.stage), bar.MaxValue())) << c.stage;
    const std::vector<std::string> lines = driver_.Lines("fight.results");
    ASSERT_FALSE(lines.empty()) << c.stage;
    // Looks for the text inside the last line, so whatever the journal puts before or after it
    // does not matter. The stage is the shown one, counted from 1.
    EXPECT_NE(lines.back().find("fight.results: raid entry stage=" + std::to_string(c.stage + 1) + " area=" + c.areas +
                                " league=" + c.leagueText + " tickets=3"),
              std::string::npos)
        << lines.back();
  }
  driver_.Snapshot("raid_entry");
}

// The first case has no scores and expects one fixed text; the second expects a line for each
// score, numbered from 1 in the order of the list.
TEST_F(RaidEntry, TheTicketTooltipListsEachPassScoreInOrder) {
  const struct {
    std::vector<int32_t> scores;
    std::string text;
  } cases[] = {
      {{}, T("RAIDS/TID_SCORE_NO_ENTRIES")},
      {{120, 90, 200}, ""},
  };
  for (const auto& c : cases) {
    Player().m_RaidProgress.m_PassScores = c.scores;
    SetUpScreen();
    const std::string shown = engine::testing::The(screen_->m_RaidTicketsTooltip.Get()).m_TidTag;
    // An empty `text` in the table marks the case that is checked line by line below.
    if (!c.text.empty()) {
      EXPECT_EQ(shown, c.text);
      continue;
    }
    std::vector<std::string> lines;
    // Cuts the text at each line break. Anything after the last break would be left out of
    // `lines`, which is why the text is also required to end with one.
    for (std::size_t at = 0, end; (end = shown.find('\n', at)) != std::string::npos; at = end + 1) {
      lines.push_back(shown.substr(at, end - at));
    }
    // Has to stop the test when the count is wrong, as the loop below uses the line's index to
    // read `c.scores`.
    ASSERT_EQ(lines.size(), 3u) << shown;
    EXPECT_EQ(shown.back(), '\n');
    // For the second score, k is 1: the line must hold "2" and "90 <sprite name=ring_icon>".
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_NE(lines[k].find(std::to_string(k + 1)), std::string::npos) << lines[k];
      EXPECT_NE(lines[k].find(std::to_string(c.scores[k]) + " <sprite name=ring_icon>"), std::string::npos) << lines[k];
    }
  }
}

// Bronze expects a different power on each side, so mixed-up lists would be noticed there; gold
// expects the same power on both. A null power means that the widget's tooltip must stay empty.
TEST_F(RaidEntry, TheWeeksModifiersFollowTheLeagueAndAShortListShowsNone) {
  const struct {
    const char* name;
    Raid::League league;
    std::size_t kept;
    const char* player;
    const char* enemy;
  } cases[] = {
      {"the backend's lists, gold", Raid::League::GOLD, 4, "power_0003", "power_0003"},
      {"the backend's lists, bronze", Raid::League::BRONZE, 4, "power_0001", "power_0005"},
      {"lists shorter than the league", Raid::League::QUILLMAR, 2, nullptr, nullptr},
  };
  net::ServerDataManager& server = engine::testing::The(net::CurrentServerDataManager());
  // Holds on to the backend's configuration while the cases put their own in its place; the last
  // line of the test puts it back.
  const std::shared_ptr<const Model::ServerConfigData> sent = server.m_ServerConfigData;
  ASSERT_NE(sent, nullptr);
  for (const auto& c : cases) {
    auto config = std::make_shared<Model::ServerConfigData>(*sent);
    // `kept` sets the length of both lists. Four entries are enough for bronze and gold, while two
    // leave Quillmar without an entry on either side.
    config->m_WeeklyRaidPlayerModifiers->resize(c.kept);
    config->m_WeeklyRaidEnemyModifiers->resize(c.kept);
    server.m_ServerConfigData = config;
    Player().m_LeaguePVE = c.league;
    // A screen of its own: a modifier not set up leaves the widget as it was.
    engine::Object& canvas = harness_->CreateObject("ModifierCanvas");
    canvas.Add<engine::Canvas>();
    PopupRaidEntryHandler& screen =
        BuildRaidEntryScreen(harness_->CreateObject("RaidEntry", &canvas), RaidEntryServices(harness_.GetEngine()));
    screen.Setup();
    // Tells by the tooltip whether an icon was set up. The power's translated name only has to
    // occur in the tag, which may hold more text around it.
    const auto shows = [](const engine::Ref<RaidModifierIconHandler>& icon, const char* power) {
      const std::string& tag =
          engine::testing::The(engine::testing::The(icon.Get()).m_TooltipPlayerModifier.Get()).m_TidTag;
      if (power == nullptr) return tag.empty();
      return tag.find(GameUtils::GetTranslationOrTerm(GameUtils::GameData().GetPowerById(power).m_NameTID)) !=
             std::string::npos;
    };
    EXPECT_TRUE(shows(screen.m_ModifierPlayer, c.player)) << c.name;
    EXPECT_TRUE(shows(screen.m_ModifierEnemy, c.enemy)) << c.name;
    // Removes this case's screen, so that the cases do not pile up screens beside the fixture's
    // own.
    harness_->Destroy(canvas);
    harness_.Step();
  }
  server.m_ServerConfigData = sent;
}

// Without tickets the button takes its disabled look, yet the tap must still arrive: it opens no
// section and brings up the no-ticket message. With two tickets it opens the character selection;
// the 2 in the expected call is the play mode, not the ticket count.
TEST_F(RaidEntry, FightingNeedsATicketAndOpensTheRaidsTeamSelection) {
  const struct {
    int tickets;
    bool disabledLook;
    std::vector<std::string> menus;
    bool warned;
  } cases[] = {{0, true, {}, true}, {2, false, {"SetCharacterSelectionSection 2"}, false}};
  for (const auto& c : cases) {
    Player().m_RaidTickets = c.tickets;
    // Recorded calls add up and a popup could stay open from the case before, so both are cleared
    // before the screen is set up again.
    sections_.calls.clear();
    Popups().CloseAllPopups();
    SetUpScreen();
    EXPECT_EQ(engine::testing::The(screen_->m_FightButton.Get()).m_ForceNonInteractable, c.disabledLook) << c.tickets;
    ASSERT_TRUE(driver_.Tap(RaidEntryControls::kFight)) << c.tickets;
    harness_.Step();
    EXPECT_EQ(sections_.calls, c.menus) << c.tickets;
    bool warned = false;
    // The popup is recognised by its message in the popups' journal; one matching line is enough.
    for (const std::string& line : driver_.Lines("ui.popups")) {
      warned = warned || line.find(T("POPUPS/TID_ZERO_RAID_TICKETS")) != std::string::npos;
    }
    EXPECT_EQ(warned, c.warned) << c.tickets;
  }
}

// Follows the overlay through a first visit, two back actions and a second visit, and checks that
// the whole course sends a single flag request.
TEST_F(RaidEntry, TheFirstVisitShowsTheOverlayOnceAndSendsTheFlagOnce) {
  // Takes back what `SetUp` did, so that this player counts as a first visitor.
  Player().SetAccountFlag(Model::AccountFlag::RAIDS, false);
  // Drops the requests made during sign-in, so the counts below cover only this test.
  backend_.ClearRequests();
  SetUpScreen();
  EXPECT_TRUE(driver_.Shown(RaidEntryControls::kTutorial));
  // The player's own flag is checked before the wait for the request, so it must be set without
  // waiting for the backend.
  EXPECT_TRUE(Player().GetAccountFlag(Model::AccountFlag::RAIDS));
  // The request is not expected to have arrived by the time `Setup` returns, so the test steps on
  // until the backend has logged it.
  ASSERT_TRUE(Until([&] { return !backend_.RequestsTo(kFlagRoute).empty(); }));
  const local_backend::LoggedRequest sent = backend_.RequestsTo(kFlagRoute).front();
  EXPECT_EQ(sent.method, "PUT");
  EXPECT_NE(sent.body.find("16"), std::string::npos) << sent.body;
  // The return value tells the menus whether to leave: false while the overlay was open and has
  // just been closed, true once there is nothing left to close.
  EXPECT_FALSE(screen_->CloseRaidEntry()) << "back closes the overlay only";
  EXPECT_FALSE(driver_.Shown(RaidEntryControls::kTutorial));
  EXPECT_TRUE(screen_->CloseRaidEntry()) << "a second back leaves";
  // The flag is set by now, so the same call that showed the overlay before must leave it hidden.
  SetUpScreen();
  EXPECT_FALSE(driver_.Shown(RaidEntryControls::kTutorial));
  // Gives a second request time to arrive; without these steps the count of one could be read too
  // early.
  harness_.Step(20);
  EXPECT_EQ(backend_.RequestsTo(kFlagRoute).size(), 1u);
}

// The order of the cases matters: none, then three perks, then one. The last opening must find the
// three rows of the one before it, with a single row active.
TEST_F(RaidEntry, TheLorePopupShowsTheRunsPerksOrTheLore) {
  using L = RaidLoreControls;
  const struct {
    std::vector<std::string> perks;
    bool powersTab;
    std::size_t rowsShown;
  } cases[] = {{{}, false, 0}, {{"perk_0001", "perk_0002", "perk_0003"}, true, 3}, {{"perk_0004"}, true, 1}};
  for (const auto& c : cases) {
    Player().m_RaidProgress.m_PowerIds = c.perks;
    // Opens the popup the way the game does, with the raid that the backend's configuration names
    // for the week.
    PopupRaidLoreHandler& popup = engine::testing::The(fight::ShowPopupRaidInfo(
        ui::PopupsManager::Find(harness_.GetEngine()), fight::WeeklyRaid(net::CurrentServerDataManager())));
    harness_.Step();
    EXPECT_EQ(driver_.Shown(L::kPowerTab), c.powersTab) << c.perks.size();
    EXPECT_EQ(driver_.Shown(L::kLoreTab), !c.powersTab) << c.perks.size();
    // The no-perks panel is the powers page's: set for the page, seen once
    // the player opens it.
    EXPECT_EQ(engine::testing::The(popup.m_ContainerNoPerks.Get()).ActiveSelf(), c.perks.empty()) << c.perks.size();
    std::size_t shown = 0;
    // Counts the rows by their own active state, since hidden rows stay in the list.
    for (const auto& row : popup.m_PerkEntrySlots) shown += engine::testing::The(row.Get()).ActiveSelf() ? 1u : 0u;
    EXPECT_EQ(shown, c.rowsShown) << c.perks.size();
    // True only for the last case, which reuses the rows made for three perks.
    if (c.perks.size() == 1) {
      EXPECT_EQ(popup.m_PerkEntrySlots.size(), 3u) << "rows are kept for later openings";
    }
    EXPECT_FALSE(driver_.Text(L::kTitle).empty());
    popup.Close();
    harness_.Step();
  }
}

// Checks the opening state, then taps both tabs and compares pages and lights after each tap.
TEST_F(RaidEntry, TheLorePopupsTabsSwitchItsPages) {
  using L = RaidLoreControls;
  Player().m_RaidProgress.m_PowerIds = {"perk_0001", "perk_0002"};
  PopupRaidLoreHandler& popup = engine::testing::The(fight::ShowPopupRaidInfo(
      ui::PopupsManager::Find(harness_.GetEngine()), fight::WeeklyRaid(net::CurrentServerDataManager())));
  harness_.Step();
  driver_.Snapshot("raid_lore");
  const auto state = [&](const engine::Ref<ui::ButtonVisuals>& tab) {
    return engine::testing::The(tab.Get()).m_CurrentState;
  };
  EXPECT_EQ(state(popup.m_PowerTabButton), ui::ButtonVisualState::CLICKED) << "opened on the perks, their tab lit";
  EXPECT_EQ(state(popup.m_LoreTabButton), ui::ButtonVisualState::DEFAULT);
  // The lore tab comes first because the popup opens on the perks; in this order each tap really
  // changes the page.
  for (const auto& [tab, powersShown] : {std::pair{L::kLoreTabButton, false}, std::pair{L::kPowerTabButton, true}}) {
    ASSERT_TRUE(driver_.Tap(tab));
    EXPECT_EQ(driver_.Shown(L::kPowerTab), powersShown) << tab;
    EXPECT_EQ(driver_.Shown(L::kLoreTab), !powersShown) << tab;
    // The pointer leaving the tab leaves the shown page's tab lit.
    engine::MovePointer(harness_.GetEngine(), {-5000.0f, -5000.0f});
    harness_.Step();
    // Read after the pointer has left: the tab just tapped must still be lit, and the other one
    // back at its resting look.
    EXPECT_EQ(state(powersShown ? popup.m_PowerTabButton : popup.m_LoreTabButton), ui::ButtonVisualState::CLICKED)
        << tab;
    EXPECT_EQ(state(powersShown ? popup.m_LoreTabButton : popup.m_PowerTabButton), ui::ButtonVisualState::DEFAULT)
        << tab;
  }
  // The texts are compared with the definition of `raid_0001`, which the local backend's week is
  // expected to name. They are read while the perks page is open, as the last tap went there.
  const RaidDef& raid = GameUtils::GameData().GetRaidById("raid_0001");
  EXPECT_EQ(driver_.Text(L::kTitle), GameUtils::GetTranslation(raid.m_NameTID));
  EXPECT_EQ(driver_.Text(L::kLore), GameUtils::GetTranslation(raid.m_DescriptionTID));
}

}  // namespace

}  // namespace fight
