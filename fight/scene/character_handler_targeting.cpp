// The character view's target marks: each goes to the selector of the
// view's spawn point through the fight screen's targeting effects.
#include "core/utils/manager_access.h"
#include "engine/render/camera.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/links/board_screen_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/targeting_effects_links.h"
#include "fight/scene/character_handler.h"

namespace fight {

namespace {

// The fight screen's targeting effects; none without a screen.
fight::TargetingEffectsLinks* Targeting(const CharacterHandlerServices& services) {
  return ui::kit::Seated(services.m_Screen) != nullptr ? ui::kit::Seated(services.m_Targeting) : nullptr;
}

}  // namespace

void CharacterHandler::ShowTargeteableIndicator(bool show, SelectorIcon icon, bool opponent, bool vulnerable,
                                                bool showBase) {
  const bool targetable = show && !m_IsDead;
  m_Targeteable = targetable;
  // The label is only ever shown here; hiding it is the callers'.
  if (targetable && opponent && vulnerable) {
    if (CharacterHUDHandler* hud = m_HUD.Get()) hud->ShowVulnerableLabel(true);
  }
  if (fight::TargetingEffectsLinks* targeting = Targeting(*this)) {
    targeting->ShowTargetingVFX(*this, targetable, icon, false, false, showBase);
  }
}

void CharacterHandler::ShowTargetedIndicator(bool show, SelectorIcon icon) {
  if (fight::TargetingEffectsLinks* targeting = Targeting(*this)) {
    targeting->ShowTargetingVFX(*this, show && !m_IsDead, icon, false, false, false);
  }
}

void CharacterHandler::ShowTargetSelected(SelectorIcon icon) {
  if (fight::TargetingEffectsLinks* targeting = Targeting(*this))
    targeting->ShowTargetingVFX(*this, true, icon, false, true, false);
}

void CharacterHandler::SetHighlighted(SelectorIcon icon) {
  fight::BoardScreenLinks* screen = ui::kit::Seated(m_Screen);
  if (const engine::Camera* camera = GameUtils::GetMainCamera(); camera != nullptr && screen != nullptr) {
    screen->ShowHighlightArrow(true, camera->WorldToScreenPoint(GetWorldPointAboveHead()), false);
  }
  if (fight::TargetingEffectsLinks* targeting = Targeting(*this))
    targeting->ShowTargetingVFX(*this, true, icon, false, false, false);
}

void CharacterHandler::SetCharacterHovered(bool hovered) {
  if (fight::TargetingEffectsLinks* targeting = Targeting(*this)) targeting->UpdateTargetingVFXHover(*this, hovered);
}

}  // namespace fight
