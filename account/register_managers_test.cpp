// The running client's wiring: the start-up with the UI and accounts layers
// registered as the program registers them. Each case reads what the
// shipped registrations connect (never a fill of the test's own), so a link
// that only tests made shows here as missing.
#include "account/register_managers.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include "account/session/persistent_auth_manager.h"
#include "account/session/session_game_calls.h"
#include "account/testing/client_registration.h"
#include "content/defs/map_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/settings/settings.h"
#include "core/slots/manager_slots.h"
#include "core/utils/scene_checks.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "model/player/player_achievements.h"
#include "model/player/player_data.h"
#include "model/player/player_services.h"
#include "model/shop/daily_offer_instance_data.h"
#include "model/shop/shop_models.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_slots.h"
#include "net/testing/rest_fixture.h"
#include "shell/achievements/achievements_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/orientation/orientation_controller.h"
#include "shell/orientation/orientation_manager.h"
#include "shell/root/match_control.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/testing/startup_fixture.h"
#include "ui/loading/maintenance_handler.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/toolkit_slots.h"

namespace account {
namespace {

// 2026-01-01 00:00 UTC, the time the fixture's backend answers.
constexpr std::int64_t kNowMs = 1767225600000;
// One hour is 3,600,000 ms, which gives 1767229200000.
constexpr std::int64_t kMaintenanceMs = kNowMs + 3600000;

using engine::testing::The;

using account_testing::RegisterThroughAccounts;

// Adds the client's configuration and start-up to the shared start-up fixture. A case calls
// StartClient before it reads a slot or looks for a component, because the managers come into
// being during that start-up.
class ClientWiring : public shell_testing::StartupTest {
 protected:
  // A server configuration with a maintenance announced an hour ahead and a
  // weekly raid; then the start-up to its end with `registration`.
  shell::PersistentManagers& StartClient(
      const std::function<void(shell::PersistentManagers&)>& registration = RegisterThroughAccounts) {
    // In this JSON notation a brace list becomes an object when each of its items is a pair that
    // begins with a string. An item of another shape would turn that whole level into an array.
    // The two versions are equal, so the client counts as neither outdated nor behind.
    const nlohmann::json config = {
        {"m_Settings",
         {{"GOOGLE",
           {{"m_VersionLastValid", "1.0.0"}, {"m_VersionCurrent", "1.0.0"}, {"m_MaintenanceTime", kMaintenanceMs}}}}},
        {"m_SeasonNumber", 7},
        {"m_EULAVersion", "2"},
        {"m_WeeklyRaidId", "raid_0001"}};
    // The document must be stored before Start, as the start-up reads its server configuration
    // from there.
    EXPECT_TRUE(cloud_.documents.Set("prod_server_data/--server_config--", config).Ok());
    shell::PersistentManagers& root = Start(registration);
    // The comparison is strictly greater: standing at the last step is not enough, that step has
    // to be finished too.
    const bool reached = StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
    if (!reached) harness_.GetJournal().Print(std::cerr);
    // EXPECT is used because the function returns a reference, and a fatal ASSERT can only stand
    // in a function returning void. A failed start-up therefore lets the case run on, and the
    // step's number and name in the message tell where it stopped.
    EXPECT_TRUE(reached) << root.CurrentStep() << " " << root.CurrentStepName();
    return root;
  }

