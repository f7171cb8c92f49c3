// The id-token check of the local test backend's player requests: a
// request of the signed-in player ("GetPlayerData", "NewDay",
// "users/self…", "players/self…", "tournaments/current/players…",
// "matches/current…") names its user by the "FBT" header, which must be
// that user's current id token in the shared cloud; an older token, a token
// the cloud did not issue or none gets 401 with UNAUTHORIZED. Test
// infrastructure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "testing/backend/logged_request.h"

namespace platform {
struct FakeCloud;
}

namespace local_backend {

// The route (without "/api/" and the query) is one of the player's own.
bool IsPlayerRoute(std::string_view route);

// The user whose current id token the request's "FBT" header holds; none
// without a cloud, a header, or for a token that is not current.
std::optional<std::string> IdTokenUser(const platform::FakeCloud* cloud, const LoggedRequest& request);

}  // namespace local_backend
