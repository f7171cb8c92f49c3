// `DisplaySeasonTime`: a countdown label that drives itself. Placed on a
// label by the screens that show a remaining time, it counts to the end of
// the season, of the battle pass, or of the current tournament (to its
// start while it has not started): set up whenever it is enabled, rewritten
// about once a second, its date read anew once passed, and hidden when
// there is nothing left to count to.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/time/tolk_date.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "ui/kit/services.h"

namespace engine {
class Label;
}

namespace net {
class ServerDataManager;
}

namespace menus {

// What a countdown reads the season's end from.
struct DisplaySeasonTimeServices : ui::kit::Services<DisplaySeasonTimeServices> {
  net::ServerDataManager* m_ServerData = nullptr;

  // Only a season countdown reads it: the others count to the battle pass's
  // or the tournament's dates.
  static constexpr std::array kOptional{std::string_view("m_ServerData")};
};

class DisplaySeasonTime : public engine::Component, public DisplaySeasonTimeServices {
 public:
  enum class TimerType : std::int32_t { SEASON = 0, EVENT = 1, BATTLEPASS = 2 };

  explicit DisplaySeasonTime(const DisplaySeasonTimeServices& services = {}) : DisplaySeasonTimeServices(services) {}
  DisplaySeasonTime(const DisplaySeasonTime&) = default;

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
