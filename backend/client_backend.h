// `ClientBackend`: the local backend as the headless client runs it in
// its own process: the validator, matchmaker and identity listeners on free
// loopback ports over the process's cloud, the standing answers of the
// start-up (first-launch log, disconnect, the public address), the
// session's routes with their player store, the account routes and the
// identity platform (its Tolk tokens the ones the account routes accept) and
// the avatar, username and chest-claim routes, so a guest or a Tolk user can log in from
// the log-in scene; and, from the sample content of its assets folder, the
// shop with its purchases and daily offers, the guilds, the progression
// road's claims and the inventory's routes, each acting for the player of
// the request's token. skarnhold-backend runs the same on the ports it is
// given. Each account made gets its notification document, as the game
// backend writes it. With a player document, the device's guest account is
// that player; without one every run is a first start. With a match
// document, a queued player is served its match against a bot at the
// matchmaker's first poke (a raid's queue at once), or the document given
// for the queue's type.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/auth_routes.h"
#include "backend/avatar_routes.h"
#include "backend/chest_routes.h"
#include "backend/guild_routes.h"
#include "backend/identity_routes.h"
#include "backend/inventory_routes.h"
#include "backend/loopback_backend.h"
#include "backend/progression_routes.h"
#include "backend/sample_content.h"
#include "backend/session_routes.h"
#include "backend/shop_routes.h"
#include "backend/username_routes.h"

namespace platform {
struct FakeCloud;
}

namespace local_backend {

struct ClientBackendSetup {
  // The server configuration document (JSON text); empty: none written.
  std::string serverConfig;
  // The guest account's player document (JSON text); empty: a new player.
  std::string playerDocument;
  // The device whose guest account holds the player document, and the
  // client's build, as a new account's notification document names them.
  std::string deviceId;
  std::string build;
  // The log-in keys the identity platform accepts (the client's); none:
  // every log-in attempt is refused.
  IdentityKeys identityKeys = {};
  // Validator, matchmaker, identity; 0 picks a free port.
  std::array<int, 3> ports{0, 0, 0};
  BackendTarget target = BackendTarget::PROD;
  // Called after each answer, on the listener's thread.
  std::function<void(const LoggedRequest&)> onRequest = {};
  // A match document ({"matchData": ...}, JSON text) served to a queued
  // player; empty: a queue finds nothing.
  std::string matchDocument = {};
  // The match documents of the queues that lead to another match, by queue
  // type ("RAID_PVE", "ENDLESS_PVE", …).
  std::map<std::string, std::string> queueMatchDocuments = {};
  // The rewards of the served match once played; none: an empty outcome.
  std::function<nlohmann::json(const PlayedMatch&)> rewards = {};
  // The assets folder whose sample content the shop, the guilds, the road
  // and the inventory answer from.
  std::filesystem::path assets = BundledAssets();
};

class ClientBackend {
 public:
  // Throws std::runtime_error for a document that is not JSON (or nests
  // too deep to be handled safely), for sample content that does not read
  // and for a port it cannot listen on.
  ClientBackend(platform::FakeCloud& cloud, const ClientBackendSetup& setup);
  ClientBackend(const ClientBackend&) = delete;
  ClientBackend& operator=(const ClientBackend&) = delete;

  // "127.0.0.1:<port>".
  std::string Host(BackendService service) const;

  LoopbackBackend& Backend() { return backend_; }
  SessionRoutes& Players() { return players_; }
  AuthRoutes& Accounts() { return accounts_; }
  IdentityRoutes& Identity() { return identity_; }

 private:
  // After each answer: a registration's new account gets its notification
  // document.
  void OnAnswered(const LoggedRequest& request);
  void WriteNotificationDocument(const std::string& cloudUserId);
  // A match document read; throws std::runtime_error without match data.
  ServedMatch Served(const std::string& document) const;

  ClientBackendSetup setup_;
  LoopbackBackend backend_;
  SessionRoutes players_;
  AuthRoutes accounts_;
  IdentityRoutes identity_;
  AvatarRoutes avatars_;
  UsernameRoutes usernames_;
  ChestRoutes chests_;
  std::shared_ptr<const SampleContent> content_;
  ShopRoutes shop_;
  GuildRoutes guilds_;
  ProgressionRoutes road_;
  InventoryRoutes inventory_;
};

}  // namespace local_backend
