// The hero level-up on the hero details over the local backend: the
// button's offer and cost, the balance test before anything is sent, the
// request and what a success or a refusal leaves, and the panel's preview
// of the next level (health, perk slots, unlocked perks).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/defs/hero_variant_def.h"
#include "content/defs/level_progress_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/errors/error_texts.h"
#include "core/text/level_text.h"
#include "core/text/translation.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/hero_details/button_level_up_hero_handler.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/hero_details/panel_hero_level_up_handler.h"
#include "menus/hero_details/panel_hero_level_up_layout.h"
#include "menus/perks/perk_entry_handler.h"
#include "menus/testing/hero_details_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/combat/skill.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {
namespace {

using engine::testing::The;
using local_backend::ScriptedReply;
using C = CharacterDetailsControls;
using Rarity = Raid::RarityType;

// The id inside the path is that of the copy Classic() finds, so Sent() and the scripted replies
// concern this one hero alone.
constexpr const char* kRoute = "inventory/heroes/b-classic/level-up";
// The first press opens the panel and the second, inside that panel, tries the level-up, so a test
// has to tap them in this order.
constexpr const char* kLevelUpPress = "LevelUpButton/Press";
constexpr const char* kConfirmPress = "LevelUpPanel/Confirm/Press";
// Raising the classic skin (uncommon rarity) from level 3.
constexpr int kFragmentsFrom3 = 15;
// Both costs reappear as literals in the cost text the first test expects, so a change of the
// sample cost table has to be made in both places.
constexpr int kSoftFrom3 = 480;

// The fixture starts the menus with chosen balances and a chosen level, then gives the tests live
// references into the player data, the panel and the hero model. A test can therefore change a
// stored value between two presses and see which value the code under test reads.
class HeroLevelUp : public menus_testing::HeroDetailsFixture {
 protected:
  // The level is written to the first entry of m_Heroes, which the tests take to be the copy that
  // Classic() looks up by id. Reordering the fixture's heroes would set the level of another copy.
  static nlohmann::json WithBalances(int fragments, int soft, int level = 3) {
    nlohmann::json player = WithHeroes();
    player["m_Heroes"][0]["m_Level"] = level;
    player["m_HeroFragments"] = fragments;
    player["m_SoftCurrency"] = soft;
    return player;
  }
  Model::PlayerData& Player() { return The(GameUtils::GetPlayerData()); }
  // Returns a reference into the player's own list, so an assignment through it changes the stored
  // level at once. When the id is absent the failure is recorded and the first hero is returned,
  // only so that the function has something to refer to.
  Raid::SkinInstanceData& Classic() {
    for (Raid::SkinInstanceData& hero : Player().m_Heroes) {
      if (hero.m_Id == "b-classic") return hero;
    }
    ADD_FAILURE() << "no classic copy";
    return Player().m_Heroes.front();
  }
  PanelHeroLevelUpHandler& Panel() { return The(Details().m_PanelHeroLevelUp.Get()); }
  ButtonLevelUpHeroHandler& Confirm() { return The(Panel().m_ButtonLevelUp.Get()); }
  // Counts what the backend has kept since its requests were last cleared. A test that loops over
  // cases clears them before each press, unless it expects zero throughout.
  std::size_t Sent() const { return backend_.RequestsTo(kRoute).size(); }
  // The details' hero model's animator; null without one.
  engine::Animator* ModelAnimator() {
    engine::Object& container = The(Shell().m_3DHeroDetailsContainer.Get());
    // With a child count equal to the index, the model's place is still empty: index 1, for
    // instance, needs at least two children. The test keeps Child() within range.
    if (container.ChildCount() <= MenusManager::kDetailsModelIndex) return nullptr;
    return container.Child(MenusManager::kDetailsModelIndex).GetInChildren<engine::Animator>(true);
  }
  // "locked N", "open RARITY" for a perk slot of the panel.
  static std::string Look(const engine::Ref<PerkSlotHandler>& ref) {
    // The locked container decides before the rarity is read, so a locked slot is described by its
    // level text whatever rarity it holds. An open slot gives the rarity's number, in the same
    // form as OpenSlot(), and the two strings can be compared directly.
    const PerkSlotHandler& slot = The(ref.Get());
    if (The(slot.m_ContainerLocked.Get()).ActiveSelf()) return "locked " + The(slot.m_TextUnlockLevel.Get()).Text();
    return "open " + std::to_string(static_cast<int>(slot.m_SlotRarity));
  }
  static std::string OpenSlot(Rarity rarity) { return "open " + std::to_string(static_cast<int>(rarity)); }
  // The shown perk entries' perk ids.
  std::vector<std::string> UnlockedPerks() {
    std::vector<std::string> ids;
    const engine::Object& container = The(Panel().m_ContainerPerks.Get());
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
      const engine::Object& entry = container.Child(i);
      // The panel keeps spare entries hidden in the container instead of removing them, so
      // counting the inactive ones would report perks of an earlier level.
      if (!entry.ActiveSelf()) continue;
      // An entry without a perk becomes "-", which makes the list comparison fail readably instead
      // of dereferencing null.
      const PerkDef* perk = The(The(entry.Get<PerkEntryHandler>()).m_PerkSlot.Get()).m_PerkDef;
      ids.push_back(perk != nullptr ? perk->m_Id : "-");
    }
    return ids;
  }
};

