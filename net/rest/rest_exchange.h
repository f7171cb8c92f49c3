// The one request path under every form of the REST client: it builds the
// request (address, body, content type, time-out, the default headers as
// they are now, the identity token for identity PUTs), sends it, and when the
// answer comes runs the success path or logs the error line and reports the
// failure. Forms only choose the base, the body and how the answer is read.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/errors/backend_response_code.h"
#include "platform/http/http.h"

namespace net {

enum class RestFamily { Get, Post, Put, IdentityPut };

struct RestExchange {
  RestFamily family = RestFamily::Get;
  std::string base;
  std::string path;
  // None sends no body.
  std::optional<std::string> body;
  std::string contentType;
};

// How an exchange ended.
struct RestEnding {
  bool succeeded = false;
  BackendResponseCode code = BackendResponseCode::SUCCESS;
  int status = 0;
  // The failure is the HTTP client's own (an error status or no answer),
  // not a fault of the success path.
  bool httpFailure = false;
};

// A fault of the success path: an answer that does not read as the type
// asked for.
class RestFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The request description: base + "/" + path, nothing encoded here; the
// body and content type; the client's time-out. No headers.
platform::HttpRequest DescribeRequest(platform::HttpMethod method, const std::string& base, const std::string& path,
                                      std::optional<std::string> body, std::string contentType);

// Sends the exchange. On a success status `success` runs (whatever it
// throws is a fault: the error line, then a failure); then `done` runs with
// the ending. Both run on the main thread in a later frame.
void SendExchange(RestExchange exchange, std::function<void(const platform::HttpResponse&)> success,
                  std::function<void(const RestEnding&)> done);

// Runs a failure callback; what it throws is logged, never passed on.
void ReportFailure(const std::function<void()>& call);

// The error line of a family: "[Error] RestClientHelper/Get ({path}): {fault}",
// the Post wording for POST, PUT and identity PUT.
std::string RestErrorLine(RestFamily family, const std::string& path, const std::string& fault);

// The fault text of a failed answer: its status or its kind of fault; never
// an address, a header or a body.
std::string HttpFailureText(const platform::HttpResponse& response);

}  // namespace net
