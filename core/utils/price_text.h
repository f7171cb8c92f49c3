// Currency icons and the price labels of shop items.
#pragma once

#include <optional>
#include <string>

#include "sim/records/enums.h"

namespace GameUtils {

// SOFT, HARD and TOLK as sprite tags, MONEY as the store's currency symbol;
// "" for any other currency.
std::string GetCurrencySpriteTag(Raid::CurrencyType currency);

// 0 reads as the "free" text. SOFT and HARD: the icon and the whole amount;
// MONEY: the store currency, a space and the amount with two decimals; TOLK
// the same with the amount again in grey below. None for other currencies.
// `flag` does not change the text.
std::optional<std::string> GetPriceText(bool flag, double amount, Raid::CurrencyType currency);

}  // namespace GameUtils
