// The command line of skarnhold-backend: runs the local backend until
// it is told to stop, with the routes the embedded backend of skarnhold
// answers (session, accounts, avatars, usernames, the identity platform, and
// from the sample content the shop, guilds, road and inventory), so a client
// of another process can log in against it. It prints the three
// base addresses, then one line per request (method, path and query, status,
// backend code), never a header or a body.
//
//   skarnhold-backend [--ports A,B,C] [--target NAME] [--help]
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "backend/loopback_backend.h"
#include "core/slots/backend_target.h"

namespace local_backend {

inline constexpr int kBackendExitOk = 0;
// A listener could not be opened (a port in use).
inline constexpr int kBackendExitCannotListen = 1;
inline constexpr int kBackendExitBadArguments = 2;

struct BackendArguments {
  // Validator, matchmaker, identity: the ports the client's local-test
  // flags point at.
  std::array<int, 3> ports{8080, 8081, 8082};
  BackendTarget target = BackendTarget::PROD;
  bool help = false;
};

struct ParsedBackendArguments {
  std::optional<BackendArguments> arguments;
  // Why the arguments were refused, when they were.
  std::string error;
};

// `arguments` without the program name.
ParsedBackendArguments ParseBackendArguments(const std::vector<std::string>& arguments);

// The line printed for an answered request: "GET /api/public/time 200 0
// SUCCESS", "-" for the code of an answer without an envelope; secret-looking
// query values redacted.
std::string RequestLine(const LoggedRequest& request);

// Parses, starts the backend, prints its addresses and hands it to `serve`,
// which returns when the backend should stop (the program waits for a
// signal there). Request lines go to `out` as requests are answered.
int RunBackendCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                      const std::function<void(LoopbackBackend&)>& serve);

}  // namespace local_backend