  // Looked up anew at each call, so after Restart it gives the slots of the engine then running.
  ManagerSlots& Slots() { return SlotsOf(harness_.GetEngine()); }
};

TEST_F(ClientWiring, TheAccountsLayerFillsEverySlotItOwns) {
  shell::PersistentManagers& root = StartClient();
  // The root's field has a more general type. The cast gives null if some other manager, such as a
  // placeholder, still holds the place, and the case stops at the next line.
  auto* session = dynamic_cast<PersistentAuthManager*>(root.m_PersistentAuthManager.Get());
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(session->m_IsLoaded);
  // Comparing addresses shows that the session slot and the root's field lead to one object and
  // not to two sessions of the same type.
  EXPECT_EQ(net::SessionSlotsOf(harness_.GetEngine()).auth.Get(), session);
  EXPECT_NE(Slots().authentication.Get(), nullptr);
  EXPECT_TRUE(harness_.GetEngine().GetScenes().IsRegistered("LoginScene"));
  // The persistent UI's keys reach the log-in scene's controller and the
  // account screens' popups, loaded with the persistent scene's popups.
  const auto* persistentUi = dynamic_cast<const ui::PersistentUIManager*>(root.m_PersistentUIManager.Get());
  ASSERT_NE(persistentUi, nullptr);
  EXPECT_NE(persistentUi->m_LoginController.Get(), nullptr);
  EXPECT_NE(persistentUi->m_AccountPopup.Get(), nullptr);
  EXPECT_NE(persistentUi->m_InputAsker.Get(), nullptr);
}

TEST_F(ClientWiring, TheLogInBackgroundIsLaidOutForTheOrientationTheManagerMeasures) {
  StartClient();
  const auto* controller = harness_->FindFirst<shell::OrientationController>();
  ASSERT_NE(controller, nullptr) << "on the log-in scene's background canvas";
  // The controller may get its manager some steps after the start-up has ended, so the case waits
  // for the link before it compares the two.
  ASSERT_TRUE(StepUntil([&] { return controller->m_OrientationManager.Get() != nullptr; }));
  const engine::UiScaler& scaler = The(controller->GetObject().Get<engine::UiScaler>());
  // The expected size is read from the manager instead of being written out, so a new reference
  // resolution does not break the case.
  EXPECT_EQ(scaler.ReferenceResolution(), The(controller->m_OrientationManager.Get()).m_LandscapeRefReso);
  EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f) << "it matches the height";
  // This has to be an ASSERT, since the next line reads element 0.
  ASSERT_EQ(controller->m_LandscapeCanvases.size(), 1u);
  EXPECT_TRUE(The(controller->m_LandscapeCanvases[0].Get()).ActiveSelf()) << "the landscape picture shows";
}

// Follows the maintenance time from the stored configuration through the server data slot to the
// text on the banner.
TEST_F(ClientWiring, AnAnnouncedMaintenanceShowsItsCountdown) {
  StartClient();
  const ServerDataView* server = Slots().serverData.Get();
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(server->GetMaintenanceTime(), kMaintenanceMs);
  const auto* countdown = harness_->FindFirst<ui::MaintenanceHandler>();
  ASSERT_NE(countdown, nullptr) << "the countdown banner is up";
  EXPECT_FALSE(countdown->IsMaintenanceReached());
  // The steps give the banner time to write its text. The backend's clock starts exactly one hour
  // before the maintenance, and the start-up uses up part of that: after 5 seconds 3600 - 5 = 3595
  // remain, shown as 00:59:55. The search below leaves the seconds open, so a run may take up to
  // about a minute of game time.
  ASSERT_TRUE(harness_.Step(2));
  const engine::Label* text = countdown->m_Text.Get();
  ASSERT_NE(text, nullptr);
  // About an hour to go.
  EXPECT_NE(text->Text().find(" 00:59:"), std::string::npos) << text->Text();
}

// Covers two loads that depend on server answers: the raid named in the configuration, and the
// skills sold in the shop's daily offers. The shop answer is placed by hand, so its state before
// and after can both be checked.
TEST_F(ClientWiring, TheWeeklyRaidAndTheDailyOfferSkillsLoad) {
  shell::PersistentManagers& root = StartClient();
  const ServerDataView* server = Slots().serverData.Get();
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(server->GetWeeklyRaidId(), "raid_0001");
  MemoryManager& memory = The(root.m_MemoryManager.Get());
  engine::Assets& assets = harness_.GetEngine().Facility<engine::Assets>();
  // The zero shows that the start-up did not load the picture, so the count after the task can be
  // credited to OnRaidEntryLoad.
  EXPECT_EQ(assets.Count("sprite_raid_0001"), 0);
  engine::StartTask(memory, memory.OnRaidEntryLoad());
  ASSERT_TRUE(StepUntil([&] { return harness_.GetJournal().Count("memory", "OnRaidEntryLoad") == 1; }, 200));
  EXPECT_GT(assets.Count("sprite_raid_0001"), 0) << "the weekly raid's picture";
  // Other error lines are let through; the case fails just on those that mention the weekly raid.
  for (const std::string& line : net_testing::ErrorLines(harness_)) {
    EXPECT_EQ(line.find("weekly raid"), std::string::npos) << line;
  }

  // An empty optional means that no answer has come, which differs from an answer with an empty
  // list of skills.
  EXPECT_FALSE(server->GetSingleSkillOfferIds(0).has_value()) << "no shop answer yet";

  // Today's deals as a signed-in refresh keeps them: one slot selling one
  // skill copy alone, one selling soft currency.
  using Slot = Model::DailyOfferInstanceData::DailySlot;
  // Builds a slot with a single rated entry. The item's type and amount are what differ between
  // the two offers below.
  const auto slotOf = [](Raid::ItemType type, const char* id, std::int32_t amount) {
    Slot slot;
    slot.m_Type = type;
    slot.m_Currency = Raid::CurrencyType::SOFT;
    slot.m_RatedDailySlots = std::vector<Slot::RatedDailySlot>{{0, amount, std::string(id), 10.0f}};
    return slot;
  };
  auto shop = std::make_shared<Model::GetShopItemsResponse>();
  // Calling emplace creates the optional daily offers and returns them, so the slots can be set in
  // the same statement.
  shop->m_DailyOffers.emplace().m_DailySlots = std::vector<Slot>{slotOf(Raid::ItemType::SKILL_COPY, "skill_0001", 1),
                                                                 slotOf(Raid::ItemType::SOFT_CURRENCY, "soft", 50)};
  The(root.m_ServerDataManager.Get()).m_ShopItemsResponse = shop;
  // Of the two slots only the skill copy with amount 1 is reported; the 50 soft currency is no
  // skill and stays out.
  EXPECT_EQ(server->GetSingleSkillOfferIds(0), (std::vector<std::string>{"skill_0001"}));
  memory.LoadShopSkills();
  // Checked without stepping the engine: the skill has to be in the map by the time LoadShopSkills
  // returns.
  EXPECT_TRUE(memory.m_MenuSkills.contains("skill_0001"));
}

TEST_F(ClientWiring, TheMenuAndEndScreenSongsLoad) {
  shell::PersistentManagers& root = StartClient();
  shell::AudioManager& audio = The(root.m_AudioManager.Get());
  MemoryManager& memory = The(root.m_MemoryManager.Get());
  memory.LoadMenusMusic();
  // Loading runs over several steps, so the case waits until both songs are in the list before it
  // reads the first.
  ASSERT_TRUE(StepUntil([&] { return audio.MenuSongs().size() == 2; }, 200));
  EXPECT_EQ(audio.MenuSongs()[0]->name, "music_menu_0001");
  // A fight's music brings the three end-screen songs with it.
  const MapDef& map = GameUtils::GameData().GetMapById("map_0001");
  // The map's music is loaded by a task, and the wait ends when all three end-screen songs are
  // set. Their pointers can then be read below without a further check.
  engine::StartTask(memory, memory.LoadMapMusic(map));
  ASSERT_TRUE(
      StepUntil([&] { return audio.m_VictoryScreenSong && audio.m_DrawScreenSong && audio.m_DefeatScreenSong; }, 200));
  EXPECT_EQ(audio.m_VictoryScreenSong->name, "music_result_victory");
  EXPECT_EQ(audio.m_DefeatScreenSong->name, "music_result_defeat");
}

// Checks the persistent UI through its slot, as other layers reach it: first the present
// resolution, then the event that a change of screen raises.
TEST_F(ClientWiring, ThePersistentUiReportsTheScreenAndItsChanges) {
  StartClient();
  PersistentUi* ui = Slots().persistentUi.Get();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->GetResolution().x, 1920.0f);
  EXPECT_EQ(ui->GetResolution().y, 1080.0f);
  engine::Event<engine::Vec2>* changed = ui->GetScreenSizeChangeEvent();
  ASSERT_NE(changed, nullptr);
  std::vector<engine::Vec2> sizes;
  // Its value does not matter: the address serves as the key under which the listener is added and
  // later removed.
  int owner = 0;
  changed->Add(&owner, [&](engine::Vec2 size) { sizes.push_back(size); });
  // This is a copy of the current screen, so the fields not set here keep their values when it is
  // handed back.
  engine::ScreenInfo screen = harness_.GetEngine().GetScreen();
  screen.width = 2400;
  screen.height = 1080;
  harness_.GetEngine().SetScreen(screen);
  ASSERT_TRUE(harness_.Step(2));
  // Exactly one report is expected, although two steps have passed: the event follows the change
  // and is not repeated at each step.
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].x, 2400.0f);
  EXPECT_EQ(ui->GetResolution().x, 2400.0f);
  // The listener writes to a local vector by reference, so it must be removed before that vector
  // goes out of scope.
  changed->Remove(&owner);
}

