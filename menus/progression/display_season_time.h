// `DisplaySeasonTime`: a countdown label that drives itself. Placed on a
// label by the screens that show a remaining time, it counts to the end of
// the season, of the battle pass, or of the current tournament (to its
// start while it has not started): set up whenever it is enabled, rewritten
// about once a second, its date read anew once passed, and hidden when
// there is nothing left to count to.
#pragma once

#include <cstdint>
#include <optional>

#include "core/time/tolk_date.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"

namespace engine {
class Label;
}

namespace menus {

class DisplaySeasonTime : public engine::Component {
 public:
  enum class TimerType : std::int32_t { SEASON = 0, EVENT = 1, BATTLEPASS = 2 };

  bool m_AddHeader = false;
  TimerType m_TimerType = TimerType::SEASON;
  engine::Ref<engine::Label> m_Label;
  std::optional<TolkDate> m_TargetDate;
  engine::TaskHandle m_RefreshTask;
  bool m_CountsToEnd = false;

  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // Chooses the date (when none is held, or with `force`) and restarts the
  // refresh; nothing while the label's own object is inactive.
  void Setup(bool force);
  // Writes the label once; a date gone by is chosen anew first.
  void UpdateText();

 private:
  engine::Task Refresh();
  void StopRefresh();
  // Nothing to count to: hidden, the refresh stopped.
  void Hide();
};

}  // namespace menus
