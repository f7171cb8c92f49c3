// Delayed calls by name (`Invoke(component, name, s)`) and timed destroys:
// due at a scaled time, run at frame step 7 by due time, then in the order
// they were scheduled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/tracked.h"

namespace engine {

class Component;
class Engine;
class Object;

class DelayedCalls {
 public:
  void Invoke(Component& component, std::string name, std::int64_t dueUs);
  void TimedDestroy(Object& object, std::int64_t dueUs);
  void CancelInvokes(const Component& component);
  void CancelTimedDestroy(const Object& object);
  bool HasInvokes(const Component& component) const;

  void RunDue(Engine& engine, std::int64_t nowUs);
  std::size_t Pending() const { return entries_.size(); }

 private:
  struct Entry {
    std::int64_t due;
    std::uint64_t order;
    Ref<Component> component;  // set for a call
    Ref<Object> object;        // set for a timed destroy
    std::string name;
    bool cancelled = false;
  };
  void Insert(Entry entry);

  std::vector<Entry> entries_;  // sorted by (due, order)
  std::vector<Entry> running_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
