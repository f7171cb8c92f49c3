// The definition half of a card face, the pseudo-card, greying out, the
// extra visuals, the details popup's refusals and the release effect.
#include "fight/cards/skill_visuals_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/particle.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/keyword_button_handler.h"
#include "fight/cards/keyword_button_layout.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/skill_visuals_combat_value.h"
#include "fight/testing/cards_fixture.h"
#include "fight/testing/gameplay_scene.h"
#include "sim/combat/skill.h"
#include "sim/records/asset_id.h"

namespace fight {

namespace {

using engine::testing::The;
using fight::CardTemplates;

// Tests read a face in two ways. Line gives what is drawn at a widget path and is empty when
// nothing is drawn there; The(...) gives the widget's own state, which can outlive its being
// hidden. Settle runs between a set-up and the Line checks that follow it.
class FaceVisuals : public fight_testing::CardsFixture {
 protected:
  SkillVisualsHandler& Card(const char* address = CardTemplates::kHandCard) {
    return MakeCard<SkillVisualsHandler>(address);
  }
  // The name of the face's trail instance; "" without one.
  static std::string TrailName(const SkillVisualsHandler& face) {
    // No trail yields an empty string rather than a null access, so absence can be compared like a
    // name. An instance carries the "(Clone)" suffix of its template's name.
    const engine::Object* trail = face.m_TrailInstance();
    return trail != nullptr ? trail->Name() : std::string();
  }
  // Counts the container's children, not the instance the face remembers, so an old trail left
  // behind by a second set-up would show as 2.
  static std::size_t TrailCount(const SkillVisualsHandler& face) { return The(face.m_TrailContainer).ChildCount(); }
};

// The cost text is erased as well as hidden, unlike a collectible's number, which keeps its old
// text. The name check at the end shows that the empty lines come from hidden parts and not from a
// face that drew nothing.
TEST_F(FaceVisuals, APassiveSkillHasNoGemNoCostAndNoLevel) {
  SkillVisualsHandler& face = Card();
  face.SetupVisuals(*Skill("skill_0033"));
  Settle();
  EXPECT_EQ(Line(face.GetObject(), "ManaGem"), "");
  EXPECT_EQ(Line(face.GetObject(), "ManaCost"), "");
  EXPECT_EQ(The(face.m_TextManaCost).Text(), "");
  EXPECT_EQ(Line(face.GetObject(), "Level/LevelText"), "");
  EXPECT_NE(Line(face.GetObject(), "Name").find("\"Smouldering Hide\" size"), std::string::npos);
}

// A fire skill at cosmetic level 0 normally has no trail of its own, so a trail here can come only
// from the ultimate look. The white tint belongs to the frame alone; the element's colour still
// reaches the keyword area.
TEST_F(FaceVisuals, AnUltimateTakesItsFrameInWhiteAndItsTrailFromTheUltimateLook) {
  SkillVisualsHandler& face = Card(CardTemplates::kMenuCard);
  face.SetupVisuals(*Skill("skill_0025"));
  Settle();
  const std::string frame = Line(face.GetObject(), "Frame");
  EXPECT_NE(frame.find("#FFFFFFFF sprite=sprite_frame_fire_ultimate"), std::string::npos) << frame;
  // The keyword area keeps the element's colour (its frame is hidden with
  // the keywords, so it is read on the widget).
  EXPECT_EQ(The(face.m_ImageKeywordsFrame).GetColor(), (engine::Color{0.92f, 0.35f, 0.2f, 1.0f}));
  EXPECT_EQ(Line(face.GetObject(), "ManaGem"), "");
  EXPECT_EQ(TrailName(face), "vfx_trail_fire_ultimate(Clone)") << "cosmetic level 0, the ultimate look's trail";
}

// The menu card's keyword row holds keyword buttons: a skill whose text
// names keywords shows one button a keyword, with its icon and its
// explanation, and the row shows with them; a skill naming none leaves the
// row hidden.
TEST_F(FaceVisuals, TheKeywordRowShowsAButtonForEachKeywordOfTheText) {
  SkillVisualsHandler& face = Card(CardTemplates::kMenuCard);
  // The template lays out a fixed set of buttons; a skill with fewer keywords leaves the rest
  // inactive, which is why the loop below counts active ones instead of the list's size.
  ASSERT_EQ(face.m_KeywordButtons.size(), static_cast<std::size_t>(fight::kCardKeywordButtons));
  int withKeywords = 0;
  int without = 0;
  // One face is reused for all the skills, so buttons and row left over from the previous skill
  // must be put away by the next set-up.
  for (const char* id : {"skill_0025", "skill_0005", "skill_0001", "skill_0033", "skill_0097"}) {
    face.SetupVisuals(*Skill(id));
    // The buttons are filled here, not by SetupVisuals. The cost of -1 leaves the mana cost alone.
    face.SetupGameplay(Skill(id), heroStats, noStats, -1);
    int shown = 0;
    for (const engine::Ref<engine::Component>& ref : face.m_KeywordButtons) {
      // The handles are typed as plain components, so the cast also checks that the template put
      // keyword buttons there.
      const auto* button = dynamic_cast<const KeywordButtonHandler*>(ref.Get());
      ASSERT_NE(button, nullptr) << id;
      if (!button->GetObject().ActiveSelf()) continue;
      ++shown;
      EXPECT_FALSE(The(button->m_TextDescriptionTop).Text().empty()) << id << ": a shown button explains its keyword";
    }
    EXPECT_EQ(The(face.m_ContainerKeywords).ActiveSelf(), shown > 0) << id;
    (shown > 0 ? withKeywords : without) += 1;
  }
  // Without this the loop would also pass if every row stayed hidden, since zero buttons and a
  // hidden row agree.
  EXPECT_GT(withKeywords, 0) << "none of the cards showed a keyword";
}

TEST_F(FaceVisuals, ARuneMastersTheCard) {
  SkillVisualsHandler& face = Card();
  Raid::SkillPtr skill = Skill("skill_0004");
  // The overload taking a skill reads the rune from the skill itself, so changing this field and
  // setting up again is enough to change the look.
  skill->m_RuneId = "rune_0001";
  face.SetupVisuals(*skill);
  Settle();
  EXPECT_NE(Line(face.GetObject(), "Frame").find("sprite=sprite_frame_fire_mastered"), std::string::npos);
  // MASTERED_SPELL of the palette.
  EXPECT_NE(Line(face.GetObject(), "Name").find("#FFB028FF"), std::string::npos) << Line(face.GetObject(), "Name");
  // The rune's picture in its palette colour (RED).
  EXPECT_NE(Line(face.GetObject(), "RuneSlot/RuneImage").find("#EA3132FF sprite=sprite_rune_0001"), std::string::npos);

  // The same face goes back to a skill without a rune: the mastered frame, name colour and rune
  // picture must all be undone, giving the white name and the level 0 frame.
  skill->m_RuneId.reset();
  face.SetupVisuals(*skill);
  Settle();
  EXPECT_EQ(Line(face.GetObject(), "RuneSlot/RuneImage"), "");
  EXPECT_NE(Line(face.GetObject(), "Name").find("#FFFFFFFF"), std::string::npos);
  EXPECT_NE(Line(face.GetObject(), "Frame").find("sprite=sprite_frame_fire_0"), std::string::npos);
}

TEST_F(FaceVisuals, ACollectibleShowsItsSerialNumber) {
  SkillVisualsHandler& face = Card();
  Raid::SkillPtr skill = Skill("skill_0004");
  auto collectible = std::make_shared<Raid::CollectibleData>();
  collectible->m_Number = 42;
  skill->m_CollectibleData = collectible;
  face.SetupVisuals(*skill);
  Settle();
  EXPECT_NE(Line(face.GetObject(), "Collectible/CollectibleNumber").find("\"#42\""), std::string::npos);

  skill->m_CollectibleData.reset();
  face.SetupVisuals(*skill);
  Settle();
  EXPECT_EQ(Line(face.GetObject(), "Collectible/CollectibleNumber"), "");
  // Only the display goes away; the label is not rewritten. Code reading this text must not take
  // it as proof that the card is a collectible.
  EXPECT_EQ(The(face.m_TextCollectibleNumber).Text(), "#42") << "the number keeps its old value";
}

TEST_F(FaceVisuals, TheNameTakesTheElementsGradientWhereTheLookAsksForIt) {
  SkillVisualsHandler& face = Card();
  Raid::SkillPtr skill = Skill("skill_0004");
  // Level 3 comes before level 1 on purpose: going down proves that a set-up removes a gradient
  // written by an earlier one, not merely that it doesn't add one.
  skill->m_CosmeticLevel = 3;
  face.SetupVisuals(*skill);
  Settle();
  EXPECT_NE(Line(face.GetObject(), "Name").find("gradient="), std::string::npos);
  skill->m_CosmeticLevel = 1;
  face.SetupVisuals(*skill);
  Settle();
  EXPECT_EQ(Line(face.GetObject(), "Name").find("gradient="), std::string::npos);
}

TEST_F(FaceVisuals, ASecondSetUpReplacesTheTrailAndTheSkipFlagKeepsIt) {
  SkillVisualsHandler& face = Card(CardTemplates::kMenuCard);
  Raid::SkillPtr skill = Skill("skill_0004");
  // Level 2 has a trail of its own, so the result doesn't depend on a fight's default trail.
  skill->m_CosmeticLevel = 2;
  face.SetupVisuals(*skill);
  const engine::Object* first = face.m_TrailInstance();
  face.SetupVisuals(*skill);
  Settle();
  // The first trail may be gone by now; its address is compared but never followed.
  EXPECT_NE(face.m_TrailInstance(), first);
  EXPECT_EQ(TrailCount(face), 1u);
  EXPECT_EQ(TrailName(face), "vfx_trail_fire_collection(Clone)");
  const engine::Object* kept = face.m_TrailInstance();
  // The arguments are squarePicture, then skipTrail. Skipping leaves the existing instance in
  // place; it neither replaces nor removes it.
  face.SetupVisuals(*skill, false, true);
  Settle();
  EXPECT_EQ(face.m_TrailInstance(), kept);
  EXPECT_EQ(The(face.m_TrailInstance()).Layer(), 5) << "the render layer named UI";
}

TEST_F(FaceVisuals, TheDefaultFightTrailStandsInOnlyInTheFightScene) {
  // Cosmetic level 0 has no trail of its own.
  SkillVisualsHandler& hand = Card();
  hand.SetupVisuals(*Skill("skill_0004"));
  EXPECT_EQ(TrailName(hand), "") << "outside the fight";
  fight_testing::BuildGameplayScene(e);
  // The face was made before the scene existed and still finds the default trail, so the fight's
  // trail is looked up at set-up and not when the card is made.
  hand.SetupVisuals(*Skill("skill_0004"));
  EXPECT_EQ(TrailName(hand), std::string(fight_testing::kDefaultTrailName) + "(Clone)");
  // Made while the scene exists, so the missing trail is due to this template and not to an absent
  // fight.
  SkillVisualsHandler& menu = Card(CardTemplates::kMenuCard);
  menu.SetupVisuals(*Skill("skill_0004"));
  EXPECT_EQ(TrailName(menu), "") << "a face without the fight's trail";
}

TEST_F(FaceVisuals, TheSquareLookTakesTheSquarePictureAndTheTimelineFrames) {
  SkillVisualsHandler& face = Card(CardTemplates::kTimelineCard);
  // squarePicture is left at false here; the square look comes from the timeline template itself.
  // Its frame sprite has no cosmetic level suffix, unlike sprite_frame_fire_0.
  face.SetupVisuals(*Skill("skill_0004"));
  Settle();
  EXPECT_NE(Line(face.GetObject(), "Picture").find("sprite=sprite_skill_0004_square"), std::string::npos);
  EXPECT_NE(Line(face.GetObject(), "Frame").find("sprite=sprite_timeline_frame_fire"), std::string::npos);
}

TEST_F(FaceVisuals, TheImageExporterDrawsADefinitionWithTheDefaults) {
  SkillVisualsHandler& face = Card(CardTemplates::kExportCard);
  const SkillDef& definition = Def("skill_0010");
  // The definition overload without further arguments means no collectible, cosmetic level 0 and
  // no rune, hence the frame ending in _0.
  face.SetupVisuals(&definition);
  // With -1 the "4" written by SetupVisuals from the definition survives; a real cost would
  // replace it.
  face.SetupGameplay(Skill("skill_0010"), heroStats, noStats, -1);
  Settle();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
  EXPECT_NE(Line(face.GetObject(), "Frame").find("sprite=sprite_frame_normal_0"), std::string::npos);
  EXPECT_NE(Line(face.GetObject(), "ManaCost").find("#FFFFFFFF \"4\""), std::string::npos) << "the cost stays";
  EXPECT_NE(Line(face.GetObject(), "Level/LevelText").find("\"Level 1\""), std::string::npos);
}

TEST_F(FaceVisuals, CustomSetFillsAPseudoCard) {
  const struct {
    int mana;
    bool gem;
    const char* cost;
  } cases[] = {{-1, false, ""}, {3, true, "3"}};
  for (const auto& c : cases) {
    SkillVisualsHandler& face = Card(CardTemplates::kCombatLogCard);
    Raid::SkillPtr skill = Skill("skill_0004");
    // A real skill at cost 2 comes first, so CustomSet has something to clear: with mana -1 the
    // text goes from "2" to empty, with 3 it becomes "3", and the remembered skill and combat
    // value go in both cases.
    face.SetupGameplay(skill, heroStats, noStats, 2);
    face.CustomSet("Start of round", nullptr, Raid::Element::NORMAL, 0, c.mana, false);
    Settle();
    EXPECT_EQ(!Line(face.GetObject(), "ManaGem").empty(), c.gem) << c.mana;
    EXPECT_EQ(The(face.m_TextManaCost).Text(), c.cost) << c.mana;
    EXPECT_EQ(face.m_Skill(), nullptr);
    EXPECT_NE(Line(face.GetObject(), "Description").find("\"START OF ROUND\""), std::string::npos);
    EXPECT_NE(Line(face.GetObject(), "Frame").find("sprite=sprite_frame_normal_0"), std::string::npos);
    EXPECT_EQ(Line(face.GetObject(), "CombatValue/Text"), "");
  }
}

TEST_F(FaceVisuals, GreyingOutAndBackGivesTheImagesTheirDefaultLook) {
  SkillVisualsHandler& face = Card(CardTemplates::kMenuCard);
  face.SetupVisuals(*Skill("skill_0004"));
  // The list is filled as a skill is set, so SetupVisuals has to come first; with an empty list
  // both loops below would pass without checking anything.
  ASSERT_FALSE(face.m_ImagesToDesaturate.empty());
  face.Desaturate(true);
  for (const auto& image : face.m_ImagesToDesaturate) EXPECT_EQ(The(image).Material(), persistentUi.grey);
  face.Desaturate(false);
  for (const auto& image : face.m_ImagesToDesaturate) EXPECT_EQ(The(image).Material(), nullptr);
}

TEST_F(FaceVisuals, HidingTheCombatValuesLeavesTheSecondBadge) {
  SkillVisualsHandler& face = Card();
  Raid::SkillPtr skill = Skill("skill_0001");
  face.SetupVisuals(*skill);
  face.SetupGameplay(skill, heroStats, noStats, -1);
  face.HideCombatValues();
  Settle();
  EXPECT_EQ(Line(face.GetObject(), "CombatValue/Text"), "");
  // This skill fills both badges, so the second one still showing proves that hiding touches the
  // main badge alone.
  EXPECT_NE(Line(face.GetObject(), "SecondCombatValue/Text"), "");
}

TEST_F(FaceVisuals, HidingTheExtraVisualsTakesGradientGlowTrailLevelAndRune) {
  SkillVisualsHandler& face = Card(CardTemplates::kMenuCard);
  Raid::SkillPtr skill = Skill("skill_0004");
  skill->m_CosmeticLevel = 3;
  skill->m_RuneId = "rune_0002";
  face.SetupVisuals(*skill);
  // Switched on by hand, so the check below covers removal of the glow whether or not this look
  // uses it.
  The(face.m_SkillName).FontMaterial().EnableKeyword("GLOW_ON");
  face.HideAllSkillVisuals();
  Settle();
  const std::string name = Line(face.GetObject(), "Name");
  EXPECT_EQ(name.find("gradient="), std::string::npos) << name;
  EXPECT_EQ(name.find("GLOW_ON"), std::string::npos) << name;
  EXPECT_EQ(face.m_TrailInstance(), nullptr);
  EXPECT_EQ(Line(face.GetObject(), "Level/LevelText"), "");
  EXPECT_EQ(Line(face.GetObject(), "RuneSlot/RuneImage"), "");
}

TEST_F(FaceVisuals, ContentFaultsStopTheSetUpWithOneLineAndKeepWhatWasWritten) {
  const struct {
    const char* name;
    std::string rune;
    int cosmeticLevel;
    const char* error;
  } cases[] = {
      {"unknown rune", "rune_9999", 0, "SkillVisualsHandler: skill 'skill_0004': no rune definition 'rune_9999'"},
      {"no look for the level", "", 9,
       "SkillVisualsHandler: skill 'skill_0004': element 'element_0000' has no card look for cosmetic level 9 "
       "(it has 6)"},
  };
  for (const auto& c : cases) {
    // A fresh face for each case: a reused one could still hold a frame sprite from before and
    // hide where the set-up stopped. The name is written before the faulty step and the frame
    // after it.
    SkillVisualsHandler& face = Card();
    Raid::SkillPtr skill = Skill("skill_0004");
    skill->m_RuneId = c.rune;
    skill->m_CosmeticLevel = c.cosmeticLevel;
    face.SetupVisuals(*skill);
    Settle();
    EXPECT_EQ(Errors(), std::vector<std::string>{c.error}) << c.name;
    EXPECT_NE(Line(face.GetObject(), "Name").find("\"Slag Hurl\""), std::string::npos) << c.name;
    EXPECT_EQ(Line(face.GetObject(), "Frame").find("sprite="), std::string::npos) << c.name << ": not reached";
    // Lets the next case compare against its own single error line.
    MarkErrors();
  }
  SkillVisualsHandler& face = Card();
  // The cast picks the overload that takes a definition pointer.
  face.SetupVisuals(static_cast<const SkillDef*>(nullptr));
  EXPECT_EQ(Errors(), std::vector<std::string>{}) << "no definition: nothing happens";
}

// The popup itself, shown or refused, is the start-up test's
// (card_popups_test.cpp): it needs the popups manager.
TEST_F(FaceVisuals, AClickInTheFightLowersTheSummaryTabAlsoWhenTheTutorialRefuses) {
  fight_testing::GameplayScene scene = fight_testing::BuildGameplayScene(e, Raid::SimulationType::TRAINING);
  TutorialData::RoundActions step;
  step.m_ActionType = TutorialData::RoundActions::ActionType::CLICK_SKILL;
  // The tutorial step expects a click on skill_0001 while the face shows skill_0004, so this click
  // is refused.
  step.m_SkillDefId = "skill_0001";
  scene.tutorial->m_CurrentAction = step;
  // The tab is raised first so that the order read at the end is the result of the click.
  scene.summaryTab->SetCanvasSortingPriority(true);
  SkillVisualsHandler& face = Card(CardTemplates::kMenuCard);
  Raid::SkillPtr skill = Skill("skill_0004");
  face.SetupVisuals(*skill);
  // OpenSkillDetails works on the remembered skill, and SetupGameplay is what remembers it;
  // SetupVisuals alone would not.
  face.SetupGameplay(skill, heroStats, noStats, -1);
  face.OpenSkillDetails();
  EXPECT_EQ(The(scene.summaryTab->GetObject().Get<engine::Canvas>()).OwnSortingOrder(), 8);
}

TEST_F(FaceVisuals, TheReleaseEffectPlaysAtTheCard) {
  fight_testing::GameplayScene scene = fight_testing::BuildGameplayScene(e);
  SkillVisualsHandler& face = Card();
  // Moved away from the origin, so an effect that was never placed at the card could not match by
  // chance.
  face.GetObject().GetTransform().SetPosition({300.0f, 200.0f, 0.0f});
  face.PlayReleaseAnimation();
  EXPECT_TRUE(scene.releaseVfx->IsPlaying());
  const engine::Vec3 at = scene.releaseVfx->GetObject().GetTransform().Position();
  EXPECT_FLOAT_EQ(at.x, 300.0f);
  EXPECT_FLOAT_EQ(at.y, 200.0f);
}

}  // namespace

}  // namespace fight
