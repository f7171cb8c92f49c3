// Balances and possessions after the backend granted or charged them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/profile/profile_models.h"
#include "model/testing/account_fixture.h"

namespace {

using Model::PlayerData;
using Raid::CurrencyType;
using Raid::ItemType;
using ::testing::Contains;
using ::testing::HasSubstr;

using PlayerCurrenciesTest = model_testing::AccountFixture;

// Any other currency reads as hero fragments, so this is meaningful only for the three that have a
// balance.
int32_t Balance(const PlayerData& player, CurrencyType currency) {
  switch (currency) {
    case CurrencyType::SOFT:
      return player.m_SoftCurrency;
    case CurrencyType::HARD:
      return player.m_HardCurrency;
    default:
      return player.m_HeroFragments;
  }
}

// From 10, adding 2.7 gives 12 and adding -1.5 gives 8; cutting the fraction off instead of
// flooring would give 9.
TEST_F(PlayerCurrenciesTest, AddingFloorsTheAmountIntoEachBalance) {
  struct Case {
    CurrencyType currency;
    float amount;
    int32_t expected;
  };
  for (const Case& c : {Case{CurrencyType::SOFT, 2.7f, 12}, Case{CurrencyType::SOFT, -1.5f, 8},
                        Case{CurrencyType::HARD, 2.7f, 12}, Case{CurrencyType::HERO_FRAGMENT, -1.5f, 8}}) {
    // A new account per case, so that one case's result does not become the next one's start.
    PlayerData fresh;
    fresh.m_SoftCurrency = fresh.m_HardCurrency = fresh.m_HeroFragments = 10;
    fresh.AddCurrency(c.amount, c.currency);
    EXPECT_EQ(Balance(fresh, c.currency), c.expected) << static_cast<int>(c.currency) << " " << c.amount;
  }
  // Only the SOFT cases report, with the floored amount; the 2.7 added to HARD must not raise this
  // count to 2.
  EXPECT_EQ(services.Count("ProgressStat RS_OBTAINED 2"), 1);
  EXPECT_EQ(services.Count("ProgressStat RS_OBTAINED -2"), 1);
  EXPECT_EQ(services.Count("UpdateCurrencies"), 4);
}

TEST_F(PlayerCurrenciesTest, ACurrencyThatIsNoBalanceLogsChangesNothingAndStillRefreshesTheBar) {
  player.AddCurrency(10.0f, CurrencyType::ARENA_TICKET);
  EXPECT_THAT(Errors(), Contains("Trying to add a currency that's not SOFT, HARD, KRU or HERO_FRAGMENT"));
  EXPECT_EQ(player.m_SoftCurrency + player.m_HardCurrency + player.m_HeroFragments, 0);
  EXPECT_EQ(services.Count("UpdateCurrencies"), 1);
  // A zero amount would pass a comparison with a balance of 0, so false here shows that a missing
  // balance is refused before amounts are compared.
  EXPECT_FALSE(player.TrySpendCurrency(0.0f, CurrencyType::TOLK));
  EXPECT_FALSE(player.HasEnoughCurrency(0.0f, CurrencyType::MONEY));
}

// 2.5 against 2 tells the two readings apart: floored it would be affordable, as given it is not.
// Against 3 it passes and takes 2, and an amount equal to the balance passes too.
TEST_F(PlayerCurrenciesTest, SpendingComparesTheAmountAsGivenAndTakesItFloored) {
  struct Case {
    int32_t balance;
    float amount;
    bool spent;
    int32_t left;
  };
  for (const Case& c : {Case{2, 2.5f, false, 2}, Case{3, 2.5f, true, 1}, Case{5, 5.0f, true, 0}}) {
    player.m_HardCurrency = c.balance;
    // Asked before spending, while the balance is untouched, so both methods must give the same
    // answer.
    EXPECT_EQ(player.HasEnoughCurrency(c.amount, CurrencyType::HARD), c.spent) << c.balance;
    EXPECT_EQ(player.TrySpendCurrency(c.amount, CurrencyType::HARD), c.spent) << c.balance;
    EXPECT_EQ(player.m_HardCurrency, c.left) << c.balance;
  }
  // Of the three attempts, the refused one causes no refresh.
  EXPECT_EQ(services.Count("UpdateCurrencies"), 2);
}

TEST_F(PlayerCurrenciesTest, ChestsOfOneRewardAreDistinctRecordsAtTheFront) {
  // A chest already held gives the new ones something to go in front of.
  player.m_Chests.emplace_back();
  // The form of AddItem without an ELO argument must pass this value on to the chests.
  player.m_MaxELO = 640;
  player.AddItem(ItemType::CHEST, 3, std::string("chest_0302"));
  ASSERT_EQ(player.GetChestCount(), 4);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(player.m_Chests[static_cast<std::size_t>(i)].m_ChestId, "chest_0302");
    EXPECT_EQ(player.m_Chests[static_cast<std::size_t>(i)].m_ELO, 640);
    EXPECT_TRUE(player.m_Chests[static_cast<std::size_t>(i)].m_UseELO);
  }
  player.m_Chests[0].m_Items = std::vector<Model::PlayerChest::Item>{{"skill_0301", 1, ItemType::SKILL_COPY}};
  EXPECT_FALSE(player.m_Chests[1].m_Items.has_value()) << "opening one chest fills only its own items";
  EXPECT_FALSE(player.m_Chests[2].m_Items.has_value());
  // Three chests from one reward are one event for the services.
  EXPECT_EQ(services.Count("MarkNewChestReceived"), 1);
  EXPECT_EQ(services.Count("RefreshToDo TREASURE_ROOM"), 1);

