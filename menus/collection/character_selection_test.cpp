// The team selection over the local backend: the play modes' bars, the hero
// list, picking and swapping team members, the save of an edit behind the
// blocker, the play button's checks and the launch through the match
// manager.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/defs/hero_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_screen.h"
#include "fight/client/character_selection_hero_slot.h"
#include "fight/client/character_selection_visor_handler.h"
#include "fight/client/match_launch.h"
#include "menus/collection/character_selection_layout.h"
#include "menus/collection/popup_character_selection_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/popups/popup_blocker_handler.h"

namespace menus {
namespace {

using engine::testing::The;
using local_backend::ScriptedReply;
using C = CharacterSelectionControls;

constexpr const char* kSaveLine = "http: PUT /api/players/self/selection";

// Drives the team selection through the menus shell and reads the outcome from live objects and
// from the driver's recorded lines. The helpers look up the handler, the slots and the blocker
// again on each call, so a test doesn't carry a pointer over from before a step.
class TeamSelection : public menus_testing::MenusShellFixture {
 protected:
  // The returning guest of the main command, past the tutorials: a team of
  // hero_0001, hero_0005 and hero_0004, each with a complete deck.
  static nlohmann::json Guest() {
    // The path starts from a source directory fixed at build time. If the file can't be opened,
    // the parse throws.
    std::ifstream file(std::string(SKARNHOLD_SOURCE_DIR) + "/assets/input/returning_guest.json");
    nlohmann::json player = nlohmann::json::parse(file);
    // Replaces the flags the file carries instead of adding to them, so exactly these two are set
    // whatever the saved player had.
    player["m_AccountFlags"] =
        Model::Mask(Model::AccountFlag::TUTO_01) | Model::Mask(Model::AccountFlag::TUTOS_COMPLETED);
    return player;
  }

  // Steps twice between the request and the lookup, so the handler is read after the shell has had
  // time to act on the new section.
  PopupCharacterSelectionHandler& Open(PlayMode mode) {
    Shell().SetCharacterSelectionSection(mode);
    harness_.Step(2);
    return Selection();
  }
  PopupCharacterSelectionHandler& Selection() {
    return The(Shell().m_CharacterSelectionManager.Get(), "the team selection");
  }
  Model::PlayerData& Player() { return The(GameUtils::GetPlayerData()); }
  // A player without a team reads as an empty list, so a test can compare it directly.
  std::vector<std::string> Team() { return Player().GetHeroTeam().value_or(std::vector<std::string>{}); }
  // Counts lines, not occurrences: a line that holds the part twice still adds one.
  std::size_t Count(const std::string& channel, const std::string& part) const {
    std::size_t n = 0;
    for (const std::string& line : driver_.Lines(channel)) n += line.find(part) != std::string::npos ? 1u : 0u;
    return n;
  }
  // Skips references whose slot is gone and slots with no hero yet. The first match wins, and null
  // means no slot carries this hero.
  CharacterSelectionHeroSlot* SlotOf(const std::string& heroId) {
    for (const engine::Ref<CharacterSelectionHeroSlot>& ref : Selection().m_HeroSlotHandlers) {
      CharacterSelectionHeroSlot* slot = ref.Get();
      if (slot != nullptr && slot->m_HeroDef != nullptr && slot->m_HeroDef->m_Id == heroId) return slot;
    }
    return nullptr;
  }
  // A slot that is missing and one that is switched off both count as not shown.
  bool SlotShown(const std::string& heroId) {
    const CharacterSelectionHeroSlot* slot = SlotOf(heroId);
    return slot != nullptr && slot->GetObject().ActiveSelf();
  }
  // A blocker that exists but is inactive counts as none.
  ui::PopupBlockerHandler* Blocker() {
    engine::Object* popup = Popups().GetPopupByType(ui::PopupKind::BLOCKER);
    return popup != nullptr && popup->ActiveSelf() ? popup->Get<ui::PopupBlockerHandler>() : nullptr;
  }
  // Finishes when the blocker is gone or its action has stopped. It is also satisfied at once if
  // no blocker is up, so call it only after the step that raises one.
  bool WaitForBlockerAnswer() {
    return Until([&] {
      const ui::PopupBlockerHandler* blocker = Blocker();
      return blocker == nullptr || !blocker->m_ActionRunning;
    });
  }
  std::string Text(const char* id) const { return driver_.Text(id); }
};

TEST_F(TeamSelection, TheArenaBarShowsItsTitleTheTeamsVisorsAndThePlayButton) {
  StartOnMenus(Guest());
  // A fatal assertion inside StartOnMenus returns only from that function, so the test has to stop
  // itself here.
  if (HasFatalFailure()) return;
  driver_.Mark();
  Open(PlayMode::ARENA);
  harness_.Step();
  driver_.Snapshot("menus_team_selection");
  // Exactly one line is expected, so entering the section twice fails just as not entering it
  // does.
  EXPECT_EQ(Count("menus", "section CHARACTER_SELECTION from=HOME"), 1u);
  EXPECT_EQ(Text(C::kTitle), GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_ARENA"));
  EXPECT_TRUE(driver_.Shown(C::kPlay));
  EXPECT_TRUE(driver_.Shown(C::kExtraArena));
  EXPECT_FALSE(driver_.Shown(C::kExtraRaid));
  EXPECT_FALSE(driver_.Shown(C::kCreate));
  EXPECT_FALSE(driver_.Shown(C::kHeroSlots)) << "the list shows only while a member is edited";
  const std::string dump = harness_->Facility<engine::UiScreen>().Dump();
  for (const char* name : {"hero_0001", "hero_0005", "hero_0004"}) {
    const std::string shown = GameUtils::GetTranslation(GameUtils::GameData().GetHeroById(name).m_NameTID);
    // The added quotes tie the name to a whole quoted string in the dump, so a longer text that
    // merely contains it doesn't pass.
    EXPECT_NE(dump.find("\"" + shown + "\""), std::string::npos) << shown << "\n" << dump;
  }
  EXPECT_NE(dump.find(GameUtils::GetTranslation("MAIN_MENU/TID_BUTTON_PLAY")), std::string::npos) << dump;
}

}  // namespace
}  // namespace menus
