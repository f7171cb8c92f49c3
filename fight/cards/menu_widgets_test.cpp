// The small skill widgets of the menus: the reward card, the progression
// bar, the next-level description, the upgrade lines, the tracking slot and
// the vanity orbs reward.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/describe/upgrade_info_entry.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_card_reward_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/skill_visuals_level.h"
#include "fight/cards/spell_next_level_description_handler.h"
#include "fight/cards/spell_progression_handler.h"
#include "fight/cards/spell_tracking_slot_handler.h"
#include "fight/cards/spell_upgrade_info.h"
#include "fight/cards/upgrade_info_handler.h"
#include "fight/cards/vanity_orbs_reward_handler.h"
#include "fight/testing/cards_fixture.h"
#include "model/player/skill_data.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

namespace {

using engine::testing::The;
using fight::CardTemplates;

// The tint expected while the bar is not ready for an upgrade; kLime is the one for a bar that is.
constexpr engine::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kLime{218.0f / 255.0f, 1.0f, 74.0f / 255.0f, 1.0f};

// Shared ground for the widget tests: RareCard makes the instance a widget is set up with, while
// HoldCopies writes what the player holds. The two are separate, so a test that needs both a level
// and a count has to call both.
class MenuWidgets : public fight_testing::CardsFixture {
 protected:
  // A rare card (10 copies to go on from level 5) owned at `level`.
  SkillInstance RareCard(int level) {
    SkillInstance card(Def("skill_0003"));
    card.m_Level = level;
    return card;
  }
  // Replaces the whole entry, so counts from an earlier round of a loop don't add up and the other
  // fields of the holding go back to their defaults.
  void HoldCopies(const std::string& skillId, int copies) {
    Model::SkillData holding;
    holding.m_Copies = copies;
    Player().m_SkillData[skillId] = holding;
  }
};

// The fill is copies over needed, held at 1: 3 of 10 gives 0.3, and 12 of 10 gives 1.0 while the
// text still reads 12/10. Tint, arrow and panel follow the flag passed to Setup and not the count,
// which is why 12 copies appear once with each flag. At level 10 there is no next step to count
// towards, so the text turns to the surplus form with a thousands separator.
TEST_F(MenuWidgets, TheRewardCardCountsCopiesTowardsTheNextLevel) {
  const struct {
    const char* name;
    int level;
    int copies;
    bool upgradeable;
    const char* text;
    float fill;
    engine::Color tint;
  } cases[] = {
      {"below the next level", 5, 3, false, "3/10", 0.3f, kCyan},
      {"enough, and upgradeable", 5, 12, true, "12/10", 1.0f, kLime},
      {"enough, but the flag decides", 5, 12, false, "12/10", 1.0f, kCyan},
      {"at the highest level", 10, 1250, true, "+1,250 Copies", 1.0f, kLime},
      {"at the highest level without copies", 10, 0, false, "+0 Copies", 1.0f, kCyan},
  };
  for (const auto& c : cases) {
    auto& reward = MakeCard<SkillCardRewardHandler>(CardTemplates::kRewardCard);
    HoldCopies("skill_0003", c.copies);
    // The second argument is what m_IsNew reports below; the third is the upgradeable flag.
    reward.Setup(RareCard(c.level), true, c.upgradeable);
    EXPECT_TRUE(reward.m_IsNew);
    EXPECT_EQ(The(reward.m_TextProgressBar).Text(), c.text) << c.name;
    EXPECT_FLOAT_EQ(The(reward.m_ImageProgressBar).FillAmount(), c.fill) << c.name;
    EXPECT_EQ(The(reward.m_ImageProgressBar).GetColor(), c.tint) << c.name;
    EXPECT_EQ(The(reward.m_UpgradeArrow).GetObject().ActiveSelf(), c.upgradeable) << c.name;
    EXPECT_EQ(The(reward.m_ContainerUpgradeable).ActiveSelf(), c.upgradeable) << c.name;
  }
}

TEST_F(MenuWidgets, TheRewardCardShowsThePlainFaceAtTheCardsLevel) {
  auto& reward = MakeCard<SkillCardRewardHandler>(CardTemplates::kRewardCard);
  SkillInstance card = RareCard(4);
  // The cosmetic level and the rune are set only so that the checks can show them being dropped;
  // the level of 4 is the one value of the three that must reach the face.
  card.m_CosmeticLevel = 2;
  card.m_RuneId = "rune_0001";
  reward.Setup(card, false, false);
  Settle();
  SkillVisualsHandler& face = The(reward.m_SkillVisualsHandler);
  EXPECT_NE(Line(reward.GetObject(), "Card/Frame").find("sprite=sprite_frame_fire_0"), std::string::npos)
      << "cosmetic level 0 and no rune";
  EXPECT_EQ(Line(reward.GetObject(), "Card/RuneSlot/RuneImage"), "");
  EXPECT_NE(Line(reward.GetObject(), "Card/Level/LevelText").find("\"Level 4\""), std::string::npos);
  EXPECT_EQ(face.m_Skill(), nullptr) << "the reward card sets no gameplay values";
}

TEST_F(MenuWidgets, ARewardCardWithoutCopiesCountOrWithoutPanelKeepsToWhatItCan) {
  // A card below its highest level that levels up without copies: the
  // surplus form.
  Edit(Def("skill_0003")).m_HasLevelProgression = false;
  auto& reward = MakeCard<SkillCardRewardHandler>(CardTemplates::kRewardCard);
  // Level 5 would normally read 7/10 here. With m_HasLevelProgression off, the same 7 copies read
  // as a surplus and the bar is full.
  HoldCopies("skill_0003", 7);
  reward.Setup(RareCard(5), false, false);
  EXPECT_EQ(The(reward.m_TextProgressBar).Text(), "+7 Copies");
  EXPECT_FLOAT_EQ(The(reward.m_ImageProgressBar).FillAmount(), 1.0f);

  auto& bare = MakeCard<SkillCardRewardHandler>(CardTemplates::kRewardCard);
  // A marker text. With the container reference gone, Setup must leave it untouched, although the
  // upgradeable flag is true.
  The(bare.m_TextProgressBar).SetText("as laid out");
  bare.m_ContainerUpgradeable.Reset();
  bare.Setup(RareCard(5), false, true);
  EXPECT_EQ(The(bare.m_TextProgressBar).Text(), "as laid out");
}

// Arrow and lime tint need copies >= needed; the effect also needs a balance that covers the step.
// The rows stand on both edges: 500 lights the effect and 499 doesn't. Needing 0 counts as
// reached, with a full bar for 0/0, so the fill can't be a bare division.
TEST_F(MenuWidgets, TheProgressionBarCountsCopiesAndLightsWhenTheUpgradeCanBePaid) {
  const struct {
    const char* name;
    int level;
    int copies;
    int needed;
    int balance;  // the rare step from level 5 costs 500
    const char* text;
    float fill;
    engine::Color tint;
    bool arrow;
    bool effect;
  } cases[] = {
      {"3 of 10", 5, 3, 10, 1000, "3/10", 0.3f, kCyan, false, false},
      {"10 of 10, paid", 5, 10, 10, 500, "10/10", 1.0f, kLime, true, true},
      {"10 of 10, short by one", 5, 10, 10, 499, "10/10", 1.0f, kLime, true, false},
      {"12 of 10", 5, 12, 10, 0, "12/10", 1.0f, kLime, true, false},
      {"nothing needed", 5, 0, 0, 0, "0/0", 1.0f, kLime, true, false},
  };
  for (const auto& c : cases) {
    auto& bar = MakeCard<SpellProgressionHandler>(CardTemplates::kSpellProgression);
    Player().m_SoftCurrency = c.balance;
    const SkillInstance card = RareCard(c.level);
    // The third argument, true here, selects the progress display; the locked tests below pass
    // false and get the unlocking text instead.
    bar.Setup(Def("skill_0003"), &card, true, true, c.level, c.copies, c.needed);
    EXPECT_EQ(The(bar.m_TextProgress).Text(), c.text) << c.name;
    EXPECT_FLOAT_EQ(The(bar.m_ImageProgressBar).FillAmount(), c.fill) << c.name;
    EXPECT_EQ(The(bar.m_ImageProgressBar).GetColor(), c.tint) << c.name;
    EXPECT_EQ(The(bar.m_UpgradeArrow).GetObject().ActiveSelf(), c.arrow) << c.name;
    EXPECT_EQ(The(bar.m_ImageProgressBarFx).GetObject().ActiveSelf(), c.effect) << c.name;
  }
}

// Two ways to have no next level: level 10, even when a needed count of 10 is passed, and a needed
// count of -1 at a lower level such as 4 or 9.
TEST_F(MenuWidgets, WithoutANextLevelTheBarShowsTheSurplusAndKeepsItsFill) {
  const struct {
    int level;
    int copies;
    int needed;
    const char* text;
  } cases[] = {{10, 1250, 10, "+1,250 Copies"}, {4, 0, -1, "+0 Copies"}, {9, 5, -1, "+5 Copies"}};
  for (const auto& c : cases) {
    auto& bar = MakeCard<SpellProgressionHandler>(CardTemplates::kSpellProgression);
    // Gives the bar a known fill first, 2 of 10 = 0.2. The second Setup must not touch it, so the
    // check below finds 0.2 and neither 0 nor 1.
    bar.Setup(Def("skill_0003"), nullptr, true, true, 5, 2, 10);
    bar.Setup(Def("skill_0003"), nullptr, true, true, c.level, c.copies, c.needed);
    EXPECT_EQ(The(bar.m_TextProgress).Text(), c.text) << c.level;
    EXPECT_FLOAT_EQ(The(bar.m_ImageProgressBar).FillAmount(), 0.2f) << "the fill of the earlier call";
    EXPECT_FALSE(The(bar.m_UpgradeArrow).GetObject().ActiveSelf());
    EXPECT_FALSE(The(bar.m_ProgressBarVisuals[0]).ActiveSelf());
  }
}

// The order of the rows is the order of precedence. Missing loot criteria win even though the
// skill is held; a holding wins over the trophy requirement, with its wording split on whether
// copies is 0. Without a holding, the 3 copies passed in count for nothing and m_MaxELO decides:
// 599 is below 600 and names the requirement, 600 meets it and falls through to the last text.
TEST_F(MenuWidgets, ALockedSkillSaysHowItUnlocksFirstMatchFirst) {
  const struct {
    const char* name;
    bool criteria;
    bool holdings;
    int copies;
    int maxElo;  // the requirement is 600
    const char* text;
  } cases[] = {
      {"no loot criteria", false, true, 0, 0, "Unlocks at ???"},
      {"held without copies", true, true, 0, 0, "Unlocked, no copies yet"},
      {"held", true, true, 3, 0, "Craftable: 3 copies held"},
      {"one trophy short", true, false, 3, 599, "Unlocks at <nobr>600 <sprite name=trophy_icon><nobr>"},
      {"the requirement reached", true, false, 3, 600, "That skill could not be found."},
  };
  for (const auto& c : cases) {
    // Written on every round, since the rows share one definition and the first row turns the
    // criteria off.
    Edit(Def("skill_0016")).m_HasLootCriteria = c.criteria;
    Edit(Def("skill_0016")).m_LootCriteria.m_ELONeeded = LootCriteriaData::EloThreshold::ELO_600;
    Player().m_MaxELO = c.maxElo;
    auto& bar = MakeCard<SpellProgressionHandler>(CardTemplates::kSpellProgression);
    // Level 7 and a need of 10 are passed too, but a locked skill shows no progress, so the bar's
    // container stays hidden.
    bar.Setup(Def("skill_0016"), nullptr, false, c.holdings, 7, c.copies, 10);
    EXPECT_EQ(The(bar.m_TextUnlocking).Text(), c.text) << c.name;
    EXPECT_TRUE(The(bar.m_TextUnlocking).GetObject().ActiveSelf());
    EXPECT_FALSE(The(bar.m_ContainerProgressBar).ActiveSelf());
  }
}

// Player() is never called here, unlike in the tests above that set a balance or m_MaxELO. The
// widget has to cope: even the requirement of 300 reads as unmet, and 10 of 10 copies still show
// the arrow but not the effect.
TEST_F(MenuWidgets, WithoutThePlayersDataNothingIsAffordableAndATrophyRequirementIsNotMet) {
  Edit(Def("skill_0016")).m_HasLootCriteria = true;
  Edit(Def("skill_0016")).m_LootCriteria.m_ELONeeded = LootCriteriaData::EloThreshold::ELO_300;
  auto& locked = MakeCard<SpellProgressionHandler>(CardTemplates::kSpellProgression);
  locked.Setup(Def("skill_0016"), nullptr, false, false, 1, 0, 1);
  EXPECT_EQ(The(locked.m_TextUnlocking).Text(), "Unlocks at <nobr>300 <sprite name=trophy_icon><nobr>");
  auto& ready = MakeCard<SpellProgressionHandler>(CardTemplates::kSpellProgression);
  ready.Setup(Def("skill_0003"), nullptr, true, true, 5, 10, 10);
  EXPECT_TRUE(The(ready.m_UpgradeArrow).GetObject().ActiveSelf());
  EXPECT_FALSE(The(ready.m_ImageProgressBarFx).GetObject().ActiveSelf());
}

// The second argument is the number of levels to look ahead, and the sum is capped at 10: 9 + 1
// gives 10, 10 + 1 stays at 10, and 3 + 0 shows level 3 itself.
TEST_F(MenuWidgets, TheNextLevelPanelNeverLooksPastLevelTen) {
  auto& panel = MakeCard<SpellNextLevelDescriptionHandler>(CardTemplates::kNextLevelDescription);
  panel.Setup(RareCard(9), 1, heroStats, noStats);
  // Kept from the step 9 to 10, so that the call for a level 10 card can be shown to give the very
  // same description.
  const std::string levelTen = The(panel.m_TextNextLevelDescription).Text();
  EXPECT_EQ(The(The(panel.m_NextLevel).m_TextLevel).Text(), "Level 10");
  EXPECT_FALSE(levelTen.empty());
  panel.Setup(RareCard(10), 1, heroStats, noStats);
  EXPECT_EQ(The(The(panel.m_NextLevel).m_TextLevel).Text(), "Level 10");
  EXPECT_EQ(The(panel.m_TextNextLevelDescription).Text(), levelTen) << "nothing changes";
  panel.Setup(RareCard(3), 0, heroStats, noStats);
  EXPECT_EQ(The(The(panel.m_NextLevel).m_TextLevel).Text(), "Level 3");
  panel.SetUpgradeButtonText("300 <sprite name=currency_soft>");
  EXPECT_EQ(The(panel.m_UpgradeButtonText).Text(), "300 <sprite name=currency_soft>");
}

TEST_F(MenuWidgets, AnUpgradeButtonWithoutTheDetailsPopupSaysSo) {
  auto& panel = MakeCard<SpellNextLevelDescriptionHandler>(CardTemplates::kNextLevelDescription);
  Settle();
  ASSERT_TRUE(driver.Tap(fight::CardControls::kMaxUpgradeButton));
  // The whole error list is compared, so a second message from the same tap would fail the test
  // too.
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"SpellNextLevelDescriptionHandler: no skill details popup to upgrade in"});
  (void)panel;
}

