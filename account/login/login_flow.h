// `LoginFlow`: what the log-in scene's controller forwards to the flow of
// the current auth mode (desktop, mobile, launcher, console). Each flow
// builds its first screen in `Setup`; the calls a flow has no use for do
// nothing by default.
#pragma once

#include "engine/core/task.h"

namespace account {

class LoginFlow {
 public:
  virtual ~LoginFlow() = default;

  virtual engine::Task Setup() = 0;
  virtual void OnBack() {}
  virtual void LockUI(bool lock) { static_cast<void>(lock); }
  virtual void EnterClicked() {}
  virtual void Logout() {}
};

}  // namespace account
