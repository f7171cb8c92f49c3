// How a stand-in answers one call: succeed, fail (with nested messages, outer
// first), be cancelled, or never complete; and after how many frames. Tests
// script outcomes per operation; a call without a script succeeds one frame
// later.
#pragma once

#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct ScriptedOutcome {
  enum class Kind { Succeed, Fail, Cancel, Never };

  Kind kind = Kind::Succeed;
  // Outer message first, each later one nested in the one before.
  std::vector<std::string> errors;
  // Frames from the call to the completion; at least one.
  int frames = 1;

  static ScriptedOutcome Success(int frames = 1) { return {Kind::Succeed, {}, frames}; }
  static ScriptedOutcome Failure(std::vector<std::string> messages, int frames = 1) {
    return {Kind::Fail, std::move(messages), frames};
  }
  static ScriptedOutcome Cancelled(int frames = 1) { return {Kind::Cancel, {}, frames}; }
  static ScriptedOutcome Never() { return {Kind::Never, {}, 1}; }
};

// An exception whose message is the first of `messages`, with each later one
// nested in the one before it. No messages give one generic message.
std::exception_ptr NestedError(const std::vector<std::string>& messages);

// Outcomes by operation: one-shot outcomes are used in the order given, then
// the standing one, then plain success. Thread-safe.
template <class Op>
class CallScript {
 public:
  void Once(Op op, ScriptedOutcome outcome) {
    std::lock_guard lock(mutex_);
    once_[op].push_back(std::move(outcome));
  }
  void Always(Op op, ScriptedOutcome outcome) {
    std::lock_guard lock(mutex_);
    always_[op] = std::move(outcome);
  }
  // Forgets every outcome scripted for `op`.
  void Clear(Op op) {
    std::lock_guard lock(mutex_);
    once_.erase(op);
    always_.erase(op);
  }
  // The outcome of the next call of `op`.
  ScriptedOutcome Next(Op op) {
    std::lock_guard lock(mutex_);
    if (auto it = once_.find(op); it != once_.end() && !it->second.empty()) {
      ScriptedOutcome outcome = std::move(it->second.front());
      it->second.pop_front();
      return outcome;
    }
    if (auto it = always_.find(op); it != always_.end()) return it->second;
    return ScriptedOutcome::Success();
  }

 private:
  std::mutex mutex_;
  std::map<Op, std::deque<ScriptedOutcome>> once_;
  std::map<Op, ScriptedOutcome> always_;
};

}  // namespace platform
