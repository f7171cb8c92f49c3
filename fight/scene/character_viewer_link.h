// `CharacterViewerLink`: what the battle views ask of the character viewer
// tool, which sits above the fight layer: the simulator character and the
// view shown under an id, and the viewer's animation speed. The viewer fills the slot
// while it runs; it is empty otherwise.
#pragma once

#include <string>

#include "core/slots/slot.h"

namespace Raid {
class Character;
}
namespace engine {
class Engine;
}

namespace fight {

class CharacterHandler;

class CharacterViewerLink {
 public:
  virtual ~CharacterViewerLink() = default;

  virtual const Raid::Character* GetCharacter(const std::string& id) const = 0;
  virtual float VisualizationSpeed() const = 0;
  // The viewer's view under an id ("target_0", "target_1" ... for the
  // targets); null when it shows none.
  virtual CharacterHandler* GetCharacterHandler(const std::string& id) const = 0;
};

Slot<CharacterViewerLink>& CharacterViewerSlot(engine::Engine& engine);

}  // namespace fight
