// The rune slot: what it draws, and the preview it opens of the skill with
// its rune, for a skill the player lacks and for one he holds.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/defs/rarity_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "menus/details/popup_skill_details_handler.h"
#include "menus/details/skill_details_layout.h"
#include "menus/frame/menus_manager.h"
#include "menus/skill_book/rune_slot_handler.h"
#include "menus/skill_book/rune_slot_layout.h"
#include "menus/testing/hero_details_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/combat/skill.h"

namespace menus {
namespace {

using engine::testing::The;

// skill_0005 is hero_0005's; its own rune is rune_0002, the slot shows
// another one.
constexpr const char* kRuneSkill = "skill_0005";
// Differs from the skill's own rune, so finding this id in the preview shows that it came from the
// slot.
constexpr const char* kRune = "rune_0001";

// Puts a single slot straight on the menus canvas, without a skill book around it, already set up
// with the skill, the other rune and a chance of 35.
class RuneSlot : public menus_testing::HeroDetailsFixture {
 protected:
  void SetUp() override {
    nlohmann::json player = WithHeroes();
    // The hero of the tested skill is added and selected in the player's JSON before the menus
    // start, because the start takes the player from it.
    player["m_Heroes"].push_back(Copy("d-classic", "hero_0005_variant_01", 4));
    player["m_HeroData"]["hero_0005"] = Selected("d-classic", "hero_0005_variant_01");
    // A fatal failure here leaves SetUp early, and the test body then does not run, so it never
    // meets a null slot_.
    ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
    engine::Object& canvas = The(The(MenusManager::Instance(harness_.GetEngine())).m_Canvas.Get());
    RuneSlotServices services;
    // The same manager that Details() searches, so a popup opened by the slot can be found there.
    services.m_Popups = &Popups();
    slot_ = &BuildRuneSlot(canvas, "RuneSlot", {0.0f, 0.0f}, services);
    slot_->Setup(Skill(), Rune(), 35);
  }
  static const SkillDef& Skill() { return GameUtils::GameData().GetSkillById(kRuneSkill); }
  static const RuneDef& Rune() { return GameUtils::GameData().GetRuneById(kRune); }
  Model::PlayerData& Player() { return The(GameUtils::GetPlayerData()); }
  PopupSkillDetailsHandler& Details() {
    engine::Object* popup = Popups().GetPopupByType(ui::PopupKind::SKILL_DETAILS);
    return The(popup != nullptr ? popup->Get<PopupSkillDetailsHandler>() : nullptr, "the skill details");
  }

  // Points to a component on an object under the canvas; the fixture does not own it.
  RuneSlotHandler* slot_ = nullptr;
};

TEST_F(RuneSlot, ItShowsTheSkillsRoundPictureTheRuneInItsColourAndTheChance) {
  // The pictures arrive once their loads complete.
  ASSERT_TRUE(Until([&] {
    return The(slot_->m_ImageArt.Get()).GetSprite() != nullptr && The(slot_->m_ImageRune.Get()).GetSprite() != nullptr;
  }));
  EXPECT_EQ(The(The(slot_->m_ImageArt.Get()).GetSprite().get()).name, Skill().m_RoundedImage);
  const engine::Image& rune = The(slot_->m_ImageRune.Get());
  EXPECT_EQ(The(rune.GetSprite().get()).name, Rune().m_RuneImage);
  const engine::Color tint = The(GameUtils::GameData().GetTolkColors()).GetColor(Rune().m_Color).ToColor();
  // White is also what Setup falls back to without a palette, so a white sample colour would let
  // the next check pass with no lookup made.
  ASSERT_FALSE(tint == engine::Color::White()) << "the sample rune has a colour of its own";
  EXPECT_EQ(rune.GetColor(), tint);
  EXPECT_EQ(driver_.Text(RuneSlotControls::kChance), "35%");
  driver_.Snapshot("rune_slot");
}

TEST_F(RuneSlot, TheSlotOpensAPreviewOfTheCardWithItsRuneAndLeavesThePlayersCardAlone) {
  // The level expected for a skill that is not held, read from the rarity so that the test follows
  // the content.
  const int initial = The(Skill().GetRarityDef()).m_InitialLevel;
  struct Case {
    const char* name;
    int ownedLevel;  // 0: not held
    int shownLevel;
    // Doubles as the expected card id: "nft-r" for the held card, while an empty value means the
    // plain skill id. A case with an owned level above 0 must set it, as the set-up below
    // dereferences it.
    std::optional<std::string> collectible;
  } cases[] = {
      {"a skill the player lacks", 0, initial, std::nullopt},
      {"a held collectible card", 6, 6, "nft-r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the starting player or the case before left, so each case begins with the skill
    // not held.
    Player().m_SkillData.Remove(kRuneSkill);
    if (c.ownedLevel > 0) {
      auto held = std::make_shared<Raid::SkillInstanceData>(c.ownedLevel, 0, kRuneSkill);
      auto data = std::make_shared<Raid::CollectibleData>();
      data->m_Id = *c.collectible;
      held->m_Collectible = data;
      Player().m_SkillData[kRuneSkill].AddCollectible(held);
    }
    // Taken after the case's set-up and before the tap, so a later difference can only come from
    // opening the preview.
    const std::optional<SkillInstance> before = Player().GetSkillInstance(kRuneSkill);

    ASSERT_TRUE(driver_.Tap(std::string("RuneSlot/") + RuneSlotControls::kOpen));
    harness_.Step(2);
    PopupSkillDetailsHandler& details = Details();
    const Raid::Skill& shown = The(details.GetSkill().get());
    // The first case expects the rarity's initial level from the fallback card, the second the
    // held card's 6.
    EXPECT_EQ(shown.m_Level, c.shownLevel);
    EXPECT_EQ(shown.m_RuneId, std::optional<std::string>(kRune));
    const SkillInstance& card = The(details.GetSkillToUpgrade(), "the previewed card");
    EXPECT_EQ(card.m_RuneId, std::optional<std::string>(kRune));
    EXPECT_EQ(card.m_IsCollectible(), c.collectible.has_value());
    EXPECT_EQ(card.GetId(), c.collectible.value_or(kRuneSkill));
    // A preview: no copies bar, no price, no upgrade button.
    EXPECT_FALSE(driver_.Shown(SkillDetailsControls::kProgress));
    EXPECT_FALSE(driver_.Shown(SkillDetailsControls::kCurrencies));
    EXPECT_FALSE(driver_.Shown(SkillDetailsControls::kUpgradeButton));
    // The player's own card is as it was.
    const std::optional<SkillInstance> after = Player().GetSkillInstance(kRuneSkill);
    // Fatal on purpose: the block below dereferences both values after testing just one of them.
    ASSERT_EQ(after.has_value(), before.has_value());
    if (after) {
      EXPECT_EQ(after->m_Level, before->m_Level);
      EXPECT_EQ(after->m_RuneId, before->m_RuneId);
      // Comparing with the earlier state is not enough: had the card carried rune_0001 from the
      // start, both sides would agree and prove nothing.
      EXPECT_NE(after->m_RuneId, std::optional<std::string>(kRune));
    }
    Popups().ClosePopup(ui::PopupKind::SKILL_DETAILS);
    // Gives the closed popup time to go, so that the next case taps the slot itself and reads a
    // newly opened preview.
    harness_.Step(30);
  }
}

}  // namespace
}  // namespace menus
