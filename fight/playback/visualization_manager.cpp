// The playback's face: its seats, the journal, the controller it plays for
// and what the shown snapshot and its configuration say.
#include "fight/playback/visualization_manager.h"

#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

// Empties the seat only while it still holds this object. If another manager has taken the seat in
// the meantime, destroying the old one leaves the newcomer in place.
template <class I>
void Leave(Slot<I>* seat, const I* self) {
  if (seat != nullptr && seat->Get() == self) seat->Clear();
}

}  // namespace

// Parts are bound before the seats are filled, so whoever finds the playback through a seat
// reaches parts that already point at this object. The snapshot seat is not taken here, though
// OnDestroyed gives it up.
void VisualizationManager::OnCreate() {
  BindParts();
  if (m_PlaybackSeat != nullptr) m_PlaybackSeat->Fill(*this);
  if (m_LinksSeat != nullptr) m_LinksSeat->Fill(*this);
}

void VisualizationManager::OnDestroyed() {
  Leave<ActiveFightSnapshot>(m_SnapshotSeat, this);
  Leave<FightPlayback>(m_PlaybackSeat, this);
  Leave<fight::FightPlaybackLinks>(m_LinksSeat, this);
}

void VisualizationManager::BindParts() {
  // A part added to the class belongs in this list too, or a copied manager does not rebind it.
  for (PlaybackPart* part :
       std::initializer_list<PlaybackPart*>{&speed_, &queue_, &dialogue_, &start_, &input_, &round_, &skills_,
                                            &targets_, &endOfRound_, &end_, &views_}) {
    part->BindTo(*this, *this);
  }
}

void VisualizationManager::Journal(const char* text, std::vector<engine::JournalField> fields) const {
  const_cast<VisualizationManager*>(this)->GetEngine().GetJournal().Info(kChannel, text, std::move(fields));
}

fight::GameManager* VisualizationManager::GetGameManager() {
  // Looked up again on each call until a controller is found, then kept.
  if (m_GameManager.Get() == nullptr) m_GameManager = ui::kit::Seated(m_Game);
  return m_GameManager.Get();
}

int VisualizationManager::GetVisualizationStage(int stage, const Raid::SimConfig* config) {
  // With 5 stages per floor, index 7 becomes 7 % 5 = 2 and is shown as 3; outside an endless raid
  // it is shown as 8. The check for zero avoids a division by zero.
  if (config != nullptr && config->IsEndlessPvE() && config->m_EndlessPVEConfig &&
      config->m_EndlessPVEConfig->m_StagesPerFloor != 0) {
    stage %= config->m_EndlessPVEConfig->m_StagesPerFloor;
  }
  return stage + 1;
}

int VisualizationManager::GetVisualizationStage(int stage) const { return GetVisualizationStage(stage, Config()); }

const Raid::SimulatorStateSnapshot& VisualizationManager::Shown() const {
  // Static, so the returned reference stays valid after the call.
  static const Raid::SimulatorStateSnapshot kNone;
  return m_CurrentSnapshot != nullptr ? *m_CurrentSnapshot : kNone;
}

const Raid::SimConfig* VisualizationManager::Config() const {
  // The cast is needed because the lookup may store the controller it finds.
  fight::GameManager* game = const_cast<VisualizationManager*>(this)->GetGameManager();
  if (game == nullptr || game->m_Simulator == nullptr || !game->m_Simulator->HasConfig()) return nullptr;
  return &game->m_Simulator->Config();
}

bool VisualizationManager::IsTraining() const {
  const Raid::SimConfig* config = Config();
  return config != nullptr && config->IsAnyTraining();
}

std::string VisualizationManager::RaidId() const {
  const Raid::SimConfig* config = Config();
  return config != nullptr && config->m_RaidDefId ? *config->m_RaidDefId : std::string();
}

}  // namespace fight
