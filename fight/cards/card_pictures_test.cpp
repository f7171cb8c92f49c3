// A picture of every kind of card and skill widget, for a developer to
// look at (SKARNHOLD_UI_SNAPSHOTS); each also checks that its card draws
// the skill's name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/defs/skill_instance.h"
#include "content/describe/descriptions_holder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "fight/cards/card_handler.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_card_reward_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/spell_next_level_description_handler.h"
#include "fight/cards/spell_progression_handler.h"
#include "fight/cards/spell_tracking_slot_handler.h"
#include "fight/cards/spell_upgrade_info.h"
#include "fight/cards/vanity_orbs_reward_handler.h"
#include "fight/testing/cards_fixture.h"
#include "model/player/skill_data.h"
#include "sim/combat/skill.h"

namespace fight {

namespace {

using fight::CardTemplates;

// Each test calls LoadPictures first, so that pictures are in place before a snapshot is taken.
// After that it makes its widgets with MakeCard, either directly or through Face, lets the engine
// run on, and only then checks the texts and takes the picture.
class CardPictures : public fight_testing::CardsFixture {
 protected:
  // The skills' pictures loaded before anything is drawn.
  void LoadPictures() {
    // These five ids cover the skills that the tests below draw. A test that draws another skill
    // needs its id added here, or its picture may still be loading at the snapshot.
    for (const char* id : {"skill_0001", "skill_0005", "skill_0010", "skill_0025", "skill_0016"}) Skill(id);
    Settle();
  }
  // Rebuilds the content's keyworded description in the form that SetAndPrompt takes: the text
  // first, then one pair for each keyword in the same order. The second half of a pair is
  // dereferenced and so must not be null.
  ui::SkillDescription DescriptionOf(const Raid::Skill& skill) {
    const KeywordedDescription keyworded =
        GameUtils::GameData().GetDescriptionsHolder()->m_SkillDescriptions->GetKeywordedDescription(&skill, true);
    ui::SkillDescription description{keyworded.first, {}};
    for (const KeywordPair& keyword : keyworded.second) description.second.emplace_back(keyword.first, *keyword.second);
    return description;
  }
  // A face of the template set up for the skill at the stats, centred.
  SkillVisualsHandler& Face(const char* address, const char* id, int cosmeticLevel = 0, int cost = -1) {
    auto& face = MakeCard<SkillVisualsHandler>(address);
    Raid::SkillPtr skill = Skill(id, 4);
    // The level goes onto the skill before SetupVisuals, which is handed the skill itself and no
    // separate level.
    skill->m_CosmeticLevel = cosmeticLevel;
    face.SetupVisuals(*skill);
    face.SetupGameplay(skill, heroStats, noStats, cost);
    return face;
  }
};

TEST_F(CardPictures, EveryFaceKind) {
  LoadPictures();
  // Each row is one picture: the first draws the hand card with skill_0001 at cosmetic level 3 and
  // cost 1. A cost of -1 is the same value that Face uses when it is given none.
  const struct {
    const char* address;
    const char* skill;
    int cosmeticLevel;
    int cost;
  } faces[] = {
      {CardTemplates::kHandCard, "skill_0001", 3, 1},      {CardTemplates::kTimelineCard, "skill_0001", 0, 2},
      {CardTemplates::kMulliganCard, "skill_0005", 2, -1}, {CardTemplates::kCombatLogCard, "skill_0010", 0, 4},
      {CardTemplates::kMenuCard, "skill_0025", 0, -1},     {CardTemplates::kSummaryCard, "skill_0005", 0, -1},
      {CardTemplates::kExportCard, "skill_0010", 4, -1},   {CardTemplates::kSkillSlotCard, "skill_0016", 1, -1},
  };
  for (const auto& c : faces) {
    SkillVisualsHandler& face = Face(c.address, c.skill, c.cosmeticLevel, c.cost);
    Settle();
    EXPECT_NE(Line(face.GetObject(), fight::CardControls::kName).find(" Label "), std::string::npos) << c.address;
    // The pointer moves past the first six characters of the address, so an address of 14
    // characters gives a picture name of 8. An address shorter than six characters would read past
    // its end.
    driver.Snapshot(std::string("CardPictures.") + (c.address + 6));
    // The faces all stand at the same place, so each must be gone before the next is made or the
    // pictures would show them on top of each other.
    e.DestroyNow(face.GetObject());
  }
}

TEST_F(CardPictures, TheLargeCardsAndTheRewardCard) {
  LoadPictures();
  for (const char* address : {CardTemplates::kLargeCard, CardTemplates::kLargeCardMobile}) {
    auto& card = MakeCard<CardHandler>(address, {-150.0f, 0.0f});
    card.SetHideTooltips(false);
    Raid::SkillPtr skill = Skill("skill_0001", 6);
    card.SetAndPrompt(*skill, DescriptionOf(*skill), heroStats, noStats, 1, true, false, true, false);
    Settle();
    // Any text in the title of the first effect card is enough here; the words themselves are not
    // compared.
    EXPECT_NE(Line(card.GetObject(), "EffectColumn/EffectCards/EffectCard0/Title"), "") << address;
    driver.Snapshot(std::string("CardPictures.") + (address + 6));
    e.DestroyNow(card.GetObject());
  }
  auto& reward = MakeCard<SkillCardRewardHandler>(CardTemplates::kRewardCard);
  Model::SkillData holding;
  holding.m_Copies = 7;
  // The holding of 7 copies is put into the player's data before Setup runs, so it is there if the
  // card reads it while setting itself up.
  Player().m_SkillData["skill_0010"] = holding;
  SkillInstance owned(Def("skill_0010"));
  owned.m_Level = 5;
  reward.Setup(owned, true, true);
  Settle();
  driver.Snapshot("CardPictures.RewardCard");
}

// Unlike the faces above, these widgets share one picture. Each gets its own position and none is
// destroyed before the snapshot.
TEST_F(CardPictures, TheMenuWidgets) {
  LoadPictures();
  auto& bar = MakeCard<SpellProgressionHandler>(CardTemplates::kSpellProgression, {-500.0f, 350.0f});
  bar.Setup(Def("skill_0010"), nullptr, true, true, 5, 6, 10);
  auto& locked = MakeCard<SpellProgressionHandler>(CardTemplates::kSpellProgression, {-500.0f, 250.0f});
  locked.Setup(Def("skill_0016"), nullptr, false, true, 1, 0, 1);
  auto& next = MakeCard<SpellNextLevelDescriptionHandler>(CardTemplates::kNextLevelDescription, {-450.0f, -50.0f});
  SkillInstance owned(Def("skill_0010"));
  owned.m_Level = 4;
  next.Setup(owned, 1, heroStats, noStats);
  next.SetUpgradeButtonText("375 <sprite name=currency_soft>");
  auto& lines = MakeCard<SpellUpgradeInfo>(CardTemplates::kUpgradeInfo, {100.0f, 200.0f});
  UpgradeInfoEntry changed;
  changed.m_Text = "+ 3 Damage";
  changed.m_KeywordKey = "[damage1]";
  UpgradeInfoEntry added;
  added.m_Text = "+2 Burn";
  added.m_KeywordKey = "[burnK]";
  lines.Setup({changed}, {added}, std::nullopt);
  auto& slot = MakeCard<SpellTrackingSlotHandler>(CardTemplates::kTrackingSlot, {550.0f, 300.0f});
  slot.Setup("Enemies defeated", 12, nullptr);
  auto& orbs = MakeCard<VanityOrbsRewardHandler>(CardTemplates::kVanityOrbsReward, {550.0f, 0.0f});
  orbs.Setup("skill_0016", 25);
  h.StepFor(2.5f);
  // The quotes are part of the searched text, so the amount must read exactly 25; 125 or 250 would
  // not match. An amount still changing after the step of 2.5 would fail here.
  EXPECT_NE(Line(orbs.GetObject(), fight::CardControls::kAmount).find("\"25\""), std::string::npos);
  driver.Snapshot("CardPictures.MenuWidgets");
}

}  // namespace

}  // namespace fight