TEST_F(HeroLevelUp, TheButtonIsOfferedOnlyForAnOwnedHeroBelowItsHighestLevel) {
  struct Case {
    const char* name;
    int level;
    const char* hero;
    bool offered;
  };
  // Level 10 is the top level of this hero's rarity, so the second case has no next level to
  // offer. In the third case the level belongs to the classic copy and has no bearing on
  // hero_0007, which the player does not own.
  const Case cases[] = {
      {"an owned hero at 3", 3, "hero_0001", true},
      {"an owned hero at its rarity's highest level", 10, "hero_0001", false},
      {"a hero not owned", 3, "hero_0007", false},
  };
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithBalances(kFragmentsFrom3, kSoftFrom3)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored level changes before the details open, because the offer is judged for the level
    // found then. Going back at the end of each case makes the next one open the screen anew.
    Classic().m_Level = c.level;
    Open(c.hero);
    EXPECT_EQ(driver_.Shown(C::kLevelUp), c.offered);
    Shell().OnGoBack();
    harness_.Step(3);
  }
  Classic().m_Level = 3;
  Open("hero_0001");
  // The fragments come first and the soft currency second, each behind its sprite tag. The numbers
  // are kFragmentsFrom3 and kSoftFrom3.
  const std::string cost = The(The(Details().m_ButtonLevelUpHeroHandler.Get()).m_Text.Get()).Text();
  EXPECT_EQ(cost, "<sprite name=currency_vanity>15 + <sprite name=currency_soft>480");
}

