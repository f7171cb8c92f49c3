// The first round of a seeded sample raid, played by the real simulator
// and shown on the fight screen as a script: a round header, an entry per
// played skill or passive and per rest, the round's last card on the
// card-played views, then the log and the summary tab opened. The
// "fight.log" lines and the draw list of the card-played views, the log
// and the open tab are compared with the committed dump; with
// SKARNHOLD_UPDATE_GOLDEN set the dump is written instead, and with
// SKARNHOLD_UI_SNAPSHOTS set the three moments are also pictures.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/convert/client_game_database.h"
#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine_random.h"
#include "engine/core/journal.h"
#include "engine/testing/the.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_screen.h"
#include "fight/hud/combat_log_journal.h"
#include "fight/local_server/local_match_server.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_view_template.h"
#include "fight/screen/raid_screen_layout.h"
#include "fight/testing/raid_screen.h"
#include "fight/testing/screen_fixture.h"
#include "fight/widgets/combat_log_layout.h"
#include "fight/widgets/combat_log_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"
#include "sim/testing/match_driver.h"
#include "ui/testing/golden_file.h"
#include "ui/testing/screen_snapshot.h"

namespace fight {

namespace {

using engine::testing::The;

constexpr const char* kGolden = "fight/testdata/hud/combat_log_round.txt";

class CombatLogRound : public ::testing::Test, public fight_testing::ScreenFixture {
 protected:
  void SetUp() override {
    LoadShippedContent();
    Raid::SimConfig config;
    config.m_SimulationType = Raid::SimulationType::RAID_PVE;
    config.m_RaidDefId = "raid_0003";
    built_ = fight_testing::BuildRaidScreen(e, config);
    characters_ = &built_.game->GetObject().Add<CharacterManager>(
        fight::FindCharacterManagerServices(built_.game->GetObject().GetEngine()));
    built_.game->m_CharacterManager = characters_;
    h.Step();
  }

  // The match the tutorial line-up plays in the sample raid, from the
  // local player's side.
  std::unique_ptr<Raid::Testing::MatchDriver> StartMatch() {
    engine::EngineRandom random(13u);
    const RaidDef& raid = GameUtils::GameData().GetRaidById("raid_0003");
    Raid::MatchData match =
        LocalMatchServer::CreateMatchData(LocalMatchServer::TutorialLineUp("raid_0003", true), raid, Raid::PlayerInfo(),
                                          Raid::PlayerInfo(), false, random, nullptr);
    auto driver = std::make_unique<Raid::Testing::MatchDriver>(GameDatabaseOf(e), match, true, 13);
    // The screen reads the live simulator; the driver owns it.
    built_.game->m_Simulator = std::shared_ptr<Raid::Simulator>(&driver->Sim(), [](Raid::Simulator*) {});
    return driver;
  }

  // A view for each character on the stage, on its side.
  void AddViews(const Raid::CharacterList& stage) {
    for (const Raid::CharacterPtr& character : stage) {
      if (character == nullptr) continue;
      engine::Object& object = e.CreateObject(character->m_Id);
      CharacterHandler& view =
          object.Add<CharacterHandler>(fight::FindCharacterViewServices(object.GetEngine()).m_Handler);
      const std::string defId =
          character->m_IsHero ? character->m_VariantDefId.value_or("") : character->m_DefId.value_or("");
      view.Setup(character->m_Id, defId, character->m_Health, character->m_IsHero, character->m_IsPlayer, {});
      (character->m_IsPlayer ? characters_->m_PlayerViews : characters_->m_EnemyViews)
          .emplace_back(view.m_Id, view.m_IsPlayer, &object, &view);
    }
  }

  // What the screen shows of one snapshot, as the playback would show it.
  void Show(const Raid::SimulatorStateSnapshot& snapshot) {
    built_.playback->m_CurrentSnapshot = std::make_shared<Raid::SimulatorStateSnapshot>(snapshot);
    CombatLogManager& log = The(Screen().m_CombatLogManager);
    switch (snapshot.m_State) {
      case Raid::SimulatorState::START_ROUND:
        Screen().AddRoundToLog(snapshot.m_CurrentRound);
        break;
      case Raid::SimulatorState::PLAY_SKILL:
      case Raid::SimulatorState::PLAY_PASSIVE:
        if (snapshot.m_SkillToPlay != nullptr && !snapshot.m_TurnIsSkipped) {
          const bool card = snapshot.m_State == Raid::SimulatorState::PLAY_SKILL;
          // A new card sends the one before away.
          if (card) Screen().CancelPreviousLastCardPlayed();
          log.AddSkillToLog(snapshot.m_SkillToPlay, snapshot, card);
        }
        break;
      case Raid::SimulatorState::RESTING:
        Screen().CancelPreviousLastCardPlayed();
        log.AddCustomLogEntry(CustomLogKind::REST, snapshot, true);
        break;
      default:
        break;
    }
    h.Step();
  }

