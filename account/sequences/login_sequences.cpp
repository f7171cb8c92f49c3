// The log-in chains of `LoginManager`: a guest by the device's identity, a
// Tolk account through the browser log-in, a remembered cloud account
// straight to the player load, and the two backend token requests they
// start with.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "account/login/login_manager.h"
#include "account/login/persistent_auth_session.h"
#include "account/sequences/sequence_steps.h"
#include "core/log/game_log.h"
#include "core/paths/endpoints.h"
#include "engine/core/engine.h"
#include "model/account/login_models.h"
#include "model/replies/vorn_response.h"
#include "net/cloud/cloud_services.h"
#include "net/endpoints/session_bodies.h"
#include "net/rest/backend_reply.h"
#include "net/rest/rest_client_helper.h"

namespace account {

namespace {

using LoginReply = Model::VornResponse<Model::LoginResponse>;

// A backend log-in answer as the step's code and text: SUCCESS with the
// auth token, else the answer's or the call's code with no text. An empty
// answer, or one whose success carries no token, cannot be used.
std::pair<BackendResponseCode, std::string> LoginAnswer(const net::BackendReply<LoginReply>& reply) {
  if (reply.emptyAnswer) return {BackendResponseCode::CONNECTION_ERROR, std::string()};
  if (!reply.Ok()) return {AnswerCode(reply.code), std::string()};
  const Model::LoginResponse* login = reply.Success();
  if (login != nullptr && login->authToken) return {BackendResponseCode::SUCCESS, *login->authToken};
  return {BackendResponseCode::CONNECTION_ERROR, std::string()};
}

// Posts a request for a backend log-in token and reports what it came to.
template <class Request>
engine::Task RequestLoginToken(std::string_view path, Request request, LoginResultCallback callback) {
  auto sent = net::RestClientHelper::Post<LoginReply>(std::string(path), request, nullptr, nullptr);
  const auto reply = co_await net::Reply(std::move(sent), net::PayloadRule::Optional);
  const auto [code, token] = LoginAnswer(reply);
  Report(callback, code, token);
}

}  // namespace

LoginSession* LoginManager::Session() const {
  if (LoginSession* session = m_Session.Get()) return session;
  return authSessionView_.IsPresent() ? &authSessionView_ : nullptr;
}

engine::Task LoginManager::CheckIfUserAlreadyLogged(bool forceNormal, LoginResultCallback onTokenFailure) {
  LoginSession* session = Session();
  if (session == nullptr || !session->IsRememberCredentialsLogin()) co_return;
  if (forceNormal) {
    session->SetNormalLogin();
    session->SetQXTokenReceived(false);
    co_return;
  }
  net::ICloudAuthService* auth = net::CloudServices::Auth();
  const std::shared_ptr<net::ICloudUser> user = auth != nullptr ? auth->GetCurrentUser() : nullptr;
  if (user == nullptr || user->IsAnonymous()) co_return;

  // The reload's outcome does not matter, only that it has ended.
  const auto reload = Watch(*this, user->Reload());
  co_await engine::Until([&reload] { return reload->done; });

  // The token listener may store a token meanwhile; that ends the attempts
  // as well. A failed attempt is followed by the next at once.
  int failures = 0;
  bool obtained = false;
  while (!session->IsQXTokenReceived() && !obtained) {
    const auto token = Watch(*this, user->GetIdToken(false));
    co_await engine::Until([&token] { return token->done; });
    if (const std::string* idToken = token->result.Value()) {
      session->SetToken(*idToken);
      obtained = true;
    } else if (++failures >= kMaxTokenAttempts) {
      GameUtils::GameLog::Log("[LoginManager] No id token after " + std::to_string(failures) + " attempts");
      Report(onTokenFailure, BackendResponseCode::CONNECTION_ERROR, Tr("ERROR/TID_CONNECTION_ERROR"));
      co_return;
    }
  }
}

engine::Task LoginManager::CompleteLoginGuest(LoginResultCallback callback) {
  const auto tokenFailure = std::make_shared<ui::kit::ResultRecord>();
  co_await CheckIfUserAlreadyLogged(false, StoreInto(tokenFailure));
  if (tokenFailure->Answered()) {
    Report(callback, tokenFailure->code, tokenFailure->text);
    co_return;
  }
  LoginSession* session = Session();
  if (session == nullptr) {
    Report(callback, BackendResponseCode::INTERNAL_ERROR, Tr("ERROR/TID_INTERNAL_ERROR"));
    co_return;
  }
  if (!session->IsRememberCredentialsLogin()) {
    const auto guest = std::make_shared<ui::kit::ResultRecord>();
    co_await GetGuestTokenRequest(StoreInto(guest));
    if (guest->code != BackendResponseCode::SUCCESS) {
      Report(callback, guest->code, std::string());
      co_return;
    }
    const auto signIn = std::make_shared<ui::kit::ResultRecord>();
    co_await LoginSessionWithCustomToken(guest->text, StoreInto(signIn));
    if (signIn->code != BackendResponseCode::SUCCESS) {
      Report(callback, signIn->code, signIn->text);
      co_return;
    }
  }
  co_await session->LoadPlayerDataAndLogin(std::move(callback));
}

engine::Task LoginManager::CompleteLoginWithTolk(bool forceCredentials, LoginResultCallback callback,
                                                 TolkOAuthManager::UrlType urlType) {
  Report(callback, BackendResponseCode::DISPLAY_MESSAGE, Tr("MISC/TID_TEXT_WAIT_LOGGING"));
  const auto tokenFailure = std::make_shared<ui::kit::ResultRecord>();
  co_await CheckIfUserAlreadyLogged(forceCredentials, StoreInto(tokenFailure));
  if (tokenFailure->Answered()) {
    Report(callback, tokenFailure->code, tokenFailure->text);
    co_return;
  }
  LoginSession* session = Session();
  if (session == nullptr) {
    Report(callback, BackendResponseCode::INTERNAL_ERROR, Tr("ERROR/TID_INTERNAL_ERROR"));
    co_return;
  }
  if (!session->IsRememberCredentialsLogin()) {
    const auto tolk = std::make_shared<ui::kit::ResultRecord>();
    co_await LoginOnTolk(StoreInto(tolk), urlType);
    if (tolk->code != BackendResponseCode::SUCCESS) {
      Report(callback, tolk->code, tolk->text);
      co_return;
    }
    const auto exchange = std::make_shared<ui::kit::ResultRecord>();
    co_await GetQXTokenWithTolkToken(StoreInto(exchange), tolk->text);
    if (exchange->code != BackendResponseCode::SUCCESS) {
      // The Tolk account has no game account yet: the flows create one.
      const std::string text =
          exchange->code == BackendResponseCode::USER_NOT_FOUND ? Tr("ERROR/TID_TOLK_ID_HAS_NO_PROGRESS") : "";
      Report(callback, exchange->code, text);
      co_return;
    }
    const auto signIn = std::make_shared<ui::kit::ResultRecord>();
    co_await LoginSessionWithCustomToken(exchange->text, StoreInto(signIn));
    if (signIn->code != BackendResponseCode::SUCCESS) {
      Report(callback, signIn->code, signIn->text);
      co_return;
    }
  }
  co_await session->LoadPlayerDataAndLogin(std::move(callback));
}

engine::Task LoginManager::GetGuestTokenRequest(LoginResultCallback callback) {
  net::GuestLoginRequest request;
  request.deviceId = GetEngine().GetDevice().deviceId;
  // Made apart from its co_await, as a task taking a callback must be.
  engine::Task sent = RequestLoginToken(GameUtils::Endpoints::GuestLogin, std::move(request), std::move(callback));
  co_await std::move(sent);
}

engine::Task LoginManager::GetQXTokenWithTolkToken(LoginResultCallback callback, std::string tolkToken) {
  net::ExchangeTolkTokenRequest request;
  request.token = std::move(tolkToken);
  engine::Task sent = RequestLoginToken(GameUtils::Endpoints::TolkLogin, std::move(request), std::move(callback));
  co_await std::move(sent);
}

}  // namespace account
