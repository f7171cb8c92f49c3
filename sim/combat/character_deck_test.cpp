/*
 * Exercises the deck, hand, draw and choice methods of Character on a small combat world with one
 * hero on the player's side and one foe. A test fills the hero's piles by hand or through
 * SetUpDeck, calls the method and compares the piles by pointer, so two cards with the same id
 * stay distinguishable. The world's generators log their draws in m_Draws; the tests read the
 * upper bound there to learn how many cards were in the pool, and an empty log to show that no
 * random number was spent. These logs grow with the calls, so a check on their size has to stand
 * before the next random draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "sim/combat/character.h"
#include "sim/records/match_data.h"
#include "sim/testing/combat_world.h"
#include "sim/values/deterministic_random.h"

namespace Raid {
namespace {

using Testing::CombatWorld;
using Testing::WorldOptions;

// Makes a new object on each call, so cards with equal ids still compare as different pointers.
// Pass drawable as false to put a card outside the preferred pool of DrawCard.
SkillPtr Card(const char* id, int32_t cost = 1, bool drawable = true) {
  auto card = std::make_shared<Skill>();
  card->m_SkillDefId = id;
  card->m_ManaCost = cost;
  card->m_UsesPerRaid = 5;
  card->m_Drawable = drawable;
  return card;
}

// A fresh world per instance keeps piles, events and generator logs of one case out of the next.
// The hero is added on the player's side, which DrawCard and PutUltimateInHand check before they
// reveal a card.
struct Player {
  explicit Player(WorldOptions options = {}) : world(options) {
    hero = world.Add("hero", true, CharacterStats(100, 10, 0, 0, 0));
    foe = world.Add("foe", false, CharacterStats(100, 10, 0, 0, 0));
  }
  CombatWorld world;
  CharacterPtr hero;
  CharacterPtr foe;
};

TEST(SetUpDeckTest, SettingUpAgainStartsFromEveryCardWhateverThePilesHeld) {
  struct Case {
    int32_t before;
    int32_t after;
  };
  // The pairs shrink, grow and keep the hand size; 0 and -1 must both end in a hand without slots,
  // since SetUpDeck clamps a negative size to 0.
  const Case cases[] = {{3, 1}, {1, 3}, {2, 2}, {3, 0}, {2, -1}};
  for (const Case& c : cases) {
    Player player;
    const SkillPtr a = Card("a");
    const SkillPtr b = Card("b");
    // The null stands for an empty skill slot: two cards, not three entries, must reach the deck.
    player.hero->m_Skills = {a, nullptr, b};
    player.hero->SetUpDeck(c.before);
    // Leaves each pile in a wrong state on purpose: a full hand, cards on the discard pile and an
    // empty deck. Anything the second set-up fails to reset shows up below.
    std::fill(player.hero->m_Hand.begin(), player.hero->m_Hand.end(), a);
    player.hero->m_Discard = {b, a};
    player.hero->m_Deck.clear();

    player.hero->SetUpDeck(c.after);
    EXPECT_EQ(player.hero->m_Deck, (SkillList{a, b})) << c.before << " -> " << c.after;
    EXPECT_EQ(player.hero->m_Hand, SkillList(static_cast<std::size_t>(std::max(0, c.after))))
        << c.before << " -> " << c.after << ": empty slots";
    EXPECT_TRUE(player.hero->m_Discard.empty()) << c.before << " -> " << c.after;
  }
}

TEST(DrawCardTest, TheHandTakesThePoolEntryAndTheDeckLosesTheFirstCopy) {
  // Deck [a (not drawable), b, a', c]: the pool is [b, a', c]. Find a seed
  // whose draw picks a' (index 1).
  int32_t seed = 0;
  for (int32_t candidate = 1; candidate < 100 && seed == 0; ++candidate) {
    // The world seeds player 1's draw generator with its own seed plus one, so the reference must
    // do the same to predict the pick.
    DeterministicRandom reference(candidate + 1);
    if (reference.Next(0, 3) == 1) seed = candidate;
  }
  // Zero means that no seed below 100 gave index 1; the rest of the test would then check the
  // wrong card.
  ASSERT_NE(seed, 0);
  WorldOptions options;
  options.m_Seed = seed;
  Player player(options);
  const SkillPtr a = Card("a", 1, false);
  const SkillPtr b = Card("b");
  const SkillPtr aCopy = Card("a");
  const SkillPtr c = Card("c");
  player.hero->m_Skills = {a, b, aCopy, c};
  player.hero->SetUpDeck(3);
  EXPECT_EQ(player.hero->DrawCard(*player.world.Sim()), "a");
  // Both copies return the id "a", so only the pointer tells that the pool entry a' was taken and
  // not the undrawable a.
  EXPECT_EQ(player.hero->m_Hand[0], aCopy);
  EXPECT_FALSE(aCopy->m_Drawable);
  // The first entry with that id went, the last one took its place.
  EXPECT_EQ(player.hero->m_Deck, (SkillList{c, b, aCopy}));
  ASSERT_EQ(player.world.DrawRandom(true).m_Draws.size(), 1u);
  // The bound is the pool of three drawable cards, not the four cards of the deck.
  EXPECT_EQ(player.world.DrawRandom(true).m_Draws[0].m_Max, 3);
}

TEST(DrawCardTest, EmptyDeckFullHandAndHiddenDraws) {
  Player player;
  player.hero->m_Skills = {Card("a", 1, false), Card("b", 1, false)};
  player.hero->SetUpDeck(1);
  // Nothing drawable: the pick is among all. The first draw of seed 8 (the
  // world's seed 7, plus one for player 1) over two is 1.
  const std::string first = player.hero->DrawCard(*player.world.Sim());
  EXPECT_EQ(first, "b");
  // The full hand is noticed before the generator is asked, so the log still holds just the first
  // draw.
  EXPECT_EQ(player.hero->DrawCard(*player.world.Sim()), "hand_is_full");
  EXPECT_EQ(player.world.DrawRandom(true).m_Draws.size(), 1u);
  EXPECT_EQ(player.hero->m_Deck.size(), 1u);

  // An empty deck takes the discard pile and draws from it.
  player.hero->RemoveFromHand(first);
  // The pile becomes [b, a] and the deck is emptied next. The following draw swaps the two, takes
  // one card and so leaves one in the deck and none on the pile.
  player.hero->m_Discard.push_back(player.hero->m_Deck.front());
  player.hero->m_Deck.clear();
  EXPECT_NE(player.hero->DrawCard(*player.world.Sim()), "empty_deck");
  EXPECT_EQ(player.hero->m_Deck.size(), 1u);
  EXPECT_TRUE(player.hero->m_Discard.empty());
  player.hero->m_Hand = SkillList(1);
  // The discard pile is empty as well by now, so the refill brings nothing and the draw reports
  // the empty deck.
  player.hero->m_Deck.clear();
  EXPECT_EQ(player.hero->DrawCard(*player.world.Sim()), "empty_deck");

  // The opponent of an online match draws nothing here.
  auto match = std::make_shared<MatchData>();
  match->m_AgainstPlayer = true;
  player.world.Sim()->m_MatchData = match;
  player.foe->m_Skills = {Card("x")};
  player.foe->SetUpDeck(3);
  EXPECT_EQ(player.foe->DrawCard(*player.world.Sim()), "hidden");
  // The hidden draw returns before it touches the deck or asks for a generator, so the card stays
  // and the opponent's log is empty.
  EXPECT_EQ(player.foe->m_Deck.size(), 1u);
  EXPECT_TRUE(player.world.DrawRandom(false).m_Draws.empty());
}

TEST(DrawCardTest, ForcedCardsComeFirst) {
  Player player;
  player.hero->m_Skills = {Card("a"), Card("b"), Card("c")};
  player.hero->SetUpDeck(3);
  // Both kinds of forced draw are pending at once, which shows their order: the cheat id goes
  // first, then the front of m_ForcedDraws, then the random pick.
  player.world.Sim()->m_CheatForcedSkillId = "c";
  player.hero->m_ForcedDraws = {"b"};
  EXPECT_EQ(player.hero->DrawCard(*player.world.Sim()), "c");
  EXPECT_FALSE(player.world.Sim()->m_CheatForcedSkillId.has_value());
  EXPECT_EQ(player.hero->DrawCard(*player.world.Sim()), "b");
  // Must come before the third draw, which does ask the generator, even though its pool holds only
  // "a".
  EXPECT_TRUE(player.world.DrawRandom(true).m_Draws.empty());
  EXPECT_EQ(player.hero->DrawCard(*player.world.Sim()), "a");
}

TEST(DrawStartingCardsTest, AScriptedOpeningGivesNamedHeroesTheirCard) {
  struct Case {
    const char* hero;
    const char* card;
  };
  for (const Case c : {Case{"hero_0004", "skill_0013"}, Case{"hero_0005", "skill_0005"}, Case{"hero_0009", nullptr}}) {
    SCOPED_TRACE(c.hero);
    Player player;
    auto match = std::make_shared<MatchData>();
    // The raid id selects the script: with raid_0008 the raid card is skill_0013, which goes to
    // hero_0004.
    match->m_SimConfig = SimConfig(SimulationType::RAID_PVE, std::string("raid_0008"), 10, std::nullopt);
    player.world.Sim()->m_MatchData = match;
    player.hero->m_DefId = c.hero;
    // The deck has to contain the scripted cards, because DrawSkillById leaves the hand unchanged
    // when the id is not found.
    player.hero->m_Skills = {Card("skill_0001"), Card("skill_0005"), Card("skill_0013")};
    player.hero->SetUpDeck(3);
    player.hero->DrawStartingCards(2, true, *player.world.Sim());
    // The count of 2 passed above plays no part in a scripted opening: a named hero gets one card
    // and another hero none.
    EXPECT_EQ(player.hero->CountHandSkills(false), c.card != nullptr ? 1 : 0);
    if (c.card != nullptr) {
      EXPECT_TRUE(player.hero->HandContains(c.card));
    }
    EXPECT_TRUE(player.world.DrawRandom(true).m_Draws.empty());
  }
}

TEST(HandTest, RemovingShiftsTheLaterCardsAndAnUltimateGoesBackToCharging) {
  Player player;
  const SkillPtr ultimate = Card("ult");
  ultimate->m_IsUltimate = true;
  player.hero->m_Ultimate = ultimate;
  const SkillPtr a = Card("a");
  const SkillPtr b = Card("b");
  player.hero->m_Hand = {a, ultimate, b};
  ultimate->m_Drawable = false;
  EXPECT_EQ(player.hero->RemoveFromHand("ult"), ultimate);
  EXPECT_TRUE(ultimate->m_Drawable);
  // The later card moves up and the freed slot goes to the end, so the hand keeps its three slots.
  // The ultimate becomes drawable again instead of joining the discard pile.
  EXPECT_EQ(player.hero->m_Hand, (SkillList{a, b, nullptr}));
  EXPECT_TRUE(player.hero->m_Discard.empty());
  EXPECT_EQ(player.hero->RemoveFromHand("a"), a);
  EXPECT_EQ(player.hero->m_Discard, (SkillList{a}));
  EXPECT_EQ(player.hero->RemoveFromHand("zzz"), nullptr);
}

TEST(HandTest, TheUltimateIntoAFullHandDiscardsTheFirstCard) {
  Player player;
  const SkillPtr ultimate = Card("ult");
  ultimate->m_IsUltimate = true;
  player.hero->m_Ultimate = ultimate;
  const SkillPtr a = Card("a");
  const SkillPtr b = Card("b");
  const SkillPtr c = Card("c");
  player.hero->m_Hand = {a, b, c};
  player.hero->PutUltimateInHand(*player.world.Sim());
  // Removing a gives [b, c, null], and the ultimate fills the last slot.
  EXPECT_EQ(player.hero->m_Hand, (SkillList{b, c, ultimate}));
  EXPECT_FALSE(ultimate->m_Drawable);
  EXPECT_EQ(player.hero->m_Discard, (SkillList{a}));
  const auto& events = player.world.Events();
  ASSERT_EQ(events.size(), 2u);
  // The discard is emitted before the draw, so whoever follows the events sees the slot freed
  // first.
  EXPECT_EQ(events[0].m_EffectType, CombatEffectType::DISCARD);
  EXPECT_EQ(events[1].m_CardId, std::optional<std::string>("ult"));
}

TEST(ChooseSkillFromHandTest, TheCheapestOrDearestPlayableCard) {
  Player player;
  const SkillPtr two = Card("two", 2);
  const SkillPtr four = Card("four", 4);
  const SkillPtr fourToo = Card("four_too", 4);
  player.hero->m_Hand = {two, four, fourToo};
  DeterministicRandom& generator = player.world.MatchRandom();
  const SkillPtr dearest =
      player.hero->ChooseSkillFromHand(player.world.Sim(), false, &generator, 5, true, false, nullptr);
  // The dearest are [four, four_too]; the first draw of seed 7 over two is 0.
  EXPECT_EQ(dearest, four);
  ASSERT_EQ(player.world.MatchRandom().m_Draws.size(), 1u);
  EXPECT_EQ(player.world.MatchRandom().m_Draws[0].m_Max, 2);
  // With 3 mana the cards of cost 4 are not offered, so the dearest is "two"; with 1 mana nothing
  // is left and the result is null.
  EXPECT_EQ(player.hero->ChooseSkillFromHand(player.world.Sim(), false, &generator, 3, true, false, nullptr), two);
  EXPECT_EQ(player.hero->ChooseSkillFromHand(player.world.Sim(), false, &generator, 1, true, false, nullptr), nullptr);
  const std::vector<std::string> excluded = {"two"};
  // The cheapest search finds nothing either: "two" is excluded by id and the others cost more
  // than the 3 mana.
  EXPECT_EQ(player.hero->ChooseSkillFromHand(player.world.Sim(), false, &generator, 3, false, false, &excluded),
            nullptr);
}

TEST(ChooseSkillFromHandTest, ThePlayableCardsOfTheWantedCostWhateverTheHandOrder) {
  struct HandCard {
    const char* id;
    int32_t cost;
    bool ready;
    TargetType target = TargetType::UNDEFINED;
    bool focus = false;
  };
  struct Case {
    const char* name;
    std::vector<HandCard> hand;
    int32_t mana;
    bool dearest;
    // Expected ids in hand order, because the number drawn is an index into that order. An empty
    // list means a null result.
    std::vector<const char*> candidates;
    bool foeHides = false;
  };
  // In the third case a first walk for the cost range sees 4, then 2, and skips four_b as lying in
  // between; the second walk must still collect it. The card of cost 150 is affordable with 200
  // mana but lies beyond the starting value 100, so the cheapest search never wants it.
  const Case cases[] = {
      {"dearest behind a dearer card on cooldown",
       {{"two", 2, true}, {"four", 4, false}, {"three", 3, true}, {"three_b", 3, true}},
       5,
       true,
       {"three", "three_b"}},
      {"cheapest behind a cheaper card on cooldown",
       {{"three", 3, true}, {"one", 1, false}, {"two", 2, true}, {"two_b", 2, true}},
       5,
       false,
       {"two", "two_b"}},
      {"a cheaper card between two of the dearest cost",
       {{"four", 4, true}, {"two", 2, true}, {"four_b", 4, true}},
       5,
       true,
       {"four", "four_b"}},
      {"the dearest that the mana pays", {{"one", 1, true}, {"five", 5, true}}, 4, true, {"one"}},
      {"nothing ready", {{"one", 1, false}, {"two", 2, false}}, 4, true, {}},
      {"the cheapest search starts at 100", {{"huge", 150, true}}, 200, false, {}},
      {"a hidden foe leaves the focused card",
       {{"plain", 3, true, TargetType::ENEMY}, {"focused", 2, true, TargetType::ENEMY, true}},
       5,
       true,
       {"focused"},
       true},
      {"a hidden foe leaves the card for an ally",
       {{"hit", 3, true, TargetType::ENEMY},
        {"hit_b", 3, true, TargetType::ENEMY},
        {"mend", 2, true, TargetType::ALLY}},
       5,
       true,
       {"mend"},
       true},
  };
  // ChooseSkillFromHand searches in one walk or in two, depending on judge.MayAct(). Running the
  // table with and without the passive demands the same candidates each time.
  for (const bool duringPlayPassive : {false, true}) {
    for (const Case& c : cases) {
      Player player;
      if (duringPlayPassive) {
        player.hero->m_PassiveSkill = Testing::PassiveSkill(PassiveTrigger::DURING_PLAY_SKILL);
      }
      if (c.foeHides) player.world.Put(*player.foe, StatusEffectType::INVISIBILITY);
      player.hero->m_Hand.clear();
      for (const HandCard& card : c.hand) {
        const SkillPtr skill = Card(card.id, card.cost);
        // A cooldown makes the card unplayable while its cost still fits the mana, so it must not
        // set the wanted cost.
        if (!card.ready) skill->m_CooldownTurns = 1;
        if (card.target != TargetType::UNDEFINED) {
          skill->m_HasDamage = true;
          skill->m_TargetDamage1 = card.target;
        }
        skill->m_HasFocus = card.focus;
        player.hero->m_Hand.push_back(skill);
      }
      const std::string label = std::string(c.name) + (duringPlayPassive ? " (with a passive)" : "");
      DeterministicRandom& generator = player.world.MatchRandom();
      const SkillPtr chosen =
          player.hero->ChooseSkillFromHand(player.world.Sim(), false, &generator, c.mana, c.dearest, false, nullptr);
      const auto& draws = player.world.MatchRandom().m_Draws;
      if (c.candidates.empty()) {
        EXPECT_EQ(chosen, nullptr) << label;
        // Without candidates the method returns before asking the generator.
        EXPECT_TRUE(draws.empty()) << label;
        continue;
      }
      ASSERT_EQ(draws.size(), 1u) << label;
      EXPECT_EQ(draws[0].m_Max, static_cast<int32_t>(c.candidates.size())) << label;
      ASSERT_NE(chosen, nullptr) << label;
      // Looks the logged result up in the expected list, so the check covers the candidates' order
      // without relying on a particular seed.
      EXPECT_EQ(chosen->m_SkillDefId,
                std::optional<std::string>(c.candidates[static_cast<std::size_t>(draws[0].m_Result)]))
          << label;
    }
  }
}

TEST(ChooseSkillTargetTest, TheWeakestValidTargetUnlessRandomOrFixed) {
  Player player;
  const CharacterPtr weak = player.world.Add("weak", false, CharacterStats(100, 0, 0, 0, 0));
  weak->m_CurHP = 30;
  Skill attack;
  attack.m_HasDamage = true;
  attack.m_TargetDamage1 = TargetType::ENEMY;
  const CharacterList& board = player.world.m_Board;
  // The null generator is fine here because random is false: the choice goes by the lowest
  // m_CurHP, and weak has 30.
  EXPECT_EQ(player.hero->ChooseSkillTarget(attack, board, player.world.Sim(), false, nullptr, nullptr), weak);
  EXPECT_EQ(player.hero->ChooseSkillTarget(attack, board, player.world.Sim(), false, nullptr, player.foe), player.foe);
  Skill none;
  // The kind of target is checked before the fixed target, so a card that selects nobody gives
  // null even when one is passed.
  EXPECT_EQ(player.hero->ChooseSkillTarget(none, board, player.world.Sim(), false, nullptr, player.foe), nullptr);
}

}  // namespace
}  // namespace Raid
