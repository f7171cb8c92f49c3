// The recommended build: what stays of the loadout, how candidates score,
// the instant limit, and the ends of the candidate list.
#include "menus/hero_details/recommended_build.h"

#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/skill_def.h"
#include "fight/testing/cards_fixture.h"

namespace menus {
namespace {

using Rarity = Raid::RarityType;

// "l0", "c3" … (built by appending: gcc's -Wrestrict misreads a literal
// plus a temporary string).
std::string Named(char prefix, int index) {
  std::string name(1, prefix);
  name += std::to_string(index);
  return name;
}

// Makes cards whose definitions belong to the fixture, so they last for the whole test body.
class RecommendedBuildTest : public fight_testing::CardsFixture {
 protected:
  // A card of a definition made here, at `level`.
  SkillInstance Card(const std::string& id, int mana, bool instant = false, Rarity rarity = Rarity::COMMON,
                     int level = 1) {
    SkillDef& def = defs_.emplace_back();
    def.m_Id = id;
    def.m_ManaCost = mana;
    def.m_Instant = instant;
    def.m_Rarity = rarity;
    SkillInstance card(def);
    card.m_Level = level;
    return card;
  }
  // Keeps the build's order, so the comparisons check the order of the picks as well as their
  // choice. Each card needs a definition.
  static std::vector<std::string> Ids(const std::vector<SkillInstance>& build) {
    std::vector<std::string> ids;
    for (const SkillInstance& card : build) ids.push_back(card.m_SkillDef->m_Id);
    return ids;
  }

