// The collection section on the loaded menus: the hero grid's order and
// element filters, the hero tiles' locked look and clicks, the item list's
// order with its greyed items, and the tabs.
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/defs/emote_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "menus/collection/collection_handler.h"
#include "menus/collection/collection_layout.h"
#include "menus/collection/hero_collection_slot.h"
#include "menus/progression/widgets/item_collection_slot.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/account_flags.h"

namespace menus {
namespace {

using engine::testing::The;

// Runs the section inside the real menus shell. `Open` goes through the shell as a player would,
// and the other helpers read the handler's own tiles, so a test has to start the menus before it
// calls any of them.
class CollectionScreen : public menus_testing::MenusShellFixture {
 protected:
  // The returning guest of the main command (best rating 420, owning
  // every hero unlocked up to that rating), past the tutorials.
  static nlohmann::json Guest() {
    // If the sample can't be read, `parse` throws on the empty input and the test fails here, not
    // later on a player without data.
    std::ifstream file(std::string(SKARNHOLD_SOURCE_DIR) + "/assets/input/returning_guest.json");
    nlohmann::json player = nlohmann::json::parse(file);
    // Replaces the flags of the sample instead of adding to them, so the tutorial state doesn't
    // depend on what the file holds.
    player["m_AccountFlags"] =
        Model::Mask(Model::AccountFlag::TUTO_01) | Model::Mask(Model::AccountFlag::TUTOS_COMPLETED);
    return player;
  }
  // Steps two frames after the switch so that the opening can do its work. A test that looks at
  // the load itself has to call the shell directly.
  CollectionHandler& Open() {
    Shell().SetCollectionSection();
    harness_.Step(2);
    return Collection();
  }
  CollectionHandler& Collection() { return The(CollectionOf(Shell()), "the collection"); }
  // Lists the ids in grid order. `ActiveSelf` asks for the tile's own flag, so a tile hidden by a
  // filter is left out, while one under a hidden panel still counts.
  std::vector<std::string> ShownHeroes() {
    std::vector<std::string> ids;
    for (const engine::Ref<HeroCollectionSlot>& ref : Collection().m_HeroSlots) {
      const HeroCollectionSlot& slot = The(ref.Get());
      if (slot.GetObject().ActiveSelf()) ids.push_back(The(slot.m_Hero).m_Id);
    }
    return ids;
  }
  HeroCollectionSlot& Tile(const std::string& heroId) {
    for (const engine::Ref<HeroCollectionSlot>& ref : Collection().m_HeroSlots) {
      HeroCollectionSlot* slot = ref.Get();
      if (slot != nullptr && slot->m_Hero != nullptr && slot->m_Hero->m_Id == heroId) return *slot;
    }
    // A reference must be returned, so an unknown id records a failure and falls back to the first
    // tile. The test goes on but is already failed; the list must hold at least one tile.
    ADD_FAILURE() << "no tile of " << heroId;
    return The(Collection().m_HeroSlots.front().Get());
  }
};

TEST_F(CollectionScreen, HeroesUnlockedAtZeroLeadInTheirFixedOrderThenByRisingRating) {
  // A fatal failure inside a helper only leaves that helper. The macro also ends the test, which
  // could not go on without the menus.
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  Open();
  driver_.Snapshot("menus_collection_heroes");
  // Comparing whole lists catches a wrong order, a lost hero and a duplicate at once. Locked
  // heroes belong here too: hero_0008 needs 600 against the guest's 420 and is still shown.
  EXPECT_EQ(ShownHeroes(), (std::vector<std::string>{"hero_0001", "hero_0004", "hero_0005", "hero_0003", "hero_0002",
                                                     "hero_0006", "hero_0007", "hero_0008", "hero_0009"}));
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::COLLECTION);
  EXPECT_TRUE(driver_.Shown(CollectionControls::kHeroesPanel));
  EXPECT_FALSE(driver_.Shown(CollectionControls::kItemsPanel));
}

TEST_F(CollectionScreen, OpeningLoadsTheShownEmotesBehindBlockedInputAndLeavingReleasesThem) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  const std::vector<const EmoteDef*> emotes = GameUtils::GameData().GetAllEmotes();
  // One emote is about to be hidden, so a second is needed for the load to have something to do.
  ASSERT_GE(emotes.size(), 2u);
  EmoteDef& hidden = const_cast<EmoteDef&>(*emotes.front());
  hidden.m_DoNotShow = true;
  // Used as a scope guard: the deleter frees nothing and only resets the flag. The definition is
  // shared game data, and a failed ASSERT returns early, so a plain reset at the end could be
  // skipped and leave the emote hidden for later tests.
  const std::unique_ptr<EmoteDef, void (*)(EmoteDef*)> shownAgain(&hidden, [](EmoteDef* e) { e->m_DoNotShow = false; });
  const MemoryManager& memory = The(harness_->FindFirst<MemoryManager>(), "the memory manager");
  const auto loadedCount = [&] {
    return std::count_if(emotes.begin(), emotes.end(), [&](const EmoteDef* e) { return memory.EmoteIsLoaded(*e); });
  };
  // The starting point must be zero, or the counts below could not be put down to opening the
  // section.
  ASSERT_EQ(loadedCount(), 0);
  // The tutorial's pointer into the grid is the tour hero's tile.
  const TutorialMenusManager& tutorial = The(Shell().m_TutorialManager.Get());
  // `Open` isn't used here, because its two steps could let the load finish before the blocked
  // input is checked.
  Shell().SetCollectionSection();
  EXPECT_FALSE(GameUtils::CanProcessInput()) << "the load blocks input";
  ASSERT_TRUE(Until([] { return GameUtils::CanProcessInput(); }));
  EXPECT_GE(harness_.GetJournal().Count("memory", "LoadEmotesAndWait"), 1u);
  EXPECT_FALSE(memory.EmoteIsLoaded(hidden)) << "a hidden emote is not loaded";
  // `count_if` returns a signed number, so the expected size is cast to the same type. With 2
  // emotes, one of them hidden, it would be 1.
  EXPECT_EQ(loadedCount(), static_cast<std::ptrdiff_t>(emotes.size() - 1));
  EXPECT_TRUE(driver_.Shown(CollectionControls::kHeroesPanel)) << "the load ends on the heroes tab";
  // The handles are compared as pointers: the tutorial must point to the very tile in the grid,
  // not to one like it.
  EXPECT_EQ(tutorial.m_RanCollectionButton.Get(), Tile("hero_0005").GetObject().Get<engine::RectNode>());

