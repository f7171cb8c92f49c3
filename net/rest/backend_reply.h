// What a screen makes of a backend call: `co_await net::Reply(call)` in a
// task waits for the call and gives one `BackendReply`, whose code is the
// one the screens show for each way a call can end:
//   no answer or an unusable one  the call's code (CONNECTION_ERROR, or
//                                 INTERNAL_ERROR for an error status)
//   an empty answer (no reply)    INTERNAL_ERROR
//   a reply that is no success    the reply's own code
//   a success without payload     INTERNAL_ERROR, when the payload is
//                                 required (the default), else SUCCESS
//   a success                     SUCCESS
// The reply keeps the call's result alive, so its envelope and payload stay
// readable as long as the BackendReply lives.
#pragma once

#include <utility>

#include "core/errors/backend_response_code.h"
#include "engine/core/fold_awaiter.h"
#include "engine/core/task.h"
#include "net/rest/rest_outcome.h"

namespace net {

// Whether a success must carry a payload to count as one.
enum class PayloadRule { Required, Optional };

template <class R>
concept WithPayload = requires(const R& r) {
  r.payload.has_value();
};

template <class R>
class BackendReply {
 public:
  BackendReply(BackendCall<R> call, PayloadRule rule) : call_(std::move(call)) {
    const RestOutcome<R>* outcome = call_.Value();
    if (outcome == nullptr) {
      // A call that never completed with an outcome (cancelled).
      code = BackendResponseCode::INTERNAL_ERROR;
    } else if (!outcome->succeeded) {
      code = outcome->code;
    } else if (!outcome->value) {
      code = BackendResponseCode::INTERNAL_ERROR;
      emptyAnswer = true;
    } else {
      envelope = &*outcome->value;
      if (!envelope->IsSuccess()) {
        code = envelope->code;
      } else if constexpr (WithPayload<R>) {
        if (rule == PayloadRule::Required && !envelope->payload) code = BackendResponseCode::INTERNAL_ERROR;
      }
    }
  }

  bool Ok() const { return code == BackendResponseCode::SUCCESS; }
  // The payload of a reply that carried one; null otherwise.
  auto Payload() const requires WithPayload<R> {
    return envelope != nullptr && envelope->payload ? &*envelope->payload : nullptr;
  }
  // The payload of a reply that is Ok; null otherwise (also for an Ok one
  // without payload, under PayloadRule::Optional).
  auto Success() const requires WithPayload<R> { return Ok() ? Payload() : nullptr; }

  BackendResponseCode code = BackendResponseCode::SUCCESS;
  // The envelope as it came, when one came (also for a reply that is no
  // success, whose error detail some screens read).
  const R* envelope = nullptr;
  // The answer had a success status but no body (some screens tell it
  // from the other INTERNAL_ERROR ends).
  bool emptyAnswer = false;

 private:
  BackendCall<R> call_;
};

// The awaitable of a call, for a task: `const auto reply = co_await
// net::Reply(net::QuestsApi::ClaimQuest(id));`.
template <class R>
auto Reply(BackendCall<R> call, PayloadRule rule = PayloadRule::Required) {
  return engine::Await(std::move(call), [rule](const BackendCall<R>& done) { return BackendReply<R>(done, rule); });
}

}  // namespace net
