// Records of owned things as the backend, the player model and the match
// data carry them: skill cards, hero variants (skins) and emotes, with their
// collectible identity when minted.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sim/asset_id.h"

namespace Raid {

// Base of the owned-item records. Comparison is by Matches, which no record
// overrides, so it is an ordinary member.
class InstanceData {
 public:
  bool IsCollectible() const { return m_Collectible != nullptr; }
  // The collectible's id when minted, else the definition id.
  std::optional<std::string> GetId() const { return IsCollectible() ? m_Collectible->m_Id : m_DefId; }
  std::optional<std::string> GetCollectibleId() const {
    return IsCollectible() ? m_Collectible->m_Id : std::nullopt;
  }
  AssetId GetAssetId() const { return AssetId(m_DefId, GetCollectibleId()); }
  // Same definition, and both plain or both the same collectible.
  bool Matches(const InstanceData& other) const;

  friend bool operator==(const InstanceData& a, const InstanceData& b) {
    const bool sameCollectible = a.m_Collectible == b.m_Collectible ||
                                 (a.m_Collectible && b.m_Collectible && *a.m_Collectible == *b.m_Collectible);
    return sameCollectible && a.m_DefId == b.m_DefId;
  }

  // Present exactly when the item is a minted collectible; skills built for
  // it hold the same record.
  std::shared_ptr<const CollectibleData> m_Collectible;
  std::optional<std::string> m_DefId;
};

class EmoteInstanceData : public InstanceData {};

class EquippedRune {
 public:
  EquippedRune() = default;
  EquippedRune(std::optional<std::string> skillDefId, std::optional<std::string> runeDefId)
      : m_SkillDefId(std::move(skillDefId)), m_RuneDefId(std::move(runeDefId)) {}

  friend bool operator==(const EquippedRune&, const EquippedRune&) = default;

  std::optional<std::string> m_SkillDefId;
  std::optional<std::string> m_RuneDefId;
};

}  // namespace Raid
