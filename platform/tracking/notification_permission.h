// The phone's permission to show notifications. A request reports its
// status as it changes: pending while the system asks the player, then the
// answer. Main thread only.
#pragma once

#include <memory>

namespace platform {

enum class PermissionStatus { Pending, Allowed, Denied, DeniedForGood };

const char* ToString(PermissionStatus status);

class PermissionRequest {
 public:
  virtual ~PermissionRequest() = default;
  virtual PermissionStatus Status() const = 0;
};

class NotificationPermission {
 public:
  virtual ~NotificationPermission() = default;
  virtual std::shared_ptr<const PermissionRequest> Request() = 0;
};

}  // namespace platform