// Adds one upgrade panel, made afresh for each test because the member is initialised with the
// fixture, after the base that provides MakeCard. The helpers reach through the panel to a line by
// its child index.
class UpgradeLines : public MenuWidgets {
 protected:
  SpellUpgradeInfo& info = MakeCard<SpellUpgradeInfo>(CardTemplates::kUpgradeInfo);

  static UpgradeInfoEntry Entry(const std::string& text, const std::string& key = "[damage1]") {
    UpgradeInfoEntry entry;
    entry.m_Text = text;
    entry.m_KeywordKey = key;
    return entry;
  }
  // Index 1 is the first line, as the tests use it; child 0 is not one of the line slots.
  engine::Object& Slot(int index) { return The(info.m_UpgradesInfoContainers).Child(static_cast<std::size_t>(index)); }
  UpgradeInfoHandler& LineOf(int index) { return The(Slot(index).Get<UpgradeInfoHandler>()); }
  std::string TextOf(int index) { return The(LineOf(index).m_UpgradeAmount).Text(); }
  bool NewOf(int index) { return The(LineOf(index).m_NewText).ActiveSelf(); }
  bool ConditionShown() { return The(info.m_ConditionText).GetObject().ActiveSelf(); }
  // Counts journal entries rather than looking at the object, because the condition is already
  // active before its entrance plays.
  std::size_t ConditionEntrances() { return h.GetJournal().Count("ui.anim", fight::CardControls::kCondition); }
};

