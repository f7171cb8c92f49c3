/*
 * Presents one tutorial step at a time on the controls that the layout has bound. Each step first
 * clears the portraits, boxes and panel, is then copied into the manager, and turns on only what
 * the copy names. Portraits and voice lines arrive through load callbacks, which check the current
 * state again before they use the result. The backgrounds, the click hint and the arrow are
 * switched by calls of their own, so ending a step leaves them as they were.
 */
#include "fight/tutorials/dialogue_manager.h"

#include <string>

#include "core/audio/sound_id.h"
#include "core/log/tutorial_journal.h"
#include "core/slots/audio_playback.h"
#include "core/text/translation.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

using ui::kit::SetShown;

// Text that is no known term is written as it stands, so a step may give a speaker's plain name,
// such as "Brom", or a translation key.
void Write(const engine::Ref<engine::Label>& label, const std::string& term) {
  ui::kit::SetText(label, GameUtils::GetTranslationOrTerm(term));
}

}  // namespace

void DialogueManager::Setup() { SetShown(m_ContainerTutorialDialogue, false); }

// Enables and tints the portrait at once, before its sprite has loaded. The result is dropped if
// the image is gone or the panel has been switched off by then, and a failed load logs a warning
// and leaves the sprite unchanged.
void DialogueManager::ShowPortrait(engine::Ref<engine::Image>& image, engine::Handle<engine::Sprite>& load,
                                   const std::string& address, bool darken) {
  engine::Image* portrait = image.Get();
  if (portrait == nullptr) return;
  portrait->SetEnabled(true);
  portrait->SetColor(darken ? kDarkened : engine::Color::White());
  load = GetEngine().Facility<engine::Assets>().Load<engine::Sprite>(address);
  load.OnCompleted([image, address, this](const engine::Handle<engine::Sprite>& done) {
    engine::Image* shown = image.Get();
    // A later step may have taken the portrait meanwhile.
    if (shown == nullptr || step_ == nullptr) return;
    if (done.Succeeded()) {
      shown->SetSprite(done.Shared());
    } else {
      GetEngine().GetJournal().Warning("tutorial.ui", "dialogue portrait missing", {{"address", address}});
    }
  });
}

// The clearing comes before the null check, so a null step and a new one start from the same blank
// panel. A null step returns before the sound.
void DialogueManager::SetupDialogueStep(const DialogueData::DialogueStep* step) {
  if (engine::Image* left = m_DialogueLeftImage.Get()) left->SetEnabled(false);
  if (engine::Image* right = m_DialogueRightImage.Get()) right->SetEnabled(false);
  for (const auto* box :
       {&m_DialogueLeftContainer, &m_DialogueLeftUpContainer, &m_DialogueRightContainer, &m_DialogueRightUpContainer}) {
    SetShown(*box, false);
  }
  SetShown(m_ContainerTutorialDialogue, false);
  if (step == nullptr) {
    step_ = nullptr;
    tutorial_journal::Ui(GetEngine(), "dialogue off");
    return;
  }
  // CurrentStep hands out the address of this copy, so the pointer is the same for every shown
  // step and differs from the one the caller passed. Compare contents, not addresses.
  shown_ = *step;
  step_ = &shown_;
  if (AudioPlayback* audio = ui::kit::Seated(m_Audio)) audio->PlaySound(SoundId::DIALOGUE);
  SetShown(m_ContainerTutorialDialogue, true);
  if (!shown_.m_ImageLeft.empty())
    ShowPortrait(m_DialogueLeftImage, leftLoad_, shown_.m_ImageLeft, shown_.m_DarkenLeft);
  // The speaker is named here too, so a right portrait without any text still carries its name.
  if (!shown_.m_ImageRight.empty()) {
    ShowPortrait(m_DialogueRightImage, rightLoad_, shown_.m_ImageRight, shown_.m_DarkenRight);
    Write(m_DialogueNameRight, shown_.m_TextRightName);
  }
  if (!shown_.m_TextLeft.empty()) {
    // The container and the label must be picked by the same flag, or the text would land in the
    // hidden box.
    SetShown(shown_.m_UpLeft ? m_DialogueLeftUpContainer : m_DialogueLeftContainer, true);
    Write(shown_.m_UpLeft ? m_DialogueLeftUpText : m_DialogueLeftText, shown_.m_TextLeft);
    Write(m_DialogueNameLeft, shown_.m_TextLeftName);
  }
  if (!shown_.m_TextRight.empty()) {
    Write(m_DialogueNameRight, shown_.m_TextRightName);
    SetShown(shown_.m_UpRight ? m_DialogueRightUpContainer : m_DialogueRightContainer, true);
    Write(shown_.m_UpRight ? m_DialogueRightUpText : m_DialogueRightText, shown_.m_TextRight);
  }
  if (!shown_.m_AudioClip.empty()) {
    auto clip = GetEngine().Facility<engine::Assets>().Load<engine::AudioClip>(shown_.m_AudioClip);
    // The audio is looked up again when the clip arrives, because the slot may have changed since
    // the step was shown.
    clip.OnCompleted([this](const engine::Handle<engine::AudioClip>& done) {
      AudioPlayback* audio = ui::kit::Seated(m_Audio);
      if (audio != nullptr && done.Succeeded()) audio->PlayVoiceLine(done.Shared(), false);
    });
  }
  // The journal gets the untranslated terms, which keeps its entries the same in every language.
  tutorial_journal::Ui(GetEngine(), "dialogue on",
                       {{"left", shown_.m_TextLeft.empty() ? "none" : shown_.m_TextLeft},
                        {"right", shown_.m_TextRight.empty() ? "none" : shown_.m_TextRight}});
}

// The default strip and the kind are independent: NONE with `hideDefault` false leaves just the
// strip. Every kind's background is compared and set on each call, so the previous one goes off
// without a separate reset.
void DialogueManager::SetupBackground(BackgroundType kind, bool hideDefault) {
  SetShown(m_ContainerDialogueBackgrounds, true);
  SetShown(m_BackgroundDialogueDefault, !hideDefault);
  SetShown(m_BackgroundFull, kind == BackgroundType::FULLSCREEN);
  SetShown(m_BackgroundMenus, kind == BackgroundType::MENUS);
  SetShown(m_BackgroundLeft, kind == BackgroundType::LEFT_ALPHA);
  SetShown(m_BackgroundRight, kind == BackgroundType::RIGHT_ALPHA);
  SetShown(m_BackgroundTop, kind == BackgroundType::TOP_ALPHA);
}

void DialogueManager::ShowClickText(bool show) { SetShown(m_ClickAnywhereAsset, show); }

// The three overloads pass their arguments on to the arrow's handler and do nothing while no arrow
// is bound.
void DialogueManager::ShowHighlightArrow(bool show, const engine::RectNode* target) {
  if (HighlightArrowHandler* arrow = m_HighlightArrow.Get()) arrow->ShowHighlightArrow(show, target);
}

void DialogueManager::ShowHighlightArrow(bool show, engine::Vec3 point, bool flip) {
  if (HighlightArrowHandler* arrow = m_HighlightArrow.Get()) arrow->ShowHighlightArrow(show, point, flip);
}

void DialogueManager::ShowHighlightArrow(bool show, const engine::RectNode* target,
                                         const TutorialData::WaitingPoint& point) {
  if (HighlightArrowHandler* arrow = m_HighlightArrow.Get()) arrow->ShowHighlightArrow(show, target, point);
}

}  // namespace fight
