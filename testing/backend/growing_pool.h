// `GrowingPool`: the listeners' workers. A connection holds its worker
// while the library reads its request, however slowly the peer sends it
// (the read time-out counts from the last byte, not from the first), so a
// fixed pool is stopped by as many slow senders as it has workers. This pool
// starts another worker whenever a connection arrives and none is idle, up
// to a bound far above what a test or a local client opens; workers stay
// until the listener stops.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace local_backend {

class GrowingPool : public httplib::TaskQueue {
 public:
  explicit GrowingPool(std::size_t maxWorkers) : maxWorkers_(maxWorkers) {}
  ~GrowingPool() override { shutdown(); }

  void enqueue(std::function<void()> job) override;
  void shutdown() override;

  std::size_t Workers() const;

 private:
  void Work();

  const std::size_t maxWorkers_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> workers_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace local_backend
