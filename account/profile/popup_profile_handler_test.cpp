// The profile section on the menus of a signed-in player (the client's own
// start-up over the local backend, the menus a recording stand-in),
// its buttons and avatar slots pressed through the screen driver.
#include "account/profile/popup_profile_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/profile/avatar_icon_selector_slot.h"
#include "account/profile/profile_section_layout.h"
#include "account/profile/register_profile.h"
#include "account/testing/menus_fixture.h"
#include "backend/avatar_routes.h"
#include "backend/scripted_reply.h"
#include "content/defs/avatar_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/league_assets_configurator.h"
#include "content/tables/progression_rewards.h"
#include "core/errors/error_texts.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/text/translation.h"
#include "engine/input/selection.h"
#include "engine/input/ui_input.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_screen.h"
#include "net/session/server_data_manager.h"
#include "ui/popups/popup_blocker_handler.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popup_setup.h"
#include "ui/testing/progression_widget_stand_ins.h"

namespace {

using engine::testing::The;
using C = account::ProfileControls;

// Expected texts go through the same translation lookup as the game's, so a changed wording in the
// tables does not break the tests.
std::string Tr(const char* term) { return GameUtils::GetTranslation(term); }

// The cast matters because `toupper` is undefined for a negative `char`, which a byte of a
// multi-byte letter can be. The conversion goes byte by byte, so it suits texts whose letters are
// single bytes.
std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Joins a block and a label into the path the driver looks up. The block is needed because labels
// repeat: "Rank" exists under both the arena and the raid league.
std::string In(const char* block, const char* label) { return std::string(block) + "/" + label; }

// The tint expected on an avatar that is listed but still has to be claimed; usable ones are drawn
// white.
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// The quests popup, a menus screen, as the profile opens it.
class QuestsStandIn : public ui::PopupHandler, public ui::QuestsSetup {
 public:
  // Static because the popup is created inside the registration's lambda, where the test has no
  // instance to hand a vector to. `Setup` dereferences it unchecked, so it must point at a live
  // vector before the popup is opened.
  static inline std::vector<bool>* setups = nullptr;
  void Setup(bool achievements) override { setups->push_back(achievements); }
};

class ProfileScreen : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installed_);
    account::PersistentAuthManager& session = StartToLogin();
    LoadPlayer(Returning());
    engine::Engine& e = harness_.GetEngine();
    // The menus' popups load with the menus scene.
    QuestsStandIn::setups = &questSetups;
    // Registered before the login below, because the login is what loads the menus scene and its
    // popups with it.
    ui::RegisterPopup(root_->GetObject(), ui::PopupKind::QUESTS,
                      [](engine::Object& root) {
                        root.SetActive(false);
                        root.Add<QuestsStandIn>().m_PopupType = ui::PopupKind::QUESTS;
                      },
                      {.scene = ui::PopupScene::MENUS});
    // The login's own callback is ignored; the journal entry for the loaded menus is what the test
    // waits for.
    engine::StartTask(session, session.LoadPlayerDataAndLogin([](BackendResponseCode, const std::string&) {}));
    ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "loaded MENUS") == 1; }));
    harness_.Step(5);
    // The player is changed after the login, so these values replace what the login loaded. They
    // give a known start: level 3, no avatar picked, nothing unlocked and no Tolk account.
    player = GameUtils::GetPlayerData();
    player->m_Name = "Rowan";
    player->m_Level = 3;
    // With this creation time the account still qualifies for "avatar_0015", which the tests
    // expecting three slots in the grid rely on.
    player->m_CreationTime = kNowMs;
    player->m_AvatarId.reset();
    player->m_UnlockedAvatars.reset();
    player->m_NewUnlockedAvatars.clear();
    player->m_TolkId.reset();
    serverData = &The(root_->m_ServerDataManager.Get());
    // Without a configuration there is no season number; a test that needs one calls
    // `SetServerConfig`.
    serverData->m_ServerConfigData = nullptr;

    // Above the menus' stand-in screens, below the popups.
    engine::Object& canvas = e.CreateObject("MenusCanvas");
    canvas.Add<engine::Canvas>().SetSortingOrder(5);
    canvas.Add<engine::UiScaler>().SetReferenceResolution({1920.0f, 1080.0f});
    engine::Object& section = e.CreateObject("ProfileSection", &canvas);
    // As the registration finds the services: the fixture's popups, menus
    // seat and session.
    account::BuildProfileSectionLayout(section, account::ProfileSectionServices(e));
    profile = &The(section.Get<PopupProfileHandler>());
    // The widgets the profile drives are replaced by recorders, so a test can check which calls
    // they received and with which arguments.
    profile->m_ProfileOverview.Fill(overview);
    profile->m_ArenaBanner.Fill(arenaBanner);
    profile->m_RaidBanner.Fill(raidBanner);
    profile->m_WinStreakHandler.Fill(winStreak);
    menus.profile = profile;
    // The index counts from zero, so 1 is the arena titled "Second arena".
    menus.lastArena = 1;
    // The section holds a pointer to this slot and not to the menus, so the slot can be filled
    // after the layout is built.
    SlotsOf(e).menus.Fill(menus);
    harness_.Step();
  }
  void TearDown() override {
    SlotsOf(harness_.GetEngine()).menus.Clear();
    QuestsStandIn::setups = nullptr;
  }

  // A press through the input devices, then the frame after it.
  bool Tap(const std::string& control) {
    const bool found = driver_.Tap(control);
    harness_.Step();
    return found;
  }
  std::string Shows(const std::string& id) { return driver_.Text(id); }
  bool Shown(const engine::Ref<engine::Object>& object) { return The(object).ActiveSelf(); }

  // Dereferences the optional slots, so the avatar panel must have been opened at least once. The
  // ids come in grid order, which the tests compare as well.
  std::vector<std::string> GridIds() {
    std::vector<std::string> ids;
    for (const auto& slot : *profile->m_AvatarSlots) ids.push_back(The(slot).m_DefId());
    return ids;
  }
  // Opening the panel rebuilds the grid, so look the slot up again after that instead of keeping
  // the reference. A missing id throws, which ends the test with the id in the message.
  AvatarIconSelectorSlot& SlotOf(const std::string& id) {
    for (const auto& slot : *profile->m_AvatarSlots)
      if (The(slot).m_DefId() == id) return The(slot);
    throw std::logic_error("no slot " + id);
  }
  bool Highlighted(const std::string& id) { return The(SlotOf(id).m_SelectedImage).Enabled(); }
  // A slot's object is named after its avatar id, so the id serves as the first part of the path
  // here and as the control name for `Tap`.
  bool MarkedNew(const std::string& id) { return driver_.Shown(id + "/" + C::kSlotNewMark); }
  engine::Color Tint(const std::string& id) { return The(SlotOf(id).m_Image).GetColor(); }
  bool ClaimShown() { return driver_.Shown(C::kClaim); }
  bool PopupShown(ui::PopupKind kind) { return Popups().IsPopupShown(kind); }
  // Gives null while the popup does not exist, so it can be polled before the blocker has
  // appeared.
  ui::PopupBlockerHandler* Blocker() {
    engine::Object* popup = Popups().GetPopupByType(ui::PopupKind::BLOCKER);
    return popup != nullptr ? popup->Get<ui::PopupBlockerHandler>() : nullptr;
  }
  ui::PopupConfirmationHandler& Confirmation() {
    return The(The(Popups().GetPopupByType(ui::PopupKind::CONFIRMATION)).Get<ui::PopupConfirmationHandler>());
  }
  // Read from the game data, so the boundary tests follow the avatar's date if it is changed
  // there.
  std::int64_t SigilDate() { return GameUtils::GameData().GetAvatarById("avatar_0015").m_RequiresRegistrationDate(); }
  // The journal keeps its entries for the whole test, so compare the count before and after a step
  // rather than expecting a fixed number.
  std::size_t Errors(const std::string& part) { return harness_.GetJournal().Count("game", part); }
  // Until every request is answered, on frames that pass no game time: a
  // slow answer under load must not run the client's game-time clocks (its
  // idle log-out after fifteen minutes without input among them).
  [[nodiscard]] bool Settle() {
    // The frame time is put back whether or not the requests were answered in time; left at zero,
    // popup animations and other game-time waits later in the test would stand still.
    const float frame = harness_.FrameTime();
    harness_.SetFrameTime(0.0f);
    const bool settled = Until([&] { return curl_->InFlight() == 0; });
    harness_.SetFrameTime(frame);
    harness_.Step(2);
    return settled;
  }
  void SetServerConfig(int seasonNumber) {
    // A fresh configuration in which only the season is set; it replaces the previous one as a
    // whole.
    auto config = std::make_shared<Model::ServerConfigData>();
    config->m_SeasonNumber = seasonNumber;
    serverData->m_ServerConfigData = config;
  }

  // Handles the avatar requests on the fixture's backend: `ScriptNext` sets the reply to the next
  // request of a method, and `Saved` lists the avatar ids that were stored.
  local_backend::AvatarRoutes avatars{backend_};
  Model::PlayerData* player = nullptr;
  net::ServerDataManager* serverData = nullptr;
  PopupProfileHandler* profile = nullptr;
  core_testing::RecordingMenus menus;
  core_testing::RecordingProfileOverview overview;
  ui_testing::StandInWinDefeatWings arenaBanner;
  ui_testing::StandInWinDefeatWings raidBanner;
  ui_testing::StandInWinStreak winStreak;
  std::vector<bool> questSetups;
};

