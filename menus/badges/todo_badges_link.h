// The session's badge refreshes (its notification reactions refresh the
// wallet and options badges by kind), passed to the to-do badges.
#pragma once

#include "net/session/session_slots.h"

namespace engine {
class Engine;
}

namespace menus {

class ToDoBadgesLink : public net::ToDoBadges {
 public:
  explicit ToDoBadgesLink(engine::Engine& /*engine*/) {}
  void Refresh(int kind) override;
};

}  // namespace menus
