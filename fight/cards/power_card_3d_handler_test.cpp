// The 3D power card of a fight's choice: selection across the cards,
// hover feedback, the rarity gem, the hero portraits it binds, the chosen
// and discarded looks, and its picture.
#include "fight/cards/power_card_3d_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/material.h"
#include "engine/testing/the.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/char_power_selector.h"
#include "fight/cards/item_card_handler.h"
#include "fight/cards/power_card_layouts.h"
#include "fight/testing/fight_fixture.h"
#include "fight/testing/recording_keyword_button.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"

namespace fight {

namespace {

using engine::testing::The;

// Three sibling cards made from the registered 3D template, so that a selection can be watched
// across a whole choice. Tests have to call Start before they touch the list of cards, which is
// empty until then.
class PowerCards3D : public fight_testing::FightFixture {
 protected:
  // Can run more than once in a test: the list is emptied first, so indices refer to the trio made
  // last. All three cards exist before they are linked, since a link needs the other card's
  // pointer.
  void Start(Raid::SimulationType type = Raid::SimulationType::RAID_PVE, const char* raid = "raid_0001") {
    StartMatch(raid, type);
    fight::RegisterCardTemplates(h.GetEngine());
    cards.clear();
    const engine::Object* made = h.GetEngine().GetTemplates().Get(fight::PowerCardTemplates::kPowerCard3D);
    for (int i = 0; i < 3; ++i) {
      engine::Object& card = h.GetEngine().Instantiate(The(made));
      cards.push_back(card.Get<PowerCard3DHandler>());
    }
    for (PowerCard3DHandler* card : cards) {
      for (PowerCard3DHandler* other : cards) {
        if (other != card) card->m_OtherPowers.emplace_back(other);
      }
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
      Raid::Power power;
      // The index gives both ids: card 0 gets power_0001 and slot 0, card 2 gets power_0003 and
      // slot 2.
      power.m_PowerDefId = "power_000" + std::to_string(i + 1);
      cards[i]->Setup(power, static_cast<uint8_t>(i));
      cards[i]->m_Interactable = true;
    }
    // Sounds recorded during the set-up go, so a test counts just those its own calls make.
    slots_.audio.calls.clear();
  }
  static bool Param(PowerCard3DHandler& card, const char* name) {
    return The(card.GetObject().Get<engine::Animator>()).GetBool(name);
  }
  static bool Shown(const engine::Ref<engine::Object>& object) { return The(object).ActiveSelf(); }
  static bool ColumnShown(const PowerCard3DHandler& card) { return The(card.m_ControlPivot).GetObject().ActiveSelf(); }
  // Counts the plays of one sound and then forgets all recorded calls, those of other sounds too.
  // An assertion therefore covers just the time since the previous one, and asking for a second id
  // straight afterwards gives 0.
  int TakeSounds(SoundId id) {
    const std::string call = "PlaySound " + std::to_string(static_cast<int>(id));
    int plays = 0;
    for (const std::string& made : slots_.audio.calls) plays += made == call ? 1 : 0;
    slots_.audio.calls.clear();
    return plays;
  }

