// The eleven steps of a frame, in order. Later layers hook passes into them
// (input at step 3, UI and completions at 4, animation at 8, layout at 9,
// render at 10) through Engine::AddPass.
//
//  1 Clock       the clock advances
//  2 Fixed       fixed steps of 0.02 s as scaled time allows (passes run per step)
//  3 Input       input, pointer events, selection, input actions
//  4 Completions dispatcher drained, then due completions, then passes
//  5 Update      OnStart pass, OnUpdate pass
//  6 Tasks       task pass, in start order
//  7 Delayed     due delayed calls and timed destroys
//  8 Animation   animators, timelines, tweens, cross-fades, audio time, particles
//  9 LateUpdate  OnLateUpdate, then passes (dirty layouts)
// 10 Render      passes (pipeline, UI draw list), then OnGui
// 11 EndOfFrame  passes, end-of-frame waits, pending destroys
#pragma once

namespace engine {

enum class FrameStep {
  Clock,
  Fixed,
  Input,
  Completions,
  Update,
  Tasks,
  Delayed,
  Animation,
  LateUpdate,
  Render,
  EndOfFrame,
};

inline constexpr int kFrameStepCount = 11;

}  // namespace engine