  Shell().OnGoBack();
  harness_.Step(2);
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
  EXPECT_EQ(loadedCount(), 0) << "leaving the section releases them";
}

TEST_F(CollectionScreen, AFilterShowsOnlyItsElementAndNormalHeroesOnlyUnderAll) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  CollectionHandler& collection = Open();
  // Pairs each filter with its element explicitly, so the test doesn't rely on the two
  // enumerations sharing their numbers.
  const struct {
    int filter;
    Raid::Element element;
  } cases[] = {
      {CollectionHandler::kFilterFire, Raid::Element::FIRE},
      {CollectionHandler::kFilterWater, Raid::Element::WATER},
      {CollectionHandler::kFilterNature, Raid::Element::NATURE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    collection.Filter(c.filter);
    const std::vector<std::string> shown = ShownHeroes();
    // Without this check an empty grid would pass, since the loop below would have nothing to
    // compare.
    EXPECT_FALSE(shown.empty());
    for (const std::string& id : shown) EXPECT_EQ(GameUtils::GameData().GetHeroById(id).m_Element, c.element) << id;
    // hero_0004 has no element filter of its own, so it may appear under none of the three.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "hero_0004"), 0) << "hero_0004 is NORMAL";
  }
  collection.Filter(CollectionHandler::kFilterAll);
  EXPECT_EQ(ShownHeroes().size(), GameUtils::GameData().GetAllHeroes().size());

  // The pressed button is opaque, the one before half transparent; pressing
  // it again keeps it opaque.
  EXPECT_TRUE(driver_.Tap(CollectionControls::kFilterWater));
  // The second tap makes the pressed button and the previous one the same. A handler that dimmed
  // the previous button last would leave it at half opacity.
  EXPECT_TRUE(driver_.Tap(CollectionControls::kFilterWater));
  EXPECT_EQ(collection.m_CurrentFilter, CollectionHandler::kFilterWater);
  // The images are indexed by the filters' values: 2 is water, and 0 is the "all" filter selected
  // just before the first tap.
  EXPECT_FLOAT_EQ(The(collection.m_FilterButtonImages[2].Get()).GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(The(collection.m_FilterButtonImages[0].Get()).GetColor().a, 0.5f);
  Shell().OnGoBack();
  // Leaves with the water filter still on and comes back, so the reset has something to undo. The
  // same handler serves both openings, which keeps the `collection` reference valid.
  Open();
  EXPECT_EQ(collection.m_CurrentFilter, CollectionHandler::kFilterAll) << "each opening shows every hero";
}

// A hero locked at a rating the guest has passed read "Unlocks at 0" beside
// the guest's 420 trophies: the sample player did not own its starting
// heroes.
TEST_F(CollectionScreen, TheGuestsLockedHeroesAreTheOnesItsBestRatingHasNotReached) {
  const nlohmann::json guest = Guest();
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(guest));
  Open();
  // The rating is read from the sample, so the expectation follows if the file changes.
  const std::int32_t best = guest["m_MaxELO"].get<std::int32_t>();
  int locked = 0;
  ASSERT_FALSE(Collection().m_HeroSlots.empty());
  for (const engine::Ref<HeroCollectionSlot>& ref : Collection().m_HeroSlots) {
    const HeroCollectionSlot& slot = The(ref.Get());
    const HeroDef& hero = The(slot.m_Hero);
    SCOPED_TRACE(hero.m_Id);
    const bool shown = The(slot.m_UnlockText.Get()).GetObject().ActiveSelf();
    // The comparison is strict: with a best rating of 420, a hero unlocked at 420 shows no text
    // and one at 421 does.
    EXPECT_EQ(shown, hero.m_UnlockELO > best) << "unlocks at " << hero.m_UnlockELO;
    if (shown) ++locked;
  }
  // If the guest owned every hero, the loop could pass without ever seeing a locked tile.
  EXPECT_GT(locked, 0) << "the sample set keeps heroes to unlock";
}

