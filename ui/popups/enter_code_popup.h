// The callbacks of the code-entry popup, whose screen lives in a layer
// above the popups: the code handed over, the caller's check of a code
// (answered with an empty text to accept or a message to show) and the
// resend operation with its result.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/errors/backend_response_code.h"

namespace engine {
enum class ContentType : std::uint8_t;
enum class FontStyles : std::uint16_t;
}  // namespace engine

namespace ui {

using EnterCodeSuccess = std::function<void(const std::string& code)>;
using EnterCodeAnswer = std::function<void(const std::string& error)>;
using EnterCodeExitCondition = std::function<void(EnterCodeAnswer answer, const std::string& code)>;
using EnterCodeResendResult = std::function<void(BackendResponseCode code, const std::string& message)>;
using EnterCodeResend = std::function<void(EnterCodeResendResult result)>;

}  // namespace ui
