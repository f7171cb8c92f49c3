// The perk details popup on its own: the card of a rune perk, the keywords
// of an item perk, and the unlock progress.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/details/perk_details_layout.h"
#include "menus/details/popup_perk_details_handler.h"
#include "menus/testing/popup_fixture.h"
#include "model/player/hero_id.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/combat/skill.h"

namespace menus {
namespace {

using engine::testing::The;
using Unlock = HeroVariantDef::HeroPerkUnlockInfo;

// A rare rune perk of skill_0005.
constexpr const char* kRunePerk = "perk_0010";

class PerkDetails : public menus_testing::PopupFixture {
 protected:
  // The player holds hero_0005, whose skill the rune perk changes.
  void SetUp() override {
    Raid::SkinInstanceData copy("hero_0005_variant_01", 4);
    // Set before the copy goes into the player's list and before the selected id is derived from
    // it, so both carry this id.
    copy.m_Id = "d-classic";
    Player().m_Heroes.push_back(copy);
    Player().m_HeroData["hero_0005"].m_Selected = Model::HeroId::FromSkinInstance(copy);
    // Outside a fight: no overviews and no summary tab.
    PopupPerkDetailsServices services;
    services.m_Huds = [] { return nullptr; };
    services.m_SummaryTab = [] { return nullptr; };
    // Registered before the base SetUp runs, with the services copied into the builder so that it
    // does not rely on the local above.
    AddPopup(ui::PopupKind::PERK_DETAILS, [services](engine::Object& root) { BuildPerkDetailsLayout(root, services); });
    PopupFixture::SetUp();
  }
  static const PerkDef& Perk(const std::string& id) { return GameUtils::GameData().GetPerkById(id); }
  // Opens the popup and steps two frames before handing back its handler. A null unlock opens it
  // without unlock information; otherwise the unlock is passed by address and should outlive the
  // popup.
  PopupPerkDetailsHandler& Open(const PerkDef& perk, const Unlock* unlock) {
    Popups().Show<ui::PerkDetailsSetup>(ui::PopupKind::PERK_DETAILS, perk, unlock, Raid::RarityType::RARE);
    harness_.Step(2);
    engine::Object* popup = Popups().GetPopupByType(ui::PopupKind::PERK_DETAILS);
    return The(popup != nullptr ? popup->Get<PopupPerkDetailsHandler>() : nullptr, "the perk details");
  }
  // The reference points into the skill the card holds at this moment, so fetch it again after
  // reopening the popup.
  const Raid::Skill& ShownSkill(PopupPerkDetailsHandler& popup) {
    return The(The(popup.m_SkillVisualsHandler.Get()).m_Skill().get(), "the card's skill");
  }
};

// Opens the same rune perk twice, first without the skill and then with it owned at level 6. Both
// times the card must carry the perk's rune, while the level comes from the rarity's initial level
// in the first case and from the player's card in the second.
TEST_F(PerkDetails, ARunePerkShowsItsSkillWithTheRuneAndLeavesThePlayersCardAlone) {
  const PerkDef& perk = Perk(kRunePerk);
  Model::PlayerData& player = The(GameUtils::GetPlayerData());
  // Makes sure the skill is not owned, whatever the fixture's player starts with, so the initial
  // level is the one expected.
  player.m_SkillData.Remove("skill_0005");
  PopupPerkDetailsHandler& unowned = Open(perk, nullptr);
  EXPECT_TRUE(driver_.Shown(PerkDetailsControls::kCard));
  EXPECT_FALSE(driver_.Shown(PerkDetailsControls::kKeywords));
  const int initial = The(perk.m_Skill.Get()->GetRarityDef()).m_InitialLevel;
  EXPECT_EQ(ShownSkill(unowned).m_Level, initial);
  EXPECT_EQ(ShownSkill(unowned).m_RuneId, perk.m_Rune.Get()->m_Id);
  // Closed before the player's data changes, so the second Open sets the card up again from the
  // new data.
  Popups().ClosePopup(ui::PopupKind::PERK_DETAILS);
  harness_.Step(2);

  // An owned card at 6 carrying another rune: shown with the perk's rune.
  Model::SkillData held;
  held.m_Base = std::make_shared<Raid::SkillInstanceData>(6, 0, "skill_0005");
  player.m_SkillData["skill_0005"] = held;
  PopupPerkDetailsHandler& owned = Open(perk, nullptr);
  EXPECT_EQ(ShownSkill(owned).m_Level, 6);
  EXPECT_EQ(ShownSkill(owned).m_RuneId, perk.m_Rune.Get()->m_Id);
  // The rune has to be put on a separate skill for display. If the popup wrote it into the
  // player's own card, these two checks would see it.
  EXPECT_EQ(player.m_SkillData.At("skill_0005").m_Base->m_Level, 6);
  EXPECT_FALSE(player.GetSkillInstance("skill_0005")->m_RuneId == perk.m_Rune.Get()->m_Id);
}

TEST_F(PerkDetails, TheUnlockTextAndProgressShowAndAStarterPerkHidesOnlyTheBar) {
  struct Case {
    const char* name;
    bool starter;
    int current;
    int required;
    float fill;
  };
  // The expected fill is current divided by required, so 3 of 6 gives 0.5. With 0 required there
  // is nothing to divide by, and the bar counts as full.
  const Case cases[] = {
      {"a quest half done", false, 3, 6, 0.5f},
      {"a starter perk", true, 1, 1, 1.0f},
      {"nothing required", false, 0, 0, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives until the end of the loop body, so the address given to Open is still valid when the
    // popup closes.
    Unlock unlock;
    unlock.m_PerkDef = &Perk(kRunePerk);
    unlock.m_UnlockDescription = "Win 6 raids";
    unlock.m_IsStarter = c.starter;
    unlock.m_CurrentAmount = c.current;
    unlock.m_RequiredAmount = c.required;
    PopupPerkDetailsHandler& popup = Open(Perk(kRunePerk), &unlock);
    EXPECT_EQ(driver_.Text(PerkDetailsControls::kUnlock), "Win 6 raids");
    // Checked for the starter perk as well: its bar is hidden, but the text inside is still
    // written, here as "1/1".
    EXPECT_EQ(driver_.Text(PerkDetailsControls::kProgressText),
              std::to_string(c.current) + "/" + std::to_string(c.required));
    EXPECT_EQ(driver_.Shown(PerkDetailsControls::kProgress), !c.starter);
    EXPECT_FLOAT_EQ(The(popup.m_ImageProgressBar.Get()).FillAmount(), c.fill);
    Popups().ClosePopup(ui::PopupKind::PERK_DETAILS);
    harness_.Step(2);
  }
}

TEST_F(PerkDetails, AnItemPerkShowsItsPowersKeywordsInsteadOfACard) {
  const PerkDef* item = nullptr;
  // Takes whichever of the two is an item perk with a power, the later one if both are. The
  // pointer stays good after the loop because Perk returns a reference into the game data, and the
  // assert below stops the test if neither fits.
  for (const std::string id : {"perk_0001", "perk_0005"}) {
    const PerkDef& perk = Perk(id);
    if (perk.m_Type == Raid::PerkType::ITEM && perk.m_Power.Get() != nullptr) item = &perk;
  }
  ASSERT_NE(item, nullptr);
  // Marked before opening, so the one entry expected below belongs to this popup.
  driver_.Mark();
  Open(*item, nullptr);
  EXPECT_FALSE(driver_.Shown(PerkDetailsControls::kCard));
  EXPECT_EQ(driver_.Text(PerkDetailsControls::kDescription), item->GetTooltipText(false));
  ASSERT_EQ(driver_.PopupsShown().size(), 1u);
  EXPECT_NE(driver_.PopupsShown()[0].find("show PERK_DETAILS title=" + item->GetDisplayName()), std::string::npos);
  driver_.Snapshot("perk_details_item");
}

}  // namespace
}  // namespace menus
