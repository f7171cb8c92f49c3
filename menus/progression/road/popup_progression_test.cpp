// The progression road over the local backend: where it opens, what
// the track shows, the claims in road order over HTTP, the panels and the
// Quillmar chest screen.
#include "menus/progression/road/popup_progression_handler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/progression_routes.h"
#include "content/defs/hero_def.h"
#include "content/defs/power_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/frame/menus_manager.h"
#include "menus/progression/road/info_progression_handler.h"
#include "menus/progression/road/progression_layout.h"
#include "menus/progression/road/progression_reward_slot.h"
#include "menus/progression/road/progression_unlock_spells_slots.h"
#include "menus/progression/widgets/item_collection_slot.h"
#include "menus/testing/journal_texts.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "net/session/session_slots.h"
#include "platform/http/http_pacing.h"
#include "sim/combat/skill.h"
#include "ui/kit/layout_kit.h"
#include "ui/testing/golden_file.h"

namespace menus {
namespace {

using C = ProgressionControls;
using engine::testing::The;

class ProgressionRoad : public menus_testing::MenusShellFixture {
 protected:
  // The sample road: arenas at 0, 400, 800 and 1200 (the season's, whose
  // one reward is 100 soft currency at 1100); the top league at 1200.
  void SetUp() override { StartOnMenus(); }
  // The player's standing on the road.
  void Stand(int elo, int best, int seasonBest, int lastClaimed) {
    Model::PlayerData& player = Player();
    player.m_ELO = elo;
    player.m_MaxELO = best;
    player.m_StatsSeason.m_PVPMaxTrophies = seasonBest;
    player.m_StatsSeason.m_PVPTrophies = elo;
    player.m_LastProgressionReward = lastClaimed;
  }
  // The road opened anew.
  bool OpenRoad() {
    if (Shell().m_CurrentSection == SECTIONS::PROGRESSION) {
      Shell().OnGoBack();
      if (!Until([&] { return !Shell().IsOnDemandLoaded(SECTIONS::PROGRESSION); })) return false;
    }
    Shell().SetProgressionSection();
    if (!Until([&] { return Shell().m_CurrentSection == SECTIONS::PROGRESSION; })) return false;
    // Popups the home screen opened on the way (the Quillmar road's) go.
    Popups().CloseAllPopups();
    harness_.Step(2);
    return true;
  }
  PopupProgressionHandler& Road() {
    engine::Object* section = Shell().m_SectionObjects[static_cast<std::size_t>(SECTIONS::PROGRESSION)].Get();
    return The(section != nullptr ? section->Get<PopupProgressionHandler>() : nullptr, "the road");
  }
  // The slot at 1-based `position`.
  ProgressionRewardSlot& SlotAt(int position) {
    const auto& slots = Road().m_TrackSlots;
    EXPECT_LE(static_cast<std::size_t>(position), slots.size());
    return The(dynamic_cast<ProgressionRewardSlot*>(slots.at(static_cast<std::size_t>(position - 1)).Get()));
  }
  std::string SlotPath(int position) { return SlotAt(position).GetObject().Name() + "/" + C::kSlotButton; }
  std::vector<std::string> Kinds() {
    std::vector<std::string> kinds;
    for (const auto& ref : Road().m_TrackSlots) kinds.push_back(The(ref.Get()).GetObject().Name());
    return kinds;
  }
  std::vector<RewardTrackSlot::SlotState> States() {
    std::vector<RewardTrackSlot::SlotState> states;
    for (const auto& ref : Road().m_TrackSlots) states.push_back(The(ref.Get()).m_State);
    return states;
  }
  Model::PlayerData& Player() { return The(GameUtils::GetPlayerData()); }
  net::ServerDataManager& Server() { return The(net::CurrentServerDataManager()); }
  // The season's road rewards, as a season answer would set them.
  void SeasonRewards(std::vector<net::ProgressionReward> rewards) { Server().m_SeasonalRewards = std::move(rewards); }
  std::vector<std::string> Banner() {
    std::vector<std::string> shown;
    for (const std::string& line : menus_testing::JournalTexts(driver_.Lines("ui.banner"))) {
      if (line.rfind("ui.banner: show ", 0) == 0) shown.push_back(line.substr(16, line.find(" duration=") - 16));
    }
    return shown;
  }

