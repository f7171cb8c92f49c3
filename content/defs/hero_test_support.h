// Test support for the hero, variant, perk, power and mastery definitions:
// a fixture over the catalogue folder content/testdata/heroes, and a
// definition database that knows only the rarity definitions a test gives
// it, put into the engine's content locator for the test's life.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/catalogue/content_readers.h"
#include "content/defs/rarity_def.h"
#include "content/locator/content_locator.h"
#include "engine/core/engine.h"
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

class TestRarities : public DefinitionDatabase {
 public:
  explicit TestRarities(engine::Engine& engine) : locator_(ContentOf(engine)) { locator_.database.Fill(*this); }
  ~TestRarities() override { locator_.database.Clear(); }
  TestRarities(const TestRarities&) = delete;
  TestRarities& operator=(const TestRarities&) = delete;

  // Adds a rarity definition and gives it to the test to fill in.
  RarityDef& Add(Raid::RarityType rarity) {
    auto def = std::make_shared<RarityDef>();
    def->m_Rarity = rarity;
    rarities_.push_back(def);
    return *def;
  }

  const RarityDef* FindRarityDef(Raid::RarityType rarity) const override {
    for (const auto& def : rarities_) {
      if (def->m_Rarity == rarity) return def.get();
    }
    return nullptr;
  }
  const ElementDef* FindElementDef(Raid::Element /*element*/) const override { return nullptr; }

 private:
  ContentLocator& locator_;
  std::vector<std::shared_ptr<RarityDef>> rarities_;
};
