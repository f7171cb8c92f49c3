// The layouts of the league banner, the win-streak badge and the
// countdown label that other screens place in theirs, and their control
// names.
#pragma once

#include <string>

#include "engine/core/vector_math.h"
#include "menus/progression/display_season_time.h"

namespace engine {
class Object;
}

namespace menus {

class WinDefeatWingsHandler;
class WinStreakHandler;

struct ProgressionWidgetControls {
  static constexpr const char* kCenter = "Center";
  static constexpr const char* kTrophy = "Trophy";
  static constexpr const char* kWings = "Wings";
  static constexpr const char* kTopRight = "TopRight";
  static constexpr const char* kTopLeft = "TopLeft";
  static constexpr const char* kLowRight = "LowRight";
  static constexpr const char* kLowLeft = "LowLeft";
  static constexpr const char* kRank = "Rank";
  static constexpr const char* kStreakIcon = "Icon";
  static constexpr const char* kStreakLabel = "Label";
  static constexpr const char* kStreakAmount = "Amount";
};

WinDefeatWingsHandler& BuildWinDefeatWings(engine::Object& parent, const std::string& id, engine::Vec2 at);
WinStreakHandler& BuildWinStreak(engine::Object& parent, const std::string& id, engine::Vec2 at);
// The badge's handler and parts on `badge` itself (340 x 70).
WinStreakHandler& BuildWinStreakOn(engine::Object& badge);
// A one-line label that counts down by itself to what `type` names, with
// the "ends in" or "starts in" header before the time when `header` is set;
// a season countdown reads the season's end from `services`.
DisplaySeasonTime& BuildSeasonCountdown(engine::Object& parent, const std::string& id, engine::Vec2 at,
                                        engine::Vec2 size, float fontSize, DisplaySeasonTime::TimerType type,
                                        bool header, const DisplaySeasonTimeServices& services);

}  // namespace menus
