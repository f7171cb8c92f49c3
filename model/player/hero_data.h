// `HeroData`: the player's record of one hero, the owned variant selected for
// it (none when nothing is selected).
#pragma once

#include <optional>

#include "model/player/hero_id.h"
#include "sim/json/json_declare.h"

namespace Model {

class HeroData {
 public:
  friend bool operator==(const HeroData& a, const HeroData& b) {
    return HeroId::AreEqual(a.m_Selected ? &*a.m_Selected : nullptr, b.m_Selected ? &*b.m_Selected : nullptr);
  }

  std::optional<HeroId> m_Selected;
};

RAID_JSON_DECLARE(HeroData)

}  // namespace Model
