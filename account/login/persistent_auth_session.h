// The persistent session of the running engine as the log-in sequences
// reach it: the `LoginSession` over `PersistentAuthManager`.
#pragma once

#include "account/login/login_session.h"

namespace account {

// Null while no persistent session lives.
LoginSession* PersistentAuthSession();

}  // namespace account
