// The player's emotes: the equipped ones in slot order and the owned ones.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/json/json_declare.h"
#include "sim/records/asset_id.h"
#include "sim/records/owned_items.h"

namespace Model {

class Emotes {
 public:
  // Appends without a duplicate test.
  void AddEmote(const Raid::EmoteInstanceData& emote);
  // Removes the first equal instance; nothing when none is.
  void RemoveEmote(const Raid::EmoteInstanceData& emote);
  // Removes the first instance the asset id matches.
  void RemoveEmote(const Raid::AssetId& assetId);
  // Whether a plain (non-collectible) emote of that definition is owned.
  bool HasEmote(const std::string& emoteDefId) const;
  // For each setup entry, the first owned emote it matches, or none.
  std::vector<std::optional<Raid::EmoteInstanceData>> GetSetupEmotes() const;

  // Null until a document fills them.
  std::optional<std::vector<Raid::AssetId>> m_Setup;
  std::optional<std::vector<Raid::EmoteInstanceData>> m_Collection;
};

RAID_JSON_DECLARE(Emotes)

}  // namespace Model
