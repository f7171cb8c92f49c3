// `LoadCounter`: how many asset loads of definitions are under way. Every
// definition that starts a load of its own takes a `PendingLoad` first; the
// ticket counts down exactly once: when the load completes (whatever the
// outcome), or when it is dropped unfinished (its handler released the load,
// the load was refused), so the count always comes back to 0.
#pragma once

#include <memory>

class LoadCounter {
 public:
  LoadCounter() = default;
  // A copy counts on its own; tickets stay with the original.
  LoadCounter(const LoadCounter& other) : m_Counter(other.m_Counter) {}
  LoadCounter& operator=(const LoadCounter& other) {
    m_Counter = other.m_Counter;
    return *this;
  }

  // The loads under way.
  int m_Counter = 0;

 private:
  friend class PendingLoad;
  // Watched by the tickets: one that outlives its counter changes nothing.
  std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};

class PendingLoad {
 public:
  // Counts one load on `counter` now.
  explicit PendingLoad(LoadCounter& counter);
  ~PendingLoad();
  PendingLoad(const PendingLoad&) = delete;
  PendingLoad& operator=(const PendingLoad&) = delete;

  // Counts the load down; later calls (and the destructor) do nothing.
  void Finish();
  bool IsFinished() const { return finished_; }

 private:
  LoadCounter* counter_;
  std::weak_ptr<char> alive_;
  bool finished_ = false;
};

// A ticket on the current engine's load counter (content_locator.h), shared
// so that it can ride in copyable callbacks; the last copy to go counts down
// when nobody finished it. Null when no engine runs (nothing is counted).
std::shared_ptr<PendingLoad> StartPendingLoad();