// --- Level, leagues and statistics -------------------------------------------

TEST_F(ProfileScreen, AtTheMaximumLevelTheBarIsFinishedAndTheRewardEmpty) {
  player->m_Level = 21;
  // A picture is put in first, so that finding none afterwards proves the setup removed it.
  The(profile->m_Reward).SetSprite(engine::Sprite::Make("reward", 10, 10));
  // `Setup` is not called directly here: opening the section through the menus has to reach it.
  menus.SetProfileSection();
  EXPECT_EQ(menus.section, MenusNavigation::kProfileSection);
  EXPECT_EQ(Shows(C::kLevelValue), "21");
  EXPECT_EQ(Shows(In(C::kExperienceBar, "Text")), UpperCase(Tr("MISC/TID_MAX_EXP")));
  EXPECT_FLOAT_EQ(The(The(profile->m_ProgressBar).m_MainProgressImage).FillAmount(), 1.0f);
  EXPECT_EQ(The(profile->m_Reward).GetSprite(), nullptr);
  EXPECT_FALSE(driver_.Shown(C::kRewardBox));
}

TEST_F(ProfileScreen, BelowTheMaximumTheBarShowsTheLevelsShare) {
  player->m_Level = 3;
  player->m_Experience = 300;  // levels 2 and 3 start at 225 and 375
  const engine::SpritePtr reward = engine::Sprite::Make("reward", 10, 10);
  The(profile->m_Reward).SetSprite(reward);
  profile->Setup();
  const ui::ImageProgressBarHandler& bar = The(profile->m_ProgressBar);
  // Both numbers are counted from the start of the level: 300 - 225 = 75 points gained out of 375
  // - 225 = 150, so the bar stands at half.
  EXPECT_FLOAT_EQ(bar.m_Value, 75.0f);
  EXPECT_FLOAT_EQ(bar.m_MaxValue, 150.0f);
  EXPECT_FLOAT_EQ(bar.m_MinValue, 0.0f);
  // Below the maximum level the setup leaves the reward's picture as it was.
  EXPECT_EQ(The(profile->m_Reward).GetSprite(), reward);
  EXPECT_EQ(overview.setups, 1);
  ASSERT_EQ(winStreak.calls.size(), 1u);
  EXPECT_EQ(winStreak.calls[0].first, Raid::SimulationType::PVP);
  EXPECT_TRUE(winStreak.calls[0].second);
}

