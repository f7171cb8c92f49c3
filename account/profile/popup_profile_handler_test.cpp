#include "account/profile/popup_profile_handler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "account/profile/avatar_icon_selector_slot.h"
#include "account/profile/profile_section_layout.h"
#include "account/testing/profile_screens_fixture.h"
#include "content/defs/avatar_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/league_assets_configurator.h"
#include "content/tables/progression_rewards.h"
#include "core/errors/error_texts.h"
#include "engine/input/selection.h"
#include "engine/input/ui_input.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_screen.h"
#include "testing/backend/scripted_reply.h"
#include "ui/popups/popup_blocker_handler.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/testing/progression_widget_stand_ins.h"
#include "ui/testing/screen_driver.h"

namespace {

using engine::testing::The;

using Slots = std::vector<engine::Ref<AvatarIconSelectorSlot>>;

class ProfileScreen : public account_testing::ProfileScreensTest {
 protected:
  void SetUp() override {
    ProfileScreensTest::SetUp();
    engine::Object& canvas = pf.e.CreateObject("MenusCanvas");
    canvas.Add<engine::Canvas>();
    engine::Object& section = pf.e.CreateObject("ProfileSection", &canvas);
    account::BuildProfileSectionLayout(section);
    PopupProfileHandler* found = section.Get<PopupProfileHandler>();
    if (found == nullptr) throw std::logic_error("no profile screen");
    PopupProfileHandler& screen = *found;
    screen.m_ProfileOverview.Fill(overview);
    screen.m_ArenaBanner.Fill(arenaBanner);
    screen.m_RaidBanner.Fill(raidBanner);
    screen.m_WinStreakHandler.Fill(winStreak);
    profile = &screen;
    menus().profile = profile;
    menus().lastArena = 1;
  }

  core_testing::RecordingMenus& menus() { return pf.slots.menus; }
  std::string Text(const engine::Ref<engine::Label>& label) { return popups_testing::TextOf(label); }
  bool Shown(const engine::Ref<engine::Object>& object) { return The(object).ActiveSelf(); }

  std::vector<std::string> GridIds() {
    std::vector<std::string> ids;
    for (const auto& slot : *profile->m_AvatarSlots) ids.push_back(The(slot).m_DefId());
    return ids;
  }
  AvatarIconSelectorSlot& SlotOf(const std::string& id) {
    for (const auto& slot : *profile->m_AvatarSlots)
      if (The(slot).m_DefId() == id) return The(slot);
    throw std::logic_error("no slot " + id);
  }
  bool Highlighted(const std::string& id) { return The(SlotOf(id).m_SelectedImage).Enabled(); }
  bool MarkedNew(const std::string& id) { return The(SlotOf(id).m_NewAvatar).ActiveSelf(); }
  engine::Color Tint(const std::string& id) { return The(SlotOf(id).m_Image).GetColor(); }
  bool ClaimShown() { return The(profile->m_ClaimButton).GetObject().ActiveSelf(); }
  ui::PopupBlockerHandler* Blocker() {
    engine::Object* popup = pf.manager->GetPopupByType(ui::PopupKind::BLOCKER);
    return popup != nullptr ? popup->Get<ui::PopupBlockerHandler>() : nullptr;
  }
  std::int64_t SigilDate() { return GameUtils::GameData().GetAvatarById("avatar_0015").m_RequiresRegistrationDate(); }

