// The script of a tutorial or training raid, kept in the game database by
// raid definition id: who acts first, per-character stats and draw order,
// which features are off, and the enemy's moves per round.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/records/character_stats.h"
#include "sim/records/enums.h"

namespace Raid {

struct TutorialHeroConfig {
  friend bool operator==(const TutorialHeroConfig&, const TutorialHeroConfig&) = default;

  std::optional<std::string> m_HeroDefId;
  bool m_IsPlayer = false;
  CharacterStats m_Stats;
  Element m_Element = Element::FIRE;
  // Skill ids in the order the character draws them.
  std::vector<std::string> m_SkillsOrder;
  int32_t m_StartingCards = 0;
};

class TutorialConfig {
 public:
  struct ActionData {
    friend bool operator==(const ActionData&, const ActionData&) = default;

    std::optional<std::string> m_SkillDefId;
    std::optional<std::string> m_TargetDefId;
  };

  struct ItemChoiceData {
    friend bool operator==(const ItemChoiceData&, const ItemChoiceData&) = default;

    std::optional<std::string> m_ItemDefId;
    std::optional<std::string> m_TargetDefId;
  };

  class EnemyActions {
   public:
    friend bool operator==(const EnemyActions&, const EnemyActions&) = default;

    int32_t m_Round = 0;
    std::vector<ActionData> m_Actions;
    ItemChoiceData m_ItemChoice;
  };

  friend bool operator==(const TutorialConfig&, const TutorialConfig&) = default;

  std::optional<std::string> m_ChestDefId;
  int32_t m_TutorialIndex = 0;
  bool m_Player1GoesSecond = false;
  bool m_SkipMulligan = false;
  bool m_SkipItems = false;
  bool m_DisableUltimates = false;
  bool m_SmallFirstOffer = false;
  std::vector<std::string> m_ForcedItems;
  std::vector<TutorialHeroConfig> m_HeroesConfig;
  std::vector<EnemyActions> m_EnemyActions;
};

}  // namespace Raid
