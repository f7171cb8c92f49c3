// Test support: a stand-in in the persistent root's match place for the
// start-up tests that run without the fight layer; no match runs. It fills
// the session's match slot, keeps what the session tells it and records the
// calls the fight layer's match manager answers on channel "matchmaking".
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "shell/root/match_control.h"
#include "sim/records/match_data.h"

namespace shell_testing {

class RecordingMatchManager : public engine::Component, public shell::MatchControl {
 public:
  std::string m_MatchId;
  Raid::SimulationType m_SimulationType = Raid::SimulationType::UNDEFINED;
  std::shared_ptr<const Raid::MatchData> m_MatchData;
  bool m_IsCancelling = false;

  void OnCreate() override;
  void OnDestroyed() override;

  Raid::SimulationType GetSimulationType() const override { return m_SimulationType; }
  void SetSimulationType(Raid::SimulationType type) override { m_SimulationType = type; }
  bool IsCancelling() const override { return m_IsCancelling; }
  void SetCancelling(bool cancelling) override { m_IsCancelling = cancelling; }
  std::string GetMatchId() const override { return m_MatchId; }
  const Raid::MatchData* GetMatchData() const override { return m_MatchData.get(); }
  // The search ends: the cancelling flag goes and input is free again.
  void QueueCancelled() override;
  // Recorded; no match is fetched.
  void GetMatch(const std::string& matchDate, const std::string& matchId, int tries) override;
  // Nothing is fetched, so nothing is given up.
  bool GaveUpOn(const std::string& /*matchId*/) const override { return false; }
  // Loads the gameplay scene with the map.
  void LoadGameplay(const MapDef& map) override;
  // Recorded; no tutorial fight starts.
  void StartNextTutorialMatch() override;
  // Recorded; no training fight starts.
  void StartTrainingGroundMatch(const RaidDef* raid) override;
  // Recorded; ends at once without joining.
  engine::Task FriendlyPVP(std::string code) override;
};

}  // namespace shell_testing
