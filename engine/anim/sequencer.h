// `Sequencer`: a component whose steps, set as scene data (moves, scales,
// punches, fades, colours, intervals, callbacks), are built into one
// sequence. The UI animation handler sits on it: it builds, rewinds, plays,
// loops and stops that sequence. Built sequences wait paused and are kept
// after completing, so they can be played again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/ease.h"
#include "engine/anim/sequence.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"

namespace engine {

struct SequencerStep {
  enum class Kind { Move, MoveBy, BlendableMoveBy, MoveFrom, Scale, PunchScale, Fade, Color, Interval, Callback };
  enum class Placement { Append, Join, Insert };

  Kind kind = Kind::Move;
  Placement placement = Placement::Append;
  float insertAt = 0.0f;  // for Insert
  // Moves and scales drive this object; fades and colours this component,
  // which must be an alpha or colour target.
  Ref<Object> object;
  Ref<Component> component;
  Vec3 vector{};
  float value = 0.0f;
  Color color{};
  float duration = 0.0f;  // also the length of an interval
  float delay = 0.0f;
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  std::optional<Curve> curve;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  int vibrato = 10;
  float elasticity = 1.0f;
  std::function<void()> callback;  // the designer event of a Callback step
  // Or, for a Callback step without `callback`: the receiver of that name on
  // `component`, called by name (so a copied tree calls its own copy).
  std::string call;
};

class Sequencer : public Component {
 public:
  Sequencer() = default;
  // An instantiated copy keeps the steps and settings, not the sequence.
  Sequencer(const Sequencer& other);

  std::vector<SequencerStep> steps;
  bool unscaled = false;
  // Raised when a built sequence completes.
  Event<> completed;

  int LoopCount() const { return loopCount_; }
  void SetLoopCount(int loops) { loopCount_ = loops; }
  LoopType GetLoopType() const { return loopType_; }
  void SetLoopType(LoopType type) { loopType_ = type; }

  // A new sequence from the steps, paused at its start; it becomes the
  // current one (an older one is left as it is).
  Sequence Build();
  Sequence Current() const { return current_; }
  void Rewind(bool includeDelay = true) { current_.Rewind(includeDelay); }
  // From the start, building first when there is no sequence yet.
  void Play();
  void Stop() { current_.Kill(); }
  // Jumps the current sequence to its end, its callbacks run unless asked
  // not to.
  void CompleteNow(bool withCallbacks = true) { current_.Complete(withCallbacks); }
  bool IsPlaying() const { return current_.IsPlaying(); }

 private:
  Tween MakeStep(const SequencerStep& step);
  std::function<void()> CallByName(const SequencerStep& step);

  int loopCount_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Sequence current_;
};

}  // namespace engine
