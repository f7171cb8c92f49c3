// The team selection over the local backend: the play modes' bars, the hero
// list, picking and swapping team members, the save of an edit behind the
// blocker, the play button's checks and the launch through the match
// manager.
#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "account/input_text/popup_ask_input_text_handler.h"
#include "content/defs/hero_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_screen.h"
#include "fight/hero_picker/character_selection_hero_slot.h"
#include "fight/hero_picker/character_selection_visor_handler.h"
#include "fight/matchmaking/match_launch.h"
#include "menus/progression/win_streak_handler.h"
#include "menus/team_selection/character_selection_layout.h"
#include "menus/team_selection/popup_character_selection_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament.h"
#include "model/tournament/tournament_player.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popup_blocker_handler.h"

namespace menus {
namespace {

using engine::testing::The;
using local_backend::ScriptedReply;
using Selection = CharacterSelectionControls;
namespace kit = ui::kit;

// Part of the log line that a save of the player's own selection writes. Counting it shows whether
// a request went out.
constexpr const char* kSaveLine = "http: PUT /api/players/self/selection";

// Drives the real section through the menus shell and judges it by its controls, the player's data
// and the driver's log. Mark starts a new stretch of that log, so Count sees what was written
// after it.
class TeamSelection : public menus_testing::MenusShellFixture {
 protected:
  // The returning guest of the main command, past the tutorials: a team of
  // hero_0001, hero_0005 and hero_0004, each with a complete deck.
  static nlohmann::json Guest() {
    std::ifstream file(std::string(SKARNHOLD_SOURCE_DIR) + "/assets/input/returning_guest.json");
    nlohmann::json player = nlohmann::json::parse(file);
    // Both flags are needed for an account past the tutorials. With a tutorial running, the play
    // button would return early and most launches here could not be tested.
    player["m_AccountFlags"] =
        Model::Mask(Model::AccountFlag::TUTO_01) | Model::Mask(Model::AccountFlag::TUTOS_COMPLETED);
    return player;
  }

