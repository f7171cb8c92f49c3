#include "net/endpoints/auth_api.h"

#include <utility>

#include "core/text_ids/text_id_lookup.h"
#include "net/rest/rest_client_helper.h"

namespace net {

void AuthApi::AcceptTerms(const std::string& accessToken, TypedSuccess<TolkResponse<>> success, TermsFailure failure) {
  RestClientHelper::SetDefaultHeader("Authorization", "Bearer " + accessToken);
  // The request has copied the headers when it is created; the bearer token
  // must reach no later request.
  auto outcome = RestClientHelper::IdentityPut<TolkResponse<>>("users/self/terms", std::move(success), nullptr);
  RestClientHelper::RemoveDefaultHeader("Authorization");
  outcome.Then([failure = std::move(failure)](const engine::AsyncResult<RestOutcome<TolkResponse<>>>& result) {
    const RestOutcome<TolkResponse<>>* ended = result.Value();
    if (ended == nullptr || ended->succeeded || !failure) return;
    ReportFailure(
        [&] { failure(BackendResponseCode::INTERNAL_ERROR, core::ReadTextId("INFO/TID_INFO_EULA_ERROR_ACCEPT")); });
  });
}

}  // namespace net
