// The stored numbers are a contract with content, replays and the backend.
#include "sim/records/enums.h"

#include <gtest/gtest.h>

#include "sim/records/shared_constants.h"

namespace Raid {
namespace {

// Each row sets a number computed from the enumerator against a literal typed by hand, so a member
// that shifts in the header cannot shift its expectation with it. The rows from COUNTRY to
// HTTP_STATUS cover the shared constants; the rows before them repeat pins that the header also
// asserts at compile time.
TEST(EnumsTest, StoredNumbersOfMembersAfterGaps) {
  struct Case {
    // Printed when a row fails, because the two integers alone would not tell which member moved.
    const char* name;
    int32_t actual;
    int32_t expected;
  };
  const Case cases[] = {
      {"StatusEffectType::SILENCE", ToNumber(StatusEffectType::SILENCE), 13},
      {"StatusEffectType::BLESSED", ToNumber(StatusEffectType::BLESSED), 32},
      {"Expiration::SHIELD_RECEIVED", ToNumber(Expiration::SHIELD_RECEIVED), 9},
      {"Expiration::UNTIL_DAMAGED", ToNumber(Expiration::UNTIL_DAMAGED), 23},
      {"Expiration::TOTAL_COUNT", ToNumber(Expiration::TOTAL_COUNT), 25},
      {"SkillValueType::SHIELD", ToNumber(SkillValueType::SHIELD), 8},
      {"BossIdName::BOSS_SPAWN_VULCANUS", ToNumber(BossIdName::BOSS_SPAWN_VULCANUS), 6},
      {"MultiplierType::SUPPORT", ToNumber(MultiplierType::SUPPORT), 3},
      {"StatusEffectScalingStat::SUPPORT", ToNumber(StatusEffectScalingStat::SUPPORT), 2},
      {"CombatAttribute::SHIELD", ToNumber(CombatAttribute::SHIELD), 4},
      {"InstantEffectType::APPLY_STATUS_EFFECT", ToNumber(InstantEffectType::APPLY_STATUS_EFFECT), 5},
      {"CharacterStatType::CRIT_CHANCE", ToNumber(CharacterStatType::CRIT_CHANCE), 4},
      {"PassiveStatType::CRIT_CHANCE", ToNumber(PassiveStatType::CRIT_CHANCE), 5},
      {"TrackingStat::BUFFS_PURGED", ToNumber(TrackingStat::BUFFS_PURGED), 22},
      {"ItemType::CHEST", ToNumber(ItemType::CHEST), 5},
      {"CurrencyType::MONEY", ToNumber(CurrencyType::MONEY), 4},
      {"RarityType::UNIQUE", ToNumber(RarityType::UNIQUE), 7},
      {"QuestCategory::HERO", ToNumber(QuestCategory::HERO), 5},
      {"QuestType::COUNT", ToNumber(QuestType::COUNT), 24},
      {"Element::UNDEFINED", ToNumber(Element::UNDEFINED), 4},
      {"ConditionalFlag::TRUE", ToNumber(ConditionalFlag::TRUE), 0},
      {"ConditionalFlag::FALSE", ToNumber(ConditionalFlag::FALSE), 1},
      {"EndState::ERROR", ToNumber(EndState::ERROR), 5},
      {"MatchResult::VICTORY", ToNumber(MatchResult::VICTORY), 0},
      {"COUNTRY::XK", ToNumber(SharedConstants::COUNTRY::XK), 119},
      {"COUNTRY::AN", ToNumber(SharedConstants::COUNTRY::AN), 158},
      {"COUNTRY::CS", ToNumber(SharedConstants::COUNTRY::CS), 199},
      {"COUNTRY::ZW", ToNumber(SharedConstants::COUNTRY::ZW), 251},
      {"EU_COUNTRY::ES", ToNumber(SharedConstants::EU_COUNTRY::ES), 18},
      {"HTTP_STATUS::ExternalServerError", ToNumber(SharedConstants::HTTP_STATUS::ExternalServerError), 419},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run lists every row that drifted.
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
  // Value-initialisation gives an enum the number 0, whatever its members are called;
  // Element::UNDEFINED is 4 and so is never the result.
  EXPECT_EQ(Element{}, Element::FIRE) << "a zero-initialised element is FIRE";
}

// Slots are counted from 0: the first three open at levels 1, 3 and 8.
TEST(SharedConstantsTest, PerkSlotsUnlock) {
  EXPECT_EQ(SharedConstants::Game::GetPerkSlotUnlockLevel(0), 1);
  EXPECT_EQ(SharedConstants::Game::GetPerkSlotUnlockLevel(1), 3);
  EXPECT_EQ(SharedConstants::Game::GetPerkSlotUnlockLevel(2), 8);
  // The index after the last slot answers -1, not a level. A caller must test for it before
  // comparing, since any ordinary level is greater than -1 and the slot would look unlocked.
  EXPECT_EQ(SharedConstants::Game::GetPerkSlotUnlockLevel(3), -1);
  // The row comes first and the slot second; slot 2 is the one expected above to open at level 8.
  EXPECT_EQ(SharedConstants::Game::PerkSlotRaritiesByLevel[7][2], RarityType::UNCOMMON);
}

TEST(SharedConstantsTest, DefaultEmotesAreExact) {
  using Emotes = SharedConstants::Game::Emotes;
  EXPECT_TRUE(Emotes::IsDefaultEmote("emote_0005"));
  // The same id in capitals must not match: the comparison is case-sensitive.
  EXPECT_FALSE(Emotes::IsDefaultEmote("EMOTE_0005"));
  // An id of the same form is not enough, it has to be one of the defaults.
  EXPECT_FALSE(Emotes::IsDefaultEmote("emote_0001"));
  // An absent id is a valid argument and counts as no default emote.
  EXPECT_FALSE(Emotes::IsDefaultEmote(std::nullopt));
}

}  // namespace
}  // namespace Raid