  local_backend::ProgressionRoutes claims_{backend_};
};

using State = RewardTrackSlot::SlotState;

TEST_F(ProgressionRoad, OpensOnTheArenaOfTheFirstClaimOrOfTheSeasonsBest) {
  struct Case {
    const char* name;
    int elo, best, seasonBest, lastClaimed;
    int index;
    bool chestScreen;
  };
  const Case cases[] = {
      // Nothing claimable: the arena where the season's best lies.
      {"season best in arena 1", 500, 500, 500, 450, 1, false},
      {"everything claimed in arena 2", 1000, 1150, 1150, 1100, 2, false},
      // The season's best at the top league: the chest screen.
      {"season best at the top league", 1250, 1300, 1250, 1300, 4, true},
      // The first claimable reward lies behind the trophies.
      {"a reward of arena 0 unclaimed", 600, 600, 600, 50, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stand(c.elo, c.best, c.seasonBest, c.lastClaimed);
    ASSERT_TRUE(OpenRoad());
    EXPECT_EQ(Road().m_CurrentArenaIndex, c.index);
    EXPECT_EQ(driver_.Shown(C::kChestSection), c.chestScreen);
    EXPECT_EQ(driver_.Shown(C::kArenaSection), !c.chestScreen);
  }
}

// A newly reached arena is announced once, as the road opens, and the road
// still sets up behind it.
TEST_F(ProgressionRoad, OpeningAnnouncesANewlyReachedArenaOnce) {
  struct Case {
    const char* name;
    int unlocked;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"arena 2 reached", 2, {"show ARENA_UNLOCKED"}},
      {"announced already", -1, {}},
  };
  Stand(900, 900, 900, 850);
  Player().m_ArenaUnlockedIndex = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driver_.Mark();
    ASSERT_TRUE(OpenRoad());
    std::vector<std::string> shown;
    for (const std::string& line : driver_.PopupsShown()) {
      if (line.find("ARENA_UNLOCKED") != std::string::npos) shown.push_back(line.substr(0, line.find(" title=")));
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(Player().m_ArenaUnlockedIndex, -1);
    EXPECT_EQ(Road().m_CurrentArenaIndex, 2);
  }
}

// The first arena with 120 trophies (best 160, first claim 150 left): the
// head slot, the rewards, the fixed hero at 250 and the next arena.
TEST_F(ProgressionRoad, TheFirstArenasTrackShowsItsSlotsStatesAndTheBubble) {
  Stand(120, 160, 160, 50);
  ASSERT_TRUE(OpenRoad());
  harness_.Step(2);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"Slot1_CURRENT_ARENA", "Slot2_REWARD", "Slot3_REWARD", "Slot4_REWARD",
                                               "Slot5_REWARD", "Slot6_HERO", "Slot7_NEXT_ARENA"}));
  EXPECT_EQ(Road().m_SlotValues, (std::vector<std::int32_t>{0, 50, 150, 250, 350, 250, 400}));
  // The season's best reaches 50 (claimed) and 150 (the first claim).
  EXPECT_EQ(States(), (std::vector<State>{State::CLAIMED, State::CLAIMED, State::CLAIMEABLE, State::LOCKED,
                                          State::LOCKED, State::LOCKED, State::LOCKED}));
  EXPECT_EQ(driver_.Text(SlotAt(2).GetObject().Name() + "/" + C::kSlotName), "200 Rune stones");
  EXPECT_EQ(driver_.Text(SlotAt(4).GetObject().Name() + "/" + C::kSlotLevel), "0");
  EXPECT_EQ(driver_.Text(C::kBubbleText), "120<sprite name=trophy_icon>");
  // 120 lies before the reward at 150 (slot 3), a step of 50 from it.
  EXPECT_EQ(Road().m_CurrentSlotPosition, 3);
  EXPECT_EQ(Road().m_CurrentSlotValue, 150);
  driver_.Snapshot("progression_road_arena0");
  ui_testing::ExpectGoldenFile("menus/progression/road/testdata/arena0_dump.txt",
                               harness_->Facility<engine::UiScreen>().Dump());
}

