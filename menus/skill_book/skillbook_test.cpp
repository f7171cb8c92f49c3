// The skill book on the hero details: how it opens and sorts, its filters,
// the loadout edited by dragging cards onto its slots, and what it writes
// into the pending selection when it closes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/defs/hero_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/game_utils/skill_navigation.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/core/device_profile.h"
#include "engine/core/object.h"
#include "engine/input/pointer_event.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "fight/cards/effect_card_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/spell_progression_handler.h"
#include "menus/details/popup_skill_details_handler.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/hero_details/skill_selector_slot.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "menus/skill_book/rune_slot_handler.h"
#include "menus/skill_book/rune_slot_layout.h"
#include "menus/skill_book/skillbook_layout.h"
#include "menus/skill_book/skillbook_slot.h"
#include "menus/skill_book/skillbook_slot_drag.h"
#include "menus/testing/hero_details_fixture.h"
#include "menus/testing/notification_writer.h"
#include "menus/testing/popup_dump.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament.h"
#include "model/tournament/tournament_player.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "sim/combat/skill.h"
#include "ui/testing/golden_file.h"
#include "ui/toolkit/layout/scroll_rect_snap_controller.h"

namespace menus {
namespace {

using engine::testing::The;
using B = SkillbookControls;

// Writes skills and loadouts straight into the player's data, then works the book through taps and
// pointer events and reads its cards and slots back. The cards are set up from that data when the
// book opens or `CreateSkillbook` runs, so a test that edits it under an open book calls that
// itself.
class Skillbook : public menus_testing::HeroDetailsFixture {
 protected:
  Model::PlayerData& Player() { return The(GameUtils::GetPlayerData()); }
  // Replaces the whole record of the skill: an earlier copy count goes back to `copies`, 0 by
  // default, and collectibles added before are lost. `AddCollectible` therefore has to come after
  // it.
  void Hold(const std::string& skill, int level, int copies = 0) {
    Model::SkillData held;
    held.m_Base = std::make_shared<Raid::SkillInstanceData>(level, 0, skill);
    held.m_Copies = copies;
    Player().m_SkillData[skill] = held;
  }
  // The `true` lets the search find the book while it is hidden, so this also works after it has
  // closed.
  PopupSkillbookHandler& Book() {
    return The(Details().GetObject().GetInChildren<PopupSkillbookHandler>(true), "the skill book");
  }
  // Opens hero_0001's details and their skill book by its button.
  PopupSkillbookHandler& OpenBook() {
    Open("hero_0001");
    // The tap is an EXPECT because an ASSERT needs a function that returns void. Two frames pass
    // before the book is read.
    EXPECT_TRUE(driver_.Tap(CharacterDetailsControls::kSkillbook));
    harness_.Step(2);
    return Book();
  }
  // The shown cards in grid order: "<skill id>@<level>", locked ones with a "!".
  std::vector<std::string> Grid() {
    // Hidden children and cards without a definition are skipped, since `Clear` leaves a card
    // without one until its next set-up. An owned skill_0003 of level 5 reads "skill_0003@5", a
    // locked one "!skill_0003@5".
    std::vector<std::string> cards;
    const engine::Object& grid = The(Book().m_SkillbookContentContainer.Get());
    for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
      const engine::Object& card = grid.Child(i);
      const SkillbookSlot* slot = card.Get<SkillbookSlot>();
      if (!card.ActiveSelf() || slot == nullptr || slot->m_SkillDef == nullptr) continue;
      cards.push_back((slot->m_Unlocked ? "" : "!") + slot->m_SkillDef->m_Id + "@" + std::to_string(slot->m_Level));
    }
    return cards;
  }
  // hero_0001's five skills held, skill_0004 and skill_0002 equipped.
  void StartWithSkills() {
    // A fatal failure in a helper ends that helper alone, so the start-up is wrapped here and the
    // tests wrap this call in turn. skill_0001 gets 5 copies, the others none.
    ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
    StartWithSkillsHeld();
    Equip({"skill_0004", "skill_0002"});
  }
  void StartWithSkillsHeld() {
    Hold("skill_0001", 3, 5);
    Hold("skill_0002", 5);
    Hold("skill_0003", 5);
    Hold("skill_0004", 1);
    Hold("skill_0102", 5);
  }
  // Overwrites the loadout of the hero copy named `heroCopy`; with no such copy among the player's
  // heroes nothing changes and nothing fails. The list's order becomes the slot order.
  void Equip(const std::vector<std::string>& skills, const std::string& heroCopy = "b-classic") {
    for (Raid::SkinInstanceData& hero : Player().m_Heroes) {
      if (hero.m_Id != heroCopy) continue;
      std::vector<Raid::AssetId> equipment;
      for (const std::string& skill : skills) {
        Raid::AssetId asset;
        asset.m_DefId = skill;
        equipment.push_back(asset);
      }
      hero.m_Equipment = equipment;
    }
  }
  // Gives the first card of the skill, so a skill with collectible copies needs another way to
  // tell its cards apart. A skill without a card fails the test but still returns a card, since
  // the function must return a reference.
  SkillbookSlot& CardOf(const std::string& skill) {
    for (const engine::Ref<SkillbookSlot>& ref : Book().m_SkillbookSlots) {
      SkillbookSlot* card = ref.Get();
      if (card != nullptr && card->m_SkillDef != nullptr && card->m_SkillDef->m_Id == skill) return *card;
    }
    ADD_FAILURE() << "no card of " << skill;
    return The(Book().m_SkillbookSlots.front().Get());
  }
  // Queued layout work is done first: just after a rebuild of the book the rects could still hold
  // the places from before it.
  engine::Vec2 Centre(const engine::Object& object) {
    harness_->Facility<engine::LayoutRebuilder>().RebuildQueued();
    return The(object.Get<engine::RectNode>()).ScreenRect().Center();
  }
  // A drag of the card onto loadout slot `slot`, as a player's pointer does it.
  void Drop(const std::string& skill, std::size_t slot) {
    // Both ends are measured before the press. The first move goes 40 units straight along y, 90
    // degrees from horizontal, so the phone's drag lifts the card instead of scrolling the book;
    // the pointer then goes to the slot. Frames pass after each event so that it is handled before
    // the next.
    const engine::Vec2 from = Centre(CardOf(skill).GetObject());
    const engine::Vec2 to = Centre(The(Book().m_SkillSelectorSlots[slot].Get()).GetObject());
    harness_.PointerDown(0, from);
    harness_.Step();
    harness_.PointerMove(0, from + engine::Vec2{0.0f, 40.0f});
    harness_.Step();
    harness_.PointerMove(0, to);
    harness_.Step();
    harness_.PointerUp(0);
    harness_.Step(2);
  }
  std::vector<std::string> Loadout() {
    std::vector<std::string> slots;
    for (const engine::Ref<SkillSelectorSlot>& ref : Book().m_SkillSelectorSlots) {
      const SkillSelectorSlot& slot = The(ref.Get());
      slots.push_back(slot.m_Skill && slot.m_Skill->m_SkillDef != nullptr ? slot.m_Skill->m_SkillDef->m_Id : "-");
    }
    return slots;
  }
};

TEST_F(Skillbook, TheRunesTheHerosSkillsCanCarryEachOpenTheirPreview) {
  // The player gets a copy of hero_0005 to go with hero_0001, so one test sees a hero without
  // runes and one with a single rune.
  nlohmann::json player = WithHeroes();
  player["m_Heroes"].push_back(Copy("d-classic", "hero_0005_variant_01", 4));
  player["m_HeroData"]["hero_0005"] = Selected("d-classic", "hero_0005_variant_01");
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  // hero_0001's skills carry no rune: no strip.
  OpenBook();
  EXPECT_FALSE(driver_.Shown(B::kRunesStrip));
  ASSERT_TRUE(driver_.Tap(B::kBack));
  Shell().OnGoBack();
  ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection != SECTIONS::CHARACTER_DETAILS; }));

  Open("hero_0005");
  ASSERT_TRUE(driver_.Tap(CharacterDetailsControls::kSkillbook));
  harness_.Step(2);
  ASSERT_TRUE(driver_.Shown(B::kRunesStrip));
  const std::string first = std::string(B::kRunesStrip) + "/" + B::kRuneSlot + "0";
  EXPECT_TRUE(driver_.Shown(first));
  // One rune in all: slot 0 is shown and slot 1 is not, and the rune's share is 100 / 1 = 100
  // percent.
  EXPECT_FALSE(driver_.Shown(std::string(B::kRunesStrip) + "/" + B::kRuneSlot + "1"));
  const RuneSlotHandler& slot = The(Book().m_RuneSlots.front().Get());
  ASSERT_NE(slot.m_SkillDef, nullptr);
  EXPECT_EQ(slot.m_SkillDef->m_Id, "skill_0005");
  EXPECT_EQ(The(slot.m_RuneDef).m_Id, "rune_0002");
  EXPECT_EQ(driver_.Text(first + "/" + RuneSlotControls::kChance), "100%") << "its skill's one rune";
  driver_.Snapshot("skillbook_runes");
  ASSERT_TRUE(driver_.Tap(first + "/" + RuneSlotControls::kOpen));
  harness_.Step(2);
  ASSERT_TRUE(Popups().IsPopupShown(ui::PopupKind::SKILL_DETAILS));
  const PopupSkillDetailsHandler& details =
      The(The(Popups().GetPopupByType(ui::PopupKind::SKILL_DETAILS)).Get<PopupSkillDetailsHandler>());
  // The popup's skill carries the rune, so the preview is of the runed skill and not of the plain
  // one.
  EXPECT_EQ(The(details.GetSkill().get()).m_RuneId, std::optional<std::string>("rune_0002"));
}

