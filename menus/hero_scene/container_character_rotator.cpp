/*
 * Drag events only set a flag, and the update acts on it: during a drag the rotator turns by the
 * negated horizontal pointer movement, otherwise each update asks it to return to its original
 * rotation.
 */
#include "menus/hero_scene/container_character_rotator.h"

#include "core/scene/character_rotator.h"
#include "core/utils/pointer_input.h"

namespace menus {

void ContainerCharacterRotator::OnBeginDrag(engine::PointerEvent& /*event*/) { m_IsDragging = true; }
void ContainerCharacterRotator::OnDrag(engine::PointerEvent& /*event*/) { m_IsDragging = true; }
void ContainerCharacterRotator::OnEndDrag(engine::PointerEvent& /*event*/) { m_IsDragging = false; }

void ContainerCharacterRotator::OnUpdate() {
  CharacterRotator* rotator = m_CharacterRotator.Get();
  if (rotator == nullptr) return;
  if (m_IsDragging) {
    rotator->Rotate(-GameUtils::GetPointerDelta().x);
  } else {
    rotator->ReturnToOriginalRotation();
  }
}

}  // namespace menus
