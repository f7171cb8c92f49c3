// The tutorial script: its look-ups by raid id, round and menus step, the
// defaults of new records, and a whole script read from the catalogue.
#include "content/tutorial/tutorial_data.h"

#include <gtest/gtest.h>

#include <string>

#include "content/testing/catalogue_fixture.h"

namespace {

using HelpData = TutorialData::RoundActions::HelpData;
using HelpType = TutorialData::RoundActions::HelpType;
using WaitingPoint = TutorialData::WaitingPoint;
using WaitingPointType = TutorialData::WaitingPointType;
using InterruptionType = TutorialData::TutorialConfig::InterruptionType;

// Every test loads its own handle from the "tables" catalogue, so the expected ids and numbers
// below must change together with that data.
class TutorialDataTest : public content_testing::CatalogueFixture {
 protected:
  TutorialDataTest() : CatalogueFixture("tables") {}
};

// The two known raids prove the match; the other four each break it in one way: upper case, a
// trailing space, an unknown id and an empty id.
TEST_F(TutorialDataTest, AScriptIsFoundByItsExactRaidIdAndTheFirstOneWins) {
  const auto tutorial = Load<TutorialData>("Tutorial");
  ASSERT_TRUE(tutorial);
  struct Case {
    std::string raid;
    // The chest id serves as the fingerprint that tells which script was returned.
    const char* chest;  // null: not a tutorial match
  };
  const Case cases[] = {
      {"raid_0008", "chest_0040"}, {"raid_0013", "chest_0041"}, {"RAID_0008", nullptr},
      {"raid_0008 ", nullptr},     {"raid_0099", nullptr},      {"", nullptr},
  };
  for (const Case& c : cases) {
    const TutorialData::TutorialConfig* config = tutorial->GetTutorialConfig(c.raid);
    // The null case is split off because constructing or comparing a string from a null chest
    // would be invalid.
    if (c.chest == nullptr) {
      EXPECT_EQ(config, nullptr) << c.raid;
    } else {
      ASSERT_NE(config, nullptr) << c.raid;
      EXPECT_EQ(config->m_ChestDefId, c.chest) << c.raid;
    }
  }
}

TEST_F(TutorialDataTest, ARoundTakesItsFirstEntryOnly) {
  const auto tutorial = Load<TutorialData>("Tutorial");
  ASSERT_TRUE(tutorial);
  const TutorialData::TutorialConfig& config = *tutorial->GetTutorialConfig("raid_0008");
  const TutorialData::ActionsPerRound* first = config.GetActionsForRound(1);
  ASSERT_NE(first, nullptr);
  // Comparing addresses shows that the look-up returns the stored element itself and not a copy,
  // and that it is the one at index 0.
  EXPECT_EQ(first, &config.m_RoundActions[0]);
  // A round without a player script gives null, not the nearest earlier round.
  EXPECT_EQ(config.GetActionsForRound(2), nullptr);
}

TEST_F(TutorialDataTest, WaitingPointsAreFoundByStepAndANewOneHasItsDefaults) {
  const auto tutorial = Load<TutorialData>("Tutorial");
  ASSERT_TRUE(tutorial);
  const WaitingPoint* first = tutorial->GetWaitingPoint(WaitingPointType::OPEN_COLLECTION);
  ASSERT_NE(first, nullptr);
  // The step is written twice: the first entry answers. Only its timer
  // switch is written; the rest keeps the defaults.
  EXPECT_TRUE(first->m_WaitForTimer);
  // Exact float comparison is fine here: an unwritten member keeps the very value of its
  // initializer.
  EXPECT_EQ(first->m_WaitingTime, 5.0f);
  EXPECT_EQ(first->m_Scale, 1.0f);
  EXPECT_EQ(first->m_Position, WaitingPoint::IndicatorPosition::TOP);
  EXPECT_EQ(first->m_Type, WaitingPoint::IndicatorType::HAND);
  // Comparing the whole record also covers m_AdjustPosition, which has no check of its own above.
  EXPECT_EQ(*first, WaitingPoint{.m_WaitForTimer = true});

  // This is the last enumerator, 24, so the whole range of step numbers is reached. Its values
  // differ from the defaults, which proves they were read.
  const WaitingPoint* last = tutorial->GetWaitingPoint(WaitingPointType::CLOSE_SKILLBOOK_DESKTOP);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->m_Type, WaitingPoint::IndicatorType::MESSAGE);
  EXPECT_EQ(last->m_Position, WaitingPoint::IndicatorPosition::LEFT);
  EXPECT_EQ(last->m_Scale, 0.5f);
  EXPECT_EQ(last->m_WaitingTime, 2.0f);
  // A valid step with no entry gives null; no default WaitingPoint is made up for it.
  EXPECT_EQ(tutorial->GetWaitingPoint(WaitingPointType::CLAIM_CHEST), nullptr);