TEST_F(HeroLevelUp, TheBalancesAreTestedBeforeAnythingIsSentFragmentsFirst) {
  struct Case {
    const char* name;
    int fragments;
    int soft;
    bool sent;
  };
  // The costs are 15 and 480, so the cases try 14 with 480, 15 with 479, nothing at all, and
  // exactly 15 with 480. The last one shows that a balance equal to the cost is enough.
  const Case cases[] = {
      {"one fragment short", kFragmentsFrom3 - 1, kSoftFrom3, false},
      {"one soft unit short", kFragmentsFrom3, kSoftFrom3 - 1, false},
      {"both short", 0, 0, false},
      {"balances equal to both costs", kFragmentsFrom3, kSoftFrom3, true},
  };
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithBalances(0, 0)));
  Open("hero_0001");
  // The backend refuses the one request that leaves.
  backend_.Once("POST", kRoute, ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The balances are replaced in place before the tap, so the panel is set up against this
    // case's amounts and the greyed look of its button can be checked.
    Player().m_HeroFragments = c.fragments;
    Player().m_SoftCurrency = c.soft;
    ASSERT_TRUE(driver_.Tap(kLevelUpPress));
    harness_.Step(2);
    ASSERT_TRUE(Panel().IsShown());
    // Greyed when the player cannot pay, and pressable all the same.
    EXPECT_EQ(The(The(Confirm().m_Button.Get()).GetObject().Get<ui::ButtonVisuals>()).m_ForceNonInteractable, !c.sent);
    engine::Animator* model = ModelAnimator();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->HasParameter("Minted")) << "the sample hero's animator carries the flag";
    // The pose is switched on by hand and confirmed first. Otherwise the later check that the
    // press ended it would also pass if it had never been on.
    Shell().PlayMintingAnimation(true);
    ASSERT_TRUE(model->GetBool("Minted"));
    // Clearing the requests and marking the log here leaves out whatever opening the panel caused,
    // so the counts below belong to the confirm press.
    backend_.ClearRequests();
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(kConfirmPress));
    EXPECT_FALSE(model->GetBool("Minted")) << "the minted pose ends on every press";
    if (!c.sent) {
      // The extra frames give a request that should not exist the time to go out before zero is
      // asserted.
      harness_.Step(3);
      EXPECT_EQ(Sent(), 0u);
      EXPECT_EQ(Count("ui.banner", "show " + GameUtils::GetTranslation("ERROR/TID_NOT_ENOUGH_CURRENCY")), 1u);
      EXPECT_EQ(Count("ui.banner", "duration=2"), 1u) << "a level-up refusal shows for 2 seconds";
      continue;
    }
    // A refusal by the backend arrives later and in a confirmation popup, while the local balance
    // test answers with a banner. The wait is therefore for the popup.
    ASSERT_TRUE(Until([&] { return Popups().IsPopupShown(ui::PopupKind::CONFIRMATION); }));
    EXPECT_EQ(Sent(), 1u);
    EXPECT_EQ(Count("ui.popups", GameUtils::GetErrorText(BackendResponseCode::NOT_ENOUGH_CURRENCY)), 1u);
    // A refusal leaves the player data, the input and the button as they were.
    EXPECT_EQ(Classic().m_Level, 3);
    EXPECT_EQ(Player().m_HeroFragments, kFragmentsFrom3);
    EXPECT_EQ(Player().m_SoftCurrency, kSoftFrom3);
    EXPECT_FALSE(Confirm().IsWaiting());
    EXPECT_TRUE(driver_.Interactable(kConfirmPress));
    EXPECT_TRUE(Panel().IsShown());
    Popups().ClosePopup(ui::PopupKind::CONFIRMATION);
    harness_.Step(2);
  }
}

