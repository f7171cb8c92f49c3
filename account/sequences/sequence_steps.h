// Small pieces the log-in sequences share: reporting to a caller's callback
// that may be empty, a callback that stores an answer into a record, the
// translation of a text id, and the watch of a cloud task from the main
// thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "account/login/login_result.h"
#include "account/sequences/sequence_records.h"
#include "core/errors/backend_response_code.h"
#include "engine/core/async_result.h"
#include "engine/core/component.h"

namespace account {

inline void Report(const LoginResultCallback& callback, BackendResponseCode code, const std::string& text) {
  if (callback) callback(code, text);
}

// Every answer of the step overwrites the record, so a nested sequence's
// last report is what its caller reads.
LoginResultCallback StoreInto(std::shared_ptr<ui::kit::ResultRecord> record);

// The translation of `term`, or the term when the table has none.
std::string Tr(std::string_view term);

// A backend answer's code as a step's outcome: UNDEFINED (which would keep
// the step waiting) reads as INTERNAL_ERROR.
BackendResponseCode AnswerCode(BackendResponseCode code);

// A cloud task as the main thread sees it: `done` is set, and `result`
// holds the outcome, in the dispatcher's drain after the task completed.
template <class T>
struct WatchedTask {
  bool done = false;
  engine::AsyncResult<T> result;
};

template <class T>
std::shared_ptr<WatchedTask<T>> Watch(engine::Component& owner, const engine::AsyncResult<T>& task) {
  auto watched = std::make_shared<WatchedTask<T>>();
  std::weak_ptr<WatchedTask<T>> weak = watched;
  HandOverToMainThread<T>(owner, task, [weak](const engine::AsyncResult<T>& done) {
    if (auto record = weak.lock()) {
      record->result = done;
      record->done = true;
    }
  });
  return watched;
}

}  // namespace account