  // Four held and two more at the back make 5 the last index; the next call puts its chest first
  // and so returns 0.
  EXPECT_EQ(player.AddChest("chest_0301", 0, Raid::League::GOLD, Raid::Division::II, false, 2, false), 5);
  EXPECT_EQ(player.AddChest("chest_0301", 0, Raid::League::GOLD, Raid::Division::II, false, 1, true), 0);
  // An empty account with a count of 0 has no last entry, so the result is 0 - 1.
  EXPECT_EQ(PlayerData().AddChest("chest_0301", 0, Raid::League::GOLD, Raid::Division::II, false, 0, false), -1);
  // The account now holds seven chests: the default-made one and three of each id. A count of 3
  // therefore means that just one of the two ids is defined as a tutorial chest.
  EXPECT_EQ(player.CountTutorialChests(), 3);
}

TEST_F(PlayerCurrenciesTest, RemovingAChestTakesItsRecordOrLogs) {
  Model::PlayerChest chest;
  chest.m_ChestId = "chest_0302";
  EXPECT_EQ(player.AddChest(chest, false), 0);
  Model::ClaimPlayerChestRequest request;
  // A copy is enough to find the record, since the match goes by equality and not by address.
  request.m_PlayerChest = chest;
  player.RemoveChest(request);
  EXPECT_EQ(player.GetChestCount(), 0);
  // The same request again finds an empty list, so it only logs.
  player.RemoveChest(request);
  EXPECT_THAT(Errors(), Contains("Error when removing the player chest"));
}

TEST_F(PlayerCurrenciesTest, AnUnsupportedItemTypeLogsItsNameAndChangesNothing) {
  player.AddItem(ItemType::VANITY_ORBS, 5, std::string("skill_0301"));
  // No name is known for this value, so the log must show the number itself.
  player.AddItem(static_cast<ItemType>(4), 5, std::string("skill_0301"));
  EXPECT_THAT(Errors(), Contains("Item type \"VANITY_ORBS\" not found."));
  EXPECT_THAT(Errors(), Contains("Item type \"4\" not found."));
  // The skill id passed along must not have created a skill record.
  EXPECT_EQ(player.m_SkillData.Count(), 0u);
  // An unsupported type still reaches the update at the end of AddItem.
  EXPECT_EQ(services.Count("UpdateToDoFlags"), 2);
}

// Holding only the collectible does not count as owning the emote, so the first grant adds a plain
// instance under the same definition id.
TEST_F(PlayerCurrenciesTest, AnEmoteIsGrantedAsAPlainInstanceOnlyWhenNoneIsOwned) {
  Raid::EmoteInstanceData collectible;
  collectible.m_DefId = "emote_0301";
  collectible.m_Collectible = std::make_shared<Raid::CollectibleData>();
  player.m_Emotes.AddEmote(collectible);
  player.AddItem(ItemType::EMOTE, 1, std::string("emote_0301"));
  ASSERT_EQ(player.m_Emotes.m_Collection->size(), 2u);
  EXPECT_FALSE((*player.m_Emotes.m_Collection)[1].IsCollectible());
  // Now a plain instance is held: nothing is added, and the collection is not set up a second
  // time.
  player.AddItem(ItemType::EMOTE, 1, std::string("emote_0301"));
  EXPECT_EQ(player.m_Emotes.m_Collection->size(), 2u);
  EXPECT_EQ(services.Count("SetupEmotesCollection"), 1);
}