  // Opens the section through the shell, as the menus do, and steps twice so that the layout has
  // settled before anything is read.
  PopupCharacterSelectionHandler& Open(PlayMode mode) {
    Shell().SetCharacterSelectionSection(mode);
    harness_.Step(2);
    return Selection();
  }
  // Shares its name with the alias for the control names. In Selection::kPlay the lookup before
  // the double colon ignores functions, so both can be used side by side in these tests.
  PopupCharacterSelectionHandler& Selection() { return The(TeamSelectionOf(Shell()), "the team selection"); }
  Model::PlayerData& Player() { return The(GameUtils::GetPlayerData()); }
  // GetHeroTeam includes a pending edit, whereas the field m_HeroTeam holds the saved team. Tests
  // that compare the two must pick the right one.
  std::vector<std::string> Team() { return Player().GetHeroTeam().value_or(std::vector<std::string>{}); }
  // Counts lines that contain the part, not occurrences within a line, so a short prefix such as
  // "team mode=" matches every mode.
  std::size_t Count(const std::string& channel, const std::string& part) const {
    std::size_t n = 0;
    for (const std::string& line : driver_.Lines(channel)) n += line.find(part) != std::string::npos ? 1u : 0u;
    return n;
  }
  // Slots are held by weak references, so each is resolved and checked before its hero is
  // compared. Returns null when no slot shows the hero.
  fight::CharacterSelectionHeroSlot* SlotOf(const std::string& heroId) {
    for (const engine::Ref<fight::CharacterSelectionHeroSlot>& ref : Selection().m_HeroSlotHandlers) {
      fight::CharacterSelectionHeroSlot* slot = ref.Get();
      if (slot != nullptr && slot->m_HeroDef != nullptr && slot->m_HeroDef->m_Id == heroId) return slot;
    }
    return nullptr;
  }
  // Reads the slot's own active flag. It tells whether the hero is offered in the list, even if
  // the list itself is hidden.
  bool SlotShown(const std::string& heroId) {
    const fight::CharacterSelectionHeroSlot* slot = SlotOf(heroId);
    return slot != nullptr && slot->GetObject().ActiveSelf();
  }
  // A closed popup may still exist as an inactive object, so an inactive blocker counts as none.
  ui::PopupBlockerHandler* Blocker() {
    engine::Object* popup = Popups().GetPopupByType(ui::PopupKind::BLOCKER);
    return popup != nullptr && popup->ActiveSelf() ? popup->Get<ui::PopupBlockerHandler>() : nullptr;
  }
  // Ends either when the blocker has gone, as after a success, or when its action has finished and
  // it stays up with an error to be answered.
  bool WaitForBlockerAnswer() {
    return Until([&] {
      const ui::PopupBlockerHandler* blocker = Blocker();
      return blocker == nullptr || !blocker->m_ActionRunning;
    });
  }
  // Another screen has a "Title" too: the texts are read off the labels.
  static std::string Text(const engine::Ref<engine::Label>& label) { return The(label.Get()).Text(); }
};

TEST_F(TeamSelection, TheArenaBarShowsItsTitleTheTeamsVisorsAndThePlayButton) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  driver_.Mark();
  Open(PlayMode::ARENA);
  harness_.Step();
  driver_.Snapshot("menus_team_selection");
  EXPECT_EQ(Count("menus", "section CHARACTER_SELECTION from=HOME"), 1u);
  EXPECT_EQ(Text(Selection().m_GamemodeText),
            GameUtils::ToUpper(GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_ARENA")));
  EXPECT_TRUE(driver_.Shown(Selection::kPlay));
  EXPECT_TRUE(driver_.Shown(Selection::kExtraArena));
  EXPECT_FALSE(driver_.Shown(Selection::kExtraRaid));
  EXPECT_FALSE(driver_.Shown(Selection::kCreate));
  EXPECT_FALSE(driver_.Shown(Selection::kHeroSlots)) << "the list shows only while a member is edited";
  // The names are searched in the dump of the whole screen with their quotes, so a longer text
  // that merely contains a hero's name does not match.
  const std::string dump = harness_->Facility<engine::UiScreen>().Dump();
  for (const char* name : {"hero_0001", "hero_0005", "hero_0004"}) {
    const std::string shown = GameUtils::GetTranslation(GameUtils::GameData().GetHeroById(name).m_NameTID);
    EXPECT_NE(dump.find("\"" + shown + "\""), std::string::npos) << shown << "\n" << dump;
  }
  EXPECT_NE(dump.find(GameUtils::GetTranslation("MAIN_MENU/TID_BUTTON_PLAY")), std::string::npos) << dump;
}

// Runs all modes in one session, going back between them, so a panel left switched on by the
// previous mode would fail the next case.
TEST_F(TeamSelection, EachModeShowsItsTitleButtonsAndExtraData) {
  nlohmann::json player = Guest();
  player["m_RaidProgress"] = {{"m_Stage", 13}};
  player["m_RaidTickets"] = 3;
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  const struct {
    PlayMode mode;
    const char* title;  // "" for the weekly raid's own name
    bool play;
    const char* extra;
  } cases[] = {
      {PlayMode::ARENA, "MAIN_MENU/TID_TEXT_ARENA", true, Selection::kExtraArena},
      {PlayMode::RAIDS, "", true, Selection::kExtraRaid},
      {PlayMode::TRAINING, "MAIN_MENU/TID_TEXT_TRAINING", true, Selection::kExtraNone},
      {PlayMode::FAKE_PVP, "MAIN_MENU/TID_SANDBOX", true, Selection::kExtraNone},
      {PlayMode::FRIENDLY_PVP, "MAIN_MENU/TID_VS_FRIENDS", false, Selection::kExtraNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Open(c.mode);
    if (*c.title != '\0') {
      EXPECT_EQ(Text(Selection().m_GamemodeText), GameUtils::ToUpper(GameUtils::GetTranslation(c.title)));
    }
    // Play and the create and join pair exclude each other: one flag in the table decides all
    // three expectations.
    EXPECT_EQ(driver_.Shown(Selection::kPlay), c.play);
    EXPECT_EQ(driver_.Shown(Selection::kCreate), !c.play);
    EXPECT_EQ(driver_.Shown(Selection::kJoin), !c.play);
    for (const char* extra : {Selection::kExtraArena, Selection::kExtraRaid, Selection::kExtraNone}) {
      EXPECT_EQ(driver_.Shown(extra), std::string(extra) == c.extra) << extra;
    }
    Shell().OnGoBack();
  }
  Open(PlayMode::RAIDS);
  // Stage 13 is the third area (0-based 2).
  EXPECT_EQ(Text(Selection().m_RaidScoreText), GameUtils::GetTranslation("RAIDS/TID_AREAS") + " 2/7");
  EXPECT_EQ(Text(Selection().m_RaidPassesText),
            GameUtils::GetTranslation("GAMEPLAY/TID_BUTTON_PASSES") + ": 3/7<sprite name=\"raid_entry_icon\">");
  driver_.Snapshot("menus_team_selection_raids");
  Shell().OnGoBack();
  // The stage is changed directly on the player, so the section is opened again to read it. Stage
  // 5 is still in the first area, which shows as 0 of 7.
  Player().m_RaidProgress.m_Stage = 5;
  Open(PlayMode::RAIDS);
  EXPECT_EQ(Text(Selection().m_RaidScoreText), GameUtils::GetTranslation("RAIDS/TID_AREAS") + " 0/7");
}

TEST_F(TeamSelection, TheWinStreakShowsOnlyInTheArenaOverviewWhileAStreakRuns) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  // Reads the badge's own flag. Outside the arena its parent panel is hidden as well, and a plain
  // visibility check would pass even if the badge had been left on.
  const auto badgeShown = [&] { return The(Selection().m_WinStreakHandler.Get()).GetObject().ActiveSelf(); };
  const struct {
    const char* name;
    int streak;
    PlayMode mode;
    const char* edited;  // "" for the team overview
    bool shown;
  } cases[] = {
      {"arena, a running streak", 3, PlayMode::ARENA, "", true},
      {"arena, no streak", 0, PlayMode::ARENA, "", false},
      {"training, a running streak", 3, PlayMode::TRAINING, "", false},
      {"arena, editing a member", 3, PlayMode::ARENA, "hero_0005", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player().m_Stats.m_WinStreak = c.streak;
    // The season's streak is zeroed so that m_Stats alone decides whether the badge appears.
    Player().m_StatsSeason.m_WinStreak = 0;
    Open(c.mode);
    if (*c.edited != '\0') Selection().Setup(c.edited, true);
    EXPECT_EQ(badgeShown(), c.shown);
    // Back to the overview: a running arena streak shows again.
    Selection().Setup(std::string(), true);
    EXPECT_EQ(badgeShown(), c.mode == PlayMode::ARENA && c.streak > 0);
    Shell().OnGoBack();
  }
}

TEST_F(TeamSelection, OnlyASwitchToOrFromEventRebuildsTheHeroList) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  Open(PlayMode::ARENA);
  // The address of a slot serves as the mark of one build of the list. After a rebuild the old
  // pointer is compared but no longer followed.
  const fight::CharacterSelectionHeroSlot* first = SlotOf("hero_0008");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->m_HeroUnlocked) << "the guest does not own hero_0008";
  EXPECT_TRUE(The(SlotOf("hero_0001")).m_HeroUnlocked);
  // Arena and training both use the player's own heroes, so the same slot must survive this
  // switch. The switches to and from EVENT below must replace it.
  Open(PlayMode::TRAINING);
  EXPECT_EQ(SlotOf("hero_0008"), first);
  Open(PlayMode::EVENT);
  EXPECT_NE(SlotOf("hero_0008"), first);
  EXPECT_FALSE(The(SlotOf("hero_0008")).m_HeroUnlocked) << "no tournament: ownership still counts";
  const fight::CharacterSelectionHeroSlot* inEvent = SlotOf("hero_0008");
  Open(PlayMode::ARENA);
  EXPECT_NE(SlotOf("hero_0008"), inEvent);
  // Owned heroes first, each listed once.
  const std::vector<engine::Ref<fight::CharacterSelectionHeroSlot>>& slots = Selection().m_HeroSlotHandlers;
  // As many slots as there are heroes. The guest's owned heroes must come first, so the first
  // three are checked as unlocked.
  ASSERT_EQ(slots.size(), GameUtils::GameData().GetAllHeroes().size());
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(The(slots[i].Get()).m_HeroUnlocked) << i;
}

// Follows one edit through refused picks, an accepted pick and a swap. The saved team is compared
// at the end to prove that all of it stayed in the pending selection.
TEST_F(TeamSelection, PickingReplacesOnlyTheEditedMemberAndSwappingKeepsItEdited) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  RecordSounds();
  PopupCharacterSelectionHandler& selection = Open(PlayMode::ARENA);
  const std::vector<std::string> saved = Team();
  ASSERT_EQ(saved, (std::vector<std::string>{"hero_0001", "hero_0005", "hero_0004"}));
  selection.Setup("hero_0005", true);
  EXPECT_TRUE(selection.m_EditMode);
  EXPECT_TRUE(driver_.Shown(Selection::kHeroSlots));
  EXPECT_FALSE(driver_.Shown(Selection::kPlayBar));
  EXPECT_TRUE(driver_.Shown("Visor1/Buttons"));
  EXPECT_FALSE(driver_.Shown("Visor0/Buttons"));
  EXPECT_FALSE(SlotShown("hero_0005")) << "team members are not offered";

