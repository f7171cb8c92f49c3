// `InputManager`: the one gate for user input. A soft block is set by screens,
// popups, backend calls and scene loads while they wait; a hard block by
// phases no screen may interrupt (the start-up, the loading screen). While
// the hard block holds soft requests are ignored, and releasing it releases
// everything. The blocking image covers the interface exactly while input is
// blocked. It also carries the flag of the one drag-and-drop gesture that
// may own the pointer, which it never reads itself.
#pragma once

#include "core/base/manager.h"
#include "core/slots/input_control.h"
#include "engine/core/tracked.h"

namespace engine {
class Image;
}

namespace shell {

class InputManager : public Manager, public InputControl {
 public:
  static constexpr const char* kTrackingName = "05_InputManager";

  bool m_IsInputBlocked = false;
  bool m_IsHardBlocked = false;
  engine::Ref<engine::Image> m_BlockingImage;
  bool m_IsDraggingAnything = false;

  void BlockInput(bool block) override;
  void HardBlockInput(bool block) override;
  bool CanProcessInput() const override { return !m_IsInputBlocked; }
  bool IsInputBlocked() const { return m_IsInputBlocked; }
  bool IsHardBlocked() const { return m_IsHardBlocked; }
  // A soft block that lasts `seconds` of game time; its first step runs
  // inside the call, so 0 or less blocks and unblocks at once.
  void BlockInputDuringSeconds(float seconds);
  void DebugBlock() { BlockInput(true); }
  void DebugUnblock() { BlockInput(false); }

  engine::Task Setup() override;

  bool IsDraggingAnything() const override { return m_IsDraggingAnything; }
  void SetDraggingAnything(bool dragging) override { m_IsDraggingAnything = dragging; }

 private:
  void ShowBlockingImage(bool shown);
  engine::Task TimedBlock(float seconds);
};

}  // namespace shell