// Follows the sort through three states: level order on opening, the round of captions, and the
// reset by a new opening. skill_0004 is equipped but stands last at level 1, so being equipped
// does not lift a card.
TEST_F(Skillbook, EveryOpeningSortsByLevelWithNoFilter) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  OpenBook();
  // Owned cards by level, then rarity, then name.
  const std::vector<std::string> byLevel = {"skill_0003@5", "skill_0002@5", "skill_0102@5", "skill_0001@3",
                                            "skill_0004@1"};
  EXPECT_EQ(Grid(), byLevel);
  EXPECT_EQ(driver_.Text(B::kSort), GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_SORT_LEVEL"));
  EXPECT_EQ(driver_.Text(B::kFound), GameUtils::GetTranslation("MISC/TID_FOUND") + ": 1/1");
  driver_.Snapshot("skillbook_by_level");
  ui_testing::ExpectGoldenFile("menus/skill_book/testdata/skillbook_by_level_dump.txt",
                               menus_testing::DumpOf(harness_.GetEngine(), "/Skillbook/"));
  // Five presses lead through the sorts to ABC, the sixth back to LEVEL.
  const char* captions[] = {"POPUPS/TID_UPGRADABLE",
                            "MISC/TID_INSTANT",
                            "MISC/TID_NEW",
                            "MAIN_MENU/TID_TEXT_SORT_RARITY",
                            "MAIN_MENU/TID_TEXT_SORT_ABC",
                            "MAIN_MENU/TID_TEXT_SORT_LEVEL"};
  for (const char* caption : captions) {
    ASSERT_TRUE(driver_.Tap(B::kSort));
    EXPECT_EQ(driver_.Text(B::kSort), GameUtils::GetTranslation(caption));
  }
  // From LEVEL, four presses pass UPGRADABLE, INSTANT and NEW and stop at RARITY.
  ASSERT_TRUE(driver_.Tap(B::kSort));
  ASSERT_TRUE(driver_.Tap(B::kSort));
  ASSERT_TRUE(driver_.Tap(B::kSort));
  ASSERT_TRUE(driver_.Tap(B::kSort));
  ASSERT_EQ(Book().m_SortType, PopupSkillbookHandler::SortType::RARITY);
  // skill_0102 falls behind the cards of level 3 and 1, though it is level 5 itself: rarity
  // outweighs level here.
  EXPECT_EQ(Grid(),
            (std::vector<std::string>{"skill_0003@5", "skill_0002@5", "skill_0001@3", "skill_0004@1", "skill_0102@5"}));
  // A rebuild keeps the chosen sort; a new opening does not.
  Book().CreateSkillbook();
  EXPECT_EQ(Book().m_SortType, PopupSkillbookHandler::SortType::RARITY);
  ASSERT_TRUE(driver_.Tap(B::kBack));
  harness_.Step(2);
  ASSERT_TRUE(driver_.Tap(CharacterDetailsControls::kSkillbook));
  harness_.Step(2);
  EXPECT_EQ(Book().m_SortType, PopupSkillbookHandler::SortType::LEVEL);
  EXPECT_EQ(driver_.Text(B::kSort), GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_SORT_LEVEL"));
}

// Compares addresses: a card has to hold the very controller that sits on the book's scroll view,
// not another of the same type.
TEST_F(Skillbook, EachCardHoldsTheSnapControllerOfTheBooksScrollView) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  OpenBook();
  const engine::ScrollView& scroll = The(Book().m_SkillbookScrollRect.Get());
  const auto* snap = scroll.GetObject().Get<ui::ScrollRectSnapController>();
  ASSERT_NE(snap, nullptr);
  const engine::Object& grid = The(Book().m_SkillbookContentContainer.Get());
  std::size_t cards = 0;
  for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
    const SkillbookSlot* slot = grid.Child(i).Get<SkillbookSlot>();
    if (!grid.Child(i).ActiveSelf() || slot == nullptr) continue;
    // The count keeps the loop honest: had it skipped the cards, the checks inside would have
    // passed without running.
    ++cards;
    EXPECT_EQ(slot->m_ScrollRectSnapController.Get(), snap);
  }
  EXPECT_EQ(cards, Grid().size());
  EXPECT_FALSE(snap->IsSnapping());
}

