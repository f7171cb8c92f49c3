// The id-token check of the local backend's player requests: every
// request the client sends once a player is signed in (all but the open
// ones before it: "public/…", "logs/…", the log-ins and registrations of
// "auth/…", which check their own tokens where they link an account, and
// the identity platform's "oauth/…") names its user by the "FBT" header,
// which must be that user's current id token in the shared cloud; an older
// token, a token the cloud did not issue or none gets 401 with
// UNAUTHORIZED. A stand-in of the backend's check.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/logged_request.h"

namespace platform {
struct FakeCloud;
}

namespace local_backend {

// The route (without "/api/" and the query) acts for a signed-in player.
bool IsPlayerRoute(std::string_view route);

// The user whose current id token the request's "FBT" header holds; none
// without a cloud, a header, or for a token that is not current.
std::optional<std::string> IdTokenUser(const platform::FakeCloud* cloud, const LoggedRequest& request);

}  // namespace local_backend