TEST_F(PlayerCurrenciesTest, AnAvatarIsListedOnceAndAnnouncedEachTime) {
  player.UnlockAvatar(std::string("avatar_0301"));
  player.UnlockAvatar(std::string("avatar_0301"));
  player.UnlockAvatar(std::string());
  player.UnlockAvatar(std::nullopt);
  EXPECT_EQ(player.m_UnlockedAvatars, std::vector<std::string>{"avatar_0301"});
  EXPECT_EQ(player.m_NewUnlockedAvatars, (std::vector<std::string>{"avatar_0301", "avatar_0301"}));
  // The two calls with an id each report a quest goal; the empty and the null id return before
  // that.
  EXPECT_EQ(services.Count("GoalQuestIncrements 17"), 2);
}

TEST_F(PlayerCurrenciesTest, DailyOfferSlotsAreBoughtPerOffersDay) {
  player.MarkDailyOfferSlotBought(4, 0);
  player.MarkDailyOfferSlotBought(4, 1);
  // Slots 0 and 1 are the bits 1 and 2, together 3.
  EXPECT_EQ(player.m_SlotsBought, 3);
  EXPECT_FALSE(player.CanBuyDailyOfferSlot(4, 1));
  player.MarkDailyOfferSlotBought(5, 2);
  EXPECT_EQ(player.m_LastDailyOfferBought, 5);
  // The new day keeps nothing of the 3 and holds only slot 2, which is 4.
  EXPECT_EQ(player.m_SlotsBought, 4);
  EXPECT_TRUE(player.CanBuyDailyOfferSlot(5, 0));
  EXPECT_FALSE(player.CanBuyDailyOfferSlot(5, 2));
  // Day 4 is no longer the recorded day, so the slot reads as open although slot 2 is marked for
  // day 5.
  EXPECT_TRUE(player.CanBuyDailyOfferSlot(4, 2));
  // Slot 31 lands in the sign bit of the stored int32_t, so marking and testing must both go
  // through unsigned values.
  player.MarkDailyOfferSlotBought(5, 31);
  EXPECT_FALSE(player.CanBuyDailyOfferSlot(5, 31));
}

TEST_F(PlayerCurrenciesTest, TheDailyRewardIsClaimableBeforeTheCurrentDayOnly) {
  struct Case {
    std::optional<int64_t> today;
    int64_t lastClaim;
    bool claimable;
  };
  // A claim dated ahead, 13 on day 12, blocks like one made today, and an unknown day blocks
  // whatever the last claim was.
  for (const Case& c : {Case{12, 11, true}, Case{12, 12, false}, Case{12, 13, false}, Case{std::nullopt, 0, false}}) {
    services.currentDay = c.today;
    player.m_DailyRewardTime = c.lastClaim;
    EXPECT_EQ(player.CanClaimDailyReward(), c.claimable) << c.lastClaim;
  }
}

TEST_F(PlayerCurrenciesTest, AnAspectNotOwnedFetchesTheHeroListAndMergesNewInstances) {
  Own("hero_0301", "hero_0301_variant_00", "hero_0301_variant_00");
  EXPECT_FALSE(player.UnlockAspect("hero_0301_variant_00"));
  // An owned variant returns before any request is made.
  EXPECT_EQ(services.Count("FetchHeroes"), 0);

  player.AddItem(ItemType::ASPECT, 1, std::string("hero_0301_variant_01"));
  ASSERT_EQ(services.Count("FetchHeroes"), 1);
  // Same instance id as the hero held, but at level 3: merging must not overwrite the held level
  // 1.
  Raid::SkinInstanceData known("hero_0301_variant_00", 3);
  known.m_Id = "hero_0301_variant_00";
  Raid::SkinInstanceData unlocked("hero_0301_variant_01", 1);
  unlocked.m_Id = "hero_0301_variant_01";
  // The fixture keeps the callbacks, so the test decides when and how the backend answers.
  services.heroesSuccess({known, unlocked});
  ASSERT_EQ(player.m_Heroes.size(), 2u);
  EXPECT_EQ(player.m_Heroes[0].m_Level, 1) << "an instance already held is kept";
  EXPECT_TRUE(player.OwnsHeroVariant("hero_0301_variant_01"));
  // UnlockAspect only releases input; it does not block it itself, so a single false is recorded.
  EXPECT_EQ(core.input.blocks, std::vector<bool>{false});

  EXPECT_TRUE(player.UnlockAspect("hero_0302_variant_00"));
  // The failure path leaves the heroes alone and shows a popup instead.
  services.heroesFailure(BackendResponseCode::CONNECTION_ERROR);
  EXPECT_EQ(player.m_Heroes.size(), 2u);
  ASSERT_EQ(core.popups.calls.size(), 1u);
  EXPECT_THAT(core.popups.calls[0], HasSubstr("ShowPopupConfirmation POPUPS/TID_TEXT_ERROR"));
  EXPECT_EQ(core.popups.lastConfirmation.acceptId, "POPUPS/TID_BUTTON_ACCEPT");
}