  PopupProfileHandler* profile = nullptr;
  core_testing::RecordingProfileOverview overview;
  ui_testing::StandInWinDefeatWings arenaBanner;
  ui_testing::StandInWinDefeatWings raidBanner;
  ui_testing::StandInWinStreak winStreak;
};

// --- Level, leagues and statistics -------------------------------------------

TEST_F(ProfileScreen, AtTheMaximumLevelTheBarIsFinishedAndTheRewardEmpty) {
  player->m_Level = 21;
  The(profile->m_Reward).SetSprite(engine::Sprite::Make("reward", 10, 10));
  menus().SetProfileSection();
  EXPECT_EQ(menus().section, MenusNavigation::kProfileSection);
  EXPECT_EQ(Text(profile->m_Level), "21");
  EXPECT_EQ(Text(The(profile->m_ProgressBar).m_Text), "MAX XP");
  EXPECT_FLOAT_EQ(The(The(profile->m_ProgressBar).m_MainProgressImage).FillAmount(), 1.0f);
  EXPECT_EQ(The(profile->m_Reward).GetSprite(), nullptr);
  EXPECT_FALSE(Shown(profile->m_RewardBox));
}

TEST_F(ProfileScreen, BelowTheMaximumTheBarShowsTheLevelsShare) {
  player->m_Level = 3;
  player->m_Experience = 300;  // levels 2 and 3 start at 225 and 375
  const engine::SpritePtr reward = engine::Sprite::Make("reward", 10, 10);
  The(profile->m_Reward).SetSprite(reward);
  profile->Setup();
  const ui::ImageProgressBarHandler& bar = The(profile->m_ProgressBar);
  EXPECT_FLOAT_EQ(bar.m_Value, 75.0f);
  EXPECT_FLOAT_EQ(bar.m_MaxValue, 150.0f);
  EXPECT_FLOAT_EQ(bar.m_MinValue, 0.0f);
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
    const char* arenaRank;
    Raid::League arenaLeague;
    Raid::Division arenaDivision;  // NONE: no division picture
    const char* raidRank;
  };
  const Case cases[] = {
      {1250, Raid::League::QUILLMAR, Raid::Division::NONE, "QUILLMAR", Raid::League::QUILLMAR, Raid::Division::NONE,
       "QUILLMAR"},
      {950, Raid::League::GOLD, Raid::Division::II, "GOLD II", Raid::League::GOLD, Raid::Division::II, "GOLD II"},
      {450, Raid::League::SILVER, Raid::Division::NONE, "SILVER I", Raid::League::SILVER, Raid::Division::I, "SILVER"},
  };
  const LeagueAssetsConfigurator& pictures = *GameUtils::GameData().GetLeagueAssetsConfigurator();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elo);
    arenaBanner.calls.clear();
    raidBanner.calls.clear();
    player->m_ELO = c.elo;
    player->m_LeaguePVE = c.raidLeague;
    player->m_DivisionPVE = c.raidDivision;
    profile->Setup();
    EXPECT_EQ(Text(profile->m_ArenaRank), c.arenaRank);
    ASSERT_EQ(arenaBanner.calls.size(), 1u);
    EXPECT_EQ(arenaBanner.calls[0].league, pictures.m_LeagueSprites.At(c.arenaLeague));
    EXPECT_TRUE(arenaBanner.calls[0].cup);
    EXPECT_EQ(arenaBanner.calls[0].hasDivision, c.arenaDivision != Raid::Division::NONE);
    if (c.arenaDivision != Raid::Division::NONE) {
      EXPECT_EQ(arenaBanner.calls[0].division, pictures.m_DivisionSprites.At(c.arenaDivision));
    }
    EXPECT_EQ(Text(profile->m_RaidRank), c.raidRank);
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
  EXPECT_EQ(Text(profile->m_ArenaTrophies), "1250<sprite name=trophy_icon>");
  EXPECT_EQ(Text(profile->m_MaxEloText), "1300 <sprite name=trophy_icon>");
  EXPECT_EQ(Text(profile->m_MaxEloSeasonText), "1280 <sprite name=trophy_icon>");
  EXPECT_EQ(Text(profile->m_RaidTrophies), "420<sprite name=ring_icon>");
  EXPECT_EQ(Text(profile->m_SeasonSkullsText), "12 <sprite name=death>");
  EXPECT_EQ(Text(profile->m_TotalVictoriesText), "37");
  EXPECT_EQ(Text(profile->m_SeasonVictoriesText), "7");
  EXPECT_EQ(Text(profile->m_SeasonStatsTitle), "Season 4 stats (4)");
  EXPECT_EQ(Text(profile->m_ArenaTitle), "Second arena");
  const ProgressionRewardsDataSDef& road = *GameUtils::GameData().GetProgressionRewardsData();
  EXPECT_EQ(The(profile->m_DioramaImage).GetSprite(), road.m_Arenas[1].m_Diorama);
}

TEST_F(ProfileScreen, WithoutAServerConfigurationTheSeasonIsMinusOne) {
  profile->Setup();
  EXPECT_EQ(Text(profile->m_SeasonStatsTitle), "Season -1 stats (-1)");
}

TEST_F(ProfileScreen, AnArenaIndexOffTheRoadLeavesTheArenaEmpty) {
  for (int index : {-1, 4}) {
    SCOPED_TRACE(index);
    menus().lastArena = 1;
    profile->Setup();
    ASSERT_EQ(Text(profile->m_ArenaTitle), "Second arena");
    menus().lastArena = index;
    const std::size_t errors = pf.Errors("not on the road");
    profile->Setup();
    EXPECT_EQ(Text(profile->m_ArenaTitle), "");
    EXPECT_EQ(The(profile->m_DioramaImage).GetSprite(), nullptr);
    EXPECT_EQ(pf.Errors("not on the road"), errors + 1);
  }
}