TEST_F(CollectionScreen, AHeroNotOwnedIsGreyedWithItsRatingAndATileOpensTheDetails) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  Open();
  const HeroCollectionSlot& locked = Tile("hero_0008");
  // A material on the picture is the sign of greying; an owned hero's picture has none, as checked
  // below.
  EXPECT_NE(The(locked.m_HeroImage.Get()).Material(), nullptr);
  EXPECT_TRUE(The(locked.m_UnlockText.Get()).GetObject().ActiveSelf());
  EXPECT_EQ(The(locked.m_UnlockText.Get()).Text(),
            GameUtils::GetTranslation("MAIN_MENU/TID_UNLOCKS_AT") + "\n600<sprite name=trophy_icon>");
  const HeroCollectionSlot& owned = Tile("hero_0005");
  EXPECT_EQ(The(owned.m_HeroImage.Get()).Material(), nullptr);
  EXPECT_FALSE(The(owned.m_UnlockText.Get()).GetObject().ActiveSelf());
  EXPECT_EQ(The(owned.m_HeroName.Get()).Text(),
            GameUtils::GetTranslation(GameUtils::GameData().GetHeroById("hero_0005").m_NameTID));
  EXPECT_EQ(owned.m_ToDoAmount, 0) << "no skill of the guest's can level up";

  // During the menus tutorial only its second step lets a tile open.
  TutorialMenusManager& tutorial = The(Shell().m_TutorialManager.Get());
  tutorial.m_TutorialStage = 3;
  // The click is called directly on the slot, then two frames are stepped so that a wrongly
  // started switch would have time to show.
  Tile("hero_0005").OnClick();
  harness_.Step(2);
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::COLLECTION);
  tutorial.m_TutorialStage = 0;
  Tile("hero_0005").OnClick();
  // Opening the details may take several frames, so the test waits for the section instead of
  // counting steps.
  EXPECT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::CHARACTER_DETAILS; }));
}

