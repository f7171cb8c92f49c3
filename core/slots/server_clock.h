// `ServerClock`: the server-synchronised clock of the persistent root: now as
// Unix milliseconds, following the backend's time once it is known.
#pragma once

#include <cstdint>

class ServerClock {
 public:
  virtual ~ServerClock() = default;

  virtual std::int64_t GetCurrentEpochTimeMilliSeconds() const = 0;
};
