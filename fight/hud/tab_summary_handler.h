// `TabSummaryHandler`: the in-match summary tab of the fight screen. What
// stands here is the least the cards, the character HUDs and the fight
// screen call: its drawing priority, raised above the fight's popups or put
// back beneath them, the statuses each character's row would show (by
// status id), its set-up, the powers given to heroes, and the lives and
// kill counters. The summary tab's own work completes this class.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"

namespace Raid {
class SimulatorStateSnapshot;
}

class StatusEffectHandler;

class TabSummaryHandler : public engine::Component {
 public:
  static constexpr int kRaisedSortingOrder = 50;
  static constexpr int kRestingSortingOrder = 8;

  struct GivenPower {
    std::string powerId;
    std::string heroDefId;
    bool localSide = false;
  };

  TabSummaryHandler() = default;
  TabSummaryHandler(const TabSummaryHandler&) = default;

  engine::Ref<engine::Label> m_Counters;
  engine::Ref<engine::Label> m_Powers;
  bool m_IsSetUp = false;
  std::vector<GivenPower> m_GivenPowers;

  // The canvas on the tab's object draws at 50 when raised, else at 8.
  void SetCanvasSortingPriority(bool raised);
  void Setup();
  void SetPower(const std::string& powerId, const std::string& heroDefId, bool localSide);
  void UpdatePlayerLivesAndKillCounters(const Raid::SimulatorStateSnapshot& snapshot);

  // The status ids of each character's row, by character id.
  std::map<std::string, std::vector<std::string>> m_CharacterStatuses;

  void UpdateCharacterStatusEffects(const std::string& characterId, bool isPlayer, bool isBoss,
                                    const std::vector<StatusEffectHandler*>& statuses);
};
