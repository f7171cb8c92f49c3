// `BattlepassDef`: a battle pass as the content authors it: its rails (free,
// premium, VIP, by tier), each a row of slots reached by battle pass
// experience, a slot holding a reward or none. A reward names the
// definition it hands out by id. It is not among the kinds loaded at
// start-up: the backend serves the pass the game runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/def.h"
#include "content/defs/def_reader.h"
#include "sim/records/enums.h"

class BattlepassDef : public Def {
 public:
  struct Reward {
    Raid::ItemType m_ItemType = Raid::ItemType::UNDEFINED;
    int32_t m_Amount = 0;
    std::string m_ChestDef;
    std::string m_HeroVariantDef;
    std::string m_AvatarId;
    std::string m_SkillDef;
    std::string m_EmoteDef;

    // The id of the definition its kind names; empty for the other kinds.
    std::string GetRewardId() const;
  };
  struct Slot {
    std::optional<Reward> m_Reward;
    int32_t m_Value = 0;
  };
  struct Rail {
    std::vector<Slot> m_RailItems;
  };

  std::vector<Rail> m_Rails;
  bool m_Stackable = false;
  bool m_NeedsPrevious = false;
};
CONTENT_JSON_DECLARE(BattlepassDef::Reward)
CONTENT_JSON_DECLARE(BattlepassDef::Slot)
CONTENT_JSON_DECLARE(BattlepassDef::Rail)

void ReadFields(Raid::Json::FieldReader& read, BattlepassDef& def);