TEST_F(ProfileScreen, LeagueBannersAndRankTexts) {
  struct Case {
    int elo;
    Raid::League raidLeague;
    Raid::Division raidDivision;
    std::string arenaRank;
    Raid::League arenaLeague;
    Raid::Division arenaDivision;  // NONE: no division picture
    std::string raidRank;
  };
  const std::string quillmar = UpperCase(Tr("GAMEPLAY/TID_QUILLMAR"));
  const std::string gold = UpperCase(Tr("GAMEPLAY/TID_GOLD"));
  const std::string silver = UpperCase(Tr("GAMEPLAY/TID_SILVER"));
  const Case cases[] = {
      {1250, Raid::League::QUILLMAR, Raid::Division::NONE, quillmar, Raid::League::QUILLMAR, Raid::Division::NONE,
       quillmar},
      {950, Raid::League::GOLD, Raid::Division::II, gold + " II", Raid::League::GOLD, Raid::Division::II, gold + " II"},
      {450, Raid::League::SILVER, Raid::Division::NONE, silver + " I", Raid::League::SILVER, Raid::Division::I, silver},
  };
  const LeagueAssetsConfigurator& pictures = *GameUtils::GameData().GetLeagueAssetsConfigurator();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elo);
    // The recordings add up over the cases, and the checks below expect exactly one call per
    // setup.
    arenaBanner.calls.clear();
    raidBanner.calls.clear();
    player->m_ELO = c.elo;
    player->m_LeaguePVE = c.raidLeague;
    player->m_DivisionPVE = c.raidDivision;
    profile->Setup();
    EXPECT_EQ(Shows(In(C::kArenaLeague, "Rank")), c.arenaRank);
    ASSERT_EQ(arenaBanner.calls.size(), 1u);
    EXPECT_EQ(arenaBanner.calls[0].league, pictures.m_LeagueSprites.At(c.arenaLeague));
    // The arena banner is asked for a cup and the raid banner is not; this is where the two calls
    // differ besides their league and division.
    EXPECT_TRUE(arenaBanner.calls[0].cup);
    EXPECT_EQ(arenaBanner.calls[0].hasDivision, c.arenaDivision != Raid::Division::NONE);
    if (c.arenaDivision != Raid::Division::NONE) {
      EXPECT_EQ(arenaBanner.calls[0].division, pictures.m_DivisionSprites.At(c.arenaDivision));
    }
    EXPECT_EQ(Shows(In(C::kRaidLeague, "Rank")), c.raidRank);
    ASSERT_EQ(raidBanner.calls.size(), 1u);
    EXPECT_EQ(raidBanner.calls[0].league, pictures.m_LeagueSprites.At(c.raidLeague));
    EXPECT_FALSE(raidBanner.calls[0].cup);
    EXPECT_EQ(raidBanner.calls[0].hasDivision, c.raidDivision != Raid::Division::NONE);
  }
}

