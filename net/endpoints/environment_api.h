// `EnvironmentApi`: asks the backend which target it serves, at start-up.
#pragma once

#include <string>

#include "model/replies/vorn_response.h"
#include "net/rest/rest_outcome.h"

namespace net {

class EnvironmentApi {
 public:
  // GET "public/environment"; the payload is the target's name.
  static BackendCall<Model::VornResponse<std::string>> GetEnvironment(
      TypedSuccess<Model::VornResponse<std::string>> success = {}, Failure failure = {});
};

}  // namespace net