TEST_F(Skillbook, CardsOfEqualLevelStateAndRarityGoByNameAndEqualNamesKeepTheirOrder) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  // skill_0001 (Cinder Cleave) and skill_0004 (Slag Hurl): both common.
  Hold("skill_0001", 4);
  // Both holds leave the copies at 0, which also wipes the 5 copies skill_0001 had. Level and
  // rarity now tie, so the name decides: Cinder Cleave before Slag Hurl.
  Hold("skill_0004", 4);
  OpenBook();
  const std::vector<std::string> expected = {"skill_0003@5", "skill_0002@5", "skill_0102@5", "skill_0001@4",
                                             "skill_0004@4"};
  EXPECT_EQ(Grid(), expected);
  ASSERT_TRUE(driver_.Tap(B::kSort));  // UPGRADEABLE: nothing can be raised, the level order holds
  EXPECT_EQ(Grid(), expected);
}

TEST_F(Skillbook, TheCollectiblesFilterWithoutCollectiblesShowsItsSign) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  OpenBook();
  EXPECT_FALSE(driver_.Shown(B::kNoNft));
  // The five held cards are plain ones, so the collectibles filter leaves an empty grid, and the
  // sign must go again once another filter fills it.
  ASSERT_TRUE(driver_.Tap(B::kFilterNft));
  EXPECT_TRUE(Grid().empty());
  EXPECT_TRUE(driver_.Shown(B::kNoNft));
  ASSERT_TRUE(driver_.Tap(B::kFilterBasic));
  EXPECT_EQ(Grid().size(), 5u);
  EXPECT_FALSE(driver_.Shown(B::kNoNft));
}

TEST_F(Skillbook, TheAverageCostCountsEveryLoadoutSlot) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  // Mana 2 (skill_0004) and 3 (skill_0003) over six slots.
  Equip({"skill_0004", "skill_0003"});
  OpenBook();
  EXPECT_EQ(Loadout(), (std::vector<std::string>{"skill_0004", "skill_0003", "-", "-", "-", "-"}));
  // (2 + 3) / 6 = 0.83, shown as 0.8. Dividing by the two filled slots would show 2.5.
  EXPECT_EQ(driver_.Text(B::kAverageCost), "0.8");
}

TEST_F(Skillbook, DroppingAnEquippedSkillSwapsWithAShownSkillAndNeverFillsAnEmptySlot) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  Equip({"skill_0004", "skill_0002", "skill_0003"});
  OpenBook();
  // skill_0003 sits in slot 2 and slot 0 shows skill_0004, so the two change places.
  Drop("skill_0003", 0);
  EXPECT_EQ(Loadout(), (std::vector<std::string>{"skill_0003", "skill_0002", "skill_0004", "-", "-", "-"}));
  // Slot 4 is empty, and `TryToEquipOntoSlot` returns early for an equipped skill dropped on an
  // empty slot. The size check makes sure no duplicate was added to the equipped list either.
  Drop("skill_0003", 4);
  EXPECT_EQ(Loadout(), (std::vector<std::string>{"skill_0003", "skill_0002", "skill_0004", "-", "-", "-"}));
  EXPECT_EQ(Book().m_EquippedSkills.size(), 3u);
}

TEST_F(Skillbook, ACollectibleDroppedOnItsBaseCardsSlotReplacesItAndAloneKeepsTheMark) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  StartWithSkillsHeld();
  // A level 2 collectible of a skill that is also held as a base card gives the book two cards
  // with one definition. It is added after the skills are held, since `Hold` replaces the record.
  auto copy = std::make_shared<Raid::SkillInstanceData>(2, 0, "skill_0001");
  auto collectible = std::make_shared<Raid::CollectibleData>();
  collectible->m_Id = "nft-a";
  copy->m_Collectible = collectible;
  Player().m_SkillData["skill_0001"].AddCollectible(copy);
  Equip({"skill_0001", "skill_0002"});
  OpenBook();
  SkillbookSlot* base = nullptr;
  SkillbookSlot* minted = nullptr;
  for (const engine::Ref<SkillbookSlot>& ref : Book().m_SkillbookSlots) {
    SkillbookSlot& card = The(ref.Get());
    // The instance's id tells the two apart: the collectible has "nft-a", the base card its
    // skill's id. `CardOf` compares definitions and could not.
    if (!card.m_SkillInstance || card.m_SkillDef->m_Id != "skill_0001") continue;
    (card.m_SkillInstance->GetId() == "nft-a" ? minted : base) = &card;
  }
  ASSERT_NE(base, nullptr);
  ASSERT_NE(minted, nullptr);
  EXPECT_TRUE(base->m_IsEquipped);
  EXPECT_FALSE(minted->m_IsEquipped);
  // The copy's card is dragged as a player drags it, onto loadout slot 0.
  const engine::Vec2 from = Centre(minted->GetObject());
  const engine::Vec2 to = Centre(The(Book().m_SkillSelectorSlots[0].Get()).GetObject());
  harness_.PointerDown(0, from);
  harness_.Step();
  harness_.PointerMove(0, from + engine::Vec2{0.0f, 40.0f});
  harness_.Step();
  harness_.PointerMove(0, to);
  harness_.Step();
  harness_.PointerUp(0);
  harness_.Step(2);
  // The drop counts as one of an equipped skill, since the definition matches, and goes through
  // the swap. Slot 0 must end with the collectible, slot 1 untouched and the size still 2, so the
  // two copies are not equipped together.
  ASSERT_EQ(Book().m_EquippedSkills.size(), 2u);
  EXPECT_EQ(Book().m_EquippedSkills[0].GetId(), "nft-a");
  EXPECT_EQ(Book().m_EquippedSkills[1].GetId(), "skill_0002");
  EXPECT_TRUE(minted->m_IsEquipped);
  EXPECT_FALSE(base->m_IsEquipped);
}