TEST_F(PlayerCurrenciesTest, AHeroListArrivingAfterTheAccountWasReplacedIsDropped) {
  {
    // This account is destroyed at the end of the block, while its request is still unanswered.
    PlayerData replaced;
    EXPECT_TRUE(replaced.UnlockAspect("hero_0301_variant_01"));
  }
  Raid::SkinInstanceData unlocked("hero_0301_variant_01", 1);
  // The stored callback still points at the destroyed account and must stop at the expired token
  // before using it.
  services.heroesSuccess({unlocked});
  // Input is released all the same, since that step comes before the token check.
  EXPECT_EQ(core.input.blocks, std::vector<bool>{false});
}

TEST_F(PlayerCurrenciesTest, TheBattlePassTierChangesOnlyWithACurrentState) {
  player.AddItem(ItemType::BATTLEPASS_PREMIUM, 1, std::nullopt);
  // Without a current state the method logs and returns before telling the services.
  EXPECT_EQ(services.Count("OnBattlePassTierBought"), 0);
  EXPECT_THAT(Errors(), Contains("Trying to set the battle pass tier without a current battle pass state"));

  player.m_CurrentBattlePassId = "bp_1";
  player.SetCurrentBattlePassState(Model::QXBattlePassState());
  struct Case {
    ItemType item;
    Raid::BattlePassTier tier;
  };
  // PREMIUM comes first, so the step to VIP is a visible change on the shared state; UPGRADE must
  // end at VIP as well.
  for (const Case& c : {Case{ItemType::BATTLEPASS_PREMIUM, Raid::BattlePassTier::PREMIUM},
                        Case{ItemType::BATTLEPASS_VIP, Raid::BattlePassTier::VIP},
                        Case{ItemType::BATTLEPASS_UPGRADE, Raid::BattlePassTier::VIP}}) {
    player.AddItem(c.item, 1, std::nullopt);
    EXPECT_EQ(player.GetCurrentBattlePassState()->m_Tier, static_cast<int32_t>(c.tier));
  }
  // The attempt without a state added neither a notification nor a sound, so both counts match the
  // three cases.
  EXPECT_EQ(services.Count("OnBattlePassTierBought"), 3);
  EXPECT_EQ(core.audio.calls.size(), 3u);
}

// The kinds that are plain amounts need no item id, so null is passed for them.
TEST_F(PlayerCurrenciesTest, CurrencyAndExperienceRewardsReachTheirBalances) {
  player.AddItem(ItemType::SOFT_CURRENCY, 100, std::nullopt);
  player.AddItem(ItemType::HARD_CURRENCY, 7, std::nullopt);
  player.AddItem(ItemType::HERO_FRAGMENTS, 3, std::nullopt);
  player.AddItem(ItemType::EXPERIENCE, 40, std::nullopt);
  player.AddItem(ItemType::SKILL_COPY, 2, std::string("skill_0301"));
  EXPECT_EQ(player.m_SoftCurrency, 100);
  EXPECT_EQ(player.m_HardCurrency, 7);
  EXPECT_EQ(player.m_HeroFragments, 3);
  EXPECT_EQ(player.m_Experience, 40);
  // Two copies of a skill not held before leave a count of 1, so the count is not simply the
  // amount granted.
  EXPECT_EQ(player.GetSkillCopies("skill_0301"), 1);
}

}  // namespace
