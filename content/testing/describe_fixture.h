// `DescribeFixture`: a test fixture with one engine over the description
// catalogue of content/testdata/describe, whose definition database has
// been set up (definitions loaded, description tables translated), so that
// the text builders find their tables and definitions through the look-up
// facade.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/harness.h"

namespace content_testing {

class DescribeFixture : public ::testing::Test {
 protected:
  DescribeFixture() {
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/describe");
    RegisterContentReaders(assets);
    engine::StartTask(manager, manager.Setup());
    loaded = h.StepUntil([this] { return manager.m_IsLoaded; }, 400);
  }

  void SetUp() override {
    ASSERT_TRUE(loaded);
    setupErrors = h.GetJournal().Count("game");
  }

  // The journal's game log lines that hold `text`; all of them since the
  // set-up for the empty text.
  std::size_t Errors(const std::string& text) {
    const std::size_t count = h.GetJournal().Count("game", text);
    return text.empty() ? count - setupErrors : count;
  }

  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
  bool loaded = false;
  std::size_t setupErrors = 0;
};

}  // namespace content_testing
