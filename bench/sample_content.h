// The shipped sample content loaded into a benchmark's harness: the asset
// root of the source tree, the content readers and the game database on a
// "PersistentManagers" object. A benchmark whose content did not load
// stops, since its figure would measure nothing.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"

inline void LoadSampleContent(engine::Harness& h) {
  engine::Engine& e = h.GetEngine();
  engine::Assets& assets = e.Facility<engine::Assets>();
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  RegisterContentReaders(assets);
  auto& database = e.CreateObject("PersistentManagers").Add<AddressableManager>();
  engine::StartTask(database, database.Setup());
  if (!h.StepUntil([&] { return database.m_IsLoaded; }, 600)) {
    std::fprintf(stderr, "the sample content did not load\n");
    std::abort();
  }
}
