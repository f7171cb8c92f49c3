// A scripted round on three HUDs: hits, a heal, a shield, statuses and a
// prediction. The draw list of the frames where floating texts come out and
// of the last frame is compared with the committed dump; with
// SKARNHOLD_UPDATE_GOLDEN set the dump is written instead, and with
// SKARNHOLD_UI_SNAPSHOTS set each of those frames is also a picture.
#include <gtest/gtest.h>

#include <sstream>

#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/testing/the.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_screen.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/testing/hud_fixture.h"
#include "sim/combat/character.h"
#include "ui/testing/golden_file.h"
#include "ui/testing/screen_snapshot.h"

namespace fight {

namespace {

using engine::testing::The;
using Kind = Raid::TypeOfSkill;

constexpr const char* kGolden = "fight/testdata/hud/round.txt";

class CharacterHudScriptTest : public fight_testing::HudFixture {
 protected:
  CharacterHudScriptTest() { h.SetFrameTime(0.05f); }

  // The frame's draw items under the three HUDs, after a header line.
  void Record(const std::string& moment) {
    h.Step();
    dump_ << "== " << moment << "\n";
    for (const engine::DrawItem& item : e.Facility<engine::UiScreen>().Record().items) {
      if (item.path.find("/CharacterHUD") == std::string::npos) continue;
      dump_ << engine::DumpDrawItem(item) << "\n";
    }
    ui_testing::WriteScreenSnapshot(e, "CharacterHudScript." + moment);
  }
  static Raid::StatusEffectView Status(const char* id, int amount) {
    Raid::StatusEffectView entry;
    entry.m_Id = id;
    entry.m_Expiration = GameUtils::GameData().GetStatusEffectById(id).m_Expiration;
    entry.m_Amount = Raid::Decimal(amount);
    return entry;
  }

  std::ostringstream dump_;
};

TEST_F(CharacterHudScriptTest, ARoundOnThreeHudsDrawsAsCommitted) {
  const GameDataLookup& data = GameUtils::GameData();
  Raid::CharacterPtr knight = Character("knight", 120, true, true, 400);
  Raid::CharacterPtr archer = Character("archer", 80, true, true, 600);
  Raid::CharacterPtr brute = Character("brute", 200, false, false);
  CharacterHUDHandler& knightHud = MakeHud({-600.0f, 0.0f});
  CharacterHUDHandler& archerHud = MakeHud({-200.0f, 0.0f});
  CharacterHUDHandler& bruteHud = MakeHud({400.0f, 0.0f});
  knightHud.Setup(data.GetHeroVariantById("hero_0001_variant_01"), nullptr, knight, false);
  archerHud.Setup(data.GetHeroVariantById("hero_0002_variant_01"), nullptr, archer, false);
  bruteHud.Setup(data.GetEnemyById("enemy_0001"), nullptr, brute);
  Record("set-up");

  // The brute hits the knight twice and poisons the archer.
  knightHud.UpdateHealth(95, 120, true, true);
  knightHud.ShowFloatingCombatText("-25", true, false, false, false, false, Kind::DAMAGE, "");
  knightHud.UpdateHealth(80, 120, true, true);
  knightHud.ShowFloatingCombatText("-15", false, false, false, false, false, Kind::DAMAGE, "");
  archerHud.AddOrDeleteStatusEffect(Status("status_effect_0030", 3), true);
  archerHud.ShowFloatingStatusEffectText("status_effect_0030", 3, true);
  knightHud.SetUltimateCharges(200);
  Record("hits");
  h.Step(9);
  Record("second number");

  // The archer shields the knight and strikes the brute.
  knightHud.UpdateShield(30, 80, 120);
  knightHud.ShowFloatingCombatText("+30", false, false, false, false, false, Kind::SHIELD, "");
  bruteHud.UpdateHealth(120, 200, true, true);
  bruteHud.ShowFloatingCombatText("-80", true, true, false, false, false, Kind::DAMAGE, "status_effect_0016");
  bruteHud.AddOrDeleteStatusEffect(Status("status_effect_0002", 1), true);
  archerHud.SetUltimateCharges(600);
  Record("answer");

  // A heal and the plan of the next round.
  archerHud.UpdateHealth(80, 80, true, false);
  archerHud.ShowFloatingCombatText("+12", false, false, false, false, false, Kind::HEAL, "");
  bruteHud.SetPredictionHealth(40, 200, 0.6f);
  bruteHud.ShowPredictionVisuals(true);
  bruteHud.ShowPredictionSkull(false);
  h.Step(40);
  Record("end");

  ui_testing::ExpectGoldenFile(kGolden, dump_.str());
}

}  // namespace

}  // namespace fight
