/*
 * Passes each price that m_TolkOracle reports on to m_TolkToUSDConversion of the same manager,
 * from Listen until Stop, with this object as the key under which the callback is added and
 * removed.
 */
#include "menus/shop/token_price_listener.h"

#include "shell/services/web3_manager.h"

namespace menus {

void TokenPriceListener::Listen(shell::Web3Manager& web3) {
  // Drops an earlier registration first, so listening twice does not leave two callbacks behind.
  Stop();
  web3_ = &web3;
  const engine::Ref<shell::Web3Manager> holder(&web3);
  web3.m_TolkOracle.AddListener(this, [holder](const double& price) {
    if (shell::Web3Manager* held = holder.Get()) held->m_TolkToUSDConversion = price;
  });
}

void TokenPriceListener::Refresh() {
  if (shell::Web3Manager* web3 = web3_.Get()) (void)web3->m_TolkOracle.GetValue();
}

void TokenPriceListener::Stop() {
  if (shell::Web3Manager* web3 = web3_.Get()) web3->m_TolkOracle.RemoveListener(this);
  web3_ = {};
}

}  // namespace menus
