// A play-mode tile's layout: background, picture, title banner and title,
// the countdown, the seven raid ticket marks, and the tournament's info and
// ranking buttons.
#pragma once

#include <string>

#include "engine/core/vector_math.h"
#include "menus/links/play_mode.h"

namespace engine {
class Object;
}

namespace menus {

class PlaymodeSlot;
struct PlaymodeSlotServices;

struct PlaymodeSlotControls {
  static constexpr const char* kTimeLeft = "TimeLeft";
  static constexpr const char* kTimeLeftText = "TimeLeft/Text";
  static constexpr const char* kTickets = "Tickets";
  static constexpr const char* kInfo = "Info";
  static constexpr const char* kRanking = "Ranking";
};

PlaymodeSlot& BuildPlaymodeSlot(engine::Object& parent, const std::string& id, PlayMode mode,
                                const std::string& titleId, engine::Vec2 at, engine::Vec2 size,
                                const PlaymodeSlotServices& services);

}  // namespace menus
