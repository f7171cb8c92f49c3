/*
 * Sets up the HUD of one character with simulator data, calls its public methods and checks what a
 * player would see: bar fills, label texts, sprites and active flags, plus journal lines and
 * sounds. The fixture's builders make a HUD through the real set-up, so a test starts from the
 * state a fight would give it. Time passes only when a test steps the frames, so waits, drains and
 * flashes are checked at chosen moments. Two tests use a skill board instead, because they need a
 * simulator or a character's model. Journal lines and sounds pile up until taken, so tests drop
 * the earlier ones before the part they check.
 */
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/character_hud_layout.h"
#include "fight/hud/tab_item_handler.h"
#include "fight/links/fight_controller_links.h"
#include "fight/playback/visualization_manager.h"
#include "fight/testing/skill_board.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

#include <gtest/gtest.h>

#include "content/defs/enemy_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/power_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/core/device_profile.h"
#include "engine/input/input_devices.h"
#include "engine/input/ui_input.h"
#include "engine/testing/the.h"
#include "engine/ui/rect_node.h"
#include "fight/hud/ultimate_feedback_handler.h"
#include "fight/hud/ultimate_progress_bar_handler.h"
#include "fight/testing/hud_fixture.h"
#include "fight/testing/recording_perk_views.h"
#include "sim/combat/character.h"
#include "ui/tooltips/tooltip_handler.h"

namespace fight {

namespace {

using engine::testing::The;

class CharacterHudTest : public fight_testing::HudFixture {
 protected:
  // The step counts in these tests rest on this frame time: 10 steps are half a second and 20 a
  // full one. Another value would shift the drain, flash and emptying checks.
  CharacterHudTest() { h.SetFrameTime(0.05f); }