// One tap sends one claim of the reward's unlock value; the answer's reward
// is the player's and the slots follow in place. A refused claim shows the
// error, sends nothing more and changes nothing.
TEST_F(ProgressionRoad, ATapClaimsTheFirstRewardOnceAndAFailureChangesNothing) {
  // In lock step every answer comes in the frame after its request: what
  // the menus asked for on the way here (the patch notes) is in before the
  // mark below however busy the machine, and only the claim follows it.
  harness_->Facility<platform::HttpPacing>().lockStep = true;
  // The exchanges since the mark that name `part`. The backend's are under
  // "/api/"; the server clock asks for the device's address ("GET /")
  // again every 3 s of game time while it has none, wherever that falls.
  const auto httpLinesWith = [&](const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& line : driver_.Lines("http")) {
      if (line.find(part) != std::string::npos) found.push_back(line);
    }
    return found;
  };
  Stand(120, 160, 160, 50);
  ASSERT_TRUE(OpenRoad());
  harness_.Step(2);

  claims_.ScriptNext(150, local_backend::ScriptedReply::Code(BackendResponseCode::BAD_REQUEST));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(SlotPath(3)));
  ASSERT_TRUE(Until([&] { return !driver_.PopupsShown().empty(); }));
  EXPECT_EQ(httpLinesWith(" /api/").size(), 1u);
  ASSERT_EQ(driver_.PopupsShown().size(), 1u);
  EXPECT_NE(driver_.PopupsShown()[0].find("show CONFIRMATION title=ERROR"), std::string::npos)
      << driver_.PopupsShown()[0];
  EXPECT_EQ(Player().m_LastProgressionReward, 50);
  EXPECT_EQ(SlotAt(3).m_State, State::CLAIMEABLE);
  Popups().CloseAllPopups();
  harness_.Step(2);

  claims_.Grant(150, {{{"elo", 150}, {"itemType", 1}, {"amount", 1}, {"id", "hero_0003_variant_01"}}});
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(SlotPath(3)));
  ASSERT_TRUE(Until([&] { return Player().m_LastProgressionReward == 150; }));
  harness_.Step(2);
  // The skin granted also fetches the hero list; the claim goes once.
  const std::vector<std::string> claimLines = httpLinesWith("/api/players/self/progression/");
  ASSERT_EQ(claimLines.size(), 1u);
  EXPECT_NE(claimLines[0].find("GET /api/players/self/progression/150 status=200 code=0"), std::string::npos)
      << claimLines[0];
  EXPECT_EQ(SlotAt(3).m_State, State::CLAIMED);
  // A locked reward explains itself and claims nothing.
  ASSERT_TRUE(driver_.Tap(SlotPath(4)));
  harness_.Step(2);
  EXPECT_EQ(claims_.Claimed(), std::vector<std::int32_t>{150});
}

// Missing season data stops the road before the season arena, which shows
// locked.
TEST_F(ProgressionRoad, WithoutSeasonDataTheRoadStopsBeforeTheLockedSeasonArena) {
  Server().m_CurrentSeason = nullptr;
  Stand(1250, 1300, 1250, 1300);
  ASSERT_TRUE(OpenRoad());
  EXPECT_EQ(Road().m_CurrentArenaIndex, 2);
  EXPECT_TRUE(driver_.Shown(C::kLockedGlow));
  EXPECT_FALSE(driver_.Shown(C::kNext));
  EXPECT_TRUE(driver_.Shown(C::kPrevious));
}

