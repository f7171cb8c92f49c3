/*
 * Plays a tutorial through the engine's input devices, one move at a time and at most one step per
 * frame. OnUpdate first advances a running move, then lets the screen settle, then waits out a
 * retry delay, and only then asks NextTutorialMove for the next one. Begin counts repeats and
 * starts the move, and Continue carries it out frame by frame. When a move keeps coming back, or a
 * scripted action finds no move for too long, GiveUp flags the fight options.
 */
#include "autoplay/tutorial_player.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/device_pointer.h"
#include "engine/input/input_devices.h"
#include "engine/input/ui_input.h"
#include "fight/screen/fight_options.h"

namespace autoplay {

namespace {

engine::Devices& DevicesOf(engine::Engine& engine) { return engine.Facility<engine::UiInput>().GetDevices(); }

std::string JournalText(const Move& move) {
  switch (move.kind) {
    case Move::Kind::Tap:
      return "tap " + move.what;
    case Move::Kind::Drag:
      return "drag " + move.what + " " + move.target;
    case Move::Kind::Key:
      return "key " + move.what;
  }
  return {};
}

}  // namespace

// Compares kind and names but not the points, so a control that has shifted on screen still counts
// as the same move.
bool TutorialPlayer::SameAsLast(const Move& move) const {
  return last_ && last_->kind == move.kind && last_->what == move.what && last_->target == move.target;
}

void TutorialPlayer::GiveUp(const std::string& what) {
  GetEngine().GetJournal().Warning("client", "autoplay gives up " + what);
  // A fight that plays itself takes its input phase back.
  GetEngine().Facility<fight::FightOptions>().tutorialPlayerStuck = true;
}

void TutorialPlayer::Begin(const Move& move) {
  engine::Engine& engine = GetEngine();
  // A tap on the screen always moves a message or a dialogue on; the same
  // control or drag asked for again and again is one the screen ignores.
  const bool counted = !(move.kind == Move::Kind::Tap && move.what == "screen");
  // The same drag asked for three times in a row gives 1, 2, 3; a different move, or a tap on the
  // screen, starts again at 1.
  tries_ = counted && SameAsLast(move) ? tries_ + 1 : 1;
  last_ = move;
  if (tries_ > kMostTries) {
    // Further requests keep raising tries_ past this value, so the equality gives up once, on the
    // sixth request.
    if (tries_ == kMostTries + 1) GiveUp(JournalText(move));
    return;
  }
  engine.GetJournal().Info("client", "autoplay " + JournalText(move));
  ++moves_;
  running_ = move;
  frame_ = 0;
  // The press happens in this same frame. The result can be ignored because running_ stays set and
  // OnUpdate does the ending.
  Continue();
}

// Needs running_ to be set. A tap or key takes two frames, down and then up; a drag takes eight:
// press on frame 0, steps on 1 to 6, release on 7.
bool TutorialPlayer::Continue() {
  engine::Engine& engine = GetEngine();
  const Move& move = *running_;
  const int frame = frame_++;
  switch (move.kind) {
    case Move::Kind::Tap:
      if (frame == 0) {
        engine::PressPointer(engine, move.from);
        return true;
      }
      engine::ReleasePointer(engine);
      return false;
    case Move::Kind::Drag:
      if (frame == 0) {
        engine::PressPointer(engine, move.from);
        return true;
      }
      if (frame <= kDragSteps) {
        const float t = static_cast<float>(frame) / static_cast<float>(kDragSteps);
        // The end is looked up anew at each step; on frame 3, t is 0.5, halfway to where the
        // target is now.
        engine::MovePointer(engine, move.from + (DragEnd(move) - move.from) * t);
        return true;
      }
      // A target that moved on since the last step is followed to the end.
      engine::MovePointer(engine, DragEnd(move));
      engine::ReleasePointer(engine);
      return false;
    case Move::Kind::Key: {
      const std::optional<engine::Key> key = engine::KeyFromName(move.what);
      if (!key) return false;
      if (frame == 0) {
        DevicesOf(engine).KeyDown(*key);
        return true;
      }
      DevicesOf(engine).KeyUp(*key);
      return false;
    }
  }
  return false;
}

void TutorialPlayer::OnUpdate() {
  if (running_) {
    if (!Continue()) {
      // The second try follows after settling alone; from then on each further try also waits
      // kRetrySeconds.
      if (running_->kind != Move::Kind::Key && tries_ > 1)
        retryAt_ = GetEngine().GetTime().SinceStart() + kRetrySeconds;
      running_.reset();
      settle_ = kSettleFrames;
    }
    return;
  }
  if (settle_ > 0) {
    --settle_;
    return;
  }
  if (GetEngine().GetTime().SinceStart() < retryAt_) return;
  const std::optional<Move> move = NextTutorialMove(GetEngine());
  if (!move) {
    // A gap with no move ends the row of repeats, so the same move later gets its full number of
    // tries.
    last_.reset();
    tries_ = 0;
    const std::string waiting = ScriptedActionWaiting(GetEngine());
    idleFrames_ = waiting.empty() ? 0 : idleFrames_ + 1;
    if (idleFrames_ == kMostIdleFrames) GiveUp(waiting);
    return;
  }
  idleFrames_ = 0;
  Begin(*move);
}

TutorialPlayer& InstallTutorialPlayer(engine::Engine& engine) {
  engine::Object& object = engine.CreateObject("TutorialPlayer");
  engine.MarkPersistent(object);
  engine.Facility<fight::FightOptions>().tutorialPlayer = true;
  return object.Add<TutorialPlayer>();
}

}  // namespace autoplay
