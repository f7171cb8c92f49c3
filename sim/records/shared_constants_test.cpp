/*
 * Pins values of the shared game constants that the rest of the program reads: perk slot unlock
 * levels, one perk rarity and the default emote check.
 */
#include "sim/records/shared_constants.h"

#include <gtest/gtest.h>

namespace Raid {
namespace {

TEST(SharedConstantsTest, PerkSlotsUnlock) {
  EXPECT_EQ(SharedConstants::Game::GetPerkSlotUnlockLevel(0), 1);
  EXPECT_EQ(SharedConstants::Game::GetPerkSlotUnlockLevel(1), 3);
  EXPECT_EQ(SharedConstants::Game::GetPerkSlotUnlockLevel(2), 8);
  // A slot index with no unlock level yields -1, not an error.
  EXPECT_EQ(SharedConstants::Game::GetPerkSlotUnlockLevel(3), -1);
  EXPECT_EQ(SharedConstants::Game::PerkSlotRaritiesByLevel[7][2], RarityType::UNCOMMON);
}

TEST(SharedConstantsTest, DefaultEmotesAreExact) {
  using Emotes = SharedConstants::Game::Emotes;
  EXPECT_TRUE(Emotes::IsDefaultEmote("emote_0005"));
  // The match is case-sensitive.
  EXPECT_FALSE(Emotes::IsDefaultEmote("EMOTE_0005"));
  EXPECT_FALSE(Emotes::IsDefaultEmote("emote_0001"));
  EXPECT_FALSE(Emotes::IsDefaultEmote(std::nullopt));
}

}  // namespace
}  // namespace Raid
