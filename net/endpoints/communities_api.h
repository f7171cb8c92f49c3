// `CommunitiesApi`: joining a community by the code the player typed; the
// answer names the avatar the community grants. The code goes into the path
// as one percent-encoded segment, so no code can change the path.
#pragma once

#include <string>

#include "model/profile/profile_models.h"
#include "model/replies/vorn_response.h"
#include "net/rest/rest_outcome.h"

namespace net {

class CommunitiesApi {
 public:
  using JoinReply = Model::VornResponse<Model::AvatarResponse>;

  // POST "communities/{id}/players" with no body.
  static BackendCall<JoinReply> JoinCommunity(const std::string& communityId, TypedSuccess<JoinReply> success = {},
                                              Failure failure = {});
};

}  // namespace net
