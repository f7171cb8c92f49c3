// `ServerDataView`: the server configuration as core reaches it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ServerDataView {
 public:
  virtual ~ServerDataView() = default;

  virtual bool IsLoaded() const = 0;
  virtual std::string GetCurrentEULAVersion() const = 0;
  // The active battle pass's id, "" when none is active.
  virtual std::string GetActiveBattlepass() const = 0;
  // A server-configured address by its key ("" when unknown).
  virtual std::string GetURL(std::string_view key) const = 0;
  // The announced maintenance start in Unix ms; 0 when none is announced.
  virtual std::int64_t GetMaintenanceTime() const = 0;
  // The server configuration's weekly raid ("" when unknown).
  virtual std::string GetWeeklyRaidId() const = 0;
  // The skill ids of today's daily offers that sell one skill copy alone,
  // at that best ELO, in offer order; absent while there is no shop answer
  // or it has no daily offers.
  virtual std::optional<std::vector<std::string>> GetSingleSkillOfferIds(std::int32_t bestElo) const = 0;
};
