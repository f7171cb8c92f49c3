/*
 * Builds the real HUD from its layout, feeds it a fake fight and fake character views, and checks
 * what then stands on labels, sprites, active flags, the engine's journal and the recorded sounds.
 * `HudTest` holds one HUD and one fight per test; a test sets the fight's fields, binds units with
 * `Bind` and calls the HUD, which reads those fields through `HudFight`. Tests whose cases must
 * not inherit counters or texts build a fresh `ScreenFixture` for every case instead. Work that
 * runs as a task advances only when a test steps the engine, so the checks before and after a step
 * look at different stages.
 */
#include "fight/widgets/gameplay_hud_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/avatar_def.h"
#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "fight/hud/tab_item_handler.h"
#include "fight/testing/screen_fixture.h"
#include "fight/widgets/gameplay_hud_layout.h"
#include "sim/combat/character.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/match_data.h"

namespace fight {

namespace {

using engine::testing::The;
using Type = Raid::SimulationType;
using Sounds = std::vector<std::string>;

// The fight as plain fields. The getters read them at the moment of the call, so a test may change
// a field between two HUD calls and the second one sees the new value.
class FakeHudFight : public HudFight {
 public:
  Raid::MatchData match;
  bool player1 = true;
  bool suddenDeath = false;
  bool noVisuals = false;
  bool handling = false;
  int interruptions = 0;
  // Null until a test creates it, which is the state `CurrentSnapshot` reports before the
  // playback's first snapshot. The summary tests have to fill it to have kills to count.
  std::unique_ptr<Raid::SimulatorStateSnapshot> snapshot;

  const Raid::MatchData& MatchData() const override { return match; }
  bool IsLocalPlayer1() const override { return player1; }
  std::string RaidNameTextId() const override { return "GAMEPLAY/TID_LAST_ROUND_BANNER"; }
  bool IsSuddenDeath() const override { return suddenDeath; }
  const Raid::SimulatorStateSnapshot* CurrentSnapshot() const override { return snapshot.get(); }
  bool IsNoVisuals() const override { return noVisuals; }
  // Counts the requests and leaves `handling` up. Nothing here lowers it again: the test does, and
  // so decides how long the interruption lasts.
  void AddFirstKillInterruption() override {
    ++interruptions;
    handling = true;
  }
  bool IsHandlingInterruptions() const override { return handling; }
};

// A view that remembers the HUD it was handed, so a test can compare `hud` with the slot it
// expected. Its `anchor` is null unless a test sets one.
class FakeView : public HudCharacterView {
 public:
  explicit FakeView(std::shared_ptr<Raid::Character> c) : character(std::move(c)) {}
  std::shared_ptr<Raid::Character> GetRaidCharacter() const override { return character; }
  engine::Object* GetFloatingTextSpawnPoint() const override { return anchor; }
  void SetHUD(CharacterHUDHandler* h) override { hud = h; }

