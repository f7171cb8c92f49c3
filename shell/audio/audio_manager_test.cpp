// The audio manager over a small clip catalogue: the volume conversion, the
// sound table's set-up with failed and repeated entries, loops on pooled
// players, the music player's draws and the fade between playlists.
#include "shell/audio/audio_manager.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/catalogue/content_readers.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_settings.h"
#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/core/harness.h"
#include "platform/testing/temp_dir.h"

namespace shell {
namespace {

using engine::AudioClipRef;

// Members are built in declaration order: harness_ must exist before mixer_, whose initialiser
// takes the harness's journal. The destructor body empties the settings slot before settings_
// itself is destroyed.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : mixer_("Main", &harness_.GetJournal()) {
    // The temporary stream closes at the end of this statement, so the catalogue is complete on
    // disk before SetRoot points the assets at its folder.
    std::ofstream(folder_.Path() / "sounds.json")
        << R"({"assets": [{"address": "clip_click", "type": "AudioClip", "data": {"length": 0.2}},
              {"address": "clip_hover", "type": "AudioClip", "data": {"length": 3.0}},
              {"address": "clip_error", "type": "AudioClip", "data": {"length": 0.5}},
              {"address": "song_a", "type": "AudioClip", "data": {"length": 10.0}},
              {"address": "song_b", "type": "AudioClip", "data": {"length": 10.0}},
              {"address": "song_c", "type": "AudioClip", "data": {"length": 10.0}}]})";
    engine::Assets& assets = harness_->Facility<engine::Assets>();
    assets.SetRoot(folder_.Path());
    RegisterContentReaders(assets);
    for (const char* name : {"MASTER_VOLUME", "MUSIC_VOLUME", "SFX_VOLUME", "VOICES_VOLUME"}) {
      mixer_.ExposeParameter(name);
    }
    mixer_.AddGroup("SFX");
    SlotsOf(harness_.GetEngine()).settings.Fill(settings_);
    engine::Object& root = harness_->CreateObject("audio");
    audio_ = &root.Add<AudioManager>();
    audio_->m_MainAudioMixer = &mixer_;
    // This player, the next one and the voices player are the ones on the object before a loop
    // starts; LoopsUsePooledPlayers ends by counting exactly three.
    music_ = &root.Add<engine::AudioPlayer>();
    sound_ = &root.Add<engine::AudioPlayer>();
    audio_->m_MusicSource = engine::Ref<engine::AudioPlayer>(music_);
    audio_->m_SoundSource = engine::Ref<engine::AudioPlayer>(sound_);
    audio_->m_VoicesSource = engine::Ref<engine::AudioPlayer>(&root.Add<engine::AudioPlayer>());
  }
  ~AudioTest() override { SlotsOf(harness_.GetEngine()).settings.Clear(); }

  // Runs Setup as a task and gives it up to 20 frames. A failed ASSERT here returns from this
  // helper only, not from the test that called it.
  void SetUpTable(std::vector<AudioManager::SoundAsset> table) {
    audio_->m_SoundsAssetRef = std::move(table);
    engine::TaskHandle setup = engine::StartTask(*audio_, audio_->Setup());
    ASSERT_TRUE(harness_.StepUntil([&] { return setup.IsDone(); }, 20));
    ASSERT_TRUE(audio_->m_IsLoaded);
  }
  // The load is given one frame to finish before its clip is taken from the handle.
  AudioClipRef Clip(const std::string& address) {
    auto handle = harness_->Facility<engine::Assets>().Load<engine::AudioClip>(address);
    EXPECT_TRUE(harness_.Step());
    return handle.Shared();
  }
  float Decibels(const char* parameter) const {
    // Starts at a value no test expects, so a parameter left unread cannot pass for 0 dB.
    float value = 1.0f;
    EXPECT_TRUE(mixer_.GetFloat(parameter, value));
    return value;
  }
  std::string Playing() const { return music_->IsPlaying() && music_->clip != nullptr ? music_->clip->name : ""; }

  platform::test_support::TempDir folder_;
  engine::Harness harness_;
  engine::Mixer mixer_;
  core_testing::RecordingSettings settings_;
  AudioManager* audio_ = nullptr;
  engine::AudioPlayer* music_ = nullptr;
  engine::AudioPlayer* sound_ = nullptr;
};

