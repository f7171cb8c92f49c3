// The keyword button: the icon's colour, the text forms, and the list of a
// skill's random status pool, also when a passive status effect grants it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/convert/sim_data_converter.h"
#include "content/describe/description_tables.h"
#include "content/describe/keyword_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/keyword_button_handler.h"
#include "fight/cards/keyword_button_layout.h"
#include "fight/testing/cards_fixture.h"
#include "sim/combat/skill.h"

namespace fight {

namespace {

using engine::testing::The;

// Gives each test its own button on the fixture's canvas, with empty services, so no popups are
// seated.
class KeywordButtons : public fight_testing::CardsFixture {
 protected:
  void SetUp() override {
    // Leaves SetUp if the base fixture failed, so the button is not built on a canvas that was
    // never made.
    ASSERT_NO_FATAL_FAILURE(CardsFixture::SetUp());
    button_ = &fight::BuildKeywordButton(*canvasObject, "Keyword", {0.0f, 0.0f}, KeywordButtonServices{});
  }
  // Sets only the two record fields that the pool list reads; everything else keeps its default.
  static Raid::StatusEffectData Status(const char* keyword, bool hasAmount) {
    Raid::StatusEffectData status;
    Raid::StatusEffectRecord record;
    record.m_KeywordIdentifier = keyword;
    record.m_HasAmount = hasAmount;
    status.m_StatusEffect = record;
    return status;
  }
  // Returns one line more than there are line breaks, so a text without a break gives one line and
  // a trailing break gives a last empty one.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
      lines.push_back(text.substr(start, at - start));
      start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
  }
  // Reads the top label whether or not its box is open; setup fills the labels without showing
  // them.
  std::string Shown() { return The(button_->m_TextDescriptionTop.Get()).Text(); }
  static const KeywordConfigurationClass& Keyword(const char* id) {
    return The(DescriptionTables::Keywords().GetKeywordConfiguration(id).get(), id);
  }

  KeywordButtonHandler* button_ = nullptr;
};

// Sizes 5 and 6 sit on either side of kTwoALine. Five entries make six lines with the name on top;
// six entries make three pairs, so four lines.
TEST_F(KeywordButtons, APoolListsOneEntryALineUpToFiveAndTwoALineFromSix) {
  const char* names[] = {"burn", "poison", "weak", "strong", "dizzy", "madness"};
  for (std::size_t size : {5u, 6u}) {
    SCOPED_TRACE(size);
    Raid::Skill skill;
    skill.m_SkillDefId = "skill_0001";
    skill.m_HasSpecial = true;
    skill.m_SpecialEffect = Raid::SpecialEffectType::RANDOM_STATUS_EFFECTS;
    // Entries without amounts keep the list to plain keyword tags, so the only commas come from
    // the separators.
    for (std::size_t i = 0; i < size; ++i) skill.m_PoolOfRandomStatus.push_back(Status(names[i], false));
    button_->SetupListOfRandomStatus(Keyword("randomBuff"), skill, {}, {}, 1.5f);
    const std::vector<std::string> lines = Lines(Shown());
    // The keyword's name, then the entries.
    if (size == 5) {
      EXPECT_EQ(lines.size(), 6u);
      for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].find(','), std::string::npos) << lines[i];
    } else {
      ASSERT_EQ(lines.size(), 4u);
      // The break inside the list comes after a comma, so each pair but the last ends in one.
      EXPECT_EQ(lines[1].back(), ',');
      EXPECT_EQ(lines[2].back(), ',');
      EXPECT_NE(lines[3].back(), ',');
    }
  }
}

