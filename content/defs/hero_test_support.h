// Test support for the hero, variant, perk, power and mastery definitions:
// a fixture over the catalogue folder content/testdata/heroes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/defs/hero_test_rarities.h"
#include "content/testing/catalogue_fixture.h"

class HeroCatalogueTest : public content_testing::CatalogueFixture {
 protected:
  HeroCatalogueTest() : CatalogueFixture("heroes") {}

  // Expects the entry at that address to be refused with one error line
  // holding `line`.
  template <class T>
  void ExpectRefused(const std::string& address, const std::string& line) {
    auto load = assets.Load<T>(address);
    h.Step();
    EXPECT_TRUE(load.Failed()) << address;
    EXPECT_EQ(h.GetJournal().Count("assets", line), 1u) << line;
  }
};
