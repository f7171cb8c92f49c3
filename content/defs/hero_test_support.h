// Test support for the hero, variant, perk, power and mastery definitions:
// a fixture over the catalogue folder content/testdata/heroes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/catalogue/content_readers.h"
#include "content/defs/hero_test_rarities.h"
#include "content/locator/content_locator.h"
#include "engine/core/harness.h"

class HeroCatalogueTest : public ::testing::Test {
 protected:
  HeroCatalogueTest() {
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/heroes");
    RegisterContentReaders(assets);
  }

  // The definition at that address, read and loaded (the load is held).
  template <class T>
  std::shared_ptr<const T> Load(const std::string& address) {
    auto load = assets.Load<T>(address);
    h.Step();
    EXPECT_TRUE(load.Succeeded()) << address << ": " << load.Error();
    return load.Shared();
  }

  // Expects the entry at that address to be refused with one error line
  // holding `line`.
  template <class T>
  void ExpectRefused(const std::string& address, const std::string& line) {
    auto load = assets.Load<T>(address);
    h.Step();
    EXPECT_TRUE(load.Failed()) << address;
    EXPECT_EQ(h.GetJournal().Count("assets", line), 1u) << line;
  }

  // The loads of definitions under way.
  int Counter() { return ContentOf(h.GetEngine()).Counter().m_Counter; }

  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
};
