// `ConnectivityProbe`: whether the device reaches the network, told by
// resolving a host name. The look-up runs on a worker thread; its answer is
// handed to the main thread through the engine's dispatcher, where the
// returned result completes (true when the name resolved). Destroying the
// probe waits for a look-up still running; it must go before its engine.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "engine/core/async_result.h"

namespace engine {
class Engine;
}

namespace platform {

class ConnectivityProbe {
 public:
  explicit ConnectivityProbe(engine::Engine& engine) : engine_(engine) {}
  ~ConnectivityProbe();
  ConnectivityProbe(const ConnectivityProbe&) = delete;
  ConnectivityProbe& operator=(const ConnectivityProbe&) = delete;

  engine::AsyncResult<bool> Probe(const std::string& host);

  // Resolves `host` now, on the calling thread.
  static bool Resolves(const std::string& host);

 private:
  engine::Engine& engine_;
  std::vector<std::thread> workers_;
};

}  // namespace platform
