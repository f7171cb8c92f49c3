/*
 * Looks up a unit price by currency, answering -1 where the record holds none.
 */
#include "sim/records/economy.h"

namespace Raid {

int32_t Rarity::CostPerUnit::GetCost(CurrencyType currency) const {
  switch (currency) {
    case CurrencyType::HARD:
      return m_HardCurrency;
    case CurrencyType::SOFT:
      return m_SoftCurrency;
    default:
      return -1;
  }
}

}  // namespace Raid
