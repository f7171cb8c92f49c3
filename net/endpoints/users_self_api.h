// `UsersSelfApi`: the signed-in user's pending reward messages, the
// referral code the player entered and the notice that the session ends.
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
  // Tells the backend that the session ends: a POST with no body to the
  // base address + "/users/self/disconnect" carrying only the "FBT" session
  // header, on a client of its own; the answer is not read. Before log-in
  // (no "FBT" default header) nothing is sent.
  static void Disconnect();
};

}  // namespace net
