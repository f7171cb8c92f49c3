#include "fight/hud/tab_summary_handler.h"

#include "content/defs/status_effect_def.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "fight/hud/status_effect_handler.h"
#include "sim/match/simulator_state_snapshot.h"
#include "ui/kit/controls.h"

void TabSummaryHandler::SetCanvasSortingPriority(bool raised) {
  engine::Canvas* canvas = GetObject().Get<engine::Canvas>();
  if (canvas == nullptr) return;
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(raised ? kRaisedSortingOrder : kRestingSortingOrder);
}

void TabSummaryHandler::Setup() {
  m_IsSetUp = true;
  m_GivenPowers.clear();
  ui::kit::SetText(m_Powers, "");
}

void TabSummaryHandler::SetPower(const std::string& powerId, const std::string& heroDefId, bool localSide) {
  m_GivenPowers.push_back({powerId, heroDefId, localSide});
  std::string text;
  for (const GivenPower& power : m_GivenPowers) {
    if (!text.empty()) text += "\n";
    text += power.powerId + " > " + power.heroDefId;
  }
  ui::kit::SetText(m_Powers, text);
}

void TabSummaryHandler::UpdatePlayerLivesAndKillCounters(const Raid::SimulatorStateSnapshot& snapshot) {
  ui::kit::SetText(m_Counters, "lives " + std::to_string(snapshot.m_LivesPlayer1) + ":" +
                                   std::to_string(snapshot.m_LivesPlayer2) + "  kills " +
                                   std::to_string(snapshot.m_KillCountPlayer1) + ":" +
                                   std::to_string(snapshot.m_KillCountPlayer2));
}

void TabSummaryHandler::UpdateCharacterStatusEffects(const std::string& characterId, bool /*isPlayer*/, bool /*isBoss*/,
                                                     const std::vector<StatusEffectHandler*>& statuses) {
  std::vector<std::string>& row = m_CharacterStatuses[characterId];
  row.clear();
  for (const StatusEffectHandler* status : statuses) {
    if (status != nullptr && status->m_StatusEffectDef != nullptr) row.push_back(status->m_StatusEffectDef->m_Id);
  }
}
