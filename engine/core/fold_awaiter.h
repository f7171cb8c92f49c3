// `engine::Await(target, fold)`: the wait of `Await(target)` (task.h) whose
// co_await gives back what `fold` makes of the finished target, so a caller
// reads the value it wants in one step (a backend call's reply, say). The
// fold runs once, when the task resumes.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/task.h"

namespace engine {

namespace detail {

template <class T, class Fold>
struct FoldAwaiter {
  T target;
  Fold fold;
  bool await_ready() const { return static_cast<bool>(target.IsDone()); }
  void await_suspend(Task::Handle h) { SetPoll(h, &Check, this); }
  decltype(auto) await_resume() { return fold(std::as_const(target)); }
  static bool Check(void* self) { return static_cast<bool>(static_cast<FoldAwaiter*>(self)->target.IsDone()); }
};

}  // namespace detail

template <Completable T, class Fold>
detail::FoldAwaiter<T, std::decay_t<Fold>> Await(T&& target, Fold&& fold) {
  return {std::forward<T>(target), std::forward<Fold>(fold)};
}

}  // namespace engine
