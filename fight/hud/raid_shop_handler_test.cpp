// The raid perk shop on its own layout with the shipped perks: what a visit
// shows, buying, selling, choosing targets and closing, pressed as a player
// does; the questions are the shipped confirmation popup's.
#include "fight/hud/raid_shop_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/testing/the.h"
#include "fight/hud/perk_shop_looks.h"
#include "fight/hud/raid_shop_layout.h"
#include "fight/testing/cards_fixture.h"
#include "fight/testing/detail_popups.h"
#include "fight/testing/raid_widgets_fixture.h"
#include "fight/testing/recording_perk_views.h"
#include "shell/testing/stand_in_notifications.h"
#include "ui/testing/screen_driver.h"

namespace fight {

namespace {

using engine::testing::The;
using Strings = std::vector<std::string>;
using C = fight::RaidShopControls;

// Shipped perks: items of 20 (sells for 10), 30 and 40 gold, and runes of
// 40 gold bound to their skills' heroes.
constexpr const char* kItem20 = "perk_0001";
constexpr const char* kItem30 = "perk_0003";
constexpr const char* kItem40 = "perk_0004";
constexpr const char* kRune = "perk_0009";
constexpr const char* kOtherRune = "perk_0010";

// Label text is compared raw, with the sprite tag still in it, so Gold(10) must give "10 <sprite
// name=currency_gold>" to the character.
std::string Gold(int amount) { return std::to_string(amount) + " <sprite name=currency_gold>"; }

// Seats one shop in the raid widgets fixture with a line-up of three heroes. heroes_[0] is the
// hero of kRune and the hero of kOtherRune is kept out, so tests can tell a rune whose hero takes
// part from one whose hero does not.
class RaidShop : public ::testing::Test, public fight_testing::RaidWidgetsFixture {
 protected:
  RaidShop() : popups_(h), driver_(h) {
    // Content comes first because the Perk() and GetAllHeroes() lookups further down read the
    // loaded game data.
    LoadShippedContent();
    fight_testing::RegisterRecordingPerkTemplates(e);
    persistentUi_.grey = std::make_shared<engine::Material>(
        e.Facility<engine::ShaderLibrary>().Find(engine::kUiDefaultShader), "Greyscale");
    SlotsOf(e).persistentUi.Fill(persistentUi_);
    e.CreateObject("Notifications").Add<shell_testing::StandInNotifications>();
    shop_ = &fight::BuildRaidShop(*canvasObject);
    shop_->m_Fight.Fill(fight);
    // The rune's hero leads; the other rune's hero stays out of the line-up.
    const HeroDef* lead = fight::PerkBoundHero(Perk(kRune));
    // Either lookup may give null. The constructor tolerates that and leaves the failure to SetUp,
    // since a fatal gtest assertion cannot be used in a constructor.
    const HeroDef* outside = fight::PerkBoundHero(Perk(kOtherRune));
    if (lead != nullptr) heroes_.push_back(lead);
    for (const HeroDef* hero : GameUtils::GameData().GetAllHeroes()) {
      // Fills up to three behind the lead and skips heroes without a default variant. The lead is
      // already in the list, so it must not be added twice.
      if (heroes_.size() < 3 && hero != lead && hero != outside && hero->m_DefaultVariant) heroes_.push_back(hero);
    }
    h.Step();
  }
  // The slot refers to a member of this fixture. The destructor's body runs before members are
  // destroyed, so the slot is emptied while persistentUi_ still exists.
  ~RaidShop() override { SlotsOf(e).persistentUi.Clear(); }
  // Checks what the tests take for granted: three heroes to choose from, and a second rune whose
  // hero is not the leader.
  void SetUp() override {
    ASSERT_EQ(heroes_.size(), 3u);
    ASSERT_NE(fight::PerkBoundHero(Perk(kOtherRune)), nullptr);
    ASSERT_NE(fight::PerkBoundHero(Perk(kOtherRune)), heroes_[0]) << "the two runes need heroes of their own";
  }