TEST_F(UpgradeLines, ChangedLinesComeFirstThenNewOnesOneEveryThirdOfTwoSeconds) {
  // Short frames keep the timing checks sharp: 0.65 s is 13 frames and ends just before the second
  // line is due.
  h.SetFrameTime(0.05f);
  // Three lines take slots 1 to 3. The waits put the second at about 0.67 s and the third at about
  // 1.33 s; the steps below stop at 0.65, 0.75 and 1.45 s, on either side of the first and past
  // the second.
  info.Setup({Entry("+2 Damage"), Entry("+1 Burn")}, {Entry("Stun", "[stunK]")}, std::nullopt);
  EXPECT_TRUE(Slot(1).ActiveSelf());
  EXPECT_TRUE(Slot(3).ActiveSelf());
  EXPECT_FALSE(Slot(4).ActiveSelf());
  EXPECT_EQ(TextOf(1), "+2 Damage") << "the first line at once";
  EXPECT_EQ(TextOf(2), "");
  h.StepFor(0.65f);
  EXPECT_EQ(TextOf(2), "") << "before 2/3 s";
  h.StepFor(0.1f);
  EXPECT_EQ(TextOf(2), "+1 Burn");
  h.StepFor(0.7f);
  EXPECT_EQ(TextOf(3), "Stun");
  // Only the entry from the second list carries the mark; its place in the panel doesn't matter.
  EXPECT_FALSE(NewOf(1));
  EXPECT_FALSE(NewOf(2));
  EXPECT_TRUE(NewOf(3));
}

