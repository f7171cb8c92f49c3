// The shop's item rules, tab orders and the split into tabs.
#include "menus/shop/shop_catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "menus/shop/purchase_manager.h"

namespace menus {

namespace {

using Item = Model::ShopItemInstanceData;
using Raid::ItemType;

// A null line list and an empty one both give no type, so callers have one condition to test
// before they use the first line.
std::optional<ItemType> FirstLine(const Item& item) {
  if (item.m_Items == nullptr || item.m_Items->empty()) return std::nullopt;
  return item.m_Items->front().m_ItemType;
}

// -1: a first, 1: b first, 0: this key does not decide.
template <class T>
int Larger(T a, T b) {
  // Bools work too: Larger(true, false) is -1, which is how CurrencyBefore puts the token-priced
  // item first at equal prices.
  return a > b ? -1 : a < b ? 1 : 0;
}
template <class T>
int Smaller(T a, T b) {
  return -Larger(a, b);
}

// The later end date first; an item without one decides nothing.
int EndDates(const Item& a, const Item& b) {
  if (!a.m_EndDate.has_value() || !b.m_EndDate.has_value()) return 0;
  return Larger(a.m_EndDate->UtcUnixMs(), b.m_EndDate->UtcUnixMs());
}

std::size_t LineCount(const Item& item) { return item.m_Items != nullptr ? item.m_Items->size() : 0; }

bool ById(const Item& a, const Item& b) { return a.m_Id.value_or("") < b.m_Id.value_or(""); }

// The first key that decides, else the id.
bool Decide(std::initializer_list<int> keys, const Item& a, const Item& b) {
  // A 0 passes the choice to the next key: {0, 1, -1} returns false, since the 1 puts b first
  // before the -1 is read. Callers compute the whole list up front, so a key must be valid even
  // where an earlier one decides.
  for (int key : keys) {
    if (key != 0) return key < 0;
  }
  return ById(a, b);
}

bool PricedInTolk(const Item& item, double tolkToUsd) {
  float amount = 0.0f;
  return item.GetPriceCurrency(amount, tolkToUsd) == Raid::CurrencyType::TOLK;
}

template <class Before>
ShopItemList Sorted(ShopItemList items, Before before) {
  // std::sort may swap items that compare equal, so a repeatable order depends on the comparison
  // ending on the id.
  std::sort(items.begin(), items.end(), before);
  return items;
}

}  // namespace

float ShopPrice(const Item& item, double tolkToUsd) {
  // Starts at 0 so that the result is defined even if the call leaves it unwritten.
  float amount = 0.0f;
  item.GetPriceCurrency(amount, tolkToUsd);
  return amount;
}

int CurrencyDiscount(const Item& item) {
  if (!item.HasDiscount() || item.m_Items == nullptr || item.m_Items->empty()) return 0;
  const double before = static_cast<double>(*item.m_Discount);
  // The negated test also catches NaN, which a plain "before <= 0.0" would let through to the
  // division.
  if (!(before > 0.0)) return 0;
  const double amount = static_cast<double>(item.m_Items->front().m_ItemAmount);
  // Within the int's range whatever the amounts.
  const double bonus = std::trunc((amount / before - 1.0) * 100.0);
  // Casting a double outside the int's range is undefined, so the clamp has to come before the
  // cast.
  return static_cast<int>(std::clamp(bonus, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

// The rules run in turn and the first that refuses ends the check. BuildShopLists does not apply
// them, so its lists can hold items that get no slot.
bool ShouldShowItem(const Item& item, const ShopContext& context) {
  const std::optional<ItemType> first = FirstLine(item);
  if (!first.has_value()) return false;
  if (*first == ItemType::BATTLEPASS_PREMIUM &&
      (!context.battlePassTier.has_value() || *context.battlePassTier == kVipTier)) {
    return false;
  }
  if (*first == ItemType::BATTLEPASS_UPGRADE || *first == ItemType::BATTLEPASS_VIP) return false;
  if (item.HasCost(Raid::CurrencyType::TOLK) && item.m_Costs.Count() < 2 && !context.web3Build) return false;
  if (item.m_DisappearOnPurchase && item.m_AlreadyBought) return false;
  float price = 0.0f;
  // Reaching the minimum exactly is enough. With maxElo 100 and a minimum of 500, the item passes
  // only if its price currency is SOFT; the amount written to price is not used.
  return context.maxElo >= item.m_MinElo || item.GetPriceCurrency(price, context.tolkToUsd) == Raid::CurrencyType::SOFT;
}

bool FeaturedBefore(const Item& a, const Item& b, double tolkToUsd) {
  const bool skins = a.m_Type == Item::ShopItemType::SKINS && b.m_Type == Item::ShopItemType::SKINS;
  // The type key stands before the rarity key, so a skin and a non-skin are already decided when
  // rarity is reached. Rarity therefore orders skins among themselves and is skipped between two
  // items of another type.
  return Decide({Larger(a.m_FeaturedSize, b.m_FeaturedSize), Smaller(a.m_Type, b.m_Type),
                 skins ? Larger(a.m_Rarity, b.m_Rarity) : 0, Larger(a.m_MinElo, b.m_MinElo),
                 Larger(ShopPrice(a, tolkToUsd), ShopPrice(b, tolkToUsd))},
                a, b);
}

bool OfferBefore(const Item& a, const Item& b, double tolkToUsd) {
  return Decide({Larger(a.m_Size, b.m_Size), Larger(a.m_Rarity, b.m_Rarity), Smaller(LineCount(a), LineCount(b)),
                 Larger(ShopPrice(a, tolkToUsd), ShopPrice(b, tolkToUsd)), EndDates(a, b)},
                a, b);
}

bool ChestBefore(const Item& a, const Item& b, double tolkToUsd) {
  return Decide({Larger(a.m_Size, b.m_Size), Smaller(ShopPrice(a, tolkToUsd), ShopPrice(b, tolkToUsd)), EndDates(a, b)},
                a, b);
}

bool CurrencyBefore(const Item& a, const Item& b, double tolkToUsd) {
  return Decide({Smaller(ShopPrice(a, tolkToUsd), ShopPrice(b, tolkToUsd)),
                 Larger(PricedInTolk(a, tolkToUsd), PricedInTolk(b, tolkToUsd)), EndDates(a, b)},
                a, b);
}

bool DailyDealBefore(const Item& a, const Item& b) {
  return Decide({Smaller(a.m_DailyDealSlot, b.m_DailyDealSlot)}, a, b);
}

ShopLists BuildShopLists(const Model::GetShopItemsResponse& response, const ShopContext& context) {
  // Works on a copy: the removal below edits the list, and the response has to keep its items.
  ShopItemList items = response.m_ShopItems.value_or(ShopItemList{});
  if (!context.fiatPurchases) PurchaseManager::RemoveItemsAvailableWithMoney(items);
  const double rate = context.tolkToUsd;
  ShopLists lists;
  if (response.m_DailyOffers.has_value()) {
    lists.dailyDeals = Sorted(response.m_DailyOffers->GetShopItems(context.maxElo), DailyDealBefore);
  }
  for (const Item& item : items) {
    // Being featured is an extra place, as the switch below still puts the item into the list of
    // its type.
    if (item.m_FeaturedSize != Item::ShopItemSize::UNDEFINED) lists.featured.push_back(item);
    switch (item.m_Type) {
      case Item::ShopItemType::OFFERS:
        lists.offers.push_back(item);
        break;
      case Item::ShopItemType::SKINS:
        lists.skins.push_back(item);
        break;
      case Item::ShopItemType::CHESTS:
        lists.chests.push_back(item);
        break;
      // A currency item without a line does not equal HARD_CURRENCY and so lands with the
      // runestones.
      case Item::ShopItemType::CURRENCY:
        (FirstLine(item) == ItemType::HARD_CURRENCY ? lists.crystals : lists.runestones).push_back(item);
        break;
      case Item::ShopItemType::UNDEFINED:
        // Such an item joins no list by type, though the check above may have featured it.
        break;
    }
  }
  // std::sort hands its comparison two items and nothing else, so the rate is bound here, by
  // value.
  const auto by = [rate](bool (*before)(const Item&, const Item&, double)) {
    return [rate, before](const Item& a, const Item& b) { return before(a, b, rate); };
  };
  lists.featured = Sorted(std::move(lists.featured), by(FeaturedBefore));
  lists.offers = Sorted(std::move(lists.offers), by(OfferBefore));
  lists.skins = Sorted(std::move(lists.skins), by(OfferBefore));
  lists.chests = Sorted(std::move(lists.chests), by(ChestBefore));
  lists.runestones = Sorted(std::move(lists.runestones), by(CurrencyBefore));
  lists.crystals = Sorted(std::move(lists.crystals), by(CurrencyBefore));
  return lists;
}

}  // namespace menus
