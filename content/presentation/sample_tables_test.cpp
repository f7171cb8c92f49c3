// The colour table, configurations and tutorial script of the bundled
// sample content: what the code that reads them expects of them (an entry
// for every id a screen may ask for, three offers per power tier, three
// item effect tiers) and a tutorial that shows every kind of step.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/catalogue/content_readers.h"
#include "content/presentation/league_assets_configurator.h"
#include "content/presentation/power_tiers_configuration.h"
#include "content/presentation/powers_vfx_configuration.h"
#include "content/presentation/raid_scaling_configuration.h"
#include "content/presentation/tolk_colors.h"
#include "content/presentation/tracking_data_configuration.h"
#include "content/tutorial/tutorial_data.h"
#include "core/text/translation.h"
#include "engine/assets/assets.h"
#include "engine/core/harness.h"

namespace {

// Points the assets at the sample content and registers the readers before a test body runs, so
// each test can load its tables by address straight away.
class SampleTablesTest : public ::testing::Test {
 protected:
  SampleTablesTest() {
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
    RegisterContentReaders(assets);
  }

  // Starts the load, steps the harness once so that it can finish, and reports a failure with the
  // address and the error text. EXPECT does not end the test, so callers assert the returned
  // pointer before they use it.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view address) {
    auto handle = assets.Load<T>(address);
    h.Step();
    EXPECT_TRUE(handle.Succeeded()) << address << ": " << handle.Error();
    return handle.Shared();
  }

  // Has to stay above `assets`: members are built in declaration order, and the reference below is
  // fetched through `h`.
  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
};

TEST_F(SampleTablesTest, EveryColourIdHasItsColours) {
  const auto colors = Load<TolkColors>("TolkColors");
  ASSERT_TRUE(colors && colors->m_ColorsDictionary);
  // Walks the ids as plain numbers from 0 to MASTERED_SPELL. An id added after MASTERED_SPELL is
  // not covered until this bound moves.
  for (int32_t id = 0; id <= static_cast<int32_t>(TolkColors::ColorId::MASTERED_SPELL); ++id) {
    EXPECT_TRUE(colors->m_ColorsDictionary->ContainsKey(static_cast<TolkColors::ColorId>(id))) << id;
    // Id 0 needs an interface colour only; a material colour is asked of the ids from 1 up.
    if (id > 0) {
      EXPECT_TRUE(colors->m_MaterialColorsDictionary.ContainsKey(static_cast<TolkColors::ColorId>(id))) << id;
    }
  }
}

TEST_F(SampleTablesTest, TheConfigurationsHoldWhatTheirReadersIndex) {
  const auto leagues = Load<LeagueAssetsConfigurator>("LeagueAssetsConfigurator");
  const auto effects = Load<PowersVFXConfiguration>("PowersVFXConfiguration");
  const auto tiers = Load<PowerTiersConfiguration>("PowerTiersConfiguration");
  const auto scaling = Load<RaidScalingConfiguration>("RaidScalingConfiguration");
  const auto tracking = Load<TrackingDataConfiguration>("TrackingDataConfiguration");
  ASSERT_TRUE(leagues && effects && tiers && scaling && tracking);

  // The bounds of this loop and the next are written as numbers, leagues 0 to 3 and divisions 0 to
  // 4, so a new enum value has to be added here by hand.
  for (int32_t league = 0; league <= 3; ++league) {
    EXPECT_TRUE(leagues->m_LeagueSprites.ContainsKey(static_cast<Raid::League>(league))) << league;
  }
  for (int32_t division = 0; division <= 4; ++division) {
    EXPECT_TRUE(leagues->m_DivisionSprites.ContainsKey(static_cast<Raid::Division>(division))) << division;
  }
  EXPECT_GE(effects->m_ConfigByAmount.size(), 3u);
  // The simulator reads the tier table of the first three offers of a match.
  ASSERT_FALSE(tiers->m_PowerTiers.empty());
  for (const Raid::PowerTiersByElo& step : tiers->m_PowerTiers) {
    EXPECT_GE(step.m_TiersByOffer.size(), 3u) << step.m_Elo;
    for (const Raid::PowerTiersByOffer& offer : step.m_TiersByOffer) {
      EXPECT_FALSE(offer.m_Tiers.empty()) << step.m_Elo;
    }
  }
  EXPECT_FALSE(tiers->m_ChancesPerElo.empty());
  // The set folds the tiers of one league into a single element, so the size counts different
  // leagues, however many divisions each one lists.
  std::set<int32_t> leaguesScaled;
  for (const Raid::RaidScalingTier& tier : scaling->m_RaidScalingConfig) {
    leaguesScaled.insert(static_cast<int32_t>(tier.m_League));
  }
  EXPECT_EQ(leaguesScaled.size(), 4u);
  // Each statistic up to BUFFS_PURGED needs a visual, and its label id must lead to a text that is
  // not empty. The ASSERT comes first because the label is read through the pointer.
  for (int32_t stat = 0; stat <= static_cast<int32_t>(Raid::TrackingStat::BUFFS_PURGED); ++stat) {
    const TrackingDataConfiguration::TrackingData* visual =
        tracking->m_TrackingVisuals.Find(static_cast<Raid::TrackingStat>(stat));
    ASSERT_NE(visual, nullptr) << stat;
    EXPECT_NE(GameUtils::GetTranslation(visual->m_Tid), "") << visual->m_Tid;
  }
}

