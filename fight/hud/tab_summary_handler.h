// `TabSummaryHandler`: the in-match summary tab of the fight screen. What
// stands here is the least the cards and the character HUDs call: its
// drawing priority, raised above the fight's popups or put back beneath
// them, and the statuses each character's row would show, by status id.
// The summary tab's own work completes this class.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

class StatusEffectHandler;

class TabSummaryHandler : public engine::Component {
 public:
  static constexpr int kRaisedSortingOrder = 50;
  static constexpr int kRestingSortingOrder = 8;

  TabSummaryHandler() = default;
  TabSummaryHandler(const TabSummaryHandler&) = default;

  // The canvas on the tab's object draws at 50 when raised, else at 8.
  void SetCanvasSortingPriority(bool raised);

  // The status ids of each character's row, by character id.
  std::map<std::string, std::vector<std::string>> m_CharacterStatuses;

  void UpdateCharacterStatusEffects(const std::string& characterId, bool isPlayer, bool isBoss,
                                    const std::vector<StatusEffectHandler*>& statuses);
};