  // Refused picks: a team member, and a hero above the best rating (600 > 420).
  for (const char* refused : {"hero_0001", "hero_0008"}) {
    SCOPED_TRACE(refused);
    audio_->calls.clear();
    selection.OnHeroSlotClicked(refused);
    harness_.Step(3);
    EXPECT_EQ(Team(), saved);
    EXPECT_EQ(The(selection.GetDisplayedVariant()).m_Id, refused);
    EXPECT_EQ(selection.m_SelectedHeroId, "hero_0005");
    EXPECT_EQ(std::count_if(audio_->calls.begin(), audio_->calls.end(),
                            [](const std::string& call) { return call.rfind("PlayVoiceLine", 0) == 0; }),
              0);
  }

  // hero_0002 takes the place of the edited hero_0005, the middle one. The replaced hero returns
  // to the offered list and the newcomer leaves it.
  selection.OnHeroSlotClicked("hero_0002");
  EXPECT_EQ(Team(), (std::vector<std::string>{"hero_0001", "hero_0002", "hero_0004"}));
  EXPECT_EQ(selection.m_SelectedHeroId, "hero_0002") << "the newcomer is edited next";
  EXPECT_TRUE(SlotShown("hero_0005"));
  EXPECT_FALSE(SlotShown("hero_0002"));
  // The voice line may come some frames after the pick, so the test waits for it instead of
  // checking at once.
  EXPECT_TRUE(Until([&] {
    return std::any_of(audio_->calls.begin(), audio_->calls.end(),
                       [](const std::string& call) { return call.rfind("PlayVoiceLine", 0) == 0; });
  })) << "the newcomer's add-to-party line";

