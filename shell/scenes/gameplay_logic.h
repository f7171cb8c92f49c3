// What the scene manager asks of the fight controller while it loads the
// gameplay scene: whether the match's logic is set up (or has given up),
// and the match's content to load before the fight starts. The fight layer
// fills the slot while a fight controller lives; without one the gameplay
// scene loads its map alone.
#pragma once

#include <vector>

#include "core/slots/slot.h"

namespace engine {
class Engine;
}

class AvatarDef;
class ChestDef;
class HeroDef;
class SkillDef;

namespace shell {

struct MatchContent {
  std::vector<const SkillDef*> skills;
  std::vector<const HeroDef*> heroes;
  std::vector<const ChestDef*> chests;
  std::vector<const AvatarDef*> avatars;
};

class GameplayLogic {
 public:
  virtual ~GameplayLogic() = default;
  // True once the simulator is set up, or once its set-up gave up.
  virtual bool IsGameplayLogicSettled() const = 0;
  virtual MatchContent GetMatchContent() const = 0;
};

Slot<GameplayLogic>& GameplayLogicSlot(engine::Engine& engine);

}  // namespace shell