// The season arena: the season's rewards (a chest twice, "x2"), the chest
// slot at the top league's threshold; a chest reward opens its panel.
TEST_F(ProgressionRoad, TheSeasonArenaLaysOutTheSeasonsRewardsUpToTheQuillmarChest) {
  SeasonRewards({{1210, Raid::ItemType::CHEST, std::string("chest_0001"), 2},
                 {1220, Raid::ItemType::SOFT_CURRENCY, std::nullopt, 1}});
  // Below the top league the road opens on the arena before; the season
  // arena is next.
  Stand(1150, 1300, 1150, 1100);
  ASSERT_TRUE(OpenRoad());
  ASSERT_EQ(Road().m_CurrentArenaIndex, 2);
  ASSERT_TRUE(driver_.Tap(C::kNext));
  ASSERT_EQ(Road().m_CurrentArenaIndex, 3);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"Slot1_REWARD", "Slot2_REWARD", "Slot3_QUILLMAR_CHEST"}));
  EXPECT_EQ(driver_.Text(SlotAt(1).GetObject().Name() + "/" + C::kSlotName), "x2 Wooden Chest");
  EXPECT_EQ(driver_.Text(SlotAt(2).GetObject().Name() + "/" + C::kSlotName), "1 Rune stones");
  EXPECT_TRUE(driver_.Shown(C::kEndsIn));
  // The season's end, counted down on the season arena.
  const std::string endsIn = driver_.Text(C::kEndsIn);
  EXPECT_EQ(endsIn.rfind(GameUtils::GetTranslation("MISC/TID_ENDS_IN") + ": ", 0), 0u) << endsIn;
  EXPECT_GT(endsIn.size(), GameUtils::GetTranslation("MISC/TID_ENDS_IN").size() + 2) << endsIn;
  EXPECT_FALSE(driver_.Shown(C::kNext)) << "the chest screen waits for the top league";
  // A locked reward explains itself with its unlock value in every place.
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(SlotPath(2)));
  EXPECT_EQ(Banner(), std::vector<std::string>{"Reach 1220 trophies to unlock: this reward waits at 1220."});
  // The chest reward opens its panel, which names what is still to reach.
  ASSERT_TRUE(driver_.Tap(SlotPath(1)));
  EXPECT_TRUE(driver_.Shown(C::kRewardInfo));
  EXPECT_EQ(driver_.Text(C::kRewardName), "x2 Wooden Chest");
  EXPECT_TRUE(driver_.Shown(C::kRewardUnlock));
  EXPECT_TRUE(driver_.Shown(C::kRewardContents));
  EXPECT_FALSE(driver_.Shown(C::kBubble)) << "the bubble hides under a panel";
  driver_.Snapshot("progression_road_season_arena");
  ASSERT_TRUE(driver_.Tap(C::kCloseRewardInfo));
  EXPECT_FALSE(driver_.Shown(C::kRewardInfo));
  EXPECT_TRUE(driver_.Shown(C::kBubble));
  // The chest slot tells about what follows the last arena.
  ASSERT_TRUE(driver_.Tap(SlotPath(3)));
  EXPECT_TRUE(driver_.Shown(C::kArenaInfo));
  EXPECT_TRUE(driver_.Shown(C::kTabInformation));
  EXPECT_FALSE(driver_.Shown(C::kTabLore));
  EXPECT_EQ(driver_.Text(C::kInformationText), GameUtils::GetTranslation("PROGRESSION/TID_QUILLMAR_CHEST_INFO"));
}

// From the top league on, the road opens on the Quillmar chest: its tier
// counts from the threshold, its contents from the chest's start.
TEST_F(ProgressionRoad, TheChestScreenShowsTheTierAndTheNextThreshold) {
  struct Case {
    int seasonBest;
    const char* tier;
    const char* next;
  } cases[] = {{1250, "Tier 1", "/1400"}, {1400, "Tier 2", "/1600"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seasonBest);
    Stand(1260, 1400, c.seasonBest, 1400);
    ASSERT_TRUE(OpenRoad());
    ASSERT_TRUE(driver_.Shown(C::kChestSection));
    EXPECT_EQ(driver_.Text(C::kChestTier), c.tier);
    EXPECT_NE(driver_.Text(C::kChestElo).find(">1260</size></color>" + std::string(c.next)), std::string::npos)
        << driver_.Text(C::kChestElo);
  }
  driver_.Snapshot("progression_road_chest");
  // Back to the season arena.
  ASSERT_TRUE(driver_.Tap(C::kPrevious));
  EXPECT_EQ(Road().m_CurrentArenaIndex, 3);
  EXPECT_TRUE(driver_.Shown(C::kArenaSection));
}