  // Swapping places 1 and 2 moves the edited hero to the last visor. The selection follows the
  // hero and not the place, so its buttons must appear there.
  selection.SwapHeroTeamPositions(1, 2);
  EXPECT_EQ(Team(), (std::vector<std::string>{"hero_0001", "hero_0004", "hero_0002"}));
  EXPECT_EQ(selection.m_SelectedHeroId, "hero_0002");
  EXPECT_TRUE(driver_.Shown("Visor2/Buttons")) << "the edited hero's buttons move with it";
  EXPECT_FALSE(driver_.Shown("Visor1/Buttons"));
  EXPECT_EQ(Player().m_HeroTeam.value_or(std::vector<std::string>{}), saved) << "only the pending selection holds it";
}

// With nothing pending, CloseCharacterSelection returns to the overview at once and shows neither
// a blocker nor a popup.
TEST_F(TeamSelection, ClosingAnEditWithoutChangesEndsItAndSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  PopupCharacterSelectionHandler& selection = Open(PlayMode::ARENA);
  selection.Setup("hero_0001", true);
  driver_.Mark();
  EXPECT_TRUE(selection.CloseCharacterSelection());
  EXPECT_FALSE(selection.m_EditMode);
  EXPECT_TRUE(driver_.Shown(Selection::kPlayBar));
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::CHARACTER_SELECTION) << "the section stays";
  // The extra steps give a wrongly sent request time to reach the log before its absence is
  // checked.
  harness_.Step(3);
  EXPECT_EQ(Count("http", kSaveLine), 0u);
  // The visor's confirm button closes the edit the same way.
  selection.Setup("hero_0004", true);
  // hero_0004 is the third member, so the confirm button in use is the one on Visor2.
  EXPECT_TRUE(driver_.Tap("Visor2/Buttons/Confirm"));
  EXPECT_FALSE(selection.m_EditMode);
}

