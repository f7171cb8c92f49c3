/*
 * Reads an offer from JSON and converts it into a shop record, giving up at the first problem
 * without a partial record. Conversion gathers the entries' ids, copies the plain fields, adds the
 * ticked prices, builds the time window and last checks the combination of prices. The cost link
 * must be resolved beforehand if a price is ticked, because the amounts come from the linked
 * object; the entry, image and chest links contribute only their ids.
 */
#include "content/defs/shop_item_def.h"

#include <array>
#include <cstdio>
#include <memory>
#include <utility>

#include "content/defs/cost_def.h"
#include "core/log/game_log.h"

namespace {

// All three links are visited whatever the type, so an entry may carry links that its type
// ignores.
template <class V, class R>
void ShopItemFields(V& visit, R& r) {
  visit("m_ItemType", r.m_ItemType);
  visit("m_ItemAmount", r.m_ItemAmount);
  visit("m_HeroAspectDef", r.m_HeroAspectDef);
  visit("m_SkillDef", r.m_SkillDef);
  visit("m_ChestDef", r.m_ChestDef);
}

template <class V, class R>
void EditorDateFields(V& visit, R& r) {
  visit("m_Year", r.m_Year);
  visit("m_Month", r.m_Month);
  visit("m_Day", r.m_Day);
  visit("m_Hour", r.m_Hour);
  visit("m_Minutes", r.m_Minutes);
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be known to be 1 to 12, as it indexes the table unchecked.
int32_t DaysIn(int32_t year, int32_t month) {
  static constexpr std::array<int32_t, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeap(year)) return 29;
  return kDays[static_cast<std::size_t>(month - 1)];
}

std::string OutOfRange(std::string_view part, int32_t value, std::string_view range) {
  return std::string(part) + " " + std::to_string(value) + " is outside " + std::string(range);
}

// The id of a linked definition for an entry that needs one.
template <class T>
std::optional<std::string> LinkedId(const DefLink<T>& link) {
  // Only an empty id counts as missing; whether a definition with that id is loaded is not checked
  // here.
  if (link.m_Id.empty()) return std::nullopt;
  return link.m_Id;
}

}  // namespace

CONTENT_JSON_RECORD(ShopItemDef::ShopItem, ShopItemFields)
CONTENT_JSON_RECORD(ShopItemDef::EditorDate, EditorDateFields)

void ReadFields(Raid::Json::FieldReader& read, ShopItemDef& def) {
  read("m_Items", def.m_Items);
  read("m_HasCustomImage", def.m_HasCustomImage);
  read("m_CustomImageId", def.m_CustomImageId);
  read("m_SinglePurchase", def.m_SinglePurchase);
  read("m_DisappearOnBought", def.m_DisappearOnBought);
  read("m_HasDiscount", def.m_HasDiscount);
  read("m_Discount", def.m_Discount);
  read("m_Flag", def.m_Flag);
  read("m_Priority", def.m_Priority);
  read("m_UnlockELO", def.m_UnlockELO);
  read("m_HasAvailabilityTime", def.m_HasAvailabilityTime);
  read("m_AvailabilityDays", def.m_AvailabilityDays);
  read("m_Type", def.m_Type);
  read("m_BasicSize", def.m_BasicSize);
  read("m_FeatureSize", def.m_FeatureSize);
  read("m_Visible", def.m_Visible);
  read("m_VisualChest", def.m_VisualChest);
  read("m_LimitedTime", def.m_LimitedTime);
  read("m_StartTime", def.m_StartTime);
  read("m_HasEndDate", def.m_HasEndDate);
  read("m_ExpirationTime", def.m_ExpirationTime);
  read("m_ScheduleTime", def.m_ScheduleTime);
  read("m_Costs", def.m_Costs);
  read("m_RuneStones", def.m_RuneStones);
  read("m_ElementalCrystals", def.m_ElementalCrystals);
  read("m_Money", def.m_Money);
  read("m_UsdTolk", def.m_UsdTolk);
}

// Parts are tested from the year down and the first one out of range is reported. The day has to
// come after the month, because DaysIn relies on a valid month: for 29 February 2025 it gives 28,
// so the day is refused.
std::optional<Model::DateTimeOffset> ShopItemDef::EditorDate::ToUtcDateTime(std::string& error) const {
  if (m_Year < 1 || m_Year > 9999) {
    error = OutOfRange("the year", m_Year, "1 to 9999");
  } else if (m_Month < 1 || m_Month > 12) {
    error = OutOfRange("the month", m_Month, "1 to 12");
  } else if (m_Day < 1 || m_Day > DaysIn(m_Year, m_Month)) {
    error = OutOfRange("the day", m_Day, "the days of its month");
  } else if (m_Hour < 0 || m_Hour > 23) {
    error = OutOfRange("the hour", m_Hour, "0 to 23");
  } else if (m_Minutes < 0 || m_Minutes > 59) {
    error = OutOfRange("the minutes", m_Minutes, "0 to 59");
  }
  // The text doubles as the failure flag, so callers must pass `error` in empty; leftover text
  // would turn a valid date into none.
  if (!error.empty()) return std::nullopt;
  std::array<char, 32> text{};
  // The checks above hold each part to its width, so the text is 20 characters, such as
  // 2025-03-01T10:30:00Z, and fits the buffer. The Z gives offset zero.
  std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:00Z", m_Year, m_Month, m_Day, m_Hour, m_Minutes);
  return Model::DateTimeOffset::ParseIso(text.data());
}

