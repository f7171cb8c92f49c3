// `UsersSelfApi`: the signed-in user's pending reward messages and the
// referral code the player entered.
#pragma once

#include <string>

#include "model/replies/vorn_response.h"
#include "model/rewards/reward_models.h"
#include "net/rest/rest_outcome.h"

namespace net {

class UsersSelfApi {
 public:
  using RewardsReply = Model::VornResponse<Model::UserRewardsResponse>;

  // POST "users/self/rewards"; a failure is dropped.
  static void ClaimUserRewards(TypedSuccess<RewardsReply> success);
  // PUT "users/self/referral-code?referralCode=" and the encoded code, so
  // the query keeps one parameter whatever the player typed; no callbacks.
  static void SetReferralCode(const std::string& referralCode);
};

}  // namespace net
