/*
 * Checks animators and clip players by stepping a harness frame by frame and comparing what
 * listener components logged, tagged with the frame number. The fixture builds a two-state
 * controller, a looping idle and a one-shot attack, and nearly all cases run at 0.25 s a frame, so
 * expected frames follow from clip times divided by that step. Changes to the shared controller
 * are made before an animator receives it. Other checks read the journal, where state entries,
 * parameter changes and warnings are counted.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/core/harness.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Receives clip events by name and writes them with the frame they came in.
struct Listener : Component {
  Log* log;
  std::string label;
  Listener(Log* l, std::string name) : log(l), label(std::move(name)) {
    // These names must match those given to AddEvent; a test picks the handler, and so the
    // argument type, by the event name.
    RegisterCall("EventHit", &Listener::Hit);
    RegisterCall("EventStep", &Listener::Step);
    RegisterCall("EventSay", &Listener::Say);
  }
  void Hit() { Write("hit"); }
  // Cut to an int so that the expected text is "step 3" rather than "step 3.000000".
  void Step(float amount) { Write("step " + std::to_string(static_cast<int>(amount))); }
  void Say(const std::string& text) { Write("say " + text); }
  void Write(const std::string& what) {
    log->push_back(label + " " + what + " @" + std::to_string(GetEngine().GetTime().FrameCount()));
  }
};

// Counts its own calls: each animator must get its own copy.
struct CountingBehaviour : StateBehaviour {
  std::shared_ptr<Log> log;
  int updates = 0;
  explicit CountingBehaviour(std::shared_ptr<Log> l) : log(std::move(l)) {}
  // The copy takes the current `updates` but shares the log, so counts are separate per animator
  // while entries from all of them land in one list in call order.
  std::unique_ptr<StateBehaviour> Clone() const override { return std::make_unique<CountingBehaviour>(*this); }
  void OnStateEnter(Animator& a, const AnimatorStateInfo& s) override {
    log->push_back(a.GetObject().Name() + " enter " + std::string(s.name));
  }
  void OnStateUpdate(Animator& a, const AnimatorStateInfo&) override {
    ++updates;
    // Publishes the private count as a parameter, since a test cannot reach the animator's own
    // copy of the behaviour.
    a.SetInteger("updates", updates);
  }
};

class Animators : public ::testing::Test {
 protected:
  Animators() {
    h.SetFrameTime(0.25f);
    // At 0.25 s a frame 1.2 s falls between passes: the fourth ends at 1.0 s, the fifth at 1.25 s,
    // so the event belongs to pass 5 without a tie.
    attackClip->AddEvent(1.2f, "EventHit");
    auto c = std::make_shared<AnimatorController>();
    c->name = "Character";
    c->parameters = {{"speedMultiplier", ParameterType::Float, 1.0f},
                     {"Attack", ParameterType::Trigger},
                     {"Idle", ParameterType::Bool},
                     {"updates", ParameterType::Int}};
    // No default state is named, so index 0, idle, is where an animator starts.
    c->states = {{"idle", idleClip, 1.0f, "speedMultiplier", {}},
                 {"attack_0", attackClip, 1.0f, "speedMultiplier", {}}};
    // The trigger leads from idle to the attack with a 0.4 s fade. The way back has no conditions
    // and waits for normalised time 1, the full 2 s of the attack clip.
    c->transitions = {{"idle", "attack_0", {{"Attack", ConditionMode::If}}, false, 1.0f, 0.4f},
                      {"attack_0", "idle", {}, true, 1.0f, 0.0f}};
    controller = c;
  }

  Animator& MakeAnimated(const std::string& name) {
    Object& o = e.CreateObject(name);
    // Added before any further listener or component of a test, which puts its lines first in the
    // expected logs.
    o.Add<Listener>(&log, name);
    Animator& a = o.Add<Animator>();
    a.SetController(controller);
    return a;
  }

  Harness h;
  // Must stay below `h`: members are initialised in declaration order, and this reference is taken
  // from the harness.
  Engine& e = h.GetEngine();
  Log log;
  ClipRef idleClip = std::make_shared<AnimationClip>("idle", 1.0f, true);
  ClipRef attackClip = std::make_shared<AnimationClip>("attack_0", 2.0f, false);
  std::shared_ptr<AnimatorController> controller;
};

TEST_F(Animators, ClipEventFiresOnceInThePassThatCrossesItAndSoonerWhenFaster) {
  struct Case {
    float speedMultiplier;
    float animatorSpeed;
    int frame;  // the pass that crosses 1.2 s of clip time
  };
  // Clip time per pass is 0.25 × multiplier × animator speed. With multiplier 4 that is 1 s,
  // crossing 1.2 s in pass 2; with animator speed 0.5 it is 0.125 s, reaching 1.25 s in pass 10.
  const Case cases[] = {{1.0f, 1.0f, 5}, {2.0f, 1.0f, 3}, {4.0f, 1.0f, 2}, {1.0f, 0.5f, 10}};
  for (const Case& c : cases) {
    // A new harness for each case restarts the frame count, so `frame` is both the pass number and
    // the number in the log.
    Harness run;
    run.SetFrameTime(0.25f);
    Log events;
    Object& o = run->CreateObject("Hero");
    o.Add<Listener>(&events, "hero");
    Animator& a = o.Add<Animator>();
    a.SetController(controller);
    a.SetFloat("speedMultiplier", c.speedMultiplier);
    a.SetSpeed(c.animatorSpeed);
    a.Play("attack_0");
    run.Step(c.frame - 1);
    EXPECT_TRUE(events.empty()) << "multiplier " << c.speedMultiplier;
    run.Step();
    EXPECT_EQ(events, Log{"hero hit @" + std::to_string(c.frame)}) << "multiplier " << c.speedMultiplier;
    // Long enough in every case for the attack to end and idle to follow, so a repeat at the
    // clip's end would show up.
    run.Step(20);
    EXPECT_EQ(events.size(), 1u) << "a clip that does not loop fires its event once";
  }
}

TEST_F(Animators, EventsReachEveryComponentThatRegisteredTheNameAndNoOtherObject) {
  Animator& a = MakeAnimated("Hero");
  a.GetObject().Add<Listener>(&log, "second");
  // This object listens for the same name but stays in idle, so delivery beyond the playing object
  // would add a line.
  MakeAnimated("Other");
  a.Play("attack_0");
  h.Step(5);
  EXPECT_EQ(log, (Log{"Hero hit @5", "second hit @5"}));
}

TEST_F(Animators, LoopingClipFiresItsEventsOncePerLoopInTimeOrderWithArguments) {
  idleClip->AddEvent(0.5f, "EventSay", std::string("late"));
  // Added after the later event on purpose: the log must follow event time, not the order of
  // adding.
  idleClip->AddEvent(0.1f, "EventStep", 3.0f);
  Animator& a = MakeAnimated("Hero");
  h.SetFrameTime(1.4f);  // one pass crosses the end of a loop
  h.Step();
  // The pass covers 0 to 1.4 s of a 1 s loop, crossing 0.1, 0.5 and then 1.1, which is the first
  // event again. The next pass runs to 2.8 s and crosses 1.5, 2.1 and 2.5, so it begins with
  // "late".
  EXPECT_EQ(log, (Log{"Hero step 3 @1", "Hero say late @1", "Hero step 3 @1"}));
  h.Step();
  EXPECT_EQ(log.size(), 6u);
  EXPECT_EQ(log[3], "Hero say late @2");
  EXPECT_TRUE(a.IsInState("idle"));
}

TEST_F(Animators, TriggerIsConsumedByItsTransitionAndExitTimeLeadsBack) {
  Animator& a = MakeAnimated("Hero");
  h.Step();
  EXPECT_TRUE(a.IsInState("idle"));
  a.SetTrigger("Attack");
  h.Step();
  EXPECT_TRUE(a.IsInState("attack_0"));
  EXPECT_TRUE(a.IsInTransition()) << "a 0.4 s cross-fade into it";
  // The entering pass counts towards the fade: two passes make 0.5 s, more than the 0.4 s asked
  // for.
  h.Step();
  EXPECT_FALSE(a.IsInTransition());
  // 2 s of clip at 0.25 s a frame: back to idle in the pass after normalised
  // time reached 1.
  h.Step(6);
  EXPECT_TRUE(a.IsInState("attack_0"));
  h.Step();
  EXPECT_TRUE(a.IsInState("idle"));
  h.Step(4);
  EXPECT_TRUE(a.IsInState("idle")) << "the trigger was consumed; it does not fire again";
  // Idle at the start, the attack, and idle again.
  EXPECT_EQ(h.GetJournal().Count("animator", "State entered"), 3u);
}

TEST_F(Animators, TriggerNoTransitionUsesStaysSetUntilReset) {
  controller->transitions.push_back({"", "attack_0", {{"Attack", ConditionMode::If}}, false, 1.0f, 0.0f});
  Animator& a = MakeAnimated("Hero");
  a.Play("attack_0");
  h.Step();
  a.SetTrigger("Attack");  // any-state transitions do not go to the state itself
  h.Step(3);
  // The one entry is the attack itself: a Play made before the first pass replaces the default
  // state, so idle is not entered first.
  EXPECT_EQ(h.GetJournal().Count("animator", "State entered"), 1u);
  a.ResetTrigger("Attack");
  // The attack has had 4 passes; it ends after 8 and idle begins in the 9th. The remaining passes
  // in idle would start the attack again if the trigger were still set.
  h.Step(9);  // exit time: back to idle, and the reset trigger leads nowhere
  EXPECT_TRUE(a.IsInState("idle"));
}

TEST_F(Animators, AnAddedEventStaysOnTheSharedClipForEveryLaterPlay) {
  Animator& first = MakeAnimated("First");
  Animator& second = MakeAnimated("Second");
  first.Play("attack_0");
  h.Step();
  // 1.96 s lies between the ends of passes 7 and 8 (1.75 s and 2.0 s), so it fires in the eighth
  // pass of a play.
  first.CurrentClip()->AddEvent(0.98f * 2.0f, "EventHit");
  h.Step(8);
  second.Play("attack_0");
  h.Step(9);
  // The second play has its first pass in frame 10, so its passes 5 and 8 are frames 14 and 17. It
  // fires both events although only the first animator's clip was touched: they share it.
  const Log expected{"First hit @5", "First hit @8", "Second hit @14", "Second hit @17"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(attackClip->Events().size(), 2u);
}

TEST_F(Animators, UnknownParametersAndStatesAreIgnoredWithAWarning) {
  Animator& a = MakeAnimated("Hero");
  a.SetBool("Missing", true);
  a.SetFloat("Idle", 2.0f);  // a bool, not a float
  EXPECT_EQ(a.GetInteger("Nope"), 0);
  a.Play("nowhere");
  // One warning each for the unknown bool, the wrongly typed float, the unknown integer read and
  // the unknown state.
  EXPECT_EQ(h.GetJournal().Count("animator", "does not exist"), 4u);
  h.Step();
  EXPECT_TRUE(a.IsInState("idle"));
}

TEST_F(Animators, ParameterChangesAreJournalledOnlyWhenTheyChange) {
  Animator& a = MakeAnimated("Hero");
  a.SetBool("Idle", true);
  a.SetBool("Idle", true);
  a.SetFloat("speedMultiplier", 1.5f);
  const auto entries = h.GetJournal().Find("animator", "Parameter set");
  // The repeated `true` adds nothing; 1.5 counts because it differs from the default 1.0.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Field("parameter"), "Idle");
  EXPECT_EQ(entries[0].Field("value"), "true");
  EXPECT_EQ(entries[1].Field("value"), "1.5");
}

TEST_F(Animators, BehavioursGetStateEnterAndUpdateEachOnTheirOwnCopy) {
  auto entered = std::make_shared<Log>();
  // The prototype must be in place before the animators are made, as each clones it for itself.
  controller->states[0].behaviours.push_back(std::make_shared<CountingBehaviour>(entered));
  Animator& a = MakeAnimated("A");
  Animator& b = MakeAnimated("B");
  h.Step(3);
  b.Play("attack_0");
  h.Step(2);
  EXPECT_EQ(*entered, (Log{"A enter idle", "B enter idle"}));
  EXPECT_EQ(a.GetInteger("updates"), 5);
  // B leaves idle after 3 updates, and the attack state has no behaviour to raise the count. A
  // shared copy would have counted both animators together.
  EXPECT_EQ(b.GetInteger("updates"), 3);
}

TEST_F(Animators, OverrideTableReplacesBaseClipsAndIsEnumerable) {
  auto overrides = std::make_shared<AnimatorOverrideController>(controller);
  auto ownAttack = std::make_shared<AnimationClip>("hero_attack", 1.0f);
  ownAttack->AddEvent(0.5f, "EventSay", std::string("own"));
  EXPECT_TRUE(overrides->Set("attack_0", ownAttack));
  EXPECT_FALSE(overrides->Set("entrance_0", ownAttack));
  ASSERT_EQ(overrides->Overrides().size(), 2u);
  EXPECT_EQ(overrides->Overrides()[1].original, attackClip);
  EXPECT_EQ(overrides->Overrides()[1].override, ownAttack);
  EXPECT_EQ(overrides->ClipFor("idle"), idleClip);
  EXPECT_EQ(overrides->ClipFor("entrance_0"), nullptr);

  Object& o = e.CreateObject("Hero");
  o.Add<Listener>(&log, "Hero");
  Animator& a = o.Add<Animator>();
  a.SetOverrideController(overrides);
  a.Play("attack_0");
  h.Step(2);
  EXPECT_EQ(a.CurrentClip(), ownAttack);
  h.Step(4);
  EXPECT_EQ(log, Log{"Hero say own @2"});
  // The override lasts 1 s, so pass 5 returns to idle. With the base clip's 2 s the animator would
  // still be in the attack after these 6 passes.
  EXPECT_TRUE(a.IsInState("idle")) << "the exit time follows the override's own length";
}

TEST_F(Animators, DisabledAnimatorHoldsAndTimeScaleZeroFreezesIt) {
  Animator& a = MakeAnimated("Hero");
  a.Play("attack_0");
  h.Step(2);
  a.SetEnabled(false);
  h.Step(10);
  a.SetEnabled(true);
  h.SetTimeScale(0.0f);
  h.Step(10);
  EXPECT_TRUE(log.empty());
  h.SetTimeScale(1.0f);
  h.Step(3);
  // Frames 3 to 22 add no clip time, though they are counted. The play resumes from 0.5 s and
  // reaches 1.25 s three frames later, in frame 25.
  EXPECT_EQ(log, Log{"Hero hit @25"});
}

TEST_F(Animators, EventThatChangesTheStateStopsTheRestOfThatPlaysEvents) {
  struct Switcher : Component {
    explicit Switcher() { RegisterCall("EventHit", &Switcher::Hit); }
    void Hit() { GetObject().Get<Animator>()->Play("idle"); }
  };
  // Same time as the hit, so both events are crossed in one pass and only the state change can
  // hold this one back.
  attackClip->AddEvent(1.2f, "EventSay", std::string("after"));
  Animator& a = MakeAnimated("Hero");
  a.GetObject().Add<Switcher>();
  a.Play("attack_0");
  h.Step(5);
  // The listener was added before the switcher and still logs the hit. Play takes effect in the
  // next pass, yet "after" is already dropped in this one.
  EXPECT_EQ(log, Log{"Hero hit @5"});
  h.Step();
  EXPECT_TRUE(a.IsInState("idle"));
}

TEST_F(Animators, AStartTimeTooFarOutForWholeLoopsStillEndsThePass) {
  idleClip->AddEvent(0.5f, "EventStep", 1.0f);
  Animator& a = MakeAnimated("Hero");
  // Near 1e17 neighbouring doubles are 16 apart, so adding 0.25 s leaves the time unchanged;
  // infinity has no whole number of loops at all. Stepping must return in both cases.
  for (const float start : {1e17f, std::numeric_limits<float>::infinity()}) {
    a.Play("idle", start);
    h.Step(2);
  }
  // What the extreme starts logged is not checked, only that a normal play works afterwards.
  log.clear();
  a.Play("idle");
  h.Step(3);
  EXPECT_EQ(log, Log{"Hero step 1 @6"}) << "the second pass of the new play reaches 0.5 s";
}

TEST(ClipPlayers, PlaysOneClipWithItsEventsAndStopsAtItsEnd) {
  Harness h;
  h.SetFrameTime(0.25f);
  Log log;
  auto clip = std::make_shared<AnimationClip>("blink", 1.0f);
  clip->AddEvent(0.0f, "EventHit");
  clip->AddEvent(1.0f, "EventSay", std::string("end"));
  Object& o = h->CreateObject("Badge");
  o.Add<Listener>(&log, "badge");
  ClipPlayer& p = o.Add<ClipPlayer>();
  p.clip = clip;
  p.Play();
  h.Step(3);
  EXPECT_TRUE(p.IsPlaying());
  h.Step();
  EXPECT_FALSE(p.IsPlaying());
  // The event at 0 s fires in the first pass, and the one at 1 s in the pass that also stops the
  // player: events go out before the end is acted on.
  EXPECT_EQ(log, (Log{"badge hit @1", "badge say end @4"}));
}

}  // namespace
}  // namespace engine
