// `TabSummaryHandler`: the in-match summary tab of the fight screen. What
// stands here is the least the cards call: its drawing priority, raised
// above the fight's popups or put back beneath them. The fight HUD's work
// completes this class.
#pragma once

#include "engine/core/component.h"

class TabSummaryHandler : public engine::Component {
 public:
  static constexpr int kRaisedSortingOrder = 50;
  static constexpr int kRestingSortingOrder = 8;

  TabSummaryHandler() = default;
  TabSummaryHandler(const TabSummaryHandler&) = default;

  // The canvas on the tab's object draws at 50 when raised, else at 8.
  void SetCanvasSortingPriority(bool raised);
};
