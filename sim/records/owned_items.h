// Records of owned things as the backend, the player model and the match
// data carry them: skill cards, hero variants (skins) and emotes, with their
// collectible identity when minted.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/records/asset_id.h"
#include "sim/records/enums.h"
#include "sim/records/perk.h"
#include "sim/values/ordered_dictionary.h"
#include "sim/values/ordered_dictionary_equality.h"

namespace Raid {

// Base of the owned-item records. Comparison is by Matches, which no record
// overrides, so it is an ordinary member.
class InstanceData {
 public:
  bool IsCollectible() const { return m_Collectible != nullptr; }
  // The collectible's id when minted, else the definition id.
  std::optional<std::string> GetId() const { return IsCollectible() ? m_Collectible->m_Id : m_DefId; }
  std::optional<std::string> GetCollectibleId() const { return IsCollectible() ? m_Collectible->m_Id : std::nullopt; }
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

// Tracked statistics by statistic name.
using StatsTable = OrderedDictionary<std::string, int32_t>;

// An owned skill card.
class SkillInstanceData : public InstanceData {
 public:
  SkillInstanceData() = default;
  SkillInstanceData(int32_t level, int32_t cosmeticLevel, std::optional<std::string> defId)
      : m_Level(level), m_CosmeticLevel(cosmeticLevel) {
    m_DefId = std::move(defId);
  }

  friend bool operator==(const SkillInstanceData&, const SkillInstanceData&) = default;

  int32_t m_Level = 0;
  int32_t m_CosmeticLevel = 0;
  StatsTable m_Stats;
};

// The perks of one owned hero.
class HeroPerks {
 public:
  // The rune that the equipped perks put on the skill: the first RUNE perk
  // for that skill in slot order, skipping empty slots and perk ids that
  // `findPerk` (id -> const Perk*, null when the game database lacks it)
  // does not know.
  template <class FindPerk>
  std::optional<std::string> GetRuneForSkill(const std::optional<std::string>& skillDefId, FindPerk&& findPerk) const {
    for (const std::string& perkId : m_Equipment) {
      if (perkId.empty()) continue;
      const Perk* perk = findPerk(perkId);
      if (perk != nullptr && perk->m_Type == PerkType::RUNE && perk->m_SkillDefId == skillDefId) {
        return perk->m_RuneDefId;
      }
    }
    return std::nullopt;
  }

  friend bool operator==(const HeroPerks&, const HeroPerks&) = default;

  // Perk ids in slot order; an empty text is an empty slot.
  std::vector<std::string> m_Equipment;
  std::vector<std::string> m_Unlock;
  // Progress of each perk's unlock quest by perk id.
  OrderedDictionary<std::string, int32_t> m_Progress;
};

// An owned hero variant.
class SkinInstanceData : public InstanceData {
 public:
  using EquipableType = Raid::EquipableType;

  struct Equipable {
    friend bool operator==(const Equipable&, const Equipable&) = default;
    EquipableType m_Type = EquipableType::UNDEFINED;
    std::optional<std::string> m_Id;
  };

  // Level 1 with empty lists and new perks; no record id.
  SkinInstanceData() = default;
  // Sets the definition id, not m_Id.
  SkinInstanceData(std::optional<std::string> defId, int32_t level) : m_Level(level) { m_DefId = std::move(defId); }

  // Same record id, same definition, both or neither collectible.
  bool Equals(const SkinInstanceData& other) const {
    return m_Id == other.m_Id && m_DefId == other.m_DefId && IsCollectible() == other.IsCollectible();
  }
  template <class FindPerk>
  std::optional<std::string> GetRuneForSkill(const std::optional<std::string>& skillDefId, FindPerk&& findPerk) const {
    if (!m_Perks) return std::nullopt;
    return m_Perks->GetRuneForSkill(skillDefId, std::forward<FindPerk>(findPerk));
  }

  friend bool operator==(const SkinInstanceData&, const SkinInstanceData&) = default;

  std::optional<std::string> m_Id;
  std::vector<Equipable> m_Equipables;
  int32_t m_Level = 1;
  StatsTable m_Stats;
  std::optional<HeroPerks> m_Perks = HeroPerks();
  std::vector<std::string> m_AchievementIds;
  std::optional<std::vector<AssetId>> m_Equipment;
};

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
