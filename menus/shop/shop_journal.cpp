// The shop's journal lines.
#include "menus/shop/shop_journal.h"

#include <cmath>
#include <cstdint>

#include "engine/core/engine.h"
#include "model/json/enum_names.h"

namespace menus {

namespace {

std::string PriceText(float price) {
  // Whole prices are written without a decimal point, so 500 gives "500" and not "500.".
  if (std::floor(price) == price) return std::to_string(static_cast<std::int64_t>(price));
  // Gives six decimals, of which the loop below strips the trailing zeros: 4.99 becomes "4.990000"
  // and then "4.99".
  std::string text = std::to_string(price);
  while (!text.empty() && text.back() == '0') text.pop_back();
  return text;
}

}  // namespace

void JournalBought(engine::Engine& engine, const std::string& shopItemId, Raid::CurrencyType currency, float price) {
  engine.GetJournal().Info(kShopChannel, "bought " + shopItemId + " currency=" + Model::Json::EnumText(currency) +
                                             " price=" + PriceText(price));
}

void JournalClaim(engine::Engine& engine, const std::string& shopItemId,
                  const std::vector<Model::ShopItemInstanceData::ShopItem>& items) {
  std::string lines;
  for (const auto& item : items) {
    // The comma goes before each line but the first, so an empty list leaves nothing after
    // "items=".
    if (!lines.empty()) lines += ",";
    // A line without an id keeps its colon, as in "SOFT_CURRENCY:×500", so the fields stay in the
    // same places.
    lines += Model::Json::EnumText(item.m_ItemType) + ":" + item.m_ItemId.value_or("") + "\u00d7" +
             std::to_string(item.m_ItemAmount);
  }
  engine.GetJournal().Info(kShopChannel, "claim " + shopItemId + " items=" + lines);
}

// The first value is written as a count, the two flags as 1 or 0.
void JournalBadges(engine::Engine& engine, int toDo, bool free, bool marketplace) {
  engine.GetJournal().Info(kShopChannel, "badges todo=" + std::to_string(toDo) + " free=" + (free ? "1" : "0") +
                                             " marketplace=" + (marketplace ? "1" : "0"));
}

}  // namespace menus
