/*
 * Builds a sequence from the steps set on the component and plays it. Build walks the steps in
 * order, lets MakeStep create the tween of each moving, scaling or fading step, and places it by
 * the step's placement. The result becomes the current sequence, which Play and the other controls
 * act on. Steps and loop settings are read at build time, so later changes need a new Build.
 */
#include "engine/anim/sequencer.h"

#include "engine/core/engine.h"
#include "engine/core/while_alive.h"

namespace engine {

// The listeners of `completed` are not copied either; the copy starts with none.
Sequencer::Sequencer(const Sequencer& other)
    : Component(other),
      steps(other.steps),
      unscaled(other.unscaled),
      loopCount_(other.loopCount_),
      loopType_(other.loopType_) {}

Tween Sequencer::MakeStep(const SequencerStep& step) {
  using Kind = SequencerStep::Kind;
  Object* object = step.object.Get();
  Component* component = step.component.Get();
  Tween tween;
  switch (step.kind) {
    case Kind::Move:
      if (object != nullptr) tween = Move(*object, step.vector, step.duration);
      break;
    case Kind::MoveBy:
      if (object != nullptr) tween = MoveBy(*object, step.vector, step.duration);
      break;
    case Kind::BlendableMoveBy:
      if (object != nullptr) tween = BlendableMoveBy(*object, step.vector, step.duration);
      break;
    case Kind::MoveFrom:
      if (object != nullptr) tween = MoveFrom(*object, step.vector, step.duration);
      break;
    case Kind::Scale:
      if (object != nullptr) tween = ScaleTo(*object, step.vector, step.duration);
      break;
    case Kind::PunchScale:
      if (object != nullptr) tween = PunchScale(*object, step.vector, step.duration, step.vibrato, step.elasticity);
      break;
    case Kind::Fade:
      // The cast gives null both for a missing component and for one of another type, so either
      // case ends in the warning below.
      if (auto* alpha = dynamic_cast<AlphaTarget*>(component))
        tween = Fade(*component, *alpha, step.value, step.duration);
      break;
    case Kind::Color:
      if (auto* color = dynamic_cast<ColorTarget*>(component))
        tween = ColorTo(*component, *color, step.color, step.duration);
      break;
    case Kind::Interval:
    case Kind::Callback:
      break;
  }
  // An unset tween tells Build to leave the step out.
  if (!tween.IsSet()) {
    GetEngine().GetJournal().Warning("tween", "Sequencer step without a fitting target skipped",
                                     {{"object", GetObject().Name()}});
    return tween;
  }
  // Set before Build places the tween, because placing it reads its length for the sequence's
  // duration.
  tween.SetDelay(step.delay).SetLoops(step.loops, step.loopType);
  if (step.curve.has_value()) {
    tween.SetEase(*step.curve);
  } else {
    tween.SetEase(step.ease, step.overshoot);
  }
  return tween;
}

std::function<void()> Sequencer::CallByName(const SequencerStep& step) {
  if (step.call.empty()) return {};
  // The lambda holds its own copies, since it can run long after the step has changed or gone. The
  // receiver is looked up at each call, and the warning is logged only while the sequencer still
  // exists.
  return [receiver = step.component, name = step.call, sequencer = Ref<Sequencer>(*this)] {
    Component* target = receiver.Get();
    if (target != nullptr && target->CallByName(name)) return;
    if (Sequencer* self = sequencer.Get()) {
      self->GetEngine().GetJournal().Warning("tween", "No receiver for sequencer call '" + name + "'",
                                             {{"object", self->GetObject().Name()}});
    }
  };
}

Sequence Sequencer::Build() {
  Sequence sequence = MakeSequence(GetEngine());
  for (const SequencerStep& step : steps) {
    using Kind = SequencerStep::Kind;
    using Placement = SequencerStep::Placement;
    if (step.kind == Kind::Interval) {
      sequence.AppendInterval(step.duration);
      continue;
    }
    if (step.kind == Kind::Callback) {
      // A callback set directly wins over one given by name. Placement Join has no meaning of its
      // own here and appends.
      std::function<void()> callback = step.callback ? step.callback : CallByName(step);
      if (step.placement == Placement::Insert) {
        sequence.InsertCallback(step.insertAt, std::move(callback));
      } else {
        sequence.AppendCallback(std::move(callback));
      }
      continue;
    }
    Tween tween = MakeStep(step);
    // A later Join then starts with the tween before the skipped one.
    if (!tween.IsSet()) continue;
    switch (step.placement) {
      case Placement::Append:
        sequence.Append(tween);
        break;
      case Placement::Join:
        sequence.Join(tween);
        break;
      case Placement::Insert:
        sequence.Insert(step.insertAt, tween);
        break;
    }
  }
  // Auto-kill is off so that Play can restart the sequence after it has completed.
  sequence.SetTarget(*this)
      .SetLoops(loopCount_, loopType_)
      .SetUnscaled(unscaled)
      .SetAutoKill(false)
      .OnComplete(WhileAlive(*this, [](Sequencer& s) { s.completed.Invoke(); }));
  // A new sequence starts out playing, so without this it would run before Play is called.
  sequence.Pause();
  // Rewind, Stop and CompleteNow reach only this sequence from now on, not one built earlier.
  current_ = sequence;
  return sequence;
}

void Sequencer::Play() {
  // An existing sequence is reused as it was built, even if the steps have changed since.
  if (!current_.IsSet()) Build();
  current_.Restart(true);
}

}  // namespace engine
