// One frame of the animation step with 1,000 running tweens and 100
// animators (each with a looping clip carrying an event), on the fake clock.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/harness.h"

namespace {

// The registered name must equal the name of the event added to the clip below, as that string is
// the link between the two.
struct Receiver : engine::Component {
  int hits = 0;
  Receiver() { RegisterCall("EventStep", &Receiver::Step); }
  void Step() { ++hits; }
};

void BM_AnimationFrame(benchmark::State& state) {
  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  // One clip and one controller serve all 100 animators. The event sits at 0.5 of a 1.0 long loop,
  // so it comes up once per round.
  auto clip = std::make_shared<engine::AnimationClip>("idle", 1.0f, true);
  clip->AddEvent(0.5f, "EventStep");
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"speedMultiplier", engine::ParameterType::Float, 1.0f},
                            {"Attack", engine::ParameterType::Trigger}};
  controller->states = {{"idle", clip, 1.0f, "speedMultiplier", {}}, {"attack", clip, 1.0f, "speedMultiplier", {}}};
  // Nothing here sets the Attack trigger, so this transition is not taken.
  controller->transitions = {{"idle", "attack", {{"Attack", engine::ConditionMode::If}}, false, 1.0f, 0.1f}};
  for (int i = 0; i < 100; ++i) {
    engine::Object& o = e.CreateObject("Hero");
    o.Add<Receiver>();
    o.Add<engine::Animator>().SetController(controller);
  }
  for (int i = 0; i < 1000; ++i) {
    engine::Object& o = e.CreateObject("Item");
    // The huge duration and the endless loops keep every tween running while frames are timed.
    engine::Move(o, {1.0f * static_cast<float>(i), 2, 3}, 1e6f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  h.Step();
  for (auto _ : state) {
    h.Step();
  }
  // Should read 1000; a lower figure means that tweens ended early.
  state.counters["tweens"] = static_cast<double>(engine::ActiveTweenCount(e));
}
BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
