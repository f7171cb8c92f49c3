#include "net/endpoints/users_self_api.h"

#include <utility>

#include "net/rest/request_encoding.h"
#include "net/rest/rest_client_helper.h"

namespace net {

void UsersSelfApi::ClaimUserRewards(TypedSuccess<RewardsReply> success) {
  RestClientHelper::Post<RewardsReply>("users/self/rewards", std::move(success), nullptr);
}

void UsersSelfApi::SetReferralCode(const std::string& referralCode) {
  RestClientHelper::Put<Model::VornResponse<>>(
      "users/self/referral-code?referralCode=" + EncodeQueryValue(referralCode), nullptr, nullptr);
}

}  // namespace net