TEST_F(UpgradeLines, AConditionTakesThePlaceOfTheNewLinesAfterAnExtraWait) {
  h.SetFrameTime(0.05f);
  info.Setup({Entry("+2 Damage")}, {Entry("Stun", "[stunK]"), Entry("Burn", "[burnK]")}, "On a kill: draw.");
  EXPECT_TRUE(Slot(1).ActiveSelf());
  // Both new entries give way to the condition, so the single changed line is the only slot in
  // use.
  EXPECT_FALSE(Slot(2).ActiveSelf());
  // Object and text are there at once; only the entrance waits, absent at 0.9 s and played once by
  // 1.1 s.
  EXPECT_TRUE(ConditionShown());
  EXPECT_EQ(The(info.m_ConditionText).Text(), "On a kill: draw.");
  h.StepFor(0.9f);
  EXPECT_EQ(ConditionEntrances(), 0u) << "two waits of 0.5 s";
  h.StepFor(0.2f);
  EXPECT_EQ(ConditionEntrances(), 1u);
}

TEST_F(UpgradeLines, NothingToShowShowsNothingAndTooManyLinesFillTheSlotsThereAre) {
  info.Setup({}, {}, std::nullopt);
  for (int i = 1; i <= fight::kUpgradeInfoLineSlots; ++i) EXPECT_FALSE(Slot(i).ActiveSelf());
  EXPECT_FALSE(ConditionShown());

  h.SetFrameTime(0.05f);
  std::vector<UpgradeInfoEntry> many;
  // Entries run from "+0" to "+6". The last slot ends up with "+4", the fifth entry, so the last
  // two are dropped, with one error for both.
  for (int i = 0; i < 7; ++i) {
    // Appended rather than "+" + text: g++ 12 warns on that form's inlined
    // copy (a false -Wrestrict) once enough of it is inlined.
    std::string text = "+";
    text += std::to_string(i);
    many.push_back(Entry(text));
  }
  info.Setup(many, {}, std::nullopt);
  h.StepFor(3.0f);
  EXPECT_EQ(TextOf(fight::kUpgradeInfoLineSlots), "+4");
  EXPECT_EQ(Errors().size(), 1u) << "logged once";
}

