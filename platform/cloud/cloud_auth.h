// The cloud services client's authentication, as the game's cloud wrapper
// uses it: custom-token and anonymous sign-in, sign-out, the current user
// and the id-token-changed event. Results complete on a later frame where
// the client completes them (a worker thread), as does the event: code that
// touches objects from there must hand over through the dispatcher.
#pragma once

#include <memory>
#include <string>

#include "engine/core/async_result.h"
#include "engine/core/event.h"

namespace platform {

class CloudUser {
 public:
  virtual ~CloudUser() = default;

  virtual std::string UserId() const = 0;
  virtual bool IsAnonymous() const = 0;
  virtual std::string Email() const = 0;
  virtual bool IsEmailVerified() const = 0;
  // The id token; `forceRefresh` asks for a new one (which also raises the
  // id-token-changed event). Fails once the user is signed out.
  virtual engine::AsyncResult<std::string> GetIdToken(bool forceRefresh) = 0;
  // Reloads the profile (e-mail, verified flag) from the cloud.
  virtual engine::AsyncResult<engine::Unit> Reload() = 0;
};

using CloudUserPtr = std::shared_ptr<CloudUser>;

class CloudAuth {
 public:
  virtual ~CloudAuth() = default;

  // The signed-in user (also one kept from an earlier run), or null.
  virtual CloudUserPtr CurrentUser() = 0;
  virtual engine::AsyncResult<CloudUserPtr> SignInWithCustomToken(std::string customToken) = 0;
  virtual engine::AsyncResult<CloudUserPtr> SignInAnonymously() = 0;
  // Signs the current user out; nothing when nobody is signed in.
  virtual void SignOut() = 0;
  // Raised with this object as sender after a sign-in, a sign-out and a
  // token refresh.
  virtual engine::Event<CloudAuth&>& IdTokenChanged() = 0;
};

}  // namespace platform
