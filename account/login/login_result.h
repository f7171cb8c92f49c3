// The result callbacks every account sequence reports to. SUCCESS ends an
// operation (its text the token produced, a message or empty);
// DISPLAY_MESSAGE is an interim progress text and the sequence goes on;
// UNVERIFIED_EMAIL an interim report of the verification prompt;
// HANDLED_ERROR a failed local check with its translated reason; any other
// code a failure whose text may be empty (the caller then shows the code's
// error text). UNDEFINED is never reported: per-call records hold it while
// a step has not answered.
#pragma once

#include <functional>
#include <string>

#include "core/errors/backend_response_code.h"

namespace account {

using LoginResultCallback = std::function<void(BackendResponseCode code, const std::string& text)>;
// The link operations and the user-data update report the code alone.
using LoginCodeCallback = std::function<void(BackendResponseCode code)>;

}  // namespace account
