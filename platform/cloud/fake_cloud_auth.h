// The authentication stand-in: users come from the shared in-memory
// accounts (custom tokens issued by the local backend map to user ids),
// the signed-in user is remembered per app across engine restarts, id tokens
// are deterministic and new on each refresh. Every call is journalled on
// "cloud.auth" with tokens redacted. Results and the id-token-changed event
// come at frame step 4 of a later frame inside the simulated worker context;
// tests script failures (nested messages), cancellation and delays.
// A stand-in is made for one engine (or its journal) and must go before it.
#pragma once

#include <memory>
#include <string>

#include "platform/cloud/cloud_auth.h"
#include "platform/script/scripted_outcome.h"

namespace engine {
class Engine;
}

namespace platform {

class CloudAccounts;

enum class CloudAuthCall { SignInWithCustomToken, SignInAnonymously, GetIdToken, Reload };

class FakeCloudAuth : public CloudAuth {
 public:
  FakeCloudAuth(engine::Engine& engine, CloudAccounts& accounts, std::string appName);
  ~FakeCloudAuth() override;
  FakeCloudAuth(const FakeCloudAuth&) = delete;
  FakeCloudAuth& operator=(const FakeCloudAuth&) = delete;

  CloudUserPtr CurrentUser() override;
  engine::AsyncResult<CloudUserPtr> SignInWithCustomToken(std::string customToken) override;
  engine::AsyncResult<CloudUserPtr> SignInAnonymously() override;
  void SignOut() override;
  engine::Event<CloudAuth&>& IdTokenChanged() override;

  // --- For tests ------------------------------------------------------------
  CallScript<CloudAuthCall>& Script();
  // The client's own periodic refresh: the current user gets a new id token
  // and the event follows on a later frame. Nothing without a user.
  void RefreshIdToken();
  const std::string& AppName() const;

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace platform