// Each case makes the same edit, closes it and answers the save differently. A general error
// leaves the edit to the blocker's buttons, a selection error makes SaveSelection drop it, and a
// success commits it.
TEST_F(TeamSelection, AnEditIsSavedBehindTheBlockerAndItsRefusalsKeepOrDropIt) {
  struct Case {
    const char* name;
    std::optional<ScriptedReply> reply;  // none: the backend's own success
    const char* button;                  // pressed on the blocker's error, if any
    bool editing;
    bool pending;
    std::vector<std::string> team;
  };
  const std::vector<std::string> saved = {"hero_0001", "hero_0005", "hero_0004"};
  const std::vector<std::string> changed = {"hero_0005", "hero_0001", "hero_0004"};
  // Success has to stay last. It makes the swapped order the saved team, so a case after it would
  // start from other heroes than the table expects.
  const Case cases[] = {
      {"another code, OK: still editing with the change", ScriptedReply::Code(BackendResponseCode::BAD_REQUEST),
       "MISC/TID_OK", true, true, changed},
      {"another code, close anyway: the change is dropped", ScriptedReply::Code(BackendResponseCode::BAD_REQUEST),
       "MISC/TID_CLOSE_ANYWAY", false, false, saved},
      {"a refused selection drops the change and ends the edit", ScriptedReply::SelectionError(R"({})"), "MISC/TID_OK",
       false, false, saved},
      {"success", std::nullopt, nullptr, false, false, changed},
  };
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  PopupCharacterSelectionHandler& selection = Open(PlayMode::ARENA);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    selection.Setup("hero_0001", true);
    // Swapping the first two members is the smallest change that makes a selection pending:
    // hero_0001, hero_0005 becomes hero_0005, hero_0001.
    selection.SwapHeroTeamPositions(0, 1);
    ASSERT_EQ(Team(), changed);
    // The scripted answer applies to a single request. Cases without one get the backend's normal
    // reply.
    if (c.reply) backend_.Once("PUT", "players/self/selection", *c.reply);
    driver_.Mark();
    EXPECT_TRUE(selection.CloseCharacterSelection());
    ASSERT_TRUE(WaitForBlockerAnswer());
    EXPECT_EQ(Count("http", kSaveLine), 1u);
    // An error keeps the blocker open until a button is pressed. OK leaves the changed team in
    // edit mode, while closing anyway runs DiscardSelection. After a selection error the edit has
    // already ended when OK is pressed.
    if (c.button != nullptr) {
      ASSERT_NE(Blocker(), nullptr);
      EXPECT_TRUE(driver_.Tap(GameUtils::GetTranslation(c.button)));
    }
    harness_.Step(3);
    EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::BLOCKER));
    EXPECT_EQ(selection.m_EditMode, c.editing);
    EXPECT_EQ(Player().HasPendingSelectionChanges(), c.pending);
    EXPECT_EQ(Team(), c.team);
    // The next case starts from the saved team.
    Player().ResetSelectionRequest();
    selection.Setup(std::string(), true);
  }
}

TEST_F(TeamSelection, ThePlayButtonChecksTheDecksAndTheBattlePassBeforeItLaunches) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  // Decks are stored per hero variant, so the id of the variant selected for hero_0005 is needed
  // to write its skills.
  const Model::HeroId maelis = Player().GetSelectedHeroId("hero_0005").value_or(Model::HeroId());
  const struct {
    const char* name;
    std::function<void(Model::PlayerData&)> change;
    const char* text;
    bool invalidMark;
  } cases[] = {
      {"a hero with five skills",
       [&](Model::PlayerData& player) {
         // Copies the first five skills of the present deck. Five is one below kDeckSize, so the
         // deck check must refuse while every listed skill remains a valid one.
         std::vector<Raid::AssetId> five;
         for (const SkillInstance& skill : player.GetHeroSkills(GameUtils::GameData().GetHeroById("hero_0005")))
           if (five.size() < 5) five.push_back(skill.m_AssetId());
         player.SetHeroSkills(maelis, five);
       },
       "WEB3/TID_INVALID_DECK_TEXT", true},
      {"an active battle pass without the player's state",
       [](Model::PlayerData& player) {
         // Drops the five-skill deck of the first case. Otherwise the deck check, which runs
         // first, would refuse again and the battle pass check would not be reached.
         player.ResetSelectionRequest();
         player.m_BattlepassStates.reset();
       },
       "BATTLEPASS/TID_INITIALIZATION_ERROR", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(Player());
    Open(PlayMode::ARENA);
    driver_.Mark();
    EXPECT_TRUE(driver_.Tap(Selection::kPlay)) << "it stays clickable";
    harness_.Step(2);
    const std::vector<std::string> shown = driver_.PopupsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("show CONFIRMATION"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("text=" + GameUtils::GetTranslation(c.text)), std::string::npos) << shown[0];
    // A raw text id left in the popup would contain "TID_", so this catches a missing translation
    // in the title or the button as well as in the text.
    EXPECT_EQ(shown[0].find("TID_"), std::string::npos) << "every text translated: " << shown[0];
    // This line is written by JournalTeam just before a launch, so its absence shows that the
    // press was stopped earlier.
    EXPECT_EQ(Count("fight", "team mode="), 0u);
    EXPECT_TRUE(driver_.Interactable(Selection::kPlay));
    Popups().CloseAllPopups();
    Shell().OnGoBack();
  }
}