  std::shared_ptr<Raid::Character> character;
  engine::Object* anchor = nullptr;
  CharacterHUDHandler* hud = nullptr;
};

// A hero known to the simulator by `hero` (its variant's id unless given).
std::shared_ptr<Raid::Character> Hero(const std::string& variant, const std::string& hero = "") {
  auto c = std::make_shared<Raid::Character>();
  c->m_IsHero = true;
  c->m_VariantDefId = variant;
  // With one argument both ids are equal, so a test can use the variant's id everywhere. Passing
  // `hero` separates them, as a test must to tell a lookup by variant from one by character.
  c->m_DefId = hero.empty() ? variant : hero;
  return c;
}

// Sets neither the hero flag nor a variant id, so the HUD of such a unit is expected to carry
// `m_DefId`.
std::shared_ptr<Raid::Character> Enemy(const std::string& id, Raid::BossIdName boss = Raid::BossIdName::NONE) {
  auto c = std::make_shared<Raid::Character>();
  c->m_DefId = id;
  c->m_BossIdName = boss;
  return c;
}

// An absent avatar id (`nullopt`) and an empty one stay distinct here, because the avatar test
// checks both. The level is left at its default.
Raid::PlayerInfo Player(const std::string& name, std::optional<std::string> avatar, int elo) {
  Raid::PlayerInfo info;
  info.m_Id = "id_" + name;
  info.m_Username = name;
  info.m_AvatarId = std::move(avatar);
  info.m_ELO = elo;
  return info;
}

struct HudTest : fight_testing::ScreenFixture, ::testing::Test {
  HudTest() {
    // The content has to be loaded before the avatar definitions below can be looked up and given
    // their images.
    LoadShippedContent();
    // Two separate sprite objects, so comparing the sprite an image holds tells which avatar was
    // chosen. This one belongs to the id in `kFallbackAvatar`.
    fallback = engine::Sprite::Make("avatar_0015", 96, 96);
    GameUtils::GameData().GetAvatarById("avatar_0015").m_Image = fallback;
    second = engine::Sprite::Make("avatar_0002", 96, 96);
    GameUtils::GameData().GetAvatarById("avatar_0002").m_Image = second;
    hud = &fight::BuildGameplayHudLayout(*canvasObject, fight::FindGameplayHUDServices(canvasObject->GetEngine()));
    hud->m_Fight.Fill(fight);
    hud->Setup();
    Match(Type::PVP);
  }

  // Replaces the whole simulation config but keeps the player infos, so a test may change the
  // match type before or after it sets the players.
  void Match(Type type) {
    Raid::SimConfig config;
    config.m_SimulationType = type;
    fight.match.m_SimConfig = config;
  }

  // Binds three heroes and the given enemies.
  void Bind(const std::vector<std::shared_ptr<Raid::Character>>& foes) {
    // New views on every call: anchors set and HUDs recorded by an earlier `Bind` are gone
    // afterwards, and pointers to the old views must not be used.
    players = {FakeView(Hero("hero_0001_variant_01")), FakeView(Hero("hero_0001_variant_02")),
               FakeView(Hero("hero_0002_variant_01"))};
    enemies.clear();
    for (const auto& foe : foes) enemies.emplace_back(foe);
    std::vector<HudCharacterView*> playerViews;
    std::vector<HudCharacterView*> enemyViews;
    // Addresses are taken only once both vectors have their final size; adding a view later could
    // move the elements and leave these pointers dangling.
    for (FakeView& v : players) playerViews.push_back(&v);
    for (FakeView& v : enemies) enemyViews.push_back(&v);
    hud->SetupCharacterHUDs(playerViews, enemyViews);
  }

  // Turns the HUDs on before a case, so that one found off afterwards was turned off by the
  // binding and not left over from the case before. The boss HUD gets its own call.
  void ShowHUDsAll() {
    hud->ShowHUDs(true);
    The(hud->m_BossHUD).ShowHUD(true);
  }

  // The overloads let a test ask the same question of a HUD, a plain object or an image. They read
  // the object's own flag through `ActiveSelf`.
  bool Shown(const engine::Ref<CharacterHUDHandler>& handler) { return The(handler).GetObject().ActiveSelf(); }
  bool Shown(const engine::Ref<engine::Object>& o) { return The(o).ActiveSelf(); }
  bool Shown(const engine::Ref<engine::Image>& i) { return The(i).GetObject().ActiveSelf(); }

