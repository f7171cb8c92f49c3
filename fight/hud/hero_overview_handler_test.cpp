/*
 * Drives a hero overview built on a test canvas and compares what its labels, colours, icons and
 * slots hold after a set-up with values worked out from the game's definitions. Many tests are
 * tables run against one and the same panel, so a later row also shows that nothing wrong is left
 * over from the row before, and the order of rows can matter. The fixture reads characters from
 * its snapshot and match settings from the simulator's match data, which tests replace with a
 * writable copy. The click tests go through a character HUD instead of calling the panel, to show
 * which panel opens and when none does.
 */
#include "fight/hud/hero_overview_handler.h"

#include <gtest/gtest.h>

#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tutorial/tutorial_data.h"
#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/hero_overview_all_perks_panel.h"
#include "fight/hud/hero_overview_layout.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/recording_perk_views.h"
#include "fight/testing/summary_fixture.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "fight/widgets/gameplay_hud_layout.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/perk.h"
#include "sim/records/player_info.h"
#include "sim/records/shared_constants.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using engine::testing::The;
using Type = Raid::SimulationType;
using Strings = std::vector<std::string>;

// Wrapped in an optional because a character's perk list is made of optionals, where an empty one
// stands for a slot without a perk. Beyond the id the perk keeps its defaults.
std::optional<Raid::Perk> Perk(const char* id) {
  Raid::Perk perk;
  perk.m_Id = id;
  return perk;
}

// Owns no panel itself: the overview sits in the canvas's object tree, and the fixture holds a
// reference to it. The base fixture is constructed first, so the canvas exists by the time the
// initializer builds on it.
class HeroOverview : public fight_testing::SummaryFixture {
 protected:
  explicit HeroOverview(Type type = Type::RAID_PVE)
      : SummaryFixture(type), overview(fight::BuildHeroOverview(*canvasObject, "Overview", {0.0f, 0.0f})) {
    // Taking the sounds empties the record, so a later comparison sees just what the test itself
    // caused.
    TakeSounds();
  }

  // Setup wants shared ownership while the tests hold views, so the simulated character is found
  // again by the view's id. An id missing from the snapshot is a mistake in the test and aborts
  // the run.
  std::shared_ptr<const Raid::Character> Shared(const CharacterHandler& view) {
    for (const Raid::CharacterPtr& character : snapshot->m_StageCharacters) {
      if (character->m_Id == view.m_Id) return character;
    }
    std::abort();
  }
  // The match data the overview reads, made writable.
  Raid::MatchData& Match() {
    // The simulator's data is replaced by a copy, not edited in place. Each call installs a new
    // copy made from the current one, so earlier edits carry over, but a reference from an earlier
    // call no longer leads to the data in use.
    auto match = std::make_shared<Raid::MatchData>(*scene.game->m_Simulator->m_MatchData);
    scene.game->m_Simulator->m_MatchData = match;
    return *match;
  }
  // What each perk slot of the panel was told.
  Strings PerkCalls() {
    // One entry per holder, in slot order: the last call its widget recorded, or "-" when the
    // holder has no widget or the widget was told nothing. Taking the last call lets a test set
    // the panel up repeatedly without clearing the records.
    Strings calls;
    for (const engine::Ref<engine::Object>& holder : overview.m_PerkSlots) {
      const auto* slot = The(holder).GetInChildren<fight_testing::RecordingPerkSlot>(true);
      calls.push_back(slot != nullptr && !slot->calls.empty() ? slot->calls.back() : "-");
    }
    return calls;
  }
  const engine::RectNode& Main() { return The(overview.m_MainContainer); }

  HeroOverviewHandler& overview;
};

