/*
 * Builds, plays and stops one sequence taken from the configured sequencer. The create and enable
 * hooks go through PlaySequence when the play mode asks for it, and other code can call it on
 * request. m_Sequence is kept between plays, so a repeated play restarts the same sequence unless
 * rebuilding is configured.
 */
#include "ui/toolkit/animation/ui_animation_handler.h"

#include <string>
#include <utility>

#include "core/utils/hierarchy.h"
#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace ui {

void UIAnimationHandler::PlaySequence() {
  engine::Sequencer* sequencer = m_AmimatorSequencerController.Get();
  if (sequencer == nullptr) return;
  if (m_PlayOnLoop) sequencer->SetLoopCount(kLoopCount);
  if (!m_Sequence.IsSet()) {
    m_Sequence = sequencer->Build();
  } else if (m_AlwaysGenerateSequence) {
    // The old sequence is rewound, not killed: it may still be referenced by
    // the sequencer's own bookkeeping.
    if (m_Sequence.IsPlaying()) m_Sequence.Rewind(true);
    m_Sequence = sequencer->Build();
  }
  // Rewinding before Play makes a call in the middle of a run start again from the beginning.
  sequencer->Rewind(true);
  m_Sequence.Rewind(true);
  m_Sequence.Play();
  Journal("play");
}

bool UIAnimationHandler::IsPlayingSequence() const { return m_Sequence.IsSet() && m_Sequence.IsPlaying(); }

void UIAnimationHandler::StopSequence() {
  // A finished or paused sequence is left as it is, so the element keeps its pose and nothing is
  // journalled.
  if (!IsPlayingSequence()) return;
  // The rewind comes first because a killed sequence can no longer bring the element back to its
  // start pose.
  m_Sequence.Rewind(true);
  m_Sequence.Kill(false);
  Journal("stop");
}

void UIAnimationHandler::GenerateSequence() {
  engine::Sequencer* sequencer = m_AmimatorSequencerController.Get();
  if (sequencer == nullptr) {
    // Callers only prepare handlers that have a sequencer; a scene that
    // leaves it unset is told, not crashed.
    GetEngine().GetJournal().Error("ui.anim", "UIAnimationHandler: m_AmimatorSequencerController is not set",
                                   {{"path", GameUtils::GetHierarchyPath(GetObject())}});
    return;
  }
  m_Sequence = sequencer->Build();
  sequencer->Rewind(true);
  m_Sequence.Rewind(true);
}

void UIAnimationHandler::OnCreate() {
  if (m_PlayMode == PlayMode::ON_AWAKE) PlaySequence();
}

void UIAnimationHandler::OnEnabled() {
  if (m_PlayMode == PlayMode::ON_ENABLE) PlaySequence();
}

void UIAnimationHandler::OnStart() {
  engine::Sequencer* sequencer = m_AmimatorSequencerController.Get();
  // Builds only when no earlier play has; replacing a running sequence would lose the handle that
  // StopSequence needs.
  if (sequencer != nullptr && m_PlayMode != PlayMode::NOTHING && !m_Sequence.IsSet()) m_Sequence = sequencer->Build();
}

void UIAnimationHandler::OnDisabled() {
  // A sequence that does not loop runs on while disabled. A paused loop starts again from the
  // beginning on the next enable in ON_ENABLE mode; in the other modes it waits for a PlaySequence
  // call.
  if (!IsPlayingSequence() || !m_PlayOnLoop) return;
  if (engine::Sequencer* sequencer = m_AmimatorSequencerController.Get()) {
    engine::PauseAllWithTarget(GetEngine(), *sequencer);
    Journal("pause");
  }
}

void UIAnimationHandler::Journal(const char* what) const {
  // The path as the screen dump writes it, without the leading separator.
  std::string path = GameUtils::GetHierarchyPath(GetObject());
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  GetEngine().GetJournal().Info("ui.anim", std::string(what) + " " + path, {{"path", path}});
}

UIAnimationHandler& AddAnimationOnRequest(engine::Object& object, std::vector<engine::SequencerStep> steps) {
  engine::Sequencer& sequencer = object.Add<engine::Sequencer>();
  sequencer.steps = std::move(steps);
  UIAnimationHandler& handler = object.Add<UIAnimationHandler>();
  // On an active object, Add can run the enable hook while the mode is still the default
  // ON_ENABLE. No sequencer is bound at that moment, so PlaySequence returns at once; the mode is
  // therefore changed before the sequencer is bound.
  handler.m_PlayMode = UIAnimationHandler::PlayMode::NOTHING;
  handler.m_AmimatorSequencerController = &sequencer;
  return handler;
}

}  // namespace ui
