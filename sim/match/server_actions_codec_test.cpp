/*
 * Checks how played actions, mulligans, powers and perks turn into the small index records of
 * ServerActions and back. The fixture builds a database, a versus match and a board, then joins
 * both sides' characters into one stage list whose positions are the indices in the records. The
 * tests encode a choice or write a record by hand, decode it against that list, and compare result
 * codes and object pointers. The value 255 stands for "no index" in them. Some tests change stage
 * characters or reuse one choices object, so their steps depend on their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/match_fixture.h"

namespace Raid {
namespace {

namespace FixtureIds = Testing::FixtureIds;

class ServerActionsCodecTest : public ::testing::Test {
 protected:
  ServerActionsCodecTest() {
    // The database has to be filled before the board is built: the board's constructor looks up
    // hero records in it and keeps a pointer to it.
    Testing::LoadFixtureDatabase(database_);
    match_ = std::make_shared<MatchData>(Testing::MakeVersusMatch(SimulationType::PVP, 20, true));
    // Built from player 1's view, so the ally characters are player 1's heroes and, in PVP, the
    // enemies come from player 2's line-up.
    board_ = std::make_unique<SimBoard>(database_, match_, true);
    // Allies first, then enemies. With three heroes a side, positions 0 to 2 are player 1's and 3
    // to 5 are player 2's, and the literal indices in the tests rely on this order.
    stage_ = board_->m_AllyCharacters;
    stage_.insert(stage_.end(), board_->m_EnemyCharacters.begin(), board_->m_EnemyCharacters.end());
  }

  // Shortens the decode call for tests that need no starter powers: it passes an empty starter
  // list and takes the grid by value, so a decoded grid never reaches the caller. The raid power
  // test therefore calls DecodeActions itself.
  ActionResult Decode(const ServerActions& record, std::vector<CharacterAction>& actions, DecodedChoices& choices,
                      std::optional<RaidPowerGrid> grid = std::nullopt,
                      const std::optional<SkillInstanceList>& instances = std::nullopt,
                      const std::optional<std::vector<Power>>& offered = std::nullopt,
                      const std::optional<std::vector<SkillPtr>>& mulligans = std::nullopt) {
    return record.DecodeActions(database_, stage_, offered, mulligans, {}, *match_, instances, actions, choices, grid,
                                true);
  }

  // Declared before the board so that it is destroyed after it; the board holds a raw pointer to
  // this database.
  GameDatabase database_;
  std::shared_ptr<MatchData> match_;
  std::unique_ptr<SimBoard> board_;
  CharacterList stage_;
};

TEST_F(ServerActionsCodecTest, SkillActionsEncodeStagePositionsAndDecodeBackToTheSameActions) {
  // Knight (0) strikes the enemy sage (4); the knight's ultimate needs no
  // target.
  const CharacterPtr& knight = stage_[0];
  std::vector<CharacterAction> played = {
      CharacterAction(true, knight->m_Skills[0], knight, stage_[4]),
      CharacterAction(true, knight->m_Ultimate, knight, nullptr),
  };
  ServerActions record;
  record.EncodeSkillActions(stage_, played);
  ASSERT_TRUE(record.actions.has_value());
  // The fields are caster, skill and target. The knight has skills 0 to 2, so 3 names the
  // ultimate, and the null target becomes 255.
  EXPECT_EQ(*record.actions, (std::vector<SkillAction>{{0, 0, 4}, {0, 3, 255}}));

  std::vector<CharacterAction> decoded;
  DecodedChoices choices;
  ASSERT_EQ(Decode(record, decoded, choices), ActionResult::SUCCESS);
  ASSERT_EQ(decoded.size(), 2u);
  // Pointers are compared here, so the decode must hand back the stage's own skill and character,
  // not equal copies.
  EXPECT_EQ(decoded[0].m_Skill, knight->m_Skills[0]);
  EXPECT_EQ(decoded[0].m_Target, stage_[4]);
  EXPECT_EQ(decoded[1].m_Skill, knight->m_Ultimate) << "the index past the skills is the ultimate";
  EXPECT_EQ(decoded[1].m_Target, nullptr);
  EXPECT_TRUE(decoded[1].m_Player1);
}

TEST_F(ServerActionsCodecTest, IndicesThatDoNotResolveAreRefusedWithTheirCode) {
  // The stage shares its characters with the board, so this empties the real slot and leaves skill
  // index 3 of caster 1 with nothing to resolve to.
  stage_[1]->m_Ultimate = nullptr;  // the sage has none in the fixture either
  struct Case {
    const char* name;
    SkillAction action;
    ActionResult expected;
  };
  // The bad indices sit just past the valid ranges: stage positions end at 5 and the knight's
  // ultimate is 3, so 6 and 4 are the first that fail. As a skill or target 255 is accepted, but
  // as a caster it is refused.
  const std::vector<Case> cases = {
      {"caster 255", {255, 0, 255}, ActionResult::WRONG_CASTER},
      {"caster past the stage", {6, 0, 255}, ActionResult::WRONG_CASTER},
      {"skill past the ultimate", {0, 4, 255}, ActionResult::CARD_NOT_IN_HAND},
      {"ultimate of a caster without one", {1, 3, 255}, ActionResult::CARD_NOT_IN_HAND},
      {"target past the stage", {0, 0, 6}, ActionResult::INVALID_TARGET},
      {"skill 255 and target 255", {0, 255, 255}, ActionResult::SUCCESS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServerActions record;
    // A valid action goes first, so a refusal happens at the second entry and the size check can
    // show that the first decoded action is kept.
    record.actions = std::vector<SkillAction>{{0, 1, 3}, c.action};
    std::vector<CharacterAction> decoded;
    DecodedChoices choices;
    EXPECT_EQ(Decode(record, decoded, choices), c.expected);
    EXPECT_GE(decoded.size(), 1u) << "what was decoded before stays";
  }
}

TEST_F(ServerActionsCodecTest, MulliganAndPowerChoicesDecodeByIndex) {
  // The null in the middle shows that the index counts empty places too: the last option is 2, not
  // 1.
  const std::vector<SkillPtr> options = {stage_[0]->m_Skills[1], nullptr, stage_[2]->m_Skills[2]};
  ServerActions record;
  record.EncodeMulligan(options, stage_[2]->m_Skills[2]);
  EXPECT_EQ(record.mulligan, 2);
  record.EncodeMulligan(options, stage_[0]->m_Skills[0]);
  EXPECT_EQ(record.mulligan, 2) << "a choice that is not offered leaves the index";

  ServerActions notOffered;
  notOffered.EncodeMulligan(options, stage_[0]->m_Skills[0]);
  EXPECT_EQ(notOffered.mulligan, kNoIndex);
  std::vector<CharacterAction> decoded;
  DecodedChoices choices;
  // Set beforehand so that an untouched choice can be told from one reset to null.
  choices.m_Mulligan = stage_[0]->m_Skills[0];
  EXPECT_EQ(Decode(notOffered, decoded, choices, std::nullopt, std::nullopt, std::nullopt, options),
            ActionResult::SUCCESS);
  EXPECT_EQ(choices.m_Mulligan, stage_[0]->m_Skills[0]) << "255 leaves the choice untouched";

  EXPECT_EQ(Decode(record, decoded, choices, std::nullopt, std::nullopt, std::nullopt, options), ActionResult::SUCCESS);
  EXPECT_EQ(choices.m_Mulligan, options[2]);
  // Three options were offered, so 3 is the first index past them.
  record.mulligan = 3;
  EXPECT_EQ(Decode(record, decoded, choices, std::nullopt, std::nullopt, std::nullopt, options),
            ActionResult::INVALID_MULLIGAN);

  const std::vector<Power> offered = {database_.Powers().At(FixtureIds::kAmulet),
                                      database_.Powers().At(FixtureIds::kBanner)};
  ServerActions power;
  power.EncodePower(offered, database_.Powers().At(FixtureIds::kBanner), stage_, stage_[1]);
  // The first number is the position among the offered powers, the second the target's stage
  // position: the banner is offered at 1 and aimed at character 1.
  EXPECT_EQ(*power.powers, (std::vector<PowerAction>{{1, 1}}));
  ASSERT_EQ(Decode(power, decoded, choices, std::nullopt, std::nullopt, offered), ActionResult::SUCCESS);
  EXPECT_EQ(choices.m_Power->m_PowerDefId, FixtureIds::kBanner);
  EXPECT_EQ(choices.m_PowerTarget, stage_[1]);

  struct Case {
    PowerAction entry;
    ActionResult expected;
  };
  // Two powers are offered, so 2 is out of range; 0 is a valid power, but there is no character 9.
  // The 255 entry stays last because the check after the loop reads what that decode left in the
  // shared choices.
  for (const Case& c : std::vector<Case>{{{2, 1}, ActionResult::POWER_NOT_OFFERED},
                                         {{0, 9}, ActionResult::INVALID_PERK_TARGET},
                                         {{255, 255}, ActionResult::SUCCESS}}) {
    power.powers = std::vector<PowerAction>{c.entry};
    EXPECT_EQ(Decode(power, decoded, choices, std::nullopt, std::nullopt, offered), c.expected);
  }
  EXPECT_FALSE(choices.m_Power.has_value()) << "255 after the reset is no power";
}

TEST_F(ServerActionsCodecTest, ARaidPowerAssignmentKeepsEachHerosSlots) {
  const std::vector<std::string> starters = {"p", "q", "r"};
  RaidPowerGrid grid;
  grid[0][0] = "p";
  grid[0][1] = "q";
  grid[2][0] = "r";
  ServerActions record;
  record.EncodeRaidPowers(starters, grid);
  // Each entry pairs a starter index with a hero index. The slot is not written, so the decode has
  // to put "p" in slot 0 and "q" in slot 1 of hero 0 from these entries alone.
  EXPECT_EQ(*record.powers, (std::vector<PowerAction>{{0, 0}, {1, 0}, {2, 2}}));

  std::optional<RaidPowerGrid> decodedGrid = RaidPowerGrid();
  std::vector<CharacterAction> decoded;
  DecodedChoices choices;
  ASSERT_EQ(record.DecodeActions(database_, stage_, std::nullopt, std::nullopt, starters, *match_, std::nullopt,
                                 decoded, choices, decodedGrid, true),
            ActionResult::SUCCESS);
  EXPECT_EQ(*decodedGrid, grid);

  // 255 names no starter and hero 3 lies past player 1's three heroes. Only the refusal is
  // checked, not which code it gives.
  for (const PowerAction bad : {PowerAction{255, 0}, PowerAction{0, 3}}) {
    record.powers = std::vector<PowerAction>{bad};
    EXPECT_NE(record.DecodeActions(database_, stage_, std::nullopt, std::nullopt, starters, *match_, std::nullopt,
                                   decoded, choices, decodedGrid, true),
              ActionResult::SUCCESS);
  }
}

TEST_F(ServerActionsCodecTest, PerksDecodeToHeroDefinitionIds) {
  RaidPerkAssignment assignment;
  assignment.Add(FixtureIds::kAmuletPerk, *stage_[1]->m_DefId);
  // This hero is not on the stage, and the expected record gives it position 0, the same value the
  // first hero would get.
  assignment.Add(FixtureIds::kStrikeRunePerk, "hero_unknown");
  ServerActions record;
  record.EncodePerks(assignment, stage_);
  EXPECT_EQ(*record.perks, (std::vector<PerkAction>{{FixtureIds::kAmuletPerk, 1}, {FixtureIds::kStrikeRunePerk, 0}}));

  std::optional<RaidPerkAssignment> decoded = RaidPerkAssignment();
  // The old entry tells the two outcomes apart: a record without perk actions keeps it, while one
  // with perk actions replaces the whole assignment.
  decoded->Add("old", "hero");
  EXPECT_TRUE(ServerActions().DecodePerks(decoded, stage_));
  EXPECT_TRUE(decoded->ContainsKey("old")) << "no perk actions leave the assignment";
  ASSERT_TRUE(record.DecodePerks(decoded, stage_));
  EXPECT_EQ(decoded->At(FixtureIds::kAmuletPerk), *stage_[1]->m_DefId);
  EXPECT_FALSE(decoded->ContainsKey("old"));

  // The amulet perk now stands twice, for heroes 1 and 2, which is refused even though both
  // positions exist.
  record.perks->push_back({FixtureIds::kAmuletPerk, 2});
  EXPECT_FALSE(record.DecodePerks(decoded, stage_)) << "a perk named twice";
  record.perks = std::vector<PerkAction>{{FixtureIds::kAmuletPerk, 255}};
  EXPECT_FALSE(record.DecodePerks(decoded, stage_));
}

TEST_F(ServerActionsCodecTest, AHiddenCardIsCreatedFromItsInstanceAndAnUnknownInstanceIsRefused) {
  ServerActions record;
  // Caster 4 is player 2's second hero (4 - 3 = 1), and skill 1 is that hero's second card.
  record.actions = std::vector<SkillAction>{{4, 1, 3}};
  const std::optional<SkillInstanceList> instances =
      ServerRoundActions::BuildSkillInstances(record, *match_->m_HeroLineUp->m_HeroesPlayer2, false);
  ASSERT_TRUE(instances && instances->size() == 1 && (*instances)[0]);
  EXPECT_EQ((*instances)[0]->m_DefId, FixtureIds::kMend);

  // An empty slot stands for a card this side cannot see. The decode has to build the skill from
  // the instance, give it the caster as owner and store it in this slot.
  stage_[4]->m_Skills[1] = nullptr;
  std::vector<CharacterAction> decoded;
  DecodedChoices choices;
  ASSERT_EQ(Decode(record, decoded, choices, std::nullopt, instances), ActionResult::SUCCESS);
  ASSERT_NE(stage_[4]->m_Skills[1], nullptr);
  EXPECT_EQ(stage_[4]->m_Skills[1]->m_SkillDefId, FixtureIds::kMend);
  EXPECT_EQ(stage_[4]->m_Skills[1]->m_OwnerId, stage_[4]->m_Id);
  EXPECT_EQ(decoded[0].m_Skill, stage_[4]->m_Skills[1]);

  struct Case {
    const char* name;
    std::optional<SkillInstanceList> instances;
  };
  SkillInstanceList unknown = {SkillInstanceData(1, 0, "skill_9999")};
  SkillInstanceList tooHigh = {SkillInstanceData(500, 0, FixtureIds::kStrike)};
  for (const Case& c : std::vector<Case>{{"no entry for the action", SkillInstanceList()},
                                         {"a null entry", SkillInstanceList(1)},
                                         {"an unknown skill id", unknown},
                                         {"a level the skill cannot reach", tooHigh}}) {
    SCOPED_TRACE(c.name);
    // Emptied before each case, so that the decode has to ask for an instance and cannot find the
    // card made by the successful decode above.
    stage_[4]->m_Skills[1] = nullptr;
    EXPECT_EQ(Decode(record, decoded, choices, std::nullopt, c.instances), ActionResult::CARD_NOT_IN_HAND);
  }
  stage_[4]->m_Skills[1] = nullptr;
  EXPECT_EQ(Decode(record, decoded, choices), ActionResult::SUCCESS) << "without instances the card stays hidden";
}

TEST(ServerRoundActionsInstancesTest, UltimatesAndOutsideCastersHaveNoInstance) {
  const MatchData match = Testing::MakeVersusMatch(SimulationType::PVP, 20, true);
  ServerActions record;
  // Three kinds of action: an ordinary card, hero 1's ultimate at index 3, and a caster outside
  // the stage.
  record.actions = std::vector<SkillAction>{{0, 2, 255}, {1, 3, 255}, {9, 0, 255}};
  const auto ofPlayer1 = ServerRoundActions::BuildSkillInstances(record, *match.m_HeroLineUp->m_HeroesPlayer1, true);
  ASSERT_TRUE(ofPlayer1.has_value());
  // The result keeps one entry per action, empty where there is no instance, so that entry i still
  // belongs to action i.
  ASSERT_EQ(ofPlayer1->size(), 3u);
  EXPECT_EQ((*ofPlayer1)[0]->m_DefId, FixtureIds::kGuard);
  EXPECT_FALSE((*ofPlayer1)[1].has_value());
  EXPECT_FALSE((*ofPlayer1)[2].has_value());
  const auto ofPlayer2 = ServerRoundActions::BuildSkillInstances(record, *match.m_HeroLineUp->m_HeroesPlayer2, false);
  EXPECT_FALSE((*ofPlayer2)[0].has_value()) << "caster 0 is not one of player 2's heroes";
  // A record without actions gives no list at all, which differs from an empty list.
  EXPECT_FALSE(ServerRoundActions::BuildSkillInstances(ServerActions(), {}, true).has_value());
}

}  // namespace
}  // namespace Raid
