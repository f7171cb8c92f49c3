// Test support for definitions that read their rarity's definition: a
// definition database that knows only the rarity definitions a test gives
// it, put into the engine's content locator for the test's life.
#pragma once

#include <memory>
#include <vector>

#include "content/defs/rarity_def.h"
#include "content/locator/content_locator.h"
#include "engine/core/engine.h"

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
