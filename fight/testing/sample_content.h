// The shipped definitions (assets/) loaded whole into a harness, with the
// client's game database converted from them: what the local match
// server's and the match manager's tests build matches from.
#pragma once

#include <gtest/gtest.h>

#include "content/database/addressable_manager.h"
#include "engine/core/harness.h"

namespace fight_testing {

class SampleContent : public ::testing::Test {
 protected:
  SampleContent();
  void SetUp() override { ASSERT_TRUE(loaded_) << "the sample definitions did not load"; }

  engine::Harness h;
  AddressableManager* manager_ = nullptr;
  bool loaded_ = false;
};

}  // namespace fight_testing
