// `StoreCurrency`: the purchase manager's store currency: the currency
// symbol of real-money store prices.
#pragma once

#include <string>

class StoreCurrency {
 public:
  virtual ~StoreCurrency() = default;

  virtual std::string GetStoreCurrencyText() const = 0;
};
