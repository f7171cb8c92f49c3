// `QuestData`: the progress of one list of quests (daily, weekly or a battle
// pass's), the count the backend keeps of completed ones and the day of the
// last reroll. A progress of 0 or more is an open quest; a negative one a
// closed quest, which takes no progress and counts for nothing. A quest's
// target comes from the game database through a look-up; a quest the
// database does not know takes no progress and is not counted.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/json/json_declare.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

class QuestData {
 public:
  using Progress = Raid::OrderedDictionary<std::string, int32_t>;
  // The target amount of a quest id, nothing for an unknown id.
  using QuestTarget = std::function<std::optional<int32_t>(const std::string&)>;

  // Adds each increment to the open quest it names, capped at the target;
  // `matched` tells whether any open quest was named.
  static Progress& AddProgress(Progress& quests, const Progress& increments, const QuestTarget& target, bool& matched);
  bool AddProgress(const Progress& increments, const QuestTarget& target);
  // Stores each value into the open quest it names when it differs.
  static Progress& SetProgress(Progress& quests, const Progress& values, bool& changed);
  // Appends the ids of open quests not listed yet, in map order.
  static std::vector<std::string>& GetOpenQuestIds(std::vector<std::string>& ids, const Progress& quests);
  std::vector<std::string>& GetOpenQuestIds(std::vector<std::string>& ids) const;
  static int32_t CountCompleted(const Progress& quests, const QuestTarget& target);
  // A reroll is open while the last one lies before the server's day mark.
  bool CanReroll(int64_t currentDay) const { return m_RerollTime < currentDay; }

  int32_t m_QuestsCompleted = 0;
  int64_t m_RerollTime = 0;
  Progress m_Quests;
};

RAID_JSON_DECLARE(QuestData)

}  // namespace Model