// Compares whole texts: the pool is first shown directly with an amount of 2, then through a
// passive whose amount must round to the same number.
TEST_F(KeywordButtons, APoolGrantedByAPassiveTakesItsAmountRoundedHalfToEven) {
  // skill_0020 applies one of three random status effects.
  const auto text = [&](int tenths) {
    Raid::Skill skill;
    skill.m_SkillDefId = "skill_0001";
    Raid::StatusEffectData passive;
    Raid::StatusEffectRecord record;
    record.m_Effect = Raid::StatusEffectType::PASSIVE;
    record.m_PassiveBehaviourId = "skill_0020";
    passive.m_StatusEffect = record;
    // Dividing decimals keeps the tie exact: 25 tenths is precisely 2.5, with no binary error to
    // tip the rounding.
    passive.m_Amount = Raid::Decimal(tenths) / Raid::Decimal(10);
    skill.m_RaidStatusEffects = Raid::StatusEffectSlots{passive};
    button_->SetupListOfRandomStatus(Keyword("randomBuff"), skill, {}, {}, 1.5f);
    return Shown();
  };
  const Raid::SkillPtr granted = SimDataConverter::CreateSkill(GameUtils::GameData().GetSkillById("skill_0020"));
  granted->m_AmountSpecial = 2;
  button_->SetupListOfRandomStatus(Keyword("randomBuff"), *granted, {}, {}, 1.5f);
  const std::string atTwo = Shown();
  // Rounding halves up would turn 2.5 into 3 and give a different text. The unequal case after it
  // shows that the amount really reaches the text.
  EXPECT_EQ(text(25), atTwo);
  EXPECT_NE(text(35), atTwo) << "3.5 rounds to 4";
}

TEST_F(KeywordButtons, TheIconTakesTheKeywordsColourAndWhiteForNone) {
  // A copy, because the helper returns a reference into the shared keyword table and the colour is
  // changed below.
  KeywordConfigurationClass keyword = Keyword("burn");
  keyword.m_Color = TolkColorId::NO_COLOR;
  button_->Setup(keyword, 1.0f);
  EXPECT_TRUE(The(button_->m_KeywordIcon.Get()).GetColor() == engine::Color::White());
  keyword.m_Color = TolkColorId::RED;
  // Uses the same button again, so this also shows that a later setup replaces the white.
  button_->Setup(keyword, 1.0f);
  const engine::Color32 red = The(GameUtils::GameData().GetTolkColors()).GetColor(TolkColorId::RED);
  // The icon's colour is converted back to Color32, the form in which the table gives it, before
  // the two are compared.
  EXPECT_TRUE(engine::Color32::From(The(button_->m_KeywordIcon.Get()).GetColor()) == red);
}

// Plain text without keyword tags must come through the formatter unchanged, in both labels.
TEST_F(KeywordButtons, TheTextFormShowsItsTextInBothBoxesAndTheBoxFollowsTheHalf) {
  button_->Setup(std::string("Burning: 2 turns left"), 1.2f);
  EXPECT_EQ(Shown(), "Burning: 2 turns left");
  EXPECT_EQ(The(button_->m_TextDescriptionBottom.Get()).Text(), "Burning: 2 turns left");
  EXPECT_FLOAT_EQ(button_->m_MobileScale, 1.2f);
  for (const bool lower : {true, false}) {
    SCOPED_TRACE(lower ? "near the bottom" : "near the top");
    // The two heights have to lie on either side of half the fixture's screen height, since that
    // is the line IsInLowerHalf compares with.
    const float y = lower ? 100.0f : 1000.0f;
    button_->GetObject().GetTransform().SetPosition({960.0f, y, 0.0f});
    button_->ShowDescription(true);
    // The box opens on the side away from the nearer screen edge: above a low button, below a high
    // one.
    EXPECT_EQ(The(button_->m_ContainerDescriptionTop.Get()).ActiveSelf(), lower);
    EXPECT_EQ(The(button_->m_ContainerDescriptionBottom.Get()).ActiveSelf(), !lower);
    button_->ShowDescription(false);
    EXPECT_FALSE(The(button_->m_ContainerDescriptionTop.Get()).ActiveSelf());
  }
}

}  // namespace

}  // namespace fight
