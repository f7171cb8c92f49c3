// `SessionPrivateData`: the backend session's private account data as the
// sign-up form reaches it through core's private-data slot: what the backend
// manager holds, and its request of the data. The backend manager owns one
// and keeps it in the slot while it lives.
#pragma once

#include <functional>
#include <optional>

#include "core/slots/private_data_source.h"

namespace net {

class BackendManager;

class SessionPrivateData : public PrivateDataSource {
 public:
  explicit SessionPrivateData(BackendManager& owner) : owner_(owner) {}

  // None while the session holds no private data; a field the backend left
  // out is empty.
  std::optional<PrivateUserData> GetPrivateData() const override;
  // The backend manager's request, run on it.
  void RequestPlayerPrivate(std::function<void(BackendResponseCode)> done) override;

 private:
  BackendManager& owner_;
};

}  // namespace net
