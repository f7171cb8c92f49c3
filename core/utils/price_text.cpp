/*
 * Turns currencies and amounts into the texts of price labels. Soft and hard currency use fixed
 * sprite tags, while the store's currency text is asked from the purchase manager on each call and
 * is empty without one. An unknown currency gives an empty tag but no price at all.
 */
#include "core/utils/price_text.h"

#include "core/slots/manager_slots.h"
#include "core/text/number_text.h"
#include "core/text/translation.h"
#include "core/utils/rich_text_constants.h"
#include "engine/text/culture.h"

namespace GameUtils {

namespace {

std::string StoreCurrencyText(const char* caller) {
  const StoreCurrency* store = RequireCurrent(&ManagerSlots::storeCurrency, "purchase manager", caller);
  return store != nullptr ? store->GetStoreCurrencyText() : std::string();
}

}  // namespace

std::string GetCurrencySpriteTag(Raid::CurrencyType currency) {
  switch (currency) {
    case Raid::CurrencyType::SOFT:
      return std::string(kSoftCurrencyIcon);
    case Raid::CurrencyType::HARD:
      return std::string(kHardCurrencyIcon);
    case Raid::CurrencyType::MONEY:
      return StoreCurrencyText("GetCurrencySpriteTag");
    case Raid::CurrencyType::TOLK:
      return std::string(kTokenCurrencyIcon);
    default:
      return {};
  }
}

std::optional<std::string> GetPriceText(bool /*flag*/, double amount, Raid::CurrencyType currency) {
  // Checked before the currency, so an amount of 0 is free even for a currency that otherwise has
  // no price text.
  if (amount == 0.0) return GetTranslation("MISC/TID_FREE");
  switch (currency) {
    case Raid::CurrencyType::SOFT:
      return std::string(kSoftCurrencyIcon) + " " + engine::FormatNumber(amount, "N0");
    case Raid::CurrencyType::HARD:
      return std::string(kHardCurrencyIcon) + " " + engine::FormatNumber(amount, "N0");
    case Raid::CurrencyType::MONEY:
      return StoreCurrencyText("GetPriceText") + " " + FormatNumber("N2", amount);
    case Raid::CurrencyType::TOLK: {
      const std::string number = FormatNumber("N2", amount);
      // The store's text leads here, not the token icon; for a number text of 2.50 the second line
      // reads "~Tolk 2.50".
      return StoreCurrencyText("GetPriceText") + " " + number + "\n<color=grey>~Tolk " + number + "</color>";
    }
    default:
      return std::nullopt;
  }
}

}  // namespace GameUtils