TEST_F(Skillbook, OnlyASkillWithANextLevelShowsTheToDoBubbleForItsCopies) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  // The flag sits on the shared content, not on the player, so the test has to change a const
  // definition. The `unique_ptr` below frees nothing; its deleter merely sets the flag back when
  // the scope ends, even after a failed ASSERT.
  auto& skill = const_cast<SkillDef&>(GameUtils::GameData().GetSkillById("skill_0001"));
  ASSERT_TRUE(skill.m_HasLevelProgression);
  // The shared content gets its progression back however the test ends.
  const std::unique_ptr<SkillDef, void (*)(SkillDef*)> restore(&skill,
                                                               [](SkillDef* s) { s->m_HasLevelProgression = true; });
  // 500 copies are meant to exceed what level 3 asks for, so that the progression flag alone
  // decides between the two passes.
  Hold("skill_0001", 3, 500);
  for (const bool progression : {true, false}) {
    SCOPED_TRACE(progression ? "with level progression" : "without level progression");
    skill.m_HasLevelProgression = progression;
    // The book is opened anew in each pass because the needed copies are worked out at a card's
    // set-up: a number with progression, -1 without.
    OpenBook();
    const SkillbookSlot& card = CardOf("skill_0001");
    EXPECT_EQ(card.m_CopiesNeeded == -1, !progression);
    EXPECT_EQ(The(card.m_ToDoBubble.Get()).ActiveSelf(), progression);
    EXPECT_EQ(The(card.m_ContainerUpgradeable.Get()).ActiveSelf(), progression);
    ASSERT_TRUE(driver_.Tap(B::kBack));
    harness_.Step(2);
  }
}

// A press on the card of skill_0001 (held, not equipped), one move by
// `first`, then on to the empty loadout slot 2 and a release there.
struct Gesture {
  const char* name;
  engine::Vec2 first;
  bool lifts;  // the card is picked up, else the book scrolls
};

TEST_F(Skillbook, OnAPhoneAFlatGestureScrollsTheBookAndASteeperOneLiftsTheCard) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  OpenBook();
  ASSERT_NE(CardOf("skill_0001").GetObject().Get<SkillbookSlotDragMobile>(), nullptr) << "a phone's card template";
  const Gesture gestures[] = {
      {"flat", {40.0f, 0.0f}, false},
      {"flat, leftwards", {-40.0f, 0.0f}, false},
      {"20.6 degrees up", {40.0f, 15.0f}, false},
      {"20.6 degrees down", {-40.0f, -15.0f}, false},
      {"26.6 degrees", {40.0f, 20.0f}, true},
      {"upright", {0.0f, 40.0f}, true},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.name);
    // A lifted card changes the loadout, so each gesture starts again from two equipped skills and
    // a rebuilt book, with slot 2 empty.
    Equip({"skill_0004", "skill_0002"});
    Book().CreateSkillbook();
    harness_.Step(2);
    const engine::Vec2 from = Centre(CardOf("skill_0001").GetObject());
    const engine::Vec2 to = Centre(The(Book().m_SkillSelectorSlots[2].Get()).GetObject());
    harness_.PointerDown(0, from);
    harness_.Step();
    // The first move settles the gesture: atan(15 / 40) is 20.6 degrees, below the limit of 25,
    // and atan(20 / 40) is 26.6, above it.
    harness_.PointerMove(0, from + g.first);
    harness_.Step();
    EXPECT_EQ(The(Book().m_SkillbookScrollRect.Get()).IsDragging(), !g.lifts);
    EXPECT_EQ(The(Book().m_DragSkillslot.Get()).GetObject().ActiveSelf(), g.lifts);
    // Whatever the angle of this second move, a gesture that began as a scroll stays one and must
    // equip nothing.
    harness_.PointerMove(0, to);
    harness_.Step();
    harness_.PointerUp(0);
    harness_.Step(2);
    EXPECT_FALSE(The(Book().m_SkillbookScrollRect.Get()).IsDragging());
    const std::vector<std::string> equipped = g.lifts
                                                  ? std::vector<std::string>{"skill_0004", "skill_0002", "skill_0001"}
                                                  : std::vector<std::string>{"skill_0004", "skill_0002", "-"};
    const std::vector<std::string> loadout = Loadout();
    ASSERT_GE(loadout.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(loadout.begin(), loadout.begin() + 3), equipped);
  }
}

TEST_F(Skillbook, ARebuildDuringAGestureLetsItGoAndTheNextGestureLiftsACard) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  OpenBook();
  // A scroll and a lift are cut in turn, since they hold different things: the one the scroll
  // view's drag, the other the lifted copy and the card's looks.
  for (const Gesture& g : {Gesture{"a scroll", {40.0f, 0.0f}, false}, Gesture{"a lift", {0.0f, 40.0f}, true}}) {
    SCOPED_TRACE(g.name);
    const engine::Vec2 from = Centre(CardOf("skill_0001").GetObject());
    harness_.PointerDown(0, from);
    harness_.Step();
    harness_.PointerMove(0, from + g.first);
    harness_.Step();
    // The player loses his cards: the book rebuilt under the finger has
    // no card where the finger is.
    for (const char* skill : {"skill_0001", "skill_0002", "skill_0003", "skill_0004", "skill_0102"}) {
      Player().m_SkillData.Remove(skill);
    }
    // The rebuild clears cards in mid-gesture, so both the scroll and the copy have to be let go
    // while the finger is still down.
    Book().CreateSkillbook();
    harness_.Step();
    EXPECT_FALSE(The(Book().m_SkillbookScrollRect.Get()).IsDragging());
    EXPECT_FALSE(The(Book().m_DragSkillslot.Get()).GetObject().ActiveSelf());
    harness_.PointerUp(0);
    harness_.Step(2);
    StartWithSkillsHeld();
    Book().CreateSkillbook();
    harness_.Step(2);
    EXPECT_EQ(Loadout()[2], "-") << "the gesture that was cut equips nothing";
  }
  // A whole drag at the end shows that the cut gestures gave the single global drag back; were it
  // still taken, `TryBeginMainDrag` would refuse this one.
  Drop("skill_0001", 2);
  EXPECT_EQ(Loadout()[2], "skill_0001");
}

