// `HeroCatalogueFixture`: the catalogue fixture of the hero, variant, perk,
// power and mastery tests, over content/testdata/heroes, with a check that
// an entry is refused with its error line.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/defs/hero_test_rarities.h"
#include "content/testing/catalogue_fixture.h"

namespace content_testing {

class HeroCatalogueFixture : public CatalogueFixture {
 protected:
  HeroCatalogueFixture() : CatalogueFixture("heroes") {}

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

}  // namespace content_testing
