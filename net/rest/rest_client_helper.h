// `RestClientHelper`: how the client talks HTTP with the game backend (the
// validator), the matchmaker and the identity platform. Every operation is
// called on the main thread and returns at once; its callbacks (either may
// be null) run on the main thread in a later frame, never inside the call,
// and its returned result completes after them with the same outcome. A
// typed success callback gets the answer read as its type, whatever backend
// code the envelope holds: the caller tests it. A failure gets
// INTERNAL_ERROR for an HTTP error status, CONNECTION_ERROR for no answer
// or an answer that cannot be used; the identity PUTs get the bare status.
// Nothing is retried, nothing cached; every request times out after 15 s.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/errors/backend_response_code.h"
#include "engine/core/async_result.h"
#include "model/json/backend_json.h"
#include "net/rest/backend_addresses.h"
#include "net/rest/rest_exchange.h"
#include "net/rest/rest_outcome.h"
#include "platform/http/http.h"

#include "model/player/player_data.h"
#include "model/replies/vorn_response.h"

namespace net {

template <class O>
concept JsonObject = !std::is_convertible_v<const O&, std::string_view>;

class RestClientHelper {
 public:
  static constexpr std::string_view kJson = "application/json";
  static constexpr std::string_view kText = "text/plain";

  static std::string GetValidatorUrl();
  static std::string GetMatchmakerUrl();
  static std::string GetIdentityUrl();
  static std::string GetHumanityToken();

  static void SetDefaultHeader(const std::string& name, const std::string& value);
  // Removing a missing name does nothing.
  static void RemoveDefaultHeader(const std::string& name);

  static platform::HttpRequest CreateGetRequest(const std::string& base, const std::string& path);
  static platform::HttpRequest CreateBodyRequest(const std::string& base, const std::string& path, std::string body,
                                                 std::string contentType);

  // GET.
  static engine::AsyncResult<RestOutcome<platform::HttpResponse>> Get(std::string base, std::string path,
                                                                      RawSuccess success, Failure failure);
  template <class T>
  static engine::AsyncResult<RestOutcome<T>> Get(std::string base, std::string path, TypedSuccess<T> success,
                                                 Failure failure) {
    return Typed<T>({RestFamily::Get, std::move(base), std::move(path), std::nullopt, {}}, std::move(success),
                    std::move(failure));
  }
  template <class T>
  static engine::AsyncResult<RestOutcome<T>> Get(std::string path, TypedSuccess<T> success, Failure failure) {
    return Get<T>(GetValidatorUrl(), std::move(path), std::move(success), std::move(failure));
  }

  // POST.
  static engine::AsyncResult<RestOutcome<platform::HttpResponse>> Post(std::string base, std::string path,
                                                                       std::string body, RawSuccess success,
                                                                       Failure failure, std::string contentType);
  // No body, no callbacks: its error line is still written.
  static engine::AsyncResult<RestOutcome<platform::HttpResponse>> Post(std::string base, std::string path);
  template <class T>
  static engine::AsyncResult<RestOutcome<T>> Post(std::string base, std::string path, std::string body,
                                                  TypedSuccess<T> success, Failure failure, std::string contentType) {
    return Typed<T>({RestFamily::Post, std::move(base), std::move(path), std::move(body), std::move(contentType)},
                    std::move(success), std::move(failure));
  }
  template <class T>
  static engine::AsyncResult<RestOutcome<T>> Post(std::string path, TypedSuccess<T> success, Failure failure) {
    return Typed<T>({RestFamily::Post, GetValidatorUrl(), std::move(path), std::nullopt, std::string(kJson)},
                    std::move(success), std::move(failure));
  }
  // An object, written as JSON.
  template <class T, JsonObject O>
  static engine::AsyncResult<RestOutcome<T>> Post(std::string path, const O& object, TypedSuccess<T> success,
                                                  Failure failure) {
    return Post<T>(GetValidatorUrl(), std::move(path), Model::Json::Write(object), std::move(success),
                   std::move(failure), std::string(kJson));
  }
  // A text, sent unchanged as "text/plain".
  template <class T>
  static engine::AsyncResult<RestOutcome<T>> Post(std::string path, std::string_view text, TypedSuccess<T> success,
                                                  Failure failure) {
    return Post<T>(GetValidatorUrl(), std::move(path), std::string(text), std::move(success), std::move(failure),
                   std::string(kText));
  }
  template <class T, JsonObject M>
  static engine::AsyncResult<RestOutcome<T>> Post(std::string path, const M& model, TypedSuccess<T> success,
                                                  Failure failure, std::string contentType) {
    return Post<T>(GetValidatorUrl(), std::move(path), Model::Json::Write(model), std::move(success),
                   std::move(failure), std::move(contentType));
  }
  template <JsonObject M>
  static engine::AsyncResult<RestOutcome<platform::HttpResponse>> Post(std::string path, const M& model,
                                                                       RawSuccess success, Failure failure,
                                                                       std::string contentType) {
    return Post(GetValidatorUrl(), std::move(path), Model::Json::Write(model), std::move(success), std::move(failure),
                std::move(contentType));
  }

