// The per-call records of the log-in sequences (a step's answer is a
// `ui::kit::ResultRecord`) and the hand-over of cloud task outcomes to the
// main thread. A sequence holds its record while it runs; the answer
// handlers hold it weakly, so an answer for a sequence that has stopped
// finds no record and does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/errors/backend_response_code.h"
#include "engine/core/async_result.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/main_thread.h"
#include "engine/core/tracked.h"
#include "ui/kit/result_record.h"

namespace account {

// A cloud task (sign-in, reload, id token) that has completed, as seen on
// the main thread.
struct CloudTaskRecord {
  bool done = false;
};

// Runs `onDone` on the main thread, in the dispatcher's drain after `task`
// has completed (the client completes it on its own thread), while `owner`
// lives. The worker side only posts.
template <class T>
void HandOverToMainThread(engine::Component& owner, const engine::AsyncResult<T>& task,
                          std::function<void(const engine::AsyncResult<T>&)> onDone) {
  engine::MainThread* dispatcher = &owner.GetEngine().GetDispatcher();
  engine::Ref<engine::Component> ownerRef(owner);
  task.Then([dispatcher, ownerRef, onDone = std::move(onDone)](const engine::AsyncResult<T>& done) {
    dispatcher->Post(ownerRef, [onDone, done] { onDone(done); });
  });
}

}  // namespace account
