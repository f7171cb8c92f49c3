// What the requests of a running match do when the server answers with an
// error: retry silently, offer a retry in the server-error popup, or give
// up with a final popup. Callers count their retries down themselves; from 3
// the sequence is a silent retry, a popup with retry, a silent retry, a
// final popup without retry.
#pragma once

#include <functional>

#include "core/errors/backend_response_code.h"

namespace GameUtils {

// INVALID_MATCH_ACTIONS closes the reconnecting and server-error popups,
// lifts the soft input block and retries nothing. Otherwise, with
// `retriesLeft` below 1: the final popup with the code's text; odd: `retry`
// at once; even: the popup with a retry button that blocks input, retries
// and shows the reconnecting popup.
void HandleGameplayServerError(BackendResponseCode code, std::function<void()> retry, int retriesLeft);

}  // namespace GameUtils
