// What a REST request came to, as the envelope of its `AsyncResult`: a task
// awaits it and a screen polls it, next to (or instead of) the callbacks.
#pragma once

#include <functional>
#include <optional>

#include "core/errors/backend_response_code.h"
#include "engine/core/async_result.h"
#include "platform/http/http.h"

namespace net {

template <class T>
struct RestOutcome {
  // The answer had a success status and the success path ran to its end.
  bool succeeded = false;
  // The answer read as T; none for a failure or an empty body.
  std::optional<T> value;
  // SUCCESS when succeeded; else INTERNAL_ERROR for an HTTP error status and
  // CONNECTION_ERROR for no answer or an answer that could not be used.
  BackendResponseCode code = BackendResponseCode::SUCCESS;
  // The HTTP status; 0 when no answer came.
  int status = 0;
};

// What an endpoint group's operation hands back: the outcome a task awaits
// (net/rest/backend_reply.h folds it to the code a screen shows), completed
// after the operation's callbacks, if any were given, have run.
template <class T>
using BackendCall = engine::AsyncResult<RestOutcome<T>>;

// The answer as it came, for the callers that read its text themselves.
using RawSuccess = std::function<void(const platform::HttpResponse&)>;
// The answer read as T; null for an empty body.
template <class T>
using TypedSuccess = std::function<void(const T*)>;
using Failure = std::function<void(BackendResponseCode)>;
// The identity platform's failures: the bare HTTP status, 0 with no answer.
using StatusFailure = std::function<void(int)>;

}  // namespace net