  std::vector<PowerCard3DHandler*> cards;
};

TEST_F(PowerCards3D, SelectingOneDeselectsTheOthersAndHoverThenKeepsTheHoverLook) {
  Start();
  // Cards whose animator handle is unset find theirs on first use.
  for (PowerCard3DHandler* card : cards) card->m_CardAnimation = {};
  // Card 0 alone is called; what changes on cards 1 and 2 reaches them through m_OtherPowers.
  // Their animator handles were emptied above, so a handle that is set again proves the
  // deselection got as far as the animator.
  cards[0]->Selected(true);
  for (std::size_t i = 1; i < cards.size(); ++i) {
    EXPECT_NE(cards[i]->m_CardAnimation.Get(), nullptr) << "card " << i << "'s animator is found on first use";
    EXPECT_FALSE(cards[i]->m_IsSelected);
    EXPECT_TRUE(Shown(cards[i]->m_HoverHighlight));
    EXPECT_FALSE(Shown(cards[i]->m_PowerChoices));
  }
  EXPECT_TRUE(Param(*cards[0], "Hover"));
  EXPECT_TRUE(Param(*cards[0], "Click"));
  EXPECT_TRUE(Shown(cards[0]->m_SelectedHighlight));
  EXPECT_TRUE(Shown(cards[0]->m_PowerChoices));
  EXPECT_TRUE(ColumnShown(*cards[0]));
  EXPECT_EQ(TakeSounds(SoundId::BUTTON_1), 1);

  cards[1]->SetHoverState(true);
  EXPECT_FALSE(Param(*cards[1], "Hover")) << "after a selection hovering leaves the parameter";
  // The highlight was already on from card 0's selection, so this checks that hovering does not
  // take it away.
  EXPECT_TRUE(Shown(cards[1]->m_HoverHighlight));
  EXPECT_FALSE(ColumnShown(*cards[1]));
  EXPECT_EQ(TakeSounds(SoundId::BUTTON_HOVER_1), 1);
  cards[0]->SetHoverState(false);
  EXPECT_TRUE(Shown(cards[0]->m_SelectedHighlight)) << "the selected card keeps its look";
  EXPECT_FALSE(Shown(cards[0]->m_HoverHighlight));
  EXPECT_TRUE(ColumnShown(*cards[0]));
  // The count after card 1's hover emptied the record, so 0 here means that leaving card 0 made no
  // hover sound.
  EXPECT_EQ(TakeSounds(SoundId::BUTTON_HOVER_1), 0);
}

TEST_F(PowerCards3D, TheHoverSoundPlaysOnEnteringOnly) {
  Start();
  cards[2]->SetHoverState(true);
  EXPECT_TRUE(Param(*cards[2], "Hover"));
  cards[2]->SetHoverState(true);
  EXPECT_EQ(TakeSounds(SoundId::BUTTON_HOVER_1), 1) << "twice in a row: once";
  cards[2]->SetHoverState(false);
  EXPECT_FALSE(Param(*cards[2], "Hover"));
  cards[2]->SetHoverState(true);
  EXPECT_EQ(TakeSounds(SoundId::BUTTON_HOVER_1), 1) << "off then on: again";
}

TEST_F(PowerCards3D, ASelectedCardThatIsNotInteractableShowsThePortraitsButNotTheColumn) {
  Start();
  cards[1]->m_Interactable = false;
  cards[1]->Selected(true);
  EXPECT_TRUE(Shown(cards[1]->m_PowerChoices));
  EXPECT_FALSE(ColumnShown(*cards[1]));
  // No deselecting call is made: the card has to close its portraits on its own when its object
  // goes inactive.
  cards[1]->GetObject().SetActive(false);
  EXPECT_FALSE(Shown(cards[1]->m_PowerChoices)) << "deactivating hides the portraits";
}

TEST_F(PowerCards3D, OnlyTheFourRaritiesWithAGemShowOne) {
  Start();
  const struct {
    Raid::RarityType rarity;
    const char* gem;
  } cases[] = {
      {Raid::RarityType::COMMON, "CommonGem"}, {Raid::RarityType::RARE, "RareGem"},
      {Raid::RarityType::EPIC, "EpicGem"},     {Raid::RarityType::LEGENDARY, "LegendaryGem"},
      {Raid::RarityType::UNCOMMON, nullptr},   {Raid::RarityType::STARTER, nullptr},
      {Raid::RarityType::MYTHIC, nullptr},
  };
  // The cast changes the definition in the game data itself, not a copy, so a value set here stays
  // for later reads of power_0001. Hence each case writes the rarity before it sets the card up.
  PowerDef& power = const_cast<PowerDef&>(GameUtils::GameData().GetPowerById("power_0001"));
  for (const auto& c : cases) {
    power.m_Rarity = c.rarity;
    cards[0]->Setup(power, false, 1, true);
    for (const engine::Ref<engine::Object>* gem :
         {&cards[0]->m_CommonGem, &cards[0]->m_RareGem, &cards[0]->m_EpicGem, &cards[0]->m_LegendaryGem}) {
      // The cases all reuse card 0, so a gem left on from the case before fails too: after COMMON,
      // the RARE case wants CommonGem hidden and RareGem shown. With a null name all four have to
      // be hidden.
      const bool expected = c.gem != nullptr && The(*gem).Name() == c.gem;
      EXPECT_EQ(Shown(*gem), expected) << static_cast<int>(c.rarity) << " " << The(*gem).Name();
    }
  }
}

TEST_F(PowerCards3D, PortraitsBindThePlayersHeroesAndGreyThoseThatCannotTakeAnItem) {
  const struct {
    const char* name;
    const char* raid;
    Raid::SimulationType type;
    int carried;
    bool greyed;
  } cases[] = {
      {"against the environment, two items", "raid_0001", Raid::SimulationType::RAID_PVE, 2, false},
      {"against the environment, three items", "raid_0001", Raid::SimulationType::RAID_PVE, 3, true},
      {"player against player, one item", "raid_0004", Raid::SimulationType::PVP, 1, true},
  };
  for (const auto& c : cases) {
    Start(c.type, c.raid);
    const std::vector<Raid::CharacterPtr> heroes = Side(true);
    ASSERT_EQ(heroes.size(), 3u) << c.name;
    heroes[0]->m_EquippedItems.assign(static_cast<std::size_t>(c.carried), "power_0001");
    PowerCard3DHandler& card = *cards[0];
    // Two buttons for three heroes: only the first two are bound.
    card.m_ChoiceButtons.resize(2);
    // A second set-up, because the one in Start ran before the hero was given these items. Its
    // argument is the card's own m_Power, so Setup has to read the power before it overwrites or
    // clears that member.
    card.Setup(*card.m_Power, 0);
    EXPECT_EQ(The(card.m_ChoiceButtons[0]).m_Character, heroes[0]) << c.name;
    EXPECT_EQ(The(card.m_ChoiceButtons[0]).m_AlreadyPicked, c.greyed) << c.name;
    EXPECT_EQ(The(card.m_ChoiceButtons[1]).m_Character, heroes[1]) << c.name;
    EXPECT_FALSE(The(card.m_ChoiceButtons[1]).m_AlreadyPicked) << c.name;
  }
}

// The animator's look follows the card's calls: at rest, hovered,
// selected, and the chosen or discarded end of a choice (chosen wins
// while both are asked), back at rest once cleared.
TEST_F(PowerCards3D, TheCardsLookFollowsItsHoverSelectionAndChoice) {
  using S = PowerCard3DStates;
  // The calls of a case run back to back, before the animator takes a step. "hovered, then left"
  // thus has its bool off again before a pass reads it, and "chosen, then discarded" reaches the
  // animator with both bools set.
  const struct {
    const char* name;
    std::function<void(PowerCard3DHandler&)> calls;
    const char* look;
  } cases[] = {
      {"set up", [](PowerCard3DHandler&) {}, S::kIdle},
      {"hovered", [](PowerCard3DHandler& c) { c.SetHoverState(true); }, S::kHover},
      {"hovered, then left",
       [](PowerCard3DHandler& c) {
         c.SetHoverState(true);
         c.SetHoverState(false);
       },
       S::kIdle},
      {"selected", [](PowerCard3DHandler& c) { c.Selected(true); }, S::kClick},
      {"selected, then deselected",
       [](PowerCard3DHandler& c) {
         c.Selected(true);
         c.Selected(false);
       },
       S::kIdle},
      {"chosen", [](PowerCard3DHandler& c) { c.SetChosenState(true); }, S::kChosen},
      {"discarded", [](PowerCard3DHandler& c) { c.SetChosenState(false); }, S::kDiscarded},
      {"chosen, then discarded",
       [](PowerCard3DHandler& c) {
         c.SetChosenState(true);
         c.SetChosenState(false);
       },
       S::kChosen},
      {"chosen, then reset",
       [](PowerCard3DHandler& c) {
         c.SetChosenState(true);
         c.ResetChosenState();
       },
       S::kIdle},
  };
  for (const auto& c : cases) {
    Start();
    PowerCard3DHandler& card = *cards[0];
    h.Step();
    // Each call takes one pass of the animator; give each its own.
    c.calls(card);
    h.Step(4);
    EXPECT_TRUE(The(card.m_CardAnimation.Get()).IsInState(c.look))
        << c.name << ": " << The(card.m_CardAnimation.Get()).CurrentStateInfo().name;
  }
}

TEST_F(PowerCards3D, ChosenThenDiscardedKeepsBothLooksUntilReset) {
  Start();
  cards[0]->SetChosenState(true);
  // The two looks are separate bools: asking for the discarded one sets its own and leaves the
  // other, so after both calls both are true. ResetChosenState is what clears the pair.
  cards[0]->SetChosenState(false);
  EXPECT_TRUE(Param(*cards[0], "Chosen"));
  EXPECT_TRUE(Param(*cards[0], "Discarded"));
  EXPECT_FALSE(ColumnShown(*cards[0]));
  cards[0]->ResetChosenState();
  EXPECT_FALSE(Param(*cards[0], "Chosen"));
  EXPECT_FALSE(Param(*cards[0], "Discarded"));
}

TEST_F(PowerCards3D, APortraitHandsItsHeroToThe3DCardAndNeverToAnItemCard) {
  Start();
  cards[1]->Selected(true);
  CharPowerSelector& portrait = The(cards[1]->m_ChoiceButtons[1]);
  ASSERT_EQ(portrait.m_ItemCard.Get(), nullptr);
  // Set by hand, as no choice was opened through the game; the click has to turn it off again.
  game_->m_PlayerIsChoosingPower = true;
  engine::PointerEvent click;
  click.button = engine::PointerButton::Right;
  portrait.OnPointerClick(click);
  EXPECT_FALSE(game_->m_PlayerIsChoosingPower) << "a right click picks as a left one does";
  // Portrait 1 was bound to the hero at index 1 of the player's side, so the target tells which
  // portrait was clicked.
  EXPECT_EQ(game_->m_ChosenTargetForPower, Side(true)[1]);
  ASSERT_TRUE(game_->m_PowerChosen.has_value());
  EXPECT_EQ(game_->m_PowerChosen->m_PowerDefId, std::optional<std::string>("power_0002"));
  EXPECT_FALSE(Shown(cards[1]->m_PowerChoices)) << "the portraits close";
  EXPECT_EQ(Lines("fight.powers", "choice sent power=power_0002 target=" + Side(true)[1]->m_Id), 1u);
}

TEST_F(PowerCards3D, ThePictureIsThePowersOwnOrTheGivenOne) {
  Start();
  PowerDef& power = const_cast<PowerDef&>(GameUtils::GameData().GetPowerById("power_0001"));
  power.m_Image = engine::Sprite::Make("sprite_power_0001", 64.0f, 64.0f);
  slots_.orientation.mobile = false;
  cards[0]->SetImage(nullptr, nullptr);
  EXPECT_EQ(Lines("fight.powers", "3d card=0 _BaseMap=sprite_power_0001"), 1u) << "no definition: the card's own";
  const engine::TextureRef loading = cards[0]->m_LoadingTexture;
  cards[0]->SetImage(&power, loading);
  EXPECT_EQ(The(cards[0]->m_RendererImage).GetMaterial()->GetTexture(PowerCard3DHandler::kBaseMap), loading)
      << "a given texture shows until the power's own replaces it";
  // Runs while the loading texture is still on the card, so finding the sprite's name shows that
  // the power's own picture took its place.
  cards[0]->SetImage(&power, nullptr);
  EXPECT_EQ(The(cards[0]->m_RendererImage).GetMaterial()->GetTexture(PowerCard3DHandler::kBaseMap)->name,
            "sprite_power_0001");
}

TEST_F(PowerCards3D, TheFaceTakesItsFrameByModificationAndItsKeywordsFromTheLevelsText) {
  Start();
  PowerCard3DHandler& card = *cards[0];
  std::vector<fight_testing::RecordingKeywordButton*> row;
  // The test's recording buttons stand in for the layout's.
  card.m_KeywordButtons.clear();
  // Two buttons for up to three keywords: the first case names stun, taunt and freeze, the buttons
  // take the first two in text order, and freeze gets none.
  for (int i = 0; i < 2; ++i) {
    engine::Object& button =
        h.GetEngine().CreateObject("RecordingKeyword" + std::to_string(i), card.m_ContainerKeywords.Get());
    row.push_back(&button.Add<fight_testing::RecordingKeywordButton>());
    card.m_KeywordButtons.emplace_back(row.back());
  }
  slots_.orientation.mobile = false;
  const struct {
    const char* name;
    int modification;
    const char* text;
    // A pointer to member, so the expected texture is read from the very card under test and need
    // not be known by name.
    const engine::TextureRef PowerCard3DHandler::*frame;
    std::vector<std::string> first;
    std::vector<std::string> second;
    bool keywords;
  } cases[] = {
      {"a base power with more keywords than buttons",
       0,
       "[stunK] [tauntK] [freezeK]",
       &PowerCard3DHandler::m_FrameBase,
       {"active 1", "keyword stun"},
       {"active 1", "keyword taunt"},
       true},
      {"a mech power with one keyword",
       1,
       "[freezeK] only",
       &PowerCard3DHandler::m_FrameMech,
       {"active 1", "keyword freeze"},
       {"active 0"},
       true},
      {"a spirit power without keywords",
       2,
       "plain",
       &PowerCard3DHandler::m_FrameSpirit,
       {"active 0"},
       {"active 0"},
       false},
      {"an unknown type takes the base frame",
       7,
       "plain",
       &PowerCard3DHandler::m_FrameBase,
       {"active 0"},
       {"active 0"},
       false},
  };
  PowerDef& power = const_cast<PowerDef&>(GameUtils::GameData().GetPowerById("power_0004"));
  for (const auto& c : cases) {
    // The buttons add to their record, so without this the second case would compare against the
    // first case's calls as well.
    for (fight_testing::RecordingKeywordButton* button : row) button->calls.clear();
    power.m_ModificationType = static_cast<Raid::ModificationType>(c.modification);
    power.m_DescriptionTID = c.text;
    card.Setup(power, false, 1, true);
    EXPECT_EQ(The(card.m_FrameRenderer).GetMaterial()->GetTexture(PowerCard3DHandler::kBaseMap), card.*c.frame)
        << c.name;
    EXPECT_EQ(row[0]->calls, c.first) << c.name;
    // This button was on in the first case; "active 0" in the second proves that a surplus button
    // is turned off and not left showing taunt.
    EXPECT_EQ(row[1]->calls, c.second) << c.name;
    EXPECT_EQ(Shown(card.m_ContainerKeywords), c.keywords) << c.name;
    EXPECT_FALSE(ColumnShown(card)) << c.name << ": a set-up closes the column";
  }
}

TEST_F(PowerCards3D, APowerIdWithoutDefinitionLeavesTheCardOut) {
  Start();
  // Makes sure the card is on beforehand, so the inactive state checked below comes from the
  // set-up.
  cards[1]->GetObject().SetActive(true);
  Raid::Power unknown;
  unknown.m_PowerDefId = "power_9999";
  cards[1]->Setup(unknown, 1);
  EXPECT_FALSE(cards[1]->GetObject().ActiveSelf());
  // Start had set this card up with power_0002, so null means that a failed set-up drops the old
  // definition.
  EXPECT_EQ(cards[1]->m_PowerDef, nullptr);
  EXPECT_EQ(Lines("fight.powers", "3d card 1: no power definition 'power_9999'"), 1u);
  // Card 0 still lists card 1 among its others, so this selection also has to cope with a card
  // that has no definition.
  cards[0]->Selected(true);
  EXPECT_TRUE(cards[0]->m_IsSelected) << "the other cards go on";
}

}  // namespace

}  // namespace fight