TEST_F(TeamSelection, AnArenaLaunchQueuesAndKeepsPlayDisabledUntilTheMatchManagerEnablesIt) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  Open(PlayMode::ARENA);
  driver_.Mark();
  EXPECT_TRUE(driver_.Tap(Selection::kPlay));
  // The request goes out after the press has returned, so the test waits for it. The team line is
  // then expected once, with the heroes in team order.
  EXPECT_TRUE(Until([&] { return Count("http", "POST /api/matches/queue/PVP") > 0; }));
  EXPECT_EQ(Count("fight", "team mode=PVP heroes=hero_0001,hero_0005,hero_0004"), 1u);
  EXPECT_FALSE(driver_.Interactable(Selection::kPlay));
  // What the match manager calls after a cancelled or refused queue.
  The(fight::HeroPickerSlot(harness_.GetEngine()).Get(), "the picker").EnablePlayButton(true);
  EXPECT_TRUE(driver_.Interactable(Selection::kPlay));
}

// Separates the two tutorial paths: the play button gives its sound and stops, while a direct
// LaunchMatch advances the tutorial and starts the training fight.
TEST_F(TeamSelection, DuringTheMenusTutorialPlayLaunchesNothingAndArenaTrainsInstead) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  RecordSounds();
  PopupCharacterSelectionHandler& selection = Open(PlayMode::ARENA);
  TutorialMenusManager& tutorial = The(Shell().m_TutorialManager.Get());
  // Setting a stage by hand makes the tutorial count as running without playing through the
  // earlier ones.
  tutorial.m_TutorialStage = 3;
  driver_.Mark();
  EXPECT_TRUE(driver_.Tap(Selection::kPlay));
  harness_.Step(3);
  EXPECT_EQ(Count("audio", "PlaySound BUTTON_1"), 1u);
  EXPECT_EQ(Count("fight", "team mode="), 0u);
  EXPECT_EQ(Count("http", "matches/queue"), 0u);
  // Called directly because the button's handler returns before it during the tutorial. The stage
  // goes from 3 to 4 and play is disabled, yet nothing is queued.
  selection.LaunchMatch();
  EXPECT_EQ(tutorial.m_TutorialStage, 4);
  EXPECT_FALSE(driver_.Interactable(Selection::kPlay));
  EXPECT_EQ(Count("http", "matches/queue"), 0u) << "the training arena is played on this device";
  tutorial.m_TutorialStage = 0;
}

TEST_F(TeamSelection, AHeroWithAnEmptySkillSlotCannotStartAMatch) {
  nlohmann::json player = Guest();
  // Empties the fourth skill slot of the third hero in the account before the client starts, so
  // the gap is part of the loaded data.
  player["m_Heroes"][2]["m_Equipment"][3] = nullptr;
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  PopupCharacterSelectionHandler& selection = Open(PlayMode::ARENA);
  driver_.Mark();
  // Skips the play button's own checks, so the warning comes from the team setup check inside
  // LaunchMatch. That refusal leaves play enabled.
  selection.LaunchMatch();
  harness_.Step(2);
  const std::vector<std::string> shown = driver_.PopupsShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("text=" + GameUtils::GetTranslation("POPUPS/TID_CANT_START_MATCH")), std::string::npos)
      << shown[0];
  EXPECT_TRUE(driver_.Interactable(Selection::kPlay));
  EXPECT_EQ(Count("fight", "team mode="), 0u);
}

// Needs no menus, because ValidateFriendCode is static. "12.4" and "12 4" have the right length
// and so test the characters alone, while the five-character codes test the length.
TEST_F(TeamSelection, AFriendCodeIsUpToFourLettersOrDigits) {
  ASSERT_NO_FATAL_FAILURE(StartClient());  // the translations
  const struct {
    const char* code;
    const char* refusal;  // "" accepted
  } cases[] = {
      {"", "INFO/TID_INVALID_CODE"},
      {"12345", "INFO/TID_CODE_TOO_LONG"},
      {"ABCDE", "INFO/TID_CODE_TOO_LONG"},
      {"12.4", "INFO/TID_CODE_NOT_MATCHING"},
      {"12 4", "INFO/TID_CODE_NOT_MATCHING"},
      {"1234", ""},
      {"AB12", ""},
  };
  for (const auto& c : cases) {
    const std::string expected = *c.refusal == '\0' ? std::string() : GameUtils::GetTranslation(c.refusal);
    // A missing translation would be an empty string, which also stands for an accepted code. This
    // stops such a case from passing by accident.
    if (*c.refusal != '\0') {
      ASSERT_FALSE(expected.empty()) << c.refusal;
    }
    EXPECT_EQ(PopupCharacterSelectionHandler::ValidateFriendCode(c.code), expected) << c.code;
  }
}

