// `PowersVFXConfiguration`: the effects and sound played when a character
// is equipped with items (powers), by how many it carries: entry i serves a
// character with i + 1 items and the last entry any character with more;
// entry 2 also serves the effect of drawing an ultimate, so the asset holds
// at least three. Effects and clip are direct references (addresses),
// loaded with the asset. The fight's skill visualisation holds it by
// address; read from the catalogue entry of type "PowersVFXConfiguration".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/defs/def_reader.h"

class PowersVFXConfiguration {
 public:
  class ItemTier {
   public:
    friend bool operator==(const ItemTier&, const ItemTier&) = default;

    // A SkillVFX spawned on the character.
    std::string m_VfxOnApplied;
    // A SkillVFX that replaces the character's current item effect.
    std::string m_VfxWhileApplied;
    // No screen plays it.
    std::string m_VfxOnLost;
    // A clip played once.
    std::string m_SfxOnApplied;
  };

  std::vector<ItemTier> m_ConfigByAmount;

  // The tier of a character that now carries `itemCount` items: entry
  // min(itemCount, length) - 1; absent for no items or no entries.
  const ItemTier* GetTierForItemCount(int32_t itemCount) const;
};

CONTENT_JSON_DECLARE(PowersVFXConfiguration::ItemTier)
CONTENT_JSON_DECLARE(PowersVFXConfiguration)
