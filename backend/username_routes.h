// `UsernameRoutes`: the nickname change on the local backend,
// PUT "users/self/username" {"username"}: a body without a text "username"
// is refused with BAD_REQUEST (400), any other is taken with SUCCESS and the
// name kept, in order. Codes, failures and delays are scripted with
// `ScriptNext`, which answers the next change instead (and keeps nothing).
// A stand-in: the backend's own name rules are not played here.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/loopback_backend.h"

namespace local_backend {

class UsernameRoutes {
 public:
  static constexpr const char* kRoute = "users/self/username";

  // Answers through `backend`, which must outlive the requests it answers.
  explicit UsernameRoutes(LoopbackBackend& backend);
  UsernameRoutes(const UsernameRoutes&) = delete;
  UsernameRoutes& operator=(const UsernameRoutes&) = delete;

  // The next change gets `reply` (a code, an HTTP status, a delay ...).
  void ScriptNext(ScriptedReply reply);
  // The names taken, in order.
  std::vector<std::string> Taken() const;

 private:
  std::optional<ScriptedReply> Answer(const LoggedRequest& request);

  LoopbackBackend& backend_;
  mutable std::mutex mutex_;
  std::vector<std::string> taken_;
  // Last, so the handler leaves before the members it reads.
  LoopbackBackend::Registration handler_;
};

}  // namespace local_backend