TEST_F(ProfileScreen, StatisticsTextsWithTheirSpriteTags) {
  player->m_ELO = 1250;
  player->m_MaxELO = 1300;
  player->m_StatsSeason.m_PVPMaxTrophies = 1280;
  player->m_StatsSeason.m_PVPMatchesWon = 7;
  player->m_Stats.m_PVPMatchesWon = 30;
  player->m_StatsSeason.m_Skulls = 12;
  player->m_RaidProgress.m_Score = 420;
  SetServerConfig(4);
  profile->Setup();
  // The spacing differs on purpose in these expectations: the league blocks put the sprite tag
  // directly after the number, the season statistics put a space before it.
  EXPECT_EQ(Shows(In(C::kArenaLeague, "Trophies")), "1250<sprite name=trophy_icon>");
  EXPECT_EQ(Shows(In(C::kSeasonStats, "MaxElo")), "1300 <sprite name=trophy_icon>");
  EXPECT_EQ(Shows(In(C::kSeasonStats, "MaxEloSeason")), "1280 <sprite name=trophy_icon>");
  EXPECT_EQ(Shows(In(C::kRaidLeague, "Score")), "420<sprite name=ring_icon>");
  EXPECT_EQ(Shows(In(C::kSeasonStats, "SeasonSkulls")), "12 <sprite name=death>");
  // The total adds the running season to the stored statistics: 30 + 7 = 37. The season's own
  // victories stay at 7.
  EXPECT_EQ(Shows(In(C::kSeasonStats, "TotalVictories")), "37");
  EXPECT_EQ(Shows(In(C::kSeasonStats, "SeasonVictories")), "7");
  EXPECT_EQ(Shows(In(C::kSeasonStats, "Title")), "Season 4 stats");
  EXPECT_EQ(Shows(In(C::kSeasonStats, "ArenaTitle")), "Second arena");
  const ProgressionRewardsDataSDef& road = *GameUtils::GameData().GetProgressionRewardsData();
  EXPECT_EQ(The(profile->m_DioramaImage).GetSprite(), road.m_Arenas[1].m_Diorama);
  // Draws a frame with the new texts before the snapshot is taken.
  harness_.Step();
  driver_.Snapshot("ProfileScreen.Statistics");
}

TEST_F(ProfileScreen, WithoutAServerConfigurationTheSeasonIsMinusOne) {
  profile->Setup();
  // `SetUp` left the server configuration null, and the title then falls back to -1 instead of
  // failing.
  EXPECT_EQ(Shows(In(C::kSeasonStats, "Title")), "Season -1 stats");
}

TEST_F(ProfileScreen, AnArenaIndexOffTheRoadLeavesTheArenaEmpty) {
  // One index below the road and one past its end, since both sides need their own bound.
  for (int index : {-1, 4}) {
    SCOPED_TRACE(index);
    // Every round starts from a valid arena, so the empty title and picture below prove that the
    // old ones are cleared and not just left unset.
    menus.lastArena = 1;
    profile->Setup();
    ASSERT_EQ(Shows(In(C::kSeasonStats, "ArenaTitle")), "Second arena");
    menus.lastArena = index;
    const std::size_t errors = Errors("not on the road");
    profile->Setup();
    EXPECT_EQ(Shows(In(C::kSeasonStats, "ArenaTitle")), "");
    EXPECT_EQ(The(profile->m_DioramaImage).GetSprite(), nullptr);
    // One setup reports the bad index once, not once for the title and again for the picture.
    EXPECT_EQ(Errors("not on the road"), errors + 1);
  }
}

TEST_F(ProfileScreen, TheTolkTextFollowsTheTolkId) {
  for (const char* tolkId : {"", "tolk-1"}) {
    SCOPED_TRACE(tolkId);
    player->m_TolkId = tolkId;
    profile->Setup();
    const bool linked = std::string(tolkId) != "";
    EXPECT_EQ(driver_.Shown(In(C::kTolk, C::kLinked)), linked);
    EXPECT_EQ(driver_.Shown(In(C::kTolk, C::kNotLinked)), !linked);
  }
  // An absent id counts as not linked as well.
  player->m_TolkId.reset();
  profile->Setup();
  EXPECT_FALSE(driver_.Shown(In(C::kTolk, C::kLinked)));
  EXPECT_EQ(Shows(In(C::kTolk, C::kNotLinked)), Tr("PROFILE/TID_NOT_LINKED_WITH_TOLK"));
}

TEST_F(ProfileScreen, ThePlayersAccountIdShowsUnderTheTolkLine) {
  ASSERT_FALSE(player->GetPlayerId().empty());
  // The test never calls `Setup`, so the id has to be there from the moment the section is built.
  EXPECT_EQ(Shows(C::kAccountId), Tr("MISC/TID_ID") + ": " + player->GetPlayerId());
}

