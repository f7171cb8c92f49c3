/*
 * Drives whole engines through the harness to check the order of work inside a frame and the
 * lifetime of facilities. Components and passes write to one shared log, so a single frame gives a
 * sequence to compare.
 */
#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/harness.h"

namespace engine {
namespace {

TEST(EngineTest, PassesRunAtTheirStepsInFrameOrder) {
  Harness h;
  std::vector<std::string> log;
  struct Updater : Component {
    std::vector<std::string>* log;
    explicit Updater(std::vector<std::string>* l) : log(l) {}
    void OnUpdate() override { log->push_back("update"); }
    void OnLateUpdate() override { log->push_back("late"); }
    void OnGui() override { log->push_back("gui"); }
  };
  h->CreateObject("U").Add<Updater>(&log);
  // Listed out of frame order on purpose: the expected log can then come only from the step each
  // pass was given, not from the order of adding. "layout" must follow the OnLateUpdate hook,
  // while "render" must precede OnGui.
  const std::pair<FrameStep, const char*> steps[] = {
      {FrameStep::EndOfFrame, "end"},   {FrameStep::Render, "render"},           {FrameStep::Animation, "animation"},
      {FrameStep::Input, "input"},      {FrameStep::Completions, "completions"}, {FrameStep::Clock, "clock"},
      {FrameStep::LateUpdate, "layout"}};
  for (const auto& [step, name] : steps) h->AddPass(step, name, [&log, n = name] { log.push_back(n); });
  const auto removed = h->AddPass(FrameStep::Input, "gone", [&] { log.push_back("gone"); });
  h->RemovePass(removed);
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"clock", "input", "completions", "update", "animation", "late", "layout",
                                           "render", "gui", "end"}));
}

struct CallCounter {
  explicit CallCounter(Engine& e) {
    // Capturing `this` works because the engine holds the facility by pointer, so its address
    // stays put when the slot list grows.
    id = e.AddPass(FrameStep::Animation, "counter", [this] { ++frames; });
  }
  Engine::PassId id;
  int frames = 0;
};

TEST(EngineTest, AFacilityIsMadeOncePerEngineAndCanHookPasses) {
  Harness h;
  CallCounter& counter = h->Facility<CallCounter>();
  EXPECT_EQ(&h->Facility<CallCounter>(), &counter);
  h.Step(3);
  EXPECT_EQ(counter.frames, 3);
  h.Restart();
  EXPECT_EQ(h->Facility<CallCounter>().frames, 0) << "a new engine has its own";
}

}  // namespace
}  // namespace engine
