// The registration of the Tolk OAuth client on the persistent root: the
// client and its browser, deep-link and in-app view components, each
// handed the services it uses.
#pragma once

#include "account/oauth/tolk_oauth_manager.h"

namespace engine {
class Object;
}

namespace account {

// Adds the OAuth client and its browser, deep-link and in-app view
// components to the persistent root object (once; a second call returns
// the one there) and links them.
TolkOAuthManager& AddTolkOAuth(engine::Object& persistentRoot);

}  // namespace account
