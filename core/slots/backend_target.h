// `BackendTarget`: which backend the client talks to, and `BackendTargetSource`,
// the backend session as the holder of the current target.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class BackendTarget : std::int32_t {
  DEV = 0,
  STAGE = 1,
  DEMO = 2,
  PROD = 3,
};

// "DEV", "STAGE", "DEMO", "PROD"; "" for another value.
std::string_view BackendTargetName(BackendTarget target);
// The target of an exact, case-sensitive name; none for any other text.
std::optional<BackendTarget> BackendTargetFromName(std::string_view name);

class BackendTargetSource {
 public:
  virtual ~BackendTargetSource() = default;

  virtual BackendTarget GetBackendTarget() const = 0;
  // Each flag sends one service to a test server on this machine, whatever
  // the target.
  virtual bool IsLocalHostTestValidator() const = 0;
  virtual bool IsLocalHostTestMatchMaker() const = 0;
  virtual bool IsLocalHostTestTolkID() const = 0;
};
