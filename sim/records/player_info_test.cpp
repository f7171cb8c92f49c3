/*
 * Checks a new player summary's defaults, and that an aspect built without arguments is unlocked
 * while one built with a fragment count is locked.
 */
#include "sim/records/player_info.h"

#include <gtest/gtest.h>

namespace Raid {
namespace {

TEST(PlayerInfoTest, Defaults) {
  const PlayerInfo info;
  EXPECT_EQ(info.m_Level, 1);
  EXPECT_EQ(info.m_ELO, 0);
  EXPECT_FALSE(info.m_Id.has_value());
  EXPECT_TRUE(PlayerDataAspect().m_Unlocked);
  EXPECT_EQ(PlayerDataAspect().m_Fragments, 0);
  EXPECT_FALSE(PlayerDataAspect(12).m_Unlocked);
  EXPECT_EQ(PlayerDataAspect(12).m_Fragments, 12);
}

}  // namespace
}  // namespace Raid
