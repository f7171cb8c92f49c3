// `CloudServices`: the holder of the cloud services app for the configured
// backend target and of the three services the game works with
// (authentication, a placeholder, the document database). PROD uses the
// client's default app, configured by the platform for production; every
// other target an app named "DEV" made from the development project's
// options, which are settings (config/client.json, then the environment)
// and never journalled. `CreateServices` runs once per engine, on the main
// thread, after the client has reported its dependencies available; the
// services are never replaced. Everything reads null before it.
#pragma once

#include <string_view>

#include "net/cloud/cloud_auth_service.h"
#include "net/cloud/cloud_database_service.h"

namespace platform {
class CloudApp;
struct CloudAppOptions;
}  // namespace platform

namespace net {

class CloudServices {
 public:
  static constexpr std::string_view kDevAppName = "DEV";
  // The settings of the development project's options.
  static constexpr std::string_view kDevAppIdKey = "cloudDevAppId";
  static constexpr std::string_view kDevApiKeyKey = "cloudDevApiKey";
  static constexpr std::string_view kDevSenderIdKey = "cloudDevSenderId";
  static constexpr std::string_view kDevProjectIdKey = "cloudDevProjectId";
  static constexpr std::string_view kDevDatabaseUrlKey = "cloudDevDatabaseUrl";

  // SetUpApp, then the three services; a second call changes nothing.
  static void CreateServices();
  // The app of the current backend target.
  static void SetUpApp();

  static platform::CloudApp* App();
  static ICloudAuthService* Auth();
  static ICloudPlaceholderService* Placeholder();
  static ICloudDatabaseService* Database();

  // The development project's options from the settings (a missing one
  // reads empty).
  static platform::CloudAppOptions DevelopmentOptions();
};

}  // namespace net
