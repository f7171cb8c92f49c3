// The profile overview panel's layout, placed in the header and in the
// profile section: avatar button, nickname button, level, ELO, experience
// bar and the claim badge. Its control names and calls.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace menus {

class ProfileOverviewHandler;
struct ProfileOverviewServices;

struct ProfileOverviewControls {
  static constexpr const char* kAvatar = "Avatar";
  static constexpr const char* kNickname = "Nickname";
  static constexpr const char* kLevel = "Level";
  static constexpr const char* kElo = "Elo";
  static constexpr const char* kExperience = "Experience";
  static constexpr const char* kBadge = "ToDo";
};

// The panel as child `id` of `parent`.
ProfileOverviewHandler& BuildProfileOverview(engine::Object& parent, const std::string& id, engine::Vec2 at,
                                             const ProfileOverviewServices& services);

}  // namespace menus
