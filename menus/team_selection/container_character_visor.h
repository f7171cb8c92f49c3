// `ContainerCharacterVisor`: the pointer surface in front of one pedestal:
// it lights the pedestal while hovered or selected, plays the pedestal's
// hover and click sounds, and a press on it (or on its edit button) with a
// hero on the pedestal opens the team selection editing that hero. The
// team selection's visors each hold one and mark the edited member's.
#pragma once

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "menus/frame/character_visor.h"
#include "ui/kit/services.h"

namespace engine {
class Button;
}

namespace menus {

class HeroShellLinks;
class MenusShellLinks;

// What a press on the surface reaches; the team selection hands its own on.
struct ContainerCharacterVisorServices : ui::kit::Services<ContainerCharacterVisorServices> {
  // The menus shell while the menus are loaded: its tutorial, one step
  // further on a press.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The shell's face to the hero screens: the pedestals' visuals and the
  // team selection the press edits.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
};

class ContainerCharacterVisor : public engine::Component,
                                public engine::PointerClickHandler,
                                public engine::PointerEnterHandler,
                                public engine::PointerExitHandler,
                                public ContainerCharacterVisorServices {
 public:
  engine::Ref<CharacterVisorHandler> m_CharacterVisorHandler;
  engine::Ref<engine::Button> m_EditButton;
  bool m_Clicked = false;
  bool m_Hovered = false;

  explicit ContainerCharacterVisor(const ContainerCharacterVisorServices& services = {});

  void SetCharacterVisor(CharacterVisorHandler* visor) { m_CharacterVisorHandler = visor; }
  void SelectCharacter();

  // A primary press on the surface selects, as its edit button does.
  void OnPointerClick(engine::PointerEvent& event) override;

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnUpdate() override;
  void OnDisabled() override;
};

}  // namespace menus