TEST_F(Skillbook, OnAPhoneASecondFingerLiftsNoSecondCard) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  OpenBook();
  const engine::Vec2 first = Centre(CardOf("skill_0001").GetObject());
  const engine::Vec2 second = Centre(CardOf("skill_0003").GetObject());
  const engine::Vec2 slot2 = Centre(The(Book().m_SkillSelectorSlots[2].Get()).GetObject());
  const engine::Vec2 slot3 = Centre(The(Book().m_SkillSelectorSlots[3].Get()).GetObject());
  harness_.PointerDown(0, first);
  harness_.Step();
  harness_.PointerMove(0, first + engine::Vec2{0.0f, 40.0f});
  harness_.Step();
  // Pointer 0 holds the single drag here, so pointer 1's upright move, enough to lift a card on
  // its own, is turned away and its release over slot 3 equips nothing.
  harness_.PointerDown(1, second);
  harness_.Step();
  harness_.PointerMove(1, second + engine::Vec2{0.0f, 40.0f});
  harness_.Step();
  harness_.PointerMove(1, slot3);
  harness_.Step();
  harness_.PointerUp(1);
  harness_.Step(2);
  const SkillSelectorSlot& copy = The(Book().m_DragSkillslot.Get());
  ASSERT_TRUE(copy.GetObject().ActiveSelf()) << "the first finger's card is still lifted";
  EXPECT_EQ(The(copy.m_Skill->m_SkillDef).m_Id, "skill_0001");
  harness_.PointerMove(0, slot2);
  harness_.Step();
  harness_.PointerUp(0);
  harness_.Step(2);
  const std::vector<std::string> loadout = Loadout();
  EXPECT_EQ(loadout[2], "skill_0001");
  EXPECT_EQ(loadout[3], "-");
}

TEST_F(Skillbook, AGestureWithoutMovementCountsAsFlat) {
  // The second move, 1e-20, is below the 1e-15 cut and counts as none. (3, 1) lies at 18.4 degrees
  // and (1, 1) at 45, on either side of the limit of 25.
  struct Case {
    engine::Vec2 delta;
    bool flat;
  } cases[] = {{{0.0f, 0.0f}, true}, {{1e-20f, 0.0f}, true}, {{3.0f, 1.0f}, true}, {{1.0f, 1.0f}, false}};
  for (const Case& c : cases) {
    engine::PointerEvent event;
    event.delta = c.delta;
    EXPECT_EQ(SkillbookSlotDragMobile::IsHorizontalDrag(event), c.flat) << c.delta.x << ", " << c.delta.y;
  }
}

TEST_F(Skillbook, OnADesktopEveryDragLiftsTheCard) {
  // The device is changed before the menus start, because the card template is picked by layout:
  // the card checked below carries the desktop drag.
  engine::DeviceProfile desktop = harness_->GetDevice();
  desktop.platform = "WindowsPlayer";
  desktop.touch = false;
  harness_.SetDevice(desktop);
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  OpenBook();
  ASSERT_NE(CardOf("skill_0001").GetObject().Get<SkillbookSlotDragDesktop>(), nullptr) << "a desktop's card template";
  const engine::Vec2 from = Centre(CardOf("skill_0001").GetObject());
  harness_.PointerDown(0, from);
  harness_.Step();
  // A level move of 40 units would scroll the book on a phone; here it has to lift the card.
  harness_.PointerMove(0, from + engine::Vec2{40.0f, 0.0f});
  harness_.Step();
  EXPECT_TRUE(The(Book().m_DragSkillslot.Get()).GetObject().ActiveSelf());
  EXPECT_FALSE(The(Book().m_SkillbookScrollRect.Get()).IsDragging());
  harness_.PointerMove(0, Centre(The(Book().m_SkillSelectorSlots[2].Get()).GetObject()));
  harness_.Step();
  harness_.PointerUp(0);
  harness_.Step(2);
  EXPECT_EQ(Loadout()[2], "skill_0001");
}

// The titles of the keyword cards a book card shows beside it, in order;
// none while its tooltip container is hidden or missing.
std::vector<std::string> ShownKeywordCards(const SkillbookSlot& card) {
  std::vector<std::string> titles;
  const SkillVisualsHandler& face = The(card.m_Visuals.Get());
  const engine::Object* tooltips = face.m_ContainerTooltips.Get();
  // `ActiveInTree` also takes hidden parents into account, so a closed book shows no keyword cards
  // even if the container itself is on.
  if (tooltips == nullptr || !tooltips->ActiveInTree()) return titles;
  for (const EffectCardHandler* effect : tooltips->GetAllInChildren<EffectCardHandler>(false)) {
    titles.push_back(The(effect->m_EffectTitle.Get()).Text());
  }
  return titles;
}