TEST_F(AudioTest, VolumesBecomeDecibels) {
  struct Case {
    float value;
    float decibels;
  };
  // The expected figures fit 30 * log10(value / 100): 50 gives 30 * -0.301 = -9.03 and 75 gives 30
  // * -0.125 = -3.75. Zero and negative volumes, which have no finite logarithm, land on the floor
  // of -120.
  const Case cases[] = {{0.0f, -120.0f}, {-5.0f, -120.0f}, {100.0f, 0.0f}, {50.0f, -9.03f}, {75.0f, -3.75f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(AudioManager::VolumeToDecibels(c.value, 30.0f), c.decibels, 0.005f) << c.value;
  }
  // NaN fails every ordered comparison, so a range check can let it through unnoticed; it has to
  // end on the floor as well.
  EXPECT_NEAR(AudioManager::VolumeToDecibels(std::nanf(""), 30.0f), -120.0f, 0.005f);
  settings_.values[SettingId::MASTER_VOLUME] = 100.0f;
  settings_.values[SettingId::MUSIC] = 0.0f;
  audio_->Refresh();
  EXPECT_NEAR(Decibels("MASTER_VOLUME"), 0.0f, 0.005f);
  EXPECT_NEAR(Decibels("MUSIC_VOLUME"), -120.0f, 0.005f);
  // SFX is not set above; the expected level is the one 75 gives in the table of cases.
  EXPECT_NEAR(Decibels("SFX_VOLUME"), -3.75f, 0.005f);
}

TEST_F(AudioTest, TheTableKeepsTheFirstOfARepeatedIdAndSurvivesAFailedClip) {
  // Scripted before SetUpTable, which starts the loads. The entry must then yield no clip and one
  // logged error, while the other ids still get theirs.
  harness_->Facility<engine::Assets>().Script("clip_error", {1, true, false});
  SetUpTable({{SoundId::BUTTON_1, "clip_click"},
              {SoundId::BUTTON_1, "clip_hover"},
              {SoundId::ERROR, "clip_error"},
              {SoundId::CHEST_HOVER, ""},
              {SoundId::CHEST_HOVER, "clip_hover"}});
  ASSERT_NE(audio_->GetSound(SoundId::BUTTON_1), nullptr);
  EXPECT_EQ(audio_->GetSound(SoundId::BUTTON_1)->name, "clip_click");
  EXPECT_EQ(audio_->GetSound(SoundId::ERROR), nullptr);
  ASSERT_NE(audio_->GetSound(SoundId::CHEST_HOVER), nullptr);
  EXPECT_EQ(harness_.GetJournal().Count("game", "Error loading addressable sound"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("game", "The sound table names BUTTON_1 twice"), 1u);
}

TEST_F(AudioTest, OneShotsAreJournalledAndMissingOnesPlayNothing) {
  SetUpTable({{SoundId::BUTTON_1, "clip_click"}});
  audio_->PlaySound(SoundId::BUTTON_1);
  audio_->PlaySound(SoundId::BUTTON_1);
  // Neither this id nor VICTORY is in the table, so four calls leave two one-shots and no journal
  // line for VICTORY.
  audio_->PlaySound(SoundId::NONE);
  audio_->PlaySound(SoundId::VICTORY);
  EXPECT_EQ(sound_->OneShotCount(), 2u);
  EXPECT_EQ(harness_.GetJournal().Count("audio", "play BUTTON_1"), 2u);
  EXPECT_EQ(harness_.GetJournal().Count("audio", "play VICTORY"), 0u);
}

TEST_F(AudioTest, LoopsUsePooledPlayers) {
  SetUpTable({{SoundId::CHEST_HOVER, "clip_hover"}, {SoundId::BUTTON_1, "clip_click"}});
  audio_->PlaySoundLoop(SoundId::CHEST_HOVER);
  audio_->PlaySoundLoop(SoundId::CHEST_HOVER);
  ASSERT_EQ(audio_->m_ActiveLoopSources.size(), 2u);
  engine::AudioPlayer* first = audio_->m_ActiveLoopSources[0].Get();
  engine::AudioPlayer* second = audio_->m_ActiveLoopSources[1].Get();
  ASSERT_TRUE(first != nullptr && second != nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->loop);
  EXPECT_EQ(first->output, mixer_.FindMatchingGroups("SFX").front());
  // Nothing plays these: nothing changes.
  audio_->StopSoundLoop(SoundId::BUTTON_1);
  audio_->StopSoundLoop(SoundId::VICTORY);
  EXPECT_EQ(audio_->m_ActiveLoopSources.size(), 2u);
  // One call ends one loop, the older one here, although both play the same id.
  audio_->StopSoundLoop(SoundId::CHEST_HOVER);
  ASSERT_EQ(audio_->m_ActiveLoopSources.size(), 1u);
  EXPECT_EQ(audio_->m_ActiveLoopSources[0].Get(), second);
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());
  // The idle player is used again.
  audio_->PlaySoundLoop(SoundId::CHEST_HOVER);
  EXPECT_EQ(audio_->m_ActiveLoopSources.back().Get(), first);
  audio_->ClearLoopingAudioSources();
  EXPECT_TRUE(audio_->m_ActiveLoopSources.empty());
  EXPECT_TRUE(audio_->m_FreeLoopSources.empty());
  // The players are counted one frame after the clearing: the fixture's three remain, so the
  // pooled ones have left the object and not just the lists.
  ASSERT_TRUE(harness_.Step());
  EXPECT_EQ(audio_->GetObject().GetAllInChildren<engine::AudioPlayer>().size(), 3u);
}

TEST_F(AudioTest, AOneSongListRepeatsAndATwoSongListAlternates) {
  SetUpTable({});
  const AudioClipRef a = Clip("song_a");
  const AudioClipRef b = Clip("song_b");
  audio_->SetupRaidSongs({a}, {}, {});
  std::vector<std::string> played;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(harness_.Step());
    played.push_back(Playing());
    // Stopping the player by hand takes the place of the song's end, so the next frame has to draw
    // again.
    music_->Stop();
  }
  EXPECT_EQ(played, (std::vector<std::string>{"song_a", "song_a", "song_a"}));
  audio_->SetupRaidSongs({a, b}, {}, {});
  played.clear();
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(harness_.Step());
    played.push_back(Playing());
    music_->Stop();
  }
  // Which song comes first is left open, so only neighbours are compared: six draws give five
  // pairs.
  for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << i;
}

