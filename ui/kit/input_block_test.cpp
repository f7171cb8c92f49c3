/*
 * Checks that a block and its release reach the input manager as one pair, first with plain scopes
 * and then with a block held inside a waiting task. A recording input stands in for the manager
 * and notes each call as true (block) or false (unblock).
 */
#include "ui/kit/input_block.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "engine/core/async_result.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace ui::kit {
namespace {

struct Screen : engine::Component {
  engine::Task Wait(engine::AsyncResult<int> call) {
    InputBlock block;
    co_await engine::Await(call);
    // Runs only when the wait is answered; a dropped task leaves this false.
    reached = true;
  }
  bool reached = false;
};

class InputBlocks : public ::testing::Test {
 protected:
  InputBlocks() { SlotsOf(e).input.Fill(input); }

  // The order matters: e refers into h, and both must exist before the constructor's body fills
  // the slot.
  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  core_testing::RecordingInput input;
};

TEST_F(InputBlocks, ABlockUnblocksOnceAtItsReleaseOrItsScopesEnd) {
  {
    InputBlock block;
    EXPECT_EQ(input.blocks, std::vector<bool>{true});
    block.Release();
    block.Release();
    EXPECT_FALSE(block.Held());
  }
  { InputBlock block; }
  // One pair for each of the two blocks: the second Release and the end of the first scope add
  // nothing.
  EXPECT_EQ(input.blocks, (std::vector<bool>{true, false, true, false}));
}

// However the task ends, the input comes back once: the wait answered, the
// screen disabled mid-wait, or the screen destroyed mid-wait.
TEST_F(InputBlocks, ATaskHoldingABlockUnblocksWhenItEndsOrIsDropped) {
  enum class End { Answered, Disabled, Destroyed };
  for (End end : {End::Answered, End::Disabled, End::Destroyed}) {
    input.blocks.clear();
    engine::Object& owner = e.CreateObject("Owner");
    Screen& s = owner.Add<Screen>();
    engine::AsyncResult<int> call;
    const engine::TaskHandle task = engine::StartTask(s, s.Wait(call));
    EXPECT_EQ(input.blocks, std::vector<bool>{true});
    h.Step();
    switch (end) {
      case End::Answered:
        call.Succeed(1);
        break;
      case End::Disabled:
        s.SetEnabled(false);
        break;
      case End::Destroyed:
        e.Destroy(owner);
        break;
    }
    h.Step();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(input.blocks, (std::vector<bool>{true, false})) << static_cast<int>(end);
    // After Destroyed the screen is gone with its owner, so neither may be touched again.
    if (end != End::Destroyed) {
      EXPECT_EQ(s.reached, end == End::Answered);
      e.Destroy(owner);
    }
  }
}

}  // namespace
}  // namespace ui::kit
