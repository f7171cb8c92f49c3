#include "fight/hud/character_hud_handler.h"
#include "fight/playback/targeting_vfx_manager.h"
#include "fight/scene/character_handler.h"

namespace {

void Show(const CharacterHandler& view, bool show, SelectorVFXAnimators::SelectorIcon icon, bool selected,
          bool showBase) {
  if (TargetingVFXManager* targeting = FightTargetingVFX()) {
    targeting->ShowTargetingVFX(view, show, icon, false, selected, showBase);
  }
}

}  // namespace

void CharacterHandler::ShowTargeteableIndicator(bool show, SelectorVFXAnimators::SelectorIcon icon, bool enemy,
                                                bool vulnerable, bool showBase) {
  m_Targeteable = show && !m_IsDead;
  Show(*this, m_Targeteable, icon, false, showBase);
  if (m_Targeteable && enemy && vulnerable) {
    if (CharacterHUDHandler* hud = m_HUD.Get()) hud->ShowVulnerableLabel(true);
  }
}

void CharacterHandler::ShowTargetedIndicator(bool show, SelectorVFXAnimators::SelectorIcon icon) {
  Show(*this, show && !m_IsDead, icon, false, false);
}

void CharacterHandler::SetHighlighted(SelectorVFXAnimators::SelectorIcon icon) {
  Show(*this, true, icon, false, false);
}

void CharacterHandler::ShowTargetSelected(SelectorVFXAnimators::SelectorIcon icon) {
  Show(*this, true, icon, true, false);
}

void CharacterHandler::SetCharacterHovered(bool hovered) {
  if (TargetingVFXManager* targeting = FightTargetingVFX()) targeting->UpdateTargetingVFXHover(*this, hovered);
}
