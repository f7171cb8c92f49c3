// `InputBlock`: the player's input blocked while it is held, for a wait a
// screen must not be pressed through (a backend call, say). Made, it
// blocks; released or destroyed, it unblocks, once. Held in a task, it
// unblocks when the task goes on past it and also when the task is dropped
// mid-wait (its screen disabled or destroyed), so no branch of a screen's
// code can leave the input blocked.
#pragma once

namespace ui::kit {

class InputBlock {
 public:
  InputBlock();
  ~InputBlock();
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;

  // Unblocks now; nothing more happens at the end of the scope.
  void Release();
  bool Held() const { return held_; }

 private:
  bool held_ = true;
};

}  // namespace ui::kit
