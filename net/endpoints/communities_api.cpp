#include "net/endpoints/communities_api.h"

#include <utility>

#include "net/rest/request_encoding.h"
#include "net/rest/rest_client_helper.h"

namespace net {

void CommunitiesApi::JoinCommunity(const std::string& communityId, TypedSuccess<JoinReply> success, Failure failure) {
  RestClientHelper::Post<JoinReply>("communities/" + EncodePathSegment(communityId) + "/players", std::move(success),
                                    std::move(failure));
}

}  // namespace net