// The toolkit has slots of its own, apart from the engine's. The case acts on one side and reads
// the other to show that both lead to the same popups and the same input manager.
TEST_F(ClientWiring, TheToolkitReachesThePopupStackAndTheInputBlock) {
  StartClient();
  ui::ToolkitSlots* toolkit = ui::CurrentToolkitSlots();
  ASSERT_NE(toolkit, nullptr);
  ui::PopupStack* stack = toolkit->popups.Get();
  ASSERT_NE(stack, nullptr);
  ASSERT_NE(toolkit->inputBlock.Get(), nullptr);
  EXPECT_FALSE(stack->IsAnyPopupShown());
  Popups* popups = Slots().popups.Get();
  ASSERT_NE(popups, nullptr);
  popups->ShowPopupInformation("POPUPS/TID_TEXT_WARNING", "ERROR/TID_FORCED_LOGOUT", "MISC/TID_OK");
  // A popup does not count as shown at the moment of the request, nor as gone at the moment of
  // closing, so both changes are waited for.
  ASSERT_TRUE(StepUntil([&] { return stack->IsAnyPopupShown(); }, 60));
  EXPECT_TRUE(stack->CloseLastShownPopup());
  ASSERT_TRUE(StepUntil([&] { return !stack->IsAnyPopupShown(); }, 120));
  // The block lasts one second and no step follows before the check, so it cannot have run out
  // yet.
  The(toolkit->inputBlock.Get()).BlockInputDuringSeconds(1.0f);
  EXPECT_FALSE(The(Slots().input.Get()).CanProcessInput());
}