// The event's team is the tournament entry's; its current tournament is
// set on the server data as the session would have it.
class EventTeamSelection : public TeamSelection {
 protected:
  // One hour in milliseconds: 60 × 60 × 1000.
  static constexpr std::int64_t kHourMs = 3'600'000;

  // Replaces the session's current tournament with a new one. The returned reference stays valid
  // until the next call, because the server data manager holds the object.
  Model::Tournament& Tournament(std::int64_t startMs, std::int64_t endMs, bool validateOwnership) {
    auto tournament = std::make_shared<Model::Tournament>();
    tournament->m_Id = "tournament_01";
    tournament->m_StartDate = startMs;
    tournament->m_EndDate = endMs;
    tournament->m_ValidateOwnership = validateOwnership;
    The(net::CurrentServerDataManager()).m_CurrentTournament = tournament;
    return *tournament;
  }
  // Creates the entry on first use and returns the same one afterwards, so edits and saves made
  // during a test can be read back. Its heroes differ from the guest's team, which shows whose
  // team is on screen.
  Model::TournamentPlayer& Entry() {
    net::BackendManager& backend = The(net::CurrentBackendManager());
    if (backend.m_TournamentPlayer == nullptr) {
      backend.m_TournamentPlayer = std::make_shared<Model::TournamentPlayer>();
      backend.m_TournamentPlayer->m_HeroTeam = std::vector<std::string>{"hero_0002", "hero_0003", "hero_0006"};
    }
    return *backend.m_TournamentPlayer;
  }
};

TEST_F(EventTeamSelection, WithoutOwnershipValidationEveryHeroIsOfferedAndTheTeamIsTheEntrys) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  Entry();
  for (const bool validated : {false, true}) {
    SCOPED_TRACE(validated ? "ownership validated" : "no ownership validation");
    Tournament(kNowMs - kHourMs, kNowMs + kHourMs, validated);
    // Opening the arena first forces the hero list to be rebuilt on the way back to EVENT. Going
    // from EVENT to EVENT would keep the slots made under the other ownership rule.
    Open(PlayMode::ARENA);
    PopupCharacterSelectionHandler& selection = Open(PlayMode::EVENT);
    // The guest does not own hero_0008, so it is unlocked exactly when ownership is not validated.
    // The owned hero_0001 is unlocked either way.
    EXPECT_EQ(The(SlotOf("hero_0008")).m_HeroUnlocked, !validated);
    EXPECT_TRUE(The(SlotOf("hero_0001")).m_HeroUnlocked);
    ASSERT_EQ(selection.m_TeamHeroes.size(), 3u);
    EXPECT_EQ(The(selection.m_TeamHeroes[0]).m_Id, "hero_0002");
  }
}

// Covers both places that refuse a closed tournament, the launch and the close of an edit. Neither
// may send anything, and the second must drop the changed team once its popup is confirmed.
TEST_F(EventTeamSelection, AClosedTournamentRefusesTheLaunchAndDropsAnEditedTeam) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  Entry();
  const struct {
    const char* name;
    std::int64_t start;
    std::int64_t end;
    const char* text;
  } cases[] = {
      {"ended", kNowMs - 2 * kHourMs, kNowMs - kHourMs, "The tournament has ended."},
      {"not started", kNowMs + kHourMs, kNowMs + 2 * kHourMs, "The tournament has not started yet."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tournament(c.start, c.end, false);
    PopupCharacterSelectionHandler& selection = Open(PlayMode::EVENT);
    driver_.Mark();
    selection.LaunchMatch();
    harness_.Step(2);
    std::vector<std::string> shown = driver_.PopupsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(c.text), std::string::npos) << shown[0];
    EXPECT_EQ(shown[0].find("TID_"), std::string::npos) << "every text translated: " << shown[0];
    EXPECT_TRUE(driver_.Interactable(Selection::kPlay)) << "the play button stays as it was";
    EXPECT_EQ(Count("http", "matches/queue"), 0u);
    // Clears the launch refusal, so the popup checked further down must come from closing the
    // edit.
    Popups().CloseAllPopups();
    harness_.Step();

    selection.Setup("hero_0002", true);
    selection.SwapHeroTeamPositions(0, 1);
    // The fallback holds one empty string, so front() is valid even without a team and the
    // comparison then fails with a readable value.
    EXPECT_EQ(Entry().GetHeroTeam().value_or(std::vector<std::string>{""}).front(), "hero_0003");
    driver_.Mark();
    EXPECT_TRUE(selection.CloseCharacterSelection());
    harness_.Step();
    shown = driver_.PopupsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(c.text), std::string::npos) << shown[0];
    EXPECT_EQ(shown[0].find("TID_"), std::string::npos) << "every text translated: " << shown[0];
    EXPECT_TRUE(selection.m_EditMode) << "until the refusal is confirmed";
    Popups().CloseAllPopups();  // its default answer confirms
    // Confirming resets the pending team before the screen is closed again, so that second close
    // finds nothing to save and does not repeat the refusal.
    harness_.Step(2);
    EXPECT_FALSE(selection.m_EditMode);
    EXPECT_EQ(Entry().GetHeroTeam().value_or(std::vector<std::string>{""}).front(), "hero_0002")
        << "the edit is dropped";
    EXPECT_EQ(Count("http", "tournaments/current/players/self"), 0u);
    Shell().OnGoBack();
  }
}