  // PUT: logged with the Post wording.
  template <class T>
  static engine::AsyncResult<RestOutcome<T>> Put(std::string base, std::string path, std::string body,
                                                 TypedSuccess<T> success, Failure failure, std::string contentType) {
    return Typed<T>({RestFamily::Put, std::move(base), std::move(path), std::move(body), std::move(contentType)},
                    std::move(success), std::move(failure));
  }
  template <class T>
  static engine::AsyncResult<RestOutcome<T>> Put(std::string path, TypedSuccess<T> success, Failure failure) {
    return Typed<T>({RestFamily::Put, GetValidatorUrl(), std::move(path), std::nullopt, std::string(kJson)},
                    std::move(success), std::move(failure));
  }
  // An object or a model, written as JSON.
  template <class T, class O>
  static engine::AsyncResult<RestOutcome<T>> Put(std::string path, const O& object, TypedSuccess<T> success,
                                                 Failure failure) {
    return Put<T>(GetValidatorUrl(), std::move(path), Model::Json::Write(object), std::move(success),
                  std::move(failure), std::string(kJson));
  }
  template <class T, class M>
  static engine::AsyncResult<RestOutcome<T>> Put(std::string path, const M& model, TypedSuccess<T> success,
                                                 std::string contentType, Failure failure) {
    return Put<T>(GetValidatorUrl(), std::move(path), Model::Json::Write(model), std::move(success), std::move(failure),
                  std::move(contentType));
  }

  // PUT to the identity platform with "X-Humanity-Token" on this request
  // only. The failure gets the HTTP status (0 with no answer); a fault of
  // the success path calls nothing.
  template <class T>
  static engine::AsyncResult<RestOutcome<T>> IdentityPut(std::string base, std::string path, std::string body,
                                                         TypedSuccess<T> success, StatusFailure failure,
                                                         std::string contentType) {
    return Typed<T>(
        {RestFamily::IdentityPut, std::move(base), std::move(path), std::move(body), std::move(contentType)},
        std::move(success), StatusOnly(std::move(failure)));
  }
  template <class T>
  static engine::AsyncResult<RestOutcome<T>> IdentityPut(std::string path, TypedSuccess<T> success,
                                                         StatusFailure failure) {
    return Typed<T>({RestFamily::IdentityPut, GetIdentityUrl(), std::move(path), std::nullopt, std::string(kJson)},
                    std::move(success), StatusOnly(std::move(failure)));
  }

  // The awaitable GET of the validator, on a client of its own that sends
  // exactly "FBT" and "Build". It always completes with an envelope: the
  // answer's, or an empty one with INTERNAL_ERROR (an error status, a
  // time-out, an empty or unreadable answer, no "FBT") or CONNECTION_ERROR
  // (no connection).
  template <class Envelope>
  static engine::AsyncResult<Envelope> GetAsync(std::string path) {
    engine::AsyncResult<Envelope> result;
    GetAsyncText(std::move(path), [result](std::optional<std::string> text, BackendResponseCode failure,
                                           const std::string& address) mutable {
      Envelope envelope;
      if (!text) {
        envelope.code = failure;
      } else {
        Model::Json::ReadResult<Envelope> read = Model::Json::Read<Envelope>(*text);
        if (read.value) {
          envelope = std::move(*read.value);
        } else {
          LogAwaitableFault(address, read.Ok() ? "empty answer" : read.error);
          envelope.code = BackendResponseCode::INTERNAL_ERROR;
        }
      }
      result.Succeed(std::move(envelope));
    });
    return result;
  }

  // Pokes the matchmaker's queue; the caller may watch the answer (a
  // failed poke pairs nobody) or drop it.
  static engine::AsyncResult<RestOutcome<platform::HttpResponse>> TriggerPvpMatchmaking();
  static engine::AsyncResult<RestOutcome<platform::HttpResponse>> TriggerTournamentMatchmaking();

  // Posts a cheat command unchanged to "cheats" as "text/plain"; a success
  // hands the player data to the backend session, then runs `onApplied`.
  static engine::AsyncResult<RestOutcome<Model::VornResponse<Model::PlayerData>>> PostCheat(
      std::string text, std::function<void()> onApplied);

 private:
  template <class T>
  static engine::AsyncResult<RestOutcome<T>> Typed(RestExchange exchange, TypedSuccess<T> success, Failure failure) {
    return Typed<T>(std::move(exchange), std::move(success), [failure = std::move(failure)](const RestEnding& ending) {
      if (failure) failure(ending.code);
    });
  }

  template <class T>
  static engine::AsyncResult<RestOutcome<T>> Typed(RestExchange exchange, TypedSuccess<T> success,
                                                   std::function<void(const RestEnding&)> onFailure) {
    engine::AsyncResult<RestOutcome<T>> result;
    auto value = std::make_shared<std::optional<T>>();
    SendExchange(
        std::move(exchange),
        [success = std::move(success), value](const platform::HttpResponse& response) {
          Model::Json::ReadResult<T> read = Model::Json::Read<T>(response.body);
          if (!read.Ok()) throw RestFault(read.error);
          *value = std::move(read.value);
          if (success) success(*value ? &**value : nullptr);
        },
        [result, value, onFailure = std::move(onFailure)](const RestEnding& ending) mutable {
          if (!ending.succeeded) {
            value->reset();
            ReportFailure([&] { onFailure(ending); });
          }
          result.Succeed(RestOutcome<T>{ending.succeeded, std::move(*value), ending.code, ending.status});
        });
    return result;
  }

  // An identity failure: the status of an HTTP failure, nothing for a
  // fault of the success path.
  static std::function<void(const RestEnding&)> StatusOnly(StatusFailure failure) {
    return [failure = std::move(failure)](const RestEnding& ending) {
      if (failure && ending.httpFailure) failure(ending.status);
    };
  }

  using AwaitableDone =
      std::function<void(std::optional<std::string> text, BackendResponseCode failure, const std::string& path)>;
  static void GetAsyncText(std::string path, AwaitableDone done);
  static void LogAwaitableFault(const std::string& path, const std::string& fault);
};

}  // namespace net
