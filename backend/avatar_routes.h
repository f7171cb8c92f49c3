// `AvatarRoutes`: the avatar routes on the local backend, with
// "players/self/avatars" {"avatarId"}: PUT saves the current avatar, POST
// claims one and answers {"avatarId"} of the avatar granted, which a test
// can make another than the one asked (`GrantInstead`). A body without a
// text "avatarId" is refused with BAD_REQUEST (400). Codes, failures and
// delays are scripted with `ScriptNext`, which answers the next request of
// that method instead (and keeps nothing). A stand-in: which
// avatars a player may claim is not decided here.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/loopback_backend.h"

namespace local_backend {

class AvatarRoutes {
 public:
  static constexpr const char* kRoute = "players/self/avatars";

  // Answers through `backend`, which must outlive the requests it answers.
  explicit AvatarRoutes(LoopbackBackend& backend);
  AvatarRoutes(const AvatarRoutes&) = delete;
  AvatarRoutes& operator=(const AvatarRoutes&) = delete;

  // The next request of `method` ("PUT" or "POST") gets `reply` (a code,
  // an HTTP status, a non-JSON body, a delay ...).
  void ScriptNext(const std::string& method, ScriptedReply reply);
  // A claim of `asked` grants `granted`.
  void GrantInstead(const std::string& asked, const std::string& granted);

  // The avatars saved (PUT), in order; the avatars granted (POST), in order.
  std::vector<std::string> Saved() const;
  std::vector<std::string> Granted() const;

 private:
  std::optional<ScriptedReply> Answer(const LoggedRequest& request);

  LoopbackBackend& backend_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> instead_;
  std::vector<std::string> saved_;
  std::vector<std::string> granted_;
  // Last, so the handler leaves before the members it reads.
  LoopbackBackend::Registration handler_;
};

}  // namespace local_backend
