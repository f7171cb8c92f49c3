/*
 * Turns pointer events on a control into calls to the shared sound helpers, choosing by whether
 * the control is interactable. Hover and drag do nothing on a blocked control, while a click there
 * takes a path of its own: a sound, then possibly a hero's voice line. No state is kept between
 * events.
 */
#include "core/scene/ui_sound_player.h"

#include "core/slots/manager_slots.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_group.h"

bool UISoundPlayer::IsInteractable() const {
  const engine::Button* button = GetObject().Get<engine::Button>();
  const bool buttonAllows = button == nullptr || (button->Enabled() && button->Interactable());
  const engine::UiGroup* group = GetObject().Get<engine::UiGroup>();
  return buttonAllows && (group == nullptr || group->Interactable());
}

void UISoundPlayer::PlaySound(SoundId id) { GameUtils::PlaySound(id); }

void UISoundPlayer::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (IsInteractable() && !GameUtils::IsMobile()) PlaySound(m_SoundWhenHovered);
}

void UISoundPlayer::OnBeginDrag(engine::PointerEvent& /*event*/) {
  if (IsInteractable()) PlaySound(m_SoundWhenDragged);
}

void UISoundPlayer::OnPointerClick(engine::PointerEvent& /*event*/) {
  // Only clicks are held back while input is blocked; hover and drag do not ask.
  if (!GameUtils::CanProcessInput()) return;
  if (IsInteractable()) {
    // Also NONE: the audio manager then finds no clip.
    PlaySound(m_SoundWhenClicked);
    return;
  }
  // The sound and the voice line are configured independently, so one click can trigger both.
  if (m_SoundWhenClickedButDisabled != SoundId::NONE) PlaySound(m_SoundWhenClickedButDisabled);
  PlayDisabledVoiceLine();
}

void UISoundPlayer::PlayDisabledVoiceLine() const {
  if (m_VoiceLineWhenClickedButDisabled == VoiceLineType::NONE || !GameUtils::IsGameplaySceneLoaded()) return;
  // The slot may be empty and the hero may have no lines; either way the control stays silent.
  const ActiveHeroVoiceLines* hero = FindCurrent(&ManagerSlots::heroVoiceLines);
  const ActiveHeroVoiceLines::ClipsByKind* lines = hero != nullptr ? hero->GetActiveHeroVoiceLines() : nullptr;
  if (lines == nullptr) return;
  // The configured kind is the one looked up: a hero without lines of that
  // kind says nothing.
  const auto found = lines->find(m_VoiceLineWhenClickedButDisabled);
  if (found != lines->end()) GameUtils::PlayVoiceLine(found->second, true, true);
}
