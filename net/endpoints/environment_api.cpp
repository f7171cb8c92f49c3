/*
 * Asks the backend for its target name with a plain GET, moves both callbacks into the request and
 * returns the pending call to the caller.
 */
#include "net/endpoints/environment_api.h"

#include <utility>

#include "net/rest/rest_client_helper.h"

namespace net {

BackendCall<Model::VornResponse<std::string>> EnvironmentApi::GetEnvironment(
    TypedSuccess<Model::VornResponse<std::string>> success, Failure failure) {
  return RestClientHelper::Get<Model::VornResponse<std::string>>("public/environment", std::move(success),
                                                                 std::move(failure));
}

}  // namespace net