std::optional<std::string> ShopItemDef::GetItemId(const ShopItem& item) {
  switch (item.m_ItemType) {
    case Raid::ItemType::ASPECT:
      // An empty link returns none without a warning, unlike the default case, so the caller has
      // to tell the two apart.
      return LinkedId(item.m_HeroAspectDef);
    case Raid::ItemType::HARD_CURRENCY:
      return "HARD";
    case Raid::ItemType::SOFT_CURRENCY:
      return "SOFT";
    case Raid::ItemType::CHEST:
      return LinkedId(item.m_ChestDef);
    case Raid::ItemType::SKILL_COPY:
      return LinkedId(item.m_SkillDef);
    case Raid::ItemType::BATTLEPASS_PREMIUM:
      return "BATTLEPASS_PREMIUM";
    case Raid::ItemType::BATTLEPASS_UPGRADE:
      return "BATTLEPASS_UPGRADE";
    case Raid::ItemType::BATTLEPASS_VIP:
      return "BATTLEPASS_VIP";
    default:
      // Types without a case above, such as EMOTE, end here.
      GameUtils::GameLog::LogWarning("One of the items does not have a valid TYPE");
      return std::nullopt;
  }
}

ShopItemDef::InstanceResult ShopItemDef::ToInstanceData() const {
  Record record;
  // An offer without entries still gets a list, empty rather than null.
  auto entries = std::make_shared<std::vector<Record::ShopItem>>();
  for (std::size_t index = 0; index < m_Items.size(); ++index) {
    const ShopItem& item = m_Items[index];
    // These three types take their id from a link. For them a missing id is reported with the
    // entry's position; for the others it means that the type itself has none.
    const bool needsReference = item.m_ItemType == Raid::ItemType::ASPECT || item.m_ItemType == Raid::ItemType::CHEST ||
                                item.m_ItemType == Raid::ItemType::SKILL_COPY;
    std::optional<std::string> id = GetItemId(item);
    if (!id) {
      if (needsReference) return {std::nullopt, "m_Items[" + std::to_string(index) + "] names no definition"};
      // Neither record nor error: GetItemId has already logged the warning. One such entry drops
      // the whole offer, not just itself.
      return {};
    }
    entries->push_back({std::move(id), item.m_ItemAmount, item.m_ItemType});
  }
  record.m_Id = m_Id;
  record.m_Name = m_NameTID;
  record.m_Description = m_DescriptionTID;
  record.m_Rarity = m_Rarity;
  if (!m_CustomImageId.m_Id.empty()) record.m_CustomImageId = m_CustomImageId.m_Id;
  record.m_Type = m_Type;
  record.m_Size = m_BasicSize;
  record.m_FeaturedSize = m_FeatureSize;
  record.m_Flag = m_Flag;
  record.m_Priority = m_Priority;
  if (!m_VisualChest.m_Id.empty()) record.m_VisualChest = m_VisualChest.m_Id;
  record.m_Items = std::move(entries);
  // The amount counts only with its flag, so a discount left filled in has no effect once switched
  // off.
  if (m_HasDiscount) record.m_Discount = m_Discount;

  record.m_Costs = {};
  // The cost definition is needed only when a price is ticked; an offer with no ticks converts
  // without one and has no prices.
  if (m_RuneStones || m_ElementalCrystals || m_Money || m_UsdTolk) {
    const CostDef* costs = m_Costs.Get();
    if (costs == nullptr) return {std::nullopt, "m_Costs names no loaded cost definition"};
    // A ticked price is added even when its amount is 0, so the count checked at the end reflects
    // ticks, not amounts.
    if (m_RuneStones) record.m_Costs.Add("SOFT", costs->m_SoftCurrency);
    if (m_ElementalCrystals) record.m_Costs.Add("HARD", costs->m_HardCurrency);
    if (m_Money) record.m_Costs.Add("MONEY", costs->m_Money);
    if (m_UsdTolk) record.m_Costs.Add("TOLK", costs->m_UsdTolk);
  }
  record.m_Available = m_Visible;
  record.m_LimitedTime = m_LimitedTime;
  record.m_OneTime = m_SinglePurchase;
  record.m_DisappearOnPurchase = m_DisappearOnBought;

  // Dates are converted only for limited offers, so the all-zero defaults cause no error on other
  // offers.
  if (m_LimitedTime) {
    std::string error;
    const std::optional<Model::DateTimeOffset> start = m_StartTime.ToUtcDateTime(error);
    if (!start) return {std::nullopt, "m_StartTime: " + error};
    record.m_StartDate = *start;
    if (m_HasEndDate) {
      // `error` is still empty here because the start date succeeded, so it can be passed again.
      const std::optional<Model::DateTimeOffset> end = m_ExpirationTime.ToUtcDateTime(error);
      if (!end) return {std::nullopt, "m_ExpirationTime: " + error};
      record.m_EndDate = *end;
      // The period is taken over only together with an end date; otherwise the record keeps its
      // default.
      record.m_ScheduleTime = m_ScheduleTime;
    }
  }
  record.m_MinElo = m_UnlockELO;
  // Days become milliseconds. Widening before the multiplication matters: 30 days make
  // 2'592'000'000, more than an int32_t can hold.
  if (m_HasAvailabilityTime) record.m_AvailabilityPeriod = static_cast<int64_t>(m_AvailabilityDays) * 86'400'000;

  // One price in soft currency, hard currency or money, with the token as
  // an optional second way to pay.
  const std::size_t prices = record.m_Costs.Count();
  // No price, one of any kind, or two including TOLK pass: SOFT with TOLK is accepted, SOFT with
  // HARD is refused, and so are three or more.
  if (prices >= 3 || (prices == 2 && !record.HasCost(Raid::CurrencyType::TOLK))) return {std::nullopt, "Nah nah"};
  return {std::move(record), {}};
}
