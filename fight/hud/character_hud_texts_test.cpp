/*
 * Checks when the HUD's floating texts appear, which settings let them through and how long they
 * live. A text requested while another has just come out waits in a queue that the HUD works off
 * at half-second intervals, and the settings decide again when its turn comes. Frames last 0.05 s
 * here, so ten steps make half a second and the step counts can be read as times. The tests look
 * at the text objects under the container and, where it matters, at the queue itself.
 */
#include <gtest/gtest.h>

#include "content/lookup/game_data_lookup.h"
#include "core/slots/manager_slots.h"
#include "core/slots/slot.h"
#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/character_hud_layout.h"
#include "fight/hud/combat_floating_text.h"
#include "fight/testing/hud_fixture.h"
#include "shell/testing/stand_in_settings.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using engine::testing::The;
using Kind = Raid::TypeOfSkill;

constexpr const char* kPoison = "status_effect_0030";
constexpr const char* kBlockDebuffs = "status_effect_0003";

class CharacterHudTextsTest : public fight_testing::HudFixture {
 protected:
  CharacterHudTextsTest() : hud(MakeHud()) {
    h.SetFrameTime(0.05f);
    hud.Setup(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"), nullptr,
              Character("hero", 100, true, true), false);
    // One frame passes and the log lines of the setup are taken out, so that a test finds just its
    // own.
    h.Step();
    TakeHudLines();
  }

  // The floating texts alive under the HUD, by their label's text.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const CombatFloatingText* text :
         The(hud.m_FloatingCombatTextsContainer).GetAllInChildren<CombatFloatingText>(true)) {
      // A destroyed object can still be among the children until the engine removes it, so those
      // are not counted.
      if (!text->GetObject().IsPendingDestroy()) texts.push_back(The(text->m_FloatingText).Text());
    }
    return texts;
  }
  void Damage(const char* number) {
    hud.ShowFloatingCombatText(number, false, false, false, false, false, Kind::DAMAGE, "");
  }

  CharacterHUDHandler& hud;
};

// The first text comes out at once and the other two wait, which is why the queue holds 2. They
// follow after 10 and 20 frames, matching the logged delays of 0.5 and 1 second.
TEST_F(CharacterHudTextsTest, TextsOfOneFrameComeOutHalfASecondApart) {
  Damage("-25");
  Damage("-10");
  Damage("-5");
  EXPECT_EQ(Texts(), std::vector<std::string>{"-25"});
  EXPECT_EQ(hud.m_FloatingTextQueue.size(), 2u);
  h.Step(10);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-25", "-10"}));
  h.Step(10);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"-25", "-10", "-5"}));
  EXPECT_FALSE(hud.m_ProcessingFloatingTexts);
  EXPECT_EQ(TakeHudLines(), (std::vector<std::string>{"fight.hud: text id=hero kind=DAMAGE text=-25 delay=0",
                                                      "fight.hud: text id=hero kind=DAMAGE text=-10 delay=0.5",
                                                      "fight.hud: text id=hero kind=DAMAGE text=-5 delay=1"}));
}

TEST_F(CharacterHudTextsTest, TheTableDefaultsShowNumbersAndGainedStatusesUntilSwitchedOff) {
  // With the fixture's settings out of the seat, the defaults of the settings table apply.
  SlotsOf(e).settings.Clear();
  auto& placeholder = e.CreateObject("Settings").Add<shell_testing::StandInSettings>();
  Damage("-25");
  // Waiting out the half second lets the next text appear without being queued.
  h.Step(10);
  hud.ShowFloatingStatusEffectText(kPoison, 2, true);
  h.Step(10);
  EXPECT_EQ(Texts().size(), 2u);

  placeholder.SetSettings(SettingId::FTEXTS_SHOW_COMBAT_NUMBERS, false, nullptr, true);
  Damage("-7");
  h.Step(10);
  EXPECT_EQ(Texts().size(), 2u) << "numbers off";
  // A blocked status falls under the setting for gained effects, so switching off the numbers does
  // not touch it.
  hud.ShowBlockedStatusText(kPoison, kBlockDebuffs);
  EXPECT_EQ(Texts().size(), 3u) << "gained effects still on";
}

TEST_F(CharacterHudTextsTest, ALostStatusShowsAndQueuesNothingByDefault) {
  Damage("-25");
  hud.ShowFloatingStatusEffectText(kPoison, 2, false);
  // The queue is checked as well as the screen: a text that will not be shown must not take up a
  // turn and delay the next one.
  EXPECT_TRUE(hud.m_FloatingTextQueue.empty());
  h.Step(20);
  EXPECT_EQ(Texts(), std::vector<std::string>{"-25"});

  settings.values[SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_LOST] = true;
  hud.ShowFloatingStatusEffectText(kPoison, 2, false);
  // One second has passed since the last text, so this one is out without a further step.
  EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(CharacterHudTextsTest, StatChangesShowOneTextPerChangedStatAndNoneForZeros) {
  hud.ShowFloatingStatChangesText(Raid::CharacterStats{}, Raid::CharacterStats{});
  h.Step(20);
  EXPECT_EQ(Texts(), std::vector<std::string>{});
  EXPECT_TRUE(hud.m_FloatingTextQueue.empty());
  // Three of the five stats change, so three texts come out, at 0, 0.5 and 1 second; 30 frames
  // cover 1.5 seconds. Health is a plain number, the other two are percentages.
  hud.ShowFloatingStatChangesText(Raid::CharacterStats{5, 0, -2, 0, 3}, Raid::CharacterStats{});
  h.Step(30);
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"<sprite tint=1 name=\"health\">+5", "<sprite tint=1 name=\"healing\">-2%",
                                      "<sprite tint=1 name=\"crit_damage\">+3%"}));
}

