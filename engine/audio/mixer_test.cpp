/*
 * Checks that only exposed parameters can be set, and that groups are found by part of their path.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include "engine/core/journal.h"

namespace engine {
namespace {

TEST(Mixers, ExposedParametersAndGroupsByPath) {
  Journal journal;
  Mixer mixer("Main", &journal);
  mixer.ExposeParameter("MASTER_VOLUME");
  EXPECT_TRUE(mixer.SetFloat("MASTER_VOLUME", -120.0f));
  float db = 0.0f;
  EXPECT_TRUE(mixer.GetFloat("MASTER_VOLUME", db));
  EXPECT_EQ(db, -120.0f);
  EXPECT_FALSE(mixer.SetFloat("MISSING", 1.0f));
  // The count matches on part of the message, which also holds the parameter's name.
  EXPECT_EQ(journal.Count("audio", "not exposed"), 1u);

  auto sfx = mixer.AddGroup("SFX");
  mixer.AddGroup("Music");
  const auto found = mixer.FindMatchingGroups("SFX");
  // Neither "Master" nor "Master/Music" contains the text, so one group remains.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], sfx);
  EXPECT_EQ(sfx->Path(), "Master/SFX");
}

}  // namespace
}  // namespace engine
