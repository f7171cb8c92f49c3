// `AsyncResult<T>`: the result of an operation that completes later (a web
// request, a cloud task, an asset or scene operation): pending, succeeded,
// failed (with the exception messages, nested ones kept) or cancelled.
// `Then` callbacks run where the producer completes it: on the main thread
// for engine completions, on the worker context for outside services, so a
// callback that touches objects there must hand over through the dispatcher.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class AsyncStatus { Pending, Succeeded, Failed, Cancelled };

// The value of an operation that has none.
struct Unit {};

// The messages of an exception and of the exceptions nested in it, outer
// first.
std::vector<std::string> ExceptionMessages(std::exception_ptr error);

template <class T>
class AsyncResult {
 public:
  using Callback = std::function<void(const AsyncResult&)>;

  AsyncResult() : state_(std::make_shared<State>()) {}

  AsyncStatus Status() const {
    std::lock_guard lock(state_->mutex);
    return state_->status;
  }
  bool IsDone() const { return Status() != AsyncStatus::Pending; }
  bool IsPending() const { return Status() == AsyncStatus::Pending; }
  bool Succeeded() const { return Status() == AsyncStatus::Succeeded; }
  bool Failed() const { return Status() == AsyncStatus::Failed; }
  bool Cancelled() const { return Status() == AsyncStatus::Cancelled; }

  // The value once succeeded, else null. Stable once set.
  const T* Value() const {
    std::lock_guard lock(state_->mutex);
    return state_->value ? &*state_->value : nullptr;
  }
  // The outer message of a failure, or empty.
  std::string Error() const {
    std::lock_guard lock(state_->mutex);
    return state_->errors.empty() ? std::string() : state_->errors.front();
  }
  std::vector<std::string> Errors() const {
    std::lock_guard lock(state_->mutex);
    return state_->errors;
  }

  // Runs at once when already done, else where the result completes.
  void Then(Callback callback) const {
    {
      std::lock_guard lock(state_->mutex);
      if (state_->status == AsyncStatus::Pending) {
        state_->callbacks.push_back(std::move(callback));
        return;
      }
    }
    callback(*this);
  }

  // Producer side. Each returns false (and changes nothing) when the result
  // is already complete.
  bool Succeed(T value) {
    return Complete(AsyncStatus::Succeeded, [&](State& s) { s.value.emplace(std::move(value)); });
  }
  bool Fail(std::string message) {
    return Complete(AsyncStatus::Failed, [&](State& s) { s.errors.push_back(std::move(message)); });
  }
  bool Fail(std::exception_ptr error) {
    auto messages = ExceptionMessages(error);
    return Complete(AsyncStatus::Failed, [&](State& s) { s.errors = std::move(messages); });
  }
  bool Cancel() {
    return Complete(AsyncStatus::Cancelled, [](State&) {});
  }

 private:
  struct State {
    mutable std::mutex mutex;
    AsyncStatus status = AsyncStatus::Pending;
    std::optional<T> value;
    std::vector<std::string> errors;
    std::vector<Callback> callbacks;
  };

  template <class Fill>
  bool Complete(AsyncStatus status, Fill fill) {
    std::vector<Callback> callbacks;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->status != AsyncStatus::Pending) return false;
      fill(*state_);
      state_->status = status;
      callbacks.swap(state_->callbacks);
    }
    for (auto& callback : callbacks) callback(*this);
    return true;
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
