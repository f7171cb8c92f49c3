// Pointer targeting: valid targets, hovering, the waiting skill and the
// next-card discounts of the hand.
#include "fight/controller/skills_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/the.h"
#include "fight/cards/skill_handler.h"
#include "fight/scene/spawn_point_handler.h"
#include "fight/scene/targeting_points.h"
#include "fight/testing/hand_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"

namespace {

using engine::testing::The;

// Fixture for aiming hand cards at characters. It starts with every view present marked
// targetable, so a test about hovering fails or passes on its own condition and not for want of a
// mark. Helpers prepare skills cast by the hero, discount cards and a sandbox match. Tests reach
// the manager by character id, by screen point through the ray, or through the fight controller's
// button press, depending on which part of the path they check.
class Targeting : public fight_testing::HandFixture {
 protected:
  void SetUp() override {
    HandFixture::SetUp();
    // As an aim marks them: only a marked view can be hovered.
    MarkAllTargetable();
  }
  // Covers the views that exist at the time of the call, on both sides; the list holds pointers so
  // that the view vectors are not copied.
  void MarkAllTargetable() {
    for (const auto* side : {&characters->m_PlayerViews, &characters->m_EnemyViews}) {
      for (const fight::CharacterManager::View& view : *side) {
        view.handler.Get()->ShowTargeteableIndicator(true, fight::CharacterHandler::SelectorIcon::NONE, false, false,
                                                     false);
      }
    }
  }
  // The handler is dereferenced unchecked, so the id must belong to a character already placed.
  bool Targetable(const std::string& id) { return characters->GetCharacterHandlerById(id)->m_Targeteable; }
  // A skill of the hero's with the given reach.
  Raid::SkillPtr HeroSkill(const std::string& id) {
    Raid::SkillPtr skill = Skill(id);
    // Targets are judged relative to the caster, so the owner has to be set: a self skill accepts
    // "hero" only because the hero owns it.
    skill->m_OwnerId = "hero";
    return skill;
  }
  // A card whose skill makes the next one cheaper by `amount`.
  fight::SkillHandler& DealDiscount(int slot, int amount) {
    fight::SkillHandler& card = Deal(slot, "skill_0001");
    // Changes the dealt card's own skill; its definition id remains skill_0001, which is what
    // m_SkillsToPlay records once the card is confirmed.
    card.m_Skill->m_HasSpecial = true;
    card.m_Skill->m_SpecialEffect = Raid::SpecialEffectType::NEXT_SKILL_COST_REDUCTION;
    card.m_Skill->m_AmountSpecial = amount;
    return card;
  }
  void MakeSandbox() {
    // The simulator is given a changed copy of its match data. The simulator, its match data and
    // the configuration must all be set, as each is dereferenced unchecked.
    auto match = std::make_shared<Raid::MatchData>(*game->m_Simulator->m_MatchData);
    match->m_SimConfig->m_SimulationType = Raid::SimulationType::SANDBOX;
    game->m_Simulator->m_MatchData = match;
  }
};

// Each row pairs a skill with one character. A refusal is an empty string, also for an id that no
// character has. The area rows show that a character deep in the right side counts as a target,
// not just the first one.
TEST_F(Targeting, ACardAcceptsTheCharactersItsKindReaches) {
  AddCharacter("ally", true);
  AddCharacter("ally2", true);
  const struct {
    const char* name;
    const char* skill;
    const char* target;
    bool accepted;
  } cases[] = {
      {"a chosen enemy target on an enemy", "skill_0001", "foe1", true},
      {"a chosen enemy target on an ally", "skill_0001", "ally", false},
      {"self on its caster", "skill_0002", "hero", true},
      {"self on an ally", "skill_0002", "ally", false},
      {"enemies' area on an enemy", "skill_0159", "foe3", true},
      {"enemies' area on the caster", "skill_0159", "hero", false},
      {"allies' area on a far ally", "skill_0003", "ally2", true},
      {"an unknown character", "skill_0001", "nobody", false},
  };
  for (const auto& c : cases) {
    // With confirm false the call only answers the question, which the check after the loop proves
    // by finding no choice made.
    const std::string found = skills->GetTargetForSkill(std::string(c.target), HeroSkill(c.skill), false);
    EXPECT_EQ(found, c.accepted ? c.target : "") << c.name;
  }
  EXPECT_TRUE(Chosen().empty()) << "nothing confirmed";
}

TEST_F(Targeting, AKindWithoutAChosenTargetAndWithoutAnAreaReachesNobody) {
  Raid::SkillPtr skill = HeroSkill("skill_0001");
  // Its effects now reach every other character, which is not chosen.
  skill->m_TargetDamage1 = Raid::TargetType::ALL_OTHERS;
  // Status effects can bring a target type of their own, so they are emptied as well; the list may
  // be null.
  if (skill->m_RaidStatusEffects) skill->m_RaidStatusEffects->clear();
  // Guards the premise: were the type still selectable, the loop below would test a different
  // rule.
  ASSERT_EQ(skill->GetSelectableTargetType(), Raid::TargetType::UNDEFINED);
  for (const char* id : {"foe1", "foe2", "hero"})
    EXPECT_EQ(skills->GetTargetForSkill(std::string(id), skill, false), "");
}

// Every refusal is preceded by a hover on some other character, so an empty set afterwards shows
// that the hover was cleared and not merely never set.
TEST_F(Targeting, ADeadOrHiddenCharacterIsNotHoveredAndClearsEveryHover) {
  // Set by hand so that hovering foe1 has an earlier hover to remove.
  game->SetCharacterHovered("foe2", true);
  EXPECT_EQ(skills->HandleCharacterHovering(std::string("foe1"), false), "foe1");
  EXPECT_EQ(game->Preview().Hovered(), (std::set<std::string>{"foe1"})) << "it alone is hovered";

  game->StageCharacter("foe3")->m_IsAlive = false;
  EXPECT_EQ(skills->HandleCharacterHovering(std::string("foe3"), false), "");
  EXPECT_TRUE(game->Preview().Hovered().empty());

  // Index 1 is foe2, the second enemy. It is still alive, so only its inactive view can cause the
  // refusal.
  characters->m_EnemyViews[1].object.Get()->SetActive(false);
  // The call for foe3 cleared every hover, so one is put back before the next refusal.
  game->SetCharacterHovered("foe1", true);
  EXPECT_EQ(skills->HandleCharacterHovering(std::string("foe2"), false), "") << "its view is not shown";
  EXPECT_TRUE(game->Preview().Hovered().empty());
  EXPECT_EQ(skills->HandleCharacterHovering(ScreenOf("foe1"), true), "") << "an enemy when allies are wanted";
}

// foe1 is alive, shown and on the wanted side; only the mark given in SetUp is taken away.
TEST_F(Targeting, AViewTheAimDidNotMarkIsNotHovered) {
  game->HideAllTargetSelectors();
  EXPECT_EQ(skills->HandleCharacterHovering(ScreenOf("foe1"), false), "");
  EXPECT_TRUE(game->Preview().Hovered().empty());
}

// Goes through the controller's button press, which has to mark the valid targets and leave the
// others unmarked.
TEST_F(Targeting, AimingASkillThatNeedsATargetMarksTheCharactersItMayChoose) {
  // Removes the marks from SetUp, which would otherwise count as marks made by the aim.
  game->HideAllTargetSelectors();
  AddCharacter("ally", true);
  game->StageCharacter("foe2")->m_IsAlive = false;
  const struct {
    const char* name;
    const char* skill;
    std::vector<std::string> marked;
  } cases[] = {
      {"an enemy target: the living enemies", "skill_0001", {"foe1", "foe3"}},
      {"an ally target", "skill_0005", {"hero", "ally"}},
  };
  for (const auto& c : cases) {
    fight::SkillHandler& card = Deal(0, c.skill);
    ASSERT_NE(card.m_Skill->GetSelectableTargetType(), Raid::TargetType::UNDEFINED) << c.name;
    ASSERT_TRUE(game->OnSkillButtonPressed(&card)) << c.name;
    // Checks all five characters in both directions: for the enemy skill foe2 must stay unmarked
    // because it is dead, and for the ally skill the hero counts among its own allies.
    for (const char* id : {"hero", "ally", "foe1", "foe2", "foe3"}) {
      const bool marked = std::find(c.marked.begin(), c.marked.end(), id) != c.marked.end();
      EXPECT_EQ(Targetable(id), marked) << c.name << ": " << id;
    }
    // A skill still waiting would affect the next press, so it is cancelled and the round reset
    // before slot 0 is dealt again.
    skills->CancelSkillAskingForTarget();
    ResetRound();
  }
}

TEST_F(Targeting, AFreeSpawnPointOnTheWayNamesNobody) {
  // Another layout's point, with no character placed on it, stands between
  // the camera and the first enemy, and a point claiming the enemy's slot
  // that the enemy's view does not stand on.
  const engine::Vec3 foe = characters->GetCharacterHandlerById("foe1")->GetObject().GetTransform().Position();
  // Both points stay in the scene, one 4 and the other 2 units nearer the camera than foe1, so the
  // ray has to get past both. The second is set up with foe1's slot and side, which shows that a
  // matching slot alone does not name a character.
  for (const bool claims : {false, true}) {
    engine::Object& free = e.CreateObject(claims ? "Claiming" : "Free");
    free.GetTransform().SetPosition(foe - engine::Vec3{0.0f, fight::kTargetingHeight, claims ? 2.0f : 4.0f});
    fight::SpawnPointHandler& point = fight::BuildTargetingSpawnPoint(free);
    if (claims) point.Setup(0, false);
  }
  // Runs a frame with the new points in place before any ray is cast.
  h.Step();
  EXPECT_EQ(skills->CharacterAt(ScreenOf("foe1")), "foe1");
  EXPECT_EQ(skills->CharacterAt(Nowhere()), "");
}

TEST_F(Targeting, TheLockSoundPlaysWhenTheHoveredCharacterChanges) {
  // Drops the plays counted so far, so that the later counts cover just the hovers made here.
  TakePlays(SoundId::CARD_ARROW_LOCK);
  skills->HandleCharacterHovering(ScreenOf("foe1"), false);
  skills->HandleCharacterHovering(ScreenOf("foe1"), false);
  EXPECT_EQ(TakePlays(SoundId::CARD_ARROW_LOCK), 1);
  skills->HandleCharacterHovering(ScreenOf("foe2"), false);
  EXPECT_EQ(TakePlays(SoundId::CARD_ARROW_LOCK), 1);
  // Hovering nobody is silent itself but forgets the last character: the two calls together give
  // one play, for the return to foe2.
  skills->HandleCharacterHovering(Nowhere(), false);
  skills->HandleCharacterHovering(ScreenOf("foe2"), false);
  EXPECT_EQ(TakePlays(SoundId::CARD_ARROW_LOCK), 1) << "after a hover of nobody, again";
}

// The sides swap for the wanted-side check: with allies wanted foe2 is accepted and the hero
// refused, and with enemies wanted the hero is accepted.
TEST_F(Targeting, InASandboxWhileControllingPlayerTwoAlliesAreTheSecondSide) {
  MakeSandbox();
  game->m_ControllingPlayer2 = true;
  EXPECT_EQ(skills->HandleCharacterHovering(std::string("foe2"), true), "foe2");
  EXPECT_EQ(skills->HandleCharacterHovering(std::string("hero"), true), "");
  EXPECT_EQ(skills->HandleCharacterHovering(std::string("hero"), false), "hero");
}

// The second press of the same card undoes the first. Both presses report true, and
// m_SelectingTarget follows the waiting skill in each direction.
TEST_F(Targeting, PressingTheCardThatWaitsForATargetCancelsIt) {
  fight::SkillHandler& card = Deal(0, "skill_0001");
  EXPECT_TRUE(game->OnSkillButtonPressed(&card));
  ASSERT_NE(skills->m_SkillAskingForTarget, nullptr);
  EXPECT_TRUE(game->m_SelectingTarget);
  EXPECT_TRUE(game->OnSkillButtonPressed(&card));
  EXPECT_EQ(skills->m_SkillAskingForTarget, nullptr);
  EXPECT_FALSE(game->m_SelectingTarget);
}

TEST_F(Targeting, ACardWithoutAChosenTargetIsChosenAtItsPress) {
  fight::SkillHandler& card = Deal(0, "skill_0159");
  EXPECT_TRUE(game->OnSkillButtonPressed(&card));
  EXPECT_EQ(skills->m_SkillAskingForTarget, nullptr);
  EXPECT_FALSE(game->m_SelectingTarget);
  // The dash after the @ takes the place of a target id, since the card is chosen without one.
  EXPECT_EQ(Chosen(), std::vector<std::string>{"skill_0159@-"});
  EXPECT_TRUE(card.m_InPlay);
}

// Confirms directly on the manager, without aiming, to look at the discounts alone. The reference
// card keeps 0 so that it does not cheapen itself, and cancelling it leaves no reference, which
// returns the other card to 0.
TEST_F(Targeting, AConfirmedDiscountCardLowersEveryOtherCardButItsOwn) {
  fight::SkillHandler& discount = DealDiscount(0, 1);
  fight::SkillHandler& other = Deal(1, "skill_0004");
  fight::SkillHandler& instant = Deal(2, "skill_0102");
  skills->ConfirmSkillToPlay(*discount.m_Skill);
  EXPECT_EQ(discount.m_ManaDiscount, 0);
  EXPECT_EQ(other.m_ManaDiscount, 1);
  EXPECT_EQ(instant.m_ManaDiscount, 0) << "an instant takes no discount";
  EXPECT_TRUE(discount.m_InPlay);
  EXPECT_EQ(skills->m_SkillsToPlay, std::vector<std::string>{"skill_0001"});

  skills->CancelSkillToPlay(*discount.m_Skill);
  EXPECT_FALSE(discount.m_InPlay);
  EXPECT_EQ(other.m_ManaDiscount, 0) << "no card left on the timeline";
  EXPECT_TRUE(skills->m_SkillsToPlay.empty());
}

// The dear card costs 3 with 2 mana available; a discount of 1 brings it to 2, which is just
// affordable.
TEST_F(Targeting, ADiscountThatMakesACardAffordableLightsItUntilItIsTakenBack) {
  game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 2;
  fight::SkillHandler& discount = DealDiscount(0, 1);
  fight::SkillHandler& dear = Deal(1, "skill_0159");
  ASSERT_EQ(dear.m_BaseManaCost, 3);
  // Brings the playable flag up to date with the lowered mana as a starting point. The test does
  // not refresh again, so the later changes must come from confirming and cancelling.
  dear.RefreshVisualIndicators(true, true);
  ASSERT_FALSE(dear.m_Playable) << "three mana with two on the bar";

  skills->ConfirmSkillToPlay(*discount.m_Skill);
  EXPECT_TRUE(dear.m_Playable) << "the discount brings it to two";
  EXPECT_TRUE(The(dear.m_PlayableGlow).ActiveSelf());

  skills->CancelSkillToPlay(*discount.m_Skill);
  EXPECT_FALSE(dear.m_Playable) << "the discount left with its card";
  EXPECT_FALSE(The(dear.m_PlayableGlow).ActiveSelf());
}

}  // namespace