TEST_F(ClientWiring, TheAccountsAchievementProgressReachesTheAchievementsManager) {
  shell::PersistentManagers& root = StartClient();
  shell::AchievementsManager& achievements = The(root.m_AchievementsManager.Get());
  // The player model finds the manager through this global access point; if it pointed elsewhere,
  // the currency added below would not be counted here.
  EXPECT_EQ(Model::CurrentPlayerAchievements(), &achievements);
  engine::StartTask(achievements, achievements.Setup());
  // Progress is reported only once the manager says it is loaded, so that the journal entries
  // below come from a manager that is ready.
  ASSERT_TRUE(StepUntil([&] { return achievements.m_IsLoaded; }, 60));

  Model::PlayerData player;
  // Gaining 40 soft currency has to give one entry for RS_OBTAINED with the same amount. The
  // journal keeps fields as text, hence the comparison with "40".
  player.AddCurrency(40.0f, Raid::CurrencyType::SOFT);
  const auto stats = harness_.GetJournal().Find("achievements", "ProgressStat");
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].Field("stat"), "RS_OBTAINED");
  EXPECT_EQ(stats[0].Field("amount"), "40");
  // The session's report of a friendly match, by the achievement's name.
  The(net::SessionSlotsOf(harness_.GetEngine()).root.Get()).EarnAchievement("PLAY_FRIENDLY_MATCH");
  const auto earned = harness_.GetJournal().Find("achievements", "EarnAchievement");
  ASSERT_EQ(earned.size(), 1u);
  EXPECT_EQ(earned[0].Field("id"), "PLAY_FRIENDLY_MATCH");
}

TEST_F(ClientWiring, ALocalEventAdvancesTheOpenQuestsOfItsGoal) {
  StartClient();
  // A daily quest of twenty played skills and another goal's, both open.
  Model::PlayerData player;
  player.m_QuestData.m_Quests["quest_0001"] = 4;
  player.m_QuestData.m_Quests["quest_0002"] = 0;
  // One notice adds one to the quests with this goal: quest_0001 goes from 4 to 5, short of its
  // twenty, while quest_0002 has another goal and stays at 0.
  player.NotifyQuestGoal(Model::QuestGoal::PLAY_SKILLS);
  EXPECT_EQ(player.m_QuestData.m_Quests.At("quest_0001"), 5);
  EXPECT_EQ(player.m_QuestData.m_Quests.At("quest_0002"), 0);
}

