// `OAuthConfig`: what the Tolk identity platform's browser log-in is
// configured with: the API keys (`projectId` for the PROD backend target,
// `sandboxProjectId` for every other one) and the base addresses of the
// platform's API and log-in page, each for production and for the main
// (non-production) deployment. All are client settings (config/client.json
// or the environment), never written in code and never logged. With the
// backend session's local-test flag for the identity platform, the API and
// the page are both the local identity host's ("localIdentityHost").
#pragma once

#include <string>
#include <string_view>

#include "core/slots/backend_target.h"

namespace core {
class ClientSettings;
}

namespace account {

struct OAuthConfig {
  // The setting keys.
  static constexpr std::string_view kProjectIdKey = "tolkOAuthProjectId";
  static constexpr std::string_view kSandboxProjectIdKey = "tolkOAuthSandboxProjectId";
  static constexpr std::string_view kApiProductionKey = "tolkOAuthApiProd";
  static constexpr std::string_view kApiMainKey = "tolkOAuthApiMain";
  static constexpr std::string_view kPageProductionKey = "tolkOAuthPageProd";
  static constexpr std::string_view kPageMainKey = "tolkOAuthPageMain";

  std::string projectId;
  std::string sandboxProjectId;
  // Kept from the configuration asset; nothing reads it.
  bool sandbox = false;

  // Base addresses without a trailing "/": "https://host" or
  // "http://127.0.0.1:8082".
  std::string apiBaseProduction;
  std::string apiBaseMain;
  std::string pageBaseProduction;
  std::string pageBaseMain;
  // "http://" and the local identity host; empty when none is set.
  std::string localBase;

  // A missing setting reads as empty.
  static OAuthConfig FromSettings(const core::ClientSettings& settings);

  // PROD takes the production values, every other target the main ones;
  // `local` (the local-test flag) takes the local base where there is one.
  const std::string& ApiKey(BackendTarget target) const;
  const std::string& ApiBase(BackendTarget target, bool local) const;
  const std::string& PageBase(BackendTarget target, bool local) const;
};

}  // namespace account
