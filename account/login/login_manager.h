// `LoginManager`: the log-in scene's controller. It picks the log-in flow
// of the persistent session's auth mode, shows that flow's canvas, lets it
// set itself up, forwards the scene's enter and back keys, the UI lock and
// the log-out to it, and offers the account sequences (log-in, account
// creation, sign-up checks and links, pending rewards) that the flows, the
// persistent session and the account popups run. Every sequence keeps its
// state in records created per call, so several may run at once.
#pragma once

#include "account/login/login_flow.h"
#include "account/login/login_result.h"
#include "core/base/singleton.h"
#include "engine/core/task.h"

namespace account {

class LoginManager : public Singleton<LoginManager> {
 public:
  // Scene controller: set-up, routing, lock and log-out.

  // Log-in sequences.

  // Account creation, sign-up checks and account links.

  // Pending rewards after a log-in.
};

}  // namespace account