TEST_F(HeroOverview, TheSideDecidesWhereThePanelHangsAndItsTint) {
  CharacterHandler& hero = Ally("a1");
  CharacterHandler& enemy = Foe("e1", "enemy_0002");
  const HeroDef& heroDef = GameUtils::GameData().GetHeroById("hero_0001");
  const HeroVariantDef& variant = GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01");
  const EnemyDef& enemyDef = GameUtils::GameData().GetEnemyById("enemy_0002");
  // A pivot of 0 puts the panel's lower edge at its position, so it stands above; a pivot of 1
  // puts the upper edge there, so it hangs below. The hero comes first, so the enemy's row also
  // proves that the level label is switched off again.
  const struct {
    const CharacterHandler* view;
    bool enemySide;
    float pivotY;
    engine::Color tint;
    std::string name;
    bool levelShown;
  } cases[] = {
      {&hero,
       false,
       0.0f,
       {0.33f, 0.44f, 0.84f, 1.0f},
       GameUtils::GetTranslation(heroDef.m_NameTID) + " <size=75%>\n<color=#FFFFFF>" +
           GameUtils::GetTranslation(variant.m_NameTID),
       true},
      {&enemy, true, 1.0f, {0.81f, 0.2f, 0.34f, 1.0f}, GameUtils::GetTranslation(enemyDef.m_NameTID), false},
  };
  for (const auto& c : cases) {
    overview.Setup(Shared(*c.view), nullptr, nullptr, c.enemySide);
    EXPECT_FLOAT_EQ(Main().Pivot().y, c.pivotY) << c.name;
    EXPECT_EQ(Hex(The(overview.m_HeroName).GetColor()), Hex(c.tint)) << c.name;
    // The gradient takes the same tint as the name at half opacity, so both expectations come from
    // one colour in the table.
    EXPECT_EQ(Hex(The(overview.m_Gradient).GetColor()), Hex(c.tint.WithAlpha(0.5f))) << c.name;
    EXPECT_EQ(The(overview.m_HeroName).Text(), c.name);
    EXPECT_EQ(The(overview.m_TextLevel).GetObject().ActiveSelf(), c.levelShown) << c.name;
  }
}

TEST_F(HeroOverview, ANumberedSkinOfTheLineUpShowsItsNumber) {
  Player();  // the signed-in player, "player-1"
  CharacterHandler& mine = Ally("a1");
  CharacterHandler& theirs = Foe("f1", "hero_0002_variant_01", true);
  // A number of 0 leaves the skin without a collectible, which is how an unnumbered skin looks to
  // the panel.
  const auto config = [](const char* hero, std::int64_t number) {
    Raid::HeroLineUp::HeroConfig made;
    made.m_HeroId = hero;
    Raid::SkinInstanceData skin;
    if (number > 0) {
      auto collectible = std::make_shared<Raid::CollectibleData>();
      collectible->m_Number = number;
      collectible->m_Id = "c" + std::to_string(number);
      skin.m_Collectible = collectible;
    }
    made.m_Skin = skin;
    return made;
  };
  // The rows depend on their order. Row one writes "#42"; row two finds no number, hides the
  // container and leaves the text, so "#42" is still expected. Rows three and four repeat this
  // with "#7".
  const struct {
    const char* name;
    const char* player1;
    const CharacterHandler* view;
    bool minted;
    std::string number;
  } cases[] = {
      {"own hero, the local player is player one", "player-1", &mine, true, "#42"},
      {"their hero, the local player is player one", "player-1", &theirs, false, "#42"},  // the label keeps its text
      {"own hero, the local player is player two", "someone", &mine, true, "#7"},
      {"their hero, the local player is player two", "someone", &theirs, false, "#7"},
  };
  // The same hero has number 42 in one line-up and 7 in the other, so reading the wrong player's
  // line-up would show up as the wrong number.
  const std::vector<Raid::HeroLineUp::HeroConfig> first = {config("hero_0001", 42), config("hero_0002", 0)};
  const std::vector<Raid::HeroLineUp::HeroConfig> second = {config("hero_0001", 7), config("hero_0002", 0)};
  for (const auto& c : cases) {
    Raid::MatchData& match = Match();
    match.m_Player1Info = Raid::PlayerInfo();
    match.m_Player1Info->m_Id = c.player1;
    match.m_HeroLineUp = Raid::HeroLineUp(first, second);
    // The side flag stays false for the opponent's hero too, so the choice of line-up cannot come
    // from it.
    overview.Setup(Shared(*c.view), nullptr, nullptr, false);
    EXPECT_EQ(The(overview.m_ContainerMinted).ActiveSelf(), c.minted) << c.name;
    EXPECT_EQ(The(overview.m_TextCollectibleId).Text(), c.number) << c.name;
  }
}

