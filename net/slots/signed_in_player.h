// `SignedInPlayer`: the operations of the signed-in player's record that the
// endpoint groups apply after an answer (the backend session fills it with
// its player data).
#pragma once

#include <cstdint>

#include "sim/records/enums.h"
#include "sim/records/owned_items.h"

class SignedInPlayer {
 public:
  virtual ~SignedInPlayer() = default;

  // Replaces the owned hero of the same identity, or appends it.
  virtual void AddOrReplaceHeroInstance(const Raid::SkinInstanceData& hero) = 0;
  // Takes `amount` of the currency when the balance holds it; false, and
  // nothing taken, otherwise.
  virtual bool TrySpendCurrency(Raid::CurrencyType currency, std::int32_t amount) = 0;
  // Adds account experience (which may level the account up).
  virtual void AddExperience(std::int32_t amount) = 0;
};
