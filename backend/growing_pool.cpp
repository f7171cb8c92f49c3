#include "backend/growing_pool.h"

#include <utility>

namespace local_backend {

namespace {

thread_local std::optional<std::chrono::steady_clock::time_point> queuedAt;

}  // namespace

std::optional<std::chrono::steady_clock::time_point> GrowingPool::QueuedAt() { return queuedAt; }

void GrowingPool::enqueue(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  jobs_.emplace_back(std::move(job), std::chrono::steady_clock::now());
  if (idle_ < jobs_.size() && workers_.size() < maxWorkers_) {
    workers_.emplace_back([this] { Work(); });
  } else {
    wake_.notify_one();
  }
}

void GrowingPool::shutdown() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    workers.swap(workers_);
  }
  wake_.notify_all();
  for (std::thread& worker : workers) {
    if (worker.joinable()) worker.join();
  }
}

std::size_t GrowingPool::Workers() const {
  std::lock_guard lock(mutex_);
  return workers_.size();
}

void GrowingPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    --idle_;
    // Jobs left at the stop are the library's open connections: they are
    // still served, so that each socket is closed.
    if (jobs_.empty()) return;
    auto [job, at] = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    queuedAt = at;
    job();
    queuedAt.reset();
    lock.lock();
  }
}

}  // namespace local_backend
