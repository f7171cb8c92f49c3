// The perks visor beside the hero on the hero details: the slots by the
// hero's level and stored or pending perks, a stored id without a perk,
// and a save from the perks panel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/level_text.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/perks/mastery_slot.h"
#include "menus/perks/perks_visor_handler.h"
#include "menus/testing/hero_details_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {

using engine::testing::The;

class PerksVisor : public menus_testing::HeroDetailsFixture {
 protected:
  // The fixture's player, hero_0001's classic copy (level 3) holding
  // `perks`.
  static nlohmann::json WithPerks(const std::vector<std::string>& perks) {
    nlohmann::json player = WithHeroes();
    player["m_Heroes"][0]["m_Perks"] = {{"m_Equipment", perks}};
    return player;
  }
  // "locked TEXT", "open RARITY" or "PERK in RARITY" for each visor slot.
  std::vector<std::string> Looks() {
    std::vector<std::string> looks;
    for (const engine::Ref<fight::PerkSlotHandler>& ref : The(Details().m_PerksVisor.Get()).m_PerkSlots) {
      const fight::PerkSlotHandler& slot = The(ref.Get());
      if (The(slot.m_ContainerLocked.Get()).ActiveSelf()) {
        looks.push_back("locked " + The(slot.m_TextUnlockLevel).Text());
        continue;
      }
      const std::string rarity = std::to_string(static_cast<int>(slot.m_SlotRarity));
      looks.push_back(slot.m_PerkDef != nullptr ? slot.m_PerkDef->m_Id + " in " + rarity : "open " + rarity);
    }
    return looks;
  }
  static std::string Locked(int level) { return "locked " + GameUtils::LevelText(level); }
};

TEST_F(PerksVisor, TheSlotsFollowTheHerosLevelAndPerks) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithPerks({"perk_0004"})));
  Open("hero_0007");
  EXPECT_EQ(Looks(), (std::vector<std::string>{Locked(1), Locked(3), Locked(8)})) << "a hero not owned";
  Shell().OnGoBack();
  ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::COLLECTION; }));

  Open("hero_0001");
  EXPECT_EQ(Looks(), (std::vector<std::string>{"perk_0004 in 3", "open 2", Locked(8)})) << "level 3, one perk";
  driver_.Snapshot("hero_details_perks_visor");

  // A pending selection wins over the stored perks; an empty id is an
  // empty slot.
  Model::PlayerData& player = The(GameUtils::GetPlayerData());
  ASSERT_TRUE(Details().m_CurrentHero.has_value());
  player.SetHeroPerks(*Details().m_CurrentHero, {"", "perk_0002"});
  Details().SetupPerkSlots();
  EXPECT_EQ(Looks(), (std::vector<std::string>{"open 3", "perk_0002 in 2", Locked(8)}));
  player.ResetSelectionRequest();
}

TEST_F(PerksVisor, TheMasterySlotHoldsTheOwnedHerosUltimateAndIsLockedOtherwise) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithPerks({})));
  struct Case {
    const char* hero;
    bool owned;
  };
  for (const Case c : {Case{"hero_0001", true}, Case{"hero_0007", false}}) {
    SCOPED_TRACE(c.hero);
    Open(c.hero);
    const MasterySlot& slot = The(The(Details().m_PerksVisor.Get()).m_MasterySlot.Get(), "the mastery slot");
    EXPECT_EQ(driver_.Shown(std::string(CharacterDetailsControls::kMasterySlot) + "/Unlocked"), c.owned);
    EXPECT_EQ(driver_.Shown(std::string(CharacterDetailsControls::kMasterySlot) + "/Locked"), !c.owned);
    EXPECT_EQ(slot.m_IsLocked, !c.owned);
    EXPECT_EQ(slot.m_PerksVisor.Get(), Details().m_PerksVisor.Get());
    if (c.owned) {
      const HeroVariantDef& variant = The(Details().GetDisplayedVariant());
      EXPECT_EQ(slot.m_UltimateVariantId, variant.m_Id);
      ASSERT_TRUE(Until([&] { return The(slot.m_ImageMain.Get()).GetSprite() != nullptr; }));
      EXPECT_EQ(The(The(slot.m_ImageMain.Get()).GetSprite().get()).name, The(variant.m_Ultimate.Get()).m_SquaredImage);
      driver_.Snapshot("hero_details_mastery_slot");
    }
    Shell().OnGoBack();
    ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::COLLECTION; }));
  }
}

TEST_F(PerksVisor, AStoredIdWithoutAPerkLeavesItsSlotEmptyWithAWarning) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithPerks({"perk_gone", "perk_0002"})));
  driver_.Mark();
  Open("hero_0001");
  EXPECT_EQ(Looks(), (std::vector<std::string>{"open 3", "perk_0002 in 2", Locked(8)}));
  EXPECT_GE(Count("menus.perks", "no perk perk_gone"), 1u);
}

TEST_F(PerksVisor, ASaveDrawsThePanelsLoadout) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithPerks({"perk_0004"})));
  Open("hero_0001");
  PerksVisorHandler& visor = The(Details().m_PerksVisor.Get());
  visor.SaveNewPerks({nullptr, &GameUtils::GameData().GetPerkById("perk_0009"), nullptr});
  EXPECT_EQ(Looks(), (std::vector<std::string>{"open 3", "perk_0009 in 2", Locked(8)}));
  // The saved perk carries its record: a press opens its details.
  EXPECT_TRUE(The(visor.m_PerkSlots[1].Get()).m_UnlockPerkData.has_value());
}

}  // namespace
}  // namespace menus
