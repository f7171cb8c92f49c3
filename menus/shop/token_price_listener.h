// `TokenPriceListener`: keeps the persistent web3 holder's token rate up
// to date for the shop's token prices: while it listens, every price the
// cached price request receives is stored as the holder's dollar rate;
// `Refresh` asks the request for its price, which fetches a new one when
// none is cached or the cached one has expired.
#pragma once

#include "engine/core/tracked.h"
#include "shell/services/web3_manager.h"

namespace menus {

class TokenPriceListener {
 public:
  TokenPriceListener() = default;
  // A copy (the shop screen's template made into the shop) starts idle.
  TokenPriceListener(const TokenPriceListener& /*other*/) {}
  TokenPriceListener& operator=(const TokenPriceListener& other) {
    if (this != &other) Stop();
    return *this;
  }
  ~TokenPriceListener() { Stop(); }

  void Listen(shell::Web3Manager& web3);
  void Refresh();
  // Stops storing prices (nothing when not listening).
  void Stop();
  bool IsListening() const { return web3_.Get() != nullptr; }

 private:
  engine::Ref<shell::Web3Manager> web3_;
};

}  // namespace menus