TEST_F(ProfileScreen, TheTolkTextFollowsTheTolkId) {
  for (const char* tolkId : {"", "tolk-1"}) {
    SCOPED_TRACE(tolkId);
    player->m_TolkId = tolkId;
    profile->Setup();
    const bool linked = std::string(tolkId) != "";
    EXPECT_EQ(Shown(profile->m_TextLinkedWithTolk), linked);
    EXPECT_EQ(Shown(profile->m_TextNotLinkedWithTolk), !linked);
  }
  player->m_TolkId.reset();
  profile->Setup();
  EXPECT_FALSE(Shown(profile->m_TextLinkedWithTolk));
}

TEST_F(ProfileScreen, TheDrawListShowsTheTextsAndTheGreyedGrid) {
  player->m_ELO = 1250;
  player->m_AvatarId = "avatar_0001";
  profile->Setup();
  profile->ShowAvatarPanel(true);
  pf.h.Step();
  const engine::DrawList& list = pf.e.Facility<engine::UiScreen>().LastDrawList();
  const std::string dump = engine::DumpDrawList(list);
  const engine::DrawItem* trophies = list.First("ArenaLeague/Trophies");
  ASSERT_NE(trophies, nullptr) << dump;
  EXPECT_NE(engine::DumpDrawItem(*trophies).find("sprites=trophy_icon"), std::string::npos) << dump;
  // The grid's icons in order, each in its own cell: two usable, one greyed.
  std::vector<const engine::DrawItem*> icons;
  for (const engine::DrawItem& item : list.items)
    if (item.path.ends_with("Content/AvatarSlotTemplate(Clone)")) icons.push_back(&item);
  ASSERT_EQ(icons.size(), 3u) << dump;
  EXPECT_EQ(icons[0]->color, engine::Color::White());
  EXPECT_EQ(icons[1]->color, engine::Color::White());
  EXPECT_EQ(icons[2]->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_LT(icons[0]->screen.x, icons[1]->screen.x) << dump;
}

// --- The buttons -------------------------------------------------------------

TEST_F(ProfileScreen, ArenaPassesTolkAndQuestsButtonsOpenTheirPopups) {
  profile->ArenaPassesInfoPopup();
  engine::Object* info = pf.manager->GetPopupByType(ui::PopupKind::INFO);
  ASSERT_TRUE(pf.manager->IsPopupShown(ui::PopupKind::INFO));
  EXPECT_TRUE(The(info->Get<ui::PopupInfoHandler>()->m_ArenaTickets).ActiveSelf());
  EXPECT_FALSE(The(info->Get<ui::PopupInfoHandler>()->m_Stats).ActiveSelf());
  profile->OnTolkButtonClicked();
  EXPECT_TRUE(pf.manager->IsPopupShown(ui::PopupKind::ACCOUNT));
  profile->OnQuestsButtonClicked();
  EXPECT_TRUE(pf.manager->IsPopupShown(ui::PopupKind::QUESTS));
  EXPECT_EQ(questSetups, std::vector<bool>{true});
}

TEST_F(ProfileScreen, TheHomeButtonClosesTheLastPopupAndReturnsHome) {
  profile->OnTolkButtonClicked();
  ASSERT_TRUE(pf.manager->IsPopupShown(ui::PopupKind::ACCOUNT));
  profile->OnHomeButtonClicked();
  EXPECT_FALSE(pf.manager->IsPopupShown(ui::PopupKind::ACCOUNT));
  EXPECT_EQ(menus().header.calls, std::vector<std::string>{"ReturnToMainMenu"});
}

// --- The avatar grid ---------------------------------------------------------

TEST_F(ProfileScreen, TheGridListsUsableAvatarsThenClaimableOnesGreyedAndNew) {
  player->m_AvatarId = "avatar_0002";
  profile->Setup();
  profile->ShowAvatarPanel(true);
  EXPECT_TRUE(Shown(profile->m_PanelAvatar));
  EXPECT_EQ(GridIds(), (std::vector<std::string>{"avatar_0001", "avatar_0002", "avatar_0015"}));
  EXPECT_EQ(Tint("avatar_0001"), engine::Color::White());
  EXPECT_EQ(Tint("avatar_0015"), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_FALSE(MarkedNew("avatar_0001"));
  EXPECT_TRUE(MarkedNew("avatar_0015"));
  EXPECT_TRUE(Highlighted("avatar_0002"));
  EXPECT_FALSE(Highlighted("avatar_0001"));
  EXPECT_EQ(Text(profile->m_AvatarName), "Mask");
  EXPECT_FALSE(ClaimShown());
  EXPECT_EQ(overview.newAvatars, 0);
  // The slot's own button picks its avatar; a claimable one shows the claim.
  SlotOf("avatar_0015").GetObject().Get<engine::Button>()->Press();
  EXPECT_TRUE(Highlighted("avatar_0015"));
  EXPECT_FALSE(Highlighted("avatar_0002"));
  EXPECT_EQ(Text(profile->m_AvatarName), "Sigil");
  EXPECT_TRUE(ClaimShown());
}

TEST_F(ProfileScreen, TheRegistrationDateDecidesWhetherAnAvatarIsClaimable) {
  for (const auto& [creation, listed] : {std::pair{SigilDate(), true}, std::pair{SigilDate() + 1, false}}) {
    SCOPED_TRACE(creation);
    player->m_CreationTime = creation;
    profile->ShowAvatarPanel(true);
    const std::vector<std::string> ids = GridIds();
    EXPECT_EQ(std::find(ids.begin(), ids.end(), "avatar_0015") != ids.end(), listed);
    EXPECT_EQ(ids.size(), listed ? 3u : 2u);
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
  profile->ShowAvatarPanel(true);
  EXPECT_EQ(GridIds(), (std::vector<std::string>{"avatar_0001", "avatar_0002", "avatar_0015"}));
  EXPECT_TRUE(MarkedNew("avatar_0015"));
  EXPECT_EQ(Tint("avatar_0015"), engine::Color::White());
  EXPECT_TRUE(player->m_NewUnlockedAvatars.empty());
  EXPECT_EQ(overview.newAvatars, 0);
  profile->ShowAvatarPanel(false);
  profile->ShowAvatarPanel(true);
  EXPECT_FALSE(MarkedNew("avatar_0015"));
}

TEST_F(ProfileScreen, AnEmptyAvatarHighlightsTheDefaultAndSavesItAtOnce) {
  player->m_UnlockedAvatars = std::vector<std::string>{"avatar_0015"};
  player->m_AvatarId = "";
  profile->ShowAvatarPanel(true);
  EXPECT_TRUE(Highlighted("avatar_0015"));
  EXPECT_TRUE(pf.manager->IsPopupShown(ui::PopupKind::BLOCKER));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(avatars.Saved(), std::vector<std::string>{"avatar_0015"});
  const auto puts = backend.RequestsTo("players/self/avatars");
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(puts[0].method, "PUT");
  EXPECT_EQ(nlohmann::json::parse(puts[0].body), (nlohmann::json{{"avatarId", "avatar_0015"}}));
  EXPECT_EQ(player->m_AvatarId, "avatar_0015");
  EXPECT_FALSE(pf.manager->IsPopupShown(ui::PopupKind::BLOCKER));
  EXPECT_EQ(overview.setups, 1);
  EXPECT_EQ(menus().header.calls, std::vector<std::string>{"UpdateAvatar"});
}

TEST_F(ProfileScreen, ClosingOnTheCurrentAvatarSavesNothingAndFocusesEdit) {
  player->m_AvatarId = "avatar_0002";
  profile->ShowAvatarPanel(true);
  EXPECT_FALSE(pf.manager->IsPopupShown(ui::PopupKind::BLOCKER));
  profile->ShowAvatarPanel(false);
  EXPECT_FALSE(Shown(profile->m_PanelAvatar));
  EXPECT_FALSE(pf.manager->IsPopupShown(ui::PopupKind::BLOCKER));
  EXPECT_EQ(pf.e.Facility<engine::UiInput>().GetSelection().Current(), &The(profile->m_EditAvatarButton).GetObject());
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(backend.RequestsTo("players/self/avatars").empty());
}

TEST_F(ProfileScreen, AnIdNoSlotHoldsOnlyHidesThePreviousHighlight) {
  player->m_AvatarId = "avatar_0002";
  profile->ShowAvatarPanel(true);
  const int selected = profile->m_SelectedSlotIndex;
  profile->OnArtClicked("avatar_9999", -1);
  EXPECT_FALSE(Highlighted("avatar_0002"));
  EXPECT_EQ(profile->m_SelectedSlotIndex, selected);
  EXPECT_EQ(Text(profile->m_AvatarName), "Mask");
}

TEST_F(ProfileScreen, BackClosesThePanelFirstThenLeavesTheSection) {
  menus().SetProfileSection();
  player->m_AvatarId = "avatar_0001";
  profile->ShowAvatarPanel(true);
  menus().calls.clear();
  menus().OnGoBack();
  EXPECT_FALSE(Shown(profile->m_PanelAvatar));
  EXPECT_EQ(menus().section, MenusNavigation::kProfileSection);
  menus().OnGoBack();
  EXPECT_EQ(menus().section, core_testing::RecordingMenus::kHomeSection);
  EXPECT_EQ(menus().calls, (std::vector<std::string>{"OnGoBack", "OnGoBack", "DestroyOnDemandSection 7",
                                                     "UpdateNumberAvatarsToClaim"}));
}

TEST_F(ProfileScreen, BackBeforeAnyGridLeavesWithoutReleasingAnything) {
  menus().SetProfileSection();
  menus().calls.clear();
  EXPECT_TRUE(profile->CloseProfile());
  EXPECT_TRUE(menus().calls.empty());
}

TEST_F(ProfileScreen, AClaimUnlocksTheAnsweredAvatar) {
  avatars.GrantInstead("avatar_0015", "avatar_0016");
  player->m_AvatarId = "avatar_0001";
  profile->ShowAvatarPanel(true);
  profile->OnArtClicked("avatar_0015", -1);
  ASSERT_TRUE(ClaimShown());
  The(profile->m_ClaimButton).Press();
  EXPECT_FALSE(The(profile->m_ClaimButton).Interactable());
  ASSERT_TRUE(Until([&] { return pf.manager->IsPopupShown(ui::PopupKind::CONFIRMATION); }));
  const auto posts = backend.RequestsTo("players/self/avatars");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].method, "POST");
  EXPECT_EQ(nlohmann::json::parse(posts[0].body), (nlohmann::json{{"avatarId", "avatar_0015"}}));
  EXPECT_EQ(popups_testing::TextOf(pf.Confirmation().m_Title), "CONGRATULATIONS");
  EXPECT_EQ(popups_testing::TextOf(pf.Confirmation().m_Text), "Item claimed");
  ASSERT_TRUE(player->m_UnlockedAvatars.has_value());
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
    profile->ShowAvatarPanel(true);
    profile->OnArtClicked("avatar_0015", -1);
    profile->UnlockAvatarAsync();
    ASSERT_TRUE(Until([&] { return pf.manager->IsPopupShown(ui::PopupKind::CONFIRMATION); }));
    EXPECT_EQ(popups_testing::TextOf(pf.Confirmation().m_Title), "ERROR");
    EXPECT_EQ(popups_testing::TextOf(pf.Confirmation().m_Text), GameUtils::GetErrorText(c.code));
    EXPECT_FALSE(player->m_UnlockedAvatars.has_value());
    EXPECT_EQ(Tint("avatar_0015"), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(ClaimShown());
    EXPECT_TRUE(The(profile->m_ClaimButton).Interactable());
    pf.manager->ClosePopup(ui::PopupKind::CONFIRMATION);
    pf.h.Step();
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
    profile->ShowAvatarPanel(true);
    profile->OnArtClicked("avatar_0002", 1);
    profile->ShowAvatarPanel(false);
    ASSERT_TRUE(Until([&] {
      const ui::PopupBlockerHandler* blocker = Blocker();
      return blocker != nullptr && !blocker->m_ActionRunning;
    }));
    ui::PopupBlockerHandler& blocker = *Blocker();
    EXPECT_EQ(player->m_AvatarId, "avatar_0001");
    EXPECT_EQ(popups_testing::TextOf(blocker.m_Text), GameUtils::GetErrorText(c.code));
    EXPECT_EQ(popups_testing::TextOf(blocker.m_TextSecondaryButton), "Close anyway");
    // The shipped blocker's buttons, tapped.
    ui_testing::ScreenDriver driver(pf.h);
    if (c.closeAnyway) {
      EXPECT_TRUE(driver.Tap("Close anyway"));
      EXPECT_TRUE(Highlighted("avatar_0001"));
      EXPECT_FALSE(Highlighted("avatar_0002"));
    } else {
      EXPECT_TRUE(driver.Tap("Ok"));
      EXPECT_TRUE(Highlighted("avatar_0002"));
    }
    EXPECT_FALSE(pf.manager->IsPopupShown(ui::PopupKind::BLOCKER));
    EXPECT_EQ(overview.setups, 0);
    pf.h.Step();
  }
  EXPECT_TRUE(avatars.Saved().empty());
}

}  // namespace