// The tutorial's first claim: every other slot and the next arena refuse,
// and the road does not close before the claim.
TEST_F(ProgressionRoad, TheTutorialLeavesOnlyTheFirstRewardToTap) {
  Stand(160, 160, 160, 50);
  ASSERT_TRUE(OpenRoad());
  Road().EnableProgressionButtons(false);
  EXPECT_EQ(Road().GetFirstRewardRectTransform(), SlotAt(3).GetObject().Get<engine::RectNode>());
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(SlotPath(4)));
  ASSERT_TRUE(driver_.Tap(C::kNext));
  EXPECT_EQ(Banner(), (std::vector<std::string>{GameUtils::GetTranslation("TUTORIALS/TID_MUST_CLAIM_REWARD"),
                                                GameUtils::GetTranslation("TUTORIALS/TID_MUST_CLAIM_REWARD")}));
  EXPECT_EQ(Road().m_CurrentArenaIndex, 0);
  EXPECT_TRUE(claims_.Claimed().empty());
  claims_.Grant(150, {{{"elo", 150}, {"itemType", 1}, {"amount", 1}, {"id", "hero_0003_variant_01"}}});
  ASSERT_TRUE(driver_.Tap(SlotPath(3)));
  EXPECT_TRUE(Until([&] { return Player().m_LastProgressionReward == 150; }));
}

// A chest claimed closes the road and opens the chests in the chest room.
TEST_F(ProgressionRoad, AClaimedChestClosesTheRoadForTheChestRoom) {
  Stand(360, 360, 360, 250);
  ASSERT_TRUE(OpenRoad());
  claims_.Grant(350, {{{"elo", 350}, {"itemType", 5}, {"amount", 1}, {"id", "chest_0001"}}});
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(SlotPath(5)));
  ASSERT_TRUE(Until([&] { return !driver_.Lines("scene").empty(); }));
  EXPECT_EQ(menus_testing::JournalTexts(driver_.Lines("scene")).front(), "scene: load TREASURE_ROOM");
  EXPECT_EQ(Player().m_LastProgressionReward, 350);
  const MenusManager* shell = MenusManager::Current();
  EXPECT_TRUE(shell == nullptr || !shell->IsOnDemandLoaded(SECTIONS::PROGRESSION)) << "the road closed";
}

// A new season's configuration takes the menus back from the road.
TEST_F(ProgressionRoad, ANewSeasonsConfigurationLeavesTheRoad) {
  Stand(120, 160, 160, 50);
  ASSERT_TRUE(OpenRoad());
  net::ServerDataScreens& screens = The(net::SessionSlotsOf(harness_.GetEngine()).screens.Get());
  EXPECT_TRUE(screens.IsShowingProgression());
  // The server data's refresh with a configuration naming another season.
  auto config = std::make_shared<Model::ServerConfigData>(The(Server().GetServerConfigData()));
  config->m_SeasonId = "season_02";
  driver_.Mark();
  engine::StartTask(Server(), Server().SetUp(config));
  ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::HOME; }));
  EXPECT_FALSE(Shell().IsOnDemandLoaded(SECTIONS::PROGRESSION));
  EXPECT_FALSE(screens.IsShowingProgression());
}

