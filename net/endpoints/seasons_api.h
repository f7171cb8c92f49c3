// `SeasonsApi`: the current ranked season, read by the server configuration.
#pragma once

#include "model/replies/vorn_response.h"
#include "model/season/season_models.h"
#include "net/rest/rest_outcome.h"

namespace net {

class SeasonsApi {
 public:
  // GET "seasons/current".
  static BackendCall<Model::VornResponse<Model::SeasonResponse>> GetCurrentSeason(
      TypedSuccess<Model::VornResponse<Model::SeasonResponse>> success = {}, Failure failure = {});
};

}  // namespace net
