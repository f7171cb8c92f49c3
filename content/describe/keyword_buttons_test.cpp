// Keyword buttons beside a skill: which keywords get one, in which order.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "content/defs/power_def.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/keyword_button.h"
#include "content/describe/keyword_descriptions.h"
#include "content/testing/describe_fixture.h"
#include "sim/combat/skill.h"

namespace {

using Builder = DescriptionTextBuilder;
using KeywordButtonsTest = content_testing::DescribeFixture;

// Records what it is asked.
class RecordingButton : public KeywordButton {
 public:
  // std::to_string writes six decimals, so four characters keep two of them: 1.25 becomes
  // "1.250000" and is recorded as "1.25".
  void Setup(const KeywordConfigurationClass& configuration, float scale) override {
    calls.push_back("setup " + configuration.m_Identifier + " " + std::to_string(scale).substr(0, 4));
  }
  void Setup(const std::string& text, float scale) override {
    calls.push_back("text " + text + " " + std::to_string(scale).substr(0, 4));
  }
  // The "list" prefix shows that the random-status route was taken. The skill and the stats are
  // dropped, so these tests don't check what is passed for them.
  void SetupListOfRandomStatus(const KeywordConfigurationClass& configuration, const Raid::Skill&,
                               const Raid::CharacterStats&, const Raid::CharacterStats&, float scale) override {
    calls.push_back("list " + configuration.m_Identifier + " " + std::to_string(scale).substr(0, 4));
  }
  void SetActive(bool active) override { calls.push_back(active ? "shown" : "hidden"); }

  // Calls are appended in order and not cleared between set-ups, which is why tests that reuse a
  // row look at back() for the latest one.
  std::vector<std::string> calls;
};

// Builds a status by hand with just a keyword and no amount. The record is copied into the status,
// so its fields have to be set before the assignment.
Raid::StatusEffectData Status(const char* keyword) {
  Raid::StatusEffectData status;
  Raid::StatusEffectRecord record;
  record.m_KeywordIdentifier = keyword;
  record.m_HasAmount = false;
  status.m_StatusEffect = record;
  return status;
}

// The list starts as stun, boon; an explanation then appends randomBuff, which lands in the third
// slot at the fixed 1.5 although the row's scale is 1.0. The fourth button has no keyword left and
// is hidden.
TEST_F(KeywordButtonsTest, KeywordsWithIconAndExplanationFillTheRowInOrder) {
  Raid::Skill skill;
  skill.m_SkillDefId.emplace("skill_0002");  // "Apply [statusEffect1] and [statusEffect2]."
  skill.m_RaidStatusEffects = Raid::StatusEffectSlots{Status("stun"), Status("boon")};
  std::array<RecordingButton, 4> row;
  const std::array<KeywordButton*, 4> buttons = {&row[0], &row[1], &row[2], &row[3]};
  engine::Object& container = h->CreateObject("Keywords");
  // Starts hidden so that the check at the end shows the set-up switched it on.
  container.SetActive(false);
  Builder::SetupSkillKeywordButtons(skill, {}, {}, buttons, 1.0f, &container);
  EXPECT_EQ(row[0].calls, (std::vector<std::string>{"shown", "setup stun 1.00"}));
  EXPECT_EQ(row[1].calls, (std::vector<std::string>{"shown", "setup boon 1.00"}));
  EXPECT_EQ(row[2].calls, (std::vector<std::string>{"shown", "list randomBuff 1.50"}))
      << "the random keyword the explanation mentions comes after the skill's own";
  EXPECT_EQ(row[3].calls, std::vector<std::string>{"hidden"});
  EXPECT_TRUE(container.ActiveSelf());

  // With a single slot the loop stops once it is used, so boon and the appended keyword are
  // dropped. The null container must be accepted too.
  std::array<RecordingButton, 1> one;
  const std::array<KeywordButton*, 1> single = {&one[0]};
  Builder::SetupSkillKeywordButtons(skill, {}, {}, single, 1.0f, nullptr);
  EXPECT_EQ(one[0].calls, (std::vector<std::string>{"shown", "setup stun 1.00"})) << "the rest get no button";
  // An empty row has nothing to check afterwards; the call just has to return.
  Builder::SetupSkillKeywordButtons(skill, {}, {}, {}, 1.0f, nullptr);
}

// The same row and container serve three set-ups in turn, so the container has to go off and come
// back on.
TEST_F(KeywordButtonsTest, APowerRowHidesItsContainerWhenNoKeywordQualifies) {
  PowerDef power;
  std::array<RecordingButton, 2> row;
  const std::array<KeywordButton*, 2> buttons = {&row[0], &row[1]};
  engine::Object& container = h->CreateObject("PowerKeywords");
  Builder::SetupPowerKeywordButtons(power, "[poisonK] only", buttons, &container);
  EXPECT_EQ(row[0].calls, std::vector<std::string>{"hidden"}) << "no explanation button for poison";
  EXPECT_FALSE(container.ActiveSelf());
  // No scale is passed here, so the recorded 1.25 is the default of the power row.
  Builder::SetupPowerKeywordButtons(power, "[stunK] and [stunK]", buttons, &container);
  EXPECT_EQ(row[1].calls.back(), "setup stun 1.25") << "a keyword written twice gets two buttons";
  EXPECT_TRUE(container.ActiveSelf());
  // The power has no effects, so there is no passive skill to take a pool from and the button
  // falls back to the plain set-up, at the scale given.
  Builder::SetupPowerKeywordButtons(power, "[randomBuffK]", buttons, &container, 1.0f);
  EXPECT_EQ(row[0].calls.back(), "setup randomBuff 1.00") << "no pool of the power: the keyword's own explanation";
}

TEST_F(KeywordButtonsTest, AnExplainedKeywordWithoutAnAtlasIconGetsNoButton) {
  PowerDef power;
  std::array<RecordingButton, 2> row;
  const std::array<KeywordButton*, 2> buttons = {&row[0], &row[1]};
  engine::Object& container = h->CreateObject("PowerKeywords");
  // The skipped ward leaves no gap: stun takes the first button, not the second.
  Builder::SetupPowerKeywordButtons(power, "[wardK] then [stunK]", buttons, &container);
  EXPECT_EQ(row[0].calls, (std::vector<std::string>{"shown", "setup stun 1.25"}));
  EXPECT_EQ(row[1].calls, std::vector<std::string>{"hidden"});
  // The container is on from the set-up above, so this shows that it is switched off again.
  Builder::SetupPowerKeywordButtons(power, "[wardK] alone", buttons, &container);
  EXPECT_FALSE(container.ActiveSelf()) << "an explanation without an icon is no button";
}

}  // namespace
