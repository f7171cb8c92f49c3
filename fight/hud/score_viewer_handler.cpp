#include "fight/hud/score_viewer_handler.h"

#include "sim/records/sim_config.h"
#include "ui/kit/controls.h"

void ScoreViewerHandler::SetUp(const Raid::SimConfig& config) {
  GetObject().SetActive(config.m_SimulationType == Raid::SimulationType::RAID_PVE);
  m_Score = 0;
  m_Chests = 0;
  ui::kit::SetText(m_ScoreText, "0");
  ui::kit::SetText(m_ChestText, "0");
  ui::kit::SetText(m_DropText, "");
}

void ScoreViewerHandler::UpdateScore(int score) {
  m_Score = score;
  ui::kit::SetText(m_ScoreText, std::to_string(score));
}

void ScoreViewerHandler::IncreaseChestNumber() {
  ++m_Chests;
  ui::kit::SetText(m_ChestText, std::to_string(m_Chests));
}

engine::Task ScoreViewerHandler::ShowChestDroppedAnim(std::string rarity) {
  ui::kit::SetText(m_DropText, rarity);
  co_await engine::Seconds(kDropShownSeconds);
  ui::kit::SetText(m_DropText, "");
}
