// One request the local backend took, as tests read it: what came in
// (method, raw path and query, headers, body, the listener that took it)
// and what went out (HTTP status, the envelope's backend code if any).
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/backend_service.h"
#include "core/errors/backend_response_code.h"

namespace local_backend {

struct LoggedRequest {
  std::string method;
  // As sent: "/api/quests/claim?questIds=a&questIds=b".
  std::string target;
  // Names in lower case; a repeated header keeps each value.
  std::multimap<std::string, std::string> headers;
  // The whole body while the request is answered; the request log keeps its
  // first 64 KB, and `bodySize` says how long it was.
  std::string body;
  std::size_t bodySize = 0;
  BackendService listener = BackendService::Validator;

  int status = 0;
  std::optional<BackendResponseCode> code;

  // The first value of a header (any case of the name), or none.
  std::optional<std::string> Header(std::string name) const;
  // The path without "/api/" and without the query: "quests/claim".
  std::string Route() const;
  // The body as JSON: null when it is empty, a discarded value when it is
  // not JSON or nests too deep to be handled safely.
  nlohmann::json BodyJson() const;
};

}  // namespace local_backend
