// What the local backend changes in a stored player document when it
// grants a purchase, a claim or a level: a price taken in one currency, and
// an item added the way the client adds it to its own copy (currencies,
// experience, chests, skill copies, emotes, avatars, hero variants, battle
// pass tiers). A stand-in: the price and the item are given, no
// rule decides them here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/records/enums.h"

namespace local_backend {

// The whole number under `key` of an object; 0 when it has none.
std::int64_t WholeNumber(const nlohmann::json& object, const char* key);

// The document's balance of a currency the game spends (soft, hard, hero
// fragments); none for another.
std::optional<std::int64_t> Balance(const nlohmann::json& player, Raid::CurrencyType currency);

// Takes `amount` of the currency; false, with nothing taken, when the
// balance is lower or the currency is not one the game spends.
bool Pay(nlohmann::json& player, Raid::CurrencyType currency, std::int64_t amount);

// Adds the item; false for a kind the document does not hold (nothing is
// changed then). A battle pass tier goes to the state of `battlePassId`.
bool Grant(nlohmann::json& player, Raid::ItemType type, std::int32_t amount, const std::optional<std::string>& id,
           const std::string& battlePassId);

}  // namespace local_backend
