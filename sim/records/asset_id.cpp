/*
 * Compares asset ids, with each other or with an owned record, by definition and collectible id
 * together.
 */
#include "sim/records/asset_id.h"

#include "sim/records/owned_items.h"

namespace Raid {

bool AssetId::AreEqual(const AssetId* a, const AssetId* b) {
  // Null compares as a default-constructed id, so two nulls are equal.
  static const AssetId kAbsent;
  const AssetId& left = a != nullptr ? *a : kAbsent;
  const AssetId& right = b != nullptr ? *b : kAbsent;
  return left.m_DefId == right.m_DefId && left.m_CollectibleId == right.m_CollectibleId;
}

bool AssetId::Matches(const InstanceData& record) const {
  return record.m_DefId == m_DefId && record.GetCollectibleId() == m_CollectibleId;
}

}  // namespace Raid
