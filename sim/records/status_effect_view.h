// What a combat event and the client's status display show of one status
// effect: its id, the expiration of its record, its amount and two flags.
#pragma once

#include <optional>
#include <string>

#include "sim/records/enums.h"
#include "sim/values/decimal.h"

namespace Raid {

struct StatusEffectView {
  friend bool operator==(const StatusEffectView&, const StatusEffectView&) = default;

  std::optional<std::string> m_Id;
  Expiration m_Expiration = Expiration::NEVER;
  Decimal m_Amount;
  bool m_IsGuaranteed = false;
  bool m_FirstRound = false;
};

}  // namespace Raid
