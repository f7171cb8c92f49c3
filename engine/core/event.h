// `Event<Args...>`: code-side events. Handlers run in the order they were
// added; a handler added during an invoke waits for the next one, and one
// removed during an invoke is skipped.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // `owner` is the identity Remove uses; several handlers may share one.
  void Add(const void* owner, Handler handler) {
    entries_.push_back(Entry{owner, std::make_shared<Handler>(std::move(handler)), false});
  }

  void Remove(const void* owner) {
    for (auto& e : entries_) {
      if (e.owner == owner) e.removed = true;
    }
    if (depth_ == 0) Compact();
  }

  void Clear() {
    for (auto& e : entries_) e.removed = true;
    if (depth_ == 0) Compact();
  }

  void Invoke(Args... args) {
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].removed) continue;
      // Held here, so a handler that adds handlers (moving the list) or
      // removes itself keeps running safely.
      std::shared_ptr<Handler> handler = entries_[i].handler;
      (*handler)(args...);
    }
    if (--depth_ == 0) Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& e : entries_) n += e.removed ? 0 : 1;
    return n;
  }

 private:
  struct Entry {
    const void* owner;
    std::shared_ptr<Handler> handler;
    bool removed;
  };

  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> entries_;
  int depth_ = 0;
};

}  // namespace engine
