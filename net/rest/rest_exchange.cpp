/*
 * Builds an HTTP request from a RestExchange, sends it through the current engine's transport and
 * turns the answer into a RestEnding. SendExchange drives the rest: settings, route and default
 * headers are read at the moment of sending, while the callbacks wait inside the continuation on
 * the answer. Whatever the success callback throws is caught there and becomes a logged failure,
 * so an exchange can fail after a good HTTP status.
 */
#include "net/rest/rest_exchange.h"

#include <exception>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/log/game_log.h"
#include "core/settings/client_settings.h"
#include "engine/core/json_depth.h"
#include "net/rest/backend_addresses.h"
#include "net/rest/rest_transport.h"

namespace net {

namespace {

platform::HttpMethod MethodOf(RestFamily family) {
  switch (family) {
    case RestFamily::Get:
      return platform::HttpMethod::Get;
    case RestFamily::Post:
      return platform::HttpMethod::Post;
    case RestFamily::Put:
    case RestFamily::IdentityPut:
      return platform::HttpMethod::Put;
  }
  // Reached only by a value outside the enumerators; the switch has no default, so a compiler can
  // warn when a new family is left out.
  return platform::HttpMethod::Get;
}

// The backend code an answer's envelope carries, for the journal line only:
// "code" of the game's envelope, "statusCode" of the identity platform's.
std::function<std::string(const platform::HttpResponse&)> EnvelopeCodeReader(RestFamily family) {
  const char* member = family == RestFamily::IdentityPut ? "statusCode" : "code";
  // Captures a pointer to a string literal, which lives as long as the program, so the reader may
  // outlive this call.
  return [member](const platform::HttpResponse& response) -> std::string {
    if (response.body.empty()) return {};
    const engine::JsonRead read = engine::ReadJsonText(response.body);
    if (!read.document || !read.document->is_object()) return {};
    const nlohmann::json& document = *read.document;
    const auto found = document.find(member);
    // A code sent as text or as a fraction gives an empty string: 25 becomes "25", while "25" in
    // quotes is passed over.
    if (found == document.end() || !found->is_number_integer()) return {};
    return std::to_string(found->get<std::int64_t>());
  };
}

// Needs a non-null pointer, so callers take std::current_exception() inside their catch block.
std::string FaultOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& fault) {
    return fault.what();
  } catch (...) {
    return "unknown fault";
  }
}

}  // namespace

platform::HttpRequest DescribeRequest(platform::HttpMethod method, const std::string& base, const std::string& path,
                                      std::optional<std::string> body, std::string contentType) {
  platform::HttpRequest request;
  request.method = method;
  request.url = base + "/" + path;
  if (body) request.body = std::move(*body);
  request.contentType = std::move(contentType);
  const core::ClientSettings* settings = core::CurrentClientSettings();
  // Without settings the time-out is 15000 ms and the answer limit keeps the request's own
  // default.
  request.timeoutMs = settings != nullptr ? RequestTimeoutMs(*settings) : 15000;
  if (settings != nullptr) request.maxAnswerBytes = MaxAnswerBytes(*settings);
  return request;
}

void ReportFailure(const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    GameUtils::GameLog::LogError("RestClientHelper: a failure callback failed: " + FaultOf(std::current_exception()),
                                 true);
  }
}

std::string RestErrorLine(RestFamily family, const std::string& path, const std::string& fault) {
  const char* wording = family == RestFamily::Get ? "Get" : "Post";
  return std::string("[Error] RestClientHelper/") + wording + " (" + path + "): " + fault;
}

std::string HttpFailureText(const platform::HttpResponse& response) {
  // A status wins over the fault kind: 404 gives "HTTP 404", and the fault is looked at only when
  // the status is 0.
  if (response.status != 0) return "HTTP " + std::to_string(response.status);
  // The limit is named, not its value: settings are never printed.
  if (response.fault == platform::HttpFault::TooLarge) {
    return "no answer (larger than the " + std::string(setting_keys::kMaxAnswerBytes) + " setting allows)";
  }
  return "no answer (" + std::string(platform::HttpFaultName(response.fault)) + ")";
}

void SendExchange(RestExchange exchange, std::function<void(const platform::HttpResponse&)> success,
                  std::function<void(const RestEnding&)> done) {
  RestTransport& transport = CurrentRestTransport();
  // The path is passed by reference and stays intact here, because the continuation below moves it
  // out for its error lines. Body and content type are given up now.
  platform::HttpRequest request = DescribeRequest(MethodOf(exchange.family), exchange.base, exchange.path,
                                                  std::move(exchange.body), std::move(exchange.contentType));
  // The map as it is now: a header removed right after this call still
  // travels with this request.
  for (const auto& [name, value] : transport.DefaultHeaders()) request.headers.push_back({name, value});
  if (exchange.family == RestFamily::IdentityPut) {
    const core::ClientSettings* settings = core::CurrentClientSettings();
    // The token follows the route's target at this moment, so a later change of target does not
    // touch a request already sent. Without settings the header still goes out, with an empty
    // value.
    const std::string token = settings != nullptr ? HumanityToken(*settings, CurrentRoute().target) : std::string();
    request.headers.push_back({"X-Humanity-Token", token});
  }
  request.journalCode = EnvelopeCodeReader(exchange.family);

  auto answer = transport.Client().Send(std::move(request));
  answer.Then([family = exchange.family, path = std::move(exchange.path), success = std::move(success),
               done = std::move(done)](const engine::AsyncResult<platform::HttpResponse>& result) {
    const platform::HttpResponse* response = result.Value();
    // Cancelled with its engine: nobody is left to tell.
    if (response == nullptr) return;
    RestEnding ending;
    ending.status = response->status;
    if (response->IsSuccessStatus()) {
      try {
        if (success) success(*response);
        // Set only after the callback returns. If it throws, the ending keeps the good status and
        // httpFailure stays false, which tells an unusable answer from a failed request.
        ending.succeeded = true;
      } catch (...) {
        GameUtils::GameLog::LogError(RestErrorLine(family, path, FaultOf(std::current_exception())), true);
        ending.code = BackendResponseCode::CONNECTION_ERROR;
      }
    } else {
      GameUtils::GameLog::LogError(RestErrorLine(family, path, HttpFailureText(*response)), true);
      ending.httpFailure = true;
      // A 404 becomes INTERNAL_ERROR; a refused connection, with status 0, becomes
      // CONNECTION_ERROR.
      ending.code = response->status != 0 ? BackendResponseCode::INTERNAL_ERROR : BackendResponseCode::CONNECTION_ERROR;
    }
    // Stands outside the try, so a throw from done is not taken for a fault of the success path.
    if (done) done(ending);
  });
}

}  // namespace net
