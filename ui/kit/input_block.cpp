/*
 * Blocks input on construction and unblocks at the first Release, which the destructor also calls.
 */
#include "ui/kit/input_block.h"

#include "core/utils/manager_access.h"

namespace ui::kit {

InputBlock::InputBlock() { GameUtils::BlockInput(true); }

InputBlock::~InputBlock() { Release(); }

void InputBlock::Release() {
  if (!held_) return;
  held_ = false;
  GameUtils::BlockInput(false);
}

}  // namespace ui::kit
