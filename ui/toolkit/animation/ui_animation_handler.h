// `UIAnimationHandler`: plays the animation a designer configured on a UI
// element's sequencer: by itself when the element is created or enabled, or
// only on request; looped or rebuilt on every play as configured. It reports
// no end; callers poll `IsPlayingSequence`. Each play, stop and pause is
// journalled on "ui.anim" with the element's path.
#pragma once

#include <vector>

#include "engine/anim/sequence.h"
#include "engine/anim/sequencer.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace ui {

class UIAnimationHandler : public engine::Component {
 public:
  enum class PlayMode { ON_ENABLE = 0, ON_AWAKE = 1, NOTHING = 2 };

  // A loop is this many repeats, not an endless one.
  static constexpr int kLoopCount = 100000;

  PlayMode m_PlayMode = PlayMode::ON_ENABLE;
  engine::Ref<engine::Sequencer> m_AmimatorSequencerController;
  bool m_PlayOnLoop = false;
  bool m_AlwaysGenerateSequence = false;

  void PlaySequence();
  bool IsPlayingSequence() const;
  void StopSequence();
  // Builds and rewinds without playing, so a later play starts prepared.
  void GenerateSequence();

  // The sequence built last (empty until the first build).
  const engine::Sequence& CurrentSequence() const { return m_Sequence; }

  void OnCreate() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

 private:
  void Journal(const char* what) const;

  engine::Sequence m_Sequence;
};

// An animation that plays only on request, built on `object`: a sequencer
// holding `steps` and the handler that plays it.
UIAnimationHandler& AddAnimationOnRequest(engine::Object& object, std::vector<engine::SequencerStep> steps);

}  // namespace ui
