/*
 * Plans and plays the trophy bar's fill after a match, then hands over to the chest counter if the
 * plan ends in the top league. InitializeBar runs the planned segments one after another and calls
 * GetQuillmarChestELO, which starts ChestTask, which in turn ends in CountUp. The counter's two
 * figures live in m_DisplayedELO and m_NextChestELO, and WriteChestCounter turns them into text,
 * so both must be set before it is called.
 */
#include "menus/progression/widgets/trophies_progress_bar_handler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/defs/chest_def.h"
#include "content/game_utils/league_utils.h"
#include "content/memory/memory_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "menus/home/home_link.h"
#include "menus/progression/picture.h"
#include "menus/progression/road/road_content.h"
#include "menus/progression/widgets/trophy_segments.h"
#include "model/player/player_data.h"
#include "model/season/season_models.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

// Reduces the arenas to their starting trophies and reward thresholds, the form the segment
// planner takes.
std::vector<RoadArena> Road() {
  std::vector<RoadArena> road;
  for (const Arena& arena : road::Arenas()) {
    RoadArena entry{arena.m_StartingELO, {}};
    for (const ProgressionReward& reward : arena.m_Rewards) entry.rewards.push_back(reward.m_ELO);
    road.push_back(std::move(entry));
  }
  return road;
}

std::int32_t StoredElo(const HomeLink* home) { return home != nullptr ? home->Snapshot().playerELO : 0; }

}  // namespace

engine::Task TrophiesProgressBarHandler::InitializeBar(int arenaIndex) {
  const std::vector<RoadArena> road = Road();
  // The size is cast to int before the subtraction, so an empty road gives -1 and an index of 0
  // ends here instead of comparing against a wrapped unsigned value.
  if (arenaIndex > static_cast<int>(road.size()) - 1) co_return;
  ui::kit::SetShown(m_ProgressBarContainer, true);
  ui::kit::SetShown(m_QuillmarChestContainer, false);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::int32_t trophies = player != nullptr ? player->m_StatsSeason.m_PVPTrophies : 0;
  const TrophyFill fill =
      PlanTrophyFill(road, arenaIndex, StoredElo(m_Home), trophies, GameUtils::GetQuillmarLeagueElo());
  // Each segment has its own lower and upper bound, so the bar is first set to the segment's start
  // without animation and then animated to its end. Going from 120 to 300 trophies on the sample
  // road gives the ranges 50 to 150, 150 to 250 and 250 to 350, shown first as "120/150" and last
  // as "300/350". Awaiting each one keeps them in sequence.
  for (const TrophySegment& segment : fill.segments) {
    GetEngine().GetJournal().Info(kChannel, "segment",
                                  {{"from", std::to_string(segment.low)},
                                   {"to", std::to_string(segment.limit)},
                                   {"arena", std::to_string(segment.arena)}});
    const auto from = static_cast<float>(segment.from);
    const auto to = static_cast<float>(segment.to);
    const auto low = static_cast<float>(segment.low);
    const auto limit = static_cast<float>(segment.limit);
    SetValue(from, from, limit, ProgressTextType::PROGRESS_AND_MAX, "", "%", low);
    co_await SetAnimatedValueCoroutine(to, to, limit, low, kSegmentSeconds, false);
  }
  if (fill.missingReward)
    GetEngine().GetJournal().Error(kChannel, "an arena before the last has no reward: the fill ends");
  if (fill.chestView) GetQuillmarChestELO(true);
}

