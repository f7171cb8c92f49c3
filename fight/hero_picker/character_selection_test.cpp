#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/defs/hero_def.h"
#include "content/defs/perk_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/testing/recording_slots.h"
#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/hero_picker/character_selection_hero_slot.h"
#include "fight/hero_picker/character_selection_visor_handler.h"
#include "fight/matchmaking/hero_picker_tutorial.h"
#include "fight/matchmaking/match_launch.h"
#include "fight/testing/recording_hero_picker.h"
#include "fight/testing/sample_content.h"
#include "model/player/player_data.h"
#include "net/session/backend_manager.h"
#include "sim/records/owned_items.h"
#include "ui/popups/popup_slots.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

using engine::testing::The;

// The menus tutorial as the picker sees it.
class StandInTutorial : public fight::HeroPickerTutorial {
 public:
  bool TutorialInProgress() const override { return running; }
  void ProgressTutorial() override { ++progressed; }
  void SetNewHeroSlot(engine::RectNode* slot) override { newHeroSlot = slot; }
  bool running = false;
  // A count, not a flag, so a test can show that a later pick did not advance the tutorial again.
  int progressed = 0;
  engine::RectNode* newHeroSlot = nullptr;
};

// The menus as the picker reaches them: it only closes the header's options.
class RecordingMenusUi : public ui::MenusUiSlot {
 public:
  bool IsHomeSection() const override { return false; }
  void GoBack() override {}
  bool IsOptionsPanelOpen() const override { return false; }
  void ToggleOptionsPanel() override {}
  // The one call the tests observe; the other overrides return fixed answers or do nothing.
  void CloseOptionsPanel() override { ++optionsClosed; }
  bool IsTutorialRunning() const override { return false; }
  void Refresh3DHero(bool, bool) override {}
  void RefreshHeader() override {}
  void AfterBattlepassShown() override {}
  bool IsShowingProgression() const override { return false; }
  void SetSeason(std::int32_t) override {}
  int optionsClosed = 0;
};

class HeroPickerTest : public fight_testing::SampleContent {
 protected:
  HeroPickerTest() {
    slots_.FillAll(h.GetEngine());
    fight::HeroPickerSlot(h.GetEngine()).Fill(picker_);
    fight::HeroPickerTutorialSlot(h.GetEngine()).Fill(tutorial_);
    popups_ = &h->CreateObject("Popups").Add<ui::PopupsManager>();
    popups_->m_Menus.Fill(menus_);
    backend_ = &h->CreateObject("Backend").Add<net::BackendManager>();
    // A fresh player marked as loaded stands ready, so no test has to run a load.
    backend_->m_Player = std::make_shared<Model::PlayerData>();
    backend_->m_PlayerDataLoaded = true;
  }
  // The slots refer to members of this fixture, so they are emptied before those members are
  // destroyed.
  ~HeroPickerTest() override {
    fight::HeroPickerSlot(h.GetEngine()).Clear();
    fight::HeroPickerTutorialSlot(h.GetEngine()).Clear();
  }

  // The fixture's picker, tutorial, popups and backend, as the hero
  // selection's registration hands them in.
  CharacterSelectionHeroSlotServices SlotServices() {
    CharacterSelectionHeroSlotServices services;
    services.m_Picker = &fight::HeroPickerSlot(h.GetEngine());
    services.m_Tutorial = &fight::HeroPickerTutorialSlot(h.GetEngine());
    services.m_Popups = popups_;
    return services;
  }
  CharacterSelectionVisorServices VisorServices() {
    CharacterSelectionVisorServices services;
    services.m_Picker = &fight::HeroPickerSlot(h.GetEngine());
    services.m_Tutorial = &fight::HeroPickerTutorialSlot(h.GetEngine());
    // Reads backend_ when called, not when the services are built, and captures the fixture, which
    // has to outlive the visor.
    services.m_Backend = [this] { return backend_; };
    return services;
  }

  // Builds a slot in the order Setup needs: the rectangle for the tutorial, the services, then the
  // rating's container and label that Setup writes to. The portrait, lock and highlight stay
  // unbound, so those parts of the slot are skipped.
  CharacterSelectionHeroSlot& Slot(const std::string& heroId, bool unlocked) {
    engine::Object& object = h->CreateObject("HeroSlot_" + heroId);
    object.Add<engine::RectNode>();
    auto& slot = object.Add<CharacterSelectionHeroSlot>(SlotServices());
    engine::Object& elo = h->CreateObject("Elo", &object);
    slot.m_ContainerElo = &elo;
    slot.m_TextEloNeeded = &elo.Add<engine::Label>();
    slot.Setup(heroId, unlocked);
    return slot;
  }

  core_testing::RecordingSlots slots_;
  fight_testing::RecordingHeroPicker picker_;
  StandInTutorial tutorial_;
  RecordingMenusUi menus_;
  ui::PopupsManager* popups_ = nullptr;
  net::BackendManager* backend_ = nullptr;
};