TEST_F(HeroLevelUp, ASuccessShowsTheNewLevelAndFliesTheExperienceGained) {
  struct Case {
    const char* name;
    int experience;
    std::size_t flights;
  };
  const Case cases[] = {{"35 experience", 35, 1u}, {"no experience", 0, 0u}};
  // The amounts cover two level-ups in a row. The scripted answers take 7 and 300 each time, so
  // the balances go from 100 and 5000 to 93 and 4700, then to 86 and 4400.
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithBalances(100, 5000)));
  RecordSounds();
  Open("hero_0001");
  auto& flying = The(harness_->FindFirst<ui::AnimatedFlyingItemsManager>());
  // The queue stays as it is while a balance shows.
  flying.m_IsBalanceShown = true;
  // Each success raises the stored level, so the cases build on each other: the first goes from 3
  // to 4, the second from 4 to 5.
  int level = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nothing drains the held queue, so the first case's experience item would be counted again in
    // the second unless it is cleared.
    flying.m_Queue.clear();
    backend_.ClearRequests();
    const nlohmann::json hero = Copy("b-classic", "hero_0001_variant_01", level + 1);
    backend_.Once("POST", kRoute,
                  ScriptedReply::Success(
                      {{"hero", hero}, {"fragments", 7}, {"softCurrency", 300}, {"experience", c.experience}}));
    // The answer's 7 and 300 differ on purpose from the cost table's 15 and 480 at level 3.
    // Comparing against the balances before the press shows that the answer's amounts are
    // subtracted, not the local cost.
    const int fragments = Player().m_HeroFragments;
    const int soft = Player().m_SoftCurrency;
    ASSERT_TRUE(driver_.Tap(kLevelUpPress));
    harness_.Step(2);
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(kConfirmPress));
    // The panel closes once the success has been handled, which makes its closing the signal that
    // the results can be read.
    ASSERT_TRUE(Until([&] { return !Panel().IsShown(); }));
    harness_.Step(2);
    const auto requests = backend_.RequestsTo(kRoute);
    ASSERT_EQ(requests.size(), 1u);
    const nlohmann::json body = nlohmann::json::parse(requests[0].body);
    // The body names the level to reach, not the current one: a hero at 3 sends 4.
    EXPECT_EQ(body["lvl"], level + 1);
    EXPECT_EQ(body["heroId"]["m_Id"], "b-classic");
    EXPECT_EQ(Count("http", "POST /api/inventory/heroes/b-classic/level-up status=200 code=0"), 1u);
    // The answer's amounts are spent once, and the hero shows its new level.
    EXPECT_EQ(Player().m_HeroFragments, fragments - 7);
    EXPECT_EQ(Player().m_SoftCurrency, soft - 300);
    EXPECT_EQ(driver_.Text(C::kLevel), std::to_string(level + 1));
    // The upgrade effect plays where the hero stands, and the hero can be
    // turned again.
    EXPECT_EQ(Count("menus", "hero upgrade animation"), 1u);
    EXPECT_EQ(Count("audio", "PlaySound HERO_UPGRADE_ANIM"), 1u);
    EXPECT_TRUE(The(Shell().m_UpgradeHeroParticleSystem.Get()).IsPlaying());
    EXPECT_TRUE(The(Details().m_ContainerCharacterRotator.Get()).Enabled());
    // Items of other types may share the queue, so only the experience ones are counted. A gain of
    // 0 has to queue none, rather than one with amount 0.
    std::size_t experience = 0;
    for (const ui::FlyingItemRequest& item : flying.m_Queue) {
      if (item.m_Type != ui::FlyingItemType::EXPERIENCE) continue;
      ++experience;
      EXPECT_EQ(item.m_Amount, c.experience);
    }
    EXPECT_EQ(experience, c.flights);
    ++level;
  }
}

TEST_F(HeroLevelUp, AStoredLevelAtTheLimitOrOutsideTheCostTableSendsNothing) {
  struct Case {
    const char* name;
    int stored;
    const char* banner;  // none: an error line instead
  };
  const Case cases[] = {
      {"at level 10", 10, "HERO/TID_HERO_ALREADY_AT_MAX"},
      {"below the rarity's first level", 0, nullptr},
  };
  // The balances are far above the costs used elsewhere, so that the stored level is what stops
  // the press and not the balance test.
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithBalances(1000, 100000, 9)));
  Open("hero_0001");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Level 9 is the last one at which the button is offered, so the panel can be opened before
    // the stored level is changed behind it. The second case needs this reset because the first
    // left 10 in the data.
    Classic().m_Level = 9;
    ASSERT_TRUE(driver_.Tap(kLevelUpPress));
    harness_.Step(2);
    // The press reads the stored level, not the one the panel was set up at.
    Classic().m_Level = c.stored;
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(kConfirmPress));
    harness_.Step(3);
    // The requests are not cleared between these cases, since neither may send and the total stays
    // zero.
    EXPECT_EQ(Sent(), 0u);
    if (c.banner != nullptr) {
      EXPECT_EQ(Count("ui.banner", "show " + GameUtils::GetTranslation(c.banner)), 1u);
      EXPECT_EQ(Count("ui.banner", "duration=2"), 1u);
    } else {
      EXPECT_EQ(Count("ui.banner", "show "), 0u);
      EXPECT_EQ(Count("menus", "outside the cost table"), 1u);
    }
  }
}