TEST_F(HeroOverview, NearAnEdgeThePanelStaysWithinTheScreensMargins) {
  CharacterHandler& hero = Ally("a1");
  const float half = Main().Size().x * 0.5f;
  // The margin is 2% of 1920, or 38.4. With the layout's width of 520, half is 260, so the centre
  // may lie between 298.4 and 1621.6. An anchor at 10 is pushed to 298.4, one at 1910 back to
  // 1621.6, and one at 960 is left alone.
  const struct {
    float anchorX, panelX;
  } cases[] = {
      {10.0f, 0.02f * 1920.0f + half},
      {1910.0f, 0.98f * 1920.0f - half},
      {960.0f, 960.0f},
  };
  engine::Object& anchor = ui::kit::Panel(*canvasObject, "Anchor", {0.0f, 0.0f}, {4.0f, 4.0f});
  for (const auto& c : cases) {
    anchor.GetTransform().SetPosition({c.anchorX, 400.0f, 0.0f});
    overview.Setup(Shared(hero), nullptr, &anchor, false);
    EXPECT_NEAR(Main().GetObject().GetTransform().Position().x, c.panelX, 0.5f) << c.anchorX;
    // Moving the panel sideways must not disturb its height: its lower edge stays at the anchor's
    // 400.
    EXPECT_NEAR(Main().GetObject().GetTransform().Position().y, 400.0f, 0.5f) << c.anchorX;
  }
}

TEST_F(HeroOverview, StatusIconsAreMadeAsNeededAndOnlyTheShownCharactersAreTaken) {
  CharacterHandler& hero = Ally("a1");
  // The count must not exceed the six ids listed here, since it indexes the array directly.
  const auto records = [](std::size_t count, const std::string& characterId) {
    const char* ids[] = {"status_effect_0030", "status_effect_0016", "status_effect_0006",
                         "status_effect_0002", "status_effect_0037", "status_effect_0029"};
    std::vector<StatusEffectHandler::StatusDisplayData> made;
    for (std::size_t k = 0; k < count; ++k) {
      const StatusEffectDef& def = GameUtils::GameData().GetStatusEffectById(ids[k]);
      made.emplace_back(false, &def, Raid::Expiration::NEVER, Raid::Decimal(1), false, false, characterId, false);
    }
    return made;
  };
  // One character per icon made so far, "x" for active and "." for inactive. The length of the
  // string therefore tells how many icons exist, and not just how many are seen.
  const auto shown = [&] {
    std::string flags;
    for (const engine::Ref<StatusEffectHandler>& icon : overview.m_DisplayedStatusEffects)
      flags += The(icon).GetObject().ActiveSelf() ? 'x' : '.';
    return flags;
  };
  // No character has been shown yet, so there is no id to compare with and the records are
  // accepted.
  overview.UpdateStatusEffects(records(5, "a1"), "a1");
  EXPECT_EQ(shown(), "xxxxx") << "taken before any set-up";
  overview.Setup(Shared(hero), nullptr, nullptr, false);
  // Going from five records to two switches the last three icons off and keeps them for reuse.
  overview.UpdateStatusEffects(records(2, "a1"), "a1");
  EXPECT_EQ(shown(), "xx...");
  overview.ShowOverview(false, false);
  // Hiding does not clear the shown character, so "a1" still decides: six records for "e9" change
  // nothing, while the next call for "a1" is taken although the panel is closed.
  overview.UpdateStatusEffects(records(6, "e9"), "e9");
  EXPECT_EQ(shown(), "xx...") << "another character's, while hidden";
  overview.UpdateStatusEffects(records(6, "a1"), "a1");
  EXPECT_EQ(shown(), "xxxxxx") << "a sixth icon is made";
}

