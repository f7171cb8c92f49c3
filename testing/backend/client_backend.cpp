/*
 * Sets up a local test backend as the game client meets it, with standing answers, a player store
 * and accounts over one shared cloud. The standing session answers are installed before the player
 * store is built on the same backend. The optional server configuration and guest player from the
 * setup are then stored, and a document that does not parse ends construction with an exception.
 */
#include "testing/backend/client_backend.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "testing/backend/session_defaults.h"

namespace local_backend {

namespace {

// The session's standing answers go in first: the player store takes over
// those of the routes it keeps.
TestBackend& WithSessionRoutes(TestBackend& backend) {
  InstallSessionRoutes(backend);
  return backend;
}

}  // namespace

// Members are initialised in the order the class declares them, so backend_ has to be declared
// before players_, and both before accounts_, which takes references to the two.
ClientBackend::ClientBackend(platform::FakeCloud& cloud, const ClientBackendSetup& setup)
    : backend_(TestBackendOptions{{0, 0, 0}, BackendTarget::PROD, &cloud, {}, {}}),
      players_(WithSessionRoutes(backend_)),
      accounts_(backend_, players_) {
  // Player requests are the signed-in user's, by its current id token.
  players_.RequireIdTokens();
  backend_.Always("POST", "logs/first-launch", ScriptedReply::Success());
  backend_.Always("POST", "users/self/disconnect", ScriptedReply::Success());
  ScriptedReply address = ScriptedReply::Empty();
  address.body = "127.0.0.1";
  address.contentType = "text/plain";
  backend_.Always("GET", "public/ip", address);
  if (!setup.serverConfig.empty()) {
    // With exceptions turned off the parser returns a discarded value for bad text, which the next
    // check turns into the runtime_error below.
    const nlohmann::json document = nlohmann::json::parse(setup.serverConfig, nullptr, false);
    if (document.is_discarded() || !backend_.Write({ServerConfigPath(BackendTarget::PROD), document, false})) {
      throw std::runtime_error("the setting serverConfig is not a JSON document");
    }
  }
  if (!setup.playerDocument.empty()) {
    nlohmann::json player = nlohmann::json::parse(setup.playerDocument, nullptr, false);
    if (player.is_discarded() || !player.is_object()) throw std::runtime_error("the player is not a JSON object");
    accounts_.SetGuestPlayer(setup.deviceId, std::move(player));
  }
}

std::string ClientBackend::Host(BackendService service) const {
  return "127.0.0.1:" + std::to_string(backend_.Port(service));
}

}  // namespace local_backend
