// `Authentication`: the persistent authentication manager as core reaches it.
#pragma once

class Authentication {
 public:
  virtual ~Authentication() = default;

  virtual bool IsUserAuthenticated() const = 0;
  virtual bool IsWeb3Build() const = 0;
};
