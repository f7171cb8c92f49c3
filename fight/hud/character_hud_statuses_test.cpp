/*
 * Checks how the HUD turns gained and lost statuses into records and icons, and how it hands them
 * on to the hero overview and the summary tab. AddOrDeleteStatusEffect stacks a status into its
 * record or removes the matching one, while Setup, a refresh and a prediction rebuild the records
 * from a character's attached statuses. The tests read the records for what the HUD knows and the
 * active icon slots for what it draws. The two can differ in number, since there are four slots
 * and the last one can stand for the statuses that do not fit.
 */
#include <gtest/gtest.h>

#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/testing/the.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/hero_overview_handler.h"
#include "fight/hud/hero_overview_layout.h"
#include "fight/hud/stats_summary_handler.h"
#include "fight/hud/tab_character_hud_handler.h"
#include "fight/hud/tab_summary_handler.h"
#include "fight/hud/tab_summary_layout.h"
#include "fight/testing/hud_fixture.h"
#include "sim/combat/character.h"

namespace fight {

namespace {

using engine::testing::The;
using Expiration = Raid::Expiration;

constexpr const char* kPoison = "status_effect_0030";     // never expires, has an amount
constexpr const char* kProtected = "status_effect_0016";  // two rounds
constexpr const char* kInvincible = "status_effect_0006";
constexpr const char* kPassive = "status_effect_0029";  // invisible
constexpr const char* kStun = "status_effect_0002";
constexpr const char* kTaunt = "status_effect_0037";

// Builds what the HUD is told about one status. The caller picks the expiration freely, so a test
// can set it apart from the definition; ExpirationOf gives the defined one.
Raid::StatusEffectView Entry(const char* id, Expiration expiration, int amount, bool guaranteed = false,
                             bool firstRound = false) {
  Raid::StatusEffectView entry;
  entry.m_Id = id;
  entry.m_Expiration = expiration;
  entry.m_Amount = Raid::Decimal(amount);
  entry.m_IsGuaranteed = guaranteed;
  entry.m_FirstRound = firstRound;
  return entry;
}

Expiration ExpirationOf(const char* id) { return GameUtils::GameData().GetStatusEffectById(id).m_Expiration; }

class CharacterHudStatusesTest : public fight_testing::HudFixture {
 protected:
  CharacterHudStatusesTest() : hud(MakeHud()) {
    hud.Setup(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"), nullptr, hero, false);
  }

  // The shown icons, by status id ("+" for the extra-status slot).
  std::vector<std::string> Icons() const {
    std::vector<std::string> icons;
    for (const engine::Ref<StatusEffectHandler>& slot : hud.m_DisplayedStatusEffects) {
      const StatusEffectHandler& icon = The(slot);
      // Slots without a status stay in the list but are inactive, so they are left out here.
      if (!icon.GetObject().ActiveSelf()) continue;
      // The extra-status flag is tested first, so the definition is not read for a slot that
      // stands for several statuses.
      icons.push_back(icon.m_IsExtraStatusDisplay ? "+" : icon.m_StatusEffectDef->m_Id);
    }
    return icons;
  }

  Raid::CharacterPtr hero = Character("hero", 100, true, true);
  CharacterHUDHandler& hud;
};

// The amounts add up to 2 + 3 = 5, and the guarantee of the second gain carries over to the
// record, which also turns on the icon's frame.
TEST_F(CharacterHudStatusesTest, AStatusAddedTwiceStacksIntoOneIcon) {
  hud.AddOrDeleteStatusEffect(Entry(kPoison, Expiration::NEVER, 2, false), true);
  hud.AddOrDeleteStatusEffect(Entry(kPoison, Expiration::NEVER, 3, true), true);
  ASSERT_EQ(hud.m_StatusRecords.size(), 1u);
  EXPECT_EQ(hud.m_StatusRecords[0].m_Status.m_Amount, Raid::Decimal(5));
  EXPECT_TRUE(hud.m_StatusRecords[0].m_Status.m_IsGuaranteed);
  const StatusEffectHandler& icon = The(hud.m_DisplayedStatusEffects[0]);
  EXPECT_EQ(The(icon.m_CooldownTextfield).Text(), "5");
  EXPECT_TRUE(The(icon.m_GuaranteedFrameImage).Enabled());
  // Both gains are logged, and the icon count stays at 1 because the second one joined the first.
  EXPECT_EQ(TakeHudLines(), (std::vector<std::string>{"fight.hud: status id=hero add=status_effect_0030 icons=1",
                                                      "fight.hud: status id=hero add=status_effect_0030 icons=1"}));
}

// A status without an amount gained again stays the instance it first was
// in the simulator, which expires it with its first guarantee.
TEST_F(CharacterHudStatusesTest, AStatusWithoutAnAmountKeepsTheGuaranteeItWasFirstGainedWith) {
  const Expiration expiration = ExpirationOf(kTaunt);
  hud.AddOrDeleteStatusEffect(Entry(kTaunt, expiration, 0, false), true);
  hud.AddOrDeleteStatusEffect(Entry(kTaunt, expiration, 0, true), true);
  ASSERT_EQ(hud.m_StatusRecords.size(), 1u);
  EXPECT_FALSE(hud.m_StatusRecords[0].m_Status.m_IsGuaranteed);
  MarkErrors();
  // The removal carries the first gain's flag, false. Had the second gain changed the record to
  // guaranteed, this call would find no match and log an error.
  hud.AddOrDeleteStatusEffect(Entry(kTaunt, expiration, 0, false), false);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  EXPECT_EQ(Icons(), std::vector<std::string>{});
}

// For a two-round status the first-round flag is part of what makes two entries the same, because
// the older one runs out a round before the newer.
TEST_F(CharacterHudStatusesTest, TwoRoundStatusesOfThisAndTheLastRoundStayApart) {
  hud.AddOrDeleteStatusEffect(Entry(kProtected, Expiration::TWO_ROUNDS, 25, false, true), true);
  hud.AddOrDeleteStatusEffect(Entry(kProtected, Expiration::TWO_ROUNDS, 25, false, false), true);
  EXPECT_EQ(Icons(), (std::vector<std::string>{kProtected, kProtected}));
  // Other expirations stack whatever the first-round flag.
  hud.AddOrDeleteStatusEffect(Entry(kPoison, Expiration::NEVER, 1, false, true), true);
  hud.AddOrDeleteStatusEffect(Entry(kPoison, Expiration::NEVER, 1, false, false), true);
  // Two records of the two-round status and one of the stacked poison.
  EXPECT_EQ(hud.m_StatusRecords.size(), 3u);
}

// A removal whose flag differs from the record's leaves the icon in place and logs an error; the
// one with the same flag takes it away.
TEST_F(CharacterHudStatusesTest, RemovingNeedsTheSameGuaranteedFlag) {
  hud.AddOrDeleteStatusEffect(Entry(kPoison, Expiration::NEVER, 2, true), true);
  MarkErrors();
  hud.AddOrDeleteStatusEffect(Entry(kPoison, Expiration::NEVER, 2, false), false);
  EXPECT_EQ(Icons(), std::vector<std::string>{kPoison});
  ASSERT_FALSE(Errors().empty());
  EXPECT_EQ(Errors()[0],
            "Trying to destroy the status effect status_effect_0030, but it's not present in the "
            "visualization");
  hud.AddOrDeleteStatusEffect(Entry(kPoison, Expiration::NEVER, 2, true), false);
  EXPECT_EQ(Icons(), std::vector<std::string>{});
  // With the last icon gone the container is hidden too.
  EXPECT_FALSE(The(hud.m_StatusEffectsContainerTransform).ActiveSelf());
}

// The overlay follows the status itself: it is expected although the amount is 0.
TEST_F(CharacterHudStatusesTest, InvincibilityShowsAndHidesTheImmuneOverlay) {
  const Expiration expiration = ExpirationOf(kInvincible);
  EXPECT_FALSE(The(hud.m_HealthBarImmune).ActiveSelf());
  hud.AddOrDeleteStatusEffect(Entry(kInvincible, expiration, 0), true);
  EXPECT_TRUE(The(hud.m_HealthBarImmune).ActiveSelf());
  hud.AddOrDeleteStatusEffect(Entry(kInvincible, expiration, 0), false);
  EXPECT_FALSE(The(hud.m_HealthBarImmune).ActiveSelf());
}

TEST_F(CharacterHudStatusesTest, InvisibleAndUnknownStatusesGetNoIcon) {
  // This status has a definition but is invisible, so it gets no icon. It is added before the
  // mark, which leaves the unknown id as the source of the one error expected below.
  hud.AddOrDeleteStatusEffect(Entry(kPassive, Expiration::NEVER, 1), true);
  MarkErrors();
  hud.AddOrDeleteStatusEffect(Entry("status_effect_9999", Expiration::NEVER, 1), true);
  EXPECT_EQ(Icons(), std::vector<std::string>{});
  EXPECT_EQ(Errors(), std::vector<std::string>{"Status effect 'status_effect_9999' has no definition"});
}

// One status gives a grid constraint of 1, five give 2. Five statuses do not fit into four slots,
// so three keep their icons and the fourth slot becomes the extra-status display.
TEST_F(CharacterHudStatusesTest, TheGridAndTheExtraSlotFollowTheNumberOfStatuses) {
  const char* ids[] = {kPoison, kStun, kTaunt, kInvincible, kProtected};
  hud.AddOrDeleteStatusEffect(Entry(ids[0], ExpirationOf(ids[0]), 1), true);
  EXPECT_EQ(The(hud.m_StatusLayout).ConstraintCount(), 1);
  EXPECT_TRUE(The(hud.m_StatusEffectsContainerTransform).ActiveSelf());
  for (int i = 1; i < 5; ++i) hud.AddOrDeleteStatusEffect(Entry(ids[i], ExpirationOf(ids[i]), 1), true);
  EXPECT_EQ(The(hud.m_StatusLayout).ConstraintCount(), 2);
  EXPECT_EQ(Icons(), (std::vector<std::string>{kPoison, kStun, kTaunt, "+"}));
  // The last slot shows the common extra sprite instead of the picture of a status.
  EXPECT_EQ(The(The(hud.m_DisplayedStatusEffects.back()).m_Image).GetSprite(), hud.m_ExtraStatusSprite);
  EXPECT_EQ(hud.UpdateTABStatus().size(), 4u) << "the summary tab gets at most four";
}

// The fight binds each HUD anew to the next stage's characters: a HUD that
// followed a stunned, invincible character shows, from then on, only the
// icons and overlay of the character it follows now, and that character's
// own stun can be removed without a complaint.
TEST_F(CharacterHudStatusesTest, AHudBoundToTheNextCharacterShowsOnlyItsStatuses) {
  struct Case {
    const char* label;
    std::vector<const char*> statuses;  // of the character bound next
    std::vector<std::string> icons;
    bool immune;
  };
  const Case cases[] = {
      {"no status", {}, {}, false},
      {"its own statuses", {kInvincible, kPassive}, {kInvincible}, true},
  };
  for (const Case& c : cases) {
    // Each case starts again from the hero, who has no attached statuses, so the two statuses
    // added next are the ones that must not survive the change of character.
    hud.Setup(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"), nullptr, hero, false);
    // Guaranteed on purpose, unlike the next character's stun. If this record were left over, the
    // later stun would stack into it and keep its guarantee, and the removal without one would
    // fail with an error.
    hud.AddOrDeleteStatusEffect(Entry(kStun, ExpirationOf(kStun), 0, true), true);
    hud.AddOrDeleteStatusEffect(Entry(kInvincible, ExpirationOf(kInvincible), 0), true);
    const Raid::CharacterPtr next = Character("next", 100, true, false);
    // The next character brings its statuses along as attached data, so Setup itself has to build
    // the icons from them.
    for (const char* id : c.statuses) {
      Raid::StatusEffectData status;
      status.m_Id = id;
      next->m_AttachedStatusEffects.push_back(status);
    }
    hud.Setup(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"), nullptr, next, true);
    EXPECT_EQ(Icons(), c.icons) << c.label;
    EXPECT_EQ(The(hud.m_HealthBarImmune).ActiveSelf(), c.immune) << c.label;
    // The next character is stunned, then its stun runs out.
    MarkErrors();
    hud.AddOrDeleteStatusEffect(Entry(kStun, ExpirationOf(kStun), 0, false), true);
    // After the stun has come and gone, the icons must be those from right after Setup.
    hud.AddOrDeleteStatusEffect(Entry(kStun, ExpirationOf(kStun), 0, false), false);
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << c.label;
    EXPECT_EQ(Icons(), c.icons) << c.label;
  }
}

TEST_F(CharacterHudStatusesTest, ARefreshRebuildsTheIconsFromTheCharactersStatuses) {
  // This stun is known to the HUD alone and not attached to the hero, so the refresh has to drop
  // it.
  hud.AddOrDeleteStatusEffect(Entry(kStun, ExpirationOf(kStun), 1), true);
  for (const char* id : {kPoison, kPassive, kProtected}) {
    Raid::StatusEffectData status;
    status.m_Id = id;
    status.m_Amount = Raid::Decimal(2);
    hero->m_AttachedStatusEffects.push_back(status);
  }
  hud.RefreshStatusEffectVisuals(*hero);
  EXPECT_EQ(Icons(), (std::vector<std::string>{kPoison, kProtected}));
  // The attached data sets no expiration, so the two rounds must come from the definition. Index 1
  // is the third status attached, as the invisible one before it gets no record.
  EXPECT_EQ(hud.m_StatusRecords[1].m_Status.m_Expiration, Expiration::TWO_ROUNDS) << "from the definition";
  EXPECT_EQ(hud.UpdateTABStatus().size(), 2u);
}

TEST_F(CharacterHudStatusesTest, TheOverviewAndTheSummaryTabFollowTheRecordsButNotAPrediction) {
  HeroOverviewHandler& overview = fight::BuildHeroOverview(*canvasObject, "Overview", {0.0f, 0.0f});
  TabSummaryHandler& tab = fight::BuildSummaryTab(e.CreateObject("Summary"));
  StatsSummaryHandler& block = The(tab.m_SummaryP1[1]);
  // The tab finds the block to update by this id, which is the id of the HUD's character. The
  // block at index 0 is not given it and must stay empty.
  block.m_Id = "hero";
  // Lists the block's icon slots in order, with "-" for a slot that has no status.
  const auto summaryIcons = [&] {
    std::vector<std::string> ids;
    for (const engine::Ref<StatusEffectHandler>& icon : The(block.m_CharacterHUD).m_StatusEffects) {
      const StatusEffectDef* def = The(icon).m_StatusEffectDef;
      ids.push_back(def != nullptr ? def->m_Id : "-");
    }
    return ids;
  };
  // Both links are set before the statuses are added, since the HUD passes its records on with
  // each change.
  hud.m_HeroOverview = &overview;
  hud.m_TabSummaryHandler = &tab;
  const char* ids[] = {kPoison, kStun, kTaunt, kInvincible, kProtected};
  for (const char* id : ids) hud.AddOrDeleteStatusEffect(Entry(id, ExpirationOf(id), 1), true);
  // The overview takes all five statuses, while the summary tab stops at the first four.
  EXPECT_EQ(overview.ShownStatusIcons(), 5u);
  EXPECT_EQ(summaryIcons(), (std::vector<std::string>{kPoison, kStun, kTaunt, kInvincible}));
  EXPECT_EQ(The(The(The(tab.m_SummaryP1[0]).m_CharacterHUD).m_StatusEffects[0]).m_StatusEffectDef, nullptr)
      << "another character's block";

  // The current side is empty and the predicted side has one stun, so the overview drops from five
  // icons to one, and the tab keeps the real statuses.
  Raid::Character current;
  Raid::Character predicted;
  Raid::StatusEffectData stun;
  stun.m_Id = kStun;
  predicted.m_AttachedStatusEffects.push_back(stun);
  hud.SetPredictionStatusEffectVisuals(current, predicted);
  EXPECT_EQ(overview.ShownStatusIcons(), 1u);
  EXPECT_EQ(summaryIcons(), (std::vector<std::string>{kPoison, kStun, kTaunt, kInvincible}))
      << "a prediction leaves the summary tab";

  // From here the panel belongs to another character, so a status gained by this HUD's hero must
  // not reach it.
  overview.m_ShownCharacter = Character("someone else", 10, true, true);
  hud.AddOrDeleteStatusEffect(Entry(kPoison, Expiration::NEVER, 1), true);
  EXPECT_EQ(overview.ShownStatusIcons(), 1u) << "the panel shows another character";
}

}  // namespace

}  // namespace fight