// Goes through a setting's whole life: the default when nothing is saved, the change, the stored
// preference, and the value read back after a restart.
TEST_F(ClientWiring, SettingsReadTheirTableDefaultsAndAreSavedUnderTheirKeys) {
  StartClient();
  Settings* settings = Slots().settings.Get();
  ASSERT_NE(settings, nullptr);
  struct Case {
    SettingId id;
    SettingValue value;
  };
  // The type of each literal matters as much as its value: true, std::int32_t{1} and 50.0f are
  // different kinds of setting value, and a float written as an integer would no longer match.
  const Case defaults[] = {
      {SettingId::SHOW_GAMEPLAY_CUTSCENES, true},
      {SettingId::SHOW_ITEM_VFX, true},
      {SettingId::SHOW_STATUS_VFX, true},
      {SettingId::SHOW_SKILL_LEVEL_IN_COMBAT, true},
      {SettingId::FTEXTS_SHOW_COMBAT_NUMBERS, true},
      {SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_GAINED, true},
      {SettingId::EMOTES, true},
      {SettingId::SHOW_PREDICTION, true},
      {SettingId::NOTIFICATIONS, true},
      {SettingId::SHOW_NEWS_ON_LOGIN, true},
      {SettingId::CAMERA_SHAKE, true},
      {SettingId::SMALL_COMBAT_LOG, false},
      {SettingId::FPS_MAX, std::int32_t{1}},
      {SettingId::LANGUAGE, std::int32_t{0}},
      {SettingId::MASTER_VOLUME, 50.0f},
      {SettingId::VOICES, 75.0f},
  };
  for (const Case& c : defaults) {
    // The setting's name is added to the message because the loop would otherwise not tell which
    // row failed.
    EXPECT_EQ(settings->GetSettings(c.id), std::optional<SettingValue>(c.value)) << SettingIdName(c.id);
  }
  settings->SetSettings(SettingId::EMOTES, false, nullptr, false);
  settings->SetSettings(SettingId::MUSIC, 20.0f, nullptr, false);
  engine::Prefs& prefs = harness_.GetEngine().GetPrefs();
  // The fallbacks 1 and 0.0f differ from the expected 0 and 20, so a key that was never written
  // makes the check fail instead of passing by chance.
  EXPECT_EQ(prefs.GetInt("Emotes", 1), 0);
  EXPECT_EQ(prefs.GetFloat("Music", 0.0f), 20.0f);
  EXPECT_EQ(settings->GetSettings(SettingId::EMOTES), std::optional<SettingValue>(false));
  // Saved: a new engine over the same preferences reads them back.
  Restart();
  // The settings and prefs taken above belong to the engine before the restart, so the check below
  // fetches its slot again. The new root itself is not needed.
  shell::PersistentManagers& again = StartClient();
  static_cast<void>(again);
  EXPECT_EQ(The(Slots().settings.Get()).GetSettings(SettingId::MUSIC), std::optional<SettingValue>(20.0f));
}

TEST_F(ClientWiring, ALoadedGameplaySceneCountsAsLoaded) {
  shell::PersistentManagers& root = StartClient();
  // The fight layer's scenes, under the names it registers them by.
  engine::Engine& engine = harness_.GetEngine();
  for (const char* name : {"Gameplay", "Gameplay-Logic_Desktop", "Gameplay-Logic_Mobile"}) {
    engine.GetScenes().Register(name, name, [name](engine::Scene& scene) { scene.CreateRoot(name); });
  }
  shell::GameSceneManager& scenes = The(root.m_GameScenesManager.Get());
  // Checked before loading, so that the true at the end can only come from the scenes loaded in
  // between.
  EXPECT_FALSE(GameUtils::IsGameplaySceneLoaded());
  scenes.LoadScene("Gameplay", shell::GameSceneManager::SCENE::GAMEPLAY, false, true);
  ASSERT_TRUE(StepUntil(
      [&] {
        // Both conditions are needed: the scene's name alone does not say that its loading is
        // complete.
        return scenes.GetCurrentSceneName() == shell::GameSceneManager::SCENE::GAMEPLAY &&
               scenes.IsCurrentSceneFullyLoaded();
      },
      200));
  // The logic scene of the device's orientation, found by the gameplay checks.
  EXPECT_TRUE(GameUtils::IsGameplaySceneLoaded());
}