TEST_F(ProfileScreen, TheDrawListShowsTheTextsAndTheGreyedGrid) {
  player->m_ELO = 1250;
  // With an avatar already set, opening the panel does not start saving the default one, whose
  // blocker popup would cover the grid.
  player->m_AvatarId = "avatar_0001";
  profile->Setup();
  ASSERT_TRUE(Tap(C::kEditAvatar));
  const engine::DrawList& list = harness_->Facility<engine::UiScreen>().LastDrawList();
  const std::string dump = engine::DumpDrawList(list);
  const engine::DrawItem* trophies = list.First("ArenaLeague/Trophies");
  ASSERT_NE(trophies, nullptr) << dump;
  // The tag in the text has to be recognised as a sprite when drawn, which the label's plain text
  // cannot show.
  EXPECT_NE(engine::DumpDrawItem(*trophies).find("sprites=trophy_icon"), std::string::npos) << dump;
  // The grid's icons in order, each in its own cell: two usable, one greyed.
  std::vector<const engine::DrawItem*> icons;
  for (const engine::DrawItem& item : list.items) {
    const std::size_t slash = item.path.rfind('/');
    // Keeps the items inside the grid whose last path part begins with the seven characters
    // "avatar_", which leaves out a slot's marks and frames. The first condition also guarantees
    // that a slash was found before `slash` is used.
    if (item.path.find("AvatarsScroll/Content/") != std::string::npos &&
        item.path.compare(slash + 1, 7, "avatar_") == 0)
      icons.push_back(&item);
  }
  ASSERT_EQ(icons.size(), 3u) << dump;
  EXPECT_EQ(icons[0]->color, engine::Color::White());
  EXPECT_EQ(icons[1]->color, engine::Color::White());
  EXPECT_EQ(icons[2]->color, kGrey);
  // Different positions show that the container laid the slots out; without that they would be
  // drawn on top of each other.
  EXPECT_LT(icons[0]->screen.x, icons[1]->screen.x) << dump;
  driver_.Snapshot("ProfileScreen.AvatarPanel");
}

// --- The buttons -------------------------------------------------------------

