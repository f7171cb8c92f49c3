/*
 * Gives methods and faults their fixed words, cuts an address down to its path and query, and
 * joins these into the one journal line of a finished exchange, redacting the address before it is
 * written.
 */
#include "platform/http/http.h"

#include "engine/core/journal.h"
#include "platform/script/redact.h"

namespace platform {

std::string_view HttpMethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get:
      return "GET";
    case HttpMethod::Post:
      return "POST";
    case HttpMethod::Put:
      return "PUT";
  }
  return "GET";
}

std::string_view HttpFaultName(HttpFault fault) {
  switch (fault) {
    case HttpFault::None:
      return "none";
    case HttpFault::TimeOut:
      return "time-out";
    case HttpFault::Refused:
      return "refused";
    case HttpFault::TooLarge:
      return "too-large";
    case HttpFault::Other:
      return "other";
  }
  return "other";
}

std::string PathAndQuery(std::string_view url) {
  std::size_t start = 0;
  if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos) {
    start = url.find_first_of("/?#", scheme + 3);
    if (start == std::string_view::npos) return "/";
  }
  std::string_view rest = url.substr(start);
  rest = rest.substr(0, rest.find('#'));
  std::string out;
  // Without a path the slash is added: "?x=1" becomes "/?x=1", and the nothing left of "#f"
  // becomes "/".
  if (rest.empty() || rest.front() == '?') out.push_back('/');
  out.append(rest);
  return out;
}

void JournalExchange(engine::Journal& journal, const HttpRequest& request, const HttpResponse& response,
                     std::int64_t milliseconds) {
  std::string code;
  if (request.journalCode) {
    // The reader is the caller's code; if it throws, the line is still written, only without its
    // code field.
    try {
      code = request.journalCode(response);
    } catch (...) {
      code.clear();
    }
  }
  const std::string method(HttpMethodName(request.method));
  const std::string path = RedactUrl(PathAndQuery(request.url));
  std::vector<engine::JournalField> fields{{"status", std::to_string(response.status)}};
  if (response.fault != HttpFault::None) fields.push_back({"fault", std::string(HttpFaultName(response.fault))});
  if (!code.empty()) fields.push_back({"code", code});
  fields.push_back({"ms", std::to_string(milliseconds)});
  std::string text = method + " " + path;
  journal.Info("http", std::move(text), std::move(fields));
}

}  // namespace platform
