// What the persistent session's sequences share: the per-call record a
// step's answer fills (UNDEFINED while it has not answered), the callback
// that fills it, and the loading screen of the persistent UI.
#pragma once

#include <memory>
#include <string>

#include "account/login/login_result.h"
#include "core/errors/backend_response_code.h"

namespace account::session_steps {

struct StepResult {
  BackendResponseCode code = BackendResponseCode::UNDEFINED;
  std::string text;
};

inline LoginResultCallback Into(const std::shared_ptr<StepResult>& result) {
  return [result](BackendResponseCode code, const std::string& text) {
    result->code = code;
    result->text = text;
  };
}

inline void Report(const LoginResultCallback& callback, BackendResponseCode code, const std::string& text) {
  if (callback) callback(code, text);
}

// The persistent UI's loading screen; nothing without one.
void SetLoadingScreen(bool active);

}  // namespace account::session_steps