TEST_F(ProfileScreen, ArenaPassesTolkAndQuestsButtonsOpenTheirPopups) {
  struct Case {
    std::string button;
    ui::PopupKind popup;
  };
  for (const Case& c : {Case{C::kArenaPasses, ui::PopupKind::INFO}, Case{C::kTolkButton, ui::PopupKind::ACCOUNT},
                        Case{C::kQuests, ui::PopupKind::QUESTS}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(Tap(c.button));
    EXPECT_TRUE(PopupShown(c.popup));
    if (c.popup == ui::PopupKind::INFO) {
      const ui::PopupInfoHandler& info =
          The(The(Popups().GetPopupByType(ui::PopupKind::INFO)).Get<ui::PopupInfoHandler>());
      // The information popup has several blocks; the arena passes button must show the tickets
      // and leave the statistics hidden.
      EXPECT_TRUE(The(info.m_ArenaTickets).ActiveSelf());
      EXPECT_FALSE(The(info.m_Stats).ActiveSelf());
    }
    // The popup is closed and given a second to go away, because its background would otherwise
    // take the tap meant for the next button.
    Popups().CloseLastShownPopup();
    harness_.StepFor(1.0f);
  }
  // The quests popup was set up once in the whole loop, with `true` for its achievements argument.
  EXPECT_EQ(questSetups, std::vector<bool>{true});
}

TEST_F(ProfileScreen, TheHomeButtonClosesTheLastPopupAndReturnsHome) {
  ASSERT_TRUE(Tap(C::kHome));
  // With no popup shown the button still goes home, so closing a popup is not a condition for it.
  EXPECT_EQ(menus.header.calls, std::vector<std::string>{"ReturnToMainMenu"});
  // A popup still shown goes first. (A player reaches the button only past
  // the popup's background, which closes it: the operation itself.)
  Popups().ShowPopup(ui::PopupKind::ACCOUNT, true);
  harness_.Step();
  ASSERT_TRUE(PopupShown(ui::PopupKind::ACCOUNT));
  profile->OnHomeButtonClicked();
  EXPECT_FALSE(PopupShown(ui::PopupKind::ACCOUNT));
  EXPECT_EQ(menus.header.calls, (std::vector<std::string>{"ReturnToMainMenu", "ReturnToMainMenu"}));
}

// --- The avatar grid ---------------------------------------------------------

TEST_F(ProfileScreen, TheGridListsUsableAvatarsThenClaimableOnesGreyedAndNew) {
  player->m_AvatarId = "avatar_0002";
  profile->Setup();
  ASSERT_TRUE(Tap(C::kEditAvatar));
  EXPECT_TRUE(driver_.Shown(C::kAvatarPanel));
  // Usable avatars come first and the claimable one last, even though none of them was unlocked
  // explicitly for this player.
  EXPECT_EQ(GridIds(), (std::vector<std::string>{"avatar_0001", "avatar_0002", "avatar_0015"}));
  EXPECT_EQ(Tint("avatar_0001"), engine::Color::White());
  EXPECT_EQ(Tint("avatar_0015"), kGrey);
  EXPECT_FALSE(MarkedNew("avatar_0001"));
  EXPECT_TRUE(MarkedNew("avatar_0015"));
  // The player's current avatar is highlighted on opening, without a click.
  EXPECT_TRUE(Highlighted("avatar_0002"));
  EXPECT_FALSE(Highlighted("avatar_0001"));
  EXPECT_EQ(Shows(C::kAvatarName), Tr("AVATAR/TID_AVATAR_0002_NAME"));
  EXPECT_FALSE(ClaimShown());
  EXPECT_EQ(overview.newAvatars, 0);
  // The slot's own button picks its avatar; a claimable one shows the claim.
  ASSERT_TRUE(Tap("avatar_0015"));
  EXPECT_TRUE(Highlighted("avatar_0015"));
  EXPECT_FALSE(Highlighted("avatar_0002"));
  EXPECT_EQ(Shows(C::kAvatarName), Tr("AVATAR/TID_AVATAR_0015_NAME"));
  EXPECT_TRUE(ClaimShown());
}

TEST_F(ProfileScreen, TheRegistrationDateDecidesWhetherAnAvatarIsClaimable) {
  // The date itself is still included: an account created exactly then sees three slots, one
  // created a single unit later sees two.
  for (const auto& [creation, listed] : {std::pair{SigilDate(), true}, std::pair{SigilDate() + 1, false}}) {
    SCOPED_TRACE(creation);
    player->m_CreationTime = creation;
    ASSERT_TRUE(Tap(C::kEditAvatar));
    const std::vector<std::string> ids = GridIds();
    EXPECT_EQ(std::find(ids.begin(), ids.end(), "avatar_0015") != ids.end(), listed);
    EXPECT_EQ(ids.size(), listed ? 3u : 2u);
    profile->ShowAvatarPanel(false);
    // The default avatar of an empty one is saved on the way (see below).
    ASSERT_TRUE(Settle());
    Popups().CloseAllPopups();
    harness_.Step();
  }
}

TEST_F(ProfileScreen, CheckConfirmationComparesTheDateWithTheCreationTime) {
  struct Case {
    bool requiresUnlock;
    const char* date;
    std::int64_t creation;
    bool claimable;
  };
  const std::int64_t march = *ParseDayMonthYear("01/03/2026");
  // The rows around `march` pin the comparison as "up to and including". The last row shows that
  // an early account is not enough: an avatar that needs no unlocking is never claimable.
  const Case cases[] = {
      {true, "01/03/2026", march, true},
      {true, "01/03/2026", march + 1, false},
      {true, "01/03/2026", march - 1, true},
      {true, "", 1, false},
      {true, "", 0, true},
      {false, "01/03/2026", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + std::to_string(c.creation));
    // Built by hand instead of taken from the game data, because the check uses nothing but the
    // definition passed in and the player's creation time.
    AvatarDef avatar;
    avatar.m_Id = "avatar_test";
    avatar.m_RequiresUnlock = c.requiresUnlock;
    avatar.m_strRequiresRegistrationDate = c.date;
    player->m_CreationTime = c.creation;
    EXPECT_EQ(profile->CheckConfirmation(avatar), c.claimable);
  }
}

TEST_F(ProfileScreen, ANewMarkShowsOnTheFirstGridOnly) {
  player->m_UnlockedAvatars = std::vector<std::string>{"avatar_0015"};
  player->m_NewUnlockedAvatars = {"avatar_0015"};
  player->m_AvatarId = "avatar_0001";
  ASSERT_TRUE(Tap(C::kEditAvatar));
  // The unlocked avatar also meets the registration date, yet it must be listed once, among the
  // usable ones.
  EXPECT_EQ(GridIds(), (std::vector<std::string>{"avatar_0001", "avatar_0002", "avatar_0015"}));
  EXPECT_TRUE(MarkedNew("avatar_0015"));
  EXPECT_EQ(Tint("avatar_0015"), engine::Color::White());
  // Building the grid empties the player's list of new avatars, which is why the second opening
  // below shows no mark.
  EXPECT_TRUE(player->m_NewUnlockedAvatars.empty());
  EXPECT_EQ(overview.newAvatars, 0);
  ASSERT_TRUE(Tap(C::kClosePanel));
  ASSERT_TRUE(Tap(C::kEditAvatar));
  EXPECT_FALSE(MarkedNew("avatar_0015"));
}

TEST_F(ProfileScreen, AnEmptyAvatarHighlightsTheDefaultAndSavesItAtOnce) {
  // The default for a player without an avatar is "avatar_0015"; unlocking it makes it a usable
  // pick that can be saved.
  player->m_UnlockedAvatars = std::vector<std::string>{"avatar_0015"};
  player->m_AvatarId = "";
  driver_.Mark();
  ASSERT_TRUE(Tap(C::kEditAvatar));
  EXPECT_TRUE(Highlighted("avatar_0015"));
  EXPECT_EQ(driver_.PopupsShown().size(), 1u);
  // `rfind` with position 0 tests whether the entry starts with this text, so whatever follows the
  // popup's name does not matter.
  EXPECT_EQ(driver_.PopupsShown().at(0).rfind("show BLOCKER", 0), 0u);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(avatars.Saved(), std::vector<std::string>{"avatar_0015"});
  const auto puts = backend_.RequestsTo("players/self/avatars");
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(puts[0].method, "PUT");
  // Compared as parsed JSON, so spacing in the body is irrelevant.
  EXPECT_EQ(nlohmann::json::parse(puts[0].body), (nlohmann::json{{"avatarId", "avatar_0015"}}));
  // After a successful save the player holds the new id, the blocker goes away by itself, and both
  // the profile overview and the menus' header are refreshed.
  EXPECT_EQ(player->m_AvatarId, "avatar_0015");
  EXPECT_FALSE(PopupShown(ui::PopupKind::BLOCKER));
  EXPECT_EQ(overview.setups, 1);
  EXPECT_EQ(menus.header.calls, std::vector<std::string>{"UpdateAvatar"});
}

TEST_F(ProfileScreen, ClosingOnTheCurrentAvatarSavesNothingAndFocusesEdit) {
  player->m_AvatarId = "avatar_0002";
  ASSERT_TRUE(Tap(C::kEditAvatar));
  EXPECT_FALSE(PopupShown(ui::PopupKind::BLOCKER));
  ASSERT_TRUE(Tap(C::kClosePanel));
  EXPECT_FALSE(driver_.Shown(C::kAvatarPanel));
  EXPECT_FALSE(PopupShown(ui::PopupKind::BLOCKER));
  // The focus returns to the button that opened the panel, so that navigation without a pointer
  // does not stay on a hidden control.
  EXPECT_EQ(harness_->Facility<engine::UiInput>().GetSelection().Current(),
            &The(profile->m_EditAvatarButton).GetObject());
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(backend_.RequestsTo("players/self/avatars").empty());
}

// No control asks for an id that no slot holds: the operation itself.
TEST_F(ProfileScreen, AnIdNoSlotHoldsOnlyHidesThePreviousHighlight) {
  player->m_AvatarId = "avatar_0002";
  ASSERT_TRUE(Tap(C::kEditAvatar));
  const int selected = profile->m_SelectedSlotIndex;
  profile->OnArtClicked("avatar_9999", -1);
  EXPECT_FALSE(Highlighted("avatar_0002"));
  // An unknown id changes neither the index nor the name, so the selection still refers to the old
  // slot although its highlight is off.
  EXPECT_EQ(profile->m_SelectedSlotIndex, selected);
  EXPECT_EQ(Shows(C::kAvatarName), Tr("AVATAR/TID_AVATAR_0002_NAME"));
}

TEST_F(ProfileScreen, BackClosesThePanelFirstThenLeavesTheSection) {
  menus.SetProfileSection();
  player->m_AvatarId = "avatar_0001";
  ASSERT_TRUE(Tap(C::kEditAvatar));
  menus.calls.clear();
  // The first back makes `CloseProfile` return false, which keeps the section open. The second
  // finds the panel closed, so the section is released and the number of avatars to claim is
  // updated.
  menus.OnGoBack();
  EXPECT_FALSE(driver_.Shown(C::kAvatarPanel));
  EXPECT_EQ(menus.section, MenusNavigation::kProfileSection);
  menus.OnGoBack();
  EXPECT_EQ(menus.section, core_testing::RecordingMenus::kHomeSection);
  EXPECT_EQ(menus.calls, (std::vector<std::string>{"OnGoBack", "OnGoBack", "DestroyOnDemandSection 7",
                                                   "UpdateNumberAvatarsToClaim"}));
}

TEST_F(ProfileScreen, BackBeforeAnyGridLeavesWithoutReleasingAnything) {
  menus.SetProfileSection();
  menus.calls.clear();
  // Without a grid `CloseProfile` returns true early, so the menus receive neither the release nor
  // the avatar count.
  EXPECT_TRUE(profile->CloseProfile());
  EXPECT_TRUE(menus.calls.empty());
}

TEST_F(ProfileScreen, AClaimUnlocksTheAnsweredAvatar) {
  // The backend grants another avatar than the one asked, a little later.
  avatars.ScriptNext("POST", local_backend::ScriptedReply::Success({{"avatarId", "avatar_0016"}}).After(200));
  player->m_AvatarId = "avatar_0001";
  ASSERT_TRUE(Tap(C::kEditAvatar));
  ASSERT_TRUE(Tap("avatar_0015"));
  ASSERT_TRUE(ClaimShown());
  ASSERT_TRUE(Tap(C::kClaim));
  // The scripted delay keeps the request open long enough to see the button disabled, which
  // prevents a second claim while one is running.
  EXPECT_FALSE(driver_.Interactable(C::kClaim));
  ASSERT_TRUE(Until([&] { return PopupShown(ui::PopupKind::CONFIRMATION); }));
  const auto posts = backend_.RequestsTo("players/self/avatars");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].method, "POST");
  EXPECT_EQ(nlohmann::json::parse(posts[0].body), (nlohmann::json{{"avatarId", "avatar_0015"}}));
  EXPECT_EQ(Confirmation().ShownTexts().title, UpperCase(Tr("POPUPS/TID_CONGRATULATIONS")));
  EXPECT_EQ(Confirmation().ShownTexts().text, Tr("POPUPS/TID_ITEM_CLAIMED"));
  ASSERT_TRUE(player->m_UnlockedAvatars.has_value());
  // What the player gains is the id in the answer, "avatar_0016", not the one sent. The slot that
  // was claimed still turns usable below, as it is the highlighted one that gets updated.
  EXPECT_EQ(*player->m_UnlockedAvatars, std::vector<std::string>{"avatar_0016"});
  EXPECT_EQ(Tint("avatar_0015"), engine::Color::White());
  EXPECT_FALSE(MarkedNew("avatar_0015"));
  EXPECT_FALSE(ClaimShown());
  EXPECT_TRUE(The(profile->m_ClaimButton).Interactable());
}