  static const PerkDef& Perk(const std::string& id) { return GameUtils::GameData().GetPerkById(id); }
  // A test may call this several times on the same shop. Later visits then reuse the same widgets,
  // which brings out any state left over from the visit before.
  void Open(int gold, const Strings& owned, const Strings& offered) {
    shop_->Setup(gold, owned, offered, heroes_);
    driver_.Step();
    driver_.Mark();
  }
  // Flattens the assignment map into "perk:hero" strings in the container's own order. A perk
  // without a target keeps its colon with nothing behind it, as in "perk_0001:".
  Strings Map() const {
    Strings entries;
    for (const auto& [perk, hero] : shop_->m_PerksAssignation) entries.push_back(perk + ":" + hero);
    return entries;
  }
  // The index counts the pool, hidden entries included, so an entry that the current visit does
  // not use can still be reached.
  PerkEntryRaidShop& Entry(std::size_t index) { return The(shop_->m_InventorySlots.at(index)); }
  // Control names such as "Buy" repeat under every offer, so the path starts with the offer's own
  // name: Offer(1, "Buy") gives "Offer1/Buy".
  static std::string Offer(int index, const char* control) {
    return std::string(C::kOffer) + std::to_string(index) + "/" + control;
  }
  static std::string EntryControl(int index, const char* control) {
    return "Entry" + std::to_string(index) + "/" + control;
  }
  // Adds one for every line that contains the text, so a message shown twice counts as 2.
  std::size_t Notifications(const std::string& text) const {
    std::size_t count = 0;
    for (const std::string& line : driver_.Lines("notifications")) count += line.find(text) != std::string::npos;
    return count;
  }
  std::size_t Questions() const { return driver_.PopupsShown().size(); }

