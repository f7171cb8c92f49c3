/*
 * Looks up a host name on a worker thread and posts the outcome to the main thread, where the
 * result completes.
 */
#include "platform/http/connectivity_probe.h"

#include <netdb.h>
#include <sys/socket.h>

#include "engine/core/engine.h"
#include "platform/http/http_pacing.h"

namespace platform {

bool ConnectivityProbe::Resolves(const std::string& host) {
  if (host.empty()) return false;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const int status = getaddrinfo(host.c_str(), nullptr, &hints, &found);
  // Only the status matters; the address list is released at once.
  if (found != nullptr) freeaddrinfo(found);
  return status == 0;
}

engine::AsyncResult<bool> ConnectivityProbe::Probe(const std::string& host) {
  engine::AsyncResult<bool> result;
  engine::MainThread& dispatcher = engine_.GetDispatcher();
  // The host is copied because the caller's string may be gone before the thread runs; the
  // dispatcher is held by reference and must outlive it.
  workers_.emplace_back([result, host, &dispatcher]() mutable {
    const bool resolved = Resolves(host);
    dispatcher.Post([result, resolved]() mutable { result.Succeed(resolved); });
  });
  // The answer is posted before the next frame drains the dispatcher.
  if (engine_.Facility<HttpPacing>().lockStep) workers_.back().join();
  return result;
}

ConnectivityProbe::~ConnectivityProbe() {
  for (std::thread& worker : workers_) {
    // Workers joined in lock step are no longer joinable. The others must be joined here, as
    // destroying a joinable std::thread ends the process.
    if (worker.joinable()) worker.join();
  }
}

}  // namespace platform
