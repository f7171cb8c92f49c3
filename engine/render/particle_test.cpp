/*
 * Checks when a non-looping system ends and how far Play and Stop reach, using a small listener
 * that counts the stop callbacks.
 */
#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/render/particle.h"

namespace engine {
namespace {

struct StopListener : Component {
  int stops = 0;
  void OnParticlesStopped() override { ++stops; }
};

TEST(Particles, NonLoopingSystemStopsAfterItsDurationAndCallsItsObject) {
  Harness h;
  h.SetFrameTime(0.25f);
  Object& effect = h->CreateObject("Effect");
  StopListener& listener = effect.Add<StopListener>();
  ParticleSystem& system = effect.Add<ParticleSystem>();
  // The system is already playing, but Advance reads these settings on each step, so they still
  // apply.
  system.loop = false;
  system.duration = 1.0f;
  system.simulationSpeed = 2.0f;
  EXPECT_TRUE(system.IsPlaying()) << "plays when enabled";
  // Each step adds 0.25 * 2 = 0.5, so time is 0.5 here and reaches the duration of 1.0 on the
  // second step.
  h.Step();
  EXPECT_TRUE(system.IsPlaying());
  h.Step();
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(listener.stops, 1);
  // A stopped system returns early from Advance, so further steps bring no second callback.
  h.Step(4);
  EXPECT_EQ(listener.stops, 1);
}

TEST(Particles, PlayAndStopReachChildSystemsUnlessAskedNotTo) {
  Harness h;
  Object& root = h->CreateObject("Root");
  ParticleSystem& parent = root.Add<ParticleSystem>();
  parent.playOnEnable = false;
  Object& child = h->CreateObject("Child", &root);
  ParticleSystem& sparks = child.Add<ParticleSystem>();
  // The child began playing by itself when it was added, so it is stopped first to show what the
  // parent's calls do.
  sparks.Stop();
  parent.Play(false);
  EXPECT_FALSE(sparks.IsPlaying());
  parent.Play();
  EXPECT_TRUE(sparks.IsPlaying());
  parent.Stop();
  EXPECT_FALSE(parent.IsPlaying());
  EXPECT_FALSE(sparks.IsPlaying());
}

}  // namespace
}  // namespace engine