  FakeHudFight fight;
  GameplayHUDManager* hud = nullptr;
  engine::SpritePtr fallback;
  engine::SpritePtr second;
  std::vector<FakeView> players;
  std::vector<FakeView> enemies;
};

TEST_F(HudTest, EnemiesTakeTheirSlotsOrTheBossHud) {
  const struct {
    const char* name;
    std::vector<std::shared_ptr<Raid::Character>> foes;
    std::vector<bool> slots;
    bool boss;
  } cases[] = {
      {"one enemy without a boss id", {Enemy("enemy_0001")}, {true, false, false}, false},
      {"a single boss", {Enemy("enemy_0001", Raid::BossIdName::BOSS_SPAWN_VULCANUS)}, {false, false, false}, true},
      {"two enemies", {Enemy("enemy_0001"), Enemy("enemy_0002")}, {true, true, false}, false},
      {"the opponent's three heroes",
       {Hero("hero_0001_variant_01"), Hero("hero_0002_variant_01"), Hero("hero_0003_variant_01")},
       {true, true, true},
       false},
  };
  // The cases share one HUD and run in order. The two-enemy case follows the boss case, so slots 0
  // and 1 have to come back after the boss HUD had replaced them.
  for (const auto& c : cases) {
    ShowHUDsAll();
    Bind(c.foes);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Shown(hud->m_EnemyHUDs[i]), c.slots[i]) << c.name << " slot " << i;
    EXPECT_EQ(Shown(hud->m_BossHUD), c.boss) << c.name;
    const CharacterHUDHandler* expected = c.boss ? hud->m_BossHUD.Get() : hud->m_EnemyHUDs[0].Get();
    EXPECT_EQ(enemies[0].hud, expected) << c.name;
    // A hero's HUD is known by its variant id, any other unit's by its definition id.
    EXPECT_EQ(The(enemies[0].hud, "the first enemy's HUD").GetDefId(),
              c.foes[0]->m_IsHero ? *c.foes[0]->m_VariantDefId : *c.foes[0]->m_DefId)
        << c.name;
    EXPECT_EQ(The(enemies[0].hud, "the first enemy's HUD").m_IsEnemy, true) << c.name;
  }
  EXPECT_EQ(players[1].hud, hud->m_PlayerHUDs[1].Get());
  EXPECT_EQ(players[1].hud->GetDefId(), "hero_0001_variant_02");
  EXPECT_FALSE(players[1].hud->m_IsEnemy);
}

TEST(Hud, RaidsShowTheRaidAndLivesAndTwoPlayerMatchesTheOpponentAndKills) {
  const struct {
    const char* name;
    Type type;
    bool opponent;
    const char* elo;
  } cases[] = {
      {"raid", Type::RAID_PVE, false, ""},
      {"two players", Type::PVP, true, "1234<sprite name=trophy_icon>"},
      {"tournament", Type::TOURNAMENT, true, "1234<sprite name=trophy_event_icon>"},
  };
  // A new HUD per case, so no name, ELO or container state of the raid can pass for a result of
  // the next match type.
  for (const auto& c : cases) {
    fight_testing::ScreenFixture f;
    f.LoadShippedContent();
    GameplayHUDManager& other =
        fight::BuildGameplayHudLayout(*f.canvasObject, fight::FindGameplayHUDServices(f.canvasObject->GetEngine()));
    FakeHudFight own;
    Raid::SimConfig config;
    config.m_SimulationType = c.type;
    own.match.m_SimConfig = config;
    own.match.m_Player1Info = Player("alice", "avatar_0002", 900);
    // The raid leaves the second player unset, since its opponent is the game.
    if (c.opponent) own.match.m_Player2Info = Player("bob", "avatar_0002", 1234);
    other.m_Fight.Fill(own);
    other.SetupBaseHUDInfo();
    // Binding no units at all is enough: the containers checked below follow from the match type,
    // not from who stands on the board.
    other.SetupCharacterHUDs({}, {});

    EXPECT_EQ(The(other.m_PlayerName).Text(), "alice") << c.name;
    EXPECT_EQ(The(other.m_EnemyElo).Text(), c.elo) << c.name;
    EXPECT_EQ(The(other.m_EnemyName).Text(), c.opponent ? "bob" : "") << c.name;
    // The fake fight returns a text id, and the label is expected to show the text belonging to
    // it.
    EXPECT_EQ(The(other.m_RaidName).Text(), c.opponent ? "" : "Last round!") << c.name;
    EXPECT_EQ(The(other.m_ContainerEnemyAvatar).ActiveSelf(), c.opponent) << c.name;
    EXPECT_EQ(The(other.m_ContainerPlayerLives).ActiveSelf(), !c.opponent) << c.name;
    // Off in all three cases: even a raid shows lives for the player's side only.
    EXPECT_FALSE(The(other.m_ContainerEnemyLives).ActiveSelf()) << c.name;
    EXPECT_EQ(The(other.m_ContainerKills).ActiveSelf(), c.opponent) << c.name;
    EXPECT_EQ(The(other.m_ContainerEnemyHUD).ActiveSelf(), c.opponent) << c.name;
  }
}

TEST_F(HudTest, AMissingOrUnknownAvatarShowsTheFallbackAvatar) {
  const struct {
    const char* name;
    std::optional<std::string> avatar;
    bool fallback;
  } cases[] = {{"no avatar id", std::nullopt, true},
               {"an empty id", std::string(), true},
               {"an id without definition", std::string("avatar_9999"), true},
               {"a known avatar", std::string("avatar_0002"), false}};
  for (const auto& c : cases) {
    fight.match.m_Player1Info = Player("alice", c.avatar, 900);
    fight.match.m_Player2Info = Player("bob", c.avatar, 900);
    hud->SetupBaseHUDInfo();
    EXPECT_EQ(The(hud->m_PlayerAvatar).GetSprite(), c.fallback ? fallback : second) << c.name;
    EXPECT_EQ(The(hud->m_EnemyAvatar).GetSprite(), c.fallback ? fallback : second) << c.name;
  }
  // One entry for each side's avatar, so two in all. They come from the id that has no definition.
  EXPECT_EQ(h.GetJournal().Count("fight", "avatar_9999"), 2u);
}

TEST(Hud, KillCountersLightTheLeaderAndBothWhenEvenInSuddenDeath) {
  const struct {
    const char* name;
    int player;
    int enemy;
    bool suddenDeath;
    bool playerLit;
    bool enemyLit;
  } cases[] = {
      {"player ahead", 1, 0, false, true, false},
      {"opponent ahead", 0, 1, false, false, true},
      {"even", 2, 2, false, false, false},
      {"even in sudden death", 2, 2, true, true, true},
  };
  for (const auto& c : cases) {
    fight_testing::ScreenFixture f;
    GameplayHUDManager& other =
        fight::BuildGameplayHudLayout(*f.canvasObject, fight::FindGameplayHUDServices(f.canvasObject->GetEngine()));
    FakeHudFight own;
    own.suddenDeath = c.suddenDeath;
    other.m_Fight.Fill(own);
    // The argument says whether the local unit died, so `false` is a kill for the player and
    // raises the player's counter.
    for (int i = 0; i < c.player; ++i) other.OnDeathVFXEnd(false);
    // The player's kills are counted first, so in the even case the player leads 2 to 0, then 2 to
    // 1, and the light must go out again when the opponent reaches 2.
    for (int i = 0; i < c.enemy; ++i) other.OnDeathVFXEnd(true);
    EXPECT_EQ(The(other.m_KillCountPlayer).Text(), std::to_string(c.player)) << c.name;
    EXPECT_EQ(The(other.m_KillCountEnemy).Text(), std::to_string(c.enemy)) << c.name;
    EXPECT_EQ(The(other.m_HighlightPlayer).GetObject().ActiveSelf(), c.playerLit) << c.name;
    EXPECT_EQ(The(other.m_HighlightEnemy).GetObject().ActiveSelf(), c.enemyLit) << c.name;
    // One sound per kill: the even cases expect 2 + 2 = 4.
    EXPECT_EQ(f.TakeSounds().size(), static_cast<std::size_t>(c.player + c.enemy)) << c.name;
  }
}

TEST_F(HudTest, ATrainingKillWaitsForTheTutorialsInterruption) {
  Match(Type::TRAINING);
  hud->OnDeathVFXEnd(false);
  // Checked before any step: the request is made within the call itself, not in a later frame.
  EXPECT_EQ(fight.interruptions, 1);
  // The flag has to stay up over several frames while the tutorial still reports an interruption.
  h.Step(3);
  EXPECT_TRUE(hud->m_ShowingFirstSkullInterruption);
  fight.handling = false;
  h.Step(2);
  EXPECT_FALSE(hud->m_ShowingFirstSkullInterruption);
}

TEST_F(HudTest, TheSummaryOfFourKillsShowsThreeSkullsTheThirdEpic) {
  fight.snapshot = std::make_unique<Raid::SimulatorStateSnapshot>();
  // The local side is player 1 here, so 4 is the player's count. It is capped at `kSlotsPerSide`,
  // giving skulls 0 to 2, while the opponent's single kill gives skull 0 only.
  fight.snapshot->m_KillCountPlayer1 = 4;
  fight.snapshot->m_KillCountPlayer2 = 1;
  fight.match.m_Player1Info = Player("alice", "avatar_0002", 900);
  fight.match.m_Player2Info = Player("bob", std::nullopt, 1100);
  hud->SetupBaseHUDInfo();
  Bind({Hero("hero_0001_variant_01")});
  // Opened on purpose, to see that the summary closes an open overview.
  The(hud->m_RaidEnemyOverview).ShowOverview(true, false);
  engine::TaskHandle summary = engine::StartTask(*hud, hud->ShowSkullSummary());
  // Two steps bring the summary to its opening stage: background up, character HUDs hidden and the
  // kills canvas raised to order 11.
  h.Step(2);
  EXPECT_FALSE(The(hud->m_RaidEnemyOverview).GetObject().ActiveSelf());
  EXPECT_TRUE(Shown(hud->m_SkullSummaryBackground));
  EXPECT_FALSE(Shown(hud->m_PlayerHUDs[0]));
  EXPECT_EQ(The(hud->m_KillsCanvas).OwnSortingOrder(), GameplayHUDManager::kSummarySortingOrder);
  h.StepFor(1.0f);
  Snapshot();
  ASSERT_TRUE(h.StepUntil([&] { return summary.IsDone(); }, 2000));

  EXPECT_EQ(hud->SummarySkullsShown(true), 3);
  EXPECT_EQ(hud->SummarySkullsShown(false), 1);
  EXPECT_EQ(h.GetJournal().Count("ui.anim", "PlayerSkull2/EpicAnimation"), 1u);
  EXPECT_EQ(h.GetJournal().Count("ui.anim", "PlayerSkull1/BaseAnimation"), 1u);
  EXPECT_EQ(h.GetJournal().Count("ui.anim", "EnemySkull0/BaseAnimation"), 1u);
  EXPECT_EQ(h.GetJournal().Count("ui.anim", "EnemySkull1/"), 0u);
  EXPECT_EQ(The(The(hud->m_PlayerSkulls[2]).m_BaseImage).GetColor(), engine::Color::Black());
  // Four skulls appear (three and one) but only three skull sounds play: the first skulls of both
  // sides share one, so the number follows the longer side.
  EXPECT_EQ(TakeSounds(), (Sounds{"SKULL_SUMMARY_SHOWN", "END_MATCH_SKULL", "END_MATCH_SKULL", "END_MATCH_SKULL"}));
  EXPECT_TRUE(Shown(hud->m_PlayerHUDs[0]));
  EXPECT_FALSE(Shown(hud->m_SkullSummaryBackground));
  // The canvas must drop back to its resting order of -15 when the summary ends, just as the
  // character HUDs return.
  EXPECT_EQ(The(hud->m_KillsCanvas).OwnSortingOrder(), GameplayHUDManager::kRestingKillsSortingOrder);

  // Shown skulls persist: a summary with nothing new beyond them ends at once.
  fight.snapshot->m_KillCountPlayer1 = 3;
  engine::TaskHandle again = engine::StartTask(*hud, hud->ShowSkullSummary());
  // Kills of 3 and 1 equal the skulls already shown, so the task finishes inside `StartTask`,
  // without a step.
  EXPECT_TRUE(again.IsDone());
}

TEST_F(HudTest, NoSummaryWithoutVisualsOrOutsideTwoPlayerMatches) {
  fight.snapshot = std::make_unique<Raid::SimulatorStateSnapshot>();
  fight.snapshot->m_KillCountPlayer1 = 2;
  // Each pass has just one reason to refuse: first a two-player match without visuals, then a raid
  // with visuals. The two kills set above would otherwise give something to show.
  for (const bool noVisuals : {true, false}) {
    fight.noVisuals = noVisuals;
    Match(noVisuals ? Type::PVP : Type::RAID_PVE);
    EXPECT_TRUE(engine::StartTask(*hud, hud->ShowSkullSummary()).IsDone()) << noVisuals;
  }
  EXPECT_EQ(hud->SummarySkullsShown(true), 0);
}

// The power in a HUD's item slot, or none.
std::string ItemIn(const engine::Ref<CharacterHUDHandler>& hud) {
  // An empty slot and a slot without a power both read as an empty string, so one comparison can
  // check that no icon is there.
  const TabItemHandler& slot = The(The(hud).m_ItemSlot);
  return slot.IsEmpty() || slot.m_PowerDef == nullptr ? std::string() : slot.m_PowerDef->m_Id;
}

TEST_F(HudTest, PowerIconsShowOnPlayerHudsOnlyInTwoPlayerAndTrainingMatches) {
  const struct {
    Type type;
    bool playerIcon;
  } cases[] = {{Type::RAID_PVE, false}, {Type::PVP, true}, {Type::TRAINING, true}, {Type::TRAINING_ARENA, true}};
  for (const auto& c : cases) {
    Match(c.type);
    Bind({Hero("hero_0003_variant_01")});
    // This hero sits in player slot 1. Slot 0 holds another variant of similar id and must stay
    // empty, which shows that the whole id is compared.
    hud->AddChosenItem("power_0001", "hero_0001_variant_02", true);
    hud->AddChosenItem("power_0003", "hero_0003_variant_01", false);
    EXPECT_EQ(ItemIn(hud->m_PlayerHUDs[1]), c.playerIcon ? "power_0001" : "") << static_cast<int>(c.type);
    EXPECT_EQ(ItemIn(hud->m_PlayerHUDs[0]), "") << static_cast<int>(c.type);
    // The opponent's icon is expected for every match type; the type decides only about the
    // player's side.
    EXPECT_EQ(ItemIn(hud->m_EnemyHUDs[0]), "power_0003") << static_cast<int>(c.type);
  }
}

// The board names the hero a power went to by its character's definition;
// the HUD set up from that hero's variant takes the item into its slot.
TEST_F(HudTest, AChosenPowerGoesToTheHudOfTheHeroTheBoardNames) {
  // Variant and character ids differ here, unlike in the test above, where `Hero` made them equal
  // and either lookup would have matched.
  Bind({Hero("hero_0003_variant_01", "hero_0003")});
  hud->AddChosenItem("power_0002", "hero_0003_variant_01", false);
  // The HUD's own `GetDefId` would be this variant id, yet the power must not land: the match is
  // made on the character's `m_DefId`.
  EXPECT_EQ(ItemIn(hud->m_EnemyHUDs[0]), "") << "a variant's id names no character";
  hud->AddChosenItem("power_0002", "hero_0003", false);
  EXPECT_EQ(ItemIn(hud->m_EnemyHUDs[0]), "power_0002");
}

TEST_F(HudTest, HudsFollowTheirCharactersAnchors) {
  engine::Object& anchor = e.CreateObject("Anchor");
  anchor.GetTransform().SetPosition({300.0f, 200.0f, 0.0f});
  Bind({Enemy("enemy_0001")});
  players[0].anchor = &anchor;
  std::vector<HudCharacterView*> views{&players[0]};
  // The row is read before the HUD moves, since the anchor lies at another point, y = 200, which
  // the HUD must not take over.
  const float row = The(hud->m_PlayerHUDs[0]).GetObject().GetTransform().Position().y;
  // Binds again because the first `Bind` ran while the view had no anchor. Only the first player's
  // view is passed this time.
  hud->SetupCharacterHUDs(views, {});
  const engine::Vec3 before = The(hud->m_PlayerHUDs[1]).GetObject().GetTransform().Position();
  hud->RecalculateHUDsPositions();
  const engine::Vec3 at = The(hud->m_PlayerHUDs[0]).GetObject().GetTransform().Position();
  // Only x comes from the anchor.
  EXPECT_FLOAT_EQ(at.x, 300.0f);
  EXPECT_FLOAT_EQ(at.y, row) << "a HUD keeps its row";
  const engine::Vec3 unmoved = The(hud->m_PlayerHUDs[1]).GetObject().GetTransform().Position();  // no anchor
  EXPECT_FLOAT_EQ(unmoved.x, before.x);
  EXPECT_FLOAT_EQ(unmoved.y, before.y);
}

TEST_F(HudTest, TheSuddenDeathHighlightPulsesAndStartsOnce) {
  hud->StartSuddenDeathSkullsHighlight();
  EXPECT_TRUE(Shown(hud->m_HighlightPlayer));
  EXPECT_TRUE(Shown(hud->m_HighlightEnemy));
  h.StepFor(1.5f);
  // After 1.5 seconds the alpha lies strictly between 0.2 and 0.8, so the pulse is caught on its
  // way and a restart would show as a jump.
  const float fading = The(hud->m_HighlightPlayer).GetColor().a;
  EXPECT_LT(fading, 0.8f);
  EXPECT_GT(fading, 0.2f);
  hud->StartSuddenDeathSkullsHighlight();
  // No step runs between the two readings, so exact equality holds only if the second start leaves
  // the running pulse alone.
  EXPECT_EQ(The(hud->m_HighlightPlayer).GetColor().a, fading);
  EXPECT_TRUE(hud->IsSuddenDeathHighlightRunning());
}

TEST_F(HudTest, TheOpponentsPanelShowsThePlayerOfTheOtherSide) {
  const struct {
    bool localPlayer1;
    const char* shown;
  } cases[] = {{true, "SetGameplayInfo bob 7 1234 avatar_0002"}, {false, "SetGameplayInfo alice 7 900 avatar_0002"}};
  // The infos stay the same and only the local side changes: as player 1 the opponent is bob with
  // 1234, as player 2 it is alice with 900.
  for (const auto& c : cases) {
    Raid::PlayerInfo alice = Player("alice", "avatar_0002", 900);
    Raid::PlayerInfo bob = Player("bob", "avatar_0002", 1234);
    alice.m_Level = 7;
    bob.m_Level = 7;
    fight.match.m_Player1Info = alice;
    fight.match.m_Player2Info = bob;
    fight.player1 = c.localPlayer1;
    hud->SetupBaseHUDInfo();
    core_testing::RecordingProfileOverview& panel = slots.menus.header.overview;
    // The recording panel is shared by both cases, so the calls of the first are dropped before
    // the second is checked.
    panel.calls.clear();
    const bool before = panel.shown;
    hud->ShowOppenentInfoPanel();
    // The order counts: the panel is filled with the opponent before it is toggled.
    EXPECT_EQ(panel.calls, (std::vector<std::string>{c.shown, "ToggleShown"})) << c.localPlayer1;
    // Compared with the earlier state rather than with `true`, because every call toggles: the
    // second case starts from where the first left the panel.
    EXPECT_NE(panel.shown, before);
  }
}

}  // namespace

}  // namespace fight