// What the arena information panel lists: powers by the arena's start (100
// takes those of 0 too), heroes by their number of skills, unlock ELO and
// name, and only skills with loot criteria.
TEST_F(ProgressionRoad, TheArenaPanelListsPowersAndHeroesInItsOrder) {
  // The sample's powers: four of minimum 0, five of minimum 600.
  struct Case {
    std::int32_t elo;
    std::size_t powers;
  } cases[] = {{100, 4}, {0, 4}, {600, 5}, {400, 0}};
  for (const Case& c : cases) {
    const std::vector<const PowerDef*> powers = InfoProgressionHandler::PowersOf(c.elo);
    EXPECT_EQ(powers.size(), c.powers) << c.elo;
    for (const PowerDef* power : powers) {
      EXPECT_TRUE(power->m_MinimumEloRequired == c.elo || (c.elo == 100 && power->m_MinimumEloRequired == 0));
    }
  }

  HeroDef three, early, late, unnamed;
  three.m_UnlockELO = 600;
  early.m_UnlockELO = 0;
  early.m_NameTID = "HERO/TID_HERO_0002_VARIANT_01_NAME";
  late.m_UnlockELO = 300;
  unnamed.m_UnlockELO = 0;
  const SkillDef* card = GameUtils::GameData().GetAllSkills().front();
  std::vector<InfoProgressionHandler::HeroSkills> heroes{
      {&late, {card, card}}, {&early, {card, card}}, {&three, {card, card, card}}, {&unnamed, {card, card}}};
  std::sort(heroes.begin(), heroes.end(), InfoProgressionHandler::SortSkills);
  std::vector<const HeroDef*> order;
  for (const auto& entry : heroes) order.push_back(entry.first);
  EXPECT_EQ(order, (std::vector<const HeroDef*>{&three, &unnamed, &early, &late}));
  // Names in the culture's order: case weighs less than the letters, so
  // "of the Rime Coast" comes before "Wrenna" (a byte order puts capitals
  // first).
  HeroDef titled, named;
  titled.m_NameTID = "HERO/TID_HERO_0002_TITLE";
  named.m_NameTID = "HERO/TID_HERO_0006_NAME";
  ASSERT_EQ(GameUtils::GetTranslation(titled.m_NameTID), "of the Rime Coast");
  ASSERT_EQ(GameUtils::GetTranslation(named.m_NameTID), "Wrenna");
  EXPECT_TRUE(InfoProgressionHandler::SortSkills({&titled, {card}}, {&named, {card}}));
  EXPECT_FALSE(InfoProgressionHandler::SortSkills({&named, {card}}, {&titled, {card}}));

  // The current arena's list holds no skill without loot criteria, though
  // such skills default to the first arena's ELO.
  Stand(120, 160, 160, 50);
  ASSERT_TRUE(OpenRoad());
  const InfoProgressionHandler& info = The(Road().m_InfoPopup.Get());
  ASSERT_TRUE(info.m_UnlockedSkills.has_value());
  bool someWithout = false;
  for (const SkillDef* skill : GameUtils::GameData().GetAllSkills()) someWithout |= !skill->m_HasLootCriteria;
  ASSERT_TRUE(someWithout);
  for (const SkillDef* skill : *info.m_UnlockedSkills) EXPECT_TRUE(skill->m_HasLootCriteria) << skill->m_Id;
  ASSERT_TRUE(driver_.Tap(SlotPath(1)));
  EXPECT_TRUE(driver_.Shown(C::kArenaInfo));
  EXPECT_TRUE(driver_.Shown(C::kTabLore));
  EXPECT_FALSE(driver_.Shown(C::kTabInformation));
  driver_.Snapshot("progression_road_arena_info");
}

