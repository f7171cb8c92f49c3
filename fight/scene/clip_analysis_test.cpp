/*
 * Builds small clips from tables of timed event names and checks what the analysis reads from them
 * and what it adds to them. The slide and dissolve cases share one loop, while the end event and
 * the slide offset have tests of their own. Since the analysis may add an event to its clip, each
 * case builds a fresh one.
 */
#include "fight/scene/clip_analysis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace fight {

namespace {

// One event without an argument; an event that carries one is added to its clip directly.
struct Event {
  float time;
  const char* name;
};

engine::AnimationClip Clip(float length, const std::vector<Event>& events) {
  engine::AnimationClip clip("clip", length);
  for (const Event& e : events) clip.AddEvent(e.time, e.name);
  return clip;
}

// The expected values are sums of event times: in the first case forward is 0.5 - 0.2 = 0.3 and
// back is 1.6 - 1.2 = 0.4. The default offset and the skill flag passed below have no part in
// these durations.
TEST(ClipAnalysis, SlidesAndDissolvesAreReadFromTheEvents) {
  const struct {
    const char* name;
    float length;
    std::vector<Event> events;
    float forward;
    float back;
    std::optional<float> dissolve;
  } cases[] = {
      {"move, stop, flip, move, stop",
       2.0f,
       {{0.2f, "EventSlideMove"},
        {0.5f, "EventSlideStop"},
        {1.0f, "EventSlideFlip"},
        {1.2f, "EventSlideMove"},
        {1.6f, "EventSlideStop"},
        {1.8f, "EventEndAttack"}},
       0.3f,
       0.4f,
       std::nullopt},
      {"the clip ends while sliding back",
       2.0f,
       {{0.2f, "EventSlideMove"}, {0.5f, "EventSlideStop"}, {1.0f, "EventSlideFlip"}, {1.2f, "EventSlideMove"}},
       0.3f,
       2.0f - 1.2f,
       std::nullopt},
      {"a flip while moving turns the move back",
       2.0f,
       {{0.2f, "EventSlideMove"}, {0.6f, "EventSlideFlip"}, {1.0f, "EventSlideStop"}},
       0.4f,
       0.4f,
       std::nullopt},
      {"one spawn event", 3.0f, {{1.2f, "EventSpawnShader"}}, 0.0f, 0.0f, 1.8f},
      {"two spawn events", 3.0f, {{0.5f, "EventSpawnShader"}, {1.5f, "EventSpawnShader"}}, 0.0f, 0.0f, 1.0f},
  };
  for (const auto& c : cases) {
    engine::AnimationClip clip = Clip(c.length, c.events);
    const fight::ClipTiming timing = fight::AnalyseClipEvents(clip, 5.4f, true);
    // Differences of floats are inexact, hence the tolerance.
    EXPECT_NEAR(timing.forwardSlideDuration, c.forward, 1e-5f) << c.name;
    EXPECT_NEAR(timing.returnSlideDuration, c.back, 1e-5f) << c.name;
    // Stops the test on a mismatch, so the optional is not dereferenced while empty.
    ASSERT_EQ(timing.spawnEffectDuration.has_value(), c.dissolve.has_value()) << c.name;
    if (c.dissolve) {
      EXPECT_NEAR(*timing.spawnEffectDuration, *c.dissolve, 1e-5f) << c.name;
    }
  }
}

// Covers both kinds of end event and a repeated analysis of the same clip.
TEST(ClipAnalysis, AClipWithoutAnEndEventGetsOneOnce) {
  const struct {
    bool isSkill;
    const char* added;
  } cases[] = {{true, "EventEndAttack"}, {false, "EventEndBasic"}};
  for (const auto& c : cases) {
    // The analysis does not know this event name, so it does not count as an end event.
    engine::AnimationClip clip = Clip(2.0f, {{0.5f, "EventDamage1"}});
    EXPECT_TRUE(fight::AnalyseClipEvents(clip, 5.4f, c.isSkill).addedEndEvent);
    // The size is asserted before the last event is read; the added one lies at 0.98 * 2.0 = 1.96,
    // after the event at 0.5.
    ASSERT_EQ(clip.Events().size(), 2u);
    EXPECT_EQ(clip.Events().back().functionName, c.added);
    EXPECT_NEAR(clip.Events().back().time, 1.96f, 1e-5f);
    // The clip keeps it: a second analysis adds none.
    EXPECT_FALSE(fight::AnalyseClipEvents(clip, 5.4f, c.isSkill).addedEndEvent);
    EXPECT_EQ(clip.Events().size(), 2u);
  }
}

// Exact comparison works here because the offset is passed through without arithmetic.
TEST(ClipAnalysis, TheSlideOffsetComesFromTheClipOrTheDefault) {
  engine::AnimationClip plain = Clip(1.0f, {{0.9f, "EventEndBasic"}});
  EXPECT_EQ(fight::AnalyseClipEvents(plain, 5.4f, false).slideOffset, 5.4f);
  engine::AnimationClip offset("clip", 1.0f);
  // The float argument is what the analysis looks for; it replaces the default of 5.4.
  offset.AddEvent(0.1f, "EventSlideSetOffset", 2.5f);
  EXPECT_EQ(fight::AnalyseClipEvents(offset, 5.4f, false).slideOffset, 2.5f);
}

}  // namespace

}  // namespace fight