TEST_F(Skillbook, OnADesktopACardShowsItsKeywordCardsWhileThePointerRestsOnIt) {
  engine::DeviceProfile desktop = harness_->GetDevice();
  desktop.platform = "WindowsPlayer";
  desktop.touch = false;
  harness_.SetDevice(desktop);
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  // Four level-2 copies of skill_0001 fill the grid's row past the middle.
  Model::SkillData& held = Player().m_SkillData["skill_0001"];
  // Five held cards and four collectibles make nine cards, enough for the one at index 6 to stand
  // right of the middle; the two position checks below guard that.
  for (int n = 1; n <= 4; ++n) {
    auto copy = std::make_shared<Raid::SkillInstanceData>(2, 0, "skill_0001");
    auto collectible = std::make_shared<Raid::CollectibleData>();
    collectible->m_Id = "nft-" + std::to_string(n);
    copy->m_Collectible = collectible;
    held.AddCollectible(copy);
  }
  OpenBook();
  ASSERT_GE(Book().m_SkillbookSlots.size(), 8u);
  SkillbookSlot& left = CardOf("skill_0001");
  SkillbookSlot& right = The(Book().m_SkillbookSlots[6].Get());
  ASSERT_LT(Centre(left.GetObject()).x, 960.0f);
  ASSERT_GT(Centre(right.GetObject()).x, 960.0f);
  for (SkillbookSlot* card : {&left, &right}) {
    SCOPED_TRACE(card == &left ? "left of the middle" : "right of the middle");
    const float cardX = Centre(card->GetObject()).x;
    EXPECT_TRUE(ShownKeywordCards(*card).empty()) << "nothing shows before the pointer comes";
    ASSERT_TRUE(driver_.Hover(card->GetObject()));
    const std::vector<std::string> shown = ShownKeywordCards(*card);
    ASSERT_FALSE(shown.empty());
    EXPECT_FALSE(shown.front().empty());
    const engine::Object& tooltips = The(The(card->m_Visuals.Get()).m_ContainerTooltips.Get());
    const float tooltipsX = Centre(tooltips).x;
    // Both comparisons must agree: a card left of the middle has its tooltips to its right, a card
    // right of it to its left.
    EXPECT_EQ(tooltipsX > cardX, cardX < 960.0f) << "the keyword cards stand on the side facing the middle";
    ASSERT_TRUE(driver_.Unhover());
    EXPECT_TRUE(ShownKeywordCards(*card).empty()) << "leaving the card hides them";
    // Resting on it again shows the same cards on the same side.
    ASSERT_TRUE(driver_.Hover(card->GetObject()));
    EXPECT_EQ(ShownKeywordCards(*card), shown);
    // The keyword cards are built at the first hover and mirrored once; a second hover must not
    // push them back to the outer side.
    EXPECT_FLOAT_EQ(Centre(tooltips).x, tooltipsX);
    driver_.Snapshot(card == &right ? "skillbook_keyword_cards" : "skillbook_keyword_cards_left");
    ASSERT_TRUE(driver_.Unhover());
  }
  // A rebuild sets the cards up again with their keyword cards hidden.
  ASSERT_TRUE(driver_.Hover(left.GetObject()));
  Book().CreateSkillbook();
  harness_.Step();
  EXPECT_TRUE(ShownKeywordCards(CardOf("skill_0001")).empty());
  ASSERT_TRUE(driver_.Unhover());
  // A card without keywords to explain shows none.
  ASSERT_TRUE(driver_.Hover(CardOf("skill_0004").GetObject()));
  EXPECT_TRUE(ShownKeywordCards(CardOf("skill_0004")).empty());
  // The book closed by the back key under a resting pointer keeps none
  // shown for its next opening.
  SkillbookSlot& rested = CardOf("skill_0001");
  ASSERT_TRUE(driver_.Hover(rested.GetObject()));
  ASSERT_FALSE(ShownKeywordCards(rested).empty());
  ASSERT_TRUE(driver_.Key("Escape"));
  harness_.Step(2);
  ASSERT_FALSE(Book().GetObject().ActiveSelf());
  // `ActiveSelf` is read, as the closed book hides its whole tree and `ActiveInTree` would be
  // false in either case.
  EXPECT_FALSE(The(The(rested.m_Visuals.Get()).m_ContainerTooltips.Get()).ActiveSelf());
}

TEST_F(Skillbook, ANewSkillDroppedBeyondTheLoadoutIsAppendedAndWrittenOnClose) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  OpenBook();
  EXPECT_FALSE(CardOf("skill_0001").m_IsEquipped);
  // Two skills are equipped, so slot 4 lies past the end of the list: the new skill is appended at
  // index 2 and does not stay at slot 4.
  Drop("skill_0001", 4);
  ASSERT_EQ(Book().m_EquippedSkills.size(), 3u);
  EXPECT_EQ(Book().m_EquippedSkills[2].m_SkillDef->m_Id, "skill_0001");
  EXPECT_TRUE(CardOf("skill_0001").m_IsEquipped);
  // A replaced skill loses its mark.
  Drop("skill_0003", 0);
  EXPECT_FALSE(CardOf("skill_0004").m_IsEquipped);
  EXPECT_TRUE(CardOf("skill_0003").m_IsEquipped);
  // The book writes on closing, so the pending loadout is read after the back button: skill_0003
  // in slot 0, skill_0002 untouched, skill_0001 appended.
  ASSERT_TRUE(driver_.Tap(B::kBack));
  harness_.Step(2);
  EXPECT_FALSE(Book().GetObject().ActiveSelf());
  // The pending selection holds the edited loadout.
  const std::optional<Model::HeroId> hero = Details().m_CurrentHero;
  ASSERT_TRUE(hero.has_value());
  std::vector<std::string> pending;
  for (const SkillInstance& card : Player().GetEquippedSkillInstances(hero)) pending.push_back(card.m_SkillDef->m_Id);
  EXPECT_EQ(pending, (std::vector<std::string>{"skill_0003", "skill_0002", "skill_0001"}));
}

TEST_F(Skillbook, ACardOpensItsDetailsWithTheOwnedCard) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  OpenBook();
  driver_.Mark();
  harness_.Step(2);
  const engine::Vec2 at = Centre(CardOf("skill_0001").GetObject());
  // Down and up at one point without a move is a click, not a drag, so the details open through
  // `OnSkillClicked`.
  harness_.PointerDown(0, at);
  harness_.Step();
  harness_.PointerUp(0);
  harness_.Step(2);
  ASSERT_TRUE(Popups().IsPopupShown(ui::PopupKind::SKILL_DETAILS));
  EXPECT_EQ(Count("ui.popups", "show SKILL_DETAILS title=Cinder Cleave"), 1u);
}

TEST_F(Skillbook, ACardAddedByANotificationRebuildsTheOpenBook) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  OpenBook();
  ASSERT_EQ(Grid().size(), 5u);
  // The collectible is level 6, above the level 5 cards, so it heads the level order. The base
  // card of skill_0001 stays, which makes six cards.
  const nlohmann::json added = {
      {"m_DefId", "skill_0001"}, {"m_Level", 6}, {"m_Collectible", {{"m_Id", "nft-c"}, {"m_Number", 3}}}};
  ASSERT_TRUE(menus_testing::WriteNotification(cloud_, harness_.GetEngine(), kGuest, 1767225600001, 11, added));
  // The test does not rebuild the book itself: the open book has to react to the notification,
  // some frames later.
  ASSERT_TRUE(Until([&] { return Grid().size() == 6u; }));
  EXPECT_EQ(Grid().front(), "skill_0001@6");
  ASSERT_TRUE(driver_.Tap(B::kFilterNft));
  EXPECT_EQ(Grid(), (std::vector<std::string>{"skill_0001@6"}));
}

