// `ServerDataView`: the server configuration as core reaches it.
#pragma once

#include <string>
#include <string_view>

class ServerDataView {
 public:
  virtual ~ServerDataView() = default;

  virtual bool IsLoaded() const = 0;
  virtual std::string GetCurrentEULAVersion() const = 0;
  // The active battle pass's id, "" when none is active.
  virtual std::string GetActiveBattlepass() const = 0;
  // A server-configured address by its key ("" when unknown).
  virtual std::string GetURL(std::string_view key) const = 0;
};
