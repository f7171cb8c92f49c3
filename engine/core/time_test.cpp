#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/core/harness.h"

namespace engine {
namespace {

TEST(TimeTest, ScaleChangesScaledTimeOnly) {
  Harness h;
  h.SetFrameTime(0.1f);
  h.SetTimeScale(0.5f);
  h.Step(4);
  const Time& t = h->GetTime();
  EXPECT_FLOAT_EQ(t.Delta(), 0.05f);
  EXPECT_FLOAT_EQ(t.UnscaledDelta(), 0.1f);
  EXPECT_EQ(t.ElapsedUs(), 200000);
  EXPECT_EQ(t.RealUs(), 400000);
  EXPECT_EQ(t.FrameCount(), 4);
  h.SetTimeScale(-3.0f);
  EXPECT_EQ(t.TimeScale(), 0.0f) << "a negative scale holds time";
}

TEST(TimeTest, FixedStepsRunAsScaledTimeAllows) {
  Harness h;
  int steps = 0;
  h->AddPass(FrameStep::Fixed, "count", [&] { ++steps; });
  struct Case {
    float frame;
    float scale;
    int expected;  // cumulative
  };
  for (const Case c : {Case{0.05f, 1.0f, 2}, Case{0.05f, 1.0f, 5}, Case{0.01f, 1.0f, 5}, Case{0.1f, 0.0f, 5},
           Case{0.01f, 1.0f, 6}}) {
    h.SetFrameTime(c.frame);
    h.SetTimeScale(c.scale);
    h.Step();
    EXPECT_EQ(steps, c.expected) << "frame " << c.frame << " scale " << c.scale;
  }
}

TEST(TimeTest, PassesRunAtTheirStepsInFrameOrder) {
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
  const std::pair<FrameStep, const char*> steps[] = {{FrameStep::EndOfFrame, "end"}, {FrameStep::Render, "render"},
      {FrameStep::Animation, "animation"}, {FrameStep::Input, "input"}, {FrameStep::Completions, "completions"},
      {FrameStep::Clock, "clock"}, {FrameStep::LateUpdate, "layout"}};
  for (const auto& [step, name] : steps) h->AddPass(step, name, [&log, n = name] { log.push_back(n); });
  const auto removed = h->AddPass(FrameStep::Input, "gone", [&] { log.push_back("gone"); });
  h->RemovePass(removed);
  h.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"clock", "input", "completions", "update", "animation", "late", "layout",
                     "render", "gui", "end"}));
}

TEST(TimeTest, StepUntilFailsPastItsLimit) {
  Harness h;
  EXPECT_FALSE(h.StepUntil([] { return false; }, 5));
  EXPECT_EQ(h->GetTime().FrameCount(), 5);
  EXPECT_TRUE(h.StepUntil([&] { return h->GetTime().FrameCount() == 7; }, 5));
}

TEST(WallClockTest, TheFakeClockMovesWithRealFrameTime) {
  Harness h;
  h.SetUtcNow(1000);
  h.SetFrameTime(0.25f);
  h.SetTimeScale(0.0f);
  h.Step(2);
  EXPECT_EQ(h->GetClock().UtcNowMs(), 1500);
  h.SetLocalOffset(-3 * 3600 * 1000);
  EXPECT_EQ(h->GetClock().LocalNowMs(), 1500 - 3 * 3600 * 1000);
  h.Restart();
  EXPECT_EQ(h->GetClock().UtcNowMs(), 1500) << "a restart does not turn the world clock back";
}

TEST(WallClockTest, CivilTimeConversionsRoundTrip) {
  struct Case {
    std::int64_t ms;
    CivilTime civil;
  };
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 0, 4}},
      {951782400000, {2000, 2, 29, 0, 0, 0, 0, 2}},
      {1767225599999, {2025, 12, 31, 23, 59, 59, 999, 3}},
      {-1, {1969, 12, 31, 23, 59, 59, 999, 3}},
  };
  for (const Case& c : cases) {
    const CivilTime got = ToCivil(c.ms);
    EXPECT_EQ(got.year, c.civil.year) << c.ms;
    EXPECT_EQ(got.month, c.civil.month) << c.ms;
    EXPECT_EQ(got.day, c.civil.day) << c.ms;
    EXPECT_EQ(got.hour, c.civil.hour) << c.ms;
    EXPECT_EQ(got.minute, c.civil.minute) << c.ms;
    EXPECT_EQ(got.second, c.civil.second) << c.ms;
    EXPECT_EQ(got.millisecond, c.civil.millisecond) << c.ms;
    EXPECT_EQ(got.weekday, c.civil.weekday) << c.ms;
    EXPECT_EQ(FromCivil(got), c.ms);
  }
}

TEST(EngineRandomTest, RangesHoldTheirEndsAndTheSeedFixesTheSequence) {
  EngineRandom r(7);
  std::set<int> ints;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Int(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ints.insert(v);
    const float f = r.Float(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
    const Vec2 p = r.InDisc();
    ASSERT_LE(p.SqrLength(), 1.0f + 1e-6f);
  }
  EXPECT_EQ(ints.size(), 5u);
  EXPECT_EQ(r.Int(4, 4), 4) << "an empty range gives its minimum";
  EXPECT_EQ(r.Int(4, 1), 4);
  EXPECT_EQ(r.Float(2.0f, 2.0f), 2.0f);

  EngineRandom a(42);
  EngineRandom b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Int(0, 1000000), b.Int(0, 1000000));
}

TEST(JournalTest, EntriesCarryFrameChannelTextAndFieldsAndPrintFiltered) {
  Harness h;
  h.Step(2);
  Journal& j = h.GetJournal();
  j.Info("audio", "PlayOneShot", {{"clip", "click"}});
  j.Warning("ui", "Missing sprite");
  j.Error("net", "Timeout");
  std::vector<std::string> live;
  j.SetSink([&](const JournalEntry& e) { live.push_back(Journal::Format(e)); }, JournalFilter{{}, Level::Warning});
  j.Info("audio", "quiet");
  j.Error("net", "again");

  const auto audio = j.Find("audio", "PlayOne");
  ASSERT_EQ(audio.size(), 1u);
  EXPECT_EQ(audio[0].frame, 2);
  EXPECT_EQ(audio[0].Field("clip"), "click");
  EXPECT_EQ(audio[0].Field("none"), "");
  std::ostringstream out;
  j.Print(out, JournalFilter{{"audio", "net"}, Level::Info});
  EXPECT_EQ(out.str(), "[2] audio: PlayOneShot clip=click\n[2] net error: Timeout\n[2] audio: quiet\n[2] net error: again\n");
  EXPECT_EQ(live, (std::vector<std::string>{"[2] net error: again"}));

  j.SetCapacity(2);
  const auto kept = j.Entries();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].text, "quiet");
  EXPECT_EQ(kept[1].text, "again");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct Counter {
  explicit Counter(Engine& e) { id = e.AddPass(FrameStep::Animation, "counter", [this] { ++frames; }); }
  Engine::PassId id;
  int frames = 0;
};

TEST(FacilityTest, AFacilityIsMadeOncePerEngineAndCanHookPasses) {
  Harness h;
  Counter& counter = h->Facility<Counter>();
  EXPECT_EQ(&h->Facility<Counter>(), &counter);
  h.Step(3);
  EXPECT_EQ(counter.frames, 3);
  h.Restart();
  EXPECT_EQ(h->Facility<Counter>().frames, 0) << "a new engine has its own";
}

}  // namespace
}  // namespace engine