TEST_F(HeroOverview, PerkSlotsFollowTheRowOfTheHeroesLevel) {
  CharacterHandler& hero = Ally("a1");
  Sim(hero).m_Perks = {Perk("perk_0001"), Perk("perk_0002")};
  // Levels count from 1 and rows from 0, so level 8 reads row 7. A level of 0 would index outside
  // the table.
  const auto rarity = [](int level, std::size_t slot) {
    const auto& row = Raid::SharedConstants::Game::PerkSlotRaritiesByLevel[static_cast<std::size_t>(level - 1)];
    return std::to_string(static_cast<int>(row[slot]));
  };
  // At level 1 the second slot is locked although the hero holds a perk for it, so the lock takes
  // precedence over the perk. At level 8 the second slot shows that perk, and the third, open but
  // without a perk, is reported as empty with its rarity.
  const struct {
    int level;
    Strings calls;
  } cases[] = {
      {1, {"setup perk_0001 " + rarity(1, 0), "locked 3", "locked 8"}},
      {8, {"setup perk_0001 " + rarity(8, 0), "setup perk_0002 " + rarity(8, 1), "empty " + rarity(8, 2)}},
  };
  for (const auto& c : cases) {
    Sim(hero).m_Level = c.level;
    overview.Setup(Shared(hero), nullptr, nullptr, false);
    EXPECT_EQ(PerkCalls(), c.calls) << c.level;
  }
}

TEST_F(HeroOverview, TheAllPerksButtonIsForHeroesInRaidsOnly) {
  CharacterHandler& hero = Ally("a1");
  CharacterHandler& enemy = Foe("e1", "enemy_0002");
  // Both conditions have to hold. The enemy's row fails on the character in the right kind of
  // match, and the last two rows fail on the match with the right character. Starting with the
  // shown case makes the next row prove that the button is hidden again.
  const struct {
    Type type;
    const CharacterHandler* view;
    bool shown;
  } cases[] = {
      {Type::RAID_PVE, &hero, true},
      {Type::RAID_PVE, &enemy, false},
      {Type::PVP, &hero, false},
      {Type::TRAINING, &hero, false},
  };
  for (const auto& c : cases) {
    Match().m_SimConfig->m_SimulationType = c.type;
    overview.Setup(Shared(*c.view), nullptr, nullptr, !c.view->m_IsPlayer);
    EXPECT_EQ(The(overview.m_ButtonAllPerks).ActiveSelf(), c.shown) << static_cast<int>(c.type) << c.view->m_Id;
  }
}

TEST_F(HeroOverview, TheAllPerksListShowsEquippedPerksThenBoughtOnes) {
  HeroOverviewAllPerksPanel& panel = fight::BuildAllPerksPanel(*canvasObject);
  fight_testing::PutOnScreen(*scene.raidUi, *canvasObject);
  // The layout builder leaves the list of entry holders empty, so the test supplies them. Five
  // holders for three perks leave two over, which must end up hidden.
  for (int k = 0; k < 5; ++k) {
    panel.m_PerkEntrySlots.emplace_back(
        &ui::kit::Panel(The(panel.m_ContainerPerkEntrySlots), "Authored" + std::to_string(k), {}, {400.0f, 80.0f}));
  }
  CharacterHandler& hero = Ally("a1");
  // The gap in the middle must not cost an entry: perk_0003 is expected directly after perk_0001,
  // followed by the bought perk_0002.
  Sim(hero).m_Perks = {Perk("perk_0001"), std::nullopt, Perk("perk_0003")};
  Sim(hero).m_RaidShopPerks = std::vector<std::optional<Raid::Perk>>{Perk("perk_0002")};
  overview.ShowOverview(true, false);
  overview.Setup(Shared(hero), nullptr, nullptr, false);
  // Drops whatever the set-up played, so the next comparison holds the closing sound alone.
  TakeSounds();
  overview.ShowAllRaidPerks();
  EXPECT_TRUE(panel.GetObject().ActiveSelf());
  EXPECT_FALSE(overview.GetObject().ActiveSelf());
  EXPECT_EQ(TakeSounds(), Strings{"EXIT_POPUP"});
  Strings entries;
  for (const engine::Ref<engine::Object>& holder : panel.m_PerkEntrySlots) {
    const auto* entry = The(holder).GetInChildren<fight_testing::RecordingPerkEntry>(true);
    // Inactive holders are named first, whatever their widget recorded. A "?" marks a visible
    // holder whose entry is missing or was never filled.
    entries.push_back(!The(holder).ActiveSelf()                   ? "hidden"
                      : entry != nullptr && !entry->calls.empty() ? entry->calls.back()
                                                                  : "?");
  }
  EXPECT_EQ(entries, (Strings{"shop perk_0001", "shop perk_0003", "shop perk_0002", "hidden", "hidden"}));
}