  fight_testing::StandInPersistentUi persistentUi_;
  fight_testing::DetailPopups popups_;
  ui_testing::ScreenDriver driver_;
  // Owned by the object tree under the canvas; the hero pointers below likewise point into the
  // game data and are not owned here.
  RaidShopHandler* shop_ = nullptr;
  std::vector<const HeroDef*> heroes_;
};

TEST_F(RaidShop, AVisitShowsItsOffersAndOwnedPerksWithTheirTargets) {
  const struct {
    const char* name;
    Strings owned;
    Strings offered;
    std::size_t offersShown;
    Strings map;
  } cases[] = {
      {"nothing owned, fewer offers than widgets", {}, {kItem20, kItem30}, 2, {}},
      {"more offers than widgets", {}, {kItem20, kItem30, kItem40, "perk_0005"}, 3, {}},
      {"an item waits for a hero, a rune comes with its own",
       {kItem20, kRune},
       {kItem30},
       1,
       {std::string(kItem20) + ":", std::string(kRune) + ":"}},
  };
  // The cases share one shop, so the third one, with a single offer, also proves that the two
  // extra offers of the second are hidden again.
  for (const auto& c : cases) {
    Open(50, c.owned, c.offered);
    std::size_t shown = 0;
    for (int k = 0; k < fight::kRaidShopOffers; ++k) shown += driver_.Shown(std::string(C::kOffer) + std::to_string(k));
    EXPECT_EQ(shown, c.offersShown) << c.name;
    Strings map = c.map;
    // The table cannot name the rune's hero, which is found in the constructor. The one case with
    // two entries has the rune second, so the leader's id is appended there.
    if (map.size() == 2) map[1] += heroes_[0]->m_Id;
    EXPECT_EQ(Map(), map) << c.name;
    EXPECT_EQ(driver_.Shown(C::kEmptyInventory), c.owned.empty()) << c.name;
    EXPECT_EQ(driver_.Text(C::kGold), Gold(50)) << c.name;
    EXPECT_TRUE(shop_->Waiting()) << c.name;
  }
  // The last visit's owned perks: an item at half its price, a rune shown
  // with its hero.
  EXPECT_EQ(driver_.Text(EntryControl(0, "Sell")), "Sell");
  EXPECT_EQ(driver_.Text(EntryControl(0, "Cost")), Gold(10));
  EXPECT_EQ(driver_.Text(EntryControl(0, "Equipped")), "Equip");
  EXPECT_EQ(driver_.Text(EntryControl(1, "Equipped")), "Equipped");
  EXPECT_EQ(Entry(1).m_EquippedHeroVariantId, heroes_[0]->m_Id);
}

// Three owned perks make three entries; the next visit with one perk reuses entry 0 and only hides
// entries 1 and 2. Entry 0 must then carry the new perk and not the first visit's.
TEST_F(RaidShop, ThePoolOfOwnedEntriesGrowsAndHidesWhatAVisitDoesNotUse) {
  Open(0, {kItem20, kItem30, kItem40}, {});
  ASSERT_EQ(shop_->m_InventorySlots.size(), 3u);
  Open(0, {kItem40}, {});
  EXPECT_EQ(shop_->m_InventorySlots.size(), 3u) << "the pool never shrinks";
  EXPECT_TRUE(driver_.Shown("Entry0"));
  EXPECT_FALSE(driver_.Shown("Entry1"));
  EXPECT_FALSE(driver_.Shown("Entry2"));
  // Compares addresses: the entry must point at the definition held by the game data.
  EXPECT_EQ(Entry(0).m_PerkDef, &Perk(kItem40));
  EXPECT_EQ(Map(), Strings{std::string(kItem40) + ":"}) << "each visit starts a new map";
}

TEST_F(RaidShop, UnknownAndRepeatedIdsAreLeftOutWithALine) {
  Open(0, {kItem20, kItem20, "perk_none"}, {kItem20, kItem30});
  EXPECT_EQ(Map(), Strings{std::string(kItem20) + ":"});
  EXPECT_FALSE(driver_.Shown("Entry1"));
  // The first offer id is dropped, so kItem30 moves up into widget 0 and widget 1 stays hidden; no
  // gap is left in the row.
  EXPECT_EQ(The(shop_->m_ShopSlots[0]).m_PerkDef, &Perk(kItem30)) << "an owned perk is not offered again";
  EXPECT_FALSE(driver_.Shown(std::string(C::kOffer) + "1"));
  // One line comes from the repeated owned id, the other from the owned perk that is offered
  // again.
  EXPECT_EQ(h.GetJournal().Count("game", "given twice"), 2u);
  EXPECT_EQ(h.GetJournal().Count("game", "perk_none"), 1u);
}

// With 40 gold every offer can be afforded, at 40, 20 and 30. Buying the first leaves 0, so the
// other two must lose their buttons although nobody touched them.
TEST_F(RaidShop, GoldExactlyEqualToThePriceBuysAndEveryOfferIsWeighedAgain) {
  Open(40, {}, {kItem40, kItem20, kItem30});
  EXPECT_TRUE(driver_.Interactable(Offer(1, C::kBuyButton)));
  ASSERT_TRUE(driver_.Tap(Offer(0, C::kBuyButton)));
  EXPECT_EQ(shop_->Gold(), 0);
  EXPECT_EQ(driver_.Text(C::kGold), Gold(0));
  EXPECT_TRUE(driver_.Shown(Offer(0, C::kSold)));
  EXPECT_EQ(driver_.Text(Offer(0, C::kBuyButton)), "SOLD");
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(driver_.Interactable(Offer(k, C::kBuyButton))) << k;
  EXPECT_EQ(TakeSounds(), Strings{"RAID_PERK_BOUGHT"});
  Snapshot("one_of_three_bought");
  // A second press on the sold offer changes nothing.
  The(shop_->m_ShopSlots[0]).OnBuyClicked();
  // OnBuyClicked is called directly because the disabled button no longer takes a press. This
  // checks the handler's own refusal: a second payment would bring the gold to -40.
  EXPECT_EQ(shop_->Gold(), 0);
  EXPECT_EQ(Map(), Strings{std::string(kItem40) + ":"});
  EXPECT_FALSE(driver_.Shown(C::kEmptyInventory));
  const auto* card = The(The(shop_->m_ShopSlots[0]).m_PerkEntry).GetInChildren<fight_testing::RecordingPerkEntry>(true);
  ASSERT_NE(card, nullptr);
  // The first recorded call proves that the card was shown in its shop form; the last one must
  // come from the purchase.
  EXPECT_EQ(card->calls.front(), std::string("shop ") + kItem40);
  EXPECT_NE(card->calls.back().find("colours"), std::string::npos) << "the bought card is recoloured";
}

// A perk bought during the visit goes back at its full price: 100 - 20 + 20 for the item and 100 -
// 40 + 40 for the rune, both 100 again. Perks owned before the visit sell for half.
TEST_F(RaidShop, ABoughtPerkShowsItsTargetAndRefundsInFull) {
  const struct {
    const char* name;
    const char* perk;
    const char* caption;
    bool hasTarget;
  } cases[] = {
      {"an item waits for a hero", kItem20, "Equip", false},
      {"a rune comes with its hero", kRune, "Equipped", true},
  };
  for (const auto& c : cases) {
    Open(100, {}, {c.perk});
    ASSERT_TRUE(driver_.Tap(Offer(0, C::kBuyButton))) << c.name;
    EXPECT_EQ(driver_.Text(EntryControl(0, "Equipped")), c.caption) << c.name;
    EXPECT_EQ(Entry(0).m_EquippedHeroVariantId.has_value(), c.hasTarget) << c.name;
    const engine::Image& portrait = The(Entry(0).m_ImageEquippedHero);
    // One comparison covers both cases: the placeholder sprite must be there exactly when the perk
    // has no target.
    EXPECT_EQ(portrait.GetSprite() == Entry(0).m_SpriteUnequipped, !c.hasTarget) << c.name;
    EXPECT_EQ(driver_.Text(EntryControl(0, "Sell")), "Refund") << c.name;
    EXPECT_EQ(driver_.Text(EntryControl(0, "Cost")), Gold(Perk(c.perk).GetRaidShopCost())) << c.name;

    // The refund needs no question and offers the perk again.
    ASSERT_TRUE(driver_.Tap(EntryControl(0, "Sell"))) << c.name;
    EXPECT_EQ(Questions(), 0u) << c.name;
    EXPECT_EQ(shop_->Gold(), 100) << c.name;
    EXPECT_FALSE(driver_.Shown("Entry0")) << c.name;
    EXPECT_TRUE(driver_.Shown(C::kEmptyInventory)) << c.name;
    // The refund must clear the sold mark as well as the entry, otherwise the offer could not be
    // bought again.
    EXPECT_FALSE(The(shop_->m_ShopSlots[0]).m_Sold) << c.name;
    EXPECT_TRUE(driver_.Interactable(Offer(0, C::kBuyButton))) << c.name;
    EXPECT_TRUE(Map().empty()) << c.name;
    // TakeSounds hands over the sounds since its last call, so each case sees only its own two, in
    // order.
    EXPECT_EQ(TakeSounds(), (Strings{"RAID_PERK_BOUGHT", "RAID_PERK_SOLD"})) << c.name;
  }
}

// Half of 20 is 10, so a confirmed sale takes the gold from 5 to 15. Cancelling must leave both
// gold and entry alone, and the next press has to ask again.
TEST_F(RaidShop, AnOlderPerkSellsForHalfOnlyOnceConfirmed) {
  Open(5, {kItem20}, {});
  ASSERT_TRUE(driver_.Tap(EntryControl(0, "Sell")));
  ASSERT_EQ(Questions(), 1u);
  EXPECT_NE(driver_.PopupsShown()[0].find("Sell this perk for 10?"), std::string::npos) << driver_.PopupsShown()[0];
  ASSERT_TRUE(driver_.Tap("Cancel"));
  EXPECT_EQ(shop_->Gold(), 5);
  EXPECT_TRUE(driver_.Shown("Entry0"));

  ASSERT_TRUE(driver_.Tap(EntryControl(0, "Sell")));
  ASSERT_TRUE(driver_.Tap("Confirm"));
  EXPECT_EQ(shop_->Gold(), 15);
  EXPECT_FALSE(driver_.Shown("Entry0"));
  EXPECT_TRUE(Map().empty());
  EXPECT_TRUE(driver_.Shown(C::kEmptyInventory));
}

TEST_F(RaidShop, AnItemTakesTheChosenHeroAndARuneKeepsItsOwn) {
  Open(0, {kItem20, kRune}, {});
  ASSERT_TRUE(driver_.Tap(EntryControl(0, C::kHeroButton)));
  EXPECT_TRUE(driver_.Shown(C::kEquipPanel));
  EXPECT_EQ(TakeSounds(), Strings{"RAID_HERO_PERK_CLICKED"});
  // Target numbers follow the line-up passed to Setup, so "Target2" is heroes_[2]. Choosing also
  // closes the panel, with no separate confirmation.
  ASSERT_TRUE(driver_.Tap(std::string(C::kTarget) + "2"));
  EXPECT_FALSE(driver_.Shown(C::kEquipPanel));
  EXPECT_EQ(TakeSounds(), Strings{"RAID_PERK_EQUIP"});
  EXPECT_EQ(Entry(0).m_EquippedHeroVariantId, heroes_[2]->m_Id);
  EXPECT_EQ(driver_.Text(EntryControl(0, "Equipped")), "Equipped");
  EXPECT_EQ(The(Entry(0).m_TextEquipped).GetColor(), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));

