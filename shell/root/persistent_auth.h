// What the root asks of the persistent authentication: whether a player has
// finished logging in (the idle check, the disconnect at the end of the
// run). The accounts layer's persistent session implements it and takes
// the root's `m_PersistentAuthManager` place; until then a plain manager
// stands there and nobody is authenticated.
#pragma once

namespace shell {

class PersistentAuth {
 public:
  virtual ~PersistentAuth() = default;
  virtual bool IsUserAuthenticated() const = 0;
};

}  // namespace shell
