/*
 * Compares owned items by identity, leaving levels and statistics aside.
 */
#include "sim/records/owned_items.h"

namespace Raid {

bool InstanceData::Matches(const InstanceData& other) const {
  if (IsCollectible() != other.IsCollectible()) return false;
  // Both pointers are set here, because the line above returned on a mismatch.
  if (IsCollectible() && m_Collectible->m_Id != other.m_Collectible->m_Id) return false;
  return m_DefId == other.m_DefId;
}

}  // namespace Raid