TEST_F(UpgradeLines, ALineWithoutIconTakesTheFallbackOfItsTag) {
  const struct {
    const char* key;
    const char* sprite;
  } cases[] = {{"[critDamageIncrease1]", "upgrade_damage"},
               {"[heal1]", "upgrade_heal"},
               {"[damageShield1]", "upgrade_shield"},
               {"[stunK]", ""}};
  // Each round sets up the same line again, so the last row also proves that a key without a
  // fallback clears the icon left by the shield row.
  for (const auto& c : cases) {
    UpgradeInfoHandler& line = LineOf(1);
    UpgradeInfoEntry entry = Entry("x", c.key);
    // A tint unlike plain white, so the check shows that the icon takes the entry's colour, even
    // when it has no sprite.
    entry.m_Color = {0.5f, 0.5f, 1.0f, 1.0f};
    line.Setup(entry, false);
    const engine::SpritePtr& sprite = The(line.m_Icon).GetSprite();
    EXPECT_EQ(sprite != nullptr ? sprite->name : std::string(), c.sprite) << c.key;
    EXPECT_EQ(The(line.m_Icon).GetColor(), entry.m_Color);
  }
  // An entry with nothing set must pass through Setup and leave an empty text.
  UpgradeInfoEntry empty;
  LineOf(1).Setup(empty, true);
  EXPECT_EQ(TextOf(1), "");
}

