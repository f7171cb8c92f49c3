/*
 * Decides whether one pedestal may react to the pointer and switches its visuals, sounds and
 * colliders. IsReadyToUse keeps nothing between calls, so its answer holds only for the moment it
 * is asked. Hover visuals have two entry points: the plain one obeys m_HoveredVisualsLocked, the
 * other bypasses it, and the Escape handling in OnUpdate takes the plain one.
 * SetAllBasesVisibility reaches beyond its own pedestal by walking the children of its parent
 * object, so pedestals have to be siblings to be found.
 */
#include "menus/frame/character_visor.h"

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "core/utils/manager_access.h"
#include "core/utils/pointer_input.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input_devices.h"
#include "engine/physics/collider.h"
#include "menus/frame/hero_model_pose.h"
#include "menus/links/menus_shell_links.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

bool CharacterVisorHandler::IsReadyToUse() const {
  if (!GameUtils::CanProcessInput() || !GameUtils::IsMenusSceneLoaded() || !GameUtils::IsUserAuthenticated()) {
    return false;
  }
  // Without a popups manager no popup can block the pedestal, so the check is skipped.
  if (m_Popups != nullptr && m_Popups->IsAnyPopupShown()) return false;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || player->GetCurrentTutorialStep() != Model::TutorialStep::COMPLETED) return false;
  const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  const TutorialMenusManager* tutorial = shell != nullptr ? shell->MenusTutorial() : nullptr;
  // While the menus tutorial runs, this branch decides alone: the container check below is not
  // reached, so the tutorial hero's pedestal can be ready with no model in it yet.
  if (tutorial != nullptr && tutorial->TutorialInProgress()) {
    const HeroDef* hero = m_VariantDef != nullptr ? m_VariantDef->m_ParentHero.Get() : nullptr;
    return tutorial->m_WaitingForClickOnZazu && hero != nullptr && hero->m_Id == kTutorialHeroId;
  }
  const engine::Object* container = m_HeroContainer.Get();
  return container != nullptr && container->ChildCount() > 0;
}

void CharacterVisorHandler::ActivateBaseHoveredVisuals(bool on) {
  // The lock holds the visuals in both directions: while it is set, switching off is ignored as
  // well, including the one from Escape.
  if (m_HoveredVisualsLocked) return;
  ActivateBaseHoveredVisualsIgnoreLock(on);
}

void CharacterVisorHandler::ActivateBaseHoveredVisualsIgnoreLock(bool on) {
  ui::kit::SetShown(m_ParticleSystem, on);
  ui::kit::SetShown(m_Spotlight, on);
}

bool CharacterVisorHandler::GetHoveredVisualsStatus() const {
  // The spotlight is asked only when there are no particles; if the two differ, the particles win.
  if (const engine::Object* particles = m_ParticleSystem.Get()) return particles->ActiveSelf();
  if (const engine::Object* spotlight = m_Spotlight.Get()) return spotlight->ActiveSelf();
  return false;
}

void CharacterVisorHandler::PlayHoverSound() const { GameUtils::PlaySound(m_SoundWhenHovered); }
void CharacterVisorHandler::PlayClickedSound() const { GameUtils::PlaySound(m_SoundWhenClicked); }

void CharacterVisorHandler::DeactivateAllModelColliders() {
  const engine::Object* container = m_HeroContainer.Get();
  if (container == nullptr) return;
  // Only colliders present now are disabled; a model loaded into the container later needs another
  // call.
  for (engine::Collider* collider : container->GetAllInChildren<engine::Collider>()) collider->SetEnabled(false);
}

void CharacterVisorHandler::SetAllBasesVisibility(bool visible, const HeroVariantDef* variant) {
  engine::Object* parent = GetObject().Parent();
  if (parent == nullptr) return;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
    engine::Object& child = parent->Child(i);
    const auto* visor = child.Get<CharacterVisorHandler>();
    if (visor == nullptr) continue;
    // Variants match by id, not by address. A pedestal without a variant is never the exception,
    // and a null `variant` excepts none.
    if (variant != nullptr && visor->m_VariantDef != nullptr && visor->m_VariantDef->m_Id == variant->m_Id) continue;
    // Activation has to come before the idle below, because PlayModelIdle returns without playing
    // when the model's view is inactive.
    child.SetActive(visible);
    // A hero shown again stands in its pedestal idle, whatever it played last.
    engine::Object* container = visor->m_HeroContainer.Get();
    if (!visible || container == nullptr || container->ChildCount() == 0) continue;
    PlayModelIdle(container->Child(0), fight::AnimState::IDLE_TEAM_SELECTION);
  }
}

void CharacterVisorHandler::OnUpdate() {
  if (GameUtils::WasKeyPressedThisFrame(engine::Key::Escape)) ActivateBaseHoveredVisuals(false);
}

}  // namespace menus
