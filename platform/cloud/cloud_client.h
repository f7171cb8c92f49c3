// The cloud services client itself: the dependency check that must pass
// before anything else, and the apps the services work on (the default app
// configured by the platform for production, or one created from options
// under a name, such as "DEV").
#pragma once

#include <string>

#include "engine/core/async_result.h"

namespace platform {

class CloudAuth;
class CloudDatabase;

// The API key is a secret: it is never journalled or shown.
struct CloudAppOptions {
  std::string appId;
  std::string apiKey;
  std::string messagingSenderId;
  std::string projectId;
  std::string databaseUrl;

  friend bool operator==(const CloudAppOptions&, const CloudAppOptions&) = default;
};

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

const char* ToString(DependencyStatus status);

class CloudApp {
 public:
  virtual ~CloudApp() = default;

  virtual const std::string& Name() const = 0;
  virtual const CloudAppOptions& Options() const = 0;
  virtual bool IsDefault() const = 0;
  virtual CloudAuth& Auth() = 0;
  virtual CloudDatabase& Database() = 0;
};

class CloudServicesClient {
 public:
  virtual ~CloudServicesClient() = default;

  // Completes where the client completes it (a worker thread).
  virtual engine::AsyncResult<DependencyStatus> CheckAndFixDependencies() = 0;
  virtual CloudApp& DefaultApp() = 0;
  // The app of that name, created from the options the first time.
  virtual CloudApp& CreateApp(const CloudAppOptions& options, const std::string& name) = 0;
};

}  // namespace platform