TEST_F(MenuWidgets, ATrackingSlotShowsItsLabelAndCount) {
  auto& slot = MakeCard<SpellTrackingSlotHandler>(CardTemplates::kTrackingSlot);
  slot.Setup("Kills", 12, nullptr);
  // Setup adds the colon and the markup itself; the caller passes a bare label and number.
  EXPECT_EQ(The(slot.m_TrackingText).Text(), "<color=#AFE9FF>Kills:</color>\n<size=80%>12</size>");
}

TEST_F(MenuWidgets, TheVanityOrbsRewardShowsItsPictureOnceLoadedAndGreysOutWhenLocked) {
  auto& reward = MakeCard<VanityOrbsRewardHandler>(CardTemplates::kVanityOrbsReward);
  reward.Setup("skill_0016", 25);
  EXPECT_EQ(The(reward.m_Amount).Text(), "25");
  EXPECT_EQ(The(reward.m_SkillName).Text(), "Thornlash");
  EXPECT_EQ(The(reward.m_SkillImage).GetSprite(), nullptr) << "not loaded yet";
  Settle();
  EXPECT_NE(The(reward.m_SkillImage).GetSprite(), nullptr);

  // Locking swaps the orb's material and the tooltip's text key. Unlocking has to put back both
  // and leave no material on the picture either.
  reward.SetLocked(true);
  EXPECT_EQ(The(reward.m_Orb).Material(), reward.m_GrayMaterial);
  EXPECT_EQ(The(reward.m_Tooltip).m_TidTag, "INFO/TID_VANITY_ORBS_REWARD_LOCKED");
  reward.SetLocked(false);
  EXPECT_EQ(The(reward.m_Orb).Material(), nullptr);
  EXPECT_EQ(The(reward.m_SkillImage).Material(), nullptr);
  EXPECT_EQ(The(reward.m_Tooltip).m_TidTag, "INFO/TID_VANITY_ORBS_REWARD");

  // An unknown skill is reported once and changes nothing: the amount stays at the earlier 25
  // instead of becoming 3.
  reward.Setup("skill_9999", 3);
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"VanityOrbsRewardHandler: skill 'skill_9999': no skill definition 'skill_9999'"});
  EXPECT_EQ(The(reward.m_Amount).Text(), "25");
}

}  // namespace

}  // namespace fight
