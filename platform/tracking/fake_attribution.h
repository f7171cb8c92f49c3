// The attribution stand-in: records and journals ("attribution") every
// call, the uninstall token redacted. Tests raise a referral with
// `RaiseReferral`; it reaches the subscribers at frame step 4 of the next
// frame, on the main thread.
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/tracking/attribution.h"
#include "platform/tracking/fake_analytics.h"

namespace engine {
class Engine;
}

namespace platform {

class FakeAttribution : public Attribution {
 public:
  explicit FakeAttribution(engine::Engine& engine);
  ~FakeAttribution() override;

  void Start() override;
  void SetCustomerUserId(const std::string& userId) override;
  void SendEvent(const std::string& name, const TextParameters& values) override;
  void UpdateServerUninstallToken(const std::string& token) override;
  engine::Event<const std::string&>& ReferralDetected() override { return referral_; }

  // --- For tests ------------------------------------------------------------
  void RaiseReferral(std::string code);
  bool Started() const { return started_; }
  const std::string& CustomerUserId() const { return customerUserId_; }
  const std::vector<LoggedEvent>& Events() const { return events_; }
  std::string UninstallToken() const;

 private:
  engine::Engine& engine_;
  engine::Event<const std::string&> referral_;
  bool started_ = false;
  std::string customerUserId_;
  std::vector<LoggedEvent> events_;
  mutable std::mutex tokenMutex_;
  std::string uninstallToken_;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace platform