// The counterpart of the closed tournament: the same swap is sent to the tournament's address,
// committed to the entry and then used for the queue.
TEST_F(EventTeamSelection, ARunningTournamentSavesTheEntrysTeamAndQueuesForTheTournament) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  Entry();
  Tournament(kNowMs - kHourMs, kNowMs + kHourMs, false);
  PopupCharacterSelectionHandler& selection = Open(PlayMode::EVENT);
  selection.Setup("hero_0002", true);
  selection.SwapHeroTeamPositions(0, 1);
  driver_.Mark();
  EXPECT_TRUE(selection.CloseCharacterSelection());
  ASSERT_TRUE(WaitForBlockerAnswer());
  harness_.Step(2);
  EXPECT_EQ(Count("http", "PUT /api/tournaments/current/players/self"), 1u);
  EXPECT_FALSE(selection.m_EditMode);
  // Reads the saved field and not GetHeroTeam, which would show the swapped order even if the save
  // had not been committed.
  EXPECT_EQ(Entry().m_HeroTeam.value_or(std::vector<std::string>{""}).front(), "hero_0003") << "the saved team";
  EXPECT_EQ(Count("http", kSaveLine), 0u) << "not the player's own selection";
  driver_.Mark();
  EXPECT_TRUE(driver_.Tap(Selection::kPlay));
  EXPECT_TRUE(Until([&] { return Count("http", "POST /api/matches/queue/TOURNAMENT") > 0; }));
  // The journalled team has to be the entry's in its new order, with hero_0003 first. The guest's
  // own heroes here would mean that the wrong team was launched.
  EXPECT_EQ(Count("fight", "team mode=TOURNAMENT heroes=hero_0003,hero_0002,hero_0006"), 1u);
}

// Follows the code from the popup to the launch. The field's type and its limit of 4 come from the
// request made by OnJoinFriendlyMatch.
TEST_F(TeamSelection, JoiningAFriendAsksForAFourDigitCodeThenJoinsWithIt) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  Open(PlayMode::FRIENDLY_PVP);
  driver_.Mark();
  EXPECT_TRUE(driver_.Tap(Selection::kJoin));
  harness_.Step();
  engine::Object& popup = The(Popups().GetPopupByType(ui::PopupKind::INPUT_ASKER), "the code entry");
  ASSERT_TRUE(popup.ActiveSelf());
  account::PopupAskInputTextHandler& entry = The(popup.Get<account::PopupAskInputTextHandler>());
  ASSERT_EQ(entry.m_InputFields.size(), 1u);
  engine::TextInput& field = The(entry.m_InputFields[0].Get());
  EXPECT_EQ(field.GetContentType(), engine::ContentType::IntegerNumber);
  EXPECT_EQ(field.CharacterLimit(), 4);
  // The field is addressed by its full path, taken from the object itself, so the test does not
  // depend on the popup's inner names.
  EXPECT_TRUE(driver_.Type(kit::PathOf(field.GetObject()), "1234"));
  The(entry.m_ConfirmButton.Get()).Press();
  harness_.Step(2);
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::INPUT_ASKER));
  EXPECT_FALSE(driver_.Interactable(Selection::kJoin)) << "until the join fails or the section opens again";
  EXPECT_FALSE(driver_.Interactable(Selection::kCreate));
  // Opening the section again must restore both buttons, because a join that has been sent leaves
  // them disabled.
  Open(PlayMode::FRIENDLY_PVP);
  EXPECT_TRUE(driver_.Interactable(Selection::kJoin));
}

}  // namespace
}  // namespace menus
