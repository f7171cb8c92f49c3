// The marketing attribution client: start, the customer user id, events
// with text values, the uninstall-tracking token (the push token, a
// secret) and the referral-detected event with the code of a referral link.
// The referral event arrives on the main thread.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "platform/tracking/analytics.h"

namespace platform {

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start() = 0;
  virtual void SetCustomerUserId(const std::string& userId) = 0;
  virtual void SendEvent(const std::string& name, const TextParameters& values) = 0;
  // May be called from any thread (the push client's).
  virtual void UpdateServerUninstallToken(const std::string& token) = 0;
  virtual engine::Event<const std::string&>& ReferralDetected() = 0;
};

}  // namespace platform
