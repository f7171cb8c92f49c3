// A tournament: a time-boxed event whose heroes fight with skills at one
// fixed level, with its dates, texts and entry rules. Its time tests run on
// the server-synchronised clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/documents/instance_data.h"
#include "sim/json/json_declare.h"

namespace Model {

class Tournament : public InstanceData {
 public:
  struct TournamentInformation {
    std::optional<std::string> m_Name;
    std::optional<std::string> m_Summary;
    std::optional<std::string> m_Description;
  };

  // Reached once the start (end) is now or earlier; at its end instant a
  // tournament has ended.
  bool HasStarted(int64_t nowMs) const { return m_StartDate <= nowMs; }
  bool HasEnded(int64_t nowMs) const { return m_EndDate <= nowMs; }
  bool IsRunning(int64_t nowMs) const { return HasStarted(nowMs) && !HasEnded(nowMs); }
  bool HasStarted() const;
  bool HasEnded() const;
  bool IsRunning() const;

  // Unix milliseconds (UTC).
  int64_t m_StartDate = 0;
  int64_t m_EndDate = 0;
  std::optional<std::string> m_RaidId;
  int32_t m_Level = 0;
  std::optional<TournamentInformation> m_Information;
  bool m_TolkIdRequired = false;
  bool m_ValidateOwnership = false;
  bool m_IsWeb3 = false;
};

RAID_JSON_DECLARE(Tournament::TournamentInformation)
RAID_JSON_DECLARE(Tournament)

}  // namespace Model
