// `Web3Manager`: the persistent holder of the platform token's price in US
// dollars. It owns the cached price request and keeps the last price the
// shop received; price displays divide a dollar price by it, after checking
// that the request holds a value. It has no set-up work.
#pragma once

#include "core/base/manager.h"
#include "net/session/token_price_request.h"

namespace shell {

class Web3Manager : public Manager {
 public:
  net::TokenPriceRequest m_TolkOracle;
  // 0 until the shop's listener stores the first price.
  double m_TolkToUSDConversion = 0.0;

  engine::Task Setup() override;
};

}  // namespace shell
