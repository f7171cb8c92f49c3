/*
 * Edits a player's JSON document in place: it takes a price out of one balance, or adds one item
 * where that kind is kept. Pay reads the balance through Balance and writes only after its checks
 * pass, while Grant picks the place by item type and leaves the writing to the helpers above it.
 * The helpers repair as they go, so a missing or wrongly typed list or object is replaced by an
 * empty one before use. No state is kept between calls; the document passed in is all they share.
 */
#include "backend/player_grants.h"

#include <algorithm>

namespace local_backend {

namespace {

using nlohmann::json;
using Raid::ItemType;

// Null marks a currency with no balance field. Balance turns that into nullopt, which is why Pay
// can index the document with the name once Balance has given a value.
const char* BalanceField(Raid::CurrencyType currency) {
  switch (currency) {
    case Raid::CurrencyType::SOFT:
      return "m_SoftCurrency";
    case Raid::CurrencyType::HARD:
      return "m_HardCurrency";
    case Raid::CurrencyType::HERO_FRAGMENT:
      return "m_HeroFragments";
    default:
      return nullptr;
  }
}

// A missing or non-integer value counts as 0, so the first grant creates the field: 10 plus 200
// gives 210, nothing plus 20 gives 20.
void Add(json& player, const char* key, std::int64_t amount) { player[key] = WholeNumber(player, key) + amount; }

// The list under `key`, made an empty list when it is none.
json& List(json& object, const char* key) {
  // operator[] inserts null for a missing key, so the one is_array test covers both an absent list
  // and a value of another type.
  json& list = object[key];
  if (!list.is_array()) list = json::array();
  return list;
}

// Entries that are not objects are passed over, and contains comes before the lookup because a
// const operator[] must not be given a missing key.
bool Holds(const json& list, const char* key, const std::string& id) {
  return std::any_of(list.begin(), list.end(),
                     [&](const json& entry) { return entry.is_object() && entry.contains(key) && entry[key] == id; });
}

// An owned skill gains the full amount, a new one gains one less: 3 copies on a skill holding 1
// give 4, 3 of a new skill give 2. The floor of 0 keeps an amount of 0 from storing -1.
void AddSkillCopies(json& player, const std::string& skillId, std::int32_t amount) {
  json& skills = player["m_SkillData"];
  if (!skills.is_object()) skills = json::object();
  if (skills.contains(skillId) && skills[skillId].is_object()) {
    Add(skills[skillId], "m_Copies", amount);
    return;
  }
  // A skill not owned yet: its first copy is the card itself.
  skills[skillId] = {{"m_Copies", std::max(0, amount - 1)},
                     {"m_VanityOrbs", 0},
                     {"m_Base",
                      {{"m_Collectible", nullptr},
                       {"m_DefId", skillId},
                       {"m_Level", 1},
                       {"m_CosmeticLevel", 0},
                       {"m_Stats", json::object()}}},
                     {"m_Collectibles", json::object()}};
}

// A variant already in the list is left as it stands, so a repeated grant neither duplicates it
// nor resets its level.
void AddVariant(json& player, const std::string& variantId) {
  json& heroes = List(player, "m_Heroes");
  if (Holds(heroes, "m_DefId", variantId)) return;
  heroes.push_back(
      {{"m_Collectible", nullptr},
       {"m_DefId", variantId},
       {"m_Id", "skin-" + variantId},
       {"m_Equipables", json::array()},
       {"m_Level", 1},
       {"m_Stats", json::object()},
       {"m_Perks", {{"m_Equipment", json::array()}, {"m_Unlock", json::array()}, {"m_Progress", json::object()}}},
       {"m_AchievementIds", json::array()},
       {"m_Equipment", json::array()}});
}

// The tier only rises: granting tier 1 to a state already at 2 keeps 2. A pass with no state yet
// gets one holding a single experience entry of 0.
void SetTier(json& player, const std::string& battlePassId, int tier) {
  json& states = player["m_BattlepassStates"];
  if (!states.is_object()) states = json::object();
  json& state = states[battlePassId];
  if (!state.is_object()) state = {{"m_Experience", {0}}};
  state["m_Tier"] = std::max<std::int64_t>(WholeNumber(state, "m_Tier"), tier);
}

}  // namespace

std::int64_t WholeNumber(const json& object, const char* key) {
  if (!object.is_object()) return 0;
  const auto found = object.find(key);
  return found != object.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

// A spendable currency whose field is missing has a balance of 0; nullopt is kept for a currency
// without a field or a document that is not an object.
std::optional<std::int64_t> Balance(const json& player, Raid::CurrencyType currency) {
  const char* field = BalanceField(currency);
  if (field == nullptr || !player.is_object()) return std::nullopt;
  return WholeNumber(player, field);
}

bool Pay(json& player, Raid::CurrencyType currency, std::int64_t amount) {
  const std::optional<std::int64_t> balance = Balance(player, currency);
  // All refusals come before the write, so a failed payment leaves the document as it was. A
  // negative amount has to be refused here, since subtracting it would raise the balance.
  if (!balance || amount < 0 || *balance < amount) return false;
  player[BalanceField(currency)] = *balance - amount;
  return true;
}

bool Grant(json& player, ItemType type, std::int32_t amount, const std::optional<std::string>& id,
           const std::string& battlePassId) {
  if (!player.is_object()) return false;
  const std::string named = id.value_or(std::string());
  switch (type) {
    case ItemType::SOFT_CURRENCY:
      Add(player, "m_SoftCurrency", amount);
      return true;
    case ItemType::HARD_CURRENCY:
      Add(player, "m_HardCurrency", amount);
      return true;
    case ItemType::HERO_FRAGMENTS:
      Add(player, "m_HeroFragments", amount);
      return true;
    case ItemType::EXPERIENCE:
      Add(player, "m_Experience", amount);
      return true;
    case ItemType::CHEST:
      if (named.empty()) return false;
      // An amount of 0 or less still gives one chest. Each chest carries the player's m_MaxELO as
      // it is at the time of the grant.
      for (std::int32_t i = 0; i < std::max(1, amount); ++i) {
        List(player, "m_Chests")
            .push_back({{"m_ChestId", named}, {"m_UseELO", true}, {"m_ELO", WholeNumber(player, "m_MaxELO")}});
      }
      return true;
    case ItemType::SKILL_COPY:
      if (named.empty()) return false;
      AddSkillCopies(player, named, amount);
      return true;
    case ItemType::EMOTE: {
      if (named.empty()) return false;
      json& emotes = player["m_Emotes"];
      if (!emotes.is_object()) emotes = json::object();
      json& collection = List(emotes, "m_Collection");
      if (!Holds(collection, "m_DefId", named)) collection.push_back({{"m_Collectible", nullptr}, {"m_DefId", named}});
      return true;
    }
    case ItemType::AVATAR: {
      if (named.empty()) return false;
      json& avatars = List(player, "m_UnlockedAvatars");
      // Avatars are stored as plain strings, not objects with an m_DefId, so Holds cannot be used
      // for them.
      if (std::find(avatars.begin(), avatars.end(), json(named)) == avatars.end()) avatars.push_back(named);
      return true;
    }
    case ItemType::ASPECT:
      if (named.empty()) return false;
      AddVariant(player, named);
      return true;
    case ItemType::BATTLEPASS_PREMIUM:
      SetTier(player, battlePassId, 1);
      return true;
    case ItemType::BATTLEPASS_UPGRADE:
    case ItemType::BATTLEPASS_VIP:
      SetTier(player, battlePassId, 2);
      return true;
    default:
      return false;
  }
}

}  // namespace local_backend