  // A deque does not move its elements when it grows at the end, so pointers to earlier
  // definitions stay valid while more cards are made; a vector could reallocate and leave them
  // dangling.
  std::deque<SkillDef> defs_;
};

TEST_F(RecommendedBuildTest, TheScoreWeighsRarityLevelAndTheManaMiss) {
  // In field order: 2 cards kept, 2 instants at most, target mean 3, level weight 2, rarity weight
  // 10, mana step 0.5. The working state is then set by hand instead of through `Make`, which
  // fixes each term of the score.
  RecommendedBuild build({2.0f, 2, 3.0f, 2, 10, 0.5f});
  // The mean set below has to match these cards, (2 + 4) ÷ 2 = 3, and their count is the weight of
  // that mean in the score.
  build.m_RecommendedBuild = {Card("kept_a", 2), Card("kept_b", 4)};
  build.m_BuildMeanMana = 3.0f;
  build.m_ManaWeight = 1.0f;
  struct Case {
    const char* name;
    SkillInstance card;
    float score;
  };
  // A card of cost 3 leaves the mean at 3 and loses nothing, so the legendary gets 5 × 10 + 1 × 2
  // = 52. The instant of cost 0 pulls the mean to 6 ÷ 3 = 2 and loses 1: 10 + 0 − 1 = 9.
  const Case cases[] = {
      // 2.5 × 10 + 3 × 2 − |3 − (3 × 2 + 6) ÷ 3| × 1
      {"epic", Card("epic", 6, false, Rarity::EPIC, 3), 30.0f},
      {"legendary", Card("legendary", 3, false, Rarity::LEGENDARY, 1), 52.0f},
      {"rare", Card("rare", 3, false, Rarity::RARE, 1), 12.0f},
      {"mythic has no rarity term", Card("mythic", 3, false, Rarity::MYTHIC, 1), 2.0f},
      {"ultimate has none either", Card("ultimate", 3, false, Rarity::ULTIMATE, 1), 2.0f},
      {"an instant under the limit", Card("instant", 0, true, Rarity::UNCOMMON, 0), 9.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(build.CalculateSpellScore(c.card), c.score);
  }
  // Reaches the limit. Under it, the legendary card below would score 50 + 18 = 68.
  build.m_InstantsInBuild = 2;
  EXPECT_EQ(build.CalculateSpellScore(Card("third_instant", 3, true, Rarity::LEGENDARY, 9)),
            -std::numeric_limits<float>::infinity());
}

TEST_F(RecommendedBuildTest, AThirdInstantIsTakenOnlyWhenNothingElseIsLeft) {
  RecommendedBuild build({2.0f, 2, 3.0f, 1, 10, 0.5f});
  // The two kept instants fill the limit at once, and "old" drops out as the third card.
  const std::vector<SkillInstance> loadout{Card("i1", 1, true), Card("i2", 1, true), Card("old", 3)};
  // Without the limit "i3" would win the first round, with a rarity and level sum of 59 against 1
  // for the commons. The last entry repeats a kept card and must be skipped.
  const std::vector<SkillInstance> candidates{Card("i3", 3, true, Rarity::LEGENDARY, 9), Card("a", 3), Card("b", 3),
                                              Card("c", 3), loadout[0]};
  EXPECT_EQ(Ids(build.Make(loadout, candidates)), (std::vector<std::string>{"i1", "i2", "a", "b", "c", "i3"}));
  EXPECT_EQ(build.m_InstantsInBuild, 3);
}

TEST_F(RecommendedBuildTest, TheKeptPartAndTheCandidatesEndTheBuild) {
  struct Case {
    const char* name;
    float numberOfCards;
    int loadoutSize;
    int candidateCount;
    std::vector<std::string> ids;
  };
  // Cards of equal level, rarity and cost tie in every round, so the candidates' order decides.
  // The case with 4 to keep and 2 in the loadout also checks the divisor of the mean: 6 ÷ 2 gives
  // 3, where 6 ÷ 4 would give 1.5.
  const Case cases[] = {
      {"none kept: all from the candidates", 0.0f, 3, 7, {"c0", "c1", "c2", "c3", "c4", "c5"}},
      {"two kept", 2.0f, 3, 7, {"l0", "l1", "c0", "c1", "c2", "c3"}},
      {"a shorter loadout stays whole", 4.0f, 2, 7, {"l0", "l1", "c0", "c1", "c2", "c3"}},
      {"running out of candidates keeps what it has", 2.0f, 3, 2, {"l0", "l1", "c0", "c1"}},
      {"no candidates at all", 2.0f, 3, 0, {"l0", "l1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SkillInstance> loadout;
    for (int i = 0; i < c.loadoutSize; ++i) loadout.push_back(Card(Named('l', i), 3));
    std::vector<SkillInstance> candidates;
    for (int i = 0; i < c.candidateCount; ++i) candidates.push_back(Card(Named('c', i), 3));
    RecommendedBuild build({c.numberOfCards, 2, 3.0f, 1, 10, 0.5f});
    EXPECT_EQ(Ids(build.Make(loadout, candidates)), c.ids);
    // Every card costs the target, so the mean ends on it.
    EXPECT_FLOAT_EQ(build.m_BuildMeanMana, 3.0f);
  }
}

TEST_F(RecommendedBuildTest, TheManaTermPullsTheMeanTowardsTheTarget) {
  // Kept: two cards of mana 6 (mean 6, target 2). Of two equal commons the
  // cheap one brings the mean nearer and goes first.
  RecommendedBuild build({2.0f, 2, 2.0f, 1, 10, 1.0f});
  const std::vector<SkillInstance> loadout{Card("k1", 6), Card("k2", 6)};
  // The mana weight starts at 2 × 1 = 2. "cheap" would bring the mean to 4 and scores 1 − 2 × 2 =
  // −3; "dear" would bring it to about 6.67 and scores about −8.33.
  const std::vector<SkillInstance> candidates{Card("dear", 8), Card("cheap", 0)};
  EXPECT_EQ(Ids(build.Make(loadout, candidates)), (std::vector<std::string>{"k1", "k2", "cheap", "dear"}));
  // The mean goes from 6 to 4 with "cheap", then to (4 × 3 + 8) ÷ 4 = 5 with "dear".
  EXPECT_FLOAT_EQ(build.m_BuildMeanMana, 5.0f);
}

}  // namespace
}  // namespace menus
