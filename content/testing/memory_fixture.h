// `MemoryFixture`: one engine over the content/testdata/memory catalogue
// with the definition database and the asset memory set up, a recording
// audio manager and server data in their slots, and helpers that run a
// loading task to its end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/memory/memory_manager.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"

namespace content_testing {

// The audio manager's music side, as the asset memory drives it.
class MusicRecorder : public core_testing::RecordingAudio {
 public:
  std::vector<std::string> menuSongsRefs;
  std::vector<engine::AudioClipRef> menuSongs;
  std::map<EndScreenSong, std::string> endScreenRefs;
  std::map<EndScreenSong, engine::AudioClipRef> endScreenSongs;
  // One entry per SetupRaidSongs: the songs' names.
  std::vector<std::vector<std::string>> raidSongs;

  std::vector<std::string> GetMenuSongsRefs() const override { return menuSongsRefs; }
  void AddMenuSong(const engine::AudioClipRef& clip) override { menuSongs.push_back(clip); }
  void ClearMenuSongs() override { menuSongs.clear(); }
  std::string GetEndScreenSongRef(EndScreenSong song) const override {
    const auto found = endScreenRefs.find(song);
    return found != endScreenRefs.end() ? found->second : std::string();
  }
  void SetEndScreenSong(EndScreenSong song, const engine::AudioClipRef& clip) override { endScreenSongs[song] = clip; }
  void SetupRaidSongs(std::vector<engine::AudioClipRef> songs, std::vector<engine::AudioClipRef> /*bossSongs*/,
                      std::optional<std::vector<engine::AudioClipRef>> /*ambientSounds*/) override {
    std::vector<std::string> names;
    for (const engine::AudioClipRef& clip : songs) names.push_back(clip != nullptr ? clip->name : "null");
    raidSongs.push_back(std::move(names));
  }
};

class OffersServerData : public core_testing::RecordingServerData {
 public:
  std::string weeklyRaidId = "raid_0001";
  std::optional<std::vector<std::string>> singleSkillOffers;

  std::string GetWeeklyRaidId() const override { return weeklyRaidId; }
  std::optional<std::vector<std::string>> GetSingleSkillOfferIds(std::int32_t /*bestElo*/) const override {
    return singleSkillOffers;
  }
};

class TaskRunner : public engine::Component {};

class MemoryFixture : public ::testing::Test {
 protected:
  MemoryFixture() {
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/memory");
    RegisterContentReaders(assets);
    engine::Object& root = h->CreateObject("PersistentManagers");
    database = &root.Add<AddressableManager>();
    memory = &root.Add<MemoryManager>();
    runner = &h->CreateObject("Screen").Add<TaskRunner>();
    engine::StartTask(*database, database->Setup());
    EXPECT_TRUE(h.StepUntil([&] { return database->m_IsLoaded; }, 400));
    engine::StartTask(*memory, memory->Setup());
    h.Step(2);
    ManagerSlots& slots = SlotsOf(h.GetEngine());
    slots.audio.Fill(audio);
    slots.serverData.Fill(server);
  }
  ~MemoryFixture() override {
    ManagerSlots& slots = SlotsOf(h.GetEngine());
    slots.audio.Clear();
    slots.serverData.Clear();
  }

  // Starts the task on the screen's runner.
  engine::TaskHandle Start(engine::Task task) { return engine::StartTask(*runner, std::move(task)); }
  // Runs it until it ends; false when it does not within the frames.
  bool Run(engine::Task task, int maxFrames = 60) {
    const engine::TaskHandle handle = Start(std::move(task));
    return h.StepUntil([&] { return handle.IsDone(); }, maxFrames);
  }
  int Count(std::string_view address) { return assets.Count(address); }

  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  AddressableManager* database = nullptr;
  MemoryManager* memory = nullptr;
  TaskRunner* runner = nullptr;
  MusicRecorder audio;
  OffersServerData server;
};

}  // namespace content_testing
