// Input blocking: the three states as sequences of calls, the timed block
// against the hard block and the time scale, and the blocking image.
#include "shell/input/input_manager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/ui/image.h"

namespace shell {
namespace {

// With the hard flag set, the soft flag makes no difference, so two flags give three states.
enum class State { Free, Soft, Hard };

class InputBlocking : public ::testing::Test {
 protected:
  InputBlocking() {
    engine::Object& root = harness_->CreateObject("input");
    input_ = &root.Add<InputManager>();
    image_ = &harness_->CreateObject("blocker", &root).Add<engine::Image>();
    // Starts disabled to agree with the unblocked flags, since the manager switches the image only
    // inside its block calls.
    image_->SetEnabled(false);
    input_->m_BlockingImage = engine::Ref<engine::Image>(image_);
  }

  // Asks for the hard flag first, because HardBlockInput(true) sets both flags and the other check
  // alone would report Soft.
  State Now() const {
    if (input_->IsHardBlocked()) return State::Hard;
    return input_->IsInputBlocked() ? State::Soft : State::Free;
  }

  engine::Harness harness_;
  InputManager* input_ = nullptr;
  engine::Image* image_ = nullptr;
};

TEST_F(InputBlocking, SequencesOfCallsEndInTheirState) {
  using Step = std::function<void(InputManager&, engine::Harness&)>;
  const Step soft = [](InputManager& m, engine::Harness&) { m.BlockInput(true); };
  const Step softOff = [](InputManager& m, engine::Harness&) { m.BlockInput(false); };
  const Step hard = [](InputManager& m, engine::Harness&) { m.HardBlockInput(true); };
  const Step hardOff = [](InputManager& m, engine::Harness&) { m.HardBlockInput(false); };
  const auto timed = [](float seconds) {
    return Step([seconds](InputManager& m, engine::Harness&) { m.BlockInputDuringSeconds(seconds); });
  };
  const auto wait = [](float seconds) {
    return Step([seconds](InputManager&, engine::Harness& h) { ASSERT_TRUE(h.StepFor(seconds)); });
  };
  struct Case {
    std::string name;
    std::vector<Step> steps;
    State end;
  };
  // Timed blocks do not add up. Two of one second, started at 0 and 0.5, end near 1.0 and 1.5; at
  // 1.1 the first has already called BlockInput(false), so the state is Free with about 0.4
  // seconds of the second left. For the block started under a hard one, the soft request is
  // ignored, the release at 0.2 frees input and the late end changes nothing.
  const std::vector<Case> cases = {
      {"soft during hard, hard released", {hard, soft, hardOff}, State::Free},
      {"soft, hard on and off", {soft, hard, hardOff}, State::Free},
      {"soft ignored while hard", {hard, softOff}, State::Hard},
      {"soft on and off", {soft, softOff}, State::Free},
      {"zero-second block clears a soft block", {soft, timed(0.0f)}, State::Free},
      {"timed block holds", {timed(1.0f), wait(0.5f)}, State::Soft},
      {"timed block runs out", {timed(1.0f), wait(1.1f)}, State::Free},
      {"first of two overlapping ends frees", {timed(1.0f), wait(0.5f), timed(1.0f), wait(0.6f)}, State::Free},
      {"second of two overlapping ends in free", {timed(1.0f), wait(0.5f), timed(1.0f), wait(1.2f)}, State::Free},
      {"started in hard, ends after release", {hard, timed(1.0f), wait(0.2f), hardOff, wait(1.0f)}, State::Free},
      {"started free, ends in hard", {timed(1.0f), wait(0.2f), hard, wait(1.0f)}, State::Hard},
  };
  for (const Case& c : cases) {
    // A new harness per case keeps a timed block that is still running out of the next case. No
    // blocking image is set, so the flags alone are tested.
    engine::Harness harness;
    InputManager& input = harness->CreateObject("input").Add<InputManager>();
    for (const Step& step : c.steps) step(input, harness);
    const State end = input.IsHardBlocked() ? State::Hard : input.IsInputBlocked() ? State::Soft : State::Free;
    EXPECT_EQ(end, c.end) << c.name;
    EXPECT_EQ(input.CanProcessInput(), end == State::Free) << c.name;
  }
}

// For 0 and -1 the loop in TimedBlock is not entered, so the block is lifted before the call
// returns; 0.5 gets as far as the first wait and stays Soft.
TEST_F(InputBlocking, ABlockOfNoTimeEndsInsideTheCall) {
  input_->BlockInputDuringSeconds(0.0f);
  EXPECT_EQ(Now(), State::Free);
  input_->BlockInputDuringSeconds(-1.0f);
  EXPECT_EQ(Now(), State::Free);
  input_->BlockInputDuringSeconds(0.5f);
  EXPECT_EQ(Now(), State::Soft);
}

TEST_F(InputBlocking, ATimedBlockDoesNotRunOutWhileTimeStands) {
  input_->BlockInputDuringSeconds(0.5f);
  // At scale 0 the five seconds of stepping take nothing off the 0.5 remaining; back at scale 1,
  // 0.6 seconds are enough.
  harness_.SetTimeScale(0.0f);
  ASSERT_TRUE(harness_.StepFor(5.0f));
  EXPECT_EQ(Now(), State::Soft);
  harness_.SetTimeScale(1.0f);
  ASSERT_TRUE(harness_.StepFor(0.6f));
  EXPECT_EQ(Now(), State::Free);
}

TEST_F(InputBlocking, TheImageIsEnabledExactlyWhileBlocked) {
  input_->BlockInput(true);
  EXPECT_TRUE(image_->Enabled());
  input_->HardBlockInput(true);
  EXPECT_TRUE(image_->Enabled());
  // Ignored under the hard block, so the image must stay on. The hard release that follows clears
  // both flags, including the soft block set before it.
  input_->BlockInput(false);
  EXPECT_TRUE(image_->Enabled());
  input_->HardBlockInput(false);
  EXPECT_FALSE(image_->Enabled());
  input_->BlockInputDuringSeconds(0.1f);
  EXPECT_TRUE(image_->Enabled());
  ASSERT_TRUE(harness_.StepFor(0.2f));
  EXPECT_FALSE(image_->Enabled());
}

TEST_F(InputBlocking, SetupHardBlocksAndJournalsItsStartAndEnd) {
  engine::TaskHandle setup = engine::StartTask(*input_, input_->Setup());
  // Already Hard before a frame is stepped, since Setup runs up to its first wait inside
  // StartTask; the loaded flag is set in that same stretch.
  EXPECT_EQ(Now(), State::Hard);
  EXPECT_TRUE(input_->m_IsLoaded);
  ASSERT_TRUE(harness_.StepUntil([&] { return setup.IsDone(); }, 3));
  std::vector<std::string> lines;
  for (const auto& entry : harness_.GetJournal().Find("startup")) lines.push_back(entry.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"05_InputManager start", "05_InputManager end"}));
}

}  // namespace
}  // namespace shell