TEST_F(CollectionScreen, ItemsAboveTheBestRatingComeAfterEveryUnlockedItemGreyed) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Guest()));
  CollectionHandler& collection = Open();
  EXPECT_TRUE(driver_.Tap(CollectionControls::kItemsTab));
  harness_.Step();
  EXPECT_TRUE(driver_.Shown(CollectionControls::kItemsPanel));
  EXPECT_FALSE(driver_.Shown(CollectionControls::kHeroesPanel));
  driver_.Snapshot("menus_collection_items");
  const engine::Object& grid = The(collection.m_ItemsContentContainer.Get());
  std::vector<std::string> order;
  std::vector<bool> greyed;
  // The order is read from the container's children, since that is what the grid lays out. Both
  // lists are filled in the same loop, so index i means the same item in each.
  for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
    const ItemCollectionSlot& slot = The(grid.Child(i).Get<ItemCollectionSlot>());
    order.push_back(The(slot.m_PowerDef).m_Id);
    greyed.push_back(The(slot.m_ItemImage.Get()).Material() != nullptr);
  }
  // 420 unlocks the four items at 0; then by modification type, then rarity.
  EXPECT_EQ(order, (std::vector<std::string>{"power_0001", "power_0004", "power_0002", "power_0003", "power_0007",
                                             "power_0005", "power_0008", "power_0006", "power_0009"}));
  // The first four entries are the unlocked items and the other five the locked ones, so a grey
  // tile among the first four would fail even with the order right.
  EXPECT_EQ(greyed, (std::vector<bool>{false, false, false, false, true, true, true, true, true}));

  // A click opens the item's details with its rating line.
  driver_.Mark();
  // A tile's object name is the template's name, an underscore and the definition's id, here
  // "ItemTile_power_0002".
  EXPECT_TRUE(
      driver_.Tap(std::string(CollectionControls::kItemGrid) + "/" + CollectionControls::kItemTile + "_power_0002"));
  harness_.Step();
  const std::vector<std::string> shown = driver_.PopupsShown();
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.front().find("show ITEM_DETAILS"), std::string::npos) << shown.front();
}

TEST_F(CollectionScreen, TheItemPredicateFallsBackToTheFirstLetterOfTheTranslatedName) {
  ASSERT_NO_FATAL_FAILURE(StartClient());  // the translations
  // Two default definitions tie on the earlier keys, which leaves the name to decide. The
  // predicate is static, so no menus are needed.
  PowerDef a;
  PowerDef b;
  a.m_NameTID = "MISC/TID_CODE";         // "Code"
  b.m_NameTID = "MISC/TID_BUTTON_JOIN";  // "Join"
  EXPECT_TRUE(CollectionHandler::IsItemBefore(a, b, 0));
  EXPECT_FALSE(CollectionHandler::IsItemBefore(b, a, 0));
  // Same first letter: neither goes first, so the merge keeps the later one first.
  b.m_NameTID = "MISC/TID_BUTTON_CONFIRM";  // "Confirm"
  // "Code" and "Confirm" differ only from the third letter on, so this shows that the comparison
  // stops after the first.
  EXPECT_FALSE(CollectionHandler::IsItemBefore(a, b, 0));
  EXPECT_FALSE(CollectionHandler::IsItemBefore(b, a, 0));
  // An empty name goes last.
  b.m_NameTID = "MISC/TID_NO_SUCH_TEXT";
  EXPECT_TRUE(CollectionHandler::IsItemBefore(a, b, 0));
  EXPECT_FALSE(CollectionHandler::IsItemBefore(b, a, 0));
  // Earlier keys win over the name.
  b.m_NameTID = "MISC/TID_BUTTON_JOIN";
  // By name, "Code" would still go before "Join"; the rarities are set against that, so the result
  // shows which key is asked first.
  b.m_Rarity = Raid::RarityType::STARTER;
  a.m_Rarity = Raid::RarityType::RARE;
  EXPECT_TRUE(CollectionHandler::IsItemBefore(b, a, 0));
  a.m_MinimumEloRequired = 100;
  EXPECT_FALSE(CollectionHandler::IsItemBefore(a, b, 50)) << "a locked item goes after an unlocked one";
}

}  // namespace
}  // namespace menus
