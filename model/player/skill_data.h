// `SkillData`: the player's record of one skill: copies, vanity orbs, the
// plain instance and the collectible instances by collectible id, in the
// order they were added. The instances are shared with the rest of the
// player model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sim/json/json_declare.h"
#include "sim/records/asset_id.h"
#include "sim/records/owned_items.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

class SkillData {
 public:
  using Instance = std::shared_ptr<Raid::SkillInstanceData>;

  SkillData() = default;
  explicit SkillData(Instance base) : m_Base(std::move(base)) {}

  // The collectible the asset id names (null when not held); without a
  // collectible id the plain instance, else the first collectible.
  Instance GetInstance(const Raid::AssetId& assetId) const;
  Instance GetCollectible(const std::string& collectibleId) const;
  // Stored under its collectible's id, replacing one stored there; an
  // instance without collectible data is not stored.
  void AddCollectible(Instance instance);
  void RemoveCollectible(const std::string& collectibleId);

  int32_t m_Copies = 0;
  int32_t m_VanityOrbs = 0;
  Instance m_Base;
  Raid::OrderedDictionary<std::string, Instance> m_Collectibles;
};

RAID_JSON_DECLARE(SkillData)

}  // namespace Model