void TrophiesProgressBarHandler::GetQuillmarChestELO(bool startAtThreshold) {
  ui::kit::SetShown(m_ProgressBarContainer, false);
  ui::kit::SetShown(m_QuillmarChestContainer, true);
  const Model::QuillmarChestResponse* record = road::QuillmarChest(m_ServerData);
  // Without a season record the chest view is shown but its picture hidden, and the counter keeps
  // its former text.
  if (record == nullptr) {
    ui::kit::SetShown(m_QuillmarChestImage, false);
    return;
  }
  const std::int32_t quillmar = GameUtils::GetQuillmarLeagueElo();
  m_NextChestELO = quillmar;
  m_QuillmarChestDef = record->id ? road::FindChest(*record->id) : nullptr;
  m_DisplayedELO = static_cast<float>(startAtThreshold ? quillmar : StoredElo(m_Home));
  // A start at the threshold always passes the first test; a start from the stored trophies passes
  // only if they already reach it. With 1100 stored and a threshold of 1200, the counter stays at
  // 1100. The object must also be active in the tree for the task to be started.
  if (m_DisplayedELO >= static_cast<float>(quillmar) && GetObject().ActiveInTree()) {
    engine::StartTask(*this, ChestTask());
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::int32_t seasonBest = player != nullptr ? player->m_StatsSeason.m_PVPMaxTrophies : 0;
  // An interval of zero or less would keep the loop below from ever ending. With a threshold of
  // 1200, an interval of 200 and a season best of 1250, the next chest is at 1400; a best of
  // exactly 1400 moves it on to 1600.
  if (record->intervalELO <= 0) {
    GetEngine().GetJournal().Error(kChannel, "the Quillmar chest's interval is " + std::to_string(record->intervalELO) +
                                                 ": the next chest stays at " + std::to_string(quillmar));
  } else {
    while (seasonBest >= m_NextChestELO) m_NextChestELO += record->intervalELO;
  }
  // Written here as well, so the figures are right even when no count was started.
  WriteChestCounter();
}

void TrophiesProgressBarHandler::WriteChestCounter() {
  // The cast drops the fraction, so a displayed 1202.5 reads as 1202.
  ui::kit::SetText(m_TextCurrentChestELO, "<color=#F8C404><size=85%>" +
                                              std::to_string(static_cast<std::int32_t>(m_DisplayedELO)) +
                                              "</size></color>/" + std::to_string(m_NextChestELO) + road::kTrophyIcon);
}

engine::Task TrophiesProgressBarHandler::ChestTask() {
  ui::kit::SetShown(m_QuillmarChestImage, false);
  // A record naming no chest shows no picture; the count goes on.
  if (m_QuillmarChestDef != nullptr) {
    // The picture stays hidden until the load has finished, and the count waits for it too.
    if (m_Memory != nullptr) co_await m_Memory->LoadChest(m_QuillmarChestDef);
    ShowPicture(m_QuillmarChestImage.Get(), m_QuillmarChestDef->m_ImageRef);
    ui::kit::SetShown(m_QuillmarChestImage, true);
  }
  co_await CountUp();
}

// Moves the displayed number to the player's current trophies at a constant rate, in either
// direction. From 1200 to 1250 in 2 seconds the rate is 25 per second, so a frame of 0.1 seconds
// adds 2.5.
engine::Task TrophiesProgressBarHandler::CountUp() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const auto elo = static_cast<float>(player != nullptr ? player->m_ELO : 0);
  const float difference = elo - m_DisplayedELO;
  const float rate = m_Duration > 0.0f ? difference / m_Duration : 0.0f;
  float timer = 0.0f;
  // With no duration the number jumps straight to its target, and the rate above avoids a division
  // by zero.
  if (m_Duration <= 0.0f) m_DisplayedELO = elo;
  while (timer < m_Duration) {
    const float dt = GetEngine().GetTime().Delta();
    timer += dt;
    m_DisplayedELO += dt * rate;
    // A long frame could step past the target, so the value is held at it: from below when
    // counting down, from above when counting up.
    m_DisplayedELO = difference < 0.0f ? std::max(m_DisplayedELO, elo) : std::min(m_DisplayedELO, elo);
    WriteChestCounter();
    co_await engine::NextFrame();
  }
  // The count ends on the trophies, whatever the frames' rounding.
  m_DisplayedELO = elo;
  WriteChestCounter();
}

// Releases the chest picture that ChestTask loads; a bar that never found a chest has nothing to
// release.
void TrophiesProgressBarHandler::OnDisabled() {
  if (m_QuillmarChestDef == nullptr) return;
  if (m_Memory != nullptr) m_Memory->UnloadChest(*m_QuillmarChestDef);
}

}  // namespace menus