TEST_F(SampleTablesTest, TheTutorialShowsEveryKindOfStep) {
  const auto tutorial = Load<TutorialData>("TutorialData");
  ASSERT_TRUE(tutorial);
  ASSERT_EQ(tutorial->m_OrderedRaidDefIds.size(), 5u);
  EXPECT_EQ(tutorial->m_OrderedRaidDefIds[0], "raid_0008");
  EXPECT_EQ(tutorial->m_OrderedRaidDefIds[1], "raid_0013");

  // The sets gather kinds over all five raids together: one raid need not show every kind, and a
  // kind that appears twice counts once.
  std::set<int32_t> actions;
  std::set<int32_t> helps;
  std::set<int32_t> interruptions;
  std::set<std::string> texts;
  bool dialogue = false;
  for (const std::string& raid : tutorial->m_OrderedRaidDefIds) {
    const TutorialData::TutorialConfig* config = tutorial->GetTutorialConfig(raid);
    ASSERT_NE(config, nullptr) << raid;
    EXPECT_EQ(config->m_HeroesConfig.size(), 3u) << raid;
    // The welcome text counts only when its flag is on, so a raid without a welcome may leave the
    // id empty.
    if (config->m_RanWelcome) texts.insert(config->m_RanWelcomeText);
    for (const TutorialData::ActionsPerRound& round : config->m_RoundActions) {
      for (const TutorialData::RoundActions& action : round.m_Actions) {
        actions.insert(static_cast<int32_t>(action.m_ActionType));
        for (const auto& [type, help] : action.m_HelpData) {
          helps.insert(static_cast<int32_t>(type));
          texts.insert(help.m_Message);
        }
      }
      for (const TutorialData::Dialogue& line : round.m_Dialogue) {
        dialogue = true;
        texts.insert(line.m_Text);
      }
    }
    for (const auto& [type, help] : config->m_Interruptions) {
      interruptions.insert(static_cast<int32_t>(type));
      texts.insert(help.m_Message);
    }
  }
  // These sizes are the numbers of different kinds the script must show; taking out the only step
  // of a kind lowers its count and fails here.
  EXPECT_EQ(actions.size(), 7u);
  EXPECT_EQ(helps.size(), 4u);
  EXPECT_EQ(interruptions.size(), 11u);
  EXPECT_TRUE(dialogue);
  EXPECT_FALSE(texts.empty());
  // Runs after the loop, when the set holds each text id once, whether it came from a welcome, a
  // help message, a dialogue line or an interruption.
  for (const std::string& id : texts) EXPECT_NE(GameUtils::GetTranslation(id), "") << id;
  for (int32_t step = 0; step < TutorialData::kWaitingPointTypeCount; ++step) {
    EXPECT_NE(tutorial->GetWaitingPoint(static_cast<TutorialData::WaitingPointType>(step)), nullptr) << step;
  }
}

// A swap or a removal acts on cards already on the round's timeline: each
// names cards an earlier step of its round placed (and not taken back),
// and every card a step names is in a deck of the player's heroes.
TEST_F(SampleTablesTest, EveryScriptedStepNamesCardsTheScriptPlaces) {
  using Type = TutorialData::RoundActions::ActionType;
  const auto tutorial = Load<TutorialData>("TutorialData");
  ASSERT_TRUE(tutorial);
  for (const std::string& raid : tutorial->m_OrderedRaidDefIds) {
    const TutorialData::TutorialConfig* config = tutorial->GetTutorialConfig(raid);
    ASSERT_NE(config, nullptr) << raid;
    // The decks of all player heroes merge into one set, so a card passes when at least one of
    // them holds it. Cards of the other heroes are left out.
    std::set<std::string> decks;
    for (const TutorialData::HeroConfig& hero : config->m_HeroesConfig) {
      if (!hero.m_IsPlayer) continue;
      for (const TutorialData::HeroConfig::SkillInfo& card : hero.m_Deck) decks.insert(card.m_DefId);
    }
    for (const TutorialData::ActionsPerRound& round : config->m_RoundActions) {
      // Starts empty in each round, so a step cannot swap or remove a card that only an earlier
      // round placed.
      std::set<std::string> placed;
      for (std::size_t i = 0; i < round.m_Actions.size(); ++i) {
        const TutorialData::RoundActions& action = round.m_Actions[i];
        // Names the step in failure messages, counted from 1: index 0 reads "step 1".
        const std::string step = raid + " round " + std::to_string(round.m_Round) + " step " + std::to_string(i + 1);
        switch (action.m_ActionType) {
          case Type::PLAY_SKILL:
            EXPECT_TRUE(decks.contains(action.m_SkillDefId)) << step << ": " << action.m_SkillDefId;
            // insert gives false when the card is already there. After REMOVE_SKILL has erased it,
            // the same card may be placed again in the round.
            EXPECT_TRUE(placed.insert(action.m_SkillDefId).second) << step << ": placed twice";
            break;
          // A click only needs a card from the decks; it neither requires a placed card nor places
          // one.
          case Type::CLICK_SKILL:
            EXPECT_TRUE(decks.contains(action.m_SkillDefId)) << step << ": " << action.m_SkillDefId;
            break;
          // Both cards stay on the timeline, so `placed` does not change. They need no deck check
          // here, since PLAY_SKILL made it when they were placed.
          case Type::SWAP_SKILLS:
            EXPECT_NE(action.m_SkillDefId, action.m_SwapSkillDefId) << step;
            EXPECT_TRUE(placed.contains(action.m_SkillDefId)) << step << ": " << action.m_SkillDefId;
            EXPECT_TRUE(placed.contains(action.m_SwapSkillDefId)) << step << ": " << action.m_SwapSkillDefId;
            break;
          case Type::REMOVE_SKILL:
            // One call checks and updates: erase returns 0 for a card that is not placed, and
            // otherwise takes it out for the steps that follow.
            EXPECT_EQ(placed.erase(action.m_SkillDefId), 1u) << step << ": " << action.m_SkillDefId;
            break;
          default:
            break;
        }
      }
    }
  }
}

}  // namespace
