// `CharacterVisorHandler`: one pedestal of the menus' 3D team, holding the
// hero model as the first child of its container. STAND-IN: the hero
// collection's visor brings hover visuals and clicks; the shell only needs
// what it spawns and whether a load runs.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"

class HeroVariantDef;

namespace engine {
class Object;
}

namespace menus {

class CharacterVisorHandler : public engine::Component {
 public:
  engine::Ref<engine::Object> m_HeroContainer;
  const HeroVariantDef* m_VariantDef = nullptr;
  bool m_LoadingHero = false;
};

}  // namespace menus
