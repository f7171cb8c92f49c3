/*
 * Shows the score of a raid against the game as a bar that fills chest by chest, with the gold and
 * the number of dropped chests beside it. `SetUp` has to come first, as it stores the
 * configuration that chests are looked up in. `UpdateScore` raises the real score at once and adds
 * the same amount to a pending one, which `FillScoreBar` moves into the shown score frame by
 * frame. The shown score, not the real one, decides when the next chest appears.
 */
#include "fight/hud/score_viewer_handler.h"

#include <algorithm>
#include <cmath>

#include "content/defs/chest_def.h"
#include "content/defs/rarity_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "fight/hud/raid_gold_text.h"
#include "fight/scene/raid_journal.h"
#include "ui/kit/controls.h"

namespace fight {

void ScoreViewerHandler::SetUp(const Raid::SimConfig& config) {
  m_SimConfig = config;
  m_NoFurtherChest = false;
  // For other kinds of raid the whole object is switched off, and no chest is looked up or
  // journalled.
  if (config.m_SimulationType != Raid::SimulationType::RAID_PVE) {
    GetObject().SetActive(false);
    return;
  }
  SetChestForScore(0);
  if (ui::ProgressBarHandler* bar = m_ProgressBar.Get(); bar != nullptr && m_CurrentChest) {
    bar->UpdateValue(0.0f, static_cast<float>(m_CurrentChest->m_MaxDamage),
                     ui::ProgressBarHandler::ProgressTextType::PROGRESS_AND_MAX, "", "%", 0.0f);
  }
  m_ChestNumber = 0;
  Journal();
}

void ScoreViewerHandler::SetChestForScore(int score) {
  const Raid::RaidChest* chest =
      m_SimConfig.m_RaidPVEConfig ? m_SimConfig.m_RaidPVEConfig->GetProgressChestForDamage(score) : nullptr;
  if (chest == nullptr) {
    // The bar keeps the last chest for the rest of the match.
    m_NoFurtherChest = true;
    return;
  }
  m_CurrentChest = *chest;
  const std::string id = chest->m_ChestId.value_or("");
  // The definition is looked up only for a chest with an id that differs from the current one;
  // otherwise the picture stays as it is.
  if (!id.empty() && (m_CurrentChestDef == nullptr || m_CurrentChestDef->m_Id != id)) {
    try {
      m_CurrentChestDef = &GameUtils::GameData().GetChestById(id);
    } catch (const std::exception& error) {
      // An unknown chest keeps the previous picture; the bar still moves on.
      GetEngine().GetJournal().Error("game", "ScoreViewerHandler: no chest definition",
                                     {{"id", id}, {"error", error.what()}});
    }
  }
  if (engine::Image* image = m_Image.Get(); image != nullptr && m_CurrentChestDef != nullptr)
    image->SetSprite(m_CurrentChestDef->m_Image);
  ui::kit::SetText(m_LevelTextfield, std::to_string(chest->m_Level));
}

void ScoreViewerHandler::UpdateScore(int amount) {
  // Raised before the fill is started, because the fill ends at once when nothing is pending.
  m_PendingScore += static_cast<float>(amount);
  // One running fill takes up later amounts by itself, so no second one is started. While the
  // object is inactive the amount only gathers, and `OnEnabled` starts the fill.
  if (!m_Filling && GetObject().ActiveInTree()) engine::StartTask(*this, FillScoreBar());
  m_Score += amount;
  Journal();
}

void ScoreViewerHandler::OnEnabled() { engine::StartTask(*this, FillScoreBar()); }

engine::Task ScoreViewerHandler::FillScoreBar() {
  m_Filling = true;
  while (m_PendingScore > 0.0f) {
    // Asked again on each frame, so a change of playback speed acts on a fill already under way;
    // without a fight the speed is 1.
    const RaidWidgetLinks* fight = m_Fight.Get();
    const float speed = fight != nullptr ? fight->PlaySpeed() : 1.0f;
    // A larger backlog drains faster: below one `kFillStepScore` pending the factor is 1, at two
    // and a half it is 3. The added 1 keeps the last stretch moving.
    const float step =
        (std::floor(m_PendingScore / kFillStepScore) + 1.0f) * m_FillSpeed * GetEngine().GetTime().Delta() * speed;
    // Never moves more than is pending, so the last step brings the pending score to exactly zero
    // and ends the loop.
    const float moved = std::min(m_PendingScore, step);
    m_PendingScore -= moved;
    m_ShownScore += moved;
    if (ui::ProgressBarHandler* bar = m_ProgressBar.Get(); bar != nullptr && m_CurrentChest) {
      // At most one chest is passed per frame. When no chest follows, `SetChestForScore` sets
      // `m_NoFurtherChest`, which keeps this branch and its sound from repeating on each later
      // frame.
      if (!m_NoFurtherChest && m_ShownScore >= static_cast<float>(m_CurrentChest->m_MaxDamage)) {
        // The lookup takes whole points, so a shown score of 100.2 is looked up as 101.
        SetChestForScore(static_cast<int>(std::ceil(m_ShownScore)));
        GameUtils::PlaySound(SoundId::CHEST_BAR_FILLED);
        Journal();
      }
      // Comes after the switch, so the bar already runs between the new chest's minimum and
      // maximum.
      bar->UpdateValue(m_ShownScore, static_cast<float>(m_CurrentChest->m_MaxDamage),
                       ui::ProgressBarHandler::ProgressTextType::PROGRESS_MIN_AND_MAX, "", "%",
                       static_cast<float>(m_CurrentChest->m_MinDamage));
    }
    co_await engine::NextFrame();
  }
  m_Filling = false;
  Journal();
}

void ScoreViewerHandler::UpdateGold(int gold) {
  ui::kit::SetText(m_TextRaidGold, fight::RaidGoldText(gold));
  gold_ = gold;
  Journal();
}

void ScoreViewerHandler::IncreaseChestNumber() {
  ++m_ChestNumber;
  // Appended, not "+" + string: g++ 12 warns wrongly on the short literal.
  std::string text = "+";
  text += std::to_string(m_ChestNumber);
  ui::kit::SetText(m_ChestNumberTextfield, text);
  Journal();
}

engine::Task ScoreViewerHandler::ShowChestDroppedAnim(Raid::RarityType rarity) {
  float remaining = kDropFlashSeconds;
  if (engine::Image* flash = m_ChestDroppedAnim.Get()) {
    if (const RarityDef* def = GameUtils::GameData().GetRarityById(rarity))
      flash->SetColor(def->m_UICosmeticsData.m_TextsColor);
    flash->GetObject().SetActive(true);
  }
  // Waits a frame before the countdown, so the time of the frame that started the flash is not
  // taken off its length.
  co_await engine::NextFrame();
  // Real frames, not the playback's pace: the flash is the same at any speed.
  for (;;) {
    remaining -= GetEngine().GetTime().Delta();
    if (remaining <= 0.0f) break;
    co_await engine::NextFrame();
  }
  // Fetched again, since the image may have gone during the frames waited.
  if (engine::Image* flash = m_ChestDroppedAnim.Get()) flash->GetObject().SetActive(false);
}

// The shown score is rounded to the nearest whole, so 99.6 is written as 100 even though a chest
// ending at 100 is not yet passed.
void ScoreViewerHandler::Journal() const {
  fight::RaidJournal(GetEngine(), "score",
                     {{"value", std::to_string(m_Score)},
                      {"shown", std::to_string(static_cast<int>(std::lround(m_ShownScore)))},
                      {"gold", std::to_string(gold_)},
                      {"chest", m_CurrentChest ? std::to_string(m_CurrentChest->m_Level) : std::string("none")},
                      {"dropped", std::to_string(m_ChestNumber)},
                      {"nofurther", fight::Flag(m_NoFurtherChest)}});
}

}  // namespace fight
