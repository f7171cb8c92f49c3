// The perk rows of the screens around a fight, made from the perk entry the
// menus register: the perks a match unlocked, as the results panel at the
// end of a fight lists them (in the order of the record kept before the
// match), and the perks of the current raid run on the raid lore popup.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/perk_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/modes/mode_popups.h"
#include "fight/modes/popup_raid_lore_handler.h"
#include "fight/modes/weekly_raid.h"
#include "fight/results/combat_results_manager.h"
#include "fight/testing/raid_screen.h"
#include "fight/testing/unlocked_perks.h"
#include "menus/perks/perk_entry_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "sim/records/sim_config.h"
#include "ui/popups/popups_manager.h"

namespace menus {
namespace {

using engine::testing::The;

class PerkRowsAfterAFight : public menus_testing::MenusShellFixture {
 protected:
  void TearDown() override {
    if (built_.screen != nullptr) {
      harness_->GetScenes().Unload(*built_.screen->GetObject().GetScene());
      harness_.Step(2);
    }
  }

  // The results panel of a won match of `type`, shown and set up as the
  // fight controller does.
  fight::CombatResultsManager& Results(Raid::SimulationType type) {
    Raid::SimConfig config;
    config.m_SimulationType = type;
    config.m_RaidDefId = "raid_0001";
    built_ = fight_testing::BuildRaidScreen(harness_.GetEngine(), config);
    harness_.Step();
    fight::CombatResultsManager& results = The(built_.screen->m_CombatResults.Get(), "the results panel");
    results.Show(true);
    if (config.IsPvE()) {
      results.SetupPVE(Raid::MatchResult::VICTORY);
    } else {
      results.Setup(Raid::MatchResult::VICTORY);
    }
    harness_.Step(2);
    return results;
  }

  fight_testing::RaidScreen built_;
};

TEST_F(PerkRowsAfterAFight, EachUnlockedPerkIsARowOfTheMenusPerkEntry) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  Model::PlayerData& player = The(GameUtils::GetPlayerData());
  ASSERT_EQ(fight_testing::UnlockTeamPerksDuringTheMatch(player, 2), 2) << "the team has two unlocked perks";
  // The perks the match unlocked, in the order of the record kept before.
  // The record from before is the current one with some perks locked.
  const auto now = player.GetTeamPerkUnlocks();
  ASSERT_EQ(now.size(), player.m_PreviousPerks.size());
  std::vector<const PerkDef*> unlocked;
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (now[i].second.m_IsUnlocked && !player.m_PreviousPerks[i].second.m_IsUnlocked)
      unlocked.push_back(now[i].second.m_PerkDef);
  }
  ASSERT_EQ(unlocked.size(), 2u);

  for (const Raid::SimulationType type : {Raid::SimulationType::PVP, Raid::SimulationType::RAID_PVE}) {
    const fight::CombatResultsManager& results = Results(type);
    EXPECT_TRUE(The(results.m_QuestsContainer).ActiveSelf()) << "the perks panel";
    const engine::Object& rows = The(results.m_QuestsContent);
    ASSERT_EQ(rows.ChildCount(), unlocked.size());
    for (std::size_t i = 0; i < unlocked.size(); ++i) {
      const PerkEntryHandler& row = The(rows.Child(i).GetInChildren<PerkEntryHandler>(true), "the row's entry");
      const PerkDef& perk = *unlocked[i];
      EXPECT_EQ(The(row.m_PerkSlot.Get()).m_PerkDef, &perk) << i;
      EXPECT_EQ(The(row.m_PerkName).Text(), perk.GetDisplayName()) << i;
      EXPECT_EQ(The(row.m_PerkDescription).Text(), perk.GetTooltipText(false)) << i;
      EXPECT_TRUE(The(row.m_ContainerUnlockedPerk).ActiveSelf()) << i;
    }
    driver_.Snapshot(type == Raid::SimulationType::PVP ? "between-players" : "against-the-game");
    harness_->GetScenes().Unload(*built_.screen->GetObject().GetScene());
    harness_.Step(2);
    built_ = {};
  }
}

TEST_F(PerkRowsAfterAFight, TheRaidLorePopupListsTheRunsPerksOneUnderAnother) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  const std::vector<std::string> run{"perk_0001", "perk_0003", "perk_0009"};
  The(GameUtils::GetPlayerData()).m_RaidProgress.m_PowerIds = run;
  fight::PopupRaidLoreHandler& popup = The(fight::ShowPopupRaidInfo(ui::PopupsManager::Find(harness_.GetEngine()),
                                                                    fight::WeeklyRaid(net::CurrentServerDataManager())),
                                           "the lore popup");
  harness_.Step(2);
  ASSERT_EQ(popup.m_PerkEntrySlots.size(), run.size());
  float bottomAbove = 0.0f;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const PerkEntryHandler& row =
        The(The(popup.m_PerkEntrySlots[i].Get()).GetInChildren<PerkEntryHandler>(true), "the row's entry");
    const PerkDef& perk = GameUtils::GameData().GetPerkById(run[i]);
    EXPECT_EQ(The(row.m_PerkSlot.Get()).m_PerkDef, &perk) << i;
    EXPECT_EQ(The(row.m_PerkName).Text(), perk.GetDisplayName()) << i;
    // Each row lies wholly under the one before it (the canvas's y grows
    // upwards).
    const engine::Rect r = The(row.GetObject().Get<engine::RectNode>()).ScreenRect();
    if (i > 0) {
      EXPECT_LE(r.y + r.height, bottomAbove) << "row " << i << " overlaps the row above";
    }
    bottomAbove = r.y;
  }
  driver_.Snapshot("raid-lore-perks");
  popup.Close();
  harness_.Step();
}

}  // namespace
}  // namespace menus
