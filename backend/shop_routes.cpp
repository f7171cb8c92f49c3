/*
 * Answers the shop's GET and POST requests on the local backend and records what was sold. Answer
 * sorts them: GETs go to AnswerListing, while a purchase either echoes the client's item or, once
 * a player store is set, goes through Charge, which sells from the current Listing. A successful
 * purchase ends in Answered, which adds a battle pass notification where one is due. One mutex
 * guards the listing, the store pointer and the purchase records. It is not recursive: ItemFor and
 * Answered run with it held and must not lock it, and Charge must be entered without it.
 */
#include "backend/shop_routes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "backend/player_grants.h"
#include "backend/route_text.h"
#include "backend/session_defaults.h"
#include "backend/session_routes.h"
#include "model/json/backend_json.h"
#include "sim/records/enums.h"

namespace local_backend {

namespace {

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::string_view kItemPrefix = "shop/items/";

// Premium, upgrade and VIP, by value or by name.
bool IsBattlepassTier(const nlohmann::json& type) {
  // The type may arrive as a number or as a name. Any other JSON kind falls through to the string
  // comparison, where it is simply unequal, so null or an object gives false without throwing.
  if (type.is_number_integer()) {
    const int value = type.get<int>();
    return value == static_cast<int>(Raid::ItemType::BATTLEPASS_PREMIUM) ||
           value == static_cast<int>(Raid::ItemType::BATTLEPASS_UPGRADE) ||
           value == static_cast<int>(Raid::ItemType::BATTLEPASS_VIP);
  }
  return type == "BATTLEPASS_PREMIUM" || type == "BATTLEPASS_UPGRADE" || type == "BATTLEPASS_VIP";
}

// The notification the backend sends once the payment of `item` is
// confirmed: a PURCHASE (1) to process, naming the item and what it grants;
// none when it grants no battle pass tier.
std::optional<nlohmann::json> TierNotification(const nlohmann::json& item, std::int64_t nowMs) {
  const auto items = item.find("m_Items");
  if (items == item.end() || !items->is_array()) return std::nullopt;
  const bool tier = std::any_of(items->begin(), items->end(), [](const nlohmann::json& granted) {
    return granted.is_object() && granted.contains("m_ItemType") && IsBattlepassTier(granted["m_ItemType"]);
  });
  if (!tier) return std::nullopt;
  // m_Payload is a string holding JSON, not a nested object, so its reader has to parse it a
  // second time.
  return nlohmann::json{{"m_Timestamp", nowMs},
                        {"m_Type", 1},
                        {"m_Id", item.value("m_Id", nlohmann::json())},
                        {"m_Process", true},
                        {"m_Payload", nlohmann::json({{"m_Tid", "SHOP/TID_PURCHASE"}, {"m_Items", *items}}).dump()}};
}

template <class T>
nlohmann::json Document(const T& record) {
  // Writing the record and parsing it back gives the served JSON the field names and forms of the
  // model's own writer.
  return nlohmann::json::parse(Model::Json::Write(record));
}

// The day's offers as they are served: created, and valid for the day.
Model::DailyOfferInstanceData DayOffers(const ShopRoutes::Listing& listing) {
  // Callers check dailyOffers first, as an empty optional must not be dereferenced. The dates go
  // on a copy; a creation time of 1767225600000 gives an expiration of 1767312000000.
  Model::DailyOfferInstanceData offers = *listing.shop.dailyOffers;
  offers.m_CreationTime = listing.offersCreatedMs;
  offers.m_InitialDate = listing.offersCreatedMs;
  offers.m_ExpirationDate = listing.offersCreatedMs + kDayMs;
  return offers;
}

// Compares with the exact text the model writes for each currency listed. Any other name gives
// nullopt, which AnswerListing turns into INVALID_CURRENCY.
std::optional<Raid::CurrencyType> CurrencyNamed(const std::string& name) {
  for (const Raid::CurrencyType currency :
       {Raid::CurrencyType::SOFT, Raid::CurrencyType::HARD, Raid::CurrencyType::MONEY, Raid::CurrencyType::ARENA_TICKET,
        Raid::CurrencyType::TOLK, Raid::CurrencyType::HERO_FRAGMENT}) {
    if (Model::Json::EnumText(currency) == name) return currency;
  }
  return std::nullopt;
}

}  // namespace

ShopRoutes::ShopRoutes(LoopbackBackend& backend) : backend_(backend) {
  handler_ = backend_.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

void ShopRoutes::NotifyPurchasesOf(std::string cloudUserId) {
  std::lock_guard lock(mutex_);
  notified_ = std::move(cloudUserId);
}

void ShopRoutes::Sell(Listing listing) {
  // The standing list of the session's answers would hide this one.
  backend_.Forget("GET", kListRoute);
  // Only the listing is replaced. Purchases and one-time marks stay, so an item with the same id
  // in the new listing still counts as bought.
  std::lock_guard lock(mutex_);
  listing_ = std::move(listing);
}

void ShopRoutes::ChargeBuyersIn(SessionRoutes& players) {
  std::lock_guard lock(mutex_);
  players_ = &players;
}

void ShopRoutes::ScriptNext(const std::string& route, ScriptedReply reply) {
  backend_.Once("POST", route, std::move(reply));
}

std::vector<ShopRoutes::Bought> ShopRoutes::Purchases() const {
  std::lock_guard lock(mutex_);
  return bought_;
}

std::optional<ScriptedReply> ShopRoutes::AnswerListing(const LoggedRequest& request, const std::string& route) const {
  std::lock_guard lock(mutex_);
  // The lock is held to the end of the method because the item pointer below and ItemFor both read
  // guarded state.
  if (!listing_) return std::nullopt;
  if (route == kListRoute) {
    nlohmann::json items = nlohmann::json::array();
    for (const Model::ShopItemInstanceData& item : listing_->shop.items) items.push_back(ItemFor(request, item));
    return ScriptedReply::Success(
        {{"m_ShopToken", listing_->token},
         {"m_ShopCurrency", listing_->currency},
         {"m_DailyOffers", listing_->shop.dailyOffers ? Document(DayOffers(*listing_)) : nlohmann::json()},
         {"m_ShopItems", std::move(items)}});
  }
  // A bare "shop/items/" names no item and is left unanswered, like any unrelated route.
  if (!route.starts_with(kItemPrefix) || route.size() == kItemPrefix.size()) return std::nullopt;
  const Model::ShopItemInstanceData* item = listing_->shop.Find(PercentDecoded(route.substr(kItemPrefix.size())));
  const std::optional<Raid::CurrencyType> currency = CurrencyNamed(QueryOf(request)["currency"]);
  // The item is checked before the currency, so a request wrong in both gets SHOP_ITEM_NOT_FOUND.
  if (item == nullptr) return ScriptedReply::Code(BackendResponseCode::SHOP_ITEM_NOT_FOUND);
  if (!currency || !item->HasCost(*currency)) return ScriptedReply::Code(BackendResponseCode::INVALID_CURRENCY);
  return ScriptedReply::Success(ItemFor(request, *item));
}

nlohmann::json ShopRoutes::ItemFor(const LoggedRequest& request, const Model::ShopItemInstanceData& item) const {
  if (!item.m_OneTime || players_ == nullptr) return Document(item);
  const auto bought = oneTimeBought_.find(players_->CallerOf(request));
  if (bought == oneTimeBought_.end() || bought->second.count(item.m_Id.value_or("")) == 0) return Document(item);
  // The mark goes on a copy, since the listing is shared by all buyers.
  Model::ShopItemInstanceData seen = item;
  seen.m_AlreadyBought = true;
  return Document(seen);
}

std::optional<ScriptedReply> ShopRoutes::Answer(const LoggedRequest& request) {
  const std::string route = request.Route();
  if (request.method == "GET") return AnswerListing(request, route);
  if (request.method != "POST") return std::nullopt;
  const nlohmann::json body = request.BodyJson();
  if (route == kSeenRoute) {
    // Only the JSON type is checked; the text is echoed without being read as a date.
    if (!body.is_string()) return ScriptedReply::Unreadable("a date-time is expected");
    return ScriptedReply::Success(body);
  }
  if (route != kItemRoute && route != kDailyRoute) return std::nullopt;
  const nlohmann::json* item = body.is_object() && body.contains("shopItem") ? &body["shopItem"] : nullptr;
  if (item == nullptr || !item->is_object() || !body.contains("currency") || !body["currency"].is_number_integer()) {
    return ScriptedReply::Unreadable("a shop item and a currency are expected");
  }
  const auto currency = static_cast<Raid::CurrencyType>(body["currency"].get<int>());
  // The pointer is read in a scope of its own so that the lock is released before Charge, which
  // takes the same mutex again.
  SessionRoutes* players = nullptr;
  {
    std::lock_guard lock(mutex_);
    players = players_;
  }
  if (players != nullptr) return Charge(request, route == kDailyRoute, *item, currency);
  // A daily deal is known by its slot; its document has no id.
  const nlohmann::json* id = item->contains("m_Id") ? &(*item)["m_Id"] : nullptr;
  // Without a player store the client's own item is answered and no balance is touched. The lock
  // spans Answered too, because notified_ is passed by reference.
  std::lock_guard lock(mutex_);
  bought_.push_back(
      {route, id != nullptr && id->is_string() ? id->get<std::string>() : std::string(), body["currency"].get<int>()});
  return Answered(*item, notified_);
}

ScriptedReply ShopRoutes::Answered(const nlohmann::json& item, const std::string& notified) const {
  const std::optional<nlohmann::json> note = notified.empty() ? std::nullopt : TierNotification(item, backend_.NowMs());
  if (!note) return ScriptedReply::Success(item);
  return ScriptedReply::Success(item).Writing(
      {NotificationPath(backend_.Target(), notified), {{"m_Notifications", nlohmann::json::array({*note})}}, true});
}

// Sells in three stages: copy the shared state and check the request, change the buyer's document
// inside WithPlayer, then record the sale. The mutex is not held while WithPlayer runs, so the
// stages communicate through the one-time mark and `sold`.
ScriptedReply ShopRoutes::Charge(const LoggedRequest& request, bool daily, const nlohmann::json& item,
                                 Raid::CurrencyType currency) {
  std::optional<Listing> listing;
  SessionRoutes* players = nullptr;
  {
    std::lock_guard lock(mutex_);
    // A copy, so a Sell during the purchase can neither change the price nor leave `regular`,
    // which points into it, dangling.
    listing = listing_;
    players = players_;
  }
  if (!listing) return ScriptedReply::Code(BackendResponseCode::SHOP_ITEM_NOT_FOUND);
  const std::string buyer = players->CallerOf(request);
  // A missing or non-integer field reads as -1, so a daily request without a slot fails the slot
  // check below.
  const auto number = [&item](const char* key) {
    return item.contains(key) && item[key].is_number_integer() ? item[key].get<std::int64_t>() : std::int64_t{-1};
  };
  const std::int64_t slot = number("m_DailyDealSlot");
  // The creation time identifies the day's offers: a deal carrying yesterday's time is not found,
  // even if its slot exists today.
  if (daily && (!listing->shop.dailyOffers || slot < 0 || number("m_CreationTime") != listing->offersCreatedMs)) {
    return ScriptedReply::Code(BackendResponseCode::SHOP_ITEM_NOT_FOUND);
  }
  const std::string id = item.contains("m_Id") && item["m_Id"].is_string() ? item["m_Id"].get<std::string>() : "";
  const Model::ShopItemInstanceData* regular = daily ? nullptr : listing->shop.Find(id);
  if (!daily && regular == nullptr) return ScriptedReply::Code(BackendResponseCode::SHOP_ITEM_NOT_FOUND);
  const bool oneTime = regular != nullptr && regular->m_OneTime;
  if (oneTime) {
    // Held from here, so that a second purchase in flight is refused too;
    // let go again when this one fails.
    std::lock_guard lock(mutex_);
    // insert reports false when the id is already in the buyer's set, so the check and the mark
    // are one step under the lock.
    if (!oneTimeBought_[buyer].insert(id).second) {
      return ScriptedReply::Code(BackendResponseCode::SHOP_ITEM_ALREADY_BOUGHT);
    }
  }
  // Set only at the end of the lambda, so an empty value afterwards means that the sale did not go
  // through.
  std::optional<nlohmann::json> sold;
  ScriptedReply reply = players->WithPlayer(buyer, [&](nlohmann::json& player) {
    const auto elo = static_cast<std::int32_t>(WholeNumber(player, "m_MaxELO"));
    Model::ShopItemInstanceData offer;
    if (daily) {
      // The deals come from the shop's offers and the buyer's own ELO; the request contributes
      // only the slot number.
      const std::vector<Model::ShopItemInstanceData> deals = DayOffers(*listing).GetShopItems(elo);
      const auto deal = std::find_if(deals.begin(), deals.end(), [slot](const Model::ShopItemInstanceData& d) {
        return d.m_DailyDealSlot == slot;
      });
      if (deal == deals.end()) return ScriptedReply::Code(BackendResponseCode::SHOP_ITEM_NOT_FOUND);
      if (deal->m_MinElo > elo) return ScriptedReply::Code(BackendResponseCode::SHOP_ITEM_INVALID);
      // Each slot is one bit of m_SlotsBought: slot 0 is 1, slot 3 is 8. The mask counts only if
      // m_LastDailyOfferBought matches these offers; otherwise it belongs to another day.
      const std::int64_t bit = std::int64_t{1} << (slot & 31);
      if (WholeNumber(player, "m_LastDailyOfferBought") == listing->offersCreatedMs &&
          (WholeNumber(player, "m_SlotsBought") & bit) != 0) {
        return ScriptedReply::Code(BackendResponseCode::SHOP_ITEM_ALREADY_BOUGHT);
      }
      offer = *deal;
    } else {
      offer = *regular;
    }
    const float price = offer.GetCost(currency);
    if (price < 0 || !Balance(player, currency)) return ScriptedReply::Code(BackendResponseCode::INVALID_CURRENCY);
    // Payment comes before Grant and the slot mark, so a balance too low returns before either.
    // The float price is rounded to a whole amount.
    if (!Pay(player, currency, std::lround(price)))
      return ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY);
    if (offer.m_Items != nullptr) {
      for (const Model::ShopItemInstanceData::ShopItem& line : *offer.m_Items) {
        Grant(player, line.m_ItemType, line.m_ItemAmount, line.m_ItemId, listing->battlePassId);
      }
    }
    if (daily) {
      const std::int64_t bit = std::int64_t{1} << (slot & 31);
      // Must be read before m_LastDailyOfferBought is overwritten. With slot 0 bought, slot 2
      // makes the mask 1 | 4 = 5 on the same day, but 4 on a new one.
      const bool sameDay = WholeNumber(player, "m_LastDailyOfferBought") == listing->offersCreatedMs;
      player["m_SlotsBought"] = (sameDay ? WholeNumber(player, "m_SlotsBought") : 0) | bit;
      player["m_LastDailyOfferBought"] = listing->offersCreatedMs;
    }
    sold = Document(offer);
    return ScriptedReply::Success();
  });
  std::lock_guard lock(mutex_);
  if (!sold) {
    // Releases the mark taken above, so the buyer can try again after, say, a refused payment.
    if (oneTime) oneTimeBought_[buyer].erase(id);
    return reply;
  }
  bought_.push_back({std::string(daily ? kDailyRoute : kItemRoute), id, static_cast<int>(currency)});
  // The note goes to the buyer, not to notified_, and is built from the shop's item rather than
  // the client's.
  return Answered(*sold, buyer);
}

}  // namespace local_backend