TEST_F(HeroOverview, OpeningPlaysItsSoundAndClosingAllOverviewsNone) {
  GameplayHUDManager& huds =
      fight::BuildGameplayHudLayout(*canvasObject, fight::FindGameplayHUDServices(canvasObject->GetEngine()));
  // This is the fight HUD's own raid panel, separate from the fixture's overview, because
  // CloseAllOverviews acts on the panels its manager holds.
  HeroOverviewHandler& raidHero = The(huds.m_RaidHeroOverview);
  raidHero.ShowOverview(true, true);
  EXPECT_EQ(TakeSounds(), Strings{"OPEN_CHARACTER_OVERVIEW"});
  huds.CloseAllOverviews();
  EXPECT_FALSE(raidHero.GetObject().ActiveSelf());
  EXPECT_EQ(TakeSounds(), Strings{});
}

TEST_F(HeroOverview, AClickOnAHudOpensTheOverviewOfItsCharacter) {
  CharacterHandler& view = Ally("a1");
  CharacterHUDHandler& hud = MakeHud({-400.0f, 0.0f});
  // The HUD takes a pointer to a mutable character and the snapshot gives a const one. The cast
  // makes no copy, so both still share one character.
  std::shared_ptr<Raid::Character> character = std::const_pointer_cast<Raid::Character>(Shared(view));
  hud.Setup(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"), nullptr, character, false);
  hud.m_HeroOverview = &overview;
  // The refused click has to come first: the panel starts closed with no character, and nothing
  // resets it between the rows.
  const struct {
    const char* name;
    bool clicksOff;
    bool opened;
  } cases[] = {{"clicks off", true, false}, {"a click", false, true}};
  for (const auto& c : cases) {
    hud.m_ClickDisabled = c.clicksOff;
    h.Step();
    h.Tap(The(hud.m_Panel).GetObject());
    h.Step();
    EXPECT_EQ(overview.GetObject().ActiveSelf(), c.opened) << c.name;
    EXPECT_EQ(overview.m_ShownCharacter != nullptr && overview.m_ShownCharacter->m_Id == "a1", c.opened) << c.name;
  }
  // One sound over both rows also proves that the refused click was silent.
  EXPECT_EQ(TakeSounds(), Strings{"OPEN_CHARACTER_OVERVIEW"});
}

}  // namespace

