// `CatalogueFixture`: a test fixture with one engine whose definition
// database has loaded a small catalogue (model/testdata/catalogue unless a
// fixture names another folder), so that model code reaches its
// definitions through the game data look-up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "engine/core/harness.h"

namespace model_testing {

class CatalogueFixture : public ::testing::Test {
 protected:
  explicit CatalogueFixture(const char* folder = "model/testdata/catalogue") : folder_(folder) {}

  void SetUp() override {
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / folder_);
    RegisterContentReaders(assets);
    engine::StartTask(manager, manager.Setup());
    ASSERT_TRUE(h.StepUntil([&] { return manager.m_IsLoaded; }, 400));
  }

  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();

 private:
  const char* folder_;
};

}  // namespace model_testing
