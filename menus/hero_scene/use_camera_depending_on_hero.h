// `UseCameraDependingOnHero`: the hero scene's choice of the virtual camera
// that frames the hero shown in the menus: some heroes have a camera of
// their own, every other hero takes the default one. Each time it is
// enabled in the menus it raises the chosen camera's priority to 20; it
// never lowers one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"

class HeroDef;

namespace engine {
class VirtualCamera;
}

namespace menus {

class UseCameraDependingOnHero : public engine::Component {
 public:
  static constexpr int kChosenPriority = 20;

  struct HeroCameraData {
    // May be empty: such an entry is skipped.
    const HeroDef* m_Hero = nullptr;
    engine::Ref<engine::VirtualCamera> m_Camera;
  };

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
