// `UISoundPlayer`: gives a control its sounds: on hover (not with a phone
// layout), on the start of a drag and on a click, and, clicked while not
// interactable, a sound of its own and a voice line of the active hero.
#pragma once

#include "core/audio/sound_id.h"
#include "engine/core/component.h"
#include "engine/input/pointer_event.h"

class UISoundPlayer : public engine::Component,
                      public engine::PointerEnterHandler,
                      public engine::PointerClickHandler,
                      public engine::BeginDragHandler {
 public:
  SoundId m_SoundWhenClicked = SoundId::NONE;
  SoundId m_SoundWhenHovered = SoundId::NONE;
  SoundId m_SoundWhenDragged = SoundId::NONE;
  SoundId m_SoundWhenClickedButDisabled = SoundId::NONE;
  VoiceLineType m_VoiceLineWhenClickedButDisabled = VoiceLineType::NONE;

  // Its button's own interactable setting (none counts as yes) and that of
  // a canvas group on the same object.
  bool IsInteractable() const;

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;

 private:
  static void PlaySound(SoundId id);
  void PlayDisabledVoiceLine() const;
};
