/*
 * Turns a call into an exchange and its ending into callbacks plus an awaitable result. The
 * untyped operations fill a RestExchange and hand it to Raw, which carries the response from the
 * success step to the ending. Default headers live in the current RestTransport, so the setters
 * here and GetAsyncText work on the same map. GetAsyncText does not use Raw: it sends its own
 * request and reports through `done`, from which GetAsync builds the envelope. PostCheat sits on
 * the typed Post and tests the backend code itself.
 */
#include "net/rest/rest_client_helper.h"

#include <exception>

#include "core/log/game_log.h"
#include "core/paths/endpoints.h"
#include "engine/core/engine.h"
#include "model/replies/vorn_response.h"
#include "net/rest/rest_transport.h"

namespace net {

namespace {

// May be null; the callers below then answer with an empty string.
const core::ClientSettings* Settings() { return core::CurrentClientSettings(); }

// The route is asked for on each call, so a change of target or local flag shows in the next
// address.
std::string AddressOf(WebService service) {
  const core::ClientSettings* settings = Settings();
  return settings != nullptr ? BaseAddress(*settings, CurrentRoute(), service) : std::string();
}

// The untyped counterpart of Typed in the header: the body is passed on unread, so a 200 with
// malformed JSON still counts as a success here.
engine::AsyncResult<RestOutcome<platform::HttpResponse>> Raw(RestExchange exchange, RawSuccess success,
                                                             Failure failure) {
  engine::AsyncResult<RestOutcome<platform::HttpResponse>> result;
  // Shared because two separate callbacks need it: the first stores the response, the second moves
  // it into the outcome.
  auto kept = std::make_shared<std::optional<platform::HttpResponse>>();
  SendExchange(
      std::move(exchange),
      [success = std::move(success), kept](const platform::HttpResponse& response) {
        *kept = response;
        // The response is stored before this call. If the callback throws, the exchange ends as a
        // failure with a response already kept, which is why the ending clears it.
        if (success) success(response);
      },
      [result, kept, failure = std::move(failure)](const RestEnding& ending) mutable {
        if (!ending.succeeded) {
          kept->reset();
          if (failure) ReportFailure([&] { failure(ending.code); });
        }
        // A failed exchange also completes through Succeed; the failure is told by the outcome's
        // `succeeded` flag, so a waiter must test that and not just completion.
        result.Succeed({ending.succeeded, std::move(*kept), ending.code, ending.status});
      });
  return result;
}

}  // namespace

std::string RestClientHelper::GetValidatorUrl() { return AddressOf(WebService::Validator); }
std::string RestClientHelper::GetMatchmakerUrl() { return AddressOf(WebService::Matchmaker); }
std::string RestClientHelper::GetIdentityUrl() { return AddressOf(WebService::Identity); }

// The token follows the target alone. A local flag moves an address but leaves the token as it
// was.
std::string RestClientHelper::GetHumanityToken() {
  const core::ClientSettings* settings = Settings();
  return settings != nullptr ? HumanityToken(*settings, CurrentRoute().target) : std::string();
}

// An existing name gets the new value. Requests already created keep the headers they were given.
void RestClientHelper::SetDefaultHeader(const std::string& name, const std::string& value) {
  CurrentRestTransport().DefaultHeaders().insert_or_assign(name, value);
}

void RestClientHelper::RemoveDefaultHeader(const std::string& name) {
  CurrentRestTransport().DefaultHeaders().erase(name);
}

platform::HttpRequest RestClientHelper::CreateGetRequest(const std::string& base, const std::string& path) {
  return DescribeRequest(platform::HttpMethod::Get, base, path, std::nullopt, {});
}

platform::HttpRequest RestClientHelper::CreateBodyRequest(const std::string& base, const std::string& path,
                                                          std::string body, std::string contentType) {
  return DescribeRequest(platform::HttpMethod::Post, base, path, std::move(body), std::move(contentType));
}

engine::AsyncResult<RestOutcome<platform::HttpResponse>> RestClientHelper::Get(std::string base, std::string path,
                                                                               RawSuccess success, Failure failure) {
  return Raw({RestFamily::Get, std::move(base), std::move(path), std::nullopt, {}}, std::move(success),
             std::move(failure));
}

engine::AsyncResult<RestOutcome<platform::HttpResponse>> RestClientHelper::Post(std::string base, std::string path,
                                                                                std::string body, RawSuccess success,
                                                                                Failure failure,
                                                                                std::string contentType) {
  return Raw({RestFamily::Post, std::move(base), std::move(path), std::move(body), std::move(contentType)},
             std::move(success), std::move(failure));
}

// The content type is JSON even though there is no body.
engine::AsyncResult<RestOutcome<platform::HttpResponse>> RestClientHelper::Post(std::string base, std::string path) {
  return Raw({RestFamily::Post, std::move(base), std::move(path), std::nullopt, std::string(kJson)}, nullptr, nullptr);
}

engine::AsyncResult<RestOutcome<platform::HttpResponse>> RestClientHelper::TriggerPvpMatchmaking() {
  return Post(GetMatchmakerUrl(), "matchmaking/PVP");
}
engine::AsyncResult<RestOutcome<platform::HttpResponse>> RestClientHelper::TriggerTournamentMatchmaking() {
  return Post(GetMatchmakerUrl(), "matchmaking/TOURNAMENT");
}

void RestClientHelper::LogAwaitableFault(const std::string& path, const std::string& fault) {
  GameUtils::GameLog::LogError("[Error-Exception] RestClientHelper/Get (" + path + "): " + fault, true);
}

// Does the untyped half of GetAsync, so the template in the header only has to parse. `done` gets
// either a body, or no text and the code to put into the envelope. A missing "FBT" is answered
// through the engine's schedule rather than directly, so that `done` does not run inside the call.
void RestClientHelper::GetAsyncText(std::string path, AwaitableDone done) {
  RestTransport& transport = CurrentRestTransport();
  engine::Engine& engine = transport.GetEngine();
  const auto& headers = transport.DefaultHeaders();
  const auto fbt = headers.find("FBT");
  if (fbt == headers.end()) {
    // Nothing is sent; the task still completes, in a later frame.
    engine.ScheduleCompletion(1, [path = std::move(path), done = std::move(done)] {
      LogAwaitableFault(path, "no \"FBT\" header is set");
      done(std::nullopt, BackendResponseCode::INTERNAL_ERROR, path);
    });
    return;
  }
  platform::HttpRequest request = CreateGetRequest(GetValidatorUrl(), path);
  request.headers.push_back({"FBT", fbt->second});
  const auto build = headers.find("Build");
  // A missing "Build" is sent as an empty value, whereas a missing "FBT" stops the request above.
  request.headers.push_back({"Build", build != headers.end() ? build->second : std::string()});
  // Gives the backend code as a number in text: a body with "code":25 yields "25", an unreadable
  // or empty one yields an empty string.
  request.journalCode = [](const platform::HttpResponse& response) -> std::string {
    const Model::Json::ReadResult<Model::VornResponse<>> read = Model::Json::Read<Model::VornResponse<>>(response.body);
    return read.value ? std::to_string(static_cast<std::int32_t>(read.value->code)) : std::string();
  };

  // A client of this call alone.
  auto answer = transport.SendOnOwnClient(std::move(request));
  answer.Then([path = std::move(path),
               done = std::move(done)](const engine::AsyncResult<platform::HttpResponse>& result) mutable {
    const platform::HttpResponse* response = result.Value();
    if (response == nullptr) return;
    if (response->IsSuccessStatus()) {
      // SUCCESS here speaks for the HTTP exchange only. The body may still hold a refusal or be
      // unreadable, which GetAsync finds out when it parses the text.
      done(response->body, BackendResponseCode::SUCCESS, path);
    } else if (response->fault == platform::HttpFault::None) {
      // No fault means that an answer did arrive, with an error status.
      GameUtils::GameLog::LogError(
          "[Error-Http] RestClientHelper/Get (" + path + "): " + std::to_string(response->status), true);
      done(std::nullopt, BackendResponseCode::INTERNAL_ERROR, path);
    } else {
      GameUtils::GameLog::LogError(
          "[Error-HttpException] RestClientHelper/Get (" + path + "): " + HttpFailureText(*response), true);
      // A time-out maps to INTERNAL_ERROR here, while the callback forms report it as
      // CONNECTION_ERROR. Callers that switch between the two must allow for this.
      done(std::nullopt,
           response->fault == platform::HttpFault::TimeOut ? BackendResponseCode::INTERNAL_ERROR
                                                           : BackendResponseCode::CONNECTION_ERROR,
           path);
    }
  });
}

engine::AsyncResult<RestOutcome<Model::VornResponse<Model::PlayerData>>> RestClientHelper::PostCheat(
    std::string text, std::function<void()> onApplied) {
  using Reply = Model::VornResponse<Model::PlayerData>;
  // Passing a string_view selects the overload that sends plain text; it copies the text before
  // this function returns, so the view does not outlive `text`.
  return Post<Reply>(
      std::string(GameUtils::Endpoints::Cheats), std::string_view(text),
      [onApplied = std::move(onApplied)](const Reply* reply) {
        // An empty answer arrives as a null reply and counts as a refusal. Without a strCode the
        // logged line ends after the colon.
        if (reply == nullptr || !reply->IsSuccess()) {
          GameUtils::GameLog::LogError(
              "Failed to apply cheat: " + (reply != nullptr ? reply->strCode.value_or(std::string()) : std::string()),
              true);
          return;
        }
        RestTransport& transport = CurrentRestTransport();
        // The sink runs before `onApplied`, so the action already sees the new player data. With
        // no payload or no sink this step is skipped, but the action still runs.
        if (reply->payload && transport.cheatPlayerDataSink) transport.cheatPlayerDataSink(*reply->payload);
        if (onApplied) onApplied();
      },
      [](BackendResponseCode) {});
}

}  // namespace net
