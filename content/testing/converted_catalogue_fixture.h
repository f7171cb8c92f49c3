// `ConvertedCatalogueFixture`: the definition database over a catalogue
// folder of content/testdata/convert, set up whole (so its set-up has also
// converted the definitions and loaded the client's game database), with
// the definitions and records the conversion tests look at.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "content/catalogue/content_readers.h"
#include "content/convert/client_game_database.h"
#include "content/database/addressable_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/harness.h"

namespace content_testing {

class ConvertedCatalogueFixture : public ::testing::Test {
 protected:
  explicit ConvertedCatalogueFixture(std::string_view folder = "set") {
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/convert" / folder);
    RegisterContentReaders(assets);
    engine::StartTask(manager, manager.Setup());
    loaded = h.StepUntil([&] { return manager.m_IsLoaded; }, 400);
  }

  void SetUp() override { ASSERT_TRUE(loaded) << "the definitions did not load"; }

  std::size_t GameLines(std::string_view part) { return h.GetJournal().Count("game", std::string(part)); }
  const Raid::GameDatabase& Database() { return GameDatabaseOf(h.GetEngine()); }

  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
  bool loaded = false;
};

}  // namespace content_testing