  // These two defaults are not the zero enumerators: RIGHT is 2 while LEFT is 0, so the first
  // check would notice a lost initializer.
  EXPECT_EQ(HelpData().m_MessagePosition, HelpData::MessagePosition::RIGHT);
  EXPECT_EQ(HelpData().m_Highlight, HelpData::HighlightType::NONE);
}

TEST_F(TutorialDataTest, AWholeScriptReadsIntoPlace) {
  const auto tutorial = Load<TutorialData>("Tutorial");
  ASSERT_TRUE(tutorial);
  EXPECT_EQ(tutorial->m_TutorialVersion, "A.5.2");
  EXPECT_EQ(tutorial->m_OrderedRaidDefIds.size(), 5u);
  const TutorialData::TutorialConfig& config = tutorial->m_TutorialConfigs[0];
  EXPECT_TRUE(config.m_RanWelcome);
  EXPECT_EQ(config.m_RanWelcomeText, "TUTORIAL/TID_WELCOME");
  EXPECT_TRUE(config.m_SkipItems);
  EXPECT_EQ(config.m_ForcedItems, std::vector<std::string>{"power_0001"});

  // The size is asserted before indexing, so a short list ends the test here instead of reading
  // past its end.
  ASSERT_EQ(config.m_HeroesConfig.size(), 1u);
  const TutorialData::HeroConfig& hero = config.m_HeroesConfig[0];
  EXPECT_TRUE(hero.m_IsPlayer);
  EXPECT_EQ(hero.m_Stats, Raid::CharacterStats(120, 12, 8, 5, 150));
  EXPECT_EQ(hero.m_Element, Raid::Element::WATER);
  EXPECT_EQ(hero.m_Deck, (std::vector<TutorialData::HeroConfig::SkillInfo>{{"skill_0071", 2}}));
  EXPECT_EQ(hero.m_StartingCards, 1);

  const TutorialData::RoundActions& swap = config.m_RoundActions[0].m_Actions[0];
  EXPECT_EQ(swap.m_ActionType, TutorialData::RoundActions::ActionType::SWAP_SKILLS);
  EXPECT_EQ(swap.m_SwapSkillDefId, "skill_0005");
  EXPECT_TRUE(swap.m_ShowHelp);
  // HelpData is an aggregate, so the braces follow declaration order: timer, message, position,
  // hand visuals, highlight. Reordering its members would change what this line means.
  EXPECT_EQ(
      swap.m_HelpData.At(HelpType::TARGETING),
      (HelpData{2.5f, "TUTORIAL/TID_DRAG", HelpData::MessagePosition::RIGHT, true, HelpData::HighlightType::SKILL}));
  EXPECT_EQ(swap.m_HelpData.At(HelpType::SKILL_DETAILS).m_MessagePosition, HelpData::MessagePosition::CENTER_SMALL);
  // A help occasion that is not written stays out of the dictionary, so callers have to ask
  // ContainsKey before relying on At.
  EXPECT_FALSE(swap.m_HelpData.ContainsKey(HelpType::TIMER));
  EXPECT_EQ(config.m_RoundActions[0].m_Dialogue[0].m_Duration, 3.0f);

  ASSERT_EQ(config.m_EnemyActions.size(), 1u);
  EXPECT_EQ(config.m_EnemyActions[0].m_Round, 2);
  EXPECT_EQ(config.m_EnemyActions[0].m_Actions[0].m_TargetDefId, "hero_0001");
  EXPECT_EQ(config.m_EnemyActions[0].m_ItemChoice.m_ItemDefId, "power_0002");

  EXPECT_EQ(config.m_Interruptions.At(InterruptionType::DEFEAT).m_MessagePosition, HelpData::MessagePosition::CENTER);
  EXPECT_EQ(config.m_Interruptions.At(InterruptionType::FIRST_KILL).m_Message, "TUTORIAL/TID_FIRST_KILL");
}

TEST_F(TutorialDataTest, AMemberOfTheWrongTypeRefusesTheScript) {
  // Loads through the asset system directly because failure is the expected result, and the handle
  // is needed to read the error.
  auto handle = assets.Load<TutorialData>("BadTutorial");
  h.Step();
  EXPECT_FALSE(handle.Succeeded());
  // Only the member's name is looked for, so the rest of the message may be reworded freely.
  EXPECT_NE(handle.Error().find("m_OrderedRaidDefIds"), std::string::npos) << handle.Error();
}

}  // namespace
