/*
 * Asks the backend for the current season with a GET that takes no parameters, passing both
 * callbacks on and returning the call.
 */
#include "net/endpoints/seasons_api.h"

#include <utility>

#include "net/rest/rest_client_helper.h"

namespace net {

BackendCall<Model::VornResponse<Model::SeasonResponse>> SeasonsApi::GetCurrentSeason(
    TypedSuccess<Model::VornResponse<Model::SeasonResponse>> success, Failure failure) {
  return RestClientHelper::Get<Model::VornResponse<Model::SeasonResponse>>("seasons/current", std::move(success),
                                                                           std::move(failure));
}

}  // namespace net
