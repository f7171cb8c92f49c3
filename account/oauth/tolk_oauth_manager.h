// `TolkOAuthManager`: the client of the Tolk identity platform's browser
// log-in. It creates an authentication attempt on the platform's API, opens
// the platform's log-in page for it (an in-app tab, or a QR code for
// another device), polls the attempt once a second for up to 600 s of game
// time until it succeeds or expires, decrypts the token of a success and
// hands the caller a `TolkOAuthDTO`. Only one attempt exists at a time and
// the latest caller gets its result. An error result carries no token, and
// the persistent session's log-out makes it forget the last one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "account/oauth/oauth_config.h"
#include "account/oauth/tolk_oauth_dto.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/render/material.h"
#include "platform/http/http.h"
#include "ui/kit/services.h"

namespace core {
class ClientSettings;
}

namespace net {
class RestTransport;
}

namespace account {

class CustomTabHandler;
class DeepLinkHandler;
class SFSafariView;

namespace TolkOAuth {

// What the client uses of the rest of the game, handed in by its
// registration (`AddTolkOAuth`).
struct TolkOAuthServices : ui::kit::Services<TolkOAuthServices> {
  // The client settings: the platform's addresses and keys, and the
  // requests' time-out.
  const core::ClientSettings* m_Settings = nullptr;
  // The engine's transport, which the platform's API requests go out on.
  net::RestTransport* m_Transport = nullptr;
};

class TolkOAuthManager : public engine::Component, public TolkOAuthServices {
 public:
  // Which page an attempt opens: "/login", "/signup", or the page that
  // offers both.
  enum class UrlType { LOGIN = 0, REGISTER = 1, BOTH = 2 };

  using ResultCallback = std::function<void(const TolkOAuthDTO&)>;
  using QrCodeCallback = std::function<void(const engine::TextureRef&)>;

  static constexpr const char* kPending = "PENDING";
  static constexpr const char* kSuccess = "SUCCESS";
  static constexpr const char* kExpired = "EXPIRED";
  static constexpr const char* kBrowser = "BROWSER";
  static constexpr const char* kQr = "QR";
  static constexpr float kMaxPollingSeconds = 600.0f;
  static constexpr float kPollingDelaySeconds = 1.0f;
  static constexpr int kQrSize = 512;
  // The error of a cancelled attempt.
  static constexpr const char* kFocusedGame = "FOCUSED_GAME";

  engine::Ref<CustomTabHandler> customTabHandler;
  engine::Ref<DeepLinkHandler> deepLinkHandler;
  engine::Ref<SFSafariView> sFSafariView;
  // Read from the handed-in client settings when the component is created
  // (the defaults without them).
  OAuthConfig oAuthConfig;

  explicit TolkOAuthManager(const TolkOAuthServices& services = {}) : TolkOAuthServices(services) {}
  TolkOAuthManager(const TolkOAuthManager&) = default;
  // Wipes the token and the attempt key.
  ~TolkOAuthManager() override;

  void OnCreate() override;

  // A browser log-in: reopens the page of a pending attempt (built for
  // `urlType`) or creates a new attempt; `onResult` replaces the callback.
  void Authenticate(ResultCallback onResult, UrlType urlType);
  // A QR log-in: shows the pending attempt's page as a QR code, or creates
  // a new attempt for the page that offers both.
  void AuthenticateWithQR(ResultCallback onResult, QrCodeCallback onQrCode, UrlType urlType);
  // Cancels a pending attempt: its result is the error "FOCUSED_GAME".
  // False, calling nothing, when no attempt is pending.
  bool EndRequest();

  // Forgets the decrypted token of the last success (the session's
  // log-out), wiping its text.
  void ForgetAuthToken();

  // What the client holds now.
  bool HasAuthToken() const { return !currentAuthToken_.empty(); }
  const std::optional<std::string>& CurrentStatus() const { return currentStatus_; }
  const std::string& CurrentAuthId() const { return currentAuthId_; }
  const std::string& PresentationMode() const { return presentationMode_; }

  // The log-in page address of the current attempt.
  std::string BuildLoginUrl(UrlType urlType) const;
  // For the backend target of the current moment.
  std::string GetIdentityApiBaseUrl() const;
  std::string GetAuthPageBaseUrl() const;
  std::string GetApiKey() const;

 private:
  engine::Task CreateAttempt(UrlType urlType);
  void OnAttemptCreated(const std::string& id, const std::string& key, const std::string& status, UrlType urlType);
  engine::Task PollAttempt();
  engine::Task RequestAttemptStatus();
  void HandleAttemptStatus(const std::string& status, const std::string& encryptedToken);
  bool DecryptAuthToken(const std::string& encryptedToken);
  void ReportSuccess();
  void ReportError(const std::string& message);
  void ShowQrCode(const std::string& url);
  // Sends a request without body with the platform's two headers; a
  // failure, or an answer that is not JSON of the expected shape, ends the
  // attempt with "Error sending web request: " and the reason, else the
  // payload goes to `onPayload`.
  template <class Payload>
  engine::Task SendRequest(std::string url, platform::HttpMethod method, std::function<void(const Payload&)> onPayload);
  void SetAttemptKey(std::string key);

  std::string currentAuthToken_;
  std::string currentAuthId_;
  std::optional<std::string> currentStatus_;
  std::string authenticationsPath_ = "api/oauth/authentications";
  std::string attemptKey_;
  ResultCallback onResult_;
  QrCodeCallback onQrCode_;
  std::string presentationMode_ = kBrowser;
  // Counts the attempts created, so each polling task knows its own.
  std::uint64_t attemptNumber_ = 0;
};

}  // namespace TolkOAuth

using TolkOAuth::TolkOAuthManager;

}  // namespace account
