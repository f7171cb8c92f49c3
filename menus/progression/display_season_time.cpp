/*
 * Keeps a countdown label current with one held date and one repeating task. Enabling the object
 * calls Setup, which picks the date by timer type and starts Refresh; Refresh writes through
 * UpdateText, which comes back to Setup with `force` once the date has passed. Disabling or hiding
 * the object ends the task, and a date already held survives until it is passed or forced.
 */
#include "menus/progression/display_season_time.h"

#include <string>

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/tournament/tournament.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"

namespace menus {

void DisplaySeasonTime::OnStart() {
  if (m_Label.Get() == nullptr) m_Label = GetObject().Get<engine::Label>();
}

void DisplaySeasonTime::OnEnabled() { Setup(false); }

void DisplaySeasonTime::OnDisabled() { StopRefresh(); }

void DisplaySeasonTime::Setup(bool force) {
  if (!GetObject().ActiveSelf()) return;
  if (!m_TargetDate || force) {
    // The end (or start) to take and test; none keeps the date as it is.
    std::optional<std::int64_t> dateMs;
    switch (m_TimerType) {
      case TimerType::SEASON: {
        m_CountsToEnd = true;
        const net::ServerDataManager* server = m_ServerData;
        // Missing server data gives -1, a moment before the epoch, so the test after the switch
        // hides the label.
        dateMs = server != nullptr ? server->GetEndOfSeason() : -1;
        break;
      }
      case TimerType::BATTLEPASS: {
        const Model::QXBattlePassData* battlePass = GameUtils::GetBattlePassData();
        if (battlePass == nullptr) {
          Hide();
          return;
        }
        m_CountsToEnd = true;
        // The pass's end counts in whole seconds.
        dateMs = battlePass->m_EndDate.UtcUnixMs() / 1000 * 1000;
        break;
      }
      case TimerType::EVENT: {
        const Model::Tournament* tournament = GameUtils::GetCurrentTournament();
        if (tournament == nullptr) {
          // Without a tournament only a date still ahead is counted to.
          if (!m_TargetDate || m_TargetDate->GetSecondsRemaining() < 0) {
            Hide();
            return;
          }
        } else if (tournament->HasStarted()) {
          m_CountsToEnd = true;
          dateMs = tournament->m_EndDate;
        } else {
          m_CountsToEnd = false;
          // Stored directly, with `dateMs` left empty, so the test below is skipped. Once this
          // start has passed, UpdateText forces a new choice, which takes the end if the
          // tournament has started.
          m_TargetDate = TolkDate(tournament->m_StartDate, false);
        }
        break;
      }
      default:
        GetObject().SetActive(false);
        return;
    }
    if (dateMs) {
      m_TargetDate = TolkDate(*dateMs, false);
      // Zero already counts as over for a newly chosen date, while UpdateText still writes a held
      // date at zero, so the last second can read "0s".
      if (m_TargetDate->GetSecondsRemaining() <= 0) {
        Hide();
        return;
      }
    }
  }
  if (m_Label.Get() == nullptr) m_Label = GetObject().Get<engine::Label>();
  // Ends the earlier task first, or two would write the same label.
  StopRefresh();
  m_RefreshTask = engine::StartTask(*this, Refresh());
}

void DisplaySeasonTime::UpdateText() {
  if (!m_TargetDate || m_TargetDate->GetSecondsRemaining() < 0) {
    Setup(true);
    // The forced set-up may have hidden the object, so this is tested again before writing.
    if (!m_TargetDate || !GetObject().ActiveSelf()) return;
  }
  const std::string header = GameUtils::GetTranslation(m_CountsToEnd ? "MISC/TID_ENDS_IN" : "MISC/TID_STARTS_IN");
  if (engine::Label* label = m_Label.Get()) {
    label->SetText((m_AddHeader ? header + ": " : std::string()) + m_TargetDate->GetRemainingTimeText());
  }
}

engine::Task DisplaySeasonTime::Refresh() {
  float timer = 1.0f;
  UpdateText();
  while (true) {
    co_await engine::NextFrame();
    timer -= GetEngine().GetTime().Delta();
    if (timer <= 0.0f) {
      // The overshoot is dropped: with frames of 0.4 s the text is rewritten every 1.2 s.
      timer = 1.0f;
      UpdateText();
    }
  }
}

void DisplaySeasonTime::StopRefresh() {
  if (m_RefreshTask.IsRunning()) engine::StopTask(*this, m_RefreshTask);
  m_RefreshTask = {};
}

void DisplaySeasonTime::Hide() {
  StopRefresh();
  GetObject().SetActive(false);
}

}  // namespace menus
