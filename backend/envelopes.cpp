#include "backend/envelopes.h"

#include <utility>

namespace local_backend {

nlohmann::json Envelope(BackendResponseCode code, nlohmann::json payload, nlohmann::json error) {
  return {{"code", static_cast<std::int32_t>(code)},
          {"strCode", BackendResponseCodeName(code)},
          {"payload", std::move(payload)},
          {"error", std::move(error)}};
}

nlohmann::json IdentityEnvelope(int status, nlohmann::json payload) {
  return {{"statusCode", status}, {"strStatusCode", StatusName(status)}, {"payload", std::move(payload)}};
}

std::string StatusName(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "CREATED";
    case 204:
      return "NO_CONTENT";
    case 400:
      return "BAD_REQUEST";
    case 401:
      return "UNAUTHORIZED";
    case 403:
      return "FORBIDDEN";
    case 404:
      return "NOT_FOUND";
    case 409:
      return "CONFLICT";
    case 500:
      return "INTERNAL_SERVER_ERROR";
    default:
      return "STATUS_" + std::to_string(status);
  }
}

}  // namespace local_backend