TEST_F(HeroLevelUp, ThePanelPreviewsTheNextLevelsHealthAndPerkSlots) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithBalances(1000, 100000)));
  Open("hero_0001");
  const std::string uncommon = OpenSlot(Rarity::UNCOMMON);
  const std::string rare = OpenSlot(Rarity::RARE);
  const std::string epic = OpenSlot(Rarity::EPIC);
  const std::string lockedAt3 = "locked " + GameUtils::LevelText(3);
  const std::string lockedAt8 = "locked " + GameUtils::LevelText(8);
  struct Row {
    int level;
    const char* gain;
    std::string unlock;  // "before > after"; empty: the row is hidden
    std::string rise;
  };
  // Each level adds 25 health; the skin adds 10 more up to level 3.
  const Row rows[] = {
      {2, "(+35)", lockedAt3 + " > " + uncommon, ""},
      {4, "(+25)", "", rare + " > " + epic},
      {7, "(+25)", lockedAt8 + " > " + uncommon, ""},
      {9, "(+25)", "", rare + " > " + epic},
  };
  const HeroVariantDef& variant = GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01");
  const std::optional<Model::HeroId> hero = Details().m_CurrentHero;
  PanelHeroLevelUpHandler& panel = Panel();
  // Setup() is called directly on a shown panel, so any level can be previewed while the stored
  // hero stays at 3. The panel must be active for its parts to count as shown.
  panel.Show(true);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    panel.Setup(hero, &variant, r.level);
    EXPECT_EQ(driver_.Text("LevelUpPanel/Title"), "Upgrade to level " + std::to_string(r.level + 1));
    EXPECT_TRUE(driver_.Shown("LevelUpPanel/Health"));
    EXPECT_EQ(driver_.Text("LevelUpPanel/Health/Gained"), r.gain);
    EXPECT_EQ(driver_.Shown("LevelUpPanel/SlotUnlock"), !r.unlock.empty());
    // A hidden row keeps the looks of an earlier level, so its slots are compared only when the
    // row should be visible.
    if (!r.unlock.empty()) {
      EXPECT_EQ(Look(panel.m_PerkSlotLocked) + " > " + Look(panel.m_PerkSlotUnlocked), r.unlock);
    }
    EXPECT_EQ(driver_.Shown("LevelUpPanel/SlotUpgrade"), !r.rise.empty());
    if (!r.rise.empty()) {
      EXPECT_EQ(Look(panel.m_PerkSlotOld) + " > " + Look(panel.m_PerkSlotNew), r.rise);
    }
    EXPECT_TRUE(driver_.Shown("LevelUpPanel/UltimateEmpty")) << "the sample ultimate has no level steps";
  }
  // At the rarity's highest level the panel keeps what it showed.
  panel.Setup(hero, &variant, 10);
  // The title is left from the last row, where level 9 gave 9 + 1 = 10. Had Setup() gone on at
  // level 10, it would read 11.
  EXPECT_EQ(driver_.Text("LevelUpPanel/Title"), "Upgrade to level 10");
}