  // The draw items whose path holds `part`, after a header line.
  std::string Record(const std::string& moment, const std::string& part) {
    h.StepFor(1.0f);
    std::ostringstream section;
    section << "== " << moment << "\n";
    for (const engine::DrawItem& item : e.Facility<engine::UiScreen>().Record().items) {
      if (item.path.find(part) != std::string::npos) section << engine::DumpDrawItem(item) << "\n";
    }
    ui_testing::WriteScreenSnapshot(e, "CombatLogRound." + moment);
    return section.str();
  }

  fight::RaidUIManager& Screen() { return The(built_.screen); }

  fight_testing::RaidScreen built_;
  CharacterManager* characters_ = nullptr;
  std::ostringstream dump_;
};

TEST_F(CombatLogRound, TheFirstRoundOfASampleRaidLogsAndDrawsAsCommitted) {
  std::unique_ptr<Raid::Testing::MatchDriver> driver = StartMatch();
  ASSERT_TRUE(driver->AdvanceToWaiting());
  Raid::Simulator& sim = driver->Sim();
  AddViews(sim.m_StageCharacters);
  const std::size_t first = driver->Snapshots().size();
  for (const Raid::CharacterAction& action : driver->ChooseActions(true)) {
    sim.AddAttemptedAction(action.m_Skill, action.m_Caster, action.m_Target);
  }
  sim.ApplyServerRoundActions(
      std::make_shared<const Raid::ServerRoundActions>(driver->EncodeSide(true), driver->EncodeSide(false)),
      driver->NextSeeds());
  driver->AdvanceToWaiting();
  const std::vector<Raid::SimulatorStateSnapshot>& snapshots = driver->Snapshots();
  ASSERT_GT(snapshots.size(), first) << "the round handed over no snapshot";

  The(Screen().m_CombatLogManager).Setup();
  const std::size_t linesBefore = h.GetJournal().Find(fight::kCombatLogChannel).size();
  // The panel is recorded on the round's last played card, with its rows.
  std::size_t lastCard = first;
  for (std::size_t i = first; i < snapshots.size(); ++i) {
    if (snapshots[i].m_State == Raid::SimulatorState::PLAY_SKILL && snapshots[i].m_SkillToPlay != nullptr &&
        !snapshots[i].m_TurnIsSkipped) {
      lastCard = i;
    }
  }
  std::string panel;
  for (std::size_t i = first; i < snapshots.size(); ++i) {
    Show(snapshots[i]);
    if (i == lastCard) panel = Record("card_played", "/" + std::string(fight::RaidScreenControls::kCardPlayed));
  }
  ASSERT_FALSE(panel.empty()) << "the round played no card";

  dump_ << "== journal\n";
  const std::vector<engine::JournalEntry> lines = h.GetJournal().Find(fight::kCombatLogChannel);
  ASSERT_GT(lines.size(), linesBefore + 1) << "a round header and at least one skill";
  for (std::size_t i = linesBefore; i < lines.size(); ++i) dump_ << engine::Journal::Format(lines[i]) << "\n";
  dump_ << panel;
  // The last card goes before the log is opened over the board.
  Screen().CancelPreviousLastCardPlayed();
  Screen().ShowCombatLog(true);
  dump_ << Record("log", "/" + std::string(fight::CombatLogControls::kRoot) + "/");
  Screen().ShowCombatLog(false);
  Screen().ShowTabSummary(true);
  dump_ << Record("tab", "/" + std::string(fight::RaidScreenControls::kTabSummary));
  built_.game->m_Simulator.reset();

  ui_testing::ExpectGoldenFile(kGolden, dump_.str());
}

}  // namespace

}  // namespace fight
