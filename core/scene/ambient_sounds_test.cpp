/*
 * Runs the component in a simulated engine at half a second per frame and reads what it played
 * from the recorded calls of the audio manager. Make leaves the map object inactive, so a test can
 * finish its settings before activation triggers the set-up. Run then steps frames and collects
 * the start time and name of each clip. With no random silence set, all start times can be worked
 * out exactly.
 */
#include "core/scene/ambient_sounds.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/testing/recording_slots.h"
#include "core/utils/scene_checks.h"
#include "engine/audio/mixer.h"
#include "engine/core/harness.h"

namespace {

engine::AudioClipRef Clip(std::string name) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip{std::move(name), 30.0f});
}

class AmbientSoundsTest : public ::testing::Test {
 protected:
  AmbientSoundsTest() {
    slots.FillAll(h.GetEngine());
    slots.audio.ambientSounds = std::vector<engine::AudioClipRef>{Clip("wind"), Clip("birds"), Clip("waves")};
    slots.audio.mainMixer = &mixer;
    mixer.AddGroup("Master");
    mixer.AddGroup("SFX", "Master");
    // Both scenes are needed: routing a made source waits for the persistent one, and the loop
    // plays only while a gameplay scene is loaded.
    h->GetScenes().CreateEmpty(std::string(GameUtils::kPersistentScene));
    gameplay = &h->GetScenes().CreateEmpty(std::string(GameUtils::kGameplayDesktopScene));
    h.SetFrameTime(0.5f);
  }

  // Goes live with the settings given; the loop starts one frame later.
  AmbientSounds& Make() {
    map = &h->CreateObject("Map");
    map->SetActive(false);
    AmbientSounds& ambient = map->Add<AmbientSounds>();
    ambient.m_AudioDuration = 10.0f;
    ambient.m_ForcedSilentTime = 2.0f;
    return ambient;
  }

  // Steps `frames` frames and notes the game time of every clip started.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      h.Step();
      // seen carries over between runs, so each recorded call is looked at once.
      while (seen < slots.audio.calls.size()) {
        const std::string& call = slots.audio.calls[seen++];
        if (call.rfind("PlayAudioSource ", 0) != 0) continue;
        starts.push_back(h->GetTime().SinceStart());
        // The clip's name follows the 16 characters of "PlayAudioSource " and ends at the next
        // space.
        clips.push_back(call.substr(16, call.find(' ', 16) - 16));
        EXPECT_EQ(call.substr(call.find(' ', 16)), " once shot");
      }
    }
  }

  engine::Harness h;
  core_testing::RecordingSlots slots;
  engine::Mixer mixer{"Main"};
  engine::Scene* gameplay = nullptr;
  engine::Object* map = nullptr;
  std::size_t seen = 0;
  std::vector<float> starts;
  std::vector<std::string> clips;
};

TEST_F(AmbientSoundsTest, ClipsStartAfterTheSilenceThenEveryDurationPlusSilence) {
  Make();
  map->SetActive(true);
  Run(1);  // the loop starts in this frame
  const float loopStart = h->GetTime().SinceStart();
  // 35 seconds: clips start 2, 14 and 26 seconds after the loop does, and a fourth would need 38.
  Run(70);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_FLOAT_EQ(starts[0] - loopStart, 2.0f);
  EXPECT_FLOAT_EQ(starts[1] - starts[0], 12.0f);
  EXPECT_FLOAT_EQ(starts[2] - starts[1], 12.0f);
}

TEST_F(AmbientSoundsTest, EveryClipPlaysOncePerShuffledRound) {
  Make().m_AudioDuration = 1.0f;
  map->SetActive(true);
  // A clip now takes 1 + 2 = 3 seconds, or 6 frames, so 60 frames hold the nine clips of three
  // full rounds.
  Run(60);
  ASSERT_GE(clips.size(), 9u);
  const std::set<std::string> all{"wind", "birds", "waves"};
  for (std::size_t round = 0; round < 3; ++round) {
    const std::set<std::string> played(clips.begin() + static_cast<long>(round * 3),
                                       clips.begin() + static_cast<long>(round * 3 + 3));
    EXPECT_EQ(played, all) << "round " << round;
  }
}

TEST_F(AmbientSoundsTest, TheMadeSourceIsThreeDimensionalOnTheSfxGroup) {
  Make();
  map->SetActive(true);
  // The loop starts in frame 1 and its 2 seconds of silence take four more, so the first clip
  // falls in frame 5; the second is 24 frames further on.
  Run(6);
  const auto* source = map->Get<engine::AudioPlayer>();
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
  EXPECT_FALSE(source->loop);
  ASSERT_NE(source->output, nullptr);
  EXPECT_EQ(source->output->Path(), "Master/SFX");
  ASSERT_FALSE(clips.empty());
  EXPECT_EQ(source->clip->name, clips.back()) << "the clip is put on the source";
}

TEST_F(AmbientSoundsTest, AGivenSourceKeepsItsOwnOutput) {
  AmbientSounds& ambient = Make();
  engine::AudioPlayer& own = map->Add<engine::AudioPlayer>();
  ambient.m_AudioSource = own;
  map->SetActive(true);
  Run(6);
  EXPECT_EQ(own.output, nullptr);
  // The two components are the ambience and the given source.
  EXPECT_EQ(map->ComponentCount(), 2u) << "no second source";
  EXPECT_EQ(clips.size(), 1u);
}

TEST_F(AmbientSoundsTest, WaitsForTheManagersListAndNeverStartsOnAnEmptyOne) {
  slots.audio.ambientSounds.reset();
  Make();
  map->SetActive(true);
  Run(10);
  // A source is made only once a list has arrived, so its absence shows that set-up is still
  // waiting.
  EXPECT_EQ(map->Get<engine::AudioPlayer>(), nullptr) << "still waiting for the list";
  slots.audio.ambientSounds = std::vector<engine::AudioClipRef>{};
  Run(60);
  // An empty list lets set-up finish and make the source, but the loop is not started.
  EXPECT_NE(map->Get<engine::AudioPlayer>(), nullptr);
  EXPECT_TRUE(clips.empty());
}

TEST_F(AmbientSoundsTest, LeavingTheGameplaySceneEndsItAtTheNextClipBoundary) {
  Make();
  map->SetActive(true);
  Run(6);
  ASSERT_EQ(clips.size(), 1u);
  map->SetParent(nullptr);
  // Keeps the map alive when the gameplay scene is unloaded, so that the loop ends by its own
  // check and not with its object.
  h->MarkPersistent(*map);
  h->GetScenes().Unload(*gameplay);
  // The next clip would be due within 24 frames, so 60 go well past that boundary.
  Run(60);
  EXPECT_EQ(clips.size(), 1u);
}

// No manager slots are filled here. Set-up keeps polling for all 30 frames, yet the journal may
// hold only a single entry.
TEST(AmbientSoundsWithoutManagerTest, WarnsOnceAndPlaysNothing) {
  engine::Harness h;
  engine::Object& map = h->CreateObject("Map");
  map.Add<AmbientSounds>();
  h.Step(30);
  EXPECT_EQ(h.GetJournal().Count("core"), 1u);
  EXPECT_EQ(map.Get<engine::AudioPlayer>(), nullptr);
}

}  // namespace
