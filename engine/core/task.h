// `engine::Task`: a resumable task written as a C++20 coroutine, and its
// waits. Started on a component (`StartTask`), its first step runs inside the
// call; it then resumes in the frame's task pass when its wait is over, in
// start order. Deactivating or disabling the owner stops it: no more game
// code runs, only the destructors of the coroutine's locals.
//
//   Task Flash(Image& image) {
//     co_await Seconds(0.5f);
//     co_await Until([&] { return ready; });
//     co_await Other();            // runs at once; resumes after its last step
//   }
//
// The frame keeps the task's parameters (and `this` of a member task), not
// the captures of a lambda: a coroutine lambda must outlive the task, so
// prefer member functions or parameters over captures.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

class Component;
class TaskScheduler;
struct TaskRecord;

class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    TaskRecord* record = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Final {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept {
          const auto next = h.promise().continuation;
          return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return Final{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Task() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }

  // `co_await task`: the nested task starts at once; the caller resumes
  // right after its last step, in the same frame. Its exception, if any,
  // comes out of the co_await.
  auto operator co_await() && noexcept {
    struct Awaiter {
      Task task;
      bool await_ready() const noexcept { return !task.handle_ || task.handle_.done(); }
      std::coroutine_handle<> await_suspend(Handle caller) noexcept {
        task.handle_.promise().record = caller.promise().record;
        task.handle_.promise().continuation = caller;
        return task.handle_;
      }
      void await_resume() {
        if (task.handle_ && task.handle_.promise().error) std::rethrow_exception(task.handle_.promise().error);
      }
    };
    return Awaiter{std::move(*this)};
  }

 private:
  friend class TaskScheduler;
  explicit Task(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

// What StartTask gives back: tells whether the task still runs and stops it.
// An empty handle (a refused start) reads as done.
class TaskHandle {
 public:
  TaskHandle() = default;
  bool IsSet() const { return set_; }
  bool IsRunning() const;
  bool IsDone() const { return !IsRunning(); }

 private:
  friend class TaskScheduler;
  explicit TaskHandle(std::weak_ptr<TaskRecord> record) : record_(std::move(record)), set_(true) {}
  std::weak_ptr<TaskRecord> record_;
  bool set_ = false;
};

enum class WaitKind : std::uint8_t { None, NextFrame, ScaledTime, RealTime, EndOfFrame, FixedStep, Poll };

namespace detail {

// Registers the wait of the innermost running coroutine of a task.
void SetWait(Task::Handle h, WaitKind kind, std::int64_t micros);
void SetPoll(Task::Handle h, bool (*poll)(void*), void* context);

struct WaitAwaiter {
  WaitKind kind;
  std::int64_t micros;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const { SetWait(h, kind, micros); }
  void await_resume() const noexcept {}
};

template <class Pred, bool Want>
struct PollAwaiter {
  Pred pred;
  bool await_ready() { return static_cast<bool>(pred()) == Want; }
  void await_suspend(Task::Handle h) { SetPoll(h, &Check, this); }
  void await_resume() const noexcept {}
  static bool Check(void* self) { return static_cast<bool>(static_cast<PollAwaiter*>(self)->pred()) == Want; }
};

template <class T>
struct CompletionAwaiter {
  T target;  // a reference for an lvalue, a value for a temporary
  bool await_ready() const { return static_cast<bool>(target.IsDone()); }
  void await_suspend(Task::Handle h) { SetPoll(h, &Check, this); }
  decltype(auto) await_resume() noexcept { return (target); }
  static bool Check(void* self) { return static_cast<bool>(static_cast<CompletionAwaiter*>(self)->target.IsDone()); }
};

std::int64_t ToMicros(float seconds);

}  // namespace detail

// Anything that can tell it has finished: asynchronous results, scene
// operations, task handles, tweens.
template <class T>
concept Completable = requires(const T& t) {
  { t.IsDone() } -> std::convertible_to<bool>;
};

// Resumes in the next frame's task pass.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
// Scaled seconds: resumes in the first task pass at least `s` after the wait
// began; `s` <= 0 means the next frame. Time scale 0 holds it.
inline detail::WaitAwaiter Seconds(float s) { return {WaitKind::ScaledTime, detail::ToMicros(s)}; }
// Unscaled seconds.
inline detail::WaitAwaiter RealSeconds(float s) { return {WaitKind::RealTime, detail::ToMicros(s)}; }
// Resumes at the end of the frame (step 11), before pending destroys.
inline detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }
// Resumes after the next fixed step.
inline detail::WaitAwaiter FixedStep() { return {WaitKind::FixedStep, 0}; }

// Tested at once, then in every task pass.
template <class Pred>
detail::PollAwaiter<std::decay_t<Pred>, true> Until(Pred&& pred) {
  return {std::forward<Pred>(pred)};
}
template <class Pred>
detail::PollAwaiter<std::decay_t<Pred>, false> While(Pred&& pred) {
  return {std::forward<Pred>(pred)};
}

// A nested task, the same as `co_await task`.
inline Task&& Await(Task&& task) { return std::move(task); }
// Something completable: continues at once when it is already done, else in
// the first task pass after it is. The co_await gives the awaited thing back.
template <Completable T>
detail::CompletionAwaiter<T> Await(T&& target) {
  return {std::forward<T>(target)};
}

}  // namespace engine