  // A second choice replaces the first.
  ASSERT_TRUE(driver_.Tap(EntryControl(0, C::kHeroButton)));
  ASSERT_TRUE(driver_.Tap(std::string(C::kTarget) + "1"));
  // The item has moved from hero 2 to hero 1 and still has a single entry in the map; the rune's
  // entry is untouched by both choices.
  EXPECT_EQ(Map(),
            (Strings{std::string(kItem20) + ":" + heroes_[1]->m_Id, std::string(kRune) + ":" + heroes_[0]->m_Id}));

  // The rune's hero only tells why it cannot change.
  ASSERT_TRUE(driver_.Tap(EntryControl(1, C::kHeroButton)));
  EXPECT_FALSE(driver_.Shown(C::kEquipPanel));
  // The rune's hero button stays pressable so that it can give this explanation.
  EXPECT_EQ(Notifications("The target cannot be changed."), 1u);
  EXPECT_EQ(Entry(1).m_EquippedHeroVariantId, heroes_[0]->m_Id);
}

// A rune whose hero is not in the line-up has an empty caption, a disabled hero button and a
// material on the portrait. Unlike a rune of the line-up, it gives no notification, since it
// cannot be pressed.
TEST_F(RaidShop, ARuneOfAHeroOutsideTheLineUpShowsGreyedAndCannotBePressed) {
  Open(0, {kOtherRune}, {});
  EXPECT_EQ(driver_.Text(EntryControl(0, "Equipped")), "");
  EXPECT_FALSE(driver_.Interactable(EntryControl(0, C::kHeroButton)));
  EXPECT_NE(The(Entry(0).m_ImageEquippedHero).Material(), nullptr);
  // The same entry reused for a rune in the line-up loses the grey.
  Open(0, {kRune}, {});
  EXPECT_EQ(The(Entry(0).m_ImageEquippedHero).Material(), nullptr);
  EXPECT_TRUE(driver_.Interactable(EntryControl(0, C::kHeroButton)));
}

// Walks through the close button's steps in order: an open information panel is closed, then an
// item without a hero blocks leaving, and only then is the leave question asked. Gold and map are
// handed over on "Yes" alone.
TEST_F(RaidShop, ClosingAsksFirstAndHandsTheMapOver) {
  Open(30, {kItem20}, {kItem30});
  ASSERT_TRUE(driver_.Tap(C::kInfoButton));
  ASSERT_TRUE(driver_.Shown(C::kInfoPanel));
  ASSERT_TRUE(driver_.Tap(C::kCloseButton));
  EXPECT_FALSE(driver_.Shown(C::kInfoPanel)) << "the close button closes the information first";
  EXPECT_EQ(Questions(), 0u);

  // An item without a hero: a warning with one button, the shop stays.
  ASSERT_TRUE(driver_.Tap(C::kCloseButton));
  ASSERT_EQ(Questions(), 1u);
  EXPECT_NE(driver_.PopupsShown()[0].find("Some perks are not equipped."), std::string::npos);
  // The warning offers no choice, so "Understood" is its one button and the player returns to the
  // shop.
  EXPECT_FALSE(driver_.Shown("Cancel"));
  ASSERT_TRUE(driver_.Tap("Understood"));
  EXPECT_TRUE(shop_->Waiting());
  EXPECT_TRUE(driver_.Shown(C::kRoot));

  ASSERT_TRUE(driver_.Tap(EntryControl(0, C::kHeroButton)));
  ASSERT_TRUE(driver_.Tap(std::string(C::kTarget) + "0"));
  // Spends the whole 30 gold, which is why the close reports 0. The bought perk lands in entry 1,
  // behind the perk owned from the start.
  ASSERT_TRUE(driver_.Tap(Offer(0, C::kBuyButton)));
  ASSERT_TRUE(driver_.Tap(EntryControl(1, C::kHeroButton)));
  ASSERT_TRUE(driver_.Tap(std::string(C::kTarget) + "1"));
  Snapshot("two_perks_placed");
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kCloseButton));
  ASSERT_TRUE(driver_.Tap("Cancel"));
  EXPECT_TRUE(shop_->Waiting()) << "cancelled: still open";
  // Nothing may reach the fight before the question is confirmed.
  EXPECT_TRUE(fight.calls.empty());

  ASSERT_TRUE(driver_.Tap(C::kCloseButton));
  // The same question was asked and cancelled just before, so the newest popup is the one to read.
  EXPECT_NE(driver_.PopupsShown().back().find("Leave the shop?"), std::string::npos);
  ASSERT_TRUE(driver_.Tap("Yes"));
  EXPECT_FALSE(shop_->Waiting());
  EXPECT_FALSE(driver_.Shown(C::kRoot));
  EXPECT_EQ(fight.calls, Strings{"gold 0"});
  const Strings lines = TakeRaidLines();
  // Pairs are joined by commas in the form perk:hero, here the owned item with hero 0 and the
  // bought one with hero 1.
  EXPECT_EQ(lines.back(), "shop close gold=0 map=" + std::string(kItem20) + ":" + heroes_[0]->m_Id + "," + kItem30 +
                              ":" + heroes_[1]->m_Id);
}

// With no owned perks nothing can lack a hero, so the warning is skipped. Nothing was bought, so
// the 10 gold comes back unchanged.
TEST_F(RaidShop, WithNothingOwnedTheCloseButtonGoesStraightToTheQuestion) {
  Open(10, {}, {kItem40});
  ASSERT_TRUE(driver_.Tap(C::kCloseButton));
  ASSERT_EQ(Questions(), 1u);
  EXPECT_NE(driver_.PopupsShown()[0].find("Leave the shop?"), std::string::npos);
  ASSERT_TRUE(driver_.Tap("Yes"));
  EXPECT_FALSE(shop_->Waiting());
  EXPECT_EQ(fight.calls, Strings{"gold 10"});
}

}  // namespace

}  // namespace fight
