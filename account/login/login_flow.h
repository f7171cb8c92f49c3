// `LoginFlow`: what the log-in scene's controller forwards to the flow of
// the current auth mode (desktop, mobile, launcher, console). Each flow
// builds its first screen in `Setup`, and says for itself what each other
// call does: a call the controller never forwards to a flow is written
// there as the nothing it does, never left to a default.
#pragma once

#include "engine/core/task.h"

namespace account {

class LoginFlow {
 public:
  virtual ~LoginFlow() = default;

  virtual engine::Task Setup() = 0;
  virtual void OnBack() = 0;
  virtual void LockUI(bool lock) = 0;
  virtual void EnterClicked() = 0;
  virtual void Logout() = 0;
};

}  // namespace account
