// Account creation, the update of the player's private data and the links
// of other accounts: the sequences of LoginManager that create or change a
// game account on the backend. Each asynchronous step writes its outcome
// into a record made for that call, which the sequence reads once the step
// has ended; a step that ends without an answer counts as INTERNAL_ERROR.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "account/login/login_manager.h"
#include "account/login/login_session.h"
#include "account/signup/signup_checks.h"
#include "engine/core/engine.h"
#include "model/account/login_models.h"
#include "model/account/user_models.h"
#include "model/player/player_data.h"
#include "model/replies/vorn_response.h"
#include "net/cloud/cloud_services.h"
#include "net/endpoints/auth_api.h"
#include "net/endpoints/session_bodies.h"
#include "net/rest/backend_reply.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"
#include "net/tracking/analytics_events.h"
#include "ui/kit/result_record.h"

namespace account {

namespace {

using LoginReply = Model::VornResponse<Model::LoginResponse>;

// A password that meets every rule, for the callers whose forms have no
// password field.
constexpr const char* kSamplePassword = "Sample#Pass1";

// A step that ended without answering failed.
BackendResponseCode Answered(const ui::kit::ResultRecord& record) {
  return record.code == BackendResponseCode::UNDEFINED ? BackendResponseCode::INTERNAL_ERROR : record.code;
}

void Report(const LoginResultCallback& callback, BackendResponseCode code, const std::string& text) {
  if (callback) callback(code, text);
}

void Report(const LoginCodeCallback& callback, BackendResponseCode code) {
  if (callback) callback(code);
}

// Posts a registration and reports SUCCESS with the backend's custom token,
// or the failure with no text; `onSuccess` sees a successful answer first.
template <class Request, class OnSuccess>
engine::Task PostRegistration(std::string path, Request request, LoginResultCallback callback, OnSuccess onSuccess) {
  auto sent = net::RestClientHelper::Post<LoginReply>(std::move(path), request, nullptr, nullptr);
  const auto reply = co_await net::Reply(std::move(sent), net::PayloadRule::Optional);
  if (!reply.Ok()) {
    Report(callback, reply.code, "");
    co_return;
  }
  Model::LoginResponse login;
  if (const Model::LoginResponse* payload = reply.Payload()) login = *payload;
  onSuccess(login);
  Report(callback, reply.code, login.authToken.value_or(""));
}

net::ICloudAuthService* CloudAuth() { return net::CloudServices::Auth(); }

void SignOutCloud() {
  if (net::ICloudAuthService* auth = CloudAuth()) auth->SignOut();
}

// The loaded player record, shared, so a late answer still has it.
std::shared_ptr<Model::PlayerData> LoadedPlayer(const net::BackendManager* backend) {
  return backend != nullptr && backend->m_PlayerDataLoaded ? backend->m_Player : nullptr;
}

// The accounts of other platforms that can be linked to a game account.
enum class AccountLink : int { Tolk, Steam, Elixir, Playstation };

struct LinkRoute {
  AccountLink kind;
  const char* path;
};

constexpr std::array<LinkRoute, 4> kLinkRoutes = {{
    {AccountLink::Tolk, "auth/tolk/link"},
    {AccountLink::Steam, "auth/steam/link"},
    {AccountLink::Elixir, "auth/elixir/link"},
    {AccountLink::Playstation, "auth/playstation/link"},
}};

constexpr const char* kLinkedTolkId = "linked";

// Every link is one post of the token to its path. A Tolk link marks the
// player as linked before reporting, and the pending rewards are claimed
// after it whatever its outcome.
engine::Task LinkAccount(AccountLink kind, LoginCodeCallback callback, std::string token,
                         ui::kit::Source<net::BackendManager> backend) {
  net::ExchangeTolkTokenRequest request;
  request.token = std::move(token);
  auto sent = net::RestClientHelper::Post<Model::VornResponse<>>(kLinkRoutes[static_cast<std::size_t>(kind)].path,
                                                                 request, nullptr, nullptr);
  const auto reply = co_await net::Reply(std::move(sent), net::PayloadRule::Optional);
  const BackendResponseCode code = reply.code;
  if (kind == AccountLink::Tolk && code == BackendResponseCode::SUCCESS) {
    if (Model::PlayerData* player = GameUtils::GetPlayerData()) player->m_TolkId = kLinkedTolkId;
  }
  Report(callback, code);
  if (kind == AccountLink::Tolk) LoginManager::LoadRewards(LoadedPlayer(ui::kit::Seated(backend)));
}

}  // namespace

// --- Guest accounts ------------------------------------------------------------

engine::Task LoginManager::SignUpGuest(LoginResultCallback callback) {
  LoginSession* session = Session();
  if (session == nullptr) {
    Report(callback, BackendResponseCode::INTERNAL_ERROR, "");
    co_return;
  }
  session->SetQXTokenReceived(false);

  auto anonymous = std::make_shared<ui::kit::ResultRecord>();
  net::ICloudAuthService* auth = CloudAuth();
  const std::shared_ptr<net::ICloudUser> user = auth != nullptr ? auth->GetCurrentUser() : nullptr;
  if (user != nullptr && user->IsAnonymous()) {
    anonymous->code = BackendResponseCode::SUCCESS;
  } else {
    co_await LoginAnonimous(ui::kit::RecordInto(anonymous));
  }
  if (Answered(*anonymous) != BackendResponseCode::SUCCESS) {
    Report(callback, Answered(*anonymous), anonymous->text);
    co_return;
  }

  auto registration = std::make_shared<ui::kit::ResultRecord>();
  co_await RegisterGuestAccount(ui::kit::RecordInto(registration));
  if (Answered(*registration) != BackendResponseCode::SUCCESS) {
    Report(callback, Answered(*registration), "");
    co_return;
  }

  SignOutCloud();
  auto signIn = std::make_shared<ui::kit::ResultRecord>();
  co_await LoginSessionWithCustomToken(registration->text, ui::kit::RecordInto(signIn));
  if (Answered(*signIn) != BackendResponseCode::SUCCESS) {
    Report(callback, Answered(*signIn), signIn->text);
    co_return;
  }
  // The session may have gone with a log-out while this ran.
  session = Session();
  if (session == nullptr) {
    Report(callback, BackendResponseCode::INTERNAL_ERROR, "");
    co_return;
  }
  co_await session->LoadPlayerDataAndLogin(std::move(callback));
}

engine::Task LoginManager::RegisterGuestAccount(LoginResultCallback callback) {
  net::GuestRegisterRequest request;
  request.deviceId = GetEngine().GetDevice().deviceId;
  co_await PostRegistration("auth/guest/register", std::move(request), std::move(callback),
                            [](const Model::LoginResponse& login) {
                              net::AnalyticsEvents::SendGuestRegistration(login.userId.value_or(""));
                            });
}

// --- Game accounts of Tolk accounts --------------------------------------------

engine::Task LoginManager::SignUpQXFromTolkAndValidate(std::string year, std::string month, std::string day,
                                                       std::string country, std::string username, bool eulaAccepted,
                                                       LoginResultCallback callback) {
  const SignUpFormData form = PrepareSignUpForm(year, month, day, country);
  const std::optional<std::string> error =
      ValidateSignUpForm(true, true, true, true, form.yearFilled, form.monthFilled, form.dayFilled, form.countryValid,
                         year, month, day, kSamplePassword, username, true);
  if (error) {
    Report(callback, BackendResponseCode::HANDLED_ERROR, *error);
    co_return;
  }
  co_await SignUpQXFromTolk(std::move(year), std::move(month), std::move(day), form.country, std::move(username),
                            eulaAccepted, std::move(callback));
}

engine::Task LoginManager::SignUpQXFromTolk(std::optional<std::string> year, std::optional<std::string> month,
                                            std::optional<std::string> day, std::optional<std::string> country,
                                            std::optional<std::string> username, bool eulaAccepted,
                                            LoginResultCallback callback) {
  LoginSession* session = Session();
  if (session == nullptr) {
    Report(callback, BackendResponseCode::INTERNAL_ERROR, "");
    co_return;
  }
  auto anonymous = std::make_shared<ui::kit::ResultRecord>();
  co_await LoginAnonimous(ui::kit::RecordInto(anonymous));
  if (Answered(*anonymous) != BackendResponseCode::SUCCESS) {
    Report(callback, Answered(*anonymous), anonymous->text);
    co_return;
  }

  auto registration = std::make_shared<ui::kit::ResultRecord>();
  co_await RegisterTolkAccount(session->GetTolkToken(), std::move(day), std::move(month), std::move(year),
                               std::move(username), std::move(country), eulaAccepted,
                               ui::kit::RecordInto(registration));
  // The anonymous account only served the registration.
  SignOutCloud();
  if (Answered(*registration) != BackendResponseCode::SUCCESS) {
    Report(callback, Answered(*registration), "");
    co_return;
  }

  auto signIn = std::make_shared<ui::kit::ResultRecord>();
  co_await LoginSessionWithCustomToken(registration->text, ui::kit::RecordInto(signIn));
  if (Answered(*signIn) != BackendResponseCode::SUCCESS) {
    Report(callback, Answered(*signIn), "");
    co_return;
  }
  // The session may have gone with a log-out while this ran.
  session = Session();
  if (session == nullptr) {
    Report(callback, BackendResponseCode::INTERNAL_ERROR, "");
    co_return;
  }
  co_await session->LoadPlayerDataAndLogin(std::move(callback));
}

engine::Task LoginManager::RegisterTolkAccount(std::optional<std::string> tolkToken, std::optional<std::string> day,
                                               std::optional<std::string> month, std::optional<std::string> year,
                                               std::optional<std::string> username, std::optional<std::string> country,
                                               bool eulaAccepted, LoginResultCallback callback) {
  net::RegisterTolkRequest request;
  request.username = std::move(username);
  request.token = std::move(tolkToken);
  request.birthYear = std::move(year);
  request.birthMonth = std::move(month);
  request.birthDay = std::move(day);
  request.country = std::move(country);
  request.eulaAccepted = eulaAccepted;
  co_await PostRegistration("auth/tolk/register", std::move(request), std::move(callback),
                            [](const Model::LoginResponse& login) {
                              const std::string userId = login.user ? login.user->id.value_or("") : "";
                              net::AnalyticsEvents::SendTolkIdRegistration(userId);
                            });
}

// --- Private data --------------------------------------------------------------

engine::Task LoginManager::ValidateUserDataAndUpdate(LoginResultCallback callback, std::string day, std::string month,
                                                     std::string year, std::string username, std::string country) {
  const SignUpFormData form = PrepareSignUpForm(year, month, day, country);
  const std::optional<std::string> error =
      ValidateSignUpForm(true, true, true, true, form.yearFilled, form.monthFilled, form.dayFilled, form.countryValid,
                         year, month, day, kSamplePassword, username, true);
  if (error && !error->empty()) {
    Report(callback, BackendResponseCode::HANDLED_ERROR, *error);
    co_return;
  }
  // The task is made apart from its co_await: a handler made inside the
  // co_await expression was destroyed twice.
  engine::Task update =
      UpdateUserData(std::move(day), std::move(month), std::move(year), std::move(username), form.country,
                     [callback](BackendResponseCode code) { Report(callback, code, ""); });
  co_await std::move(update);
}

engine::Task LoginManager::UpdateUserData(std::string day, std::string month, std::string year, std::string username,
                                          std::string country, LoginCodeCallback callback) {
  net::BackendManager* backend = ui::kit::Seated(m_Backend);
  if (backend == nullptr) {
    Report(callback, BackendResponseCode::INTERNAL_ERROR);
    co_return;
  }
  Model::UpdateUserRequest request;
  request.birthDay = day;
  request.birthMonth = month;
  request.birthYear = year;
  request.country = country;
  request.username = username;
  auto update = std::make_shared<ui::kit::ResultRecord>();
  const auto onUpdate = [update](BackendResponseCode code) { update->code = code; };
  engine::Task updating = backend->UpdatePlayerPrivate(onUpdate, std::move(request));
  co_await std::move(updating);
  const BackendResponseCode code = Answered(*update);
  // Only a change the backend took is kept locally, so a refused one never
  // shows as made.
  backend = ui::kit::Seated(m_Backend);
  if (code == BackendResponseCode::SUCCESS && backend != nullptr) {
    Model::GetUserResponse& data = backend->InitializePrivateData();
    data.birthDay = std::move(day);
    data.birthMonth = std::move(month);
    data.birthYear = std::move(year);
    data.country = std::move(country);
    data.name = std::move(username);
  }
  Report(callback, code);
}

// --- Links and terms -----------------------------------------------------------

engine::Task LoginManager::LinkTolk(LoginCodeCallback callback, std::string token) {
  return LinkAccount(AccountLink::Tolk, std::move(callback), std::move(token), m_Backend);
}

engine::Task LoginManager::LinkSteam(LoginCodeCallback callback, std::string token) {
  return LinkAccount(AccountLink::Steam, std::move(callback), std::move(token), m_Backend);
}

engine::Task LoginManager::LinkElixir(LoginCodeCallback callback, std::string token) {
  return LinkAccount(AccountLink::Elixir, std::move(callback), std::move(token), m_Backend);
}

engine::Task LoginManager::LinkPlaystation(LoginCodeCallback callback, std::string token) {
  return LinkAccount(AccountLink::Playstation, std::move(callback), std::move(token), m_Backend);
}

// The identity platform's terms call answers only through callbacks (its
// failure carries a text); they write a record shared with this task.
engine::Task LoginManager::AcceptEula(LoginResultCallback callback, std::string userToken) {
  auto accepted = std::make_shared<ui::kit::ResultRecord>();
  auto done = std::make_shared<bool>(false);
  net::AuthApi::AcceptTerms(
      userToken,
      [accepted, done](const net::TolkResponse<>*) {
        accepted->code = BackendResponseCode::SUCCESS;
        *done = true;
      },
      [accepted, done](BackendResponseCode code, const std::string& text) {
        accepted->code = code;
        accepted->text = text;
        *done = true;
      });
  co_await engine::Until([&done] { return *done; });
  Report(callback, accepted->code, accepted->text);
}

}  // namespace account
