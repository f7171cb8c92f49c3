/*
 * Turns a row's whole percentages into Decimal factors, 25 becoming 0.25.
 */
#include "sim/records/element_resistances.h"

#include <algorithm>

#include "sim/log.h"
#include "sim/records/hundredths.h"

namespace Raid {
namespace {

Decimal Percentage(int32_t value) { return Hundredths(value); }

}  // namespace

Decimal ElementResistances::GetResistance(Element element) const {
  switch (element) {
    case Element::FIRE:
      return Percentage(m_Fire);
    case Element::NATURE:
      return Percentage(m_Nature);
    case Element::WATER:
      return Percentage(m_Water);
    case Element::NORMAL:
      return Decimal::One;
    // Leaves the switch for the log below, where a number outside the enum also ends up because it
    // matches no case.
    case Element::UNDEFINED:
      break;
  }
  Log::Error("CORRUPTED ELEMENT DATA");
  return Decimal::One;
}

// Only the three stored fields compete, not the fixed 1 of NORMAL, so the highest can be below 1.
Decimal ElementResistances::GetHighestResistance() const { return Percentage(std::max({m_Fire, m_Nature, m_Water})); }

Decimal ElementResistances::GetLowestResistance() const { return Percentage(std::min({m_Fire, m_Nature, m_Water})); }

}  // namespace Raid
