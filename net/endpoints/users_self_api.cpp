/*
 * Two of the calls go through the shared REST helper, which sends them with the transport's usual
 * handling. The disconnect notice instead describes its own request and gives it straight to the
 * transport.
 */
#include "net/endpoints/users_self_api.h"

#include <memory>
#include <utility>

#include "engine/core/engine.h"

#include "net/rest/request_encoding.h"
#include "net/rest/rest_client_helper.h"
#include "net/rest/rest_exchange.h"
#include "net/rest/rest_transport.h"

namespace net {

void UsersSelfApi::ClaimUserRewards(TypedSuccess<RewardsReply> success) {
  RestClientHelper::Post<RewardsReply>("users/self/rewards", std::move(success), nullptr);
}

void UsersSelfApi::SetReferralCode(const std::string& referralCode) {
  RestClientHelper::Put<Model::VornResponse<>>(
      "users/self/referral-code?referralCode=" + EncodeQueryValue(referralCode), nullptr, nullptr);
}

void UsersSelfApi::Disconnect() {
  RestTransport& transport = CurrentRestTransport();
  const auto& headers = transport.DefaultHeaders();
  const auto fbt = headers.find("FBT");
  if (fbt == headers.end()) return;
  platform::HttpRequest request = DescribeRequest(platform::HttpMethod::Post, RestClientHelper::GetValidatorUrl(),
                                                  "users/self/disconnect", std::nullopt, {});
  // The request is described with no headers, so the session header is copied in by hand; the
  // other default headers stay out.
  request.headers.push_back({"FBT", fbt->second});
  transport.SendOnOwnClient(std::move(request));
}

}  // namespace net
