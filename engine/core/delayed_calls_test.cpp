/*
 * Exercises delayed calls, timed destroys and calls by name through the engine, with frame times
 * chosen so that each due time falls in a known frame. Countdown writes what it receives to a
 * shared log, which shows both whether a call ran and in which order.
 */
#include <gtest/gtest.h>

#include "engine/core/harness.h"

namespace engine {
namespace {

struct Countdown : Component {
  std::vector<std::string>* log;
  explicit Countdown(std::vector<std::string>* l) : log(l) {
    RegisterCall("Tick", &Countdown::Tick);
    RegisterCall("Tock", &Countdown::Tock);
  }
  void Tick() { log->push_back("tick " + GetObject().Name()); }
  void Tock() { log->push_back("tock " + GetObject().Name()); }
};

class DelayedCallsTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, which this chain relies on: the engine comes
  // from the harness, the object from the engine, and the component from the object.
  Harness h;
  Engine& e = h.GetEngine();
  std::vector<std::string> log;
  Object& object = e.CreateObject("A");
  Countdown& countdown = object.Add<Countdown>(&log);
};

TEST_F(DelayedCallsTest, ADelayedCallFiresOnceWhenDue) {
  h.SetFrameTime(0.25f);
  // Due at 0.5 s: the first frame reaches 0.25 s and the second exactly 0.5 s, which counts as
  // due.
  e.Invoke(countdown, "Tick", 0.5f);
  h.Step();
  EXPECT_TRUE(log.empty());
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"tick A"}));
  h.Step(4);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(DelayedCallsTest, DueCallsRunByDueTimeThenSchedulingOrder) {
  Countdown& other = e.CreateObject("B").Add<Countdown>(&log);
  h.SetFrameTime(0.05f);
  e.Invoke(countdown, "Tock", 0.02f);
  e.Invoke(other, "Tick", 0.01f);
  e.Invoke(countdown, "Tick", 0.01f);
  // One frame of 0.05 s passes all three due times. The two calls at 0.01 s keep their scheduling
  // order, and "Tock" at 0.02 s comes last although it was scheduled first.
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"tick B", "tick A", "tock A"}));
}

TEST_F(DelayedCallsTest, CancelAllAndDeactivationStopThem) {
  e.Invoke(countdown, "Tick", 0.1f);
  e.Invoke(countdown, "Tock", 0.1f);
  e.CancelInvokes(countdown);
  e.Invoke(countdown, "Tick", 0.2f);
  object.SetActive(false);
  // Activating the object again doesn't bring back the call that deactivation dropped.
  object.SetActive(true);
  h.StepFor(1.0f);
  EXPECT_TRUE(log.empty());
}

TEST_F(DelayedCallsTest, UnknownNamesAndInactiveTargetsAreRefusedWithAnError) {
  // Has to come before the component is disabled: Invoke checks for a running component first and
  // would otherwise report that instead of the unknown name.
  e.Invoke(countdown, "Nobody", 0.1f);
  countdown.SetEnabled(false);
  e.Invoke(countdown, "Tick", 0.1f);
  h.StepFor(1.0f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(e.GetJournal().Count("engine", "nothing registered under that name"), 1u);
  EXPECT_EQ(e.GetJournal().Count("engine", "is inactive or disabled"), 1u);
}

TEST_F(DelayedCallsTest, CallsByNameReachEveryRegisteredComponentAndWarnWithoutOne) {
  Countdown& second = object.Add<Countdown>(&log);
  (void)second;
  EXPECT_TRUE(object.SendCall("Tick"));
  // Both components sit on the same object, so one SendCall logs the same line twice.
  EXPECT_EQ(log, (std::vector<std::string>{"tick A", "tick A"}));
  EXPECT_FALSE(object.SendCall("OnAnimationClaimEnded"));
  EXPECT_EQ(e.GetJournal().Count("engine", "No receiver for call 'OnAnimationClaimEnded' on 'A'"), 1u);
}

struct Receiver : Component {
  // Starts at -1 so that a passed default of 0 can be told from a call that didn't arrive.
  float f = -1;
  std::string s;
  Object* o = nullptr;
  Receiver() {
    RegisterCall("F", &Receiver::TakeFloat);
    RegisterCall("S", &Receiver::TakeString);
    RegisterCall("O", &Receiver::TakeObject);
  }
  void TakeFloat(float v) { f = v; }
  void TakeString(const std::string& v) { s = v; }
  void TakeObject(Object* v) { o = v; }
};

TEST_F(DelayedCallsTest, CallArgumentsArePassedAndAMissingOneGivesTheDefault) {
  Receiver& r = object.Add<Receiver>();
  object.SendCall("F", 2.5f);
  object.SendCall("S", std::string("hit"));
  object.SendCall("O", &object);
  EXPECT_EQ(r.f, 2.5f);
  EXPECT_EQ(r.s, "hit");
  EXPECT_EQ(r.o, &object);
  // Sends no argument, so the float overload of RegisterCall falls back to 0 and overwrites the
  // earlier 2.5.
  object.SendCall("F");
  EXPECT_EQ(r.f, 0.0f);
}

TEST_F(DelayedCallsTest, TimedDestroyActsInTheFirstFrameAtOrAfterItsTime) {
  h.SetFrameTime(0.3f);
  Object& doomed = e.CreateObject("Doomed");
  Ref<Object> handle = doomed;
  e.Destroy(doomed, 5.0f);
  // With frames of 0.3 s the 5 s mark falls between frame 16 at 4.8 s and frame 17 at 5.1 s, so
  // the destroy acts in the latter.
  h.Step(16);  // 4.8 s
  EXPECT_TRUE(handle);
  h.Step();  // 5.1 s
  EXPECT_FALSE(handle);
}

TEST_F(DelayedCallsTest, CancelledTimedDestroyKeepsTheObject) {
  Object& pooled = e.CreateObject("Pooled");
  Ref<Object> handle = pooled;
  e.Destroy(pooled, 1.0f);
  e.CancelTimedDestroy(pooled);
  h.StepFor(2.0f);
  EXPECT_TRUE(handle);
}

}  // namespace
}  // namespace engine