TEST_F(ProfileScreen, AFailedClaimShowsTheErrorAndChangesNothing) {
  struct Case {
    const char* name;
    local_backend::ScriptedReply reply;
    BackendResponseCode code;
  };
  // A code from the backend is shown as it is, and status 500 becomes an internal error. A reply
  // that cannot be read, whether not JSON or with a number where the id should be, counts as a
  // connection error.
  const Case cases[] = {
      {"backend code", local_backend::ScriptedReply::Code(BackendResponseCode::BAD_REQUEST),
       BackendResponseCode::BAD_REQUEST},
      {"error status", local_backend::ScriptedReply::HttpStatus(500), BackendResponseCode::INTERNAL_ERROR},
      {"not json", local_backend::ScriptedReply::NotJson(), BackendResponseCode::CONNECTION_ERROR},
      {"wrong type", local_backend::ScriptedReply::Success({{"avatarId", 15}}), BackendResponseCode::CONNECTION_ERROR},
  };
  player->m_AvatarId = "avatar_0001";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    avatars.ScriptNext("POST", c.reply);
    ASSERT_TRUE(Tap(C::kEditAvatar));
    ASSERT_TRUE(Tap("avatar_0015"));
    ASSERT_TRUE(Tap(C::kClaim));
    ASSERT_TRUE(Until([&] { return PopupShown(ui::PopupKind::CONFIRMATION); }));
    EXPECT_EQ(Confirmation().ShownTexts().title, UpperCase(Tr("POPUPS/TID_TEXT_ERROR")));
    EXPECT_EQ(Confirmation().ShownTexts().text, GameUtils::GetErrorText(c.code));
    EXPECT_FALSE(player->m_UnlockedAvatars.has_value());
    EXPECT_EQ(Tint("avatar_0015"), kGrey);
    EXPECT_TRUE(ClaimShown());
    // The button must be enabled again after a failure too, or the player could not retry.
    EXPECT_TRUE(driver_.Interactable(C::kClaim));
    Popups().ClosePopup(ui::PopupKind::CONFIRMATION);
    harness_.Step();
    // The highlighted avatar is still not usable, so closing the panel saves nothing and the next
    // case starts from a new grid.
    profile->ShowAvatarPanel(false);
  }
}

