#include "net/endpoints/seasons_api.h"

#include <utility>

#include "net/rest/rest_client_helper.h"

namespace net {

void SeasonsApi::GetCurrentSeason(TypedSuccess<Model::VornResponse<Model::SeasonResponse>> success, Failure failure) {
  RestClientHelper::Get<Model::VornResponse<Model::SeasonResponse>>("seasons/current", std::move(success),
                                                                    std::move(failure));
}

}  // namespace net
