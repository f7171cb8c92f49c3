// `GrowingPool`: the listeners' workers. A connection holds its worker
// while its request is read (at most the server's read deadline, see
// bounded_server.h); this pool starts another worker whenever a connection
// arrives and none is idle, up to a bound far above what a test or a local
// client opens, and queues the rest in order of arrival; workers stay until
// the listener stops. A job knows when it was queued, which is when the
// listener accepted its connection.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace local_backend {

class GrowingPool : public httplib::TaskQueue {
 public:
  explicit GrowingPool(std::size_t maxWorkers) : maxWorkers_(maxWorkers) {}
  ~GrowingPool() override { shutdown(); }

  void enqueue(std::function<void()> job) override;
  void shutdown() override;

  std::size_t Workers() const;
  // When the job this thread runs was queued; none outside a pool's job.
  static std::optional<std::chrono::steady_clock::time_point> QueuedAt();

 private:
  void Work();

  const std::size_t maxWorkers_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<std::function<void()>, std::chrono::steady_clock::time_point>> jobs_;
  std::vector<std::thread> workers_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace local_backend