TEST_F(Skillbook, ALoadoutSlotOpensItsCardsDetailsAndInTheMenusTutorialOnlyTheTutorialsCardReacts) {
  nlohmann::json player = WithHeroes();
  player["m_Heroes"].push_back(Copy("w-classic", "hero_0005_variant_01", 3));
  player["m_HeroData"]["hero_0005"] = Selected("w-classic", "hero_0005_variant_01");
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  Hold("skill_0008", 1);
  Hold("skill_0005", 1);
  // The loadout goes to the copy "w-classic", as `Equip` would otherwise write to hero_0001's.
  // skill_0008 lands in slot 0 and skill_0005, the card the tutorial asks for, in slot 1.
  Equip({"skill_0008", "skill_0005"}, "w-classic");
  Open("hero_0005");
  ASSERT_TRUE(driver_.Tap(CharacterDetailsControls::kSkillbook));
  harness_.Step(2);
  ASSERT_EQ(Loadout()[1], "skill_0005");
  const std::string slot0 = std::string(B::kPanel) + "/Loadout/Slot0";
  const std::string slot1 = std::string(B::kPanel) + "/Loadout/Slot1";
  const std::string slot2 = std::string(B::kPanel) + "/Loadout/Slot2";

  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(slot0));
  harness_.Step(2);
  ASSERT_EQ(driver_.PopupsShown().size(), 1u);
  // `rfind(text, 0) == 0` is a test for a prefix, so whatever follows the title in the log line
  // does not matter.
  EXPECT_EQ(driver_.PopupsShown()[0].rfind("show SKILL_DETAILS title=" + CardOf("skill_0008").m_SkillDef->Name, 0), 0u);
  Popups().ClosePopup(ui::PopupKind::SKILL_DETAILS);
  harness_.Step(2);
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(slot2));
  harness_.Step(2);
  EXPECT_TRUE(driver_.PopupsShown().empty()) << "an empty slot has no card to open";

  TutorialMenusManager& tutorial = The(Shell().m_TutorialManager.Get());
  struct Case {
    const char* name;
    int step;
    std::string slot;
    bool reacts;
  } cases[] = {
      {"another card at the tutorial's step", 3, slot0, false},
      {"the tutorial's card before its step", 2, slot1, false},
      {"the tutorial's card after its step", 4, slot1, false},
      {"the tutorial's card at its step", 3, slot1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stage is set by hand, so the tutorial need not be played through. A press that counts
    // moves it on by one, from 3 to 4; one that does not leaves the stage alone and opens no
    // popup.
    tutorial.m_TutorialStage = c.step;
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(c.slot));
    harness_.Step(2);
    EXPECT_EQ(tutorial.GetTutorialStage(), c.reacts ? c.step + 1 : c.step);
    if (!c.reacts) {
      EXPECT_TRUE(driver_.PopupsShown().empty());
    }
  }
  tutorial.m_TutorialStage = 0;
}

TEST_F(Skillbook, AHeroDetailsSlotShowsItsCopiesBarUpgradeMarkAndRuneFrameByTheCardsState) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  const SkillDef& first = GameUtils::GameData().GetSkillById("skill_0004");
  // The copies are taken from the content, so the cases sit exactly at the threshold and one below
  // it whatever the content asks.
  const int neededAtOne = first.GetCopiesForLevel(1);
  ASSERT_GT(neededAtOne, 0) << "the fixture needs a card with a next level";
  struct Case {
    const char* name;
    const char* skill;
    int level;
    int copies;
    bool mark;
    bool nextLevelBar;  // else the surplus form
  };
  const Case cases[] = {
      {"copies for the next level", "skill_0004", 1, neededAtOne, true, true},
      {"one copy short", "skill_0004", 1, neededAtOne - 1, false, true},
      {"the top level with copies", "skill_0004", 10, neededAtOne, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hold(c.skill, c.level, c.copies);
    Equip({c.skill});
    PopupCharacterDetailsHandler& details = Open("hero_0001");
    const SkillSelectorSlot& slot = The(details.m_SkillSelectorSlots[0].Get());
    EXPECT_EQ(The(slot.m_UpgradeMark.Get()).ActiveSelf(), c.mark);
    const SpellProgressionHandler& bar = The(slot.m_SpellProgressionHandler.Get(), "the copies bar");
    EXPECT_TRUE(bar.GetObject().ActiveSelf());
    ASSERT_TRUE(bar.m_SkillInstance.has_value());
    EXPECT_EQ(bar.m_SkillInstance->m_Level, c.level);
    // At level 10 there is no next level, so the bar changes to its surplus form and the mark
    // stays dark, though the copies would have done for level 1.
    EXPECT_EQ(The(bar.m_ProgressBarVisuals.front().Get()).ActiveSelf(), c.nextLevelBar);
    EXPECT_FALSE(The(slot.m_RunedFrame.Get()).ActiveSelf());
    EXPECT_FALSE(The(details.m_SkillSelectorSlots[1].Get()).m_Clickable) << "a blank slot takes no presses";
  }

  // A hero not owned: neither bar nor mark, and no presses.
  Hold("skill_0004", 1, neededAtOne);
  PopupCharacterDetailsHandler& locked = Open("hero_0007");
  const SkillSelectorSlot& lockedSlot = The(locked.m_SkillSelectorSlots[0].Get());
  ASSERT_TRUE(lockedSlot.m_Skill.has_value()) << "hero_0007 shows its default skills";
  EXPECT_FALSE(The(lockedSlot.m_SpellProgressionHandler.Get()).GetObject().ActiveSelf());
  EXPECT_FALSE(The(lockedSlot.m_UpgradeMark.Get()).ActiveSelf());
  EXPECT_FALSE(lockedSlot.m_Clickable);

  // A runed card shows its frame; the slot id survives a set-up that keeps it.
  SkillSelectorSlot& slot = The(locked.m_SkillSelectorSlots[0].Get());
  SkillInstance runed(first);
  runed.m_RuneId = "rune_test";
  slot.Setup(runed, false, 4, false, false);
  EXPECT_TRUE(The(slot.m_RunedFrame.Get()).ActiveSelf());
  // The -1 means that the slot keeps its id: the 4 from the set-up before must still be there.
  slot.Setup(SkillInstance(first), false, -1, false, false);
  EXPECT_FALSE(The(slot.m_RunedFrame.Get()).ActiveSelf());
  EXPECT_EQ(slot.m_SlotId, 4);
  // `HideUpgradeable` is laid over the card's state: true darkens the mark, false brings it back
  // because the copies still suffice.
  slot.HideUpgradeable(true);
  EXPECT_FALSE(The(slot.m_UpgradeMark.Get()).ActiveSelf());
  slot.HideUpgradeable(false);
  EXPECT_TRUE(The(slot.m_UpgradeMark.Get()).ActiveSelf()) << "copies for the next level light the mark again";
}

