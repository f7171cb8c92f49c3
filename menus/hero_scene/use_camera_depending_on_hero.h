// `UseCameraDependingOnHero`: the hero scene's choice of the virtual camera
// that frames the hero shown in the menus: some heroes have a camera of
// their own, every other hero takes the default one. Each time it is
// enabled in the menus it raises the chosen camera's priority to 20; it
// never lowers one.
#pragma once

#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/services.h"

class HeroDef;

namespace engine {
class VirtualCamera;
}

namespace menus {

class HeroShellLinks;

// What the camera choice uses of the rest of the game, handed in by the hero
// scene's builder.
struct UseCameraDependingOnHeroServices : ui::kit::Services<UseCameraDependingOnHeroServices> {
  // The menus shell's face to the hero screens: the hero the menus show.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
};

class UseCameraDependingOnHero : public engine::Component, public UseCameraDependingOnHeroServices {
 public:
  static constexpr int kChosenPriority = 20;

  struct HeroCameraData {
    // May be empty: such an entry is skipped.
    const HeroDef* m_Hero = nullptr;
    engine::Ref<engine::VirtualCamera> m_Camera;
  };

  explicit UseCameraDependingOnHero(const UseCameraDependingOnHeroServices& services = {})
      : UseCameraDependingOnHeroServices(services) {}

  engine::Ref<engine::VirtualCamera> m_DefaultCamera;
  std::vector<HeroCameraData> m_CameraForEachHero;

  // The first entry of the hero raises its camera; without one, the
  // default camera.
  void Setup(const std::string& heroId);
  // Only while the menus scene is loaded: `Setup` with the menus' shown hero.
  void OnEnabled() override;
};

// Journals a camera's new priority on "menus.cutscene" and sets it.
void RaiseCameraPriority(engine::VirtualCamera& camera, int priority);

}  // namespace menus
