/*
 * Applies progress to a list of quests, lists the open ones and counts those that reached their
 * target. The static methods work on a map the caller owns, and the member forms pass in m_Quests.
 * Targets are looked up through TargetOf for open quests only, so a closed or absent id logs no
 * error.
 */
#include "model/quests/quest_data.h"

#include <algorithm>

#include "core/log/game_log.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

std::optional<int32_t> TargetOf(const QuestData::QuestTarget& target, const std::string& id) {
  // An empty look-up is treated like an unknown quest, because calling an empty std::function
  // would throw.
  std::optional<int32_t> goal = target ? target(id) : std::nullopt;
  if (!goal) GameUtils::GameLog::LogError("Quest \"" + id + "\" has no record in the game database.");
  return goal;
}

}  // namespace

QuestData::Progress& QuestData::AddProgress(Progress& quests, const Progress& increments, const QuestTarget& target,
                                            bool& matched) {
  matched = false;
  for (const auto& [id, amount] : increments) {
    int32_t* progress = quests.Find(id);
    if (progress == nullptr || *progress < 0) continue;
    const std::optional<int32_t> goal = TargetOf(target, id);
    if (!goal) continue;
    // Added in 64 bits so that a large increment cannot overflow before the cap. With progress 3,
    // amount 4 and target 5 the sum is 7 and 5 is stored.
    const int64_t sum = static_cast<int64_t>(*progress) + amount;
    *progress = static_cast<int32_t>(std::min<int64_t>(sum, *goal));
    matched = true;
  }
  return quests;
}

bool QuestData::AddProgress(const Progress& increments, const QuestTarget& target) {
  bool matched = false;
  AddProgress(m_Quests, increments, target, matched);
  return matched;
}

QuestData::Progress& QuestData::SetProgress(Progress& quests, const Progress& values, bool& changed) {
  changed = false;
  for (const auto& [id, value] : values) {
    int32_t* progress = quests.Find(id);
    // No target is asked for here, unlike in AddProgress, so a value above the target is stored
    // uncapped.
    if (progress == nullptr || *progress < 0 || *progress == value) continue;
    *progress = value;
    changed = true;
  }
  return quests;
}

std::vector<std::string>& QuestData::GetOpenQuestIds(std::vector<std::string>& ids, const Progress& quests) {
  for (const auto& [id, value] : quests) {
    // The search also covers ids the caller had in the list before, so several quest lists can be
    // gathered into one vector without repeats.
    if (value >= 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

std::vector<std::string>& QuestData::GetOpenQuestIds(std::vector<std::string>& ids) const {
  return GetOpenQuestIds(ids, m_Quests);
}

int32_t QuestData::CountCompleted(const Progress& quests, const QuestTarget& target) {
  int32_t count = 0;
  for (const auto& [id, value] : quests) {
    if (value < 0) continue;
    const std::optional<int32_t> goal = TargetOf(target, id);
    if (goal && value >= *goal) ++count;
  }
  return count;
}

namespace {

template <class V, class R>
void QuestDataFields(V& visit, R& r) {
  visit("m_QuestsCompleted", r.m_QuestsCompleted);
  visit("m_RerollTime", r.m_RerollTime);
  visit("m_Quests", r.m_Quests);
}

}  // namespace

RAID_JSON_RECORD(QuestData, QuestDataFields)

}  // namespace Model