TEST_F(Skillbook, AHeroDetailsSlotOpensTheBookAndItsCardAndALockedOneThePlainCard) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  const std::string slot0 = std::string("Left/HeroPanel/") + CharacterDetailsControls::kDeck + "/" +
                            CharacterDetailsControls::kSkillSlot + "0";
  Open("hero_0001");
  driver_.Mark();
  // A press on a slot of the details, not of the book: for an owned hero it opens both the book
  // and the card's details.
  ASSERT_TRUE(driver_.Tap(slot0));
  harness_.Step(2);
  EXPECT_TRUE(Details().m_SkillbookIsOpen);
  EXPECT_TRUE(Book().GetObject().ActiveInTree());
  ASSERT_EQ(driver_.PopupsShown().size(), 1u);
  EXPECT_EQ(driver_.PopupsShown()[0].rfind("show SKILL_DETAILS title=" + CardOf("skill_0004").m_SkillDef->Name, 0), 0u);
  Popups().ClosePopup(ui::PopupKind::SKILL_DETAILS);
  Book().HandleClose();
  harness_.Step(2);

  // hero_0007 is not owned but shows a default skill, so the same press opens that card's details
  // alone.
  PopupCharacterDetailsHandler& locked = Open("hero_0007");
  const SkillSelectorSlot& lockedSlot = The(locked.m_SkillSelectorSlots[0].Get());
  ASSERT_TRUE(lockedSlot.m_Skill.has_value());
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(slot0));
  harness_.Step(2);
  EXPECT_FALSE(locked.m_SkillbookIsOpen) << "a locked slot opens no book";
  ASSERT_EQ(driver_.PopupsShown().size(), 1u);
  EXPECT_EQ(driver_.PopupsShown()[0].rfind("show SKILL_DETAILS title=" + lockedSlot.m_SkillDef->Name, 0), 0u);
}

TEST_F(Skillbook, InEventModeTheBookEditsTheTournamentEntrysLoadoutAndNotThePlayers) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  auto tournament = std::make_shared<Model::Tournament>();
  tournament->m_Id = "tournament_01";
  // The event started an hour, 3,600,000 ms, before the fixture's time and ends an hour after it,
  // so it is running.
  tournament->m_StartDate = kNowMs - 3'600'000;
  tournament->m_EndDate = kNowMs + 3'600'000;
  tournament->m_Level = 4;
  // The tournament and the entry are put in place before the section is opened, since the event's
  // book draws level and loadout from them.
  The(net::CurrentServerDataManager()).m_CurrentTournament = tournament;
  auto entry = std::make_shared<Model::TournamentPlayer>();
  entry->m_HeroTeam = std::vector<std::string>{"hero_0001"};
  Raid::AssetId saved;
  saved.m_DefId = "skill_0003";
  (*entry->m_HeroEquipments)["hero_0001"] = std::vector<Raid::AssetId>{saved};
  The(net::CurrentBackendManager()).m_TournamentPlayer = entry;

  Shell().SetCharacterDetailsSection(Hero("hero_0001"), true);
  ASSERT_TRUE(Until([&] {
    const PopupCharacterDetailsHandler* details = HeroDetailsOf(Shell());
    const PopupSkillbookHandler* book =
        details != nullptr ? details->GetObject().GetInChildren<PopupSkillbookHandler>(true) : nullptr;
    return book != nullptr && book->GetObject().ActiveSelf();
  }));
  harness_.Step(2);
  ASSERT_TRUE(Book().IsEventMode());
  EXPECT_EQ(Loadout(), (std::vector<std::string>{"skill_0003", "-", "-", "-", "-", "-"}));
  EXPECT_FALSE(The(Book().m_TextSkillsFound.Get()).Enabled()) << "an event counts no found cards";
  // The player holds this card at level 3, yet the event shows the tournament's 4.
  EXPECT_EQ(CardOf("skill_0001").m_Level, 4) << "the event's level";
  Drop("skill_0001", 1);
  ASSERT_TRUE(driver_.Tap(B::kBack));
  harness_.Step(2);
  // The entry's skills for the hero, pending or already saved by the
  // closing details.
  std::vector<std::string> ids;
  for (const SkillInstance& card : entry->GetHeroSkills("hero_0001", tournament.get())) {
    ids.push_back(card.m_SkillDef != nullptr ? card.m_SkillDef->m_Id : "?");
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"skill_0003", "skill_0001"}));
  // The next opening shows the edited loadout.
  Book().CreateSkillbook();
  EXPECT_EQ(Loadout(), (std::vector<std::string>{"skill_0003", "skill_0001", "-", "-", "-", "-"}));
  std::vector<std::string> own;
  // The player's own loadout for the hero copy is read from the raw equipment; the drop must not
  // have reached it.
  for (const Raid::SkinInstanceData& hero : Player().m_Heroes) {
    if (hero.m_Id != "b-classic" || !hero.m_Equipment) continue;
    for (const Raid::AssetId& asset : *hero.m_Equipment) own.push_back(asset.m_DefId.value_or(""));
  }
  EXPECT_EQ(own, (std::vector<std::string>{"skill_0004", "skill_0002"})) << "the player's own loadout stays";
}

TEST_F(Skillbook, GoingToAnOwnedSkillOpensItsHerosBook) {
  ASSERT_NO_FATAL_FAILURE(StartWithSkills());
  const std::optional<SkillInstance> card = Player().GetSkillInstance("skill_0001");
  ASSERT_TRUE(card.has_value());
  // An unrelated popup is opened first, so that the jump has something to close.
  Popups().Show<ui::ItemDetailsSetup>(ui::PopupKind::ITEM_DETAILS, &GameUtils::GameData().GetPowerById("power_0001"),
                                      false);
  harness_.Step(2);
  GameUtils::GoToSkill(*card);
  // The collection loads first: the details come some frames later.
  ASSERT_TRUE(Until([&] {
    const PopupCharacterDetailsHandler* details = HeroDetailsOf(Shell());
    const PopupSkillbookHandler* book =
        details != nullptr ? details->GetObject().GetInChildren<PopupSkillbookHandler>(true) : nullptr;
    return book != nullptr && book->GetObject().ActiveSelf();
  }));
  // The jump was given a card and no hero: the book must have been opened for the card's own hero.
  EXPECT_EQ(Book().m_HeroDef->m_Id, "hero_0001");
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::ITEM_DETAILS)) << "the popups shown before close";
  EXPECT_FALSE(Grid().empty());
}

}  // namespace
}  // namespace menus
