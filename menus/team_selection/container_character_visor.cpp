/*
 * Turns pointer events on the surface into sounds, light and an edited team. Entering and leaving
 * set m_Hovered, SelectCharacter sets m_Clicked, and OnUpdate passes the OR of the two to the
 * pedestal's visor. Entering, leaving and selecting do nothing until SetCharacterVisor has
 * supplied a visor that is ready to use.
 */
#include "menus/team_selection/container_character_visor.h"

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "engine/core/engine.h"
#include "menus/frame/character_visor.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/team_selection/popup_character_selection_handler.h"

namespace menus {

ContainerCharacterVisor::ContainerCharacterVisor(const ContainerCharacterVisorServices& services)
    : ContainerCharacterVisorServices(services) {
  RegisterCall("SelectCharacter", &ContainerCharacterVisor::SelectCharacter);
}

void ContainerCharacterVisor::OnPointerEnter(engine::PointerEvent& /*event*/) {
  const CharacterVisorHandler* visor = m_CharacterVisorHandler.Get();
  if (visor == nullptr || !visor->IsReadyToUse()) return;
  visor->PlayHoverSound();
  m_Hovered = true;
}

void ContainerCharacterVisor::OnPointerExit(engine::PointerEvent& /*event*/) {
  const CharacterVisorHandler* visor = m_CharacterVisorHandler.Get();
  if (visor == nullptr || !visor->IsReadyToUse()) return;
  m_Hovered = false;
}

void ContainerCharacterVisor::OnPointerClick(engine::PointerEvent& event) {
  if (event.button == engine::PointerButton::Left) SelectCharacter();
}

void ContainerCharacterVisor::OnUpdate() {
  if (CharacterVisorHandler* visor = m_CharacterVisorHandler.Get())
    visor->ActivateBaseHoveredVisuals(m_Clicked || m_Hovered);
}

// Both flags outlive a disable unless cleared here, and the surface would then come back lit with
// no pointer on it.
void ContainerCharacterVisor::OnDisabled() {
  m_Clicked = false;
  m_Hovered = false;
}

void ContainerCharacterVisor::SelectCharacter() {
  const CharacterVisorHandler* visor = m_CharacterVisorHandler.Get();
  if (visor == nullptr || !visor->IsReadyToUse()) return;
  // A visor without a variant gives a null hero: the team selection and the tutorial are skipped,
  // but the click sound and m_Clicked still follow.
  const HeroDef* hero = visor->m_VariantDef != nullptr ? visor->m_VariantDef->m_ParentHero.Get() : nullptr;
  if (hero != nullptr) {
    if (HeroShellLinks* heroes = ui::kit::Seated(m_Heroes)) {
      heroes->LockAllBasesVisuals(false, nullptr);
      if (auto* selection = dynamic_cast<PopupCharacterSelectionHandler*>(heroes->TeamSelection())) {
        selection->Setup(hero->m_Id, true);
      }
    }
    if (MenusShellLinks* shell = ui::kit::Seated(m_Shell); shell != nullptr && shell->IsTutorialRunning()) {
      shell->ProgressTutorial();
    }
  }
  visor->PlayClickedSound();
  // Set last, because Setup above rewrites m_Clicked on the surfaces it goes through.
  m_Clicked = true;
}

}  // namespace menus
