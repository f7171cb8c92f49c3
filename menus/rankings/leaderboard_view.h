// `LeaderboardRefs`: the handles that every leaderboard screen's layout
// fills (the PvP and tournament tabs of the rankings popup, the
// battle-to-master section), and what those screens show alike while a
// board loads and when it could not be had.
#pragma once

#include "core/errors/backend_response_code.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace menus {

struct LeaderboardRefs : ui::kit::Refs<LeaderboardRefs> {
  engine::Ref<engine::Label> m_LastUpdate;
  engine::Ref<engine::Object> m_RankingContainer;
  engine::Ref<engine::Object> m_RankingPrefab;
  engine::Ref<engine::Object> m_ContainerWarning;
  engine::Ref<engine::Label> m_WarningMessage;
};

// The loading text in the warning box.
void ShowLeaderboardLoading(const LeaderboardRefs& board);
// `code`'s error in the warning box, no update time and no rows.
void ShowLeaderboardFailure(const LeaderboardRefs& board, BackendResponseCode code);

}  // namespace menus