TEST_F(HeroLevelUp, ThePanelsPerkEntriesAreMadeWhenMissingAndHiddenWhenSpare) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithBalances(1000, 100000)));
  // The definition belongs to the shared game data, so the test edits it in place and puts the
  // saved perk list back at the end.
  auto& variant = const_cast<HeroVariantDef&>(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"));
  const auto levelPerks = variant.m_LevelPerks;
  // A record at level 5 shows when the panel is set up from level 4, because the panel asks for
  // the perks of the next level.
  HeroDef::HeroPerkLevelUnlocks two;
  two.m_Level = 5;
  for (const char* id : {"perk_0002", "perk_0003"}) {
    two.m_Perks.emplace_back(id).Resolve(&GameUtils::GameData().GetPerkById(id));
  }
  variant.m_LevelPerks.push_back(two);
  Open("hero_0001");
  const std::optional<Model::HeroId> hero = Details().m_CurrentHero;
  PanelHeroLevelUpHandler& panel = Panel();
  panel.Show(true);
  struct Row {
    int level;
    std::vector<std::string> perks;
    std::size_t entries;
  };
  // The rows depend on their order, as the entries are reused and their number never falls: one
  // perk makes one entry, two perks add a second, and the later rows keep both.
  const Row rows[] = {
      {1, {"perk_0010"}, 1u},               // the skin's level 2 perk
      {4, {"perk_0002", "perk_0003"}, 2u},  // one entry more
      {2, {"perk_0005"}, 2u},               // the hero's level 3 perk; the spare entry hidden
      {3, {}, 2u},                          // nothing at 4
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    panel.Setup(hero, &variant, r.level);
    EXPECT_EQ(driver_.Shown("LevelUpPanel/Perks"), !r.perks.empty());
    EXPECT_EQ(driver_.Shown("LevelUpPanel/PerksEmpty"), r.perks.empty());
    // Without perks the panel hides the whole section and leaves the old entries untouched inside
    // it, so their ids say nothing about this level.
    if (!r.perks.empty()) {
      EXPECT_EQ(UnlockedPerks(), r.perks);
    }
    EXPECT_EQ(The(panel.m_ContainerPerks.Get()).ChildCount(), r.entries);
  }
  panel.Setup(hero, &variant, 4);
  harness_.Step(2);
  driver_.Snapshot("hero_level_up_panel");
  variant.m_LevelPerks = levelPerks;
}

TEST_F(HeroLevelUp, TheUltimateShowsAtTheNextLevelOnlyWhenThatLevelImprovesIt) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithBalances(1000, 100000)));
  const HeroVariantDef& variant = GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01");
  auto& ultimate = const_cast<SkillDef&>(The(variant.m_Ultimate.Get()));
  const bool hadProgression = ultimate.m_HasLevelProgression;
  const std::vector<LevelProgressDef> progress = ultimate.m_LevelProgress;
  // Only the step from level 4 brings a mastery.
  ultimate.m_HasLevelProgression = true;
  // The steps are indexed by the level being left, so mastery data at index 4 improves the
  // ultimate on the way from 4 to 5 only. The default steps around it bring nothing.
  ultimate.m_LevelProgress.assign(10, LevelProgressDef{});
  ultimate.m_LevelProgress[4].m_MasteryData.emplace_back();
  Open("hero_0001");
  PanelHeroLevelUpHandler& panel = Panel();
  panel.Show(true);
  struct Row {
    int level;
    bool improves;
  };
  // The improving level comes first, so the two others also prove that a card already shown is
  // hidden again.
  for (const Row& r : {Row{4, true}, Row{5, false}, Row{3, false}}) {
    SCOPED_TRACE(r.level);
    panel.Setup(Details().m_CurrentHero, &variant, r.level);
    EXPECT_EQ(driver_.Shown("LevelUpPanel/Ultimate"), r.improves);
    EXPECT_EQ(driver_.Shown("LevelUpPanel/UltimateEmpty"), !r.improves);
  }
  // The last row hid the card, so the panel returns to level 4 before the card's skill is read.
  panel.Setup(Details().m_CurrentHero, &variant, 4);
  const Raid::SkillPtr& shown = The(panel.m_SkillUltimate.Get()).m_Skill();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->m_Level, 5) << "the card shows the ultimate at the next level";
  ultimate.m_HasLevelProgression = hadProgression;
  ultimate.m_LevelProgress = progress;
}

}  // namespace
}  // namespace menus
