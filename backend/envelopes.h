// The answer bodies of the services: the backend's and the matchmaker's
// envelope {"code","strCode","payload","error"} and the identity platform's
// {"statusCode","strStatusCode","payload"}.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/errors/backend_response_code.h"

namespace local_backend {

nlohmann::json Envelope(BackendResponseCode code, nlohmann::json payload = nullptr, nlohmann::json error = nullptr);
nlohmann::json IdentityEnvelope(int status, nlohmann::json payload = nullptr);

// "OK", "CREATED", "UNAUTHORIZED", ...; "STATUS_<n>" for a status without a
// name here.
std::string StatusName(int status);

}  // namespace local_backend
