/*
 * Holds calls by name and timed destroys in one list sorted by due time, an entry having either
 * its component or its object set. RunDue moves the due part into running_ and works through it
 * there, so calls made meanwhile can add to or erase from entries_ freely. Cancelling therefore
 * has to look at both lists.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

void DelayedCalls::Insert(Entry entry) {
  entry.order = nextOrder_++;
  // upper_bound places an entry behind those with the same due time, which keeps scheduling order
  // among equals.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.due,
                             [](std::int64_t due, const Entry& e) { return due < e.due; });
  entries_.insert(at, std::move(entry));
}

void DelayedCalls::Invoke(Component& component, std::string name, std::int64_t dueUs) {
  Insert(Entry{dueUs, 0, Ref<Component>(component), {}, std::move(name)});
}

void DelayedCalls::TimedDestroy(Object& object, std::int64_t dueUs) {
  Insert(Entry{dueUs, 0, {}, Ref<Object>(object), {}});
}

void DelayedCalls::CancelInvokes(const Component& component) {
  if (entries_.empty() && running_.empty()) return;
  auto mine = [&](const Entry& e) { return e.component.IsSet() && e.component.Untyped() == &component; };
  std::erase_if(entries_, mine);
  // Marked instead of erased, because RunDue may be walking running_ by index.
  for (auto& e : running_) {
    if (mine(e)) e.cancelled = true;
  }
}

void DelayedCalls::CancelTimedDestroy(const Object& object) {
  auto mine = [&](const Entry& e) { return e.object.IsSet() && e.object.Untyped() == &object; };
  std::erase_if(entries_, mine);
  for (auto& e : running_) {
    if (mine(e)) e.cancelled = true;
  }
}

// Looks at waiting entries only; calls already taken into the running batch don't count.
bool DelayedCalls::HasInvokes(const Component& component) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.component.IsSet() && e.component.Untyped() == &component; });
}

void DelayedCalls::RunDue(Engine& engine, std::int64_t nowUs) {
  // An entry due exactly at nowUs runs now. One scheduled from inside this batch, even without
  // delay, waits for the next RunDue.
  auto end = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.due > nowUs; });
  if (end == entries_.begin()) return;
  running_.assign(std::make_move_iterator(entries_.begin()), std::make_move_iterator(end));
  entries_.erase(entries_.begin(), end);
  for (std::size_t i = 0; i < running_.size(); ++i) {
    if (running_[i].cancelled) continue;
    if (running_[i].object.IsSet()) {
      if (Object* o = running_[i].object.Get()) engine.Destroy(*o);
      continue;
    }
    Component* c = running_[i].component.Get();
    // The component may have been destroyed or disabled by an earlier entry of the same batch; its
    // call is then dropped without an error.
    if (c == nullptr || !c->IsActiveAndEnabled()) continue;
    const std::string name = running_[i].name;
    engine.CallHook(*c, "Invoke", [&] {
      if (!c->CallByName(name)) {
        engine.GetJournal().Error("engine",
                                  "Delayed call '" + name + "' has no receiver on '" + c->GetObject().Name() + "'");
      }
    });
  }
  running_.clear();
}

}  // namespace engine
