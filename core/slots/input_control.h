// `InputControl`: the input manager as core reaches it: whether input may be
// processed, the soft input block and the flag of the single global drag.
#pragma once

class InputControl {
 public:
  virtual ~InputControl() = default;

  virtual bool CanProcessInput() const = 0;
  // Blocks input when true, lifts the block when false.
  virtual void BlockInput(bool block) = 0;
  // The block no screen may lift (the loading screen's).
  virtual void HardBlockInput(bool block) = 0;
  virtual bool IsDraggingAnything() const = 0;
  virtual void SetDraggingAnything(bool dragging) = 0;
};