TEST_F(ProfileScreen, AFailedSaveLeavesTheAvatarAndItsButtonsDecideTheHighlight) {
  struct Case {
    const char* name;
    local_backend::ScriptedReply reply;
    BackendResponseCode code;
    bool closeAnyway;
  };
  const Case cases[] = {
      {"code, close anyway", local_backend::ScriptedReply::Code(BackendResponseCode::BAD_REQUEST),
       BackendResponseCode::BAD_REQUEST, true},
      {"code, ok", local_backend::ScriptedReply::Code(BackendResponseCode::BAD_REQUEST),
       BackendResponseCode::BAD_REQUEST, false},
      {"not json", local_backend::ScriptedReply::NotJson(), BackendResponseCode::CONNECTION_ERROR, true},
      {"error status", local_backend::ScriptedReply::HttpStatus(500), BackendResponseCode::INTERNAL_ERROR, false},
  };
  player->m_AvatarId = "avatar_0001";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    avatars.ScriptNext("PUT", c.reply);
    ASSERT_TRUE(Tap(C::kEditAvatar));
    ASSERT_TRUE(Tap("avatar_0002"));
    ASSERT_TRUE(Tap(C::kClosePanel));
    // The blocker stays up after a failure to offer its two buttons, so the wait is for its action
    // to end and not for the popup to close.
    ASSERT_TRUE(Until([&] {
      const ui::PopupBlockerHandler* blocker = Blocker();
      return blocker != nullptr && !blocker->m_ActionRunning;
    }));
    ui::PopupBlockerHandler& blocker = *Blocker();
    EXPECT_EQ(player->m_AvatarId, "avatar_0001");
    EXPECT_EQ(The(blocker.m_Text).Text(), GameUtils::GetErrorText(c.code));
    EXPECT_EQ(The(blocker.m_TextSecondaryButton).Text(), Tr("MISC/TID_CLOSE_ANYWAY"));
    // The shipped blocker's buttons, tapped.
    if (c.closeAnyway) {
      EXPECT_TRUE(Tap(Tr("MISC/TID_CLOSE_ANYWAY")));
      // Closing anyway gives the pick up and moves the highlight back to the avatar the player
      // still has. The OK button only dismisses the message and leaves the pick highlighted.
      EXPECT_TRUE(Highlighted("avatar_0001"));
      EXPECT_FALSE(Highlighted("avatar_0002"));
    } else {
      EXPECT_TRUE(Tap(Tr("MISC/TID_OK")));
      EXPECT_TRUE(Highlighted("avatar_0002"));
    }
    EXPECT_FALSE(PopupShown(ui::PopupKind::BLOCKER));
    // The count runs over all the cases, so zero means that no failed save refreshed the overview.
    EXPECT_EQ(overview.setups, 0);
  }
  // None of the four attempts reached the backend's stored avatars, whichever button was pressed
  // afterwards.
  EXPECT_TRUE(avatars.Saved().empty());
}

}  // namespace