  // A HUD set up for a hero (or an enemy) of `health`.
  CharacterHUDHandler& Hero(const Raid::CharacterPtr& character) {
    CharacterHUDHandler& hud = MakeHud();
    // The null anchor leaves the bar where it was made. The set-up reads the character's state and
    // the match configuration, so a test that needs other values must assign them before this
    // call.
    hud.Setup(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"), nullptr, character, false);
    return hud;
  }
  CharacterHUDHandler& Enemy(const Raid::CharacterPtr& character) {
    CharacterHUDHandler& hud = MakeHud();
    // The enemy set-up is a separate overload without an enemy flag, because the definition's type
    // already says it.
    hud.Setup(GameUtils::GameData().GetEnemyById("enemy_0001"), nullptr, character);
    return hud;
  }
  static float FillOf(const engine::Ref<engine::Image>& bar) { return The(bar).FillAmount(); }
  static std::string SpriteOf(const engine::Ref<engine::Image>& bar) {
    const engine::SpritePtr& sprite = The(bar).GetSprite();
    // A bar without a sprite gives an empty name, so the comparison fails with a readable message
    // instead of following a null pointer.
    return sprite != nullptr ? sprite->name : "";
  }
  static bool Active(const engine::Ref<engine::Object>& object) { return The(object).ActiveSelf(); }
};

// One HUD takes the rows in turn, so each row also proves that nothing of the row before stays
// behind. The colours fix the yellow border at exactly half: 50 of 100 is yellow and 51 is green,
// while 10 is red and 40 already yellow.
TEST_F(CharacterHudTest, HealthAndShieldShowTheirNumbersBarsAndColours) {
  CharacterHUDHandler& hud = Hero(Character("hero", 100, true, true));
  struct Case {
    const char* name;
    int hp;
    int shield;
    // The number after the health update alone: held to 0 and the maximum, with the shield left
    // out, so 150 of 100 reads 100.
    std::string healthText;
    // The number after the shield update, which is held to 0 but not to the maximum. A shield is
    // added in its own colour, so 40 health and 1 shield read 41, but with health below 1 the sum
    // stays 0 even with 5 shield.
    std::string shieldText;
    float health;
    std::string sprite;
    bool shieldShown;
  } const cases[] = {
      {"above the maximum", 150, 0, "100<size=70%>/100</size>", "150<size=70%>/100</size>", 1.0f, "hud_health_green",
       false},
      {"below zero", -5, 0, "0<size=70%>/100</size>", "0<size=70%>/100</size>", 0.0f, "hud_health_red", false},
      {"a tenth", 10, 0, "10<size=70%>/100</size>", "10<size=70%>/100</size>", 0.1f, "hud_health_red", false},
      {"half", 50, 0, "50<size=70%>/100</size>", "50<size=70%>/100</size>", 0.5f, "hud_health_yellow", false},
      {"just above half", 51, 0, "51<size=70%>/100</size>", "51<size=70%>/100</size>", 0.51f, "hud_health_green",
       false},
      {"shielded, no upper clamp", 150, 5, "100<size=70%>/100</size>",
       "<color=#63CCF3>155</color><size=70%>/100</size>", 1.0f, "hud_health_green", true},
      {"shielded below 1 hp", 0, 5, "0<size=70%>/100</size>", "<color=#63CCF3>0</color><size=70%>/100</size>", 0.0f,
       "hud_health_red", true},
      {"shield of one", 40, 1, "40<size=70%>/100</size>", "<color=#63CCF3>41</color><size=70%>/100</size>", 0.4f,
       "hud_health_yellow", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hud.UpdateHealth(c.hp, 100, false, false);
    EXPECT_EQ(The(hud.m_HealthValue).Text(), c.healthText);
    EXPECT_FLOAT_EQ(FillOf(hud.m_HealthBar), c.health);
    EXPECT_EQ(SpriteOf(hud.m_HealthBarImage), c.sprite);
    // Both updates write the same label, so the health text has to be checked before this call
    // replaces it.
    hud.UpdateShield(c.shield, c.hp, 100);
    EXPECT_EQ(The(hud.m_HealthValue).Text(), c.shieldText);
    EXPECT_EQ(Active(hud.m_ContainerHealthBarShield), c.shieldShown);
    // The shield's fill is its share of the maximum health, without the health itself: 5 of 100
    // fills 0.05.
    EXPECT_FLOAT_EQ(FillOf(hud.m_HealthBarShield), static_cast<float>(c.shield) / 100.0f);
  }
}

TEST_F(CharacterHudTest, TheSetUpShowsTheShieldOutOfAHundredAndUpdatesOutOfTheMaximum) {
  Raid::CharacterPtr character = Character("hero", 200, true, true);
  // Set before the HUD is made, since the set-up takes the shield from the character.
  character->m_CurShield = 30;
  CharacterHUDHandler& hud = Hero(character);
  // The set-up divides by a fixed hundred, so 30 fills 0.3 although the maximum is 200; the update
  // below divides by that maximum and gives 30 / 200 = 0.15.
  EXPECT_FLOAT_EQ(FillOf(hud.m_HealthBarShield), 0.3f);
  // The set-up's number leaves the shield out: 200, not 230, even though the shield bar is shown.
  EXPECT_EQ(The(hud.m_HealthValue).Text(), "200<size=70%>/200</size>");
  EXPECT_TRUE(Active(hud.m_ContainerHealthBarShield));
  hud.UpdateShield(30, 200, 200);
  EXPECT_FLOAT_EQ(FillOf(hud.m_HealthBarShield), 0.15f);
}

TEST_F(CharacterHudTest, TheRedBarWaitsHalfASecondThenFallsWithThePlaySpeed) {
  CharacterHUDHandler& hud = Hero(Character("hero", 100, true, true));
  engine::Object& object = h->CreateObject("Playback");
  VisualizationManager& playback = object.Add<VisualizationManager>(FindVisualizationServices(object.GetEngine()));
  playback.m_PlaySpeed = 2.0f;
  // The drain takes its speed from this link. Without it the red bar would fall at the plain 0.4 a
  // second and the fills below would be wrong.
  hud.m_VisualizationManager = &playback;
  h.Step();
  // The two flags ask for an animated red bar and for the wait before it. The health drops to 0.2
  // while the red bar still stands at 1.
  hud.UpdateHealth(20, 100, true, true);
  EXPECT_FLOAT_EQ(FillOf(hud.m_HealthBarRed), 1.0f);
  // Nine frames are 0.45 s, one frame short of the delay.
  h.Step(9);  // the half second, counted from the hit's frame
  EXPECT_FLOAT_EQ(FillOf(hud.m_HealthBarRed), 1.0f);
  EXPECT_EQ(hud.m_HealthDrainState, CharacterHUDHandler::HealthDrainState::WAITING_TO_PROCESS);
  // These are frames 10 to 13. The wait ends with the tenth, which already moves the bar, so four
  // frames of fall are counted.
  h.Step(4);
  // 0.4 a second at twice the speed: 0.04 a frame of 0.05 s.
  EXPECT_EQ(hud.m_HealthDrainState, CharacterHUDHandler::HealthDrainState::PROCESSING);
  // Four frames at 0.04 take the bar from 1 to 0.84. The tolerance absorbs the rounding of the
  // repeated subtraction.
  EXPECT_NEAR(FillOf(hud.m_HealthBarRed), 1.0f - 4 * 0.04f, 1e-4f);
  hud.UpdateHealth(60, 100, true, true);  // a heal redirects the running drain
  // From 0.84 to the new target of 0.6 the bar needs about 6 frames. The other steps show that it
  // stops there and does not run on to the first target of 0.2.
  h.Step(40);
  EXPECT_FLOAT_EQ(FillOf(hud.m_HealthBarRed), 0.6f);
  EXPECT_EQ(hud.m_HealthDrainState, CharacterHUDHandler::HealthDrainState::IDLE);
  // Without the delay the red bar follows at once.
  hud.UpdateHealth(30, 100, true, false);
  EXPECT_FLOAT_EQ(FillOf(hud.m_HealthBarRed), 0.3f);
}

// Both HUDs take the same fatal hit, so the only difference is the kind of character. The enemy's
// object may be hidden only after the drain has finished, or the player would not see the red bar
// fall.
TEST_F(CharacterHudTest, AnEnemysHudGoesWhenItsRedBarIsEmptyAndAHerosStays) {
  CharacterHUDHandler& enemy = Enemy(Character("enemy", 100, false, false));
  CharacterHUDHandler& hero = Hero(Character("hero", 100, true, true));
  h.Step();
  for (CharacterHUDHandler* hud : {&enemy, &hero}) hud->UpdateHealth(0, 100, true, true);
  // 12 frames are 0.6 s: the half second is over and the red bar has only begun to fall.
  h.Step(12);
  EXPECT_TRUE(enemy.GetObject().ActiveSelf()) << "kept while the bar drains";
  // Without a playback the speed is 1, so a full bar needs 1 / 0.4 = 2.5 s, or 50 frames, after
  // the 10 of the delay. The 72 frames stepped in total cover that.
  h.Step(60);
  EXPECT_FALSE(enemy.GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(FillOf(enemy.m_HealthBarRed), 0.0f);
  EXPECT_TRUE(hero.GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(FillOf(hero.m_HealthBarRed), 0.0f);
}

// An enemy's HUD reads its definition's own name as it stands, not the
// translation of its name's text id.
TEST_F(CharacterHudTest, AnEnemysHudShowsItsDefinitionsOwnName) {
  // A copy, so that the new name does not reach the shared game data that other tests read.
  EnemyDef renamed = GameUtils::GameData().GetEnemyById("enemy_0001");
  renamed.Name = "Marsh Rat";
  // If the translated text were the same as the name, the check below would pass whichever of the
  // two the HUD showed.
  ASSERT_NE(GameUtils::GetTranslationOrTerm(renamed.m_NameTID), renamed.Name) << "the two must differ";
  CharacterHUDHandler& hud = MakeHud();
  hud.Setup(renamed, nullptr, Character("enemy", 100, false, false));
  EXPECT_EQ(The(hud.m_Name).VisibleText(), "Marsh Rat");
}

TEST_F(CharacterHudTest, TheUltimateCostSetsTheSegmentMarks) {
  // A mark stands for 200 whole charges and a started segment does not count: 399 gives 1 mark,
  // 400 gives 2 and 800 gives 4.
  for (const auto& [cost, marks] : {std::pair{400, 2}, std::pair{399, 1}, std::pair{800, 4}}) {
    SCOPED_TRACE(cost);
    CharacterHUDHandler& hud = Hero(Character("hero", 100, true, true, cost));
    int shown = 0;
    for (const engine::Ref<engine::Object>& segment : hud.m_UltimateSegments) shown += Active(segment) ? 1 : 0;
    EXPECT_EQ(shown, marks);
  }
}

TEST_F(CharacterHudTest, ChargesReachingTheCostPlayTheReadyFeedbackOnce) {
  CharacterHUDHandler& hud = Hero(Character("hero", 100, true, true, 400));
  UltimateFeedbackHandler& feedback = The(hud.m_UltimateFeedbackHandler);
  // Drops the lines journalled during the set-up, so the list compared at the end holds only this
  // test's four calls.
  TakeHudLines();
  EXPECT_FALSE(hud.SetUltimateCharges(200));
  EXPECT_FLOAT_EQ(FillOf(hud.m_UltimateSlider), 0.5f);
  // 15 frames let the flash of the first gain run out, so the animation seen after the next call
  // belongs to the ready feedback.
  h.Step(15);
  // True marks the step from below the cost to the cost, not the state of being full, so the
  // repeated call further down returns false.
  EXPECT_TRUE(hud.SetUltimateCharges(400));
  EXPECT_TRUE(feedback.m_Animating) << "the ready flash";
  EXPECT_TRUE(The(hud.m_ImageUltimateReadyGlow).GetObject().ActiveSelf());
  // A full bar hides its segment marks; they come back once the charges fall below the cost again.
  EXPECT_FALSE(Active(hud.m_ContainerSegments));
  h.Step(15);
  EXPECT_FALSE(feedback.m_Animating);
  EXPECT_FALSE(hud.SetUltimateCharges(400)) << "the same charges again";
  EXPECT_FALSE(feedback.m_Animating) << "a gain of 0 plays nothing";
  EXPECT_FALSE(hud.SetUltimateCharges(100));
  h.Step();
  EXPECT_FLOAT_EQ(The(feedback.m_ImageFlashBar).GetColor().a, 0.0f) << "falling charges flash nothing";
  EXPECT_TRUE(Active(hud.m_ContainerSegments));
  // Each call leaves one line, the repeated one too. The ready field carries the call's result, so
  // the second line at 400 charges says false although the bar is still full.
  EXPECT_EQ(TakeHudLines(), (std::vector<std::string>{"fight.hud: ultimate id=hero charges=200 ready=false",
                                                      "fight.hud: ultimate id=hero charges=400 ready=true",
                                                      "fight.hud: ultimate id=hero charges=400 ready=false",
                                                      "fight.hud: ultimate id=hero charges=100 ready=false"}));
}

// The ultimate's ring follows the charges the HUD shows out of the cost,
// with a mark every segment; a prediction draws the planned charges on its
// prediction layer, shown only with the prediction; a planned spend empties
// the charges while the prediction shows.
TEST_F(CharacterHudTest, TheUltimateRingFollowsTheChargesAndThePlannedCharges) {
  CharacterHUDHandler& hud = Hero(Character("hero", 100, true, true, 600));
  UltimateProgressBarHandler& ring = The(hud.m_UltimateProgressBar);
  const auto fill = [](const engine::Ref<engine::Image>& layer) { return The(layer).FillAmount(); };
  // The ring also marks its start, so a cost of 600 gives 600 / 200 = 3 marks.
  EXPECT_EQ(The(ring.m_ContainerSeparators).ChildCount(), 3u) << "a mark at 0, 200 and 400";
  const auto text = [&] { return The(ring.m_TextUltimateProgress).VisibleText(); };
  hud.SetUltimateCharges(150);
  // 150 of 600 charges are a quarter of the ring.
  EXPECT_FLOAT_EQ(fill(ring.m_ProgressBar), 0.25f);
  EXPECT_FLOAT_EQ(fill(ring.m_FlashProgressBar), 0.25f) << "the flash layer has the charges' shape";
  EXPECT_EQ(text(), "25%");
  // The feedback handler flashes the ring's own layer, so both must refer to the same image. With
  // another one the flash would not have the shape of the charges.
  EXPECT_EQ(&The(ring.m_FlashProgressBar), The(hud.m_UltimateFeedbackHandler).m_ImageFlashBar.Get());

  // The planned charges are set before the prediction is shown, and the layer has the right fill
  // when it appears: 450 of 600 is 0.75.
  hud.SetPredictionUltimateCharges(450);
  hud.ShowPredictionVisuals(true);
  EXPECT_TRUE(The(ring.m_PredictionProgressBar).GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(fill(ring.m_PredictionProgressBar), 0.75f);
  EXPECT_FLOAT_EQ(fill(ring.m_ProgressBar), 0.25f) << "a gain keeps the charges drawn";
  // A plan below the 150 charges shown counts as a spend, so the ring itself drops to the planned
  // amount and not only the prediction layer.
  hud.SetPredictionUltimateCharges(0);
  EXPECT_FLOAT_EQ(fill(ring.m_ProgressBar), 0.0f) << "a spend";
  hud.ShowPredictionVisuals(false);
  EXPECT_FALSE(The(ring.m_PredictionProgressBar).GetObject().ActiveSelf());
  // 599 of 600 is 99.8 percent. The text cuts the fraction off, so 100% appears only when the
  // ultimate is really ready.
  hud.SetUltimateCharges(599);
  EXPECT_EQ(text(), "99%") << "not ready yet";
  hud.SetUltimateCharges(600);
  EXPECT_FLOAT_EQ(fill(ring.m_ProgressBar), 1.0f);
  EXPECT_EQ(text(), "100%");
}

// Shares are cut, not rounded, so 2 of 3 reads 66%. A maximum of zero or less gives 0%, which
// keeps the division from running, and values outside the range are held to 0% and 100%.
TEST(UltimateProgressText, IsTheWholeShareOfTheCostHeldToNoneAndAll) {
  const struct {
    float value;
    float max;
    const char* text;
  } cases[] = {
      {0.0f, 600.0f, "0%"},     {1.0f, 600.0f, "0%"},     {420.0f, 600.0f, "70%"}, {599.0f, 600.0f, "99%"},
      {600.0f, 600.0f, "100%"}, {900.0f, 600.0f, "100%"}, {-50.0f, 600.0f, "0%"},  {100.0f, 0.0f, "0%"},
      {100.0f, -600.0f, "0%"},  {1.0f, 3.0f, "33%"},      {2.0f, 3.0f, "66%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UltimateProgressBarHandler::ProgressText(c.value, c.max), c.text) << c.value << " of " << c.max;
  }
}

TEST_F(CharacterHudTest, OnlyThePlayersCharactersFlashTheirGains) {
  CharacterHUDHandler& mine = Hero(Character("mine", 100, true, true, 600));
  // Both HUDs are set up as heroes that are not enemies. Only the character's last flag differs,
  // so it alone decides whether a gain flashes.
  CharacterHUDHandler& theirs = Hero(Character("theirs", 100, true, false, 600));
  h.Step();
  mine.SetUltimateCharges(100);
  theirs.SetUltimateCharges(100);
  // A few frames only, so that the flash is still visible when its alpha is read.
  h.Step(3);
  EXPECT_GT(The(The(mine.m_UltimateFeedbackHandler).m_ImageFlashBar).GetColor().a, 0.0f);
  EXPECT_FLOAT_EQ(The(The(theirs.m_UltimateFeedbackHandler).m_ImageFlashBar).GetColor().a, 0.0f);
  // A HUD without an ultimate does not report ready, however many charges it is given.
  EXPECT_FALSE(Enemy(Character("enemy", 100, false, false)).SetUltimateCharges(500)) << "no ultimate";
}

TEST_F(CharacterHudTest, ShowingWithAViewTakesItsValuesAndADeadHerosFromItsCharacter) {
  Raid::CharacterPtr character = Character("hero", 100, true, true, 400);
  CharacterHUDHandler& hud = Hero(character);
  hud.ShowHUD(false);
  character->m_CurHP = 35;
  character->m_IsAlive = true;
  // The view says dead with 0 health while its character lives with 35. Showing the HUD has to
  // correct the view itself, because the caller goes on using it, and the label must then read 35.
  HudCharacterValues view{character, 0, 100, 0, 400, true, true};
  hud.ShowHUD(&view, true);
  EXPECT_TRUE(hud.GetObject().ActiveSelf());
  EXPECT_FALSE(view.m_IsDead);
  EXPECT_EQ(view.m_CurrentHp, 35);
  EXPECT_EQ(The(hud.m_HealthValue).Text(), "35<size=70%>/100</size>");
  // Without a view the call only switches the object on or off.
  hud.ShowHUD(nullptr, false);
  EXPECT_FALSE(hud.GetObject().ActiveSelf());
  hud.ShowHUD(nullptr, true);
  EXPECT_TRUE(hud.GetObject().ActiveSelf());
  EXPECT_EQ(The(hud.m_HealthValue).Text(), "35<size=70%>/100</size>") << "no view, no update";
}

}  // namespace

namespace {

class CharacterHudPerkTest : public CharacterHudTest {
 protected:
  CharacterHUDHandler& HeroWithLegendary(Raid::SimulationType type) {
    Raid::CharacterPtr character = Character("hero", 100, true, true);
    Raid::Perk legendary;
    legendary.m_Id = "perk_0006";
    legendary.m_Rarity = Raid::RarityType::LEGENDARY;
    // The empty entry comes first, so the HUD must skip it and look for the legendary rarity
    // instead of taking the first perk.
    character->m_Perks = {std::nullopt, legendary};
    CharacterHUDHandler& hud = MakeHud();
    // The type decides about the perk and the item row during the set-up, so setting it later
    // would have no effect on them.
    hud.m_SimConfig.m_SimulationType = type;
    hud.Setup(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"), nullptr, character, false);
    return hud;
  }
  static std::vector<std::string> SlotCalls(const CharacterHUDHandler& hud) {
    // The search includes inactive objects, so a slot made under a hidden holder would be found as
    // well. An empty list means that no slot exists or that it was never called.
    const auto* slot = The(hud.m_LegendaryPerk).GetInChildren<fight_testing::RecordingPerkSlot>(true);
    return slot != nullptr ? slot->calls : std::vector<std::string>{};
  }
};

TEST_F(CharacterHudPerkTest, AHerosLegendaryPerkShowsOutsideRaidsAgainstTheEnvironment) {
  // The template has to be registered before the first set-up, since the slot is made from it
  // there.
  fight_testing::RegisterRecordingPerkTemplates(e);
  CharacterHUDHandler& pvp = HeroWithLegendary(Raid::SimulationType::PVP);
  EXPECT_TRUE(The(pvp.m_LegendaryPerk).ActiveSelf());
  EXPECT_EQ(SlotCalls(pvp), std::vector<std::string>{"setup perk_0006 5"});
  EXPECT_TRUE(The(pvp.m_ContainerItemPVP).ActiveSelf()) << "a two-team match shows the item row";

  CharacterHUDHandler& raid = HeroWithLegendary(Raid::SimulationType::RAID_PVE);
  EXPECT_FALSE(The(raid.m_LegendaryPerk).ActiveSelf());
  EXPECT_EQ(SlotCalls(raid), std::vector<std::string>{});
  EXPECT_FALSE(The(raid.m_ContainerItemPVP).ActiveSelf());
}

TEST_F(CharacterHudPerkTest, WithoutThePerkSlotTemplateTheSlotStaysHiddenWithOneLine) {
  TakeHudLines();
  CharacterHUDHandler& hud = HeroWithLegendary(Raid::SimulationType::PVP);
  EXPECT_FALSE(The(hud.m_LegendaryPerk).ActiveSelf());
  // The whole list is compared, so this also shows that the set-up journals nothing else.
  EXPECT_EQ(TakeHudLines(), std::vector<std::string>{"fight.hud warning: no perk slot template: the legendary perk "
                                                     "stays hidden id=hero template=Perks/PerkSlot"});
}

}  // namespace

namespace {

// The simulation type and the raid's id together select the tutorial. With one, its own settings
// decide the item row, so a training match can show it; without one, only a two-team match does,
// and ultimates and clicks stay on.
TEST_F(CharacterHudTest, ATutorialDecidesTheItemRowTheUltimatesAndTheClicks) {
  struct Case {
    const char* name;
    Raid::SimulationType type;
    const char* raid;
    bool items;
    bool ultimates;
    bool clickDisabled;
  } const cases[] = {
      {"training that skips items and ultimates", Raid::SimulationType::TRAINING, "raid_0008", false, false, true},
      {"training without ultimates", Raid::SimulationType::TRAINING, "raid_0013", true, false, true},
      {"training with everything", Raid::SimulationType::TRAINING, "raid_0014", true, true, false},
      {"training without a tutorial", Raid::SimulationType::TRAINING, "raid_0001", false, true, false},
      {"a two-team match", Raid::SimulationType::PVP, "", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterHUDHandler& hud = MakeHud();
    hud.m_SimConfig.m_SimulationType = c.type;
    hud.m_SimConfig.m_RaidDefId = c.raid;
    hud.Setup(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"), nullptr,
              Character("hero", 100, true, true, 400), false);
    EXPECT_EQ(Active(hud.m_ContainerItemPVP), c.items);
    EXPECT_EQ(hud.m_EnableUltimates, c.ultimates);
    // The character costs 400 charges, so a hidden ultimate row comes from the tutorial and not
    // from a missing ultimate.
    EXPECT_EQ(Active(hud.m_ContainerUltimate), c.ultimates);
    EXPECT_EQ(hud.m_ClickDisabled, c.clickDisabled);
  }
}

}  // namespace

namespace {

TEST_F(CharacterHudTest, CastingTheUltimateEmptiesTheBarOverASecond) {
  CharacterHUDHandler& hud = Hero(Character("hero", 100, true, true, 400));
  hud.SetUltimateCharges(400);
  h.Step(15);
  // Drops the sounds of charging up, so the next check sees only those of the cast.
  TakeSounds();
  engine::StartTask(hud, hud.AnimateEmptyUltimateBar());
  // No frame has passed yet: the sound plays in the part of the task that runs before its first
  // wait.
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"ULTIMATE_READY"});
  h.Step(10);
  // After 10 of 20 frames half the bar is left. The tolerance is one frame's share, 0.05, since
  // the task may count its first frame or not.
  EXPECT_NEAR(FillOf(hud.m_UltimateSlider), 0.5f, 0.051f);
  EXPECT_NEAR(FillOf(The(hud.m_UltimateProgressBar).m_ProgressBar), 0.5f, 0.051f) << "the ring empties alike";
  EXPECT_FLOAT_EQ(The(hud.m_ImageUltimateReadyGlow).GetColor().a, 0.8f) << "the glow fades under 0.4 only";
  // At 18 frames about a tenth of the bar is left, well under the 0.4 where the glow starts to
  // fade.
  h.Step(8);
  EXPECT_LT(The(hud.m_ImageUltimateReadyGlow).GetColor().a, 0.5f);
  h.Step(4);
  EXPECT_FLOAT_EQ(FillOf(hud.m_UltimateSlider), 0.0f);
  EXPECT_FLOAT_EQ(FillOf(The(hud.m_UltimateProgressBar).m_ProgressBar), 0.0f);
  // The row is hidden at the end, while the glow's container stays active and only its image has
  // faded to nothing.
  EXPECT_FALSE(Active(hud.m_ContainerUltimate));
  EXPECT_TRUE(Active(hud.m_ContainerUltiReady_Glow));
  EXPECT_FLOAT_EQ(The(hud.m_ImageUltimateReadyGlow).GetColor().a, 0.0f);
}

}  // namespace

namespace {

TEST(CharacterHudUltimate, OnceTheBarHasEmptiedTheCastersModelIsHighlighted) {
  fight_testing::SkillBoard f;
  // The HUD finds the caster's model through the controller it is handed.
  CharacterHUDServices services;
  services.m_Controller = &FightControllerSlot(f.h.GetEngine());
  // The HUD is added bare, without its layout, so the task must also run with no bar, ring or glow
  // bound.
  CharacterHUDHandler& hud = f.h->CreateObject("Hud").Add<CharacterHUDHandler>(services);
  hud.m_Character = f.board.front();
  engine::TaskHandle emptied = engine::StartTask(hud, hud.AnimateEmptyUltimateBar());
  f.h.StepFor(0.5f);
  EXPECT_EQ(f.h.GetJournal().Count("fight.scene", "highlight"), 0u) << "not while the bar empties";
  ASSERT_TRUE(f.h.StepUntil([&] { return emptied.IsDone(); }, 100));
  const auto lines = f.h.GetJournal().Find("fight.scene", "highlight");
  // Exactly one line: the model is highlighted once for the cast and not again each frame.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.front().Field("id"), "p1");
  EXPECT_EQ(lines.front().Field("on"), "true");
}

}  // namespace

namespace {

TEST(CharacterHudItemSlot, AnEmptySlotTakesTheBoardsBlankFrameAtEachSetUpAndAHeldItemStays) {
  fight_testing::SkillBoard f;
  auto board = std::make_shared<Raid::SimBoard>();
  // The slot's frame depends on this board's modification type, so the simulator must hold the
  // board before the HUD is set up.
  f.scene.game->m_Simulator->m_SimBoard = board;
  engine::Object& root = f.h->CreateObject("Hud");
  CharacterHUDHandler& hud = fight::BuildCharacterHud(root, {300.0f, 80.0f}, engine::Color::White());
  TabItemHandler& slot = engine::testing::The(hud.m_ItemSlot, "the HUD's item slot");
  const EnemyDef enemy;
  const struct {
    Raid::ModificationType board;
    const engine::SpritePtr* frame;
  } cases[] = {{Raid::ModificationType::MECH, &slot.m_MechFrameSprite},
               {Raid::ModificationType::SPIRIT, &slot.m_SpiritFrameSprite},
               {Raid::ModificationType::NONE, &slot.m_BaseFrameSprite}};
  // The same HUD is set up again for each type, so each frame must replace the one before. The row
  // without a modification comes last and leaves the base frame, which the check after the loop
  // relies on.
  for (const auto& c : cases) {
    board->m_PowerModificationType = c.board;
    hud.Setup(enemy, nullptr, f.board[1]);
    EXPECT_EQ(engine::testing::The(slot.m_FrameImage).GetSprite(), *c.frame) << static_cast<int>(c.board);
    EXPECT_EQ(engine::testing::The(slot.m_ItemImage).GetSprite(), slot.m_UnusedItemSprite);
  }
  // A slot holding an item keeps its frame whatever the board.
  slot.m_HasItem = true;
  // An empty slot would now take the mech frame, so the base frame found below proves that the
  // held item stopped the change.
  board->m_PowerModificationType = Raid::ModificationType::MECH;
  hud.Setup(enemy, nullptr, f.board[1]);
  EXPECT_EQ(engine::testing::The(slot.m_FrameImage).GetSprite(), slot.m_BaseFrameSprite);
}

// A chosen item the HUD shows goes into its slot, whose card tooltip then
// holds it; one the HUD does not show leaves the slot blank.
TEST_F(CharacterHudTest, AShownChosenItemFillsTheItemSlotAndItsCard) {
  for (const bool show : {true, false}) {
    // A new HUD for each case, so the item shown in the first cannot fill the slot of the second.
    CharacterHUDHandler& hud = Hero(Character(show ? "shown" : "hidden", 100, true, true));
    hud.AddItem("power_0002", show);
    const TabItemHandler& slot = The(hud.m_ItemSlot);
    EXPECT_EQ(slot.IsEmpty(), !show) << show;
    const ui::TooltipHandler& card = The(slot.m_ItemTooltip);
    // The tooltip is on only with an item, so hovering a blank slot opens no empty card.
    EXPECT_EQ(card.Enabled(), show) << show;
    if (show) {
      ASSERT_NE(card.m_PowerDef, nullptr);
      EXPECT_EQ(card.m_PowerDef->m_Id, "power_0002");
    }
  }
}

// The HUD's overlays (the ultimate's ready glow, the plan's prediction
// layer) only draw over the panel: the pointer resting on the item slot
// still hovers the slot, whose card tooltip it then asks for.
TEST_F(CharacterHudTest, ThePointerOnTheItemSlotHoversItUnderTheHudsOverlays) {
  const struct {
    const char* name;
    void (*show)(CharacterHUDHandler&);
    // A pointer to the overlay's handle, read from each case's own HUD. The member comes from the
    // base that holds the handles and converts to the derived class.
    engine::Ref<engine::Object> CharacterHUDHandler::*overlay;
  } cases[] = {
      {"the ultimate ready", [](CharacterHUDHandler& hud) { hud.ShowUltimateReadyVisuals(true); },
       &CharacterHUDHandler::m_ContainerUltiReady_Glow},
      {"a plan predicted", [](CharacterHUDHandler& hud) { hud.ShowPredictionVisuals(true); },
       &CharacterHUDHandler::m_PredictionVisuals},
  };
  // A desktop's mouse: it hovers without a press.
  engine::DeviceProfile desktop = h.GetEngine().GetDevice();
  desktop.touch = false;
  h.SetDevice(desktop);
  engine::Devices& devices = h.GetEngine().Facility<engine::UiInput>().GetDevices();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A two-team match: the HUD shows its item row.
    CharacterHUDHandler& hud = MakeHud();
    // The item row shows only in two-team matches here, and a hidden slot could not be hovered.
    hud.m_SimConfig.m_SimulationType = Raid::SimulationType::PVP;
    hud.Setup(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"), nullptr,
              Character(c.name, 100, true, true, 400), false);
    hud.AddItem("power_0002", true);
    c.show(hud);
    // If the overlay were not showing, the hover below would prove nothing about it.
    ASSERT_TRUE(Active(hud.*c.overlay));
    h.Step();
    const engine::Object& slot = The(hud.m_ItemSlot).GetObject();
    devices.MouseMoveTo(The(slot.Get<engine::RectNode>()).ScreenRect().Center());
    h.Step();
    const engine::PointerEvent& mouse =
        h.GetEngine().Facility<engine::UiInput>().Pointers().Mouse(engine::PointerButton::Left);
    const engine::Object* hovered = mouse.enter.Get();
    ASSERT_NE(hovered, nullptr);
    // The hit may land on an image inside the slot, so its descendants count too. An overlay that
    // took the pointer would be named in the message.
    EXPECT_TRUE(hovered == &slot || hovered->IsDescendantOf(slot))
        << "hovers " << (hovered->Parent() != nullptr ? hovered->Parent()->Name() + "/" : "") << hovered->Name();
    // The next HUD is made at the same default place, so this one must go or it could catch the
    // pointer.
    hud.GetObject().SetActive(false);
  }
}

}  // namespace

namespace {

// A HUD moves sideways over its character and keeps its row's height: at
// its set-up, and later only while it is shown; a fixed HUD never moves.
TEST_F(CharacterHudTest, AHudFollowsItsCharactersXAndKeepsItsRow) {
  const struct {
    const char* name;
    bool fixed;
    bool shown;
    float xAfterSetup;  // the anchor's x, or where the HUD was when fixed
    float xAfterMove;
  } cases[] = {
      {"shown", false, true, 300.0f, 500.0f},
      {"hidden", false, false, 300.0f, 300.0f},
      {"fixed", true, true, -1.0f, -1.0f},
  };
  for (const auto& c : cases) {
    CharacterHUDHandler& hud = MakeHud({-200.0f, 150.0f});
    engine::Transform& transform = hud.GetObject().GetTransform();
    const engine::Vec3 start = transform.Position();
    // A fixed HUD is compared with the place it was made at, so the -1 in its row is not used.
    const auto expected = [&](float x) { return c.fixed ? start.x : x; };
    hud.m_PositionIsFixed = c.fixed;
    engine::Object& anchor = h->CreateObject("Anchor");
    // The anchor also sits 400 higher, so a HUD that followed its height would fail the last
    // check.
    anchor.GetTransform().SetPosition({300.0f, start.y + 400.0f, 0.0f});
    hud.Setup(GameUtils::GameData().GetEnemyById("enemy_0001"), &anchor, Character("e", 100, false, false));
    EXPECT_FLOAT_EQ(transform.Position().x, expected(c.xAfterSetup)) << c.name;
    // Comes after the set-up, which moves the bar whether it is shown or not. Only the later move
    // depends on this flag.
    hud.ShowHUD(c.shown);
    anchor.GetTransform().SetPosition({500.0f, start.y - 100.0f, 0.0f});
    hud.RecalculatePosition();
    // The anchor is now at 500: the shown bar follows it, and the hidden one stays at the 300 of
    // its set-up.
    EXPECT_FLOAT_EQ(transform.Position().x, expected(c.xAfterMove)) << c.name;
    EXPECT_FLOAT_EQ(transform.Position().y, start.y) << c.name << ": a HUD keeps its row";
  }
}

}  // namespace

}  // namespace fight