namespace {

// The panel a HUD's click opens follows the match and the character; with
// the fight HUD's three panels all present, only the chosen one opens.
TEST_F(HeroOverview, AClickOpensThePanelOfTheMatchAndTheCharactersSide) {
  GameplayHUDManager& huds =
      fight::BuildGameplayHudLayout(*canvasObject, fight::FindGameplayHUDServices(canvasObject->GetEngine()));
  // The HUD is given no overview of its own here, so it has to reach the three panels through this
  // manager.
  scene.raidUi->m_GameplayHUDManager = &huds;
  CharacterHandler& hero = Ally("a1");
  CharacterHandler& enemy = Foe("e1", "enemy_0002");
  CharacterHUDHandler& hud = MakeHud({-400.0f, 0.0f});
  const struct {
    Type type;
    const CharacterHandler* view;
    // A pointer to member lets a row name its panel before the manager's reference is read, and
    // lets the loop below compare panels by name.
    engine::Ref<HeroOverviewHandler> GameplayHUDManager::*panel;
  } cases[] = {
      {Type::RAID_PVE, &hero, &GameplayHUDManager::m_RaidHeroOverview},
      {Type::RAID_PVE, &enemy, &GameplayHUDManager::m_RaidEnemyOverview},
      {Type::PVP, &hero, &GameplayHUDManager::m_HeroOverview},
      {Type::PVP, &enemy, &GameplayHUDManager::m_HeroOverview},
  };
  for (const auto& c : cases) {
    const std::string name = std::to_string(static_cast<int>(c.type)) + " " + c.view->m_Id;
    // Without this the panel opened by the previous row would still be active and count as opened
    // by this click.
    huds.CloseAllOverviews();
    Match().m_SimConfig->m_SimulationType = c.type;
    hud.m_Character = std::const_pointer_cast<Raid::Character>(Shared(*c.view));
    h.Step();
    h.Tap(The(hud.m_Panel).GetObject());
    h.Step();
    // Checks all three panels, so a click that opened the right one together with another would
    // fail too.
    for (auto member : {&GameplayHUDManager::m_HeroOverview, &GameplayHUDManager::m_RaidHeroOverview,
                        &GameplayHUDManager::m_RaidEnemyOverview}) {
      const HeroOverviewHandler& panel = The(huds.*member);
      EXPECT_EQ(panel.GetObject().ActiveSelf(), member == c.panel) << name;
    }
    const HeroOverviewHandler& opened = The(huds.*c.panel);
    // An assertion that ends the test, because the next line dereferences the character.
    ASSERT_NE(opened.m_ShownCharacter, nullptr) << name;
    EXPECT_EQ(opened.m_ShownCharacter->m_Id, c.view->m_Id) << name;
  }
}

// A click opens nothing while a tutorial forces its step, without a shown
// snapshot, or for a character the shown snapshot does not hold.
TEST_F(HeroOverview, AClickOpensNothingWithoutTheShownCharacterOrDuringAForcedTutorialStep) {
  CharacterHandler& view = Ally("a1");
  CharacterHUDHandler& hud = MakeHud({-400.0f, 0.0f});
  hud.m_HeroOverview = &overview;
  using Action = TutorialData::RoundActions;
  // The optional flag opens the way for a PLAY_SKILL step but not for a MESSAGE, whose row is
  // optional and still refused. The last two rows are ordinary raids, so there the refusal comes
  // from the snapshot alone.
  const struct {
    const char* name;
    Type type;
    std::optional<Action::ActionType> step;
    bool optionalStep;
    bool snapshotShown;
    const char* characterId;
    bool opened;
  } cases[] = {
      {"a raid", Type::RAID_PVE, std::nullopt, false, true, "a1", true},
      {"a forced tutorial step", Type::TRAINING, Action::ActionType::PLAY_SKILL, false, true, "a1", false},
      {"an optional tutorial step", Type::TRAINING, Action::ActionType::PLAY_SKILL, true, true, "a1", true},
      {"a tutorial message", Type::TRAINING, Action::ActionType::MESSAGE, true, true, "a1", false},
      {"no shown snapshot", Type::RAID_PVE, std::nullopt, false, false, "a1", false},
      {"off the shown snapshot", Type::RAID_PVE, std::nullopt, false, true, "gone", false},
  };
  const std::shared_ptr<const Raid::SimulatorStateSnapshot> shown = playback->m_CurrentSnapshot;
  for (const auto& c : cases) {
    overview.ShowOverview(false, false);
    // Hiding keeps the last character, so it is cleared by hand; otherwise a refused click would
    // seem to have set one.
    overview.m_ShownCharacter = nullptr;
    Match().m_SimConfig->m_SimulationType = c.type;
    // Rows without a step must not inherit the action of the row before.
    scene.tutorial->m_CurrentAction.reset();
    if (c.step) {
      Action action;
      action.m_ActionType = *c.step;
      action.m_Optional = c.optionalStep;
      scene.tutorial->m_CurrentAction = action;
    }
    playback->m_CurrentSnapshot = c.snapshotShown ? shown : nullptr;
    // Shared looks in the fixture's own snapshot, so it finds the character even in the row where
    // playback shows none. For "gone" a separate character is made that the shown snapshot lacks.
    hud.m_Character = std::string(c.characterId) == view.m_Id
                          ? std::const_pointer_cast<Raid::Character>(Shared(view))
                          : std::const_pointer_cast<Raid::Character>(Character(c.characterId, 100, true, true));
    h.Step();
    h.Tap(The(hud.m_Panel).GetObject());
    h.Step();
    EXPECT_EQ(overview.GetObject().ActiveSelf(), c.opened) << c.name;
    EXPECT_EQ(overview.m_ShownCharacter != nullptr, c.opened) << c.name;
  }
  scene.tutorial->m_CurrentAction.reset();
  playback->m_CurrentSnapshot = shown;
}

}  // namespace

}  // namespace fight
