/*
 * Runs a log-in as a chain of engine tasks: one request creates the attempt, its answer stores the
 * id, key and status and shows the page, and a polling task then asks for the status. Requests
 * share one template method, which either hands on the payload or ends the attempt with an error.
 * The current status steers the flow: while it is PENDING, polling goes on, a further log-in call
 * reuses the attempt and a cancel is possible. Results leave through the stored callback, which a
 * later call replaces.
 */
#include "account/oauth/tolk_oauth_manager.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <utility>

#include "account/oauth/custom_tab_handler.h"
#include "account/oauth/deep_link_handler.h"
#include "account/oauth/identity_api_models.h"
#include "account/oauth/qr_code_generator.h"
#include "account/oauth/sf_safari_view.h"
#include "account/oauth/token_decryptor.h"
#include "core/settings/client_settings.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "model/json/backend_json.h"
#include "net/endpoints/tolk_response.h"
#include "net/rest/backend_addresses.h"
#include "net/rest/request_encoding.h"
#include "net/rest/rest_transport.h"
#include "platform/crypto/bytes.h"

namespace account {
namespace TolkOAuth {

namespace {

constexpr const char* kSendError = "Error sending web request: ";

// The characters are overwritten before the clear, which by itself would leave them in the buffer.
void WipeText(std::string& text) {
  platform::Wipe(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
  text.clear();
}

std::string Lower(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char may hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string PagePath(TolkOAuthManager::UrlType urlType) {
  switch (urlType) {
    case TolkOAuthManager::UrlType::LOGIN:
      return "/login";
    case TolkOAuthManager::UrlType::REGISTER:
      return "/signup";
    // With no path the query follows the base address directly.
    case TolkOAuthManager::UrlType::BOTH:
      return "";
  }
  return "";
}

// Why an exchange gave no usable answer; never a header or a body.
std::string FailureReason(const platform::HttpResponse& response) {
  // A transport fault goes before the status. Without a fault, a status of 401 gives "HTTP/1.1
  // 401"; the protocol part is fixed text, not read from the response.
  if (response.fault != platform::HttpFault::None) {
    return response.faultText.empty() ? std::string(platform::HttpFaultName(response.fault)) : response.faultText;
  }
  return "HTTP/1.1 " + std::to_string(response.status);
}

}  // namespace

TolkOAuthManager::~TolkOAuthManager() {
  WipeText(currentAuthToken_);
  WipeText(attemptKey_);
}

void TolkOAuthManager::OnCreate() {
  if (m_Settings != nullptr) oAuthConfig = OAuthConfig::FromSettings(*m_Settings);
}

void TolkOAuthManager::Authenticate(ResultCallback onResult, UrlType urlType) {
  // Replaced before the status is looked at, so a second call during a pending attempt takes over
  // its result and the first caller gets none.
  onResult_ = std::move(onResult);
  if (currentStatus_ == kPending) {
    if (CustomTabHandler* tabs = customTabHandler.Get()) tabs->OpenCustomTab(BuildLoginUrl(urlType));
    return;
  }
  presentationMode_ = kBrowser;
  // The page opens later, in OnAttemptCreated, because its address needs the id of the new
  // attempt.
  StartTask(*this, CreateAttempt(urlType));
}

void TolkOAuthManager::AuthenticateWithQR(ResultCallback onResult, QrCodeCallback onQrCode, UrlType urlType) {
  onResult_ = std::move(onResult);
  onQrCode_ = std::move(onQrCode);
  // The running poll is left alone here: the same attempt is shown again, for the page this caller
  // asked for.
  if (currentStatus_ == kPending) {
    ShowQrCode(BuildLoginUrl(urlType));
    return;
  }
  presentationMode_ = kQr;
  StartTask(*this, CreateAttempt(UrlType::BOTH));
}

bool TolkOAuthManager::EndRequest() {
  if (currentStatus_ != kPending) return false;
  // Changed before the callback runs, so the polling loop stops at its next check and a log-in
  // started inside the callback creates a new attempt instead of reopening this one.
  currentStatus_ = kExpired;
  TolkOAuthDTO result;
  result.error = kFocusedGame;
  // A copy is called, so a callback that starts a new log-in may replace onResult_ without
  // destroying the function that is still running.
  if (ResultCallback callback = onResult_) callback(result);
  return true;
}

void TolkOAuthManager::ForgetAuthToken() { WipeText(currentAuthToken_); }

std::string TolkOAuthManager::BuildLoginUrl(UrlType urlType) const {
  const engine::DeviceProfile& device = GetEngine().GetDevice();
  std::string url = GetAuthPageBaseUrl() + PagePath(urlType);
  // Each value is encoded on its own: an ampersand in a device id becomes %26 and cannot begin
  // another parameter.
  url += "?authId=" + net::EncodeQueryValue(currentAuthId_);
  url += "&deviceId=" + net::EncodeQueryValue(device.deviceId);
  url += "&platform=" + net::EncodeQueryValue(Lower(device.platform));
  url += "&appIdentifier=" + net::EncodeQueryValue(device.appIdentifier);
  if (const DeepLinkHandler* deepLinks = deepLinkHandler.Get()) {
    const std::string referral = deepLinks->GetDeepLinkReferralParam();
    if (!referral.empty()) url += "&referral=" + net::EncodeQueryValue(referral);
  }
  return url;
}

std::string TolkOAuthManager::GetIdentityApiBaseUrl() const {
  // The route is read on each call, so a changed backend target applies from the next request on,
  // even during an attempt.
  const net::BackendRoute route = net::CurrentRoute();
  return oAuthConfig.ApiBase(route.target, route.localTolkId);
}

std::string TolkOAuthManager::GetAuthPageBaseUrl() const {
  const net::BackendRoute route = net::CurrentRoute();
  return oAuthConfig.PageBase(route.target, route.localTolkId);
}

std::string TolkOAuthManager::GetApiKey() const { return oAuthConfig.ApiKey(net::CurrentRoute().target); }

engine::Task TolkOAuthManager::CreateAttempt(UrlType urlType) {
  const auto onCreated = [this, urlType](const AuthAttemptCreationResponse& payload) {
    // Checked before anything is stored: without the id no status can be asked for, and without
    // the key the token cannot be decrypted.
    if (payload.id.empty() || payload.key.empty()) {
      ReportError(std::string(kSendError) + "the new attempt has no id or no key");
      return;
    }
    OnAttemptCreated(payload.id, payload.key, payload.status, urlType);
  };
  co_await SendRequest<AuthAttemptCreationResponse>(GetIdentityApiBaseUrl() + "/" + authenticationsPath_,
                                                    platform::HttpMethod::Post, onCreated);
}

void TolkOAuthManager::OnAttemptCreated(const std::string& id, const std::string& key, const std::string& status,
                                        UrlType urlType) {
  // The fields are set before the page address is built and the poll starts, as both read them.
  // Raising the number makes the polling task of an earlier attempt end at its next check.
  SetAttemptKey(key);
  ++attemptNumber_;
  currentStatus_ = status;
  currentAuthId_ = id;
  const std::string url = BuildLoginUrl(urlType);
  if (presentationMode_ == kQr) {
    ShowQrCode(url);
  } else if (CustomTabHandler* tabs = customTabHandler.Get()) {
    tabs->OpenCustomTab(url);
  }
  StartTask(*this, PollAttempt());
}

engine::Task TolkOAuthManager::PollAttempt() {
  // The attempt this task polls: a new attempt (even with the same id) gets
  // its own task.
  const std::uint64_t attempt = attemptNumber_;
  const engine::Time& time = GetEngine().GetTime();
  const std::int64_t start = time.ElapsedUs();
  const std::int64_t limit = engine::SecondsToMicros(static_cast<double>(kMaxPollingSeconds));
  // The status alone would not do: a newer attempt may be PENDING too, and the older task would
  // then go on polling beside the new one.
  auto polling = [&] { return attemptNumber_ == attempt && currentStatus_ == kPending; };
  while (time.ElapsedUs() - start < limit && polling()) {
    // The delay begins after the answer, so the requests of one task do not overlap. An answer
    // that takes 0.3 s puts 1.3 s between two sends.
    co_await RequestAttemptStatus();
    co_await engine::Seconds(kPollingDelaySeconds);
  }
  // Only running out of time is reported here. A changed status or a newer attempt ends the task
  // quietly.
  if (polling()) ReportError("Error: Max polling attempts reached.");
}

engine::Task TolkOAuthManager::RequestAttemptStatus() {
  const std::string url =
      GetIdentityApiBaseUrl() + "/" + authenticationsPath_ + "/" + net::EncodePathSegment(currentAuthId_);
  co_await SendRequest<AuthAttemptResponse>(url, platform::HttpMethod::Get, [this](const AuthAttemptResponse& payload) {
    HandleAttemptStatus(payload.status, payload.authToken);
  });
}

void TolkOAuthManager::HandleAttemptStatus(const std::string& status, const std::string& encryptedToken) {
  currentStatus_ = status;
  if (status == kSuccess) {
    // A failed decryption has already reported its error and set the status to EXPIRED, so nothing
    // follows here.
    if (DecryptAuthToken(encryptedToken)) ReportSuccess();
  } else if (status == kExpired) {
    ReportError("Error: Authentication attempt expired.");
  }
}

bool TolkOAuthManager::DecryptAuthToken(const std::string& encryptedToken) {
  platform::Result<std::string> token = TokenDecryptor::Decrypt(encryptedToken, attemptKey_);
  if (!token) {
    ReportError("Error decrypting auth token: " + token.GetError().message);
    return false;
  }
  // The old characters are wiped first because a move assignment need not overwrite them. A failed
  // decryption returns earlier and leaves the old token in place.
  WipeText(currentAuthToken_);
  currentAuthToken_ = std::move(token.Value());
  return true;
}

void TolkOAuthManager::ReportSuccess() {
  TolkOAuthDTO result;
  result.authToken = currentAuthToken_;
  result.authId = currentAuthId_;
  if (ResultCallback callback = onResult_) callback(result);
  // This copy lasts only for the callback; a receiver that needs the token later has to keep its
  // own.
  WipeText(result.authToken);
  currentStatus_ = kSuccess;
}

void TolkOAuthManager::ReportError(const std::string& message) {
  // Set before the callback, as in EndRequest, so that a log-in from inside it creates a new
  // attempt.
  currentStatus_ = kExpired;
  // No token: an earlier success's token must not pass for this attempt's.
  TolkOAuthDTO result;
  result.authId = currentAuthId_;
  result.error = message;
  if (ResultCallback callback = onResult_) callback(result);
}

void TolkOAuthManager::ShowQrCode(const std::string& url) {
  engine::TextureRef texture = QrCodeGenerator::Generate(url, kQrSize, kQrSize);
  if (QrCodeCallback callback = onQrCode_) callback(texture);
}

template <class Payload>
engine::Task TolkOAuthManager::SendRequest(std::string url, platform::HttpMethod method,
                                           std::function<void(const Payload&)> onPayload) {
  platform::HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  request.contentType = "application/json";
  request.headers.push_back({"X-API-KEY", GetApiKey()});
  net::RestTransport* transport = m_Transport;
  // Both are needed: the transport carries the request and the settings give its time-out.
  if (transport == nullptr || m_Settings == nullptr) {
    ReportError(std::string(kSendError) + "no transport to send it on");
    co_return;
  }
  request.timeoutMs = net::RequestTimeoutMs(*m_Settings);
  engine::AsyncResult<platform::HttpResponse> sent = transport->Client().Send(std::move(request));
  co_await engine::Await(sent);
  const platform::HttpResponse* response = sent.Value();
  if (response == nullptr) {
    ReportError(std::string(kSendError) + "the request did not complete");
    co_return;
  }
  // The status is checked before the body, so the body of an error answer is not parsed.
  if (!response->IsSuccessStatus()) {
    ReportError(kSendError + FailureReason(*response));
    co_return;
  }
  const auto answer = Model::Json::Read<net::TolkResponse<Payload>>(response->body);
  if (!answer.Ok()) {
    // The reader's message may quote the body: only where it broke is told.
    ReportError(std::string(kSendError) + "the answer is not JSON of the expected shape" +
                (answer.path.empty() ? std::string() : " at " + answer.path));
    co_return;
  }
  // Valid JSON may still lack the payload; this check comes before the dereference below.
  if (!answer.value || !answer.value->payload) {
    ReportError(std::string(kSendError) + "the answer holds no payload");
    co_return;
  }
  onPayload(*answer.value->payload);
}

void TolkOAuthManager::SetAttemptKey(std::string key) {
  // Wiped before the new key moves in, as the assignment could leave the old characters in memory.
  WipeText(attemptKey_);
  attemptKey_ = std::move(key);
}

}  // namespace TolkOAuth

}  // namespace account