// The refusal here comes from m_HeroUnlocked alone, as m_IsLocked keeps its default of false.
TEST_F(HeroPickerTest, AHeroNotUnlockedShowsItsRatingAndCannotBePicked) {
  CharacterSelectionHeroSlot& locked = Slot("hero_0007", false);
  EXPECT_TRUE(The(locked.m_ContainerElo).ActiveSelf());
  // The translated text, a line break, the hero's rating of 300 and the sprite tag are joined into
  // one label text.
  EXPECT_EQ(The(locked.m_TextEloNeeded).Text(), "Unlocks at\n300<sprite name=trophy_icon>");
  locked.SelectCharacter();
  EXPECT_TRUE(picker_.calls.empty());
  EXPECT_FALSE(locked.m_IsClicked);
  EXPECT_EQ(menus_.optionsClosed, 1) << "the click still closes the header's options";

  CharacterSelectionHeroSlot& owned = Slot("hero_0001", true);
  EXPECT_FALSE(The(owned.m_ContainerElo).ActiveSelf());
  owned.SelectCharacter();
  EXPECT_EQ(picker_.calls, (std::vector<std::string>{"hero hero_0001"}));
  EXPECT_TRUE(owned.m_IsClicked);
}

// Both heroes are unlocked, so the tutorial is the sole reason for the refusal.
TEST_F(HeroPickerTest, DuringTheMenusTutorialOnlyTheNewHeroReacts) {
  tutorial_.running = true;
  CharacterSelectionHeroSlot& other = Slot("hero_0001", true);
  // Setup reports a slot to the tutorial just for this hero id, so the slot built before it leaves
  // newHeroSlot null.
  CharacterSelectionHeroSlot& newHero = Slot(CharacterSelectionHeroSlot::kTutorialHeroId, true);
  EXPECT_EQ(tutorial_.newHeroSlot, newHero.GetObject().Get<engine::RectNode>()) << "its slot is the tutorial's target";
  other.SelectCharacter();
  EXPECT_TRUE(picker_.calls.empty());
  EXPECT_EQ(menus_.optionsClosed, 0) << "a refused click does nothing at all";
  newHero.SelectCharacter();
  EXPECT_EQ(picker_.calls, (std::vector<std::string>{"hero hero_0003"}));
  EXPECT_EQ(tutorial_.progressed, 1);

  // The slot refused above is clicked again with nothing but the flag changed, which shows the
  // refusal leaves no trace in the slot.
  tutorial_.running = false;
  other.SelectCharacter();
  EXPECT_EQ(tutorial_.progressed, 1) << "outside the tutorial a pick does not move it";
  EXPECT_EQ(picker_.calls.back(), "hero hero_0001");
}

TEST_F(HeroPickerTest, SwapButtonsPassTheirPlacesAndWaitDuringTheTutorial) {
  auto& visor = h->CreateObject("Visor").Add<CharacterSelectionVisorHandler>(VisorServices());
  // Buttons 0 and 1 swap the first pair of places, named from either side, and 2 and 3 do the same
  // for the second pair. The number -1 belongs to no button and gives the same swap as 3.
  const struct {
    int button;
    const char* swap;
  } cases[] = {{0, "swap 0 1"}, {1, "swap 1 0"}, {2, "swap 1 2"}, {3, "swap 2 1"}, {-1, "swap 2 1"}};
  for (const auto& c : cases) {
    // Emptied for each case, so the comparison sees the calls of one click.
    picker_.calls.clear();
    visor.ButtonSwapClicked(c.button);
    EXPECT_EQ(picker_.calls, (std::vector<std::string>{c.swap})) << c.button;
  }
  picker_.calls.clear();
  // Each click meets one obstacle: the first has input allowed but the tutorial running, the
  // second has the tutorial over but input blocked. The closing check covers both, so either one
  // getting through fails the test.
  tutorial_.running = true;
  visor.ButtonSwapClicked(0);
  slots_.input.canProcess = false;
  tutorial_.running = false;
  visor.ButtonSwapClicked(1);
  EXPECT_TRUE(picker_.calls.empty());
}

