/*
 * Names the JSON keys of the item effect tiers and picks the tier for an item count.
 */
#include "content/presentation/powers_vfx_configuration.h"

#include <algorithm>
#include <cstddef>

namespace {

template <class V, class R>
void ItemTierFields(V& visit, R& r) {
  visit("m_VfxOnApplied", r.m_VfxOnApplied);
  visit("m_VfxWhileApplied", r.m_VfxWhileApplied);
  visit("m_VfxOnLost", r.m_VfxOnLost);
  visit("m_SfxOnApplied", r.m_SfxOnApplied);
}

template <class V, class R>
void PowersVFXConfigurationFields(V& visit, R& r) {
  visit("m_ConfigByAmount", r.m_ConfigByAmount);
}

}  // namespace

CONTENT_JSON_RECORD(PowersVFXConfiguration::ItemTier, ItemTierFields)
CONTENT_JSON_RECORD(PowersVFXConfiguration, PowersVFXConfigurationFields)

const PowersVFXConfiguration::ItemTier* PowersVFXConfiguration::GetTierForItemCount(int32_t itemCount) const {
  // Counts below 1 must leave before the cast to an unsigned size, which would turn -1 into a huge
  // count and select the last entry.
  if (itemCount < 1 || m_ConfigByAmount.empty()) return nullptr;
  // With three entries, 2 items give entry 1, and 5 items give min(5, 3) - 1 = entry 2.
  const std::size_t count = std::min(static_cast<std::size_t>(itemCount), m_ConfigByAmount.size());
  return &m_ConfigByAmount[count - 1];
}
