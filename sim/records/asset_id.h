// The identity of owned things: an asset id (definition and collectible id)
// and the collectible identity of a minted item.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Raid {

class InstanceData;

class CollectibleData {
 public:
  friend bool operator==(const CollectibleData&, const CollectibleData&) = default;

  std::optional<std::string> m_Id;
  int64_t m_Number = 0;
  // Absent when the collectible states no supply; 0 is a supply.
  std::optional<int64_t> m_Supply;
};

class AssetId {
 public:
  AssetId() = default;
  AssetId(std::optional<std::string> defId, std::optional<std::string> collectibleId)
      : m_DefId(std::move(defId)), m_CollectibleId(std::move(collectibleId)) {}

  // Ordinal; an absent asset id equals one whose two ids are absent, and an
  // empty text is not an absent one.
  static bool AreEqual(const AssetId* a, const AssetId* b);
  static bool NotEqual(const AssetId* a, const AssetId* b) { return !AreEqual(a, b); }
  friend bool operator==(const AssetId& a, const AssetId& b) { return AreEqual(&a, &b); }

  // The record names the same definition and the same collectible.
  bool Matches(const InstanceData& record) const;
  bool IsCollectible() const { return m_CollectibleId && !m_CollectibleId->empty(); }

  std::optional<std::string> m_DefId;
  std::optional<std::string> m_CollectibleId;
};

}  // namespace Raid
