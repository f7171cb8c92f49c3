// What the accounts layer asks of the purchase manager beyond the session's
// purchase slot: the player's country code for the store and the log-out.
// The root holds the purchase manager through it; the shell's placeholder
// stands there until the shop layer's registration replaces it.
#pragma once

#include <string>

#include "net/session/session_slots.h"

namespace shell {

class PurchaseControl : public net::PurchaseLink {
 public:
  // The two-letter country code the store prices in.
  virtual void SetUserCountryCode(const std::string& countryCode) = 0;
  // Forgets the signed-in player's shop token and country code.
  virtual void HandleLogOut() = 0;
};

}  // namespace shell
