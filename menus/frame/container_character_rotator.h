// `ContainerCharacterRotator`: an invisible drag surface over a shown hero:
// while the player drags on it the hero turns with the pointer's movement
// of each frame; once the drag ends the hero eases back to its resting
// rotation. The popup that shows the hero assigns its rotator and enables
// the surface while the hero may be turned.
#pragma once

#include "core/scene/character_rotator.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"

namespace menus {

class HeroShellLinks;

class ContainerCharacterRotator : public engine::Component,
                                  public engine::BeginDragHandler,
                                  public engine::DragHandler,
                                  public engine::EndDragHandler {
 public:
  engine::Ref<CharacterRotator> m_CharacterRotator;
  bool m_IsDragging = false;

  void SetCharacterRotator(CharacterRotator* rotator) { m_CharacterRotator = rotator; }
  bool IsDragging() const { return m_IsDragging; }

  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;
  // The raw pointer movement of every frame of the drag turns the hero,
  // frames without a drag event too.
  void OnUpdate() override;
};

// `surface` turns the hero details' 3D hero of `heroes` (nothing while the
// menus are not loaded: null), and is on or off.
void AimAtDetailsRotator(const HeroShellLinks* heroes, ContainerCharacterRotator& surface, bool enabled);

}  // namespace menus
