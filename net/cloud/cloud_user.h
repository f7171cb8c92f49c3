// `ICloudUser` and `CloudUser`: the game's view of the cloud services
// client's signed-in user. Every query passes straight to the wrapped user;
// disposing the wrapper lets go of it.
#pragma once

#include <string>

#include "engine/core/async_result.h"
#include "platform/cloud/cloud_auth.h"

namespace net {

class ICloudUser {
 public:
  virtual ~ICloudUser() = default;

  virtual std::string GetUserId() const = 0;
  virtual bool IsAnonymous() const = 0;
  virtual std::string GetEmail() const = 0;
  virtual bool IsEmailVerified() const = 0;
  // Completes where the client completes it (a worker thread).
  virtual engine::AsyncResult<std::string> GetIdToken(bool forceRefresh) = 0;
  virtual engine::AsyncResult<engine::Unit> Reload() = 0;
  virtual void Dispose() = 0;
};

// Without a wrapped user (disposed) the queries answer empty and the tasks
// fail at once.
class CloudUser : public ICloudUser {
 public:
  std::string GetUserId() const override { return m_User ? m_User->UserId() : std::string(); }
  bool IsAnonymous() const override { return m_User && m_User->IsAnonymous(); }
  std::string GetEmail() const override { return m_User ? m_User->Email() : std::string(); }
  bool IsEmailVerified() const override { return m_User && m_User->IsEmailVerified(); }
  engine::AsyncResult<std::string> GetIdToken(bool forceRefresh) override;
  engine::AsyncResult<engine::Unit> Reload() override;
  void Dispose() override { m_User.reset(); }

  platform::CloudUserPtr m_User;
};

}  // namespace net
