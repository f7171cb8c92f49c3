// `ICloudAuthService` and `CloudAuthService`: sign-in with a custom token
// issued by the game backend, anonymous sign-in, sign-out, the signed-in
// user (one `CloudUser` wrapper, reused for every later sign-in), and the
// relay of every id-token change to the token listeners. The client raises
// the change and completes the token fetch on its own thread; the relay
// only hands the fetched token over to the main thread, where the
// listeners are called in the order they were added.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/async_result.h"
#include "net/cloud/cloud_user.h"

namespace engine {
class Engine;
}

namespace platform {
class CloudAuth;
}

namespace net {

using CloudUserTask = engine::AsyncResult<std::shared_ptr<ICloudUser>>;
using TokenListener = std::function<void(const std::string&)>;

class ICloudAuthService {
 public:
  virtual ~ICloudAuthService() = default;

  // Null when nobody is signed in (as far as the last refresh knows).
  virtual std::shared_ptr<ICloudUser> GetCurrentUser() const = 0;
  // `owner` identifies the listener for RemoveTokenListener. Both are safe
  // from any thread.
  virtual void AddTokenListener(const void* owner, TokenListener listener) = 0;
  virtual void RemoveTokenListener(const void* owner) = 0;
  virtual void Initialize() = 0;
  // The task completes where the client completes it, failed or cancelled
  // as the client's sign-in ends; nothing is retried or logged here.
  virtual CloudUserTask SignInWithCustomToken(const std::string& token) = 0;
  virtual CloudUserTask SignInAnonymously() = 0;
  // Someone is signed in, and not anonymously.
  virtual bool IsSignedInWithAccount() const = 0;
  virtual void SignOut() = 0;
};

class CloudAuthService : public ICloudAuthService {
 public:
  explicit CloudAuthService(engine::Engine& engine);
  // Unsubscribes from the client: a token change after this calls nothing.
  ~CloudAuthService() override;
  CloudAuthService(const CloudAuthService&) = delete;
  CloudAuthService& operator=(const CloudAuthService&) = delete;

  std::shared_ptr<ICloudUser> GetCurrentUser() const override;
  void AddTokenListener(const void* owner, TokenListener listener) override;
  void RemoveTokenListener(const void* owner) override;
  void Initialize() override;
  CloudUserTask SignInWithCustomToken(const std::string& token) override;
  CloudUserTask SignInAnonymously() override;
  bool IsSignedInWithAccount() const override;
  void SignOut() override;

 private:
  struct Listener {
    const void* owner;
    std::shared_ptr<TokenListener> callback;
  };
  // What the client's threads reach: it outlives the service while a
  // callback holds it, and reads as gone once the service is.
  struct Shared {
    std::mutex mutex;
    bool alive = true;
    std::vector<Listener> listeners;
    std::shared_ptr<CloudUser> currentUser;
  };

  CloudUserTask SignIn(engine::AsyncResult<platform::CloudUserPtr> signIn);
  void RefreshCurrentUser();
  void OnIdTokenChanged(platform::CloudAuth& sender);

  engine::Engine& engine_;
  platform::CloudAuth* m_Auth = nullptr;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace net
