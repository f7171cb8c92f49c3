/*
 * Gives a new offer its activation date and answers whether it has a price in a currency, by
 * turning the enumerator into the text key of the price table.
 */
#include "content/shop/shop_item_instance_data.h"

#include <string_view>

#include "content/shop/device_clock.h"

namespace Model {

namespace {

// The price table's key of a currency: its enumerator's name.
std::string_view CurrencyKey(Raid::CurrencyType currency) {
  switch (currency) {
    case Raid::CurrencyType::UNDEFINED:
      return "UNDEFINED";
    case Raid::CurrencyType::SOFT:
      return "SOFT";
    case Raid::CurrencyType::HARD:
      return "HARD";
    case Raid::CurrencyType::MONEY:
      return "MONEY";
    case Raid::CurrencyType::ARENA_TICKET:
      return "ARENA_TICKET";
    case Raid::CurrencyType::TOLK:
      return "TOLK";
    case Raid::CurrencyType::HERO_FRAGMENT:
      return "HERO_FRAGMENT";
  }
  // A value outside the listed enumerators gets an empty key, which HasCost takes as no price.
  return {};
}

}  // namespace

ShopItemInstanceData::ShopItemInstanceData() : m_ActivationDate(DateTimeOffset::FromUnixMs(DeviceUtcNowMs())) {}

// Only the key's presence counts, so a price of 0 is still a cost.
bool ShopItemInstanceData::HasCost(Raid::CurrencyType currency) const {
  const std::string_view key = CurrencyKey(currency);
  return !key.empty() && m_Costs.Find(std::string(key)) != nullptr;
}

}  // namespace Model
