// `AuthApi`: the acceptance of the end-user licence on the identity
// platform. The player's access token travels as a bearer "Authorization"
// default header that lives only while the request is being started; every
// failure, whatever the platform answered, is reported as INTERNAL_ERROR
// with the licence error text.
#pragma once

#include <functional>
#include <string>

#include "core/errors/backend_response_code.h"
#include "net/endpoints/tolk_response.h"
#include "net/rest/rest_outcome.h"

namespace net {

class AuthApi {
 public:
  using TermsFailure = std::function<void(BackendResponseCode, const std::string& text)>;

  // Identity PUT "users/self/terms" with no body. Any success status is an
  // acceptance; the members of the answer are not read.
  static void AcceptTerms(const std::string& accessToken, TypedSuccess<TolkResponse<>> success, TermsFailure failure);
};

}  // namespace net
