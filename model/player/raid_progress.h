// The state of the player's current raid run as the backend records it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/json/json_declare.h"

namespace Model {

class RaidProgress {
 public:
  RaidProgress() = default;
  explicit RaidProgress(int64_t time) : m_Time(time) {}

  int64_t m_Time = 0;
  // The raid screens show it plus one.
  int32_t m_Stage = 0;
  int32_t m_Score = 0;
  int32_t m_Gold = 0;
  int32_t m_Runs = 0;
  std::vector<std::string> m_PowerIds;
  std::vector<int32_t> m_PassScores;
};

RAID_JSON_DECLARE(RaidProgress)

}  // namespace Model
