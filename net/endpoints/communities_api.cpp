/*
 * Sends the request that joins a community and returns the pending call; the code is encoded
 * before it enters the path, so "ñ/x" gives "communities/%C3%B1%2Fx/players".
 */
#include "net/endpoints/communities_api.h"

#include <utility>

#include "net/rest/request_encoding.h"
#include "net/rest/rest_client_helper.h"

namespace net {

BackendCall<CommunitiesApi::JoinReply> CommunitiesApi::JoinCommunity(const std::string& communityId,
                                                                     TypedSuccess<JoinReply> success, Failure failure) {
  return RestClientHelper::Post<JoinReply>("communities/" + EncodePathSegment(communityId) + "/players",
                                           std::move(success), std::move(failure));
}

}  // namespace net
