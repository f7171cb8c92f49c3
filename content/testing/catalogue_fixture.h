// `CatalogueFixture`: a test fixture with one engine over a small catalogue
// folder of content/testdata, every content reader registered, a one-frame
// load of any record and the load counter of the content locator.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "content/catalogue/content_readers.h"
#include "content/locator/content_locator.h"
#include "engine/assets/assets.h"
#include "engine/core/harness.h"

namespace content_testing {

class CatalogueFixture : public ::testing::Test {
 protected:
  // `folder` under content/testdata.
  explicit CatalogueFixture(std::string_view folder = "basic") {
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata" / folder);
    RegisterContentReaders(assets);
  }

  // The record at `address` read as T, after one frame; null (and a test
  // failure) when it cannot be.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view address) {
    auto handle = assets.Load<T>(address);
    h.Step();
    EXPECT_TRUE(handle.Succeeded()) << address << ": " << handle.Error();
    return handle.Shared();
  }

  // The loads under way on the locator's counter.
  int Counter() { return ContentOf(h.GetEngine()).Counter().m_Counter; }

  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
};

}  // namespace content_testing