TEST_F(CharacterHudTextsTest, ATextSwitchedOffWhileQueuedIsDropped) {
  Damage("-25");
  Damage("-10");
  // The second text was accepted while numbers were on. It is dropped because the setting is read
  // again when it leaves the queue.
  settings.values[SettingId::FTEXTS_SHOW_COMBAT_NUMBERS] = false;
  h.Step(20);
  EXPECT_EQ(Texts(), std::vector<std::string>{"-25"});
  EXPECT_TRUE(hud.m_FloatingTextQueue.empty());
}

// The HUD reads the settings it is handed, not whatever sits in the
// engine's seat: one handed a seat of its own follows that one, and one
// handed an empty seat shows the table's defaults.
TEST_F(CharacterHudTextsTest, AHudFollowsTheSettingsItIsHandedNotTheEngines) {
  // The engine's seat says no and the HUD's own says yes, so the result tells which of them was
  // read.
  settings.values[SettingId::FTEXTS_SHOW_COMBAT_NUMBERS] = false;
  core_testing::RecordingSettings own;
  own.values[SettingId::FTEXTS_SHOW_COMBAT_NUMBERS] = true;
  Slot<Settings> ownSeat;
  ownSeat.Fill(own);
  Slot<Settings> emptySeat;
  const struct {
    const char* name;
    Slot<Settings>* seat;
    std::vector<std::string> texts;
  } cases[] = {
      {"its own settings show numbers", &ownSeat, {"-4"}},
      {"an empty seat keeps the table's default", &emptySeat, {"-4"}},
      {"the engine's seat switches them off", &SlotsOf(e).settings, {}},
  };
  for (const auto& c : cases) {
    CharacterHUDServices services;
    // The HUD is given the seat and not the settings in it, so an empty seat is a valid choice.
    services.m_Settings = c.seat;
    engine::Object& root = ui::kit::Panel(*canvasObject, "Handed", {0.0f, 0.0f}, kCharacterHudSize);
    CharacterHUDHandler& handed = BuildCharacterHud(root, kCharacterHudSize, engine::Color::White(), services);
    handed.Setup(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"), nullptr,
                 Character("handed", 100, true, true), false);
    h.Step();
    handed.ShowFloatingCombatText("-4", false, false, false, false, false, Kind::DAMAGE, "");
    std::vector<std::string> texts;
    for (const CombatFloatingText* text :
         The(handed.m_FloatingCombatTextsContainer).GetAllInChildren<CombatFloatingText>(true)) {
      texts.push_back(The(text->m_FloatingText).Text());
    }
    EXPECT_EQ(texts, c.texts) << c.name;
    // The HUD is destroyed and a frame passes, so the next case starts without it.
    engine::Destroy(root);
    h.Step();
  }
}

TEST_F(CharacterHudTextsTest, TextsGoAfterFiveSecondsAndAPooledOneLivesOnItsNewTurn) {
  Damage("-25");
  const engine::Ref<engine::Object> first = &The(hud.m_FloatingCombatTextsContainer).Child(0);
  h.Step(20);  // 1 s
  // Reports the text as arrived, which puts its object into the pool while its first five seconds
  // are still running.
  hud.OnFloatingTextReachedPos(first.Get());
  h.Step(60);  // 4 s
  Damage("-9");
  EXPECT_EQ(The(hud.m_FloatingCombatTextsContainer).ChildCount(), 1u) << "taken from the pool";
  const CombatFloatingText& reused = The(The(first.Get()).Get<CombatFloatingText>());
  EXPECT_EQ(The(reused.m_FloatingText).Text(), "-9");
  // The text was reused at 4 s, so its new five seconds end at 9 s. At 6 s the first turn's limit
  // of 5 s has passed and must not destroy it.
  h.Step(40);  // 6 s: past the first text's five seconds
  EXPECT_NE(first.Get(), nullptr);
  // 62 frames are 3.1 s, which leads to 9.1 s, just past the new limit.
  h.Step(62);  // past the new five seconds
  EXPECT_EQ(first.Get(), nullptr);
}

// Hiding removes the text on screen and the queued one. The new text appears at once, which shows
// that the wait between texts was reset as well.
TEST_F(CharacterHudTextsTest, AHiddenHudStartsAfreshWhenShownAgain) {
  Damage("-25");
  Damage("-10");
  hud.ShowHUD(false);
  hud.ShowHUD(true);
  Damage("-3");
  EXPECT_EQ(Texts(), std::vector<std::string>{"-3"}) << "the earlier texts went with the hidden HUD";
}

}  // namespace

}  // namespace fight
