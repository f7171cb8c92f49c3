/*
 * Turns the client settings into one value and picks the key and addresses for a backend target
 * from it. The choice is made at each call, so a single configuration serves every target.
 */
#include "account/oauth/oauth_config.h"

#include "core/settings/client_settings.h"
#include "net/rest/backend_addresses.h"

namespace account {

namespace {

// Copies the revealed value into a plain string, so the result must stay out of the logs.
std::string Setting(const core::ClientSettings& settings, std::string_view key) {
  const auto value = settings.Get(key);
  return value ? std::string(value->Reveal()) : std::string();
}

}  // namespace

OAuthConfig OAuthConfig::FromSettings(const core::ClientSettings& settings) {
  OAuthConfig config;
  config.projectId = Setting(settings, kProjectIdKey);
  config.sandboxProjectId = Setting(settings, kSandboxProjectIdKey);
  config.apiBaseProduction = Setting(settings, kApiProductionKey);
  config.apiBaseMain = Setting(settings, kApiMainKey);
  config.pageBaseProduction = Setting(settings, kPageProductionKey);
  config.pageBaseMain = Setting(settings, kPageMainKey);
  const std::string localHost = Setting(settings, net::setting_keys::kLocalIdentityHost);
  if (!localHost.empty()) config.localBase = "http://" + localHost;
  return config;
}

// Takes no local flag: a local identity host is still given the key of the chosen target.
const std::string& OAuthConfig::ApiKey(BackendTarget target) const {
  return target == BackendTarget::PROD ? projectId : sandboxProjectId;
}

const std::string& OAuthConfig::ApiBase(BackendTarget target, bool local) const {
  if (local && !localBase.empty()) return localBase;
  return target == BackendTarget::PROD ? apiBaseProduction : apiBaseMain;
}

const std::string& OAuthConfig::PageBase(BackendTarget target, bool local) const {
  if (local && !localBase.empty()) return localBase;
  return target == BackendTarget::PROD ? pageBaseProduction : pageBaseMain;
}

}  // namespace account