TEST_F(HeroPickerTest, ADeckShorterThanThePlacesFillsBlanksAndIsInvalid) {
  const HeroDef& hero = GameUtils::GameData().GetHeroById("hero_0001");
  const std::size_t defaults = hero.GetDefaultSkills().size();
  // With no default skills the first round would have no places and check nothing.
  ASSERT_GT(defaults, 0u);
  // One round with exactly as many places as cards and one with two more. If the hero had 4
  // default skills, the second round would have 6 places, with blanks at indexes 4 and 5.
  for (const std::size_t places : {defaults, defaults + 2}) {
    engine::Object& object = h->CreateObject("Visor");
    auto& visor = object.Add<CharacterSelectionVisorHandler>(VisorServices());
    engine::Object& warning = h->CreateObject("InvalidDeck", &object);
    // Starts hidden, so in the longer round it must be Setup that shows it.
    warning.SetActive(false);
    visor.m_ContainerInvalidDeck = &warning;
    for (std::size_t i = 0; i < places; ++i) {
      engine::Object& icon = h->CreateObject("Skill", &object);
      auto& skill = icon.Add<CharacterSelectionSkillHandler>();
      skill.m_Image = &icon.Add<engine::Image>();
      skill.m_Runed = &h->CreateObject("Rune", &icon);
      // Each place carries its own blank address, which the check below uses to tell a blank from
      // a skill's picture.
      skill.m_Sprite = "Sprites/BlankSkill";
      visor.m_Skills.emplace_back(&skill);
    }
    const Raid::SkinInstanceData skin(hero.m_DefaultVariant.m_Id, 4);
    visor.Setup(skin, false);
    const bool shorter = places > defaults;
    EXPECT_EQ(visor.m_InvalidDeck, shorter) << places;
    EXPECT_EQ(warning.ActiveSelf(), shorter) << places;
    for (std::size_t i = 0; i < places; ++i) {
      const CharacterSelectionSkillHandler& place = The(visor.m_Skills[i]);
      // Checks both directions: places past the deck must show the blank, and places within it
      // must not.
      EXPECT_EQ(place.ShownPicture() == "Sprites/BlankSkill", i >= defaults) << places << " " << i;
      EXPECT_FALSE(The(place.m_Runed).ActiveSelf()) << "the default cards carry no rune";
    }
  }
}

// The visor's perk slots follow the hero's level: a slot the level opens
// shows its equipped perk (or stays empty, also for a perk the content
// lacks) in the frame of that level's rarity; the others, and every slot
// of a hero without perks, show locked with the level that opens them.
TEST_F(HeroPickerTest, PerkSlotsShowTheEquippedPerksInTheSlotsTheLevelOpens) {
  const HeroDef& hero = GameUtils::GameData().GetHeroById("hero_0001");
  // Within this test the name hides the fixture's Slot method, so perk slots are built by hand
  // below.
  struct Slot {
    const char* perk;  // the perk shown, "" for an open empty slot
    bool locked;
    Raid::RarityType rarity;
  };
  using R = Raid::RarityType;
  // Level 1 opens the first slot and level 8 all three, each with its own rarity. The last case
  // repeats level 8 without perks, so its locks can come only from the missing perks. Locked rows
  // expect COUNT as their rarity.
  const struct {
    int level;
    bool perks;
    std::vector<Slot> slots;
  } cases[] = {
      {1, true, {{"perk_0001", false, R::UNCOMMON}, {"", true, R::COUNT}, {"", true, R::COUNT}}},
      {8, true, {{"perk_0001", false, R::LEGENDARY}, {"", false, R::EPIC}, {"", false, R::UNCOMMON}}},
      {8, false, {{"", true, R::COUNT}, {"", true, R::COUNT}, {"", true, R::COUNT}}},
  };
  for (const auto& c : cases) {
    engine::Object& object = h->CreateObject("Visor");
    auto& visor = object.Add<CharacterSelectionVisorHandler>(VisorServices());
    for (int i = 0; i < 3; ++i) {
      engine::Object& holder = h->CreateObject("PerkSlot", &object);
      auto& slot = holder.Add<PerkSlotHandler>();
      slot.m_ContainerLocked = &h->CreateObject("Locked", &holder);
      slot.m_ContainerUnlocked = &h->CreateObject("Unlocked", &holder);
      visor.m_PerkSlots.emplace_back(&slot);
    }
    Raid::SkinInstanceData skin(hero.m_DefaultVariant.m_Id, c.level);
    if (c.perks) {
      // One entry per slot: a known perk, nothing, and an id the content lacks. At level 8 the
      // third slot is open and must read as empty, not locked.
      skin.m_Perks->m_Equipment = {"perk_0001", "", "perk_9999"};
    } else {
      // Removes the perk record altogether, which differs from having one with empty places.
      skin.m_Perks.reset();
    }
    visor.Setup(skin, false);
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      const PerkSlotHandler& slot = The(visor.m_PerkSlots[i]);
      // A slot without a perk reads as "", matching how the table writes both open empty slots and
      // locked ones.
      const std::string shown = slot.m_PerkDef != nullptr ? slot.m_PerkDef->m_Id : std::string();
      EXPECT_EQ(shown, c.slots[i].perk) << c.level << " " << i;
      EXPECT_EQ(The(slot.m_ContainerLocked).ActiveSelf(), c.slots[i].locked) << c.level << " " << i;
      EXPECT_EQ(slot.m_SlotRarity, c.slots[i].rarity) << c.level << " " << i;
    }
  }
}

}  // namespace

}  // namespace fight
