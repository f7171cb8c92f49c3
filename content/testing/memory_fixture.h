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
    server.weeklyRaidId = "raid_0001";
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
  core_testing::RecordingAudio audio;
  core_testing::RecordingServerData server;
};

}  // namespace content_testing
