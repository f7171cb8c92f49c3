// The HTTP client of the game: one request in, one answer later. `Send`
// returns at once; the answer completes the result on the main thread in a
// later frame (frame step 4), never inside the call. A result always
// succeeds with a response: a failed exchange is told by its fault and a
// status of 0, so callers can tell an error status from no answer at all.
// Requests are sent from the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/async_result.h"

namespace engine {
class Journal;
}

namespace platform {

enum class HttpMethod { Get, Post, Put };

// Why no usable answer came: none, the time-out passed, the peer refused the
// connection, or anything else (name resolution, TLS, a broken transfer).
// TooLarge: the answer went past the request's maxAnswerBytes and was let go.
enum class HttpFault { None, TimeOut, Refused, TooLarge, Other };

std::string_view HttpMethodName(HttpMethod method);
std::string_view HttpFaultName(HttpFault fault);

struct HttpHeader {
  std::string name;
  std::string value;
};

// The largest answer a request keeps unless it says otherwise.
inline constexpr std::size_t kDefaultMaxAnswerBytes = 16u << 20;
// The most a setting may let an answer be: an answer is kept whole in
// memory (1 GB).
inline constexpr std::size_t kLargestMaxAnswerBytes = std::size_t{1} << 30;

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  // Absolute: "https://host/api/users/self?x=1".
  std::string url;
  std::vector<HttpHeader> headers;
  std::string body;
  // Sent as "Content-Type" when not empty.
  std::string contentType;
  std::int64_t timeoutMs = 15000;
  // A longer answer (also one sent in chunks, without a length) fails with
  // HttpFault::TooLarge, and what came of it is let go.
  std::size_t maxAnswerBytes = kDefaultMaxAnswerBytes;
  // Reads the backend's own result code from an answer, for the journal
  // line only (the REST client sets it); empty text journals none.
  std::function<std::string(const struct HttpResponse&)> journalCode;
};

struct HttpResponse {
  // The HTTP status; 0 when no answer came.
  int status = 0;
  std::string body;
  HttpFault fault = HttpFault::None;
  // What went wrong, for error lines; empty without a fault. Never holds a
  // header or a body.
  std::string faultText;

  bool IsSuccessStatus() const { return fault == HttpFault::None && status >= 200 && status <= 299; }
};

class Http {
 public:
  virtual ~Http() = default;
  // Never throws; a request that cannot be started completes with a fault.
  virtual engine::AsyncResult<HttpResponse> Send(HttpRequest request) = 0;
};

// The path with its query of an absolute address: "https://h/api/x?y=1" ->
// "/api/x?y=1"; "/" when it has none. The fragment is dropped.
std::string PathAndQuery(std::string_view url);

// The journal line of a finished exchange, channel "http": the method and
// the path with its query (secret-looking query values redacted) as its
// text, then the fields status, fault (only when there was one), code (the
// backend's, when the request can read one) and ms:
// "GET /api/public/time status=200 code=0 ms=2". Never a header or a body.
void JournalExchange(engine::Journal& journal, const HttpRequest& request, const HttpResponse& response,
                     std::int64_t milliseconds);

}  // namespace platform
