/*
 * Writes a leaderboard's two interim states, loading and failed, into its warning box. Neither
 * function hides the box again, so the caller does that once a board is shown.
 */
#include "menus/rankings/leaderboard_view.h"

#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "menus/rankings/leaderboard_rows.h"
#include "ui/kit/controls.h"

namespace menus {

void ShowLeaderboardLoading(const LeaderboardRefs& board) {
  ui::kit::SetShown(board.m_ContainerWarning, true);
  ui::kit::SetText(board.m_WarningMessage, GameUtils::GetTranslation("LOGIN/TID_TEXT_LOADING"));
}

void ShowLeaderboardFailure(const LeaderboardRefs& board, BackendResponseCode code) {
  ui::kit::SetShown(board.m_ContainerWarning, true);
  ui::kit::SetText(board.m_WarningMessage, GameUtils::GetErrorText(code));
  ui::kit::SetText(board.m_LastUpdate, GameUtils::GetTranslation("INFO/TID_CANT_RETRIEVE_UPDATE"));
  // Removes the rows of an earlier board, which would otherwise remain beside the error; the
  // loading state leaves them in place.
  ClearRows(board.m_RankingContainer.Get());
}

}  // namespace menus