TEST_F(AudioTest, SwitchingWhileASongPlaysFadesItOut) {
  SetUpTable({});
  const AudioClipRef a = Clip("song_a");
  const AudioClipRef c = Clip("song_c");
  // A volume other than 1 shows that the fade scales the player's own level and puts that level
  // back afterwards.
  music_->volume = 0.8f;
  audio_->SetupRaidSongs({a}, {c}, {});
  ASSERT_TRUE(harness_.Step());
  ASSERT_EQ(Playing(), "song_a");
  harness_.SetFrameTime(0.25f);
  audio_->PlayRaidMusic(true);
  ASSERT_TRUE(harness_.Step(3));
  EXPECT_EQ(Playing(), "song_a");
  // Three frames of 0.25 s are 0.75 s of the 1.5 s fade, so half the volume is left: 0.8 * 0.5 =
  // 0.4.
  EXPECT_NEAR(music_->volume, 0.8f * (1.0f - 0.75f / 1.5f), 1e-4f);
  ASSERT_TRUE(harness_.Step(3));
  // Six frames complete the 1.5 s fade; the seventh lets the new song start at the restored
  // volume.
  ASSERT_TRUE(harness_.Step());
  EXPECT_EQ(Playing(), "song_c");
  EXPECT_FLOAT_EQ(music_->volume, 0.8f);
}

TEST_F(AudioTest, RaidSongsWithoutSongsLeaveTheMusicAlone) {
  SetUpTable({});
  const AudioClipRef a = Clip("song_a");
  const AudioClipRef b = Clip("song_b");
  audio_->SetupRaidSongs({a}, {}, {});
  ASSERT_TRUE(harness_.Step());
  // An empty first list keeps the current playlist and its playing song, yet the ambient list from
  // the same call is still taken over.
  audio_->SetupRaidSongs({}, {b}, std::vector<AudioClipRef>{b});
  ASSERT_TRUE(harness_.Step(5));
  EXPECT_EQ(Playing(), "song_a");
  EXPECT_EQ(audio_->m_CurrentSongs.size(), 1u);
  ASSERT_NE(audio_->GetAmbientSounds(), nullptr);
  EXPECT_EQ(audio_->GetAmbientSounds()->size(), 1u);
  audio_->SetupRaidSongs({}, {}, std::nullopt);
  EXPECT_EQ(audio_->GetAmbientSounds(), nullptr) << "released fight assets leave no ambient list";
}

}  // namespace
}  // namespace shell
