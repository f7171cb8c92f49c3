/*
 * Turns drag events into a flag and lets OnUpdate act on it each frame: rotate while it is set,
 * ease back while it is not.
 */
#include "menus/frame/container_character_rotator.h"

#include "core/scene/character_rotator.h"
#include "core/utils/pointer_input.h"
#include "engine/core/object.h"
#include "menus/links/hero_shell_links.h"

namespace menus {

void ContainerCharacterRotator::OnBeginDrag(engine::PointerEvent& /*event*/) { m_IsDragging = true; }
void ContainerCharacterRotator::OnDrag(engine::PointerEvent& /*event*/) { m_IsDragging = true; }
void ContainerCharacterRotator::OnEndDrag(engine::PointerEvent& /*event*/) { m_IsDragging = false; }

void ContainerCharacterRotator::OnUpdate() {
  CharacterRotator* rotator = m_CharacterRotator.Get();
  if (rotator == nullptr) return;
  if (m_IsDragging) {
    // The sign is flipped, so a pointer movement of 10 in x rotates by -10.
    rotator->Rotate(-GameUtils::GetPointerDelta().x);
  } else {
    rotator->ReturnToOriginalRotation();
  }
}

void AimAtDetailsRotator(const HeroShellLinks* heroes, ContainerCharacterRotator& surface, bool enabled) {
  const engine::Object* details = heroes != nullptr ? heroes->DetailsModelContainer() : nullptr;
  // A missing shell, container or rotator assigns null, which also drops the previous target;
  // OnUpdate then does nothing even if enabled.
  surface.SetCharacterRotator(details != nullptr ? details->Get<CharacterRotator>() : nullptr);
  surface.SetEnabled(enabled);
}

}  // namespace menus