// A fight layer's match manager, as its registration would bring it.
class TestMatchManager : public engine::Component, public shell::MatchControl {
 public:
  // Calls in the order they came, with an argument added where a case may want to tell them apart.
  std::vector<std::string> calls;

  // The session's match slot, as the placeholder keeps it.
  void OnCreate() override { net::SessionSlotsOf(GetEngine()).match.Fill(*this); }
  void OnDestroyed() override {
    net::SessionSlots& session = net::SessionSlotsOf(GetEngine());
    // The slot is cleared only while it still names this object. When a successor has already
    // filled it, clearing it would leave the session without a match manager.
    if (session.match.Get() == this) session.match.Clear();
  }

  // The queries give fixed neutral answers: no simulation type, no cancelling, an empty match id
  // and no match data. A test reads the recorded calls, not a state.
  Raid::SimulationType GetSimulationType() const override { return Raid::SimulationType::UNDEFINED; }
  void SetSimulationType(Raid::SimulationType /*type*/) override {}
  bool IsCancelling() const override { return false; }
  void SetCancelling(bool /*cancelling*/) override {}
  std::string GetMatchId() const override { return {}; }
  const Raid::MatchData* GetMatchData() const override { return nullptr; }
  void QueueCancelled() override { calls.emplace_back("QueueCancelled"); }
  void GetMatch(const std::string& /*date*/, const std::string& matchId, int /*tries*/) override {
    calls.push_back("GetMatch " + matchId);
  }
  bool GaveUpOn(const std::string& /*matchId*/) const override { return false; }
  void LoadGameplay(const MapDef& /*map*/) override { calls.emplace_back("LoadGameplay"); }
  void StartNextTutorialMatch() override { calls.emplace_back("StartNextTutorialMatch"); }
  void StartTrainingGroundMatch(const RaidDef* raid) override {
    // A null raid is recorded under a text of its own, so a test can tell a request without a raid
    // from one that names it.
    calls.emplace_back(raid == nullptr ? "StartTrainingGroundMatch none" : "StartTrainingGroundMatch");
  }
  engine::Task FriendlyPVP(std::string code) override {
    calls.push_back("FriendlyPVP " + code);
    // This statement makes the function a coroutine, which is how it can return a Task without
    // creating one. The code is taken by value, so the coroutine owns its copy.
    co_return;
  }
};

// The later layer registers after the accounts layer, as the lambda does here. ReplaceManager
// needs the earlier registrations done, so that there is a manager in the place to take over from.
TEST_F(ClientWiring, ALaterLayerReplacesTheMatchManagerThroughItsPlace) {
  TestMatchManager* match = nullptr;
  shell::PersistentManagers& root = StartClient([&](shell::PersistentManagers& r) {
    RegisterThroughAccounts(r);
    // The pointer is passed out of the lambda so the case can read the calls. The root's object
    // owns the component.
    match = &r.GetObject().Add<TestMatchManager>();
    shell::ReplaceManager(r.m_MatchManager, *match);
  });
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(root.Match(), match);
  // The placeholder's going leaves the session's slot to the new manager.
  EXPECT_EQ(net::SessionSlotsOf(harness_.GetEngine()).match.Get(), match);
  RequestFirstTutorialMatch(harness_.GetEngine());
  // Comparing the whole list shows that the request arrived exactly once, without a raid, and that
  // the start-up made no calls of its own on this manager.
  EXPECT_EQ(match->calls, (std::vector<std::string>{"StartTrainingGroundMatch none"}));
  // The count must be zero, or the request would have reached the placeholder as well as the new
  // manager.
  EXPECT_EQ(harness_.GetJournal().Count("matchmaking", "training ground match"), 0u) << "the placeholder is gone";
}

}  // namespace
}  // namespace account
