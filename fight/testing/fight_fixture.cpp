/*
 * Gives a test a gameplay scene whose controller holds a simulator already run to a wait for
 * input, and reads the outcome back from the journal and the stage. StartMatch has to come before
 * OpenInput and Side, which use the controller it makes; calling it again replaces the earlier
 * fight within the same engine.
 */
#include "fight/testing/fight_fixture.h"

#include "content/convert/client_game_database.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine_random.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "fight/local_server/local_match_server.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"

namespace fight_testing {

std::shared_ptr<Raid::Simulator> SeededRaidSimulator(engine::Engine& engine, const std::string& raidId,
                                                     Raid::SimulationType type) {
  engine::EngineRandom random(7);
  // The line-up comes from "raid_0001" whichever raid is played; raidId picks only the raid's
  // definition.
  Raid::MatchData match = fight::LocalMatchServer::CreateMatchData(
      fight::LocalMatchServer::TutorialLineUp("raid_0001", true), GameUtils::GameData().GetRaidById(raidId),
      Raid::PlayerInfo(), Raid::PlayerInfo(), false, random, nullptr);
  match.m_SimConfig->m_SimulationType = type;
  auto simulator = std::make_shared<Raid::Simulator>(
      GameDatabaseOf(engine), std::make_shared<const Raid::MatchData>(std::move(match)), true, true);
  simulator->SetSeedsAndRun({1, 2, 3}, true);
  // Ten runs at most: a simulator that does not get to the enemy's inputs is returned in the state
  // it has reached, not looped on for ever.
  for (int i = 0; i < 10 && simulator->m_State != Raid::SimulatorState::WAITING_FOR_ENEMY_INPUTS; ++i) {
    simulator->Run();
  }
  return simulator;
}

void FightFixture::StartMatch(const std::string& raidId, Raid::SimulationType type) {
  if (game_ != nullptr) {
    // The previous case's fight goes with its scene.
    h->GetScenes().Unload(*game_->GetObject().GetScene());
    // The journal is cleared after these frames, so that lines written while the old scene goes
    // are not counted for the new case.
    h.Step(3);
    h.GetJournal().Clear();
    slots_ = core_testing::RecordingSlots();
  }
  slots_.FillAll(h.GetEngine());
  scene_ = BuildGameplayScene(h.GetEngine(), type);
  game_ = scene_.game;
  playback_ = &game_->GetObject().Add<fight::VisualizationManager>(
      fight::FindVisualizationServices(game_->GetObject().GetEngine()));
  game_->m_VisualizationManager = playback_;
  auto simulator = SeededRaidSimulator(h.GetEngine(), raidId, type);
  // Takes the place of the simulator over an empty database that BuildGameplayScene gave the
  // controller.
  game_->m_Simulator = simulator;
  game_->m_RaidDef = &GameUtils::GameData().GetRaidById(raidId);
  // The controller's start-up clears its flags at its first frame; it then
  // waits for a persistent root that these tests do without.
  h.Step();
}

engine::TaskHandle FightFixture::OpenInput() { return engine::StartTask(*game_, game_->RequestPlayerInputs()); }

std::size_t FightFixture::Lines(const std::string& channel, const std::string& text) {
  return h.GetJournal().Count(channel, text);
}

std::string FightFixture::LastField(const std::string& channel, const std::string& text, const std::string& key) {
  const std::vector<engine::JournalEntry> found = h.GetJournal().Find(channel, text);
  // Copied into a string while `found` still holds the entry.
  return found.empty() ? std::string() : std::string(found.back().Field(key));
}

std::vector<Raid::CharacterPtr> FightFixture::Side(bool player) const {
  std::vector<Raid::CharacterPtr> side;
  for (const Raid::CharacterPtr& character : game_->m_Simulator->m_StageCharacters) {
    // Null entries on the stage are passed over.
    if (character != nullptr && character->m_IsPlayer == player) side.push_back(character);
  }
  return side;
}

}  // namespace fight_testing
