/*
 * Checks how the HUD draws a planned outcome over the present state: health, shield, ultimate
 * charges and statuses, then the layer that carries them. The fixture binds one HUD to a hero
 * whose ultimate is full at 400 charges. The tests call the prediction setters directly and read
 * back fill amounts, active flags and label texts. The charges of the present have to be set
 * before the predicted ones, because the display depends on how the two compare.
 */
#include <gtest/gtest.h>

#include "content/lookup/game_data_lookup.h"
#include "engine/testing/the.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/testing/hud_fixture.h"
#include "sim/combat/character.h"

namespace fight {

namespace {

using engine::testing::The;

constexpr const char* kPoison = "status_effect_0030";
constexpr const char* kStun = "status_effect_0002";

class CharacterHudPredictionsTest : public fight_testing::HudFixture {
 protected:
  CharacterHudPredictionsTest() : hud(MakeHud()) {
    hud.Setup(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"), nullptr, hero, false);
  }

  static float FillOf(const engine::Ref<engine::Image>& bar) { return The(bar).FillAmount(); }
  static bool Active(const engine::Ref<engine::Object>& object) { return The(object).ActiveSelf(); }
  // Sets the id and the amount; the other fields keep their defaults.
  static void Attach(Raid::Character& character, const char* id, int amount) {
    Raid::StatusEffectData status;
    status.m_Id = id;
    status.m_Amount = Raid::Decimal(amount);
    character.m_AttachedStatusEffects.push_back(status);
  }

  // Declared before the HUD reference and so initialized first; the constructor's body needs both
  // for Setup.
  Raid::CharacterPtr hero = Character("hero", 100, true, true, 400);
  CharacterHUDHandler& hud;
};

// The prediction is a value out of 100, the current health a fraction. For damage from 0.6 to 30
// the red bar stays at 0.6 and the health bar drops to 0.3, so the part between them is the loss.
// For a heal to 90 the prediction bar takes 0.9 and the other two are emptied.
TEST_F(CharacterHudPredictionsTest, PredictedHealthShowsTheLossOrTheGain) {
  struct Case {
    const char* name;
    int predicted;
    float current;
    float lossBar;
    float healBar;
    float healthBar;
    std::string sprite;
  } const cases[] = {
      {"no change counts as damage", 60, 0.6f, 0.6f, 0.0f, 0.6f, "hud_health_green"},
      {"damage", 30, 0.6f, 0.6f, 0.0f, 0.3f, "hud_health_yellow"},
      {"heal", 90, 0.6f, 0.0f, 0.9f, 0.0f, "hud_health_green"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hud.SetPredictionHealth(c.predicted, 100, c.current);
    EXPECT_FLOAT_EQ(FillOf(hud.m_PredictionHealthBarRed), c.lossBar);
    EXPECT_FLOAT_EQ(FillOf(hud.m_PredictionHealthBar), c.healBar);
    EXPECT_FLOAT_EQ(FillOf(hud.m_HealthBar), c.healthBar);
    // The color sprite is expected on the bar that carries the predicted value: the prediction bar
    // for a heal, otherwise the health bar.
    const engine::Ref<engine::Image>& image = c.healBar > 0.0f ? hud.m_PredictionHealthBarImage : hud.m_HealthBarImage;
    EXPECT_EQ(The(image).GetSprite()->name, c.sprite);
    EXPECT_EQ(The(hud.m_HealthValue).Text(), std::to_string(c.predicted) + "<size=70%>/100</size>");
  }
}

TEST_F(CharacterHudPredictionsTest, AHigherPredictedShieldGoesOnThePredictionBar) {
  // Predicted shield 20 against a current 10, with health 50 of 100: the bar shows 20 / 100 = 0.2
  // and the label adds shield and health to 70.
  hud.SetPredictionShield(20, 50, 100, 10);
  EXPECT_FLOAT_EQ(FillOf(hud.m_HealthBarShield), 0.0f);
  EXPECT_FLOAT_EQ(FillOf(hud.m_PredictionHealthBarShield), 0.2f);
  EXPECT_TRUE(Active(hud.m_ContainerHealthBarShield));
  EXPECT_EQ(The(hud.m_HealthValue).Text(), "<color=#63CCF3>70</color><size=70%>/100</size>");
  // A predicted shield equal to the current one is no gain, so it stays on the normal bar.
  hud.SetPredictionShield(10, 50, 100, 10);
  EXPECT_FLOAT_EQ(FillOf(hud.m_HealthBarShield), 0.1f);
  EXPECT_FLOAT_EQ(FillOf(hud.m_PredictionHealthBarShield), 0.0f);
  hud.SetPredictionShield(0, 0, 100, 0);
  EXPECT_FALSE(Active(hud.m_ContainerHealthBarShield));
  EXPECT_EQ(The(hud.m_HealthValue).Text(), "0<size=70%>/100</size>");
}

TEST_F(CharacterHudPredictionsTest, PredictedChargesShowTheReadyMarkOrTheReadyVisuals) {
  // 200 of 400 charges fill half the slider, while the predicted 400 fill the prediction slider
  // and bring up the ready mark.
  hud.SetUltimateCharges(200);
  hud.SetPredictionUltimateCharges(400);
  EXPECT_FLOAT_EQ(FillOf(hud.m_UltimatePredictionSlider), 1.0f);
  EXPECT_FLOAT_EQ(FillOf(hud.m_UltimateSlider), 0.5f);
  EXPECT_TRUE(Active(hud.m_ContainerUltimateReadyPrediction));
  hud.SetPredictionUltimateCharges(100);
  EXPECT_FLOAT_EQ(FillOf(hud.m_UltimateSlider), 0.0f) << "charges would be spent";
  EXPECT_FALSE(Active(hud.m_ContainerUltimateReadyPrediction));

  // An ultimate that is ready now and stays ready needs no prediction: the ready visuals replace
  // the bar and the prediction slider is emptied.
  hud.SetUltimateCharges(400);
  hud.SetPredictionUltimateCharges(400);
  EXPECT_FALSE(Active(hud.m_ContainerUltimate));
  EXPECT_TRUE(Active(hud.m_ContainerUltiReady_Glow));
  EXPECT_TRUE(Active(hud.m_ContainerUltiReady_Message));
  EXPECT_FLOAT_EQ(FillOf(hud.m_UltimatePredictionSlider), 0.0f);
}

// Poison goes from 2 to 3 and is marked; the stun is 1 on both sides, so it keeps its icon without
// a mark.
TEST_F(CharacterHudPredictionsTest, OnlyStatusesThePlanWouldChangeAreMarked) {
  Raid::Character current;
  Attach(current, kPoison, 2);
  Attach(current, kStun, 1);
  Raid::Character predicted;
  Attach(predicted, kPoison, 3);
  Attach(predicted, kStun, 1);
  hud.SetPredictionStatusEffectVisuals(current, predicted);
  ASSERT_EQ(hud.m_StatusRecords.size(), 2u);
  EXPECT_TRUE(hud.m_StatusRecords[0].m_IsPrediction);
  EXPECT_FALSE(hud.m_StatusRecords[1].m_IsPrediction);
  const StatusEffectHandler& icon = The(hud.m_DisplayedStatusEffects[0]);
  EXPECT_EQ(The(icon.m_Image).Material(), icon.m_PredictionMaterial);
  EXPECT_EQ(The(icon.m_CooldownTextfield).Text(), "3");
}

TEST_F(CharacterHudPredictionsTest, ThePredictionLayerHidesTheRedBarAndResetsIt) {
  h.Step();
  hud.UpdateHealth(40, 100, true, true);
  hud.ShowPredictionVisuals(true);
  EXPECT_TRUE(Active(hud.m_PredictionVisuals));
  EXPECT_FALSE(The(hud.m_HealthBarRed).GetObject().ActiveSelf());
  EXPECT_TRUE(The(hud.m_PredictionHealthBarRed).GetObject().ActiveSelf());
  // The bar is hidden, yet its fill has been brought to 40 / 100, the health set above, so it does
  // not come back with an outdated value.
  EXPECT_FLOAT_EQ(FillOf(hud.m_HealthBarRed), 0.4f);
  hud.ShowPredictionVisuals(false);
  EXPECT_TRUE(The(hud.m_HealthBarRed).GetObject().ActiveSelf());
  hud.ShowPredictionSkull(true);
  EXPECT_TRUE(Active(hud.m_PredictionSkull));
}

}  // namespace

}  // namespace fight
