// One row of the element table: for damage of the row's element, the
// percentage that applies against a target of each element.
#pragma once

#include <cstdint>

#include "sim/records/enums.h"
#include "sim/values/decimal.h"

namespace Raid {

class ElementResistances {
 public:
  // FIRE, NATURE and WATER give their percentage / 100, NORMAL gives 1. Any
  // other value logs "CORRUPTED ELEMENT DATA" and gives 1.
  Decimal GetResistance(Element element) const;
  Decimal GetHighestResistance() const;
  Decimal GetLowestResistance() const;

  friend bool operator==(const ElementResistances&, const ElementResistances&) = default;

  int32_t m_Fire = 0;
  int32_t m_Nature = 0;
  int32_t m_Water = 0;
};

}  // namespace Raid