// The arena panel's hero rows hold full skill cards whose tap opens the
// details, its items are item tiles, and the hero panel shows the hero's six
// starting cards.
TEST_F(ProgressionRoad, ThePanelsShowFullSkillCardsAndItemTiles) {
  Stand(120, 160, 160, 50);
  ASSERT_TRUE(OpenRoad());
  ASSERT_TRUE(driver_.Tap(SlotPath(1)));
  const InfoProgressionHandler& info = The(Road().m_InfoPopup.Get());
  const engine::Object& rows = The(info.m_ContainerInfoSpells.Get());
  ASSERT_TRUE(info.m_UnlockedSkills.has_value());
  ASSERT_FALSE(info.m_UnlockedSkills->empty());
  ASSERT_TRUE(Until([&] { return rows.ChildCount() > 0; }));
  std::size_t cards = 0;
  fight::SkillVisualsHandler* first = nullptr;
  for (std::size_t i = 0; i < rows.ChildCount(); ++i) {
    const auto& row = The(rows.Child(i).Get<ProgressionUnlockSpellsSlots>());
    for (const auto& ref : row.m_SkillVisuals) {
      fight::SkillVisualsHandler& card = The(ref.Get());
      ASSERT_NE(card.m_Skill(), nullptr);
      const std::string id = card.m_Skill()->m_SkillDefId.value_or("");
      const SkillDef& def = GameUtils::GameData().GetSkillById(id);
      EXPECT_EQ(The(card.m_SkillName.Get()).Text(), GameUtils::GetTranslation(def.m_NameTID)) << id;
      EXPECT_TRUE(card.m_ClickToOpenDetails) << id;
      EXPECT_TRUE(card.m_OwnerBaseStats().has_value()) << id;
      if (first == nullptr) first = &card;
      ++cards;
    }
  }
  EXPECT_EQ(cards, info.m_UnlockedSkills->size());
  // The arena starts at 0: the items of no minimum.
  const engine::Object& items = The(info.m_ContainerInfoItems.Get());
  const std::vector<const PowerDef*> powers = InfoProgressionHandler::PowersOf(0);
  ASSERT_EQ(items.ChildCount(), powers.size());
  for (std::size_t i = 0; i < powers.size(); ++i) {
    const auto& tile = The(items.Child(i).Get<ItemCollectionSlot>());
    EXPECT_EQ(tile.m_PowerDef, powers[i]);
    EXPECT_EQ(The(tile.m_ItemName.Get()).Text(), GameUtils::GetTranslation(powers[i]->m_NameTID));
  }
  harness_.Step(2);
  driver_.Snapshot("progression_road_arena_skills");
  driver_.Mark();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(driver_.Tap(ui::kit::PathOf(first->GetObject()) + "/" + fight::CardControls::kDetailsButton));
  ASSERT_FALSE(driver_.PopupsShown().empty());
  EXPECT_EQ(driver_.PopupsShown().front().rfind("show SKILL_DETAILS", 0), 0u) << driver_.PopupsShown().front();
  Popups().CloseAllPopups();
  harness_.Step(2);
  ASSERT_TRUE(driver_.Tap(C::kCloseArenaInfo));

  // The hero slot of the first arena: "hero_0003" and its starting cards.
  ASSERT_TRUE(driver_.Tap(SlotPath(6)));
  ASSERT_TRUE(driver_.Shown(C::kHeroInfo));
  const HeroDef& hero = GameUtils::GameData().GetHeroById("hero_0003");
  const SkillDef* starting[] = {hero.m_DefaultSkill1.Get(), hero.m_DefaultSkill2.Get(), hero.m_DefaultSkill3.Get(),
                                hero.m_DefaultSkill4.Get(), hero.m_DefaultSkill5.Get(), hero.m_DefaultSkill6.Get()};
  const engine::Object& places = The(Road().m_ContainerHeroBaseSpells.Get());
  ASSERT_EQ(places.ChildCount(), 6u);
  for (std::size_t k = 0; k < 6; ++k) {
    const fight::SkillVisualsHandler* card = places.Child(k).GetInChildren<fight::SkillVisualsHandler>(true);
    ASSERT_NE(card, nullptr) << k;
    EXPECT_EQ(places.Child(k).ActiveSelf(), starting[k] != nullptr) << k;
    if (starting[k] == nullptr) continue;
    ASSERT_NE(card->m_Skill(), nullptr) << k;
    EXPECT_EQ(card->m_Skill()->m_SkillDefId.value_or(""), starting[k]->m_Id) << k;
  }
  harness_.Step(2);
  driver_.Snapshot("progression_road_hero_panel");
}

}  // namespace
}  // namespace menus
